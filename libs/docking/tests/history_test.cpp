// Layout history: steps only for changes, the limit, undo and redo with pop-out windows,
// and the step numbers shared with the game's history.
#include "moriv/docking/history.h"

#include <gtest/gtest.h>

#include "moriv/docking/ops.h"

#include "support.h"

namespace moriv::docking {
namespace {

using testing::area;
using testing::shape;

// Checks which operations become undo steps and what undo and redo bring back. Commands sent
// through run() record their own step; tests that change a tree directly take ops::snapshot first
// and pass it to history::record afterwards, which compares it with the present layout. The undo
// and redo lists live in ui.history, so the helpers can build a new Dock for each call. The last
// test joins this history to a second one through a shared counter.
struct History : ::testing::Test, testing::DockFixture {
    DockNodeKey board = main.root;
    DockNodeKey chart =
        *tree::insert_beside(main, board, area("chart"), Orientation::Vertical, 0.7f, false);

    void run(AreaCommand c) {
        Dock d = dock();
        ops::apply_command(d, c);
    }

    void undo() {
        Dock d = dock();
        ops::layout_undo(d);
    }

    void redo() {
        Dock d = dock();
        ops::layout_redo(d);
    }
};

TEST_F(History, UnchangedOperationsRecordNothingAndKeepRedo) {
    run(AreaCommand::AddLeftColumn);
    undo();
    ASSERT_EQ(ui.history.redo.size(), 1u);
    ui.current_area = AreaRef{std::nullopt, chart};
    // Neither command changes the recorded layout, so the redo step from above must survive them,
    // as it must a record whose snapshot equals the present state.
    run(AreaCommand::MaximizeArea);  // the mark is not part of the layout
    run(AreaCommand::FocusMode);
    Dock d = dock();
    DockSnapshot before = ops::snapshot(d);
    history::record(d, std::move(before));
    EXPECT_TRUE(ui.history.undo.empty());
    EXPECT_EQ(ui.history.redo.size(), 1u);
}

TEST_F(History, MovingOrResizingAPopOutIsNoStep) {
    ui.current_area = AreaRef{std::nullopt, chart};
    run(AreaCommand::DuplicateArea);
    ASSERT_EQ(ui.history.undo.size(), 1u);
    Dock d = dock();
    DockSnapshot before = ops::snapshot(d);
    // Place and size of a pop-out are left out of the comparison, so the only step is the one that
    // opened it.
    popouts[0].position_x = 40;
    popouts[0].width = 300;
    history::record(d, std::move(before));
    EXPECT_EQ(ui.history.undo.size(), 1u);
}

TEST_F(History, KeepsTheLastHundredSteps) {
    // Two areas and 101 new columns make 103. Only 100 steps are kept, so undoing them all leaves
    // 3; the undo calls beyond that do nothing.
    for (int i = 0; i < 101; ++i)
        run(AreaCommand::AddRightColumn);
    ASSERT_EQ(ui.history.undo.size(), 100u);
    for (int i = 0; i < 150; ++i)
        undo();
    EXPECT_EQ(tree::leaf_count(main), 3u);  // the first change can no longer be undone
    EXPECT_EQ(ui.history.redo.size(), 100u);
}

TEST_F(History, UndoClosesADuplicateAndRedoReopensItUnderANewNumber) {
    ui.current_area = AreaRef{std::nullopt, chart};
    run(AreaCommand::DuplicateArea);
    ASSERT_EQ(popouts.size(), 1u);
    EXPECT_EQ(popouts[0].number, 1u);
    undo();
    EXPECT_TRUE(popouts.empty());
    redo();
    ASSERT_EQ(popouts.size(), 1u);
    // Numbers are not used again: the reopened window is a new one to the host, so it gets 2
    // although 1 is closed.
    EXPECT_EQ(popouts[0].number, 2u);
    EXPECT_EQ(shape(popouts[0].tree), "chart");
    EXPECT_FALSE(ui.current_area);
    EXPECT_GE(host.count("forget_all"), 2);
}

TEST_F(History, UndoKeepsOptionsOfAreasThatStayed) {
    run(AreaCommand::AddBottomRow);
    (void)tree::replace_area(main, chart, area("chart", 5));  // set after the snapshot
    // The chart exists both before and after the undo, so it keeps its present option 5. Only the
    // added row is taken back.
    undo();
    EXPECT_EQ(shape(main), "board chart");
    EXPECT_EQ(main.area(chart)->as<testing::TestArea>()->option, 5);
}

TEST_F(History, AMovedAreaComesBackWithItsOldOptions) {
    (void)tree::replace_area(main, board, area("board", 1));
    Dock d = dock();
    ops::store_layout(d, std::nullopt, {0, 0, 1000, 600});
    GestureSource s{{std::nullopt, board}, true, GestureKind::Free};
    outcome::Split split{
        {std::nullopt, chart}, {701.4f, 0, 1000, 600}, 0.5f, Orientation::Horizontal, true};
    ops::apply_gesture(d, s, split);
    ASSERT_EQ(shape(main), "board chart");
    // Moving the board into the chart's place gave it a new key. Undo therefore finds no live area
    // under the old key and takes the board from the snapshot, with option 1 and not the 9 set
    // since.
    DockNodeKey moved = tree::leaves(main)[0];
    ASSERT_NE(moved, board);
    (void)tree::replace_area(main, moved, area("board", 9));
    undo();
    EXPECT_EQ(main.area(board)->as<testing::TestArea>()->option, 1);
}

TEST_F(History, UndoRestoresAnOpenPopOutWhereItIs) {
    ui.current_area = AreaRef{std::nullopt, chart};
    run(AreaCommand::DuplicateArea);
    ui.current_area = AreaRef{1, popouts[0].tree.root};
    // An entry to look for at the end: undo must not drop the geometry of a pop-out that stays
    // open.
    ui.geometry[Window{1}] = WindowGeometry{};
    run(AreaCommand::AddLeftColumn);  // main window only
    ui.current_area = AreaRef{1, popouts[0].tree.root};
    Dock d = dock();
    DockSnapshot before = ops::snapshot(d);
    (void)tree::add_edge_area(popouts[0].tree, DockSide::Bottom, area("moves"));
    history::record(d, std::move(before));
    // Moved after the step was recorded. Undo takes back the tree only, so the window keeps its
    // number, place and width.
    popouts[0].position_x = 333;
    popouts[0].width = 444;
    undo();
    ASSERT_EQ(popouts.size(), 1u);
    EXPECT_EQ(popouts[0].number, 1u);
    EXPECT_EQ(shape(popouts[0].tree), "chart");
    EXPECT_EQ(popouts[0].position_x, 333);
    EXPECT_FLOAT_EQ(popouts[0].width, 444);
    EXPECT_TRUE(ui.geometry.contains(Window{1}));
}

TEST_F(History, SharesStepNumbersWithTheGameHistory) {
    auto counter = std::make_shared<SequenceCounter>();
    // Connected before the first change, so the layout step takes number 1 and the game edit 2.
    ui.history.connect(counter);
    // A layout change, then a game edit numbered from the same counter.
    run(AreaCommand::AddTopRow);
    std::vector<std::uint64_t> game_undo{counter->take()};
    std::vector<std::uint64_t> game_redo;
    // An empty list gives no number, which leaves the choice to the other history. The return type
    // is spelled out because the two returns differ in type.
    auto newest = [](const std::vector<std::uint64_t>& v) -> std::optional<std::uint64_t> {
        if (v.empty())
            return std::nullopt;
        return v.back();
    };
    auto undo_once = [&] {
        switch (choose_undo(newest(game_undo), ui.history.newest_undo())) {
            case HistoryChoice::Game:
                game_redo.push_back(game_undo.back());
                game_undo.pop_back();
                return "game";
            case HistoryChoice::Layout:
                undo();
                return "layout";
            case HistoryChoice::None:
                return "none";
        }
        return "?";
    };
    auto redo_once = [&] {
        switch (choose_redo(newest(game_redo), ui.history.newest_redo())) {
            case HistoryChoice::Game:
                game_undo.push_back(game_redo.back());
                game_redo.pop_back();
                return "game";
            case HistoryChoice::Layout:
                redo();
                return "layout";
            case HistoryChoice::None:
                return "none";
        }
        return "?";
    };
    // Undo takes the higher number first, 2 and then 1.
    EXPECT_STREQ(undo_once(), "game");
    EXPECT_STREQ(undo_once(), "layout");
    EXPECT_STREQ(undo_once(), "none");
    EXPECT_EQ(shape(main), "board chart");
    // Redo goes the other way, lowest number first, so the changes return in the order they were
    // made.
    EXPECT_STREQ(redo_once(), "layout");
    EXPECT_STREQ(redo_once(), "game");
    EXPECT_STREQ(redo_once(), "none");
    EXPECT_EQ(shape(main), "blank board chart");
    // Both steps kept their numbers through undo and redo; with new ones a later undo could choose
    // the wrong history.
    EXPECT_EQ(ui.history.newest_undo(), 1u);
    EXPECT_EQ(game_undo.back(), 2u);
}

}  // namespace
}  // namespace moriv::docking
