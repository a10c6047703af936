// The drawing tools' gesture and its helpers: what a press takes hold of, the drawing a drag
// makes, hits on drawings, the recent colours, the Count tool's group; and the gesture over
// frames, dropped when the node or the record it started on is no longer shown.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "moriv/game/node_properties.h"

#include "app/app.h"
#include "app/board/board_app.h"
#include "app/board/input.h"
#include "support/headless_imgui.h"

namespace moriv::app::board_input {
namespace {

using board::DrawingKind;
using game::Drawing;
using game::DrawPoint;

constexpr game::Rgb RED{224, 48, 48};
constexpr game::Rgb ORANGE{240, 128, 0};

Drawing rect(DrawPoint a, DrawPoint b) {
    return Drawing{RED, game::shape::Rectangle{a, b}};
}

Drawing shade(DrawPoint a, DrawPoint b) {
    return Drawing{RED, game::shape::Shade{a, b}};
}

TEST(DrawingAt, APressTakesHoldOfEdgesCornersAndInsidesOfTheLatestShape) {
    const std::vector<Drawing> drawings{rect({2, 2}, {6, 6}), shade({10, 10}, {14, 14}),
                                        rect({6, 3}, {9, 5})};

    struct Case {
        const char* name;
        DrawPoint at;
        DrawingKind kind;
        std::optional<DrawingGrip> expected;
    };

    const Case cases[] = {
        {"a corner within 0.25 holds two edges",
         {2.2F, 1.9F},
         DrawingKind::Rect,
         DrawingGrip{0, {true, false, true, false}}},
        {"on the edges of two rectangles the later is held",
         {6, 4},
         DrawingKind::Rect,
         DrawingGrip{2, {true, false, false, false}}},
        {"0.1 inside a shade's edge resizes that edge",
         {10.1F, 12},
         DrawingKind::Shade,
         DrawingGrip{1, {true, false, false, false}}},
        {"deep inside a shade moves it",
         {12, 12},
         DrawingKind::Shade,
         DrawingGrip{1, board::GRIP_MOVE}},
        {"inside a plain rectangle away from its edges is nothing",
         {3, 3},
         DrawingKind::Rect,
         std::nullopt},
        {"the rectangle tool does not take shades", {10, 12}, DrawingKind::Rect, std::nullopt},
        {"the shade tool does not take rectangles", {2, 4}, DrawingKind::Shade, std::nullopt},
        {"a line tool takes nothing", {2, 2}, DrawingKind::Line, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(drawing_at(drawings, c.at, c.kind), c.expected);
    }
    // Both edges of one axis within reach: the nearer one.
    const std::vector<Drawing> thin{rect({1, 5}, {9, 5.3F})};
    EXPECT_EQ(drawing_at(thin, {4, 5.2F}, DrawingKind::Rect),
              (DrawingGrip{0, {false, false, false, true}}));
}

board::DrawingGesture new_gesture(DrawingKind kind, DrawPoint start, DrawPoint current) {
    board::DrawingGesture g;
    g.kind = kind;
    g.start = start;
    g.current = current;
    g.points = {start};
    g.colour = RED;
    return g;
}

TEST(GestureDrawing, ZeroLengthShapesAreDroppedButAShadeIsKept) {
    EXPECT_FALSE(gesture_drawing(new_gesture(DrawingKind::Rect, {3, 3}, {3, 3})));
    EXPECT_FALSE(gesture_drawing(new_gesture(DrawingKind::Line, {3, 3}, {3, 3})));
    EXPECT_FALSE(gesture_drawing(new_gesture(DrawingKind::Text, {3, 3}, {5, 3})));
    EXPECT_EQ(gesture_drawing(new_gesture(DrawingKind::Shade, {3, 3}, {3, 3})),
              shade({3, 3}, {3, 3}));
    EXPECT_EQ(gesture_drawing(new_gesture(DrawingKind::Arrow, {1, 2}, {3, 4})),
              (Drawing{RED, game::shape::Arrow{{1, 2}, {3, 4}}}));
}

TEST(GestureDrawing, HeldShapesMoveOrResizeAndSnapWithShift) {
    board::DrawingGesture move = new_gesture(DrawingKind::Shade, {5, 5}, {6.6F, 4.6F});
    move.held = Drawing{ORANGE, game::shape::Shade{{6, 6}, {4, 4}}};
    move.grip = board::GRIP_MOVE;
    move.snap = true;
    // (1.6, −0.4) with Shift moves by (2, 0); the corners come out ordered, in the held colour.
    EXPECT_EQ(gesture_drawing(move), (Drawing{ORANGE, game::shape::Shade{{6, 4}, {8, 6}}}));

    board::DrawingGesture resize = new_gesture(DrawingKind::Rect, {6, 5}, {7.3F, 9});
    resize.held = rect({2, 2}, {6, 6});
    resize.grip = {false, true, false, false};
    EXPECT_EQ(gesture_drawing(resize), rect({2, 2}, {7.3F, 6}));
    resize.snap = true;
    EXPECT_EQ(gesture_drawing(resize), rect({2, 2}, {7, 6}));

    board::DrawingGesture pen_held = resize;
    pen_held.held = Drawing{RED, game::shape::Pen{{{1, 1}}}};
    EXPECT_FALSE(gesture_drawing(pen_held));
}

TEST(SnapToPoint, RoundsHalvesAwayAndKeepsOnTheBoard) {
    EXPECT_EQ(snap_to_point({3.4F, 5.6F}, 19, 19), (DrawPoint{3, 6}));
    EXPECT_EQ(snap_to_point({2.5F, -0.5F}, 19, 19), (DrawPoint{3, 0}));
    EXPECT_EQ(snap_to_point({25, -3}, 19, 9), (DrawPoint{18, 0}));
    EXPECT_EQ(snap_to_point({25, 30}, 19, 9), (DrawPoint{18, 8}));
    EXPECT_EQ(snap_to_point({4, 4}, 0, 0), (DrawPoint{0, 0}));
}

TEST(DrawingHit, EachShapeByItsOwnRule) {
    struct Case {
        const char* name;
        Drawing drawing;
        DrawPoint at;
        bool hit;
    };

    const Case cases[] = {
        {"pen without points", {RED, game::shape::Pen{}}, {0, 0}, false},
        {"pen of one point", {RED, game::shape::Pen{{{2, 2}}}}, {2.2F, 2}, true},
        {"pen segment", {RED, game::shape::Pen{{{0, 0}, {4, 0}}}}, {2, 0.24F}, true},
        {"pen past its end", {RED, game::shape::Pen{{{0, 0}, {4, 0}}}}, {4.3F, 0}, false},
        {"line", {RED, game::shape::Line{{0, 0}, {4, 4}}}, {2, 2.3F}, true},
        {"arrow far", {RED, game::shape::Arrow{{0, 0}, {4, 4}}}, {2, 3}, false},
        {"rectangle edge", rect({1, 1}, {5, 5}), {3, 5.2F}, true},
        {"rectangle inside", rect({1, 1}, {5, 5}), {3, 3}, false},
        {"shade inside", shade({1, 1}, {5, 5}), {3, 3}, true},
        {"shade outside", shade({1, 1}, {5, 5}), {5.1F, 3}, false},
        {"text within half a point", {RED, game::shape::Text{{3, 3}, "a"}}, {3.45F, 3}, true},
        {"text beyond", {RED, game::shape::Text{{3, 3}, "a"}}, {3.55F, 3}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(drawing_hit(c.drawing, c.at, REMOVE_REACH), c.hit);
    }
}

TEST(RecentDrawingColours, OnlyColoursOutsideThePaletteAreKeptNewestFirstOnce) {
    settings::DisplaySection display;
    display.drawing_colors.clear();  // the default palette is in force
    remember_drawing_color(display, game::Rgb{0x30, 0x70, 0xe0});
    EXPECT_TRUE(display.recent_drawing_colors.empty());

    const game::Rgb mine{1, 2, 3};
    for (const game::Rgb other : {game::Rgb{9, 9, 9}, game::Rgb{8, 8, 8}, game::Rgb{7, 7, 7},
                                  game::Rgb{6, 6, 6}, game::Rgb{5, 5, 5}}) {
        remember_drawing_color(display, mine);
        remember_drawing_color(display, other);
    }
    remember_drawing_color(display, mine);
    EXPECT_EQ(display.recent_drawing_colors,
              (std::vector<std::string>{"#010203", "#050505", "#060606", "#070707"}));
    // An entry written another way that reads as the same colour goes too.
    display.recent_drawing_colors = {"#0A0B0C", "##0a0b0cff"};
    remember_drawing_color(display, game::Rgb{10, 11, 12});
    EXPECT_EQ(display.recent_drawing_colors, (std::vector<std::string>{"#0a0b0c"}));
}

TEST(DeadGroupToggle, MarksTheGroupOrRevivesOnlyItsMarkedStones) {
    game::Board b(9, 9);
    // Two black stones joined through an empty point, and a white stone.
    for (const game::Point p : {game::Point{1, 1}, game::Point{3, 1}})
        b = game::board::set_point(b, p, 1);
    b = game::board::set_point(b, {5, 5}, 2);
    EXPECT_FALSE(board_frame::dead_group_toggle(b, {}, {0, 0}, false));

    auto marking = board_frame::dead_group_toggle(b, {}, {1, 1}, false);
    ASSERT_TRUE(marking);
    EXPECT_TRUE(marking->second);
    EXPECT_EQ(marking->first.size(), 2u);
    auto chain = board_frame::dead_group_toggle(b, {}, {1, 1}, true);
    EXPECT_EQ(chain->first, (std::vector<game::Point>{game::Point{1, 1}}));

    const std::vector<game::Point> marked{{3, 1}};
    auto reviving = board_frame::dead_group_toggle(b, marked, {3, 1}, false);
    ASSERT_TRUE(reviving);
    EXPECT_FALSE(reviving->second);
    EXPECT_EQ(reviving->first, marked);

    const std::array<std::array<std::uint8_t, 3>, 2> lifted{{{1, 1, 7}, {5, 5, 0}}};
    const game::Board emptied = board_frame::board_with_points(b, lifted);
    EXPECT_EQ(emptied.at({1, 1}), 0);
    EXPECT_EQ(emptied.at({5, 5}), 0);
    EXPECT_EQ(emptied.at({3, 1}), 1);
    EXPECT_EQ(emptied.hash(), game::board::set_point(game::Board(9, 9), {3, 1}, 1).hash());
}

TEST(TextDrawingAt, TheLatestLabelWhoseBoxHoldsThePointerEdgesIncluded) {
    const testing::HeadlessImgui ui;
    ImFont* font = ImGui::GetIO().Fonts->Fonts[0];
    const auto g = *game::geometry::fit(game::Rect{0, 0, 380, 380}, 19, 19, false);
    const std::vector<Drawing> drawings{
        {RED, game::shape::Text{{5, 5}, "first"}},
        {RED, game::shape::Line{{0, 0}, {9, 9}}},
        {ORANGE, game::shape::Text{{5.5F, 5}, "second"}},
    };
    const game::Vec2 middle = game::geometry::to_screen(g, {5.2F, 5});
    auto hit = text_drawing_at(drawings, font, g, middle);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->first, 2u);
    EXPECT_EQ(hit->second, drawings[2]);

    const game::Rect box = label_rect(font, g, {5, 5}, "first");
    EXPECT_GE(box.max_y - box.min_y, 9.0F);
    const std::vector<Drawing> alone{drawings[0]};
    EXPECT_TRUE(text_drawing_at(alone, font, g, {box.min_x, box.min_y}));
    EXPECT_TRUE(text_drawing_at(alone, font, g, {box.max_x, box.max_y}));
    EXPECT_FALSE(text_drawing_at(alone, font, g, {box.max_x + 0.5F, box.max_y}));

    const std::vector<Drawing> no_texts{drawings[1], shade({4, 4}, {6, 6})};
    EXPECT_FALSE(text_drawing_at(no_texts, font, g, middle));
    EXPECT_FALSE(text_drawing_at({}, font, g, middle));
}

// ---- the gesture over frames ----

class DrawingGestures : public ::testing::Test {
protected:
    void SetUp() override {
        geometry_ = *game::geometry::fit(game::Rect{0, 0, 400, 400}, 19, 19, false);
        app_.board_input.tool = board::tool::Draw{DrawingKind::Line};
        app_.board_input.drawing_colour = ORANGE;
    }

    game::Vec2 at(float x, float y) const {
        return game::geometry::to_screen(geometry_, game::Vec2{x, y});
    }

    // A press at `from` that the toolkit reports as a drag, then frames through `path`, let
    // go at the last one.
    void drag(game::Vec2 from, std::vector<game::Vec2> path, bool shift = false) {
        PointerInput down{shift, true, from};
        board_pointer(app_, geometry_, PointerFrame{true, false, path.front()}, down);
        for (std::size_t i = 1; i < path.size(); ++i) {
            const bool last = i + 1 == path.size();
            board_pointer(app_, geometry_, PointerFrame{false, last, path[i]},
                          PointerInput{shift, !last, from});
        }
    }

    std::vector<Drawing> drawings() const {
        return game::drawing_of(app_.doc.game().entry(app_.doc.current));
    }

    App app_;
    game::BoardGeometry geometry_;
};

TEST_F(DrawingGestures, ALineDraggedWithShiftSnapsAndIsOneUndoStep) {
    drag(at(3.4F, 5.6F), {at(5, 5.5F), at(7.2F, 5.4F)}, true);
    EXPECT_EQ(drawings(), (std::vector<Drawing>{{ORANGE, game::shape::Line{{3, 6}, {7, 5}}}}));
    EXPECT_FALSE(app_.board_input.gesture);
    EXPECT_EQ(app_.doc.history.undo.size(), 1u);
    EXPECT_TRUE(app_.doc.document.unsaved_edits);
    EXPECT_EQ(app_.shell.settings.display.recent_drawing_colors,
              std::vector<std::string>{"#f08000"});
    // Dragged beyond the board with Shift: the end stays on the edge.
    drag(at(2, 2), {at(2, 2), at(30, -4)}, true);
    EXPECT_EQ(drawings().back().shape, (game::Shape{game::shape::Line{{2, 2}, {18, 0}}}));
}

TEST_F(DrawingGestures, APenKeepsSamplesApartAndAPressWithoutADragStartsNothing) {
    app_.board_input.tool = board::tool::Draw{DrawingKind::Pen};
    // A press that never becomes a drag.
    board_pointer(app_, geometry_, PointerFrame{false, false, at(1, 1)},
                  PointerInput{false, true, at(1, 1)});
    EXPECT_FALSE(app_.board_input.gesture);

    drag(at(1, 1), {at(1.05F, 1), at(1.1F, 1), at(1.3F, 1), at(1.32F, 1)});
    const std::vector<Drawing> drawn = drawings();
    ASSERT_EQ(drawn.size(), 1u);
    const auto* pen = std::get_if<game::shape::Pen>(&drawn.front().shape);
    ASSERT_NE(pen, nullptr);
    ASSERT_GE(pen->points.size(), 2u);
    EXPECT_NEAR(pen->points.front().x, 1, 1e-4);
    for (std::size_t i = 1; i < pen->points.size(); ++i)
        EXPECT_GE(std::hypot(pen->points[i].x - pen->points[i - 1].x,
                             pen->points[i].y - pen->points[i - 1].y),
                  PEN_STEP - 1e-4);
}

TEST_F(DrawingGestures, AReshapeOfADrawingChangedMeanwhileEditsNothing) {
    app_.board_input.tool = board::tool::Draw{DrawingKind::Rect};
    const game::NodeKey root = app_.doc.current;
    ASSERT_TRUE(game::history::apply(app_.doc.history, app_.doc.game(), root,
                                     game::command::SetDrawings{root, {rect({2, 2}, {6, 6})}}));
    board_pointer(app_, geometry_, PointerFrame{true, false, at(6, 4)},
                  PointerInput{false, true, at(6, 4)});
    ASSERT_TRUE(app_.board_input.gesture && app_.board_input.gesture->held);
    // Another edit changes the rectangle under the gesture.
    ASSERT_TRUE(game::history::apply(app_.doc.history, app_.doc.game(), root,
                                     game::command::SetDrawings{root, {rect({2, 2}, {5, 5})}}));
    board_pointer(app_, geometry_, PointerFrame{false, true, at(8, 4)},
                  PointerInput{true, false, at(6, 4)});
    EXPECT_EQ(drawings(), std::vector<Drawing>{rect({2, 2}, {5, 5})});
    EXPECT_EQ(app_.doc.history.undo.size(), 2u);

    // Unchanged, the same reshape lands.
    board_pointer(app_, geometry_, PointerFrame{true, false, at(5, 4)},
                  PointerInput{false, true, at(5, 4)});
    // Shift at release snaps the moved edge to a line.
    board_pointer(app_, geometry_, PointerFrame{false, true, at(8.1F, 4)},
                  PointerInput{true, false, at(5, 4)});
    EXPECT_EQ(drawings(), std::vector<Drawing>{rect({2, 2}, {8, 5})});
}

// The Move tool takes up a text drawing by wherever it was grabbed and puts it down where the
// pointer lets go, anywhere on the board, or on the nearest point with Shift: one undo step.
TEST_F(DrawingGestures, TheMoveToolCarriesATextDrawingAnywhere) {
    testing::HeadlessImgui ui;
    app_.board_input.tool = board::tool::Move{};
    const game::NodeKey root = app_.doc.current;
    const Drawing text{ORANGE, game::shape::Text{{6, 6}, "ko"}};
    ASSERT_TRUE(game::history::apply(app_.doc.history, app_.doc.game(), root,
                                     game::command::SetDrawings{root, {text}}));

    struct Case {
        const char* name;
        bool shift;
        DrawPoint by;  // how far the pointer goes from where it took hold
        DrawPoint lands;
    };

    // Each case carries the text from where the one before left it.
    const Case cases[] = {
        {"freely", false, {3.2F, -2.5F}, {9.2F, 3.5F}},
        {"onto a point with Shift", true, {3.2F, -2.5F}, {12, 1}},
        {"past the top right corner with Shift", true, {20.4F, -9.6F}, {18, 0}},
        {"past the bottom left corner with Shift", true, {-31, 25.2F}, {0, 18}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto centre = std::get<game::shape::Text>(drawings().front().shape).centre;
        ui.frame([&] {
            // Grabbed a little right of its centre; the grip is kept all the way.
            drag(at(centre.x + 0.1F, centre.y),
                 {at(centre.x + 1, centre.y), at(centre.x + 0.1F + c.by.x, centre.y + c.by.y)},
                 c.shift);
        });
        const std::vector<Drawing> now = drawings();
        ASSERT_EQ(now.size(), 1u);
        const auto& moved = std::get<game::shape::Text>(now.front().shape);
        EXPECT_EQ(moved.text, "ko");
        EXPECT_NEAR(moved.centre.x, c.lands.x, 1e-3);
        EXPECT_NEAR(moved.centre.y, c.lands.y, 1e-3);
        EXPECT_EQ(now.front().color, ORANGE);
        EXPECT_FALSE(app_.board_input.gesture);
    }
    EXPECT_EQ(app_.doc.history.undo.size(), 5u);
    // A drag that starts on no text carries nothing here (the stones are the Move tool's own).
    ui.frame([&] { drag(at(1, 17), {at(2, 17), at(3, 17)}); });
    EXPECT_EQ(app_.doc.history.undo.size(), 5u);
}

TEST_F(DrawingGestures, AGestureIsDroppedWhenItsNodeOrItsRecordIsNoLongerShown) {
    // The node changes under the gesture.
    board::testing::open_record(app_, "(;SZ[19];B[aa];W[bb])");
    // A record opens with the Play tool in hand: the Line tool is taken up again.
    app_.board_input.tool = board::tool::Draw{DrawingKind::Line};
    const game::NodeKey end = app_.doc.current;
    board_pointer(app_, geometry_, PointerFrame{true, false, at(1, 1)},
                  PointerInput{false, true, at(1, 1)});
    ASSERT_TRUE(app_.board_input.gesture);
    app_.doc.current = *app_.doc.game().parent(end);
    board_pointer(app_, geometry_, PointerFrame{false, true, at(4, 4)},
                  PointerInput{false, false, at(1, 1)});
    EXPECT_FALSE(app_.board_input.gesture);
    EXPECT_TRUE(app_.doc.history.undo.empty());

    // Another record replaces this one while the drag goes on. Its end node has the same key
    // as the node the gesture started on, in a game where that key names a different node:
    // the gesture belongs to the record that was replaced and ends without an edit.
    app_.doc.current = end;
    board_pointer(app_, geometry_, PointerFrame{true, false, at(1, 1)},
                  PointerInput{false, true, at(1, 1)});
    ASSERT_TRUE(app_.board_input.gesture);
    board::testing::open_record(app_, "(;SZ[19];B[cc];W[dd])");
    ASSERT_EQ(app_.doc.current, end);
    board_pointer(app_, geometry_, PointerFrame{false, true, at(4, 4)},
                  PointerInput{false, false, at(1, 1)});
    EXPECT_FALSE(app_.board_input.gesture);
    EXPECT_TRUE(drawings().empty());
    EXPECT_TRUE(app_.doc.history.undo.empty());
    EXPECT_FALSE(app_.doc.document.unsaved_edits);
}

}  // namespace
}  // namespace moriv::app::board_input
