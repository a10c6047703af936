// Area commands, pop-out windows and their numbering.
#include "moriv/docking/ops.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "moriv/docking/gesture.h"

#include "support.h"

namespace moriv::docking {
namespace {

using testing::area;
using testing::shape;

// board | chart in the main window.
struct Commands : ::testing::Test, testing::DockFixture {
    // Initialisation order matters: board is read while main is still a single leaf. Once the next
    // member has inserted the chart, main.root names the split above both, and board stays the key
    // of the leaf.
    DockNodeKey board = main.root;
    DockNodeKey chart =
        *tree::insert_beside(main, board, area("chart"), Orientation::Vertical, 0.7f, false);

    // The Dock is built for one call and refers to the fixture's own members, so a test reads the
    // effects straight from main, popouts, ui and host.
    void run(AreaCommand c) {
        Dock d = dock();
        ops::apply_command(d, c);
    }

    // A window of std::nullopt means the main window, and a number means the pop-out carrying that
    // number.
    void point_at(Window w, DockNodeKey k) { ui.current_area = AreaRef{w, k}; }

    // Commands that change the layout add one undo entry each, so the size tells a recorded
    // command from a refused or purely visual one.
    std::size_t steps() const { return ui.history.undo.size(); }
};

TEST_F(Commands, WithoutACurrentAreaOnlyWindowCommandsWork) {
    for (std::uint8_t code = 4; code <= 11; ++code) {
        // Widened to int so that a failure prints the number and not the character with that code.
        SCOPED_TRACE(int{code});
        // Focus Mode first chooses a board area of its own; see its own test.
        if (code == 5)
            continue;
        run(*area_command(code));
        EXPECT_EQ(shape(main), "board chart");
        EXPECT_EQ(steps(), 0u);
        EXPECT_TRUE(popouts.empty());
        EXPECT_FALSE(ui.gesture_source);
    }
    // Adding an edge and resetting act on the whole main window, so they work without a current
    // area, and each records a step.
    run(AreaCommand::AddLeftColumn);
    EXPECT_EQ(shape(main), "blank board chart");
    EXPECT_EQ(steps(), 1u);
    run(AreaCommand::ResetLayout);
    EXPECT_EQ(shape(main), "board chart");
    EXPECT_EQ(steps(), 2u);
    EXPECT_EQ(host.count("forget_all"), 1);
    EXPECT_FALSE(area_command(13));
}

// Each command wraps the whole tree built so far, so the right column is added last, spans the
// full height and comes last in leaf order. The split sits at 0.75 of 1000 points, and the new
// area starts 1.4 points past it, at 751.4.
TEST_F(Commands, EdgeCommandsAddABlankAreaAQuarterWide) {
    run(AreaCommand::AddTopRow);
    run(AreaCommand::AddBottomRow);
    run(AreaCommand::AddRightColumn);
    EXPECT_EQ(shape(main), "blank board chart blank blank");
    Layout l = tree::layout(main, {0, 0, 1000, 800});
    EXPECT_NEAR(l.leaves.back().rect.min_x, 751.4f, 1e-3f);
}

TEST_F(Commands, MaximiseAndFocusNeedTwoAreas) {
    DockTree single = tree::create(area("board"));
    main = single;
    // The key comes from the new root because board and chart were made for the tree just
    // replaced.
    point_at(std::nullopt, main.root);
    run(AreaCommand::MaximizeArea);
    run(AreaCommand::FocusMode);
    EXPECT_FALSE(main.maximised);
}

TEST_F(Commands, MaximiseTogglesAndRecordsNoStep) {
    point_at(std::nullopt, chart);
    run(AreaCommand::MaximizeArea);
    EXPECT_EQ(main.maximised, chart);
    EXPECT_FALSE(main.focus);
    run(AreaCommand::MaximizeArea);
    EXPECT_FALSE(main.maximised);
    EXPECT_EQ(steps(), 0u);
}

// Focus Mode looks for an area that shows the board and moves the current area there, even though
// the chart was current.
TEST_F(Commands, FocusModeChoosesTheFirstBoardArea) {
    point_at(std::nullopt, chart);
    run(AreaCommand::FocusMode);
    EXPECT_EQ(main.maximised, board);
    EXPECT_TRUE(main.focus);
    EXPECT_EQ(ui.current_area, (AreaRef{std::nullopt, board}));
    run(AreaCommand::FocusMode);
    EXPECT_FALSE(main.maximised);

    (void)tree::replace_area(main, board, area("tree"));
    // The only board area is now a tree area, so Focus Mode has nothing to choose and must leave
    // both the mark and the current area alone.
    point_at(std::nullopt, chart);
    run(AreaCommand::FocusMode);
    EXPECT_FALSE(main.maximised);
    EXPECT_EQ(ui.current_area, (AreaRef{std::nullopt, chart}));
}

TEST_F(Commands, CloseArea) {
    point_at(std::nullopt, chart);
    // A gesture starting from the chart must end with it, or its source would name a leaf that is
    // gone.
    ui.gesture_source = GestureSource{{std::nullopt, chart}, false, GestureKind::Free};
    run(AreaCommand::CloseArea);
    EXPECT_EQ(shape(main), "board");
    EXPECT_FALSE(ui.current_area);
    EXPECT_FALSE(ui.gesture_source);
    ASSERT_EQ(host.count("forget"), 1);
    EXPECT_EQ(steps(), 1u);

    point_at(std::nullopt, board);
    run(AreaCommand::CloseArea);  // the main window's last area stays
    EXPECT_EQ(shape(main), "board");
    EXPECT_EQ(steps(), 1u);
}

// Closing would change the structure behind the maximised area, so it is refused until the mark is
// cleared.
TEST_F(Commands, CloseAreaRefusedInAMaximisedTree) {
    tree::toggle_maximise(main, chart);
    point_at(std::nullopt, chart);
    run(AreaCommand::CloseArea);
    EXPECT_EQ(shape(main), "board chart");
}

TEST_F(Commands, CloseLastAreaOfAPopOutClosesTheWindow) {
    point_at(std::nullopt, chart);
    run(AreaCommand::DuplicateArea);
    ASSERT_EQ(popouts.size(), 1u);
    EXPECT_EQ(popouts[0].number, 1u);
    EXPECT_EQ(shape(popouts[0].tree), "chart");
    EXPECT_FALSE(popouts[0].position_x);
    EXPECT_EQ(ui.current_area, (AreaRef{std::nullopt, chart}));  // unchanged
    // The 1 is the window's number, not its place in popouts, where it is at 0.
    point_at(1, popouts[0].tree.root);
    run(AreaCommand::CloseArea);
    EXPECT_TRUE(popouts.empty());
    EXPECT_FALSE(ui.current_area);
    // One step for the duplicate and one for the close: closing a window through its last area is
    // recorded like any other close.
    EXPECT_EQ(steps(), 2u);
}

TEST_F(Commands, MoveAndSplitCommandsStartAGestureUnlessMaximised) {
    struct Case {
        AreaCommand command;
        GestureKind kind;
    };

    for (Case c : {Case{AreaCommand::MoveSplitArea, GestureKind::Free},
                   Case{AreaCommand::SplitAreaHorizontal, GestureKind::Horizontal},
                   Case{AreaCommand::SplitAreaVertical, GestureKind::Vertical}}) {
        SCOPED_TRACE(static_cast<int>(c.command));
        ui.gesture_source.reset();
        point_at(std::nullopt, chart);
        run(c.command);
        ASSERT_TRUE(ui.gesture_source);
        EXPECT_EQ(*ui.gesture_source, (GestureSource{{std::nullopt, chart}, false, c.kind}));
        ui.gesture_source.reset();
        // The board is maximised while the chart is the current area, which shows that a mark
        // anywhere in the tree blocks the gesture. The second toggle clears it before the next
        // case.
        tree::toggle_maximise(main, board);
        run(c.command);
        EXPECT_FALSE(ui.gesture_source);
        tree::toggle_maximise(main, board);
    }
    EXPECT_EQ(steps(), 0u);
}

// Numbers 1 and 2 are handed out and both windows closed, yet the next one gets 3. State filed
// under an old number can therefore not be taken for a new window's.
TEST_F(Commands, PopOutNumbersAreNeverReused) {
    point_at(std::nullopt, board);
    run(AreaCommand::DuplicateArea);
    run(AreaCommand::DuplicateArea);
    ASSERT_EQ(popouts.size(), 2u);
    EXPECT_EQ(popouts[0].number, 1u);
    EXPECT_EQ(popouts[1].number, 2u);
    // The pop-out gets a tree of its own, with a new identity, and not a copy that passes for the
    // main tree.
    EXPECT_NE(popouts[0].tree.identity, main.identity);
    Dock d = dock();
    ops::close_window(d, 1);
    ops::close_window(d, 2);
    run(AreaCommand::DuplicateArea);
    ASSERT_EQ(popouts.size(), 1u);
    EXPECT_EQ(popouts[0].number, 3u);
    EXPECT_FLOAT_EQ(popouts[0].width, 720);
    EXPECT_FLOAT_EQ(popouts[0].height, 520);
}

TEST_F(Commands, PopOutAtAPointerSitsUpAndLeftOfIt) {
    Dock d = dock();
    ops::pop_out(d, {std::nullopt, chart}, Vec2{500, 300});
    ASSERT_EQ(popouts.size(), 1u);
    // The window opens 24 points left of and above the pointer: 500 − 24 = 476 and 300 − 24 = 276.
    EXPECT_EQ(popouts[0].position_x, 476);
    EXPECT_EQ(popouts[0].position_y, 276);
    ops::pop_out(d, {std::nullopt, DockNodeKey{40, 1}}, Vec2{1, 1});  // not an area
    ops::pop_out(d, {9, chart}, std::nullopt);                        // no such window
    EXPECT_EQ(popouts.size(), 1u);
}

// Reset replaces the main window's tree alone. References into that tree, here the gesture source,
// are dropped, while a current area in pop-out 1 still names a live leaf and stays.
TEST_F(Commands, ResetLayoutKeepsPopOutsAndTheirCurrentArea) {
    point_at(std::nullopt, chart);
    run(AreaCommand::DuplicateArea);
    point_at(1, popouts[0].tree.root);
    ui.gesture_source = GestureSource{{std::nullopt, board}, true, GestureKind::Free};
    run(AreaCommand::ResetLayout);
    EXPECT_EQ(popouts.size(), 1u);
    EXPECT_EQ(ui.current_area, (AreaRef{1, popouts[0].tree.root}));
    EXPECT_FALSE(ui.gesture_source);
    // The current area is now in the main tree, which the second reset replaces, so it has to be
    // cleared.
    point_at(std::nullopt, tree::leaves(main)[0]);
    run(AreaCommand::ResetLayout);
    EXPECT_FALSE(ui.current_area);
}

TEST_F(Commands, FixedSizeNeedsDrawnRectangles) {
    point_at(std::nullopt, chart);
    run(AreaCommand::ToggleFixedSize);
    // No layout has been stored yet, so there is no measured width to fix and the command changes
    // nothing.
    EXPECT_FALSE(main.split(main.root)->size.fixed);
    Dock d = dock();
    ops::store_layout(d, std::nullopt, {0, 0, 1000, 600});
    run(AreaCommand::ToggleFixedSize);
    ASSERT_TRUE(main.split(main.root)->size.fixed);
    // The chart was 1000 − 701.4 = 298.6 points wide.
    EXPECT_NEAR(main.split(main.root)->size.fixed->size, 298.6f, 1e-3f);
    EXPECT_EQ(main.split(main.root)->size.fixed->half, Half::Second);
    EXPECT_EQ(steps(), 1u);
    run(AreaCommand::ToggleFixedSize);
    EXPECT_FALSE(main.split(main.root)->size.fixed);
    // Freeing works the fraction out again from the fixed size: 1 − (298.6 + 1.4) / 1000 = 0.7, so
    // the divider does not jump.
    EXPECT_NEAR(main.split(main.root)->size.fraction, 0.7f, 1e-5f);
    EXPECT_EQ(steps(), 2u);
    tree::toggle_maximise(main, chart);
    run(AreaCommand::ToggleFixedSize);
    EXPECT_FALSE(main.split(main.root)->size.fixed);
}

TEST_F(Commands, CloseWindowForgetsEverythingEvenWhenNotOpen) {
    Dock d = dock();
    // Window 7 is absent from popouts, but state is still filed under its number. Closing has to
    // clear each of these places, and the main window's entry in the focus order must survive.
    ui.area_rects[Window{7}] = AreaRects{};
    ui.geometry[Window{7}] = WindowGeometry{};
    ui.focus_order = {Window{7}, std::nullopt};
    ui.placements[7] = PopoutPlacement{};
    ui.current_area = AreaRef{7, chart};
    ops::close_window(d, 7);
    EXPECT_FALSE(ui.area_rects.contains(Window{7}));
    EXPECT_FALSE(ui.geometry.contains(Window{7}));
    EXPECT_EQ(ui.focus_order, std::vector<Window>{std::nullopt});
    EXPECT_FALSE(ui.placements.contains(7));
    EXPECT_FALSE(ui.current_area);
}

TEST(DockUiStart, NextNumberFollowsTheRestoredWindows) {
    std::vector<PopoutWindow> restored(2);
    restored[0].number = 4;
    restored[1].number = 9;
    // One past 9, the greater of the two restored numbers. With no windows restored, numbering
    // starts at 1.
    EXPECT_EQ(dock_ui_for(restored).next_popout_number, 10u);
    EXPECT_EQ(dock_ui_for({}).next_popout_number, 1u);
}

TEST(DockUiStart, NumbersThatRanOutOpenNoWindow) {
    testing::DockFixture f;
    PopoutWindow last;
    // The largest number is taken, so there is no next one. The request must be dropped, since
    // wrapping round would give out a number again.
    last.number = std::numeric_limits<std::uint64_t>::max();
    last.tree = tree::create(area("chart"));
    f.popouts.push_back(std::move(last));
    f.ui = dock_ui_for(f.popouts);
    Dock d = f.dock();
    ops::pop_out(d, {std::nullopt, f.main.root}, std::nullopt);
    EXPECT_EQ(f.popouts.size(), 1u);
}

TEST_F(Commands, PopOutAtAPointerThatIsNotANumberHasNoPosition) {
    Dock d = dock();
    // One bad coordinate discards the pair, though 3 is a usable y. The window still opens, just
    // without a position.
    ops::pop_out(d, {std::nullopt, chart}, Vec2{NAN, 3});
    ASSERT_EQ(popouts.size(), 1u);
    EXPECT_FALSE(popouts[0].position_x);
    EXPECT_FALSE(popouts[0].position_y);
}

TEST_F(Commands, ProgrammingErrorsStopTheProgram) {
    // The threadsafe style runs the test binary again for each death check, so the dying statement
    // cannot disturb this process or the fixture.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Dock d = dock();
    EXPECT_DEATH((void)ops::window_tree(d, 42), "a window that is open");

    // A host whose standard layout fails to load. Reset has nothing to fall back on, so it stops
    // the program.
    struct BrokenHost : testing::RecordingHost {
        Result<DockTree, LayoutError> standard_layout() override {
            return fail(LayoutError(error::NotANode{}));
        }
    } broken;

    Dock b{main, popouts, ui, broken};
    EXPECT_DEATH(ops::apply_command(b, AreaCommand::ResetLayout),
                 "a standard layout file is a layout");
}

TEST_F(Commands, StoreLayoutIgnoresClosedWindows) {
    Dock d = dock();
    ops::store_layout(d, 3, {0, 0, 10, 10});
    EXPECT_FALSE(ops::last_layout(ui.area_rects, 3));
    ops::store_layout(d, std::nullopt, {0, 0, 100, 10});
    ASSERT_NE(ops::last_layout(ui.area_rects, std::nullopt), nullptr);
    // The split is at 0.7 of 100 points, and the board ends 1.4 points before it: 70 − 1.4 = 68.6.
    // The root is a split, so it has no stored area rectangle.
    EXPECT_EQ(gesture::stored_area_rect(d, {std::nullopt, board})->max_x, 68.6f);
    EXPECT_FALSE(gesture::stored_area_rect(d, {std::nullopt, main.root}));
}

}  // namespace
}  // namespace moriv::docking
