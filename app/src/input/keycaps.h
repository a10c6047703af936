#pragma once
// A key chord drawn as a row of key caps: one cap per modifier word of its shown text, then
// one for the key.
//
// Thread contract: UI thread only, inside the toolkit's frame.
#include <string>
#include <vector>

#include <imgui.h>

#include "input/keymap.h"

namespace moriv::app::input::keymap {

// The words on the caps, in order ("Ctrl", "Shift", "Z").
std::vector<std::string> keycap_words(const KeyChord& chord, bool apple);

// Paints the caps, the first cap's left edge at `x`, all centred on `y`; returns the width
// used, the 3-point gap after the last cap included.
float chord_keycaps(ImDrawList& painter, float x, float y, const KeyChord& chord, bool apple);

}  // namespace moriv::app::input::keymap
