#pragma once
// The program's setup work in the background: one install plan carried out (the engine
// library's job, its results worded for the user and posted as setup events), the catalogue
// fetch, and the metered-connection probe.
//
// Thread contract: start_install, catalog_task and start_metered_probe are called on the UI
// thread and return at once (start_install waits only while a stopped job ends the piece it
// is writing); `post` is called on the background threads, never two at once for one job.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "moriv/engine/catalog.h"
#include "moriv/engine/engine_log.h"
#include "moriv/engine/install_error.h"
#include "moriv/engine/install_job.h"
#include "moriv/engine/machine.h"
#include "moriv/engine/manifest/records.h"
#include "moriv/engine/manifest/signature.h"
#include "moriv/engine/smoke.h"
#include "moriv/runtime/runtime.h"

#include "engine_setup/setup_event.h"
#include "engine_setup/state.h"

namespace moriv::app::engine_setup::job {

using Post = std::function<void(SetupEvent)>;
// Builds the catalogue source of a job or a fetch; may throw, which the caller words.
using MakeSource = std::function<moriv::engine::install::CatalogSource()>;

struct InstallJob {
    std::uint64_t job_id = 0;
    std::optional<moriv::engine::manifest::EngineAsset> engine;
    std::optional<moriv::engine::manifest::ModelAsset> model;
    MakeSource source;
    std::optional<std::filesystem::path> installed_engine;
    std::optional<std::filesystem::path> installed_model;
    std::optional<std::filesystem::path> active_engine;
    std::optional<std::filesystem::path> active_model;
    moriv::engine::install::RetryPolicy retry;
    std::chrono::seconds smoke_timeout{300};
    Post events;
    std::shared_ptr<moriv::engine::EngineLog> engine_log;
    // Waits between retries; empty for the real clock (tests pass their own).
    moriv::engine::install::Sleep sleep;
};

// The source of the real server: the data folder, the catalogue addresses, the built-in
// release key and a client with the program's proxy settings.
MakeSource real_source(std::filesystem::path data_dir,
                       std::string engine_manifest_url,
                       std::string model_manifest_url,
                       moriv::engine::http::ProxySetup proxy);

// The source, or the "the installer could not start" text with the fault's own words.
Result<moriv::engine::install::CatalogSource, std::string> run_guarded(const MakeSource& make);

// A failed step's kind and the words the overlay shows.
StepFailure step_failure(const moriv::engine::InstallError& e);
// Why the engine failed its test, worded: a start or a stop in the catalogue's words, the
// engine's refusal of the question in its own.
std::string smoke_failure_text(const moriv::engine::smoke::SmokeError& e);
// Why a job ended without a tested pair, worded.
std::string job_failure_text(const moriv::engine::install::JobFailure& f);

// Starts the job on `runner`, stopping the one before it and waiting until that one has ended.
// The job posts Progress and StepDone of each step it runs, then Finished.
void start_install(moriv::runtime::Handle rt,
                   moriv::engine::install::JobRunner& runner,
                   InstallJob job);

struct CatalogRequest {
    std::optional<std::uint64_t> engine;  // the request id, when the engine catalogue is wanted
    std::optional<std::uint64_t> model;
    MakeSource source;
    Post events;
};

// One fetch of the wanted catalogues on the blocking pool; each result posted as it arrives.
void catalog_task(moriv::runtime::Handle rt, CatalogRequest request);

// Marks the probe running and asks it on the blocking pool; its answer is posted as Metered
// (NoAnswer when it fails). Nothing without a probe.
void start_metered_probe(SetupState& s, moriv::runtime::Handle rt, Post post);

// Reads and checks the installer's bundle in `folder` against `keys`: tried before when its
// index names the release tag `tried`; the builds are those `machine` runs. Reads only.
BundleCheck check_bundle(const std::filesystem::path& folder,
                         std::span<const moriv::engine::manifest::PublicKey> keys,
                         const std::optional<std::string>& tried,
                         const moriv::engine::install::Machine& machine);

// check_bundle with the release keys on the blocking pool; its answer goes to `done`.
void bundle_task(moriv::runtime::Handle rt,
                 std::filesystem::path folder,
                 std::optional<std::string> tried,
                 moriv::engine::install::Machine machine,
                 std::function<void(BundleCheck)> done);

// The system's answer within 2 seconds.
MeteredAnswer system_metered_probe();

}  // namespace moriv::app::engine_setup::job
