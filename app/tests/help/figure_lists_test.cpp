// The list makers of the help figures: example keys from the reader's bindings, the Area
// submenu's rows, mock menu rows, candidate rows of the sample game, and point selections.
#include <array>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "areas.h"
#include "help/examples/demo.h"
#include "help/examples/lists.h"
#include "i18n/i18n.h"
#include "input/menus.h"
#include "support/headless_imgui.h"
#include "widgets/text.h"

namespace moriv::app::help::examples::list_tests {
namespace {

using game::Point;
using input::actions::Action;
using input::keymap::KeyBinding;
using input::keymap::KeyChord;

// As the order of the flags is Ctrl and then Shift, bind("A", file, false, true) is Shift+A.
KeyBinding bind(const char* key, Action a, bool ctrl = false, bool shift = false) {
    KeyChord c;
    c.key = *input::keymap::key_from_name(key);
    c.ctrl = ctrl;
    c.shift = shift;
    return {c, a};
}

// The first File menu command and the first Edit menu command.
Action first_of(input::menus::MenuTitle t) {
    // Read from the menu itself, so the tests follow a change in the menu's order. The menu must
    // hold at least one command, since front() on an empty list is undefined.
    return input::menus::menu_actions(input::menus::menu(t).rows).front();
}

TEST(FigureTyping, EachSearchTakesTheFirstQualifyingBindingInItsOrder) {
    const Action file = first_of(input::menus::MenuTitle::File);
    const Action edit = first_of(input::menus::MenuTitle::Edit);

    // Letters: the Edit menu's binding is listed first, but File's commands are searched first.
    const input::keymap::Keymap letters{
        {bind("Q", edit), bind("W", file), bind("Right", Action::StepForward)}};
    const auto letter = support::letter_key_example(letters, false);
    ASSERT_TRUE(letter);
    EXPECT_EQ(letter->action, file);
    EXPECT_EQ(letter->chord, "W");

    // No letter at all: the plain-key search tries Next Move first.
    const input::keymap::Keymap arrows{
        {bind("Left", Action::StepBack), bind("Right", Action::StepForward)}};
    EXPECT_FALSE(support::letter_key_example(arrows, false));
    const auto plain = support::plain_key_example(arrows, false);
    ASSERT_TRUE(plain);
    // Left is listed first in this keymap, so a search in the order of the bindings would have
    // given StepBack.
    EXPECT_EQ(plain->action, Action::StepForward);

    // Shift with a letter, and Ctrl with an arrow, are no chord examples; Ctrl+S is.
    const input::keymap::Keymap chords{{bind("A", file, false, true),
                                        bind("Left", Action::StepBack, true),
                                        bind("S", Action::Save, true)}};
    // The two bindings that do not qualify come first, so the search has to pass over them to
    // reach Save.
    const auto chord = support::chord_example(chords, false);
    ASSERT_TRUE(chord);
    EXPECT_EQ(chord->action, Action::Save);
    const input::keymap::Keymap no_chords{
        {bind("A", file, false, true), bind("Left", Action::StepBack, true)}};
    EXPECT_FALSE(support::chord_example(no_chords, false));

    // A function key held with Ctrl still counts; F1 is no plain example.
    const input::keymap::Keymap fkeys{{bind("F5", file, true), bind("F1", Action::StepForward)}};
    const auto fkey = support::function_key_example(fkeys, false);
    ASSERT_TRUE(fkey);
    EXPECT_EQ(fkey->action, file);
    // Next Move is bound here, but to a function key, and F5 is held with Ctrl, so the plain-key
    // search ends with nothing.
    EXPECT_FALSE(support::plain_key_example(fkeys, false));
}

TEST(FigureLists, TheAreaSubmenuKeepsFocusModeForTheBoardAlone) {
    EXPECT_EQ(layout::collect_items(areas::Editor::Board).size(), 10u);
    const auto tree = layout::collect_items(areas::Editor::Tree);
    // One row fewer than the board's ten, which is the missing Focus Mode. Two of the nine carry
    // no action, which leaves seven commands.
    ASSERT_EQ(tree.size(), 9u);
    EXPECT_EQ(std::count(tree.begin(), tree.end(), std::optional<Action>{Action::FocusMode}), 0);
    EXPECT_EQ(std::count(tree.begin(), tree.end(), std::nullopt), 2);
    EXPECT_EQ(tree.back(), Action::CloseArea);

    const std::array<areas::Editor, 4> kinds{areas::Editor::Board, areas::Editor::Coach,
                                             areas::Editor::Chart, areas::Editor::Coach};
    // Four areas give two ids: neither Coach entry is in the result, and the others keep their
    // order. The names below, by contrast, have one row for each area passed in, the repeated
    // Coach included.
    EXPECT_EQ(layout::collect_ids(kinds),
              (std::vector<areas::Editor>{areas::Editor::Board, areas::Editor::Chart}));
    const auto names = layout::area_names(kinds, areas::Editor::Chart);
    ASSERT_EQ(names.size(), 4u);
    EXPECT_TRUE(names[2].checked);
    EXPECT_FALSE(names[0].checked);
    EXPECT_EQ(names[0].label, areas::name(areas::Editor::Board));
}

TEST(FigureLists, MockMenuRowsStackByTheirKindsHeights) {
    // Goes in as the top of the first row and comes back as the bottom of the last, so a caller
    // can go on drawing below. With no rows it stays as it was.
    float y = 100;
    EXPECT_TRUE(layout::item_rects({}, 0, 200, y).empty());
    EXPECT_EQ(y, 100);
    const std::vector<layout::MockEntry> rows{{layout::MockKind::Plain, "a", {}, false, false},
                                              {layout::MockKind::Separator, {}, {}, false, false},
                                              {layout::MockKind::Tall, "b", {}, false, false},
                                              {layout::MockKind::Plain, "c", {}, false, false}};
    const auto rects = layout::item_rects(rows, 10, 200, y);
    ASSERT_EQ(rects.size(), 4u);
    // Plain rows take 16, a separator 7 and a tall row 18, so the edges run 100, 116, 123, 141,
    // 157.
    EXPECT_EQ(y, 100 + 16 + 7 + 18 + 16);
    EXPECT_EQ(rects[1].first.y, 116);
    EXPECT_EQ(rects[2].second.y, 141);
    // The row starts at 10 and is 200 wide, and the rectangle is set in by 4 on both sides: 10 + 4
    // = 14 and 210 - 4 = 206.
    EXPECT_EQ(rects[0].first.x, 14);
    EXPECT_EQ(rects[0].second.x, 206);
}

TEST(FigureLists, PointAndPairSelectionsKeepTheirOrder) {
    const std::vector<Point> a{{1, 1}, {2, 2}};
    const std::vector<Point> b{{2, 2}, {3, 3}};
    // The point found in both lists appears once, at its place in the first list.
    EXPECT_EQ(app::board::merge_points(a, b), (std::vector<Point>{{1, 1}, {2, 2}, {3, 3}}));
    EXPECT_EQ(app::board::merge_points(a, {}), a);

    const std::vector<std::pair<std::uint32_t, std::uint32_t>> pairs{{3, 1}, {1, 2}, {2, 2}};
    // The result follows the order of the first list, not of the wanted pairs: {3, 1} comes first
    // although {2, 2} was asked for first. {9, 9} is not in the first list and is dropped without
    // an error.
    EXPECT_EQ(files::collect_pairs(pairs, {{2, 2}, {3, 1}, {9, 9}}),
              (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{3, 1}, {2, 2}}));

    game::Board board(5, 5);
    board.put(Point{2, 1}, 1);
    // Of the points (0, 1) to (4, 1), the two at the board's edge are left out and (2, 1) holds
    // the stone, so two remain.
    EXPECT_EQ(demo::empty_points(board, 1, 1), (std::vector<Point>{{1, 1}, {3, 1}}));
    // The 200 lies far beyond a 5 by 5 board, and the result still stays at three points.
    EXPECT_EQ(demo::empty_points(board, 4, 200).size(), 3u);

    const std::vector<std::uint8_t> colours{0, 1, 2, 0, 2, 1};
    // Indices 1 to 4 hold 1, 2, 0 and 2, and the two entries that hold 2 are left out. Index 5
    // holds a 1 but is absent, so the end of the range is exclusive.
    EXPECT_EQ(record::entry_indices(colours, 1, 5), (std::vector<std::size_t>{1, 3}));
    EXPECT_TRUE(record::entry_indices(colours, 4, 4).empty());
}

TEST(FigureLists, TextsJoinAreasAndWrapKeysInChordMarks) {
    i18n::set_locales({"en"});
    const std::vector<std::pair<areas::Editor, std::string>> rows{
        {areas::Editor::Chart, "the game at a glance"}};
    EXPECT_EQ(start::panel_name(rows).front(),
              areas::name(areas::Editor::Chart) + " \u2014 the game at a glance");
    EXPECT_EQ(start::caption_lines(rows).front(),
              areas::name(areas::Editor::Chart) + ": the game at a glance");
    const std::array<std::string_view, 2> keys{"Shift", "R"};
    // Each key gets its own pair of marks; the two are not joined into one chord.
    EXPECT_EQ(editing::move_tool_keys(keys),
              (std::vector<std::string>{"\uE000Shift\uE001", "\uE000R\uE001"}));

    std::vector<HelpTerm> terms;
    const std::array<std::uint8_t, 2> graphs{2, 9};  // radial, and a byte read as force
    layout::graph_layout_names(graphs, terms);
    ASSERT_EQ(terms.size(), 2u);
    EXPECT_EQ(terms[0].term, areas::name(areas::Editor::GraphRadial));
    EXPECT_EQ(terms[1].term, areas::name(areas::Editor::GraphForce));
    EXPECT_EQ(terms[0].description,
              "The same map with one ring per move around the position on the board.");
    const std::array<std::uint8_t, 1> themes{1};
    // The names are added to the end of the same vector, which already holds the two graph terms,
    // so the new one is found at the back.
    layout::theme_names(themes, terms);
    EXPECT_EQ(terms.back().description, "Dark blue-grays.");
}

TEST(FigureLists, TheSampleGamesMoveNineListsItsFourCandidatesWithTheirShapes) {
    i18n::set_locales({"en"});
    const demo::Demo d = demo::Demo::create();
    const auto rows =
        candidate_rows(d.game, d.analyses, d.main_line[9], moriv::review::classes::defaults());
    // Stops the test here if the count is off, because the loop below indexes the rows by
    // position. The order of the candidates is checked as well as their points.
    ASSERT_EQ(rows.size(), 4u);
    // Points count from zero, column first, so the letter a is 0 and "bd" becomes {1, 3}.
    const std::array<Point, 4> expected{{{2, 2}, {1, 3}, {1, 2}, {3, 3}}};  // cc bd bc dd
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].candidate.mv.point(), expected[i]) << i;
    // A node without analysis lists nothing.
    game::Game bare = d.game;
    EXPECT_TRUE(candidate_rows(bare, {}, bare.root(), moriv::review::classes::defaults()).empty());
}

TEST(FigureLists, AColumnIsItsTextAndSixteenWideAtLeastItsMinimum) {
    testing::HeadlessImgui ui;
    // ImGui sets its current font when a frame starts, so one empty frame has to run before
    // GetFont is asked for it.
    ui.frame([] {});
    ImFont* font = ImGui::GetFont();
    // The huge maximum width and the wrap width of 0 keep the text on one line and uncut, which
    // gives its natural width.
    const float text = font->CalcTextSizeA(13, 1e9F, 0, "Visits").x;
    EXPECT_FLOAT_EQ(app::panels::widgets::text_column_width("Visits", font, 13, 0), text + 16);
    EXPECT_FLOAT_EQ(app::panels::widgets::text_column_width("Visits", font, 13, text + 100),
                    text + 100);
    // A minimum that is not a number must not spread into the layout. Comparisons with NaN are
    // false, so the order of the arguments in a std::max decides whether it gets through; a change
    // there has to keep this result.
    EXPECT_FLOAT_EQ(app::panels::widgets::text_column_width("Visits", font, 13, std::nanf("")),
                    text + 16);
    // The limit is inclusive: a width exactly equal to the text's is enough, and one pixel less is
    // not.
    EXPECT_TRUE(text_fits("Visits", font, 13, text));
    EXPECT_FALSE(text_fits("Visits", font, 13, text - 1));
}

TEST(FigureLists, TheSweepMarksTheMovesStillBeingRead) {
    const demo::Demo d = demo::Demo::create();

    struct Row {
        const char* what;
        float overall;
        float move_9;
        float move_14;
        bool flag;
        // Positions in the main line, turned into node keys before the comparison.
        std::vector<std::size_t> marked;
    };

    // Moves 8 to 15: 8 and 15 done, the rest still reading (progress 0.5).
    const std::vector<Row> rows{
        {"the sweep has begun", 0.5F, 0.5F, 0.5F, false, {9, 10, 11, 12, 13, 14}},
        {"not yet begun: only a flagged 14", 0.0F, 0.5F, 0.5F, true, {14}},
        {"not yet begun, no flag", 0.0F, 0.5F, 0.5F, false, {}},
        {"9 and 14 done by their own progress", 0.5F, 1.0F, 1.0F, true, {9, 10, 11, 12, 13, 14}},
    };
    for (const Row& r : rows) {
        analysis::SweepProgress p;
        // Each move starts half read, then 8 and 15 are set to done. That leaves 9 to 14 as the
        // moves a running sweep marks.
        p.per_move.assign(25, 0.5F);
        p.per_move[8] = 1;
        p.per_move[15] = 1;
        p.overall = r.overall;
        p.move_9 = r.move_9;
        p.move_14 = r.move_14;
        p.move_14_flag = r.flag;
        // A fresh set for each row, since marked_moves adds to the set it is given and marks from
        // the row before would stay in it.
        std::set<game::NodeKey> marked;
        // The end is exclusive: 16 makes move 15 the last one looked at.
        analysis::marked_moves(8, 16, p, d.main_line, marked);
        std::set<game::NodeKey> expected;
        for (std::size_t i : r.marked)
            expected.insert(d.main_line[i]);
        EXPECT_EQ(marked, expected) << r.what;
    }
}

TEST(FigureLists, MenusWithTheirCommandsInBarOrderThenTheOtherGroups) {
    i18n::set_locales({"en"});
    const auto menus = support::menu_texts();
    // Must hold before front() is used below. It is a lower bound, so adding a menu or a group
    // does not break the test.
    ASSERT_GE(menus.size(), 10u);
    EXPECT_EQ(menus.front().first, "File");
    // Compared with the menu's own rows and not a written list, so editing the File menu needs no
    // change here.
    EXPECT_EQ(menus.front().second,
              input::menus::menu_actions(input::menus::menu(input::menus::MenuTitle::File).rows));
    for (const auto& [title, commands] : menus)
        EXPECT_FALSE(commands.empty()) << title;
}

}  // namespace
}  // namespace moriv::app::help::examples::list_tests
