#pragma once
// The Engine & Model window in the running program: opening it at a tab (with fresh
// catalogues and the engine in use worked out again), the view it is lent each frame, and
// what its requests do.
//
// Thread contract: UI thread only.
#include <cstdint>

#include "windows/engine_setup/window.h"

namespace moriv::app {
struct App;
}

namespace moriv::app::windows::engine_window {

// Opens the window at `tab`; each catalogue never fetched, or whose last fetch failed, is
// asked for, and the engine in use is resolved again.
void request_engine_resolve(App& app, engine_setup::SetupTab tab);

// The view of this frame: the setup state, the engine section, the engine in use.
engine_setup::SetupWindowView view_of(App& app);

// Carries out one request of the window.
void carry_out(App& app, const engine_setup::SetupRequest& request);

// Once a frame while the window is open.
void step(App& app);

}  // namespace moriv::app::windows::engine_window
