#pragma once
// The App's side of the Open from Server window: the command that opens it (refreshing the
// followed players not looked at for five minutes, picking the remembered player), and the
// frame's step that draws it and applies what it asked for, in its order: tasks started, the
// games cache changed, the selection remembered in the settings, the view rebuilt.
//
// The window is open while the command flags' `open_from_server` is set (so that the close
// chords close it like every other window).
//
// Thread contract: UI thread only.
#include <cstdint>

#include "windows/open_from_server/refresh_age.h"

namespace moriv::app {
struct App;
struct FrameIo;
}  // namespace moriv::app

namespace moriv::app::windows::open_from_server_window {

// A source last refreshed longer ago than this is refreshed when the window opens.
using open_from_server::STALE_SECONDS;

// File › Open from Server…; `now` is the Unix time (seconds) the refresh age is measured at.
void open(App& app, std::int64_t now);
void open(App& app);

// Makes the games cache's first player the remembered one, unless one is remembered.
void remember_first_source(App& app);

// The window for this frame and its requests applied; a spinner on show or the end of the
// add form's quiet time asks `io` for a frame.
void step(App& app, FrameIo& io);

}  // namespace moriv::app::windows::open_from_server_window
