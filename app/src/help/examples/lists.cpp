/*
 * Builds the rows, lines, example keys and selections that the help figures print, from the
 * program's tables and the sample game. The typing searches share one path: a public search passes
 * its preferred commands and a test to first_example, which walks the commands from search_order
 * and returns the first binding that passes. menu_texts walks the same menus and groups but keeps
 * them apart under their titles. Nothing is remembered between calls, so the functions can be
 * called in any order; those with an output parameter add to it or move it on and leave clearing
 * to the caller.
 */
#include "help/examples/lists.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <functional>

#include "moriv/base/assert.h"

#include "areas.h"
#include "help/pages/panel_names.h"
#include "help/pages/text.h"
#include "i18n/i18n.h"
#include "input/menus.h"
#include "panels/menu_bar/menu_bar.h"
#include "windows/settings/theme_tab.h"

namespace moriv::app::help::examples {

namespace {

using input::actions::Action;
using input::keymap::KeyBinding;

// The commands in the order the typing searches walk them: the preferred ones, then the
// menus of the bar in order, then the groups outside the bar.
std::vector<Action> search_order(std::span<const Action> preferred) {
    // A preferred command may turn up again when its own menu or group is walked. The repeat
    // changes no result, because a search that gets that far has already turned down the command's
    // bindings once.
    std::vector<Action> order(preferred.begin(), preferred.end());
    for (const input::menus::MenuSpec& m : input::menus::MENUS) {
        const std::vector<Action> in_menu = input::menus::menu_actions(m.rows);
        order.insert(order.end(), in_menu.begin(), in_menu.end());
    }
    const std::vector<input::actions::CommandGroup> groups = input::actions::command_groups();
    // Starting at MENU_COUNT relies on command_groups() listing the bar's menus first, one group
    // for each. Another order there would make this loop repeat some commands and miss others.
    for (std::size_t g = input::menus::MENU_COUNT; g < groups.size(); ++g) {
        const std::vector<Action> in_group = input::actions::group_actions(groups[g]);
        order.insert(order.end(), in_group.begin(), in_group.end());
    }
    return order;
}

bool has_modifier(const input::keymap::KeyChord& c) {
    return c.alt || c.ctrl || c.shift || c.mac_cmd || c.command;
}

// The command loop is the outer one, so command order outranks binding order: with Save preferred,
// a qualifying Save binding at the end of the keymap beats an earlier binding of another command.
// Among one command's bindings the first listed wins. A command that is unbound, or whose bindings
// fail the test, is passed over; nullopt means that no walked command had a match.
std::optional<support::TypingExample> first_example(
    const input::keymap::Keymap& keys,
    bool apple,
    std::span<const Action> preferred,
    const std::function<bool(const KeyBinding&, std::string_view)>& qualifies) {
    for (const Action a : search_order(preferred)) {
        for (const KeyBinding& b : keys.bindings) {
            if (b.action != a)
                continue;
            const std::string_view name = input::keymap::key_name(b.chord.key);
            if (qualifies(b, name))
                return support::TypingExample{input::keymap::format_shortcut(b.chord, apple), a,
                                              b.chord.key};
        }
    }
    return std::nullopt;
}

// The size test comes first, which keeps name[0] from being read on an empty name and keeps the
// letter key F from counting as a function key. F5 and F12 pass, while F1x fails on its last
// character.
bool function_key(std::string_view name) {
    return name.size() >= 2 && name[0] == 'F' &&
           std::all_of(name.begin() + 1, name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::vector<FigureCandidate> candidate_rows(const game::Game& game,
                                            const moriv::review::Analyses& analyses,
                                            game::NodeKey node,
                                            const moriv::review::MistakeClasses& classes) {
    const game::Color mover = game.to_play(node);
    // The shared pointer keeps the board alive for the whole loop, since shape_diagram is handed a
    // reference to it. It is the position before the candidate is played, with mover to move.
    const std::shared_ptr<const game::Board> position = game.position(node);
    std::vector<FigureCandidate> rows;
    for (moriv::review::ClassifiedCandidate& c :
         moriv::review::node_candidates(analyses, node, mover, classes)) {
        FigureCandidate row{std::move(c), std::nullopt};
        // The record has been moved into the row by now, so the move must be read from
        // row.candidate and no longer from c. A pass has no point to look up; its row stays in the
        // list with an empty shape.
        if (row.candidate.mv.is_at())
            row.shape =
                app::panels::moves::shape_diagram(*position, mover, row.candidate.mv, game.rules());
        rows.push_back(std::move(row));
    }
    return rows;
}

bool text_fits(std::string_view text, ImFont* font, float size, float width) {
    MORIV_ASSERT(font != nullptr);
    // A wrap width of 0 turns wrapping off, so the text is measured at its natural length. The end
    // pointer is passed because a string_view need not end in a null byte.
    const ImVec2 extent =
        font->CalcTextSizeA(size, FLT_MAX, 0, text.data(), text.data() + text.size());
    return extent.x <= width;
}

namespace layout {

// Stacks the rows without gaps and leaves y at the bottom of the last one, so a caller can go on
// drawing from there. With left 100, width 120 and y 10, a plain row spans x 104 to 216 and y 10
// to 26, a separator after it 26 to 33, and a tall row 33 to 51; y ends at 51. No entries leave y
// as it was.
std::vector<std::pair<ImVec2, ImVec2>> item_rects(std::span<const MockEntry> entries,
                                                  float left,
                                                  float width,
                                                  float& y) {
    std::vector<std::pair<ImVec2, ImVec2>> out;
    for (const MockEntry& e : entries) {
        const float h =
            e.kind == MockKind::Plain ? 16.0F : (e.kind == MockKind::Tall ? 18.0F : 7.0F);
        out.emplace_back(ImVec2{left + 4, y}, ImVec2{left + width - 4, y + h});
        y += h;
    }
    return out;
}

// If current is not among the editors, no row comes out checked; if it is listed twice, both rows
// are.
std::vector<MockEntry> area_names(std::span<const areas::Editor> editors, areas::Editor current) {
    std::vector<MockEntry> out;
    for (const areas::Editor e : editors)
        out.push_back({MockKind::Plain, areas::name(e), {}, true, e == current});
    return out;
}

std::vector<areas::Editor> collect_ids(std::span<const areas::Editor> editors) {
    std::vector<areas::Editor> out;
    std::copy_if(editors.begin(), editors.end(), std::back_inserter(out),
                 [](areas::Editor e) { return e != areas::Editor::Coach; });
    return out;
}

std::vector<std::optional<Action>> collect_items(areas::Editor editor) {
    const std::array<std::optional<Action>, 10> rows{
        Action::MoveSplitArea, Action::SplitAreaHorizontal, Action::SplitAreaVertical,
        std::nullopt,          Action::MaximizeArea,        Action::FocusMode,
        Action::DuplicateArea, Action::ToggleFixedSize,     std::nullopt,
        Action::CloseArea};
    std::vector<std::optional<Action>> out;
    for (const auto& r : rows)
        if (r != Action::FocusMode || editor == areas::Editor::Board)
            out.push_back(r);
    return out;
}

void graph_layout_names(std::span<const std::uint8_t> arrangements, std::vector<HelpTerm>& out) {
    static constexpr std::array<areas::Editor, 4> GRAPHS{
        areas::Editor::GraphForce, areas::Editor::GraphLayered, areas::Editor::GraphRadial,
        areas::Editor::GraphBoard};
    std::vector<areas::Editor> editors;
    editors.reserve(arrangements.size());
    for (const std::uint8_t a : arrangements)
        editors.push_back(GRAPHS[a < GRAPHS.size() ? a : 0]);
    std::vector<HelpTerm> rows = pages::layout::area_panel_names(editors);
    out.insert(out.end(), std::make_move_iterator(rows.begin()),
               std::make_move_iterator(rows.end()));
}

void theme_names(std::span<const std::uint8_t> themes, std::vector<HelpTerm>& out) {
    static constexpr std::array<const char*, 4> THEMES{
        "help-layout-themes-blender-dark", "help-layout-themes-midnight",
        "help-layout-themes-light", "help-layout-themes-high-contrast"};
    for (const std::uint8_t t : themes) {
        // The label and the description both use this checked index, so they name the same theme
        // even when the number was out of range and fell back to 0.
        const std::size_t theme = t < THEMES.size() ? t : 0;
        out.push_back({windows::settings_window::interface_theme_label(theme),
                       i18n::tr(THEMES[theme]), std::nullopt, 255});
    }
}

}  // namespace layout

namespace start {

namespace {

// Shared by the two line styles, which differ just in the separator. A row with an empty text
// still gives a line, ending in the separator, so the output matches the input row for row.
std::vector<std::string> joined(std::span<const std::pair<areas::Editor, std::string>> rows,
                                std::string_view between) {
    std::vector<std::string> out;
    for (const auto& [editor, text] : rows)
        out.push_back(areas::name(editor) + std::string(between) + text);
    return out;
}

}  // namespace

std::vector<std::string> panel_name(std::span<const std::pair<areas::Editor, std::string>> rows) {
    return joined(rows, " \u2014 ");
}

std::vector<std::string> caption_lines(
    std::span<const std::pair<areas::Editor, std::string>> rows) {
    return joined(rows, ": ");
}

}  // namespace start

namespace editing {

std::vector<std::string> move_tool_keys(std::span<const std::string_view> names) {
    std::vector<std::string> out;
    for (const std::string_view n : names)
        out.push_back(pages::chord_span(n));
    return out;
}

}  // namespace editing

namespace support {

std::optional<TypingExample> letter_key_example(const input::keymap::Keymap& keys, bool apple) {
    return first_example(keys, apple, {}, [](const KeyBinding& b, std::string_view name) {
        // The size test also guards name[0]. Named keys such as Space fail on length, and digits
        // fail the range test.
        return !has_modifier(b.chord) && name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z';
    });
}

std::optional<TypingExample> plain_key_example(const input::keymap::Keymap& keys, bool apple) {
    static constexpr std::array<Action, 1> PREFERRED{Action::StepForward};
    return first_example(keys, apple, PREFERRED, [](const KeyBinding& b, std::string_view name) {
        if (has_modifier(b.chord))
            return false;
        // F1 to F12 are told apart from the rest; higher function keys count as plain.
        if (function_key(name)) {
            // The digits are copied into a std::string because atoi needs a terminated string. F5
            // gives 5 and is refused, F13 gives 13 and is accepted; the letter F never gets here,
            // as function_key wants a digit after it.
            const int n = std::atoi(std::string(name.substr(1)).c_str());
            return n < 1 || n > 12;
        }
        return true;
    });
}

std::optional<TypingExample> chord_example(const input::keymap::Keymap& keys, bool apple) {
    static constexpr std::array<Action, 1> PREFERRED{Action::Save};
    static constexpr std::array<std::string_view, 11> MOVING{
        "Down",   "Left", "Right", "Up",     "Backspace", "Space",
        "Delete", "Home", "End",   "PageUp", "PageDown"};
    return first_example(keys, apple, PREFERRED, [](const KeyBinding& b, std::string_view name) {
        // Shift alone does not make a chord: Shift+S is refused, while Ctrl+Shift+S is accepted
        // because Ctrl is held.
        const bool held = b.chord.alt || b.chord.ctrl || b.chord.command;
        return held && std::find(MOVING.begin(), MOVING.end(), name) == MOVING.end();
    });
}

std::optional<TypingExample> function_key_example(const input::keymap::Keymap& keys, bool apple) {
    static constexpr std::array<Action, 1> PREFERRED{Action::ShowHelp};
    return first_example(keys, apple, PREFERRED, [](const KeyBinding&, std::string_view name) {
        // Modifiers are ignored here, so a chord such as Shift+F1 can be the example. The length
        // test drops the letter key F.
        return name.size() >= 2 && name[0] == 'F';
    });
}

std::vector<std::pair<std::string, std::vector<Action>>> menu_texts() {
    std::vector<std::pair<std::string, std::vector<Action>>> out;
    for (const input::menus::MenuSpec& m : input::menus::MENUS) {
        std::vector<Action> commands = input::menus::menu_actions(m.rows);
        // The emptiness test must come before the move, since the vector's contents are handed to
        // the new entry.
        if (!commands.empty())
            out.emplace_back(app::panels::menu_bar::menu_title_text(m.title), std::move(commands));
    }
    const std::vector<input::actions::CommandGroup> groups = input::actions::command_groups();
    for (std::size_t g = input::menus::MENU_COUNT; g < groups.size(); ++g) {
        std::vector<Action> commands = input::actions::group_actions(groups[g]);
        if (!commands.empty())
            out.emplace_back(groups[g].title, std::move(commands));
    }
    return out;
}

}  // namespace support

namespace analysis {

// Covers first up to but not including last, so an empty range does nothing. Nodes are added and
// never taken out: a caller that redraws the sweep must start from an empty set, or moves that
// have since finished stay marked.
void marked_moves(std::size_t first,
                  std::size_t last,
                  const SweepProgress& progress,
                  const std::vector<game::NodeKey>& main_line,
                  std::set<game::NodeKey>& marked) {
    for (std::size_t i = first; i < last; ++i) {
        MORIV_ASSERT(i < progress.per_move.size() && i < main_line.size() &&
                     "a swept move has its progress and its node");
        const bool swept = progress.overall > 0.05F;
        // With overall at 0.5, a move at 0.4 is marked and one at 1 is not; with overall at 0.05
        // or less this rule marks nothing. The special cases below can add a mark but not remove
        // one, so moves 9 and 14 are also marked while their per_move entry is below 1.
        bool mark = progress.per_move[i] < 1 && swept;
        if (i == 14 && progress.move_14_flag && progress.move_14 < 1)
            mark = true;
        else if (i == 9 && progress.move_9 < 1 && swept)
            mark = true;
        if (mark)
            marked.insert(main_line[i]);
    }
}

}  // namespace analysis

namespace files {

// Pairs are compared as ordered, so (1, 2) in the set does not select (2, 1). A pair listed twice
// comes out twice.
std::vector<std::pair<std::uint32_t, std::uint32_t>> collect_pairs(
    std::span<const std::pair<std::uint32_t, std::uint32_t>> pairs,
    const std::set<std::pair<std::uint32_t, std::uint32_t>>& wanted) {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> out;
    std::copy_if(pairs.begin(), pairs.end(), std::back_inserter(out),
                 [&](const auto& p) { return wanted.contains(p); });
    return out;
}

}  // namespace files

namespace demo {

std::vector<game::Point> empty_points(const game::Board& board,
                                      std::uint8_t first,
                                      std::uint8_t last) {
    std::vector<game::Point> out;
    // A board under three columns wide has nothing between its edge columns, and a height of 0
    // would make the height - 1 below wrap round to 255.
    if (board.width() < 3 || board.height() == 0)
        return out;
    const std::uint8_t end =
        std::min<std::uint8_t>(last, static_cast<std::uint8_t>(board.height() - 1));
    // The counters are wider than the uint8_t bounds, so y can step past an end of 255 and stop
    // the loop. On an empty 9 by 9 board, rows 7 to 20 are cut to 7 and 8 and columns 1 to 7 are
    // taken, giving 14 points row by row. A first row beyond end gives none.
    for (unsigned y = first; y <= end; ++y)
        for (unsigned x = 1; x + 1 < board.width(); ++x) {
            const game::Point p{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)};
            if (board.at(p) == 0)
                out.push_back(p);
        }
    return out;
}

}  // namespace demo

namespace record {

// The indices returned refer to the whole colours list, not to the range: colours 0, 2, 1, 0 with
// first 1 and last 9 give 2 and 3. A last beyond the list is cut to its size.
std::vector<std::size_t> entry_indices(std::span<const std::uint8_t> colours,
                                       std::size_t first,
                                       std::size_t last) {
    std::vector<std::size_t> out;
    for (std::size_t i = first; i < std::min(last, colours.size()); ++i)
        if (colours[i] != 2)
            out.push_back(i);
    return out;
}

}  // namespace record

}  // namespace moriv::app::help::examples

namespace moriv::app::board {

// A point held by both lists appears once, at its place in b, so b's points come last. Repeats
// within a single list are kept. Each point of a is searched for linearly in b, which suits short
// lists.
std::vector<game::Point> merge_points(std::span<const game::Point> a,
                                      std::span<const game::Point> b) {
    std::vector<game::Point> out;
    for (const game::Point p : a)
        if (std::find(b.begin(), b.end(), p) == b.end())
            out.push_back(p);
    out.insert(out.end(), b.begin(), b.end());
    return out;
}

}  // namespace moriv::app::board
