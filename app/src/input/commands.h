#pragma once
// Running commands: one row per command (its handler, when it can run, and the menu it sits
// in), and the key chords pressed this frame.
//
// Thread contract: UI thread only.
#include <span>
#include <vector>

#include "input/actions.h"
#include "input/keymap.h"
#include "input/menus.h"

namespace moriv::app {
struct App;
struct KeyPress;
}  // namespace moriv::app

namespace moriv::app::input {

// One command's row. A row without a handler is a command this build does not carry yet:
// running it tells the user so, in a notice.
struct Command {
    actions::Action action;
    void (*run)(App& app);
    bool (*available)(const App& app);
    menus::Menu menu;
};

// The rows in the order of Action: row i is command i.
std::span<const Command> commands();
const Command& command(actions::Action action);

// Whether the command can run now (menus show it disabled otherwise).
bool available(const App& app, actions::Action action);

// The commands whose chords the presses name, in press order (none while a text field or a
// modal question holds the keyboard). Keys arrive as the window framework's key codes.
std::vector<actions::Action> pressed_commands(const keymap::Keymap& km,
                                              const std::vector<KeyPress>& presses);

// The framework's key code of a logical key, or -1 when it has none.
int native_key(keymap::Key key);

// Runs one command when it is available; a command not built yet reports itself.
void run(App& app, actions::Action action);

}  // namespace moriv::app::input
