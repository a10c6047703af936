#pragma once
// Applying background results on the UI thread.
//
// Thread contract: UI thread only, at the start of each frame.
#include "app/app.h"
#include "events/app_event.h"

namespace moriv::app::events {

// Takes every pending event off the receiver, in arrival order, and applies each.
void drain(App& app);

// Applies one event: each kind of event has its own handler.
void handle(App& app, AppEvent event);

// While the Engine & Model window is open: raises the resolve counter and starts resolving the
// engine in use (the settings' program and model, the data folder, the search path) on the
// blocking pool; the answer to this latest request replaces the record the window shows.
// Otherwise, and in an App without background work, nothing.
void spawn_engine_resolve(App& app);

}  // namespace moriv::app::events
