#pragma once
// F6 and Shift+F6 between the main window's areas, as a desktop program moves between its
// panes: the next (or previous) area in the layout's order becomes the current one, round at
// the ends, with the keyboard on it and no control focused, and a screen reader hears its name.
// While notices are up they are a stop after the last area, where the keyboard goes to their
// buttons.
//
// Thread contract: UI thread only, inside the frame, before the areas are drawn.
#include <cstddef>
#include <optional>
#include <vector>

#include "moriv/docking/tree.h"

namespace moriv::app {
struct App;
struct FrameIo;
}  // namespace moriv::app

namespace moriv::app::area_focus {

// The area a step reaches among `order` (the areas in the layout's order) from `current`:
// the one after it (`forward`) or before it, round at the ends; from none, or from an area no
// longer shown, the first (the last going back). None when there is no area.
std::optional<moriv::docking::DockNodeKey> step_from(
    const std::vector<moriv::docking::DockNodeKey>& order,
    const std::optional<moriv::docking::DockNodeKey>& current,
    bool forward);

// Takes this frame's F6 (the next area) and Shift+F6 (the one before) out of the key presses
// while the main window has the keyboard and no menu or question is open, unless the keymap
// gives that chord a command (which then keeps it). The area reached becomes the current
// one: the keyboard goes to it with no control of it focused, so that the program's keys
// work as ever and Tab goes into its controls. Answers whether an area was reached.
bool step(App& app, FrameIo& io);

// Whether the corner notices hold the keyboard: F6 took it to their buttons, among which Tab
// goes round.
bool notices_have_keyboard();

// After the notices were drawn in a frame in which they held the keyboard at first
// (`had_keyboard`): when one was answered and none is left, the keyboard goes back to the main
// window as F6 leaves it; while some are left, it goes on to the newest one's first button.
void after_notices(bool had_keyboard, bool any_left);

}  // namespace moriv::app::area_focus
