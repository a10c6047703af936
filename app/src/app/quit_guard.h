#pragma once
// The quit guard: a quit or a closed window with unsaved edits asks first (save and quit,
// discard and quit, or cancel), and a save started by that question closes the window when it
// lands.
//
// Thread contract: UI thread only, once per frame after the frame's commands.
#include <cstdint>
#include <string>

#include "app/save_outcome.h"

namespace moriv::app {

struct App;
struct FrameIo;

// Where a quit stands.
enum class QuitState : std::uint8_t { Idle, Asking, Saving, Closing, Closed };

struct QuitGuard {
    QuitState state = QuitState::Idle;
    bool requested = false;  // the Quit command was given this frame
    // Save and quit on a game without a file: the save dialog is open, and the question waits
    // for its answer (a path starts the save, a cancel asks again).
    bool awaiting_path = false;
};

namespace quit_guard {

// The Quit command: the guard takes it up in this frame's close handling.
void request_quit(QuitGuard& guard);

// The first line of the Unsaved changes question (`windows::unsaved_text`).
std::string unsaved_text(bool unsaved_edits, bool analysis_unsaved);

// The quit guard, once per frame after the frame's commands.
void handle_close_request(App& app, FrameIo& io);

// Applies a save's outcome to the guard while it waits for the save.
void after_save(QuitGuard& guard, SaveOutcome outcome);

}  // namespace quit_guard
}  // namespace moriv::app
