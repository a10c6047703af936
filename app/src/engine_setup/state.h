#pragma once
// The engine setup's state in the running program: what the catalogues offer, the plan the
// First Run window shows, the install job that runs and the phase the overlay and the engine
// status show, the metered-connection answer. Background work never touches it: its results
// arrive as setup events, which on_job_event applies.
//
// Thread contract: UI thread only.
#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "moriv/engine/install_record.h"
#include "moriv/engine/machine.h"
#include "moriv/engine/manifest/records.h"

#include "engine_setup/blocked.h"
#include "engine_setup/install_phase.h"
#include "engine_setup/setup_event.h"

namespace moriv::app::engine_setup {

enum class CatalogStatus : std::uint8_t { NotFetched, Fetching, Loaded, Failed };

// One catalogue's fetch: its list once Loaded, its failure's text once Failed.
template <typename T>
struct CatalogState {
    CatalogStatus status = CatalogStatus::NotFetched;
    std::vector<T> list;
    std::string failure;
};

// What a set-up would install; empty when it holds neither.
struct InstallPlan {
    std::optional<moriv::engine::manifest::ModelAsset> model;
    std::optional<moriv::engine::manifest::EngineAsset> engine;

    bool empty() const { return !model && !engine; }

    bool operator==(const InstallPlan&) const = default;
};

// Why an install does not start; the codes follow this order.
enum class RefusalReason : std::uint8_t { Busy, Empty, License, Metered, NoActivePair };

struct PathPair {
    std::optional<std::filesystem::path> engine;
    std::optional<std::filesystem::path> model;
    bool operator==(const PathPair&) const = default;
};

// The setup of the engine the installer placed beside the program: the bundled builds still
// to try (best first), its model, and the job of the build being tried.
struct BundlePending {
    std::vector<moriv::engine::manifest::EngineAsset> builds;
    std::optional<moriv::engine::manifest::ModelAsset> model;
    std::uint64_t job = 0;
    // Open the First Run window when no bundled build could be set up.
    bool open_first_run = true;
    // The builds' release tag and channel, which the failure reports name.
    std::string katago_tag;
    std::string channel = "stable";
};

struct SetupState {
    InstallPhase phase = phase::Idle{};
    // What the running job installed (its StepDone events), and the pair in use before it.
    PathPair installed;
    PathPair active;
    moriv::engine::install::Machine machine;
    // `machine` was read from this computer (at start-up): until then nothing is offered for it.
    bool machine_known = false;
    // Absent: no probe is started.
    std::function<MeteredAnswer()> metered_probe;
    // The one counter that numbers catalogue requests and jobs.
    std::uint64_t requests = 0;
    // The job whose events are taken.
    std::uint64_t job_id = 0;
    std::uint64_t catalog_generation = 0;
    // Which build the plan prefers when the user asked for one (the CPU build after a GPU
    // build failed).
    std::optional<moriv::engine::manifest::BuildBackend> backend_override;
    std::optional<BundlePending> bundle;
    // The First Run window is open (it shows once the welcome screen is answered).
    bool first_run_open = false;
    std::optional<std::vector<moriv::engine::manifest::EngineAsset>> engine_offer;
    CatalogState<moriv::engine::manifest::EngineAsset> engine_catalog;
    std::uint64_t engine_request = 0;
    std::optional<std::vector<moriv::engine::manifest::ModelAsset>> model_offer;
    CatalogState<moriv::engine::manifest::ModelAsset> model_catalog;
    std::uint64_t model_request = 0;
    InstallPlan plan;
    // Per build id, the bytes it still needs (its size and its components not installed).
    std::map<std::string, std::uint64_t> asset_map;
    // The ids of the offered builds' components found installed when they were measured.
    std::set<std::string> cached_components;
    MeteredAnswer metered = MeteredAnswer::NoAnswer;
    bool model_only = false;
    // The running job was started by the Engine & Model window's install request.
    bool plan_requested = false;
    // The plan is the update strip's offer, handed to the First Run window for the metered
    // confirmation or the licences: arriving catalogues leave it as it is.
    bool plan_from_update = false;
    // This build names no download server: nothing can be downloaded, and the windows say how
    // to set KataGo and a network up by hand instead.
    bool no_download_server = false;
    // The installer placed builds and a model beside the program (installer_bundle_dir found
    // a bundle.json): the first start sets them up without a download.
    bool installer_bundle = false;
    // The bytes a retry of the failed or canceled job would still download.
    std::uint64_t remaining_download = 0;
    bool probe_running = false;
    std::chrono::milliseconds retry_base_delay{1000};
    std::uint32_t max_retries = 3;
    std::chrono::seconds smoke_timeout{300};
    // Where installs go; the per-build sizes are read there.
    std::filesystem::path data_dir;
    // The installed builds the engine search found, for the crash report's description.
    std::vector<moriv::engine::install::InstalledEngine> installed_builds;
    // The GPU device files this account could not open when last checked.
    std::vector<DeniedDevice> denied_devices;
};

// A fresh state: idle, nothing fetched, the given machine and probe.
SetupState new_state(moriv::engine::install::Machine machine,
                     std::function<MeteredAnswer()> probe,
                     std::filesystem::path data_dir);

// Starts a fetch of the wanted catalogues: each gets a new ticket from the shared counter, a
// loaded list stays on offer until the answer comes, and the slot is Fetching.
struct FetchTickets {
    std::optional<std::uint64_t> engine;
    std::optional<std::uint64_t> model;
};

FetchTickets start_fetch(SetupState& s, bool engines, bool models);

// A catalogue obtained outside the window's own fetch (the update check's): while a fetch runs
// it is kept on offer until the answer comes, else it is the loaded catalogue.
void on_engine_catalog(SetupState& s, std::vector<moriv::engine::manifest::EngineAsset> builds);
void on_model_catalog(SetupState& s, std::vector<moriv::engine::manifest::ModelAsset> models);

// Forgets the engine catalogue (a channel switch) so that only a fresh fetch offers builds.
void clear_engine_catalog(SetupState& s);

// The catalogue on offer: the loaded one, else the one kept from before; empty when none.
const std::vector<moriv::engine::manifest::EngineAsset>& engines_on_offer(const SetupState& s);
const std::vector<moriv::engine::manifest::ModelAsset>& models_on_offer(const SetupState& s);

// Whether two phases are the same as the windows show them: downloads by bytes, rate (a NaN
// rate is never equal) and asset, their totals only when known.
bool progress_eq(const InstallPhase& a, const InstallPhase& b);

// Appends a line of the engine's output to the short tail the status banners show, dropping
// the oldest beyond 20.
inline constexpr std::size_t TAIL_LINES = 20;
void push_tail_line(std::deque<std::string>& tail, std::string line);

// Applies one event; true when something the windows show changed.
bool on_job_event(SetupState& s, const SetupEvent& event);

// The next number of the shared request counter.
std::uint64_t next_request(SetupState& s);

// What this job installed, else what was in use.
PathPair active_pair(const SetupState& s);

// The preferred build this machine runs and the recommended model, each only when the pair in
// use lacks it.
InstallPlan build_plan(const SetupState& s);

// The bytes a build still needs, as last measured (its catalogue size when never measured).
std::uint64_t asset_state(const SetupState& s, const moriv::engine::manifest::EngineAsset& build);

// Whether the component was found installed when its build was measured.
bool component_cached(const SetupState& s, const moriv::engine::manifest::Component& c);

// The bytes a plan downloads: its build's (asset_state) and its model's.
std::uint64_t plan_size(const SetupState& s, const InstallPlan& plan);

// The reason's short notice.
std::string refusal_text(RefusalReason r);

// The first folder beside the program that holds a bundle.json: "../Resources/bundled",
// "bundled", "../share/moriv/bundled".
std::optional<std::filesystem::path> installer_bundle_dir(
    const std::optional<std::filesystem::path>& program);

// The engine in use as the crash report describes it.
struct EngineChoiceLabel {
    std::optional<std::string> backend;
    std::string version;
    std::optional<std::string> model;
    std::string channel;  // "stable" or "beta"
    std::string source;   // "automatic", "pinned", "on-path" or "custom"
    bool operator==(const EngineChoiceLabel&) const = default;
};

EngineChoiceLabel choice_label(bool beta,
                               bool pinned,
                               const std::optional<std::filesystem::path>& engine,
                               bool configured,
                               const std::vector<moriv::engine::install::InstalledEngine>& builds,
                               const std::optional<std::filesystem::path>& model,
                               std::string version);

// The model's name from its header, else its file name; "" without a path.
std::string describe_model(const std::optional<std::filesystem::path>& model);

}  // namespace moriv::app::engine_setup
