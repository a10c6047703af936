#pragma once
// App: the whole state of the running application, owned by the UI thread. Background work
// gets copies of what it needs and reports back through AppEvents.
//
// Thread contract: UI thread only. Members are destroyed in reverse declaration order, so the
// runtime is declared last: it is released first and no task outlives the state it reports
// into.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <imgui.h>

#include "moriv/docking/ops.h"
#include "moriv/docking/tree.h"
#include "moriv/docking/window.h"
#include "moriv/game/game.h"

#include "areas.h"
#include "document.h"
#include "input/keymap.h"
#include "logs.h"
#include "notices.h"
#include "runtime.h"
#include "settings.h"

namespace moriv::app {

// Where a quit stands.
enum class QuitState : std::uint8_t { Idle = 0, Asking = 1, Saving = 2, Closing = 3, Closed = 4 };

// One key press (or auto-repeat) as the window reported it, with its modifiers.
struct KeyPress {
    int key = -1;  // the window framework's key code
    bool ctrl = false;
    bool alt = false;
    bool shift = false;
    bool super = false;
};

// What the frame asks of the native window, and what the window reported this frame.
struct FrameIo {
    // in: every key press since the last frame, in order. Kept apart from the toolkit's
    // key-down table, where a press and its release inside one frame would be lost.
    std::vector<KeyPress> key_presses;
    bool os_close_requested = false;  // in: the title bar's close button or Alt+F4
    bool cancel_close = false;        // out: keep the window open
    bool close_window = false;        // out: close the main window now
    bool repaint = false;             // out: draw another frame soon
    std::string title;                // out: the native window's title
    ImVec2 window_size{0, 0};         // in: inner size in points
};

// The engine's place: no engine runs in this build of the shell; the reason is shown.
struct EngineState {
    bool running = false;
    std::string reason;
};

struct App {
    // ---- the open game ----
    game::Game game = game::new_game(19, 19, game::Rules(), 6.5);
    game::NodeKey current{};
    std::optional<game::NodeKey> line_node;  // the deepest node walked on the current line
    document::Document document = document::new_document();
    std::uint64_t edit_counter = 0;    // advanced by every edit
    std::uint64_t change_counter = 0;  // advanced by edits and arriving analysis
    std::uint64_t save_requests = 0;   // the number of the latest save request
    bool coordinates = true;
    std::optional<std::uint32_t> start_move;  // "--move": where the record named at launch opens

    // ---- shell ----
    Notices notices;
    logs::SharedLogRing log_ring;
    settings::Settings settings;
    settings::Settings saved_settings;
    std::optional<std::filesystem::path> settings_path;
    bool settings_unreadable = false;
    std::optional<std::chrono::steady_clock::time_point> settings_deadline;
    keymap::Keymap keymap;
    std::filesystem::path data_dir;
    EngineState engine;
    bool first_frame_logged = false;

    // ---- docking ----
    // The main window's area tree and the pop-out windows.
    // TODO: kept in the settings' ui section (and so in settings.json) once layouts persist;
    // until then every start opens the single board area.
    moriv::docking::DockTree layout = areas::single_board_layout();
    std::vector<moriv::docking::PopoutWindow> popouts;
    moriv::docking::DockUi dock_ui;

    // ---- quit guard ----
    QuitState quit_state = QuitState::Idle;
    bool quit_requested = false;
    bool relaunch_after_update = false;
    bool settings_reset_pending = false;

    // ---- background work ----
    std::optional<runtime::TaskHandle> pending_save;
    runtime::EventSender events;
    std::optional<runtime::EventReceiver> receiver;
    // Declared last so that it is destroyed first (see the thread contract above).
    std::unique_ptr<moriv::runtime::Runtime> runtime;

    App() = default;
    App(const App&) = delete;
    App& operator=(const App&) = delete;
    ~App();
};

// Whether the open game has edits that no file holds.
inline bool has_unsaved_edits(const App& app) {
    return app.document.unsaved_edits;
}

}  // namespace moriv::app
