#pragma once
// Applying background results on the UI thread.
//
// Thread contract: UI thread only, at the start of each frame.
#include "app/app.h"
#include "app_event.h"

namespace moriv::app::events {

// Takes every pending event off the receiver, in arrival order, and applies each.
void drain(App& app);

// Applies one event: each kind of event has its own handler.
void handle(App& app, AppEvent event);

}  // namespace moriv::app::events
