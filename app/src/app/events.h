#pragma once
// Applying background results on the UI thread.
#include "app/app.h"

namespace moriv::app::events {

// Takes every pending event off the receiver, in arrival order, and applies each.
void drain(App& app);

void handle(App& app, AppEvent event);

}  // namespace moriv::app::events
