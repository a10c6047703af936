#pragma once
// The Engine & Model window: a row of tabs (Engine, Model, Logs, Advanced, Training) over the
// chosen tab's body. It acts on nothing itself: each frame it answers at most one request,
// the first one a control raised in drawing order; the App carries it out. "See the log" and
// "Choose another model…" never leave the window: they switch to the Logs and Model tabs.
//
// Thread contract: UI thread only, inside the toolkit's frame.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "moriv/engine/engine_log.h"
#include "moriv/engine/install_record.h"
#include "moriv/engine/option_notes.h"
#include "moriv/engine/resolve.h"

#include "engine_setup/blocked.h"
#include "engine_setup/state.h"
#include "settings/settings.h"
#include "windows/install_overlay/overlay.h"

namespace moriv::app::windows::engine_setup {

// The tabs in their order; the App keeps the one shown between frames.
enum class SetupTab : std::uint8_t { Engine, Model, Logs, Advanced, Training };

inline constexpr std::size_t TAB_COUNT = 5;

// Which file a Browse… or Add… asks for.
enum class FileKind : std::uint8_t { Executable, Model };

namespace request {
struct ChooseFile {
    FileKind kind = FileKind::Executable;
    bool operator==(const ChooseFile&) const = default;
};

struct Install {
    app::engine_setup::InstallPlan plan;
    bool licences_accepted = false;
    bool metered_confirmed = false;
    // A model downloaded beside the engine in use, not switched to.
    bool download_only = false;
    bool operator==(const Install&) const = default;
};

// The engine section's fields to write; each absent one stays.
struct Use {
    std::optional<std::filesystem::path> executable;
    std::optional<std::filesystem::path> model;
    std::optional<settings::BackendChoice> backend;
    bool operator==(const Use&) const = default;
};

struct Remove {
    bool model = false;  // false: an engine build
    std::string id;
    bool operator==(const Remove&) const = default;
};

struct RetryCatalogs {
    bool operator==(const RetryCatalogs&) const = default;
};

struct SetChannel {
    settings::Channel channel = settings::Channel::Stable;
    bool operator==(const SetChannel&) const = default;
};

struct JobAction {
    install_overlay::OverlayAction action = install_overlay::OverlayAction::Cancel;
    bool operator==(const JobAction&) const = default;
};

struct ShowLog {
    bool operator==(const ShowLog&) const = default;
};

struct CheckAgain {
    bool operator==(const CheckAgain&) const = default;
};

struct Apply {
    bool operator==(const Apply&) const = default;
};

// "Choose another model…" of an engine that could not load its network: the Model tab.
struct ShowModels {
    bool operator==(const ShowModels&) const = default;
};
}  // namespace request

// In this order.
using SetupRequest = std::variant<request::ChooseFile,
                                  request::Install,
                                  request::Use,
                                  request::Remove,
                                  request::RetryCatalogs,
                                  request::SetChannel,
                                  request::JobAction,
                                  request::ShowLog,
                                  request::CheckAgain,
                                  request::Apply,
                                  request::ShowModels>;

// The first request of a frame wins; later ones are dropped.
inline void raise(std::optional<SetupRequest>& out, SetupRequest r) {
    if (!out)
        out = std::move(r);
}

// The engine in use as the status line tells it.
enum class EngineRun : std::uint8_t { Absent, Starting, Running, Failed };

// What the App lends the window for one frame. The Engine tab edits the engine section's
// own-KataGo path in place.
struct SetupWindowView {
    const app::engine_setup::SetupState* setup = nullptr;
    settings::EngineSection* engine = nullptr;
    EngineRun run = EngineRun::Absent;
    std::string failure;  // with Failed; with Absent, why no engine could start
    // With Starting, and with Failed when the player cancelled a tuning: what the engine's
    // status caption says (the tuning time, say), so that the two read alike; empty: "Starting…".
    std::string caption;
    std::optional<std::string> version;
    // The engine in use was started from the user's own executable.
    bool own_in_use = false;
    // How the engine in use spreads its work over positions and threads; none: not running.
    std::optional<moriv::engine::LaunchThreads> threads;
    // The program and the model the engine in use runs.
    std::optional<std::filesystem::path> executable;
    std::optional<std::filesystem::path> model;
    // The engine's own output; none: nothing to show.
    std::shared_ptr<const moriv::engine::EngineLog> log;
    // The settings would launch the engine otherwise than it runs: Apply is offered.
    bool apply_enabled = false;
    // What the engine in use said of its options: the Advanced tab marks those it does not
    // use and those it refused.
    moriv::engine::OptionNotes option_notes;
    // The installed builds, and whether the engine in use has been worked out (a build's
    // download brings the recommended model only then, and only when no model is in use).
    std::vector<moriv::engine::install::InstalledEngine> installed;
    std::vector<moriv::engine::install::InstalledModel> installed_models;
    bool resolved = false;
    // The daily update check's switch, edited in place; none: not offered.
    settings::UpdateSection* update = nullptr;
    // The memory installed; none: it could not be read.
    std::optional<std::uint64_t> installed_memory;
    // The GPU device files this account could not open.
    std::vector<app::engine_setup::DeniedDevice> denied;
    // Where the engine's log files go, and how a folder is opened in the file manager.
    std::filesystem::path data_dir;
    std::function<void(const std::string& url)> open_folder;
    // The Training tab's panel, drawn by its owner (the contribution lives with the App);
    // none: the tab says it is not available yet.
    std::function<void()> training_tab;
};

// The tab row, a separator and the chosen tab's body.
std::optional<SetupRequest> body(SetupTab& tab, const SetupWindowView& view);

// While `open` is set: the window titled "Engine & Model" around the body; closing it clears
// `open`.
std::optional<SetupRequest> window(bool& open, SetupTab& tab, const SetupWindowView& view);

}  // namespace moriv::app::windows::engine_setup
