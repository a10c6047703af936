#pragma once
// What the Shortcuts tab and the Keyboard Shortcuts window list: the commands by menu and
// group, one table row per chord, the search over those rows, the other commands that hold a
// chord, and each command's chord texts.
//
// Thread contract: pure functions of their arguments and the message catalogue; UI thread in
// practice (the texts are looked up now).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "input/actions.h"
#include "input/keymap.h"

namespace moriv::app::input::keymap {

// A heading and its commands: the nine menus of the bar in bar order (every command of a menu
// tree, submenus flattened), then the groups no menu holds (Board, Orientation, Area, Tools).
struct CommandSection {
    std::string heading;
    std::vector<actions::Action> actions;
};

std::vector<CommandSection> command_sections();

// One row of the Shortcuts tab: a command under the heading it is listed under, with one of
// its chords, or none when it has no key at all.
struct KeysTableRow {
    std::string menu;
    std::optional<KeyChord> chord;
    actions::Action action = actions::Action::StepForward;
};

// Every section's commands, one row per chord of the keymap (in keymap order), one row
// without a chord for a command without a key.
std::vector<KeysTableRow> keys_table_rows(const Keymap& km);

// Whether the preset's own table holds exactly this binding (all five flags, key, command).
bool from_preset(const Keymap& km, actions::Action a, const KeyChord& chord);

// Whether the row matches the query: every word (split at white space, lower-cased) must
// match; "@source:preset" / "@source:user" by where the row's chord comes from (bare
// "@source:" for rows without one); a word in double quotes is the row's shown chord exactly
// (letter case aside); any other word a part of the command's label, description, id and
// shown chord.
bool key_filter(const KeysTableRow& row, std::string_view query, const Keymap& km, bool apple);

// The other commands that hold a chord equivalent to `chord`, each once, in the order of its
// first such binding; the command itself is never named.
std::vector<actions::Action> conflicting_commands(const std::vector<KeyBinding>& bindings,
                                                  actions::Action a,
                                                  const KeyChord& chord);

// The shown texts of every binding of the command, in keymap order.
std::vector<std::string> command_chords(const Keymap& km, bool apple, actions::Action a);

// One line of the Keyboard Shortcuts window: the command's label and its chords joined by
// three spaces.
struct ShortcutRow {
    std::string label;
    std::string keys;
    bool operator==(const ShortcutRow&) const = default;
};

// The rows of those commands in their order, leaving out commands without a key.
std::vector<ShortcutRow> collect_shortcut_rows(const std::vector<actions::Action>& commands,
                                               const Keymap& km,
                                               bool apple);

// The first command in keymap order bound to Escape with no modifier.
std::optional<actions::Action> escape_command(const Keymap& km);

}  // namespace moriv::app::input::keymap
