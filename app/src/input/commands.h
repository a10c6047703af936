#pragma once
// Running commands: the key chords pressed this frame, and what each command does to App.
//
// Thread contract: UI thread only.
#include <vector>

#include "app/app.h"
#include "input/actions.h"
#include "input/keymap.h"

namespace moriv::app::input {

// The commands whose chords the presses name, in press order (none while a text field or a
// modal question holds the keyboard). Keys arrive as the window framework's key codes.
std::vector<actions::Action> pressed_commands(const keymap::Keymap& km,
                                              const std::vector<KeyPress>& presses);

// The framework's key code of a logical key, or -1 when it has none.
int native_key(keymap::Key key);

// Runs one command. Commands this build does not carry yet do nothing.
void run(App& app, actions::Action action);

}  // namespace moriv::app::input
