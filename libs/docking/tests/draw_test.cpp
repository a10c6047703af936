// The drawing through ImGui with a context and no window: host calls in order, the
// restore bar, the current area, border drags and a corner drag driven by the pointer.
#include "moriv/docking/draw.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include "support.h"

namespace moriv::docking {
namespace {

using testing::area;
using testing::shape;

// Runs the docking drawing in a real ImGui context and checks its effects in the host's recorded
// calls, the stored layout and the shared ui state. A test sets the tree or the pointer, then
// calls frame(), which draws the main window's areas and then runs the gesture step; input set
// between frames is seen by the next one. Clicks and drags are therefore spread over frames:
// hover, press, move, release. The last tests need no context and check plain geometry, colour and
// identifier functions.
constexpr float W = 1000;
constexpr float H = 700;

// An ImGui context with a built font atlas and no window; each frame draws the main
// window's areas into one full-screen host window, then runs the gesture step.
struct Headless : ::testing::Test, testing::DockFixture {
    ImGuiContext* ctx = nullptr;
    // The DockFixture base has built main before these initialisers run, and board must stay
    // declared ahead of chart, whose initialiser splits the board's node. At fraction 0.5 the
    // board takes the left half and the chart the right.
    DockNodeKey board = main.root;
    DockNodeKey chart =
        *tree::insert_beside(main, board, area("chart"), Orientation::Vertical, 0.5f, false);

    Headless() {
        IMGUI_CHECKVERSION();
        ctx = ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.DisplaySize = ImVec2(W, H);
        io.IniFilename = nullptr;
        io.DeltaTime = 1.0f / 60.0f;
        unsigned char* pixels = nullptr;
        int w = 0;
        int h = 0;
        // Asking for the pixels builds the font atlas, which NewFrame requires; the pixels
        // themselves go unused.
        io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
        // Zero padding and border let the areas fill the window from (0, 0) to (1000, 700), which
        // the exact rectangles below rely on.
        ImGui::GetStyle().WindowPadding = ImVec2(0, 0);
        ImGui::GetStyle().WindowBorderSize = 0;
        ui.geometry[std::nullopt] =
            WindowGeometry{Window{std::nullopt}, true, {0, 0}, 1, {0, 0, W, H}};
    }

    ~Headless() override { ImGui::DestroyContext(ctx); }

    // The callback runs inside the host window, so a popup it opens and begins uses one ImGui ID
    // stack. The gesture step follows End(), once the areas are drawn, and Render() closes the
    // frame so that another can start.
    void frame(const std::function<void()>& before = {}) {
        ImGui::NewFrame();
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(ImVec2(W, H));
        ImGui::Begin("host", nullptr,
                     ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings |
                         ImGuiWindowFlags_NoBringToFrontOnFocus);
        if (before)
            before();
        Dock d = dock();
        draw::show(d, std::nullopt);
        ImGui::End();
        draw::gesture_frame(d, std::nullopt);
        ImGui::Render();
    }

    void pointer(float x, float y, bool down) {
        ImGuiIO& io = ImGui::GetIO();
        io.MousePos = ImVec2(x, y);
        io.MouseDown[0] = down;
    }

    // Needs an earlier frame() that laid out the main window, as the result of last_layout is
    // dereferenced without a check.
    const AreaRects& rects() { return *ops::last_layout(ui.area_rects, std::nullopt); }
};

TEST_F(Headless, DrawsEveryAreaThroughTheHostInOrder) {
    frame();
    host.calls.clear();
    host.bodies.clear();
    frame();
    std::vector<std::string> expected{"window_background_image"};
    // One background image for the window, then four calls for each of the two areas. Area i
    // starts at index 1 + 4 * i, hence calls[1] for the board and calls[5] for the chart.
    for (int i = 0; i < 2; ++i) {
        for (const char* op :
             {"panel_background", "area_body", "window_background", "area_frame"}) {
            expected.push_back(op);
        }
    }
    EXPECT_EQ(host.ops(), expected);
    EXPECT_EQ(host.calls[1].area, (AreaRef{std::nullopt, board}));
    // The gap is 2.8 wide and centred on the split: 1000 * 0.5 = 500, so the board ends at 500 -
    // 1.4 = 498.6 and the chart starts at 501.4.
    EXPECT_EQ(host.calls[1].rect, (Rect{0, 0, 498.6f, H}));
    EXPECT_EQ(host.calls[5].area, (AreaRef{std::nullopt, chart}));
    ASSERT_EQ(host.bodies.size(), 2u);
    EXPECT_EQ(host.bodies[0], "body of " + std::to_string(board.index));
    EXPECT_EQ(rects().dock_rect, (Rect{0, 0, W, H}));
    ASSERT_EQ(rects().layout.leaves.size(), 2u);
    EXPECT_EQ(rects().layout.leaves[1].rect, (Rect{501.4f, 0, W, H}));
    EXPECT_GT(ImGui::GetDrawData()->CmdListsCount, 0);
}

TEST_F(Headless, TheBoardUnderThePointerIsDrawnFirst) {
    (void)tree::replace_area(main, board, area("chart"));
    (void)tree::replace_area(main, chart, area("board"));
    // The contents have changed places but the keys have not: the node called chart now holds the
    // board, and x 800 lies over it. Layout order alone would draw the left node first.
    pointer(800, 300, false);
    frame();
    host.calls.clear();
    frame();
    EXPECT_EQ(host.calls[1].area, (AreaRef{std::nullopt, chart}));
}

TEST_F(Headless, RestoreBarWhileMaximisedAndNoneInFocusMode) {
    tree::toggle_maximise(main, chart);
    frame();
    frame();
    EXPECT_GE(host.count("restore_button"), 1);
    // The bar is one text line plus 4 high, and the area starts one gap below it. With ImGui's
    // default 13-point font that is 13 + 4 + 2.8 = 19.8.
    float bar_bottom = ImGui::GetFontSize() + 4;
    ASSERT_EQ(rects().layout.leaves.size(), 1u);
    EXPECT_FLOAT_EQ(rects().layout.leaves[0].rect.min_y, bar_bottom + 2.8f);
    host.calls.clear();
    tree::toggle_focus(main, chart);
    ASSERT_TRUE(main.focus);
    frame();
    EXPECT_EQ(host.count("restore_button"), 0);
    EXPECT_EQ(rects().layout.leaves[0].rect, (Rect{0, 0, W, H}));
}

TEST_F(Headless, ClickingTheRestoreBarBringsEveryAreaBackWithoutAStep) {
    tree::toggle_maximise(main, chart);
    // Half the bar's height keeps the pointer on the bar whatever the font size.
    float y = (ImGui::GetFontSize() + 4) / 2;
    pointer(W - 5, y, false);
    frame();
    frame();
    pointer(W - 5, y, true);
    frame();
    pointer(W - 5, y, false);
    frame();
    EXPECT_FALSE(main.maximised);
    EXPECT_EQ(rects().layout.leaves.size(), 2u);  // the same frame lays out every area
    // Maximising is a mark outside the recorded layout, so clearing it adds no undo step.
    EXPECT_TRUE(ui.history.undo.empty());
}

TEST_F(Headless, NoRestoreBarWhenTheHostGivesNoTexts) {
    host.restore.reset();
    tree::toggle_maximise(main, chart);
    frame();
    EXPECT_EQ(rects().layout.leaves[0].rect, (Rect{0, 0, W, H}));
}

TEST_F(Headless, ACurrentAreaChosenElsewhereStaysWhileThePointerRestsOnAnother) {
    // The keyboard (or a command) chose the chart; the pointer resting on the board, still or
    // moving within it, leaves that choice alone.
    ui.current_area = AreaRef{std::nullopt, chart};
    // The four positions cover arriving, resting, moving and resting again, all inside the board.
    for (const float x : {100.0F, 100.0F, 140.0F, 140.0F}) {
        pointer(x, 100, false);
        frame();
    }
    EXPECT_EQ(ui.current_area, (AreaRef{std::nullopt, chart}));

    // A click makes the area under it current, whichever button.
    struct Case {
        const char* name;
        int button;
        float x;
        DockNodeKey area;
    };

    // The chart is current at the start and the cases go board, chart, board, so each click has to
    // change the current area to pass. Button numbers are ImGui's: 0 left, 1 right, 2 middle.
    for (const Case& k : {Case{"left", 0, 100, board}, Case{"right", 1, 800, chart},
                          Case{"middle", 2, 100, board}}) {
        SCOPED_TRACE(k.name);
        pointer(k.x, 300, false);
        frame();
        ImGui::GetIO().MouseDown[k.button] = true;
        frame();
        ImGui::GetIO().MouseDown[k.button] = false;
        frame();
        EXPECT_EQ(ui.current_area, (AreaRef{std::nullopt, k.area}));
    }
}

TEST_F(Headless, AMenuOpenKeepsItsAreaCurrentTillARightClickOnAnother) {
    pointer(100, 100, false);
    frame();
    pointer(100, 100, true);
    frame();
    pointer(100, 100, false);
    frame();
    EXPECT_EQ(ui.current_area, (AreaRef{std::nullopt, board}));
    bool open_menu = true;
    // The popup is opened once but begun on each frame; opening it each time would bring back a
    // menu that a click had closed.
    auto menu = [&] {
        if (open_menu)
            ImGui::OpenPopup("area menu");
        open_menu = false;
        if (ImGui::BeginPopup("area menu")) {
            ImGui::TextUnformatted("menu");
            ImGui::EndPopup();
        }
    };
    frame(menu);
    pointer(800, 300, false);
    frame(menu);
    frame(menu);
    EXPECT_EQ(ui.current_area, (AreaRef{std::nullopt, board}));
    // The press is enough: the chart becomes current in that frame, before the button is let go.
    ImGui::GetIO().MouseDown[1] = true;
    frame(menu);
    EXPECT_EQ(ui.current_area, (AreaRef{std::nullopt, chart}));
    ImGui::GetIO().MouseDown[1] = false;
}

TEST_F(Headless, DraggingAGapIsOneUndoStep) {
    // x 500 is the middle of the gap from 498.6 to 501.4. Two frames pass before the press so that
    // ImGui knows the gap's widget and finds it under the pointer.
    pointer(500, 300, false);
    frame();
    frame();
    pointer(500, 300, true);
    frame();
    // The press keeps a snapshot of the layout, and the release turns it into one undo step
    // however many frames the drag moved through.
    ASSERT_TRUE(ui.border_snapshot);
    for (float x : {550.0f, 600.0f, 650.0f}) {
        pointer(x, 300, true);
        frame();
    }
    // The split follows the pointer: 650 / 1000 = 0.65.
    EXPECT_NEAR(main.split(main.root)->size.fraction, 0.65f, 1e-4f);
    pointer(650, 300, false);
    frame();
    EXPECT_FALSE(ui.border_snapshot);
    EXPECT_EQ(ui.history.undo.size(), 1u);
}

TEST_F(Headless, AGapDraggedLessThanAPointChangesNothing) {
    pointer(500, 300, false);
    frame();
    frame();
    pointer(500, 300, true);
    frame();
    // ImGui floors the pointer, so 500.8 is read as 500 and the drag covers no distance. The
    // layout at release equals the one at the press, and no step is recorded.
    pointer(500.8f, 300, true);
    frame();
    pointer(500.8f, 300, false);
    frame();
    EXPECT_FLOAT_EQ(main.split(main.root)->size.fraction, 0.5f);
    EXPECT_TRUE(ui.history.undo.empty());
}

// An area's menu counts as the area's child for the toolkit; a row of it lying over the gap
// between two areas is the row's to click, and the gap neither moves nor records a step.
TEST_F(Headless, AMenuRowOverAGapTakesThePressAndTheGapStaysPut) {
    bool open_menu = true;
    bool chosen = false;
    host.on_body = [&](const AreaRef& a) {
        if (a.key != board)
            return;
        if (open_menu)
            ImGui::OpenPopup("area menu");
        open_menu = false;
        // The row spans about 450 to 550 across and 280 to 320 down, so the pointer at (500, 300)
        // is over the row and the gap at once.
        ImGui::SetNextWindowPos(ImVec2(450, 280));
        if (ImGui::BeginPopup("area menu")) {
            if (ImGui::Selectable("row", false, 0, ImVec2(100, 40)))
                chosen = true;
            ImGui::EndPopup();
        }
    };
    pointer(500, 300, false);
    frame();
    frame();
    pointer(500, 300, true);
    frame();
    EXPECT_FALSE(ui.border_snapshot);
    // Still on the row, which reports its click on release. Had the gap held the press, the
    // fraction would now be 520 / 1000 = 0.52.
    pointer(520, 300, true);
    frame();
    pointer(520, 300, false);
    frame();
    EXPECT_TRUE(chosen);
    EXPECT_FLOAT_EQ(main.split(main.root)->size.fraction, 0.5f);
    EXPECT_TRUE(ui.history.undo.empty());
}

TEST_F(Headless, DraggingTheGapOfAFixedHalfChangesItsSize) {
    ASSERT_TRUE(tree::set_parent_split(main, board, 300));
    // ImGui floors the pointer to whole points.
    pointer(301, 300, false);
    frame();
    frame();
    pointer(301, 300, true);
    frame();
    pointer(401, 300, true);
    frame();
    pointer(401, 300, false);
    frame();
    // The pointer marks the middle of the gap, so the fixed half ends 1.4 before it, at 399.6. The
    // fraction stored beside the fixed size is left alone.
    EXPECT_FLOAT_EQ(main.split(main.root)->size.fixed->size, 401 - 1.4f);
    EXPECT_FLOAT_EQ(main.split(main.root)->size.fraction, 0.5f);
}

TEST_F(Headless, ACornerDragMovesTheArea) {
    // Inside the board's top-left corner triangle, whose legs are 12 long: 3 + 3 = 6.
    pointer(3, 3, false);
    frame();
    frame();
    pointer(3, 3, true);
    frame();
    ASSERT_TRUE(ui.gesture_source);
    EXPECT_EQ(*ui.gesture_source, (GestureSource{{std::nullopt, board}, true, GestureKind::Free}));
    EXPECT_EQ(ui.press_position, (Vec2{3, 3}));
    pointer(300, 300, true);  // out of the corner: the same corner stays in hand
    frame();
    pointer(990, 300, true);
    frame();
    ASSERT_TRUE(ui.preview);
    EXPECT_TRUE(std::holds_alternative<outcome::Dock>(ui.preview->outcome));
    EXPECT_GE(host.repaints, 1);
    pointer(990, 300, false);
    frame();
    EXPECT_FALSE(ui.gesture_source);
    EXPECT_EQ(shape(main), "chart board");
    EXPECT_EQ(ui.history.undo.size(), 1u);
    frame();
    EXPECT_FALSE(ui.preview);
}

TEST_F(Headless, NoGripsWhileMaximisedOrAGestureIsPending) {
    tree::toggle_maximise(main, board);
    // With the restore bar shown, (3, 3) would lie on the bar and not on the board's corner, and
    // the check would prove nothing about grips.
    host.restore.reset();
    pointer(3, 3, false);
    frame();
    frame();
    pointer(3, 3, true);
    frame();
    EXPECT_FALSE(ui.gesture_source);
    pointer(3, 3, false);
    frame();
    tree::toggle_maximise(main, board);
    // A split command waiting for its click. A press on the board's corner must not replace it
    // with a drag, so the source still names the chart and by_drag stays false.
    ui.gesture_source = GestureSource{{std::nullopt, chart}, false, GestureKind::Horizontal};
    frame();
    pointer(3, 3, true);
    frame();
    EXPECT_EQ(ui.gesture_source->area.key, chart);
    EXPECT_FALSE(ui.gesture_source->by_drag);
}

TEST_F(Headless, EscapeCancelsADrag) {
    ImGuiIO& io = ImGui::GetIO();
    // ImGui finds Escape in KeysDown through this map, so the index must match the one set below.
    io.KeyMap[ImGuiKey_Escape] = 27;
    pointer(3, 3, false);
    frame();
    frame();
    pointer(3, 3, true);
    frame();
    ASSERT_TRUE(ui.gesture_source);
    // Escape ends the drag with the button still down; the later release over the chart then has
    // nothing to apply.
    io.KeysDown[27] = true;
    pointer(900, 300, true);
    frame();
    io.KeysDown[27] = false;
    EXPECT_FALSE(ui.gesture_source);
    pointer(900, 300, false);
    frame();
    EXPECT_EQ(shape(main), "board chart");
}

TEST_F(Headless, AnAimedSplitAppliesOnAClickInItsArea) {
    // The command works on the current area, so that is set first. It leaves the layout as it is
    // and only sets ui.gesture_source, which then waits for a click.
    ui.current_area = AreaRef{std::nullopt, board};
    Dock d = dock();
    ops::apply_command(d, AreaCommand::SplitAreaVertical);
    ASSERT_TRUE(ui.gesture_source);
    pointer(100, 300, false);
    frame();
    frame();
    ASSERT_TRUE(ui.preview);
    pointer(100, 300, true);
    frame();
    pointer(100, 300, false);
    frame();
    EXPECT_FALSE(ui.gesture_source);
    EXPECT_EQ(shape(main), "board board chart");
}

TEST_F(Headless, AnAimedSplitEndsOnAClickOutsideTheWindow) {
    ui.current_area = AreaRef{std::nullopt, board};
    Dock d = dock();
    ops::apply_command(d, AreaCommand::SplitAreaVertical);
    frame();
    pointer(1200, 300, true);  // outside the window's areas
    frame();
    EXPECT_FALSE(ui.gesture_source);
    pointer(1200, 300, false);
    frame();
    EXPECT_EQ(shape(main), "board chart");
}

TEST_F(Headless, AHostThatClosesThePopOutMidFrameIsSafe) {
    Dock d = dock();
    ops::pop_out(d, {std::nullopt, chart}, std::nullopt);
    // The callback closes the very window being drawn, through a second Dock over the same fixture
    // state, so the pop-out's tree is gone when control returns to draw::show.
    host.on_body = [&](const AreaRef& a) {
        if (a.window) {
            Dock inner = dock();
            ops::close_window(inner, *a.window);
        }
    };
    ImGui::NewFrame();
    ImGui::Begin("popout");
    draw::show(d, 1);
    ImGui::End();
    draw::show(d, 1);  // no longer open: nothing
    ImGui::Render();
    EXPECT_TRUE(popouts.empty());
    EXPECT_FALSE(ops::last_layout(ui.area_rects, 1));
}

TEST_F(Headless, EveryPreviewPaints) {
    ImGui::NewFrame();
    // The draw list belongs to the current frame, so it is fetched after NewFrame and filled
    // before Render.
    ImDrawList& p = draw::preview_painter(std::nullopt);
    int before = p.VtxBuffer.Size;
    Rgba accent = DEFAULT_PREVIEW_COLOUR;
    Rect a{0, 0, 400, 300};
    Rect b{500, 0, 900, 300};
    const GestureOutcome all[] = {
        outcome::None{},
        outcome::Split{{std::nullopt, board}, a, 0.5f, Orientation::Vertical, true},
        outcome::Dock{std::nullopt,
                      DockTarget{b, chart, 0.3f, 100, Orientation::Horizontal, false}},
        outcome::Join{chart, b, DockSide::Right},
        outcome::Swap{{std::nullopt, chart}, b, true, a},
        outcome::Swap{{std::nullopt, chart}, a, true, a},
        outcome::Swap{{1, chart}, b, false, std::nullopt},
        outcome::PopOut{Vec2{1, 1}, a},
    };
    for (const GestureOutcome& o : all)
        draw::paint_gesture_preview(p, o, accent, {990, 690}, {0, 0, W, H});
    EXPECT_GT(p.VtxBuffer.Size, before);
    ImGui::Render();
}

// ---- geometry of the drawing ----

TEST(CornerZones, TrianglesAndHits) {
    Rect r{0, 0, 200, 100};
    // Corners run clockwise from the top left: 0 top left, 1 top right, 2 bottom right, 3 bottom
    // left. The legs are 12 long, so corner 2 reaches up to 100 - 12 = 88.
    auto z = draw::corner_zones(r);
    EXPECT_EQ(z[0].corner, (Vec2{0, 0}));
    EXPECT_EQ(z[0].along_x, (Vec2{12, 0}));
    EXPECT_EQ(z[2].along_y, (Vec2{200, 88}));
    EXPECT_EQ(z[3].along_x, (Vec2{12, 100}));
    // A point hits when its distances to the corner's two sides add up to no more than the leg: 6
    // + 6 = 12 is in, 7 + 6 = 13 is out.
    EXPECT_EQ(draw::corner_at(r, {6, 6}), 0);
    EXPECT_EQ(draw::corner_at(r, {7, 6}), std::nullopt);
    EXPECT_EQ(draw::corner_at(r, {200, 0}), 1);
    EXPECT_EQ(draw::corner_at(r, {195, 95}), 2);
    EXPECT_EQ(draw::corner_at(r, {0, 88}), 3);
    EXPECT_EQ(draw::corner_at(r, {100, 50}), std::nullopt);
    EXPECT_EQ(draw::corner_at(r, {-1, 0}), std::nullopt);
    // A small area: a quarter of its shorter side.
    EXPECT_EQ(draw::corner_zones({0, 0, 20, 40})[0].along_x, (Vec2{5, 0}));
}

TEST(CornerMasks, TenPointsPerCornerOutsideTheQuarterCircle) {
    // Ten points are the corner itself and nine along the arc. The arc's centre C lies one radius
    // in from both sides, at (6, 6) for the first corner.
    auto masks = draw::corner_masks({0, 0, 100, 50}, 6);
    ASSERT_EQ(masks.size(), 4u);
    for (const auto& m : masks)
        EXPECT_EQ(m.size(), 10u);
    EXPECT_EQ(masks[0][0], (Vec2{0, 0}));
    EXPECT_NEAR(masks[0][1].x, 0, 1e-5f);  // θ = 0: C − (r, 0)
    EXPECT_NEAR(masks[0][1].y, 6, 1e-5f);
    EXPECT_NEAR(masks[0][9].x, 6, 1e-5f);  // θ = π/2: C − (0, r)
    EXPECT_NEAR(masks[0][9].y, 0, 1e-5f);
    EXPECT_NEAR(masks[2][1].x, 100, 1e-5f);
    EXPECT_NEAR(masks[2][1].y, 44, 1e-5f);
    EXPECT_TRUE(draw::corner_masks({0, 0, 100, 50}, 0).empty());
    EXPECT_TRUE(draw::corner_masks({0, 0, 0, 50}, 6).empty());
    // A radius too large for the area is cut to half the shorter side: 4 / 2 = 2.
    EXPECT_NEAR(draw::corner_masks({0, 0, 4, 50}, 6)[0][9].x, 2, 1e-5f);
}

TEST(Colours, MultipliedChannelByChannelAndRounded) {
    // 255 * 0.25 = 63.75 rounds to 64, and alpha is scaled like the colours. Results are held
    // within 0 to 255: 10 * 100 gives 255, and a negative factor gives 0.
    EXPECT_EQ(draw::multiply({200, 100, 1, 255}, 0.25f), (Rgba{50, 25, 0, 64}));
    EXPECT_EQ(draw::multiply({10, 10, 10, 10}, 100), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(draw::multiply({10, 10, 10, 10}, -1), (Rgba{0, 0, 0, 0}));
}

TEST(PopOutPreview, StaysInsideTheWindow) {
    Rect w{0, 0, 800, 600};
    // The box is 180 by 130 and centred on the pointer: 400 - 90 = 310 and 300 - 65 = 235. Near an
    // edge it slides inwards at full size: at x 795 its left side is 800 - 180 = 620.
    EXPECT_EQ(draw::popout_preview_box({400, 300}, w), (Rect{310, 235, 490, 365}));
    EXPECT_EQ(draw::popout_preview_box({795, 598}, w), (Rect{620, 470, 800, 600}));
    EXPECT_EQ(draw::popout_preview_box({10, 10}, w), (Rect{0, 0, 180, 130}));
    EXPECT_EQ(draw::popout_preview_box({50, 50}, {0, 0, 100, 100}).min_x, 0);  // never left of W
}

TEST(Identifiers, EqualValuesGiveEqualIds) {
    // The keys share their first field and differ in the second, so an id has to depend on both.
    DockNodeKey a{3, 1};
    DockNodeKey b{3, 3};
    EXPECT_EQ(draw::area_id(std::nullopt, a), draw::area_id(std::nullopt, a));
    EXPECT_NE(draw::area_id(std::nullopt, a), draw::area_id(std::nullopt, b));
    // The main window, nullopt, must not share ids with a window numbered 0.
    EXPECT_NE(draw::area_id(std::nullopt, a), draw::area_id(Window{0}, a));
    EXPECT_NE(draw::area_id(1, a), draw::area_id(2, a));
    EXPECT_NE(draw::corner_zone_id(1, a), draw::area_id(1, a));
    EXPECT_EQ(draw::popout_id(5), draw::popout_id(5));
    EXPECT_NE(draw::popout_id(5), draw::popout_id(6));
}

}  // namespace
}  // namespace moriv::docking
