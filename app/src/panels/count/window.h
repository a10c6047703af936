#pragma once
// The Count window's body: while the Count tool is in hand, a small window that counts the current
// node's position with its dead-stone marks (through the game model's scorer, never its
// own): a table per colour, the count-as switch, the buttons that guess or clear the dead
// stones and write the result, and a line of small print. Its title is the count's result.
//
// Thread contract: UI thread only, inside the toolkit's frame (the texts are pure).
#include <optional>
#include <string>
#include <vector>

#include "moriv/game/rules.h"
#include "moriv/game/score.h"

#include "board/action_context.h"
#include "input/actions.h"
#include "input/keymap.h"

namespace moriv::app::count {

// What the window shows for one frame.
struct CountContent {
    std::string rules_name;
    std::optional<std::string> status_line;
    std::optional<std::string> record_result;  // RE
    std::optional<std::string> hover_text;
    game::Score score;
    game::ScoringMethod own_method = game::ScoringMethod::Area;
};

// "Count: B+6.5", "Count: W+0.40", "Count: Jigo".
std::string window_title(const game::Score& score);

// One row of the table: its label and the two figures (empty when a side has none).
struct TableRow {
    std::string label;
    std::string black;
    std::string white;
    bool operator==(const TableRow&) const = default;
};

// Territory, Captures or Stones, Komi, Handicap (only when there are handicap points) and
// Total, White's total being handicap points + (komi + White's subtotal).
std::vector<TableRow> table_rows(const game::Score& score);

// The choice a click on the method's segment stores: none (follow the record's rules) when
// the method is the record's own.
CountingChoice choose_method(game::ScoringMethod clicked, game::ScoringMethod own);

// The record's result is already the count's, byte for byte.
bool result_is_set(const CountContent& content);

// The size of the check slot before Set result's label when the result is already written.
inline constexpr float CHECK_SLOT = 12.0F;

// The width Set result takes: its label and frame, and when `done` the check slot and the
// style's gap between a button's parts as well.
float set_result_width(const std::string& label, bool done);

// Set result at the cursor: the label alone, or, when `done` (the record's result is this
// count's), disabled and faded with a check mark in the accent before the label. Hovered, it
// shows the command's hint and key; clicked, it appends set_result to `queued` once.
void set_result_button(const std::string& label,
                       bool done,
                       const input::keymap::Keymap& keymap,
                       std::vector<input::actions::Action>& queued);

// Draws the body and answers the commands its buttons queued, to run after the window.
std::vector<input::actions::Action> window_body(const CountContent& content,
                                                CountingChoice& choice,
                                                const input::keymap::Keymap& keymap);

}  // namespace moriv::app::count
