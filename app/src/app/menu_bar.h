#pragma once
// The main menu bar: the menus of input/menus.h, one row per command with its shortcut and
// description, disabled while the command cannot run, and the document's name at the right.
//
// Thread contract: UI thread only, inside the toolkit's frame.
#include <vector>

#include "input/actions.h"

namespace moriv::app {
struct App;
}  // namespace moriv::app

namespace moriv::app::menu_bar {

// Draws the bar; returns the commands chosen this frame, in order, for the caller to run.
std::vector<input::actions::Action> show(const App& app);

}  // namespace moriv::app::menu_bar
