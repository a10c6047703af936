#pragma once
// Running commands: one row per command (when it can run, the menu it sits in and what it
// does), the frame's command runner, and the key chords pressed this frame.
//
// Thread contract: UI thread only.
#include <span>
#include <vector>

#include "app/availability.h"
#include "app/input/perform.h"
#include "input/actions.h"
#include "input/keymap.h"
#include "input/menus.h"
#include "input/native_key.h"

namespace moriv::app {
struct App;
struct KeyPress;
}  // namespace moriv::app

namespace moriv::app::input {

// What a command does on the board area's record and view alone, against the batch's one
// action context; no App is needed, so it runs headless.
using BoardHandler = actions::BoardResult (*)(ActionContext& ctx);
// What a command does to the application as a whole. The runner keeps it until the batch's
// action context is finished (the board is then the App's again) and runs it after.
using AppHandler = void (*)(App& app);

// One command's row: when it can run (past the engine rule that availability applies to
// every command first), the menu that lists it, and its handler: a board handler or an App
// handler. Undo and Redo have both: the board one takes back the record's step, or answers
// ToApp when the layout history's step is the newer and the App one takes that back.
struct Command {
    actions::Action action;
    bool (*available)(const availability::CommandContext& ctx);
    menus::Menu menu;
    BoardHandler on_board = nullptr;
    AppHandler on_app = nullptr;
};

// The rows in the order of Action: row i is command i.
std::span<const Command> commands();

// The rows added past the program's own (none in the program): commands whose values lie past
// the catalogue (from ACTION_COUNT on), which a test defines to run a command of its own
// through the key chords, the menu bar and the runner as the program's commands run. A row
// placed in a menu is drawn at the end of that menu; its label is the message
// `actions::label_id` names.
std::span<const Command> added_commands();

// Adds the rows for as long as it lives (one set at a time). Refuses, with
// std::invalid_argument and nothing added, a row whose value is the catalogue's or another
// row's, or one without a handler.
class AddedCommands {
public:
    explicit AddedCommands(std::span<const Command> rows);
    ~AddedCommands();
    AddedCommands(const AddedCommands&) = delete;
    AddedCommands& operator=(const AddedCommands&) = delete;
};

// The row of any value: the program's, an added one, or for a value no row names one that
// is never available and does nothing. The runner, the availability rules and the menus read
// every row through it.
const Command& command(actions::Action action);

// Whether the command can run now (menus show it disabled otherwise).
bool available(const App& app, actions::Action action);

// The frame's command runner: commands that need a ready engine are skipped while it is not
// ready unless they are on; the others' board handlers run in order against one action
// context of the current board, the application then moves to the context's node once, and
// the App handlers of the commands that have one (or whose board handler handed on) run in
// order. Commands a menu would grey still run here (and do nothing
// where there is nothing to do).
void run_commands(App& app, const std::vector<actions::Action>& queue);

// The commands whose chords the presses name, in press order (none while a text field or a
// modal question holds the keyboard). Keys arrive as the window framework's key codes.
std::vector<actions::Action> pressed_commands(const keymap::Keymap& km,
                                              const std::vector<KeyPress>& presses);

// Runs one command as a batch of its own.
void run(App& app, actions::Action action);

}  // namespace moriv::app::input
