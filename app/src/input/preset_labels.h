#pragma once
// The key presets' display names as a list, for the help book's captions.
//
// Thread contract: pure; any thread.
#include <string>
#include <vector>

#include "input/keymap.h"

namespace moriv::app::input::keymap {

// The display name of each preset asked for, in that order ("CGoban 3", "AI Sensei").
std::vector<std::string> preset_labels(const std::vector<KeyPreset>& presets);

}  // namespace moriv::app::input::keymap
