#pragma once
// Start of the application: what program entry gathers before the window opens, and the
// construction of App inside the window's creation.
//
// Thread contract: UI thread (the process's main thread) only.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/engine_launch.h"
#include "logs.h"
#include "platform/local_socket.h"
#include "settings/settings.h"

namespace moriv::app::startup {

struct StartupOptions {
    settings::Settings settings;
    std::vector<settings::SettingsWarning> notices;
    std::optional<std::filesystem::path> file;
    std::optional<std::string> link;
    std::optional<std::filesystem::path> data_dir;
    std::optional<std::string> locale;
    // MORIV_SERVER_ORIGINS as it was set: the Go servers' origins it changes ("zorv=http://…").
    std::optional<std::string> server_origins;
    // MORIV_SERVER_TIME_LIMIT_MS as it was set: how long a Go server request may take, in
    // milliseconds (1 to 30000); absent or unreadable keeps the client's 30 s.
    std::optional<std::string> server_time_limit;
    std::optional<std::filesystem::path> settings_path;
    std::optional<std::filesystem::path> screenshots;
    // The folder the file dialogs may start in (the current folder at launch, when it is one).
    std::optional<std::filesystem::path> start_folder;
    std::optional<std::uint32_t> move;
    logs::SharedLogRing log_ring;
    bool settings_unreadable = false;
    // The window's start: the record named at launch is read on a thread of its own while the
    // window already draws (a large one takes seconds). Headless set-ups read it at once.
    bool load_in_background = false;
    // The listener for later launches that the hand-over made; none when it could not.
    std::shared_ptr<platform::local_socket::Listener> listener;
    // The arguments of this launch (without the program path), kept for a relaunch.
    std::vector<std::string> launch_args;
    // The program a reset of the settings starts again; none (tests) starts nothing.
    std::optional<std::filesystem::path> own_program;
    // Tests: the engine's readiness timeout and its process's restart delay and clock.
    std::optional<engine::EngineKnobs> engine_knobs;
};

// The folder that holds the settings file of the options' data folder (the current folder for
// a bare file name); none when there is no settings location at all. Translation overlays live
// in its "translations" folder.
std::optional<std::filesystem::path> settings_folder(const StartupOptions& options);

// The languages of the catalogue from the explicit locale and the display setting, and the
// coordinate style.
void setup_locale(const StartupOptions& options);

// Before the first frame: setup_locale, then the interface look of the display section in the
// current toolkit context (when there is one). The window installs the fonts of the language
// in force right after.
void setup_locale_and_style(const StartupOptions& options);

// The data folder: the given one, else the per-user data folder, else "moriv-data".
std::filesystem::path data_folder(const std::optional<std::filesystem::path>& given);

// Builds App: the runtime and the event channel (every send calls `repaint`), the Go servers'
// store of logins, client and games cache, the engine (or the stand-by engine with its
// reason), the start-up notices, the key map; starts loading the record named at launch. Fails with
// the system's text when the runtime cannot start.
Result<std::unique_ptr<App>, std::string> build_app(StartupOptions options,
                                                    std::function<void()> repaint);

// Background pictures become GL textures from here on, read on the runtime's blocking pool;
// `wake` asks for a frame once a picture has been read. Needs the window's GL context current.
void use_gl_pictures(App& app, std::function<void()> wake);

// The first questions to the engine once the App exists: the review focuses the start-up node
// and, when whole-game analysis is on, the whole game. Neither failure is shown (with no
// engine yet the requests wait for one); each is logged at debug level.
void request_first_analysis(review::Review& review, game::NodeKey node);

// Just before the window's App ends: the open record's tree and its analysis, and what the
// panels built from them, are handed to the process's end instead of being freed node by node
// (a record of a million nodes took seconds to take apart, and the process gives all its memory
// back at once). They stay reachable, so a leak checker counts them as kept, not lost. The App
// keeps a game of one node and empty panels in their place.
void leave_record_to_exit(App& app);

// The exit hook: waits for the last save, removes this run's recovery copy, writes changed
// settings (never over an unreadable file, never before a reset) and lets the engine go.
void on_exit(App& app);

}  // namespace moriv::app::startup
