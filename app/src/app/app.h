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
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <imgui.h>

#include "app/command_state.h"
#include "app/docking.h"
#include "app/open_document.h"
#include "app/quit_guard.h"
#include "app/shell.h"
#include "board/view.h"

namespace moriv::app {

struct BackgroundWork;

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
    bool toggle_fullscreen = false;   // out: fill the screen with the window, or bring it back
    // out: a timer of the frame (autoplay) wants a frame then, without input
    std::optional<std::chrono::steady_clock::time_point> wake_at;
    std::string title;         // out: the native window's title
    ImVec2 window_size{0, 0};  // in: inner size in points
};

struct App {
    OpenDocument doc;
    // The switches board commands act on when no board area is open.
    board::ViewOptions board_view;
    board::ActiveBoard active_board;
    Shell shell;
    QuitGuard quit;
    Docking docking;
    // The tool in hand, the analysis mode and what running commands keeps between frames.
    CommandState commands;
    // Absent in an App built without a runtime (interface tests); every task start needs it.
    // Declared last so that it is destroyed first (see the thread contract above).
    std::unique_ptr<BackgroundWork> work;

    App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;
    ~App();
};

}  // namespace moriv::app
