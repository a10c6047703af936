#pragma once
// The menu bar in the application's frame: the keyboard step that runs before the keymap sees
// the frame's keys, and the bar itself with what its choices do (the chosen commands run, a
// chosen recent file opens, the recent list empties).
//
// Thread contract: UI thread only, between the toolkit's NewFrame and Render.
#include "app/app.h"

namespace moriv::app::panels::menu_bar {

// Sorts this frame's key presses between the menus and the keymap: opens or closes menus by
// their keys, runs the command chords pressed while a menu is open, and leaves in
// `io.key_presses` only what the keymap should see.
void keyboard_step(App& app, FrameIo& io);

// Brings an area showing the editor into view: the first such area of the main window (the
// layout put back whole, one layout step, when another area fills the window), else of a
// pop-out window; when none shows it, a new area of it along the main window's right edge,
// one layout step. The area becomes the focused one.
void bring_into_view(App& app, areas::Editor editor);

// Draws the bar and carries out what was chosen in it; with `shown` false (Focus Mode) closes
// the bar's menus instead, which no frame would draw or close while the bar stays away.
void show_menu_bar(App& app, FrameIo& io, bool shown = true);

}  // namespace moriv::app::panels::menu_bar
