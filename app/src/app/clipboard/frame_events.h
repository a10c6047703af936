#pragma once
// The main window's keyboard and clipboard of one frame: key presses become commands through
// the key map, the platform's copy, cut and paste chords become branch or region clipboard
// operations, the Move tool's letters become region commands, Escape backs out of one thing
// per press (a drag, the newest error notice, the tool in hand, focus mode) before it reaches
// the key map, Undo or Redo first commits the SGF Properties edits still being typed, and the
// typing of a click's frame waits to learn whether the click gave a text field the keyboard.
//
// Thread contract: UI thread only, once per frame between the toolkit's NewFrame and Render.
#include <cstdint>
#include <optional>
#include <vector>

#include "app/clipboard/region_commands.h"
#include "input/actions.h"

namespace moriv::app {
struct App;
struct FrameIo;
struct KeyPress;
}  // namespace moriv::app

namespace moriv::app::input::keymap {
struct Keymap;
}

namespace moriv::app::clipboard {

// The region command a key press names while the Move tool holds a selection: R, H, V, D,
// I, Delete and Backspace with no modifier at all.
std::optional<RegionCommand> region_key(const KeyPress& press);

// Escape with no modifier backs out of one thing: the drags in progress on the board (all of
// them), else the newest error notice, else the tool in hand (Score gives the tool before it
// back, any other goes back to Play), else focus mode or a maximised area. Answers whether it
// did something; when it did not, Escape goes through the key map.
bool back_out(App& app, std::optional<std::uint64_t> popout = {});

// While the welcome screen is up only the zoom keys work: for each press, the command of the
// first binding it matches when that is Zoom In, Zoom Out or Actual Size; any other binding
// (or none) gives nothing.
std::vector<input::actions::Action> welcome_key_actions(const input::keymap::Keymap& km,
                                                        const std::vector<KeyPress>& presses);

// The start of a frame of the OS window whose toolkit context is current, before anything
// reads the frame's presses: the presses its last frame held back come first, and when a
// button went down in this frame while no text field held the keyboard, the presses a text
// field keeps as typing wait for the next frame. That click may give a text field the keyboard
// in this very frame, and the toolkit hands the field the frame's characters at once; only the
// next frame knows whether a field took them (then they are the field's, never commands).
void hold_typing_of_click_frame(FrameIo& io);

// The frame's keyboard and clipboard events (see the header comment), then the frame's paste
// (a paste whose text is still on the clipboard starts its read; a read of an earlier frame
// that has its answer is routed),
// of the OS window whose toolkit context is current: the main window's, or with `popout` the
// pop-out window of that number in a window of its own. The commands act on an area of that
// window: the current area when it lies there, else the window's first board area (else its
// first area). A pop-out's keys answer to its own fields only: the main window's keyboard
// owner (an embedded auxiliary window) has no say over them. Escape's last step leaves a
// maximised area of the window the press came from.
void handle_frame_events(App& app, FrameIo& io, std::optional<std::uint64_t> popout = {});

}  // namespace moriv::app::clipboard
