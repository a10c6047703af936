#pragma once
// The window framework's key codes of the key map's logical keys.
#include "input/keymap.h"

namespace moriv::app::input {

// The framework's key code of a logical key, or -1 when it has none.
int native_key(keymap::Key key);

}  // namespace moriv::app::input
