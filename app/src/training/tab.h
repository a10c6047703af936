#pragma once
// The Training tab of the Engine & Model window: builds the panel's view from the
// contribution's state and the settings, draws it, writes the edited settings back (a stored
// value out of range stays until the user edits its field), and carries out what the user
// asked for.
//
// Thread contract: UI thread only, inside the toolkit's frame of the window that shows the tab.
#include "training/controller.h"

namespace moriv::app::training {

// The tab's one entry point: draws the panel in the current window.
void training_tab(TrainingState& state, TrainingHost& host);

}  // namespace moriv::app::training
