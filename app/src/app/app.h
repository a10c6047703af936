#pragma once
// App: the whole state of the running application, owned by the UI thread, in owned parts: the
// open document, the board's view switches, the shell (notices, logs, key map, settings), the
// quit guard, docking, and the background work. Background work gets copies of what it needs
// and reports back through AppEvents.
//
// This header is light on purpose: it names the background work but does not include it, so
// that the runtime's headers reach only the files that start tasks (app/background.h).
//
// Thread contract: UI thread only. Members are destroyed in reverse declaration order, so the
// background work is declared last: it is released first and no task outlives the state it
// reports into.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <imgui.h>

#include "app/areas_state.h"
#include "app/bodies/editor_state.h"
#include "app/command_state.h"
#include "app/dialogs_state.h"
#include "app/engine_status_ui.h"
#include "app/handover_state.h"
#include "app/launch_state.h"
#include "app/quit_guard.h"
#include "app/record_loads.h"
#include "app/settings_sync_state.h"
#include "app/shell.h"
#include "app/translate_state.h"
#include "app/windows/game_windows.h"
#include "app/windows/state.h"
#include "board/hover.h"
#include "board/input_state.h"
#include "board/view.h"
#include "clipboard/state.h"
#include "coach/state.h"
#include "docking_state.h"
#include "events/feedback_flow.h"
#include "events/recovery_state.h"
#include "events/update_state.h"
#include "help/window.h"
#include "input/key_press.h"
#include "open_document.h"
#include "panels/chart/chart_state.h"
#include "panels/count/state.h"
#include "panels/graph/graph_state.h"
#include "panels/menu_bar/memory.h"
#include "panels/record_panels.h"
#include "panels/record_state.h"
#include "record_walks.h"
#include "windows/open_from_url/state.h"
#include "windows/settings/state.h"
#include "windows/welcome/state.h"

namespace moriv::servers {
class SecretStore;
class ServerClient;
struct GamesCache;
}  // namespace moriv::servers

namespace moriv::app {

struct BackgroundWork;

namespace training {
struct TrainingState;
}

namespace server_tasks {
struct ServerWork;
}

namespace background {
class TextureCache;
}

namespace browser_session {
struct Session;
}

// What the frame asks of the native window, and what the window reported this frame.
struct FrameIo {
    // in: every key press since the last frame, in order. Kept apart from the toolkit's
    // key-down table, where a press and its release inside one frame would be lost.
    std::vector<KeyPress> key_presses;
    bool os_close_requested = false;  // in: the title bar's close button or Alt+F4
    bool cancel_close = false;        // out: keep the window open
    bool close_window = false;        // out: close the main window now
    bool repaint = false;             // out: draw another frame soon
    bool toggle_fullscreen = false;   // out: fill the screen with the window, or bring it back
    // out: a timer of the frame (autoplay) wants a frame then, without input
    std::optional<std::chrono::steady_clock::time_point> wake_at;
    std::string title;  // out: the native window's title
    // out, once: the saved place and state to put the main window in
    std::optional<window::PendingGeometry> restore_geometry;
    // in: the main window's state, size and place, as far as the platform reports them
    settings_sync::WindowReport main_window;
    // in: the files dropped on the window since the last frame, in the order given
    std::vector<std::filesystem::path> dropped_files;
    // in: the copy, cut and paste chords as events
    clipboard::FrameClipboard clipboard;
    // in: the top-left corner of the main window's content on the screen, in pixels, when the
    // platform reports it: a corner drag between windows converts through it
    std::optional<ImVec2> main_origin;
};

struct App {
    OpenDocument doc;
    // The switches board commands act on when no board area is open.
    board::ViewOptions board_view;
    board::ActiveBoard active_board;
    // The tool in hand, the gestures in progress and guess mode.
    board::BoardInput board_input;
    // The board's hover previews, halos and dismissed notices.
    board::FrameState board_frame;
    // The Count window's count-as choice and hover text.
    count::CountState count;
    Shell shell;
    QuitGuard quit;
    Docking docking;
    // The file browser while it is open, and the generation counter of its listings (shared
    // with the prober, which stops when the browser has moved on).
    std::unique_ptr<browser_session::Session> browser;
    std::shared_ptr<std::atomic<std::uint64_t>> listing_counter =
        std::make_shared<std::atomic<std::uint64_t>>(0);
    // The Chart areas' series of the line on the board and hover answers.
    panels::chart::ChartState chart;
    // The Darodavuz areas' map records, Reset View requests and the pointed line.
    panels::graph::GraphAreas graph;
    // The game tree's picture and folds, and the findings filter of the record panels.
    panels::RecordPanelsState record_panels;
    panels::menu_bar::MenuBarMemory menu_bar;
    // The Moves and Candidates areas' shared rows, descriptions and previews.
    panels::RecordPanels records;
    // What the record's commands know of the line through the board's node. A memo of the
    // rest of the state, so the readers of a const App may bring it up to date.
    mutable record_walks::Memo record_walks;
    // The areas' shared body state and the pending standard-layout switch.
    AreasState areas;
    // The tool in hand, the analysis mode and what running commands keeps between frames.
    CommandState commands;
    // This run's recovery copies and the copies of earlier runs to offer back.
    recovery::RecoveryState recovery;
    // The New Game, Game Info and Re-analyze windows.
    // The help window: its page, history and search, for the whole run.
    help::HelpWindow help;
    windows::GameWindows game_windows;
    // The record being read, if any; the window shows it as loading.
    record_loads::RecordLoads loads;
    // The listener for later launches of the same settings file, and the relaunch arguments.
    handover::HandoverState handover;
    // The record waiting behind "Replace this game?" and its save-first mark.
    windows::WindowsState window_requests;
    // The Comment boxes and the Layouts window.
    editor_bodies::EditorBodiesState editors;
    // The Shortcuts tab's search and key recording (the Settings window).
    windows::settings_window::SettingsWindows settings_windows;
    // The welcome screen's choices while it is up: then it is the whole window.
    std::optional<windows::welcome::WelcomeChoice> welcome;
    // The desktop's file dialogs with what their answers are for, and the find bar's search.
    DesktopDialogs dialogs;
    // The engine status icon's memory, the engine statistics history and the SGF Properties
    // areas' edits.
    StatusPanels status_panels;
    // The screenshot run and the start folder of the file dialogs.
    LaunchState launch;
    // The coach's answers per node, the question in flight and the "Automatically" switch.
    moriv::app::coach::CoachState coach;
    // The Move tool's stone clip buffer.
    clipboard::ClipboardState clipboard;
    // The Open from URL window's address, its line and the download under way.
    windows::open_from_url::OpenFromUrlState open_from_url;
    // The Help Translate window's editor and flags.
    TranslateApp translation;
    // What the settings sync keeps between frames: the styles, the save's failure flag and
    // the frame's request to be laid out again.
    settings_sync::SyncState sync;
    // The offer of a newer Moriv.AI, its download and the update check's marks.
    updates::UpdateState updates;
    // The problem-report and suggestion windows.
    feedback_flow::FeedbackWindows feedback;
    // The background pictures of the window, the panels and the board as textures; none
    // without a GL context (headless), where backgrounds are painted in their colours alone.
    std::unique_ptr<background::TextureCache> pictures;
    // The Go servers: the store of logins, the one client every server task shares (built on
    // the runtime below, which it holds weakly) and the games cache, which only the UI thread
    // reads and changes. All three absent in an App built without start-up.
    std::shared_ptr<servers::SecretStore> secrets;
    std::shared_ptr<const servers::ServerClient> server_client;
    std::unique_ptr<servers::GamesCache> games_cache;
    // What the server tasks have under way, each source's last problem, the game being opened
    // and the Open from Server window's view of it all.
    std::unique_ptr<server_tasks::ServerWork> server_work;
    // The training contribution: what it does, its account and its run (built at start-up;
    // absent in an App built without start-up).
    std::unique_ptr<training::TrainingState> training;
    // Absent in an App built without a runtime (interface tests); every task start needs it.
    // Declared last so that it is destroyed first (see the thread contract above).
    std::unique_ptr<BackgroundWork> work;

    App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;
    ~App();
};

}  // namespace moriv::app
