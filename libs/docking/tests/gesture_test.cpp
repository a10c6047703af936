// Corner gestures on geometry alone: what letting go would do, the per-frame step, and
// the application of each outcome.
#include "moriv/docking/gesture.h"

#include <gtest/gtest.h>

#include "support.h"

namespace moriv::docking {
namespace {

using testing::area;
using testing::shape;

// Exercises corner gestures without drawing, in three layers over one fixture. gesture::decide
// turns a source, a pointer and modifier keys into an outcome; ops::apply_gesture carries an
// outcome out on the trees; gesture::step does both from per-frame input and keeps the gesture in
// ui between calls. Deciding reads the layouts stored in ui.area_rects and not the trees alone, so
// a test that changes a tree calls layout() again before it decides.
constexpr Rect MAIN_RECT{0, 0, 1000, 600};
// The halves of a 1000-wide window around a 2.8 gap: 500 - 1.4 = 498.6 and 500 + 1.4 = 501.4.
// Outcomes are compared with these rectangles for equality, so they must match what the layout
// computes.
constexpr Rect BOARD_RECT{0, 0, 498.6f, 600};
constexpr Rect CHART_RECT{501.4f, 0, 1000, 600};
constexpr Rect POPOUT_RECT{0, 0, 400, 300};

// board | chart in the main window; pop-out window 1 shows "moves", placed at x 2000.
struct Gestures : ::testing::Test, testing::DockFixture {
    DockNodeKey board = main.root;
    DockNodeKey chart =
        *tree::insert_beside(main, board, area("chart"), Orientation::Vertical, 0.5f, false);

    Gestures() {
        PopoutWindow w;
        w.number = 1;
        w.tree = tree::create(area("moves"));
        popouts.push_back(std::move(w));
        // Number 1 is taken by hand above, so the counter has to be moved past it; the next
        // pop-out then gets 2.
        ui.next_popout_number = 2;
        ui.geometry[std::nullopt] =
            WindowGeometry{Window{std::nullopt}, true, {0, 0}, 1, MAIN_RECT};
        ui.geometry[Window{1}] = WindowGeometry{Window{1}, true, {2000, 0}, 1, POPOUT_RECT};
        layout();
    }

    // Stores the layouts of both windows as drawing them would. It reads popouts by number 1 and
    // has to run after a tree changes, or decisions use old rectangles.
    void layout() {
        Dock d = dock();
        ops::store_layout(d, std::nullopt, MAIN_RECT);
        ops::store_layout(d, 1, POPOUT_RECT);
    }

    // Reads the root anew on each call. After a swap it therefore names whatever area the pop-out
    // shows by then, not the one it started with.
    DockNodeKey moves() const { return popouts[0].tree.root; }

    // Decides without applying. An empty at means the pointer is over no window, screen is its
    // place on the desktop if known, and Modifiers are Shift first, then Ctrl or Command.
    GestureOutcome decide(GestureSource s,
                          std::optional<gesture::WindowPoint> at,
                          Modifiers m = {},
                          std::optional<Vec2> screen = std::nullopt) {
        Dock d = dock();
        return gesture::decide(d, s, at, screen, m);
    }

    GestureSource drag_board() const { return {{std::nullopt, board}, true, GestureKind::Free}; }

    static gesture::WindowPoint in_main(float x, float y) { return {std::nullopt, {x, y}}; }
};

TEST_F(Gestures, ShiftAndCommandPopOutWherever) {
    auto o = decide(drag_board(), std::nullopt, {true, true}, Vec2{3000, 900});
    EXPECT_EQ(o, GestureOutcome(outcome::PopOut{Vec2{3000, 900}, BOARD_RECT}));
    // Without a stored layout there is no rectangle for the source, and even the pop-out keys give
    // nothing.
    ui.area_rects.clear();
    EXPECT_EQ(decide(drag_board(), std::nullopt, {true, true}), GestureOutcome(outcome::None{}));
}

TEST_F(Gestures, NothingOutsideEveryWindow) {
    EXPECT_EQ(decide(drag_board(), std::nullopt), GestureOutcome(outcome::None{}));
    EXPECT_EQ(decide(drag_board(), std::nullopt, {false, true}), GestureOutcome(outcome::None{}));
    EXPECT_EQ(decide(drag_board(), in_main(1200, 10)), GestureOutcome(outcome::None{}));
    EXPECT_EQ(decide(drag_board(), in_main(500, 10)), GestureOutcome(outcome::None{}));  // the gap
}

TEST_F(Gestures, DragWithoutKeysDocksAndOverItselfDoesNothing) {
    EXPECT_EQ(decide(drag_board(), in_main(200, 300)), GestureOutcome(outcome::None{}));
    // The middle of the chart, left of its centre line at 750.7. The span is the whole window
    // because the chart would fill it once the board has left, and the board goes in first at its
    // present width of 498.6.
    auto o = decide(drag_board(), in_main(750, 300));
    const auto* d = std::get_if<outcome::Dock>(&o);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->window, Window{});
    EXPECT_EQ(d->target.span_key, chart);
    EXPECT_EQ(d->target.span_rect, MAIN_RECT);
    EXPECT_TRUE(d->target.new_first);
    EXPECT_NEAR(d->target.size, 498.6f, 1e-3f);
}

TEST_F(Gestures, ShiftSplitsJoinsOrCopies) {
    Modifiers shift{true, false};
    auto self = decide(drag_board(), in_main(100, 300), shift);
    ASSERT_TRUE(std::holds_alternative<outcome::Split>(self));
    EXPECT_EQ(std::get<outcome::Split>(self).target, (AreaRef{std::nullopt, board}));
    // x 520 is 18.6 inside the chart, near the edge it shares with the board, so Shift joins the
    // two. At x 800 the same keys split the chart instead.
    EXPECT_EQ(decide(drag_board(), in_main(520, 300), shift),
              GestureOutcome(outcome::Join{chart, CHART_RECT, DockSide::Right}));
    auto farther = decide(drag_board(), in_main(800, 300), shift);
    ASSERT_TRUE(std::holds_alternative<outcome::Split>(farther));
    EXPECT_EQ(std::get<outcome::Split>(farther).target, (AreaRef{std::nullopt, chart}));
}

TEST_F(Gestures, ADividedSiblingNeverJoins) {
    (void)tree::insert_beside(main, chart, area("tree"), Orientation::Horizontal, 0.5f, false);
    layout();
    // The board's sibling is now a split holding chart and tree, not a single area. The point that
    // would join the chart before now gives a split.
    auto o = decide(drag_board(), in_main(520, 100), {true, false});
    EXPECT_TRUE(std::holds_alternative<outcome::Split>(o));
}

TEST_F(Gestures, CommandSwaps) {
    // Within one window the swap carries the source's rectangle as well, so the preview can show
    // both places. A swap with itself is nothing.
    EXPECT_EQ(decide(drag_board(), in_main(800, 300), {false, true}),
              GestureOutcome(outcome::Swap{{std::nullopt, chart}, CHART_RECT, true, BOARD_RECT}));
    EXPECT_EQ(decide(drag_board(), in_main(100, 300), {false, true}),
              GestureOutcome(outcome::None{}));
}

TEST_F(Gestures, SplitCommandsAimOnlyAtTheirOwnArea) {
    // The command fixes the orientation; the pointer only chooses the place within the area. At y
    // 500 of 600 the new area comes second, so new_first is false.
    GestureSource h{{std::nullopt, board}, false, GestureKind::Horizontal};
    EXPECT_EQ(decide(h, in_main(800, 300)), GestureOutcome(outcome::None{}));
    auto o = decide(h, in_main(10, 500));
    const auto* s = std::get_if<outcome::Split>(&o);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->orientation, Orientation::Horizontal);
    EXPECT_FALSE(s->new_first);
    GestureSource v{{std::nullopt, board}, false, GestureKind::Vertical};
    EXPECT_EQ(std::get<outcome::Split>(decide(v, in_main(250, 10))).orientation,
              Orientation::Vertical);
    // Even with Ctrl and Shift: the split commands never pop out.
    EXPECT_TRUE(std::holds_alternative<outcome::Split>(decide(v, in_main(250, 10), {true, true})));
}

TEST_F(Gestures, IntoAnotherWindow) {
    gesture::WindowPoint there{1, {200, 150}};
    auto dock_o = decide(drag_board(), there);
    ASSERT_TRUE(std::holds_alternative<outcome::Dock>(dock_o));
    EXPECT_EQ(std::get<outcome::Dock>(dock_o).window, Window{1});
    // The flag is false and the source rectangle empty because the board lies in a different
    // window from the target.
    EXPECT_EQ(decide(drag_board(), there, {false, true}),
              GestureOutcome(outcome::Swap{{1, moves()}, POPOUT_RECT, false, std::nullopt}));
    EXPECT_TRUE(std::holds_alternative<outcome::Split>(decide(drag_board(), there, {true, false})));
    // A move started by command, not by a drag, has no effect in another window.
    GestureSource by_command{{std::nullopt, board}, false, GestureKind::Free};
    EXPECT_EQ(decide(by_command, there), GestureOutcome(outcome::None{}));
    // A maximised source window takes no part in a gesture, so even the swap allowed above gives
    // nothing.
    tree::toggle_maximise(main, board);
    EXPECT_EQ(decide(drag_board(), there, {false, true}), GestureOutcome(outcome::None{}));
}

TEST_F(Gestures, TheMainWindowKeepsItsLastArea) {
    ASSERT_TRUE(tree::remove_leaf(main, chart));
    layout();
    gesture::WindowPoint there{1, {200, 150}};
    // Docking or splitting elsewhere would take the board away and leave the main window empty. A
    // swap is still allowed, as it puts another area in its place.
    EXPECT_EQ(decide(drag_board(), there), GestureOutcome(outcome::None{}));
    EXPECT_EQ(decide(drag_board(), there, {true, false}), GestureOutcome(outcome::None{}));
    EXPECT_TRUE(std::holds_alternative<outcome::Swap>(decide(drag_board(), there, {false, true})));
}

// ---- applying ----

TEST_F(Gestures, DockingThePopOutsOnlyAreaMovesItAndClosesTheWindow) {
    GestureSource s{{1, moves()}, true, GestureKind::Free};
    Dock d = dock();
    auto o = gesture::decide(d, s, in_main(990, 300), std::nullopt, {});
    ASSERT_TRUE(std::holds_alternative<outcome::Dock>(o));
    ops::apply_gesture(d, s, o);
    // Its only area has left, so the pop-out closes. The move and the closing are one undo step.
    EXPECT_TRUE(popouts.empty());
    EXPECT_EQ(shape(main), "board chart moves");
    EXPECT_EQ(ui.current_area->window, Window{});
    EXPECT_EQ(ui.history.undo.size(), 1u);
}

TEST_F(Gestures, FixedSizeTravelsWithADock) {
    ASSERT_TRUE(tree::set_parent_split(main, board, 200));
    layout();
    Dock d = dock();
    GestureSource s = drag_board();
    auto o = gesture::decide(d, s, in_main(990, 300), std::nullopt, {});
    ASSERT_TRUE(std::holds_alternative<outcome::Dock>(o));
    float size = std::get<outcome::Dock>(o).target.size;
    ops::apply_gesture(d, s, o);
    EXPECT_EQ(shape(main), "chart board");
    // The docked area is made current, so its new parent split is found through ui.current_area
    // and not through the old board key.
    auto p = tree::parent_split(main, ui.current_area->key);
    ASSERT_TRUE(p);
    ASSERT_TRUE(main.split(p->first)->size.fixed);
    EXPECT_FLOAT_EQ(main.split(p->first)->size.fixed->size, size);
}

TEST_F(Gestures, SwapBetweenWindowsExchangesAreas) {
    Dock d = dock();
    ops::apply_gesture(d, drag_board(),
                       outcome::Swap{{1, moves()}, POPOUT_RECT, false, std::nullopt});
    EXPECT_EQ(shape(main), "moves chart");
    EXPECT_EQ(shape(popouts[0].tree), "board");
    // The current area follows the dragged board into the pop-out. moves() is read after the swap,
    // so here it names the board's new node.
    EXPECT_EQ(ui.current_area, (AreaRef{1, moves()}));
    EXPECT_EQ(host.count("forget"), 2);
}

TEST_F(Gestures, JoinAndSelfSplitAndPopOut) {
    Dock d = dock();
    // Splitting an area with its own corner adds a copy and moves nothing. The copy comes first,
    // above the board, and becomes current.
    ops::apply_gesture(
        d, drag_board(),
        outcome::Split{{std::nullopt, board}, BOARD_RECT, 0.5f, Orientation::Horizontal, true});
    EXPECT_EQ(shape(main), "board board chart");
    DockNodeKey copy = ui.current_area->key;
    // The board lies below the copy, hence Bottom. The dragged area is the one that survives a
    // join.
    ops::apply_gesture(d, {{std::nullopt, copy}, true, GestureKind::Free},
                       outcome::Join{board, BOARD_RECT, DockSide::Bottom});
    EXPECT_EQ(shape(main), "board chart");
    EXPECT_FALSE(main.nodes.contains(board));  // the neighbour closed, the copy took its place
    ops::apply_gesture(d, {{std::nullopt, copy}, true, GestureKind::Free},
                       outcome::PopOut{Vec2{100, 100}, BOARD_RECT});
    ASSERT_EQ(popouts.size(), 2u);
    EXPECT_EQ(popouts[1].number, 2u);
    // The window opens 24 to the left of the drop point: 100 - 24 = 76.
    EXPECT_EQ(popouts[1].position_x, 76);
    EXPECT_EQ(ui.history.undo.size(), 3u);
}

// ---- the per-frame step ----

struct GestureSteps : Gestures {
    // Runs one step as window w would while being drawn. State passes between calls only through
    // the fixture, as the Dock is built anew each time.
    gesture::StepResult frame(Window w, gesture::GestureFrame f) {
        Dock d = dock();
        return gesture::step(d, w, f);
    }

    // Sets what a press on a corner leaves behind. The press position is needed at release, to
    // tell a click from a drag.
    void start_drag(Vec2 press) {
        ui.gesture_source = drag_board();
        ui.press_position = press;
    }

    static gesture::GestureFrame at(Vec2 p, bool down, bool released, Modifiers m = {}) {
        gesture::GestureFrame f;
        f.pointer = p;
        f.primary_down = down;
        f.primary_released = released;
        f.modifiers = m;
        return f;
    }
};

TEST_F(GestureSteps, ReleaseBeyondClickDistanceApplies) {
    start_drag({100, 300});
    auto r = frame(std::nullopt, at({990, 300}, true, false));
    EXPECT_TRUE(r.crosshair);
    ASSERT_TRUE(ui.preview);
    EXPECT_TRUE(std::holds_alternative<outcome::Dock>(ui.preview->outcome));
    EXPECT_EQ(host.repaints, 1);
    r = frame(std::nullopt, at({990, 300}, false, true));
    EXPECT_TRUE(r.applied);
    EXPECT_EQ(shape(main), "chart board");
    EXPECT_FALSE(ui.gesture_source);
    EXPECT_FALSE(ui.press_position);
    // The layouts were refreshed for windows drawn later in the frame.
    EXPECT_EQ(ops::last_layout(ui.area_rects, std::nullopt)->layout.leaves[1].key,
              ui.current_area->key);
    // The preview is gone by the first step after the gesture has ended.
    frame(std::nullopt, at({990, 300}, false, false));
    EXPECT_FALSE(ui.preview);
}

TEST_F(GestureSteps, AClickOnACornerDoesNothing) {
    start_drag({495, 595});
    // The pointer moved 3 across and 2 down, about 3.6 in all, which still counts as a click.
    // Shift is held so that a real drag ending here would have split the board.
    auto r = frame(std::nullopt, at({498, 597}, false, true, {true, false}));
    EXPECT_FALSE(r.applied);
    EXPECT_FALSE(ui.gesture_source);
    EXPECT_EQ(shape(main), "board chart");
}

TEST_F(GestureSteps, EscapeAndAButtonFoundUpCancel) {
    start_drag({100, 300});
    auto f = at({990, 300}, true, false);
    f.escape = true;
    frame(std::nullopt, f);
    EXPECT_FALSE(ui.gesture_source);
    start_drag({100, 300});
    // The button is up but no release was reported. The gesture is dropped, not applied, since the
    // moment and place of the release are unknown.
    frame(std::nullopt, at({990, 300}, false, false));
    EXPECT_FALSE(ui.gesture_source);
    EXPECT_FALSE(ui.press_position);
    EXPECT_EQ(shape(main), "board chart");
}

TEST_F(GestureSteps, ModifiersCountAtRelease) {
    start_drag({100, 300});
    // The preview follows the keys held now and promises nothing: it shows a split here, while the
    // keys at release choose the swap.
    frame(std::nullopt, at({800, 300}, true, false, {true, false}));
    ASSERT_TRUE(std::holds_alternative<outcome::Split>(ui.preview->outcome));
    frame(std::nullopt, at({800, 300}, false, true, {false, true}));
    EXPECT_EQ(shape(main), "chart board");  // swapped, not split
}

TEST_F(GestureSteps, AMaximisedSourceWindowNeverChanges) {
    tree::toggle_maximise(main, board);
    layout();
    start_drag({100, 300});
    // Shift over the board itself would split it, but the source's window is maximised, so the
    // tree and the history stay as they were.
    frame(std::nullopt, at({400, 300}, false, true, {true, false}));
    EXPECT_EQ(shape(main), "board chart");
    EXPECT_EQ(ui.history.undo.size(), 0u);
}

TEST_F(GestureSteps, CommandGestureAppliesOnClick) {
    ui.gesture_source = GestureSource{{std::nullopt, board}, false, GestureKind::Vertical};
    gesture::GestureFrame f;
    f.pointer = Vec2{100, 300};
    // No button is down here, yet the gesture goes on: only a drag is cancelled by a button found
    // up. Nor does it ask for repaints, as a drag does.
    frame(std::nullopt, f);
    ASSERT_TRUE(ui.gesture_source);
    EXPECT_TRUE(std::holds_alternative<outcome::Split>(ui.preview->outcome));
    EXPECT_EQ(host.repaints, 0);
    f.layer_clicked = true;
    auto r = frame(std::nullopt, f);
    EXPECT_TRUE(r.applied);
    EXPECT_EQ(shape(main), "board board chart");
}

TEST_F(GestureSteps, MoveCommandWithShiftAndCtrlOpensACopyWhereTheSystemPlacesIt) {
    ui.gesture_source = GestureSource{{std::nullopt, board}, false, GestureKind::Free};
    gesture::GestureFrame f;
    f.pointer = Vec2{100, 300};
    f.modifiers = {true, true};
    f.layer_clicked = true;
    auto r = frame(std::nullopt, f);
    EXPECT_TRUE(r.applied);
    ASSERT_EQ(popouts.size(), 2u);
    // Started by command and not by a drag, the pop-out gets no position of its own, and the board
    // stays in the main window beside its copy.
    EXPECT_FALSE(popouts[1].position_x);
    EXPECT_EQ(shape(popouts[1].tree), "board");
    EXPECT_EQ(shape(main), "board chart");
}

TEST_F(GestureSteps, CommandClickElsewhereEndsWithoutChange) {
    ui.gesture_source = GestureSource{{std::nullopt, board}, false, GestureKind::Horizontal};
    gesture::GestureFrame f;
    f.pointer = Vec2{800, 300};
    f.layer_clicked = true;
    frame(std::nullopt, f);
    EXPECT_FALSE(ui.gesture_source);
    EXPECT_EQ(shape(main), "board chart");
}

TEST_F(GestureSteps, OtherWindowsCancelOnAClickAndTheSourceVanishing) {
    start_drag({100, 300});
    gesture::GestureFrame f;
    // The frame reports no button down, but it comes from window 1, and the drag belongs to the
    // main window, so it goes on. A cancelling click in window 1 does end it.
    frame(1, f);
    EXPECT_TRUE(ui.gesture_source);
    f.layer_cancelled = true;
    frame(1, f);
    EXPECT_FALSE(ui.gesture_source);
    start_drag({100, 300});
    // With its area gone from the tree the source no longer names anything, and the next step
    // drops it even though the button is held.
    ASSERT_TRUE(tree::remove_leaf(main, board));
    frame(std::nullopt, at({1, 1}, true, false));
    EXPECT_FALSE(ui.gesture_source);
}

TEST_F(GestureSteps, DragIntoAPopOutFindsItThroughScreenCoordinates) {
    start_drag({100, 300});
    // x 2200 in main-window points lies at 200 inside the pop-out placed at 2000.
    frame(std::nullopt, at({2200, 150}, true, false, {false, true}));
    ASSERT_TRUE(ui.preview);
    EXPECT_EQ(ui.preview->window, Window{1});
    EXPECT_EQ(ui.preview->pointer, (Vec2{200, 150}));
    frame(std::nullopt, at({2200, 150}, false, true, {false, true}));
    EXPECT_EQ(shape(main), "moves chart");
    EXPECT_EQ(shape(popouts[0].tree), "board");
}

TEST_F(GestureSteps, PopOutPreviewStaysWithThePointer) {
    start_drag({100, 300});
    // The point lies in no window, so the preview stays with the main window, where the drag
    // began.
    frame(std::nullopt, at({5000, 5000}, true, false, {true, true}));
    ASSERT_TRUE(ui.preview);
    EXPECT_EQ(ui.preview->window, Window{});
    frame(std::nullopt, at({5000, 5000}, false, true, {true, true}));
    ASSERT_EQ(popouts.size(), 2u);
    EXPECT_EQ(popouts[1].position_x, 5000 - 24);
}

}  // namespace
}  // namespace moriv::docking
