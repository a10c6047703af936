#pragma once
// Running commands: one row per command (when it can run, and the menu it sits in), the
// frame's command runner, and the key chords pressed this frame.
//
// Thread contract: UI thread only.
#include <span>
#include <vector>

#include "app/availability.h"
#include "input/actions.h"
#include "input/keymap.h"
#include "input/menus.h"
#include "input/native_key.h"

namespace moriv::app {
struct App;
struct KeyPress;
}  // namespace moriv::app

namespace moriv::app::input {

// One command's row: when it can run (past the engine rule that availability applies to
// every command first) and the menu that lists it. What the command does is
// actions::perform's, and the requests it makes are run by requests::run_request.
struct Command {
    actions::Action action;
    bool (*available)(const availability::CommandContext& ctx);
    menus::Menu menu;
};

// The rows in the order of Action: row i is command i.
std::span<const Command> commands();
const Command& command(actions::Action action);

// Whether the command can run now (menus show it disabled otherwise).
bool available(const App& app, actions::Action action);

// The frame's command runner: commands that need a ready engine are skipped while it is not
// ready unless they are on; the others run in order against one action context of the
// current board, the application then moves to the context's node once, and the requests the
// commands made run in order. Commands a menu would grey still run here (and do nothing
// where there is nothing to do).
void run_commands(App& app, const std::vector<actions::Action>& queue);

// The commands whose chords the presses name, in press order (none while a text field or a
// modal question holds the keyboard). Keys arrive as the window framework's key codes.
std::vector<actions::Action> pressed_commands(const keymap::Keymap& km,
                                              const std::vector<KeyPress>& presses);

// Runs one command as a batch of its own.
void run(App& app, actions::Action action);

}  // namespace moriv::app::input
