#pragma once
// The Shortcuts tab of the Settings window: the preset row, the search box, one row per
// command and chord, the row menu and the key recording dialog. Every change goes straight
// into the settings' "keys" section; the frame's settings synchronisation rebuilds the keymap
// in force and saves the file.
//
// Thread contract: UI thread only, inside the toolkit's frame.
#include <vector>

#include "settings/settings.h"
#include "windows/settings/state.h"

namespace moriv::app {
struct KeyPress;
}

namespace moriv::app::windows::settings_window {

enum class CaptureResult : std::uint8_t { Pending, Accepted, Cancelled };

// One frame of key capture, press by press: Escape alone cancels, Enter alone accepts once a
// chord is captured, a modifier key alone is ignored, any other press (Enter before a chord
// included) becomes the captured chord; the last press of the frame wins.
CaptureResult capture_keys(KeyRecording& rec, const std::vector<KeyPress>& presses);

// Draws the tab and applies what its rows, menu and dialog chose this frame. `presses` are
// the frame's key presses (the recording reads them).
void keys_table(app::settings::KeysSection& keys,
                KeysTabState& state,
                const std::vector<KeyPress>& presses,
                bool apple);

}  // namespace moriv::app::windows::settings_window
