#pragma once
// The small list makers the help figures and pages share: each turns the program's own
// tables (commands and their keys, menus, areas, themes, the sample game's analysis) into
// what a figure shows — term lists, caption lines, example keys from the reader's own
// bindings, mock menu rows, candidate rows, and a few selections of board points and moves. None
// keeps state; the texts are looked up in the catalogue when asked for.
//
// Thread contract: UI thread for everything that reads the catalogue or the toolkit (texts,
// `text_fits`); the orders and selections are pure (any thread).
#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <imgui.h>

#include "moriv/game/board.h"
#include "moriv/game/game.h"
#include "moriv/review/analyses.h"
#include "moriv/review/classes.h"
#include "moriv/review/findings.h"

#include "editor.h"
#include "help/book.h"
#include "input/actions.h"
#include "input/keymap.h"
#include "panels/moves/descriptions.h"

namespace moriv::app::help::examples {

// A candidate of a figure's list: the review's record and, for a play at a point, what the
// shape catalogue says of the move (none for a pass or a move it has no name for).
struct FigureCandidate {
    moriv::review::ClassifiedCandidate candidate;
    std::optional<app::panels::moves::ShapeDiagram> shape;
};

// The node's candidates as the review lists them for the side to play, with their shapes;
// empty without an analysis.
std::vector<FigureCandidate> candidate_rows(const game::Game& game,
                                            const moriv::review::Analyses& analyses,
                                            game::NodeKey node,
                                            const moriv::review::MistakeClasses& classes);

// Whether the text fits on one line of the width in the font at its size.
bool text_fits(std::string_view text, ImFont* font, float size, float width);

namespace layout {

// A row of a mock menu: a plain entry, the taller labelled kind, or a separator.
enum class MockKind : std::uint8_t { Plain, Tall, Separator };

struct MockEntry {
    MockKind kind = MockKind::Plain;
    std::string label;
    std::string shortcut;
    bool checkable = false;
    bool checked = false;
    bool operator==(const MockEntry&) const = default;
};

// The rows' rectangles, 4 in from each side, from y down; y moves past them.
std::vector<std::pair<ImVec2, ImVec2>> item_rects(std::span<const MockEntry> entries,
                                                  float left,
                                                  float width,
                                                  float& y);

// One checkable row per area kind, named as the area is, the current one checked.
std::vector<MockEntry> area_names(std::span<const areas::Editor> editors, areas::Editor current);

// The area kinds without the Coach.
std::vector<areas::Editor> collect_ids(std::span<const areas::Editor> editors);

// The Area submenu's rows as a figure draws them: Focus Mode only for an area showing the
// board; none stands for a separator.
std::vector<std::optional<input::actions::Action>> collect_items(areas::Editor editor);

// The graph arrangements and the interface themes with their descriptions, appended.
void graph_layout_names(std::span<const std::uint8_t> arrangements, std::vector<HelpTerm>& out);
void theme_names(std::span<const std::uint8_t> themes, std::vector<HelpTerm>& out);

}  // namespace layout

namespace start {

// Each area's name and its text, joined by " — " (the tour's lines) or ": " (its captions).
std::vector<std::string> panel_name(std::span<const std::pair<areas::Editor, std::string>> rows);
std::vector<std::string> caption_lines(std::span<const std::pair<areas::Editor, std::string>> rows);

}  // namespace start

namespace editing {

// Each key name between the chord marks, so a page draws it as a key cap.
std::vector<std::string> move_tool_keys(std::span<const std::string_view> names);

}  // namespace editing

namespace support {

// A key of the reader's own bindings to name in a sentence: its chord as the reader's
// platform writes it, the command it runs and the key.
struct TypingExample {
    std::string chord;
    input::actions::Action action = input::actions::Action::StepForward;
    input::keymap::Key key = 0;
    bool operator==(const TypingExample&) const = default;
};

// Each search tries its preferred commands, then every command of the menus in bar order and
// of the groups outside the bar, taking the first binding of a command that qualifies: a
// plain letter key; a key without modifier other than F1–F12 (Next Move first); a chord held
// with Alt, Ctrl or Command on a key that is no arrow or editing key (Save first); a
// function key, modifiers allowed (Help first).
std::optional<TypingExample> letter_key_example(const input::keymap::Keymap& keys, bool apple);
std::optional<TypingExample> plain_key_example(const input::keymap::Keymap& keys, bool apple);
std::optional<TypingExample> chord_example(const input::keymap::Keymap& keys, bool apple);
std::optional<TypingExample> function_key_example(const input::keymap::Keymap& keys, bool apple);

// Each top menu's title with its commands in row order, then each group outside the bar
// with its heading; a menu or group without a command is left out.
std::vector<std::pair<std::string, std::vector<input::actions::Action>>> menu_texts();

}  // namespace support

namespace analysis {

// The sweep of the analysis chart figure: the moves of the range still being read get marked.
// A move is marked while its own progress is below 1 and the sweep as a whole has begun (above
// 0.05); move 14, while its flag is set, is marked until its own progress reaches 1 whatever
// the sweep; move 9 follows its own progress the same way. Indices beyond the progress list or
// the sample game are a programming error.
struct SweepProgress {
    std::vector<float> per_move;
    float overall = 0;
    float move_9 = 0;
    float move_14 = 0;
    bool move_14_flag = false;
};

void marked_moves(std::size_t first,
                  std::size_t last,
                  const SweepProgress& progress,
                  const std::vector<game::NodeKey>& main_line,
                  std::set<game::NodeKey>& marked);

}  // namespace analysis

namespace files {

// The pairs of the list that the set holds, in list order.
std::vector<std::pair<std::uint32_t, std::uint32_t>> collect_pairs(
    std::span<const std::pair<std::uint32_t, std::uint32_t>> pairs,
    const std::set<std::pair<std::uint32_t, std::uint32_t>>& wanted);

}  // namespace files

namespace demo {

// The empty points of the rows first..last (inclusive, clamped to the board), edge columns
// left out.
std::vector<game::Point> empty_points(const game::Board& board,
                                      std::uint8_t first,
                                      std::uint8_t last);

}  // namespace demo

namespace record {

// The indices first ≤ i < last whose chart entry plays a move (its colour byte is not 2).
std::vector<std::size_t> entry_indices(std::span<const std::uint8_t> colours,
                                       std::size_t first,
                                       std::size_t last);

}  // namespace record

}  // namespace moriv::app::help::examples

namespace moriv::app::board {

// The points of a that b does not hold, in a's order, then all of b.
std::vector<game::Point> merge_points(std::span<const game::Point> a,
                                      std::span<const game::Point> b);

}  // namespace moriv::app::board
