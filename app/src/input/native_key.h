#pragma once
// The window framework's key codes of the key map's logical keys, and the key map's lookup of
// a press by those codes.
#include <optional>

#include "input/actions.h"
#include "input/key_press.h"
#include "input/keymap.h"

namespace moriv::app::input {

// The framework's key code of a logical key, or -1 when it has none.
int native_key(keymap::Key key);

// The command the key map binds to a press of the framework's key code with these modifiers:
// the first binding in key map order whose key and modifiers match (Ctrl and the command key
// count alike), or none. Every road from a key to its command asks here.
std::optional<actions::Action> bound_action(
    const keymap::Keymap& km, int key, bool ctrl, bool alt, bool shift);
std::optional<actions::Action> bound_action(const keymap::Keymap& km, const KeyPress& press);

}  // namespace moriv::app::input
