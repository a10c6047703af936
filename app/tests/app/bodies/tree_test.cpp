#include "app/bodies/tree.h"

#include <set>

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>
#include <imgui_internal.h>

#include "moriv/review/review.h"

#include "app/app.h"
#include "app/bodies/tree_area_fixture.h"
#include "app/navigation.h"
#include "board/analysed_game.h"
#include "panels/record_fixture.h"
#include "panels/tree/layout.h"
#include "panels/tree/panel.h"
#include "panels/tree_fixture.h"
#include "support/draw_probe.h"
#include "support/headless_imgui.h"
#include "ui/access.h"

namespace moriv::app::panels::tree {
namespace {

using panels::fixture::move;
using testing::TreeArea;

TEST_F(TreeArea, AClickOnANodeLandsOnThatNodeAndEmptySpaceDoesNothing) {
    const access::Bounds variation = bounds_of("Move 2 · W R3");
    click(centre(variation));
    EXPECT_EQ(app_.doc.current, v_);
    // The accessible record follows: the variation is now the selected item.
    for (const access::Node& n : access::last_frame()) {
        if (n.role == access::Role::ListItem) {
            EXPECT_EQ(n.selected.value_or(false), n.name == "Move 2 · W R3") << n.name;
        }
    }
    click(centre(bounds_of("Move 3 · B D4")));
    EXPECT_EQ(app_.doc.current, c_);
    click({500, 250});  // far from every disc
    EXPECT_EQ(app_.doc.current, c_);
}

// The tree by keys: Tab gives it the focus on the current node, the arrows walk it (Left and
// Right along a line, Up and Down between the variations at a fork), each node the focus a
// screen reader reads, and Enter goes to the node reached.
TEST_F(TreeArea, TabFocusesTheTreeTheArrowsWalkItAndEnterGoesThere) {
    ui_.keyboard_navigation();
    const auto focused = app::testing::focused_name;
    const auto key = [&](int glfw_key) {
        ui_.press(glfw_key);
        frame();
        frame();
        return focused();
    };
    ImGui::FocusWindow(ImGui::FindWindowByName("host"));
    frame();
    EXPECT_EQ(focused(), "");
    EXPECT_EQ(key(GLFW_KEY_TAB), "Start of the game");
    EXPECT_EQ(key(GLFW_KEY_RIGHT), "Move 1, Black D16");
    EXPECT_EQ(key(GLFW_KEY_RIGHT), "Move 2, White Q4, variation 1 of 2");
    EXPECT_EQ(key(GLFW_KEY_DOWN), "Move 2, White R3, variation 2 of 2");
    EXPECT_EQ(key(GLFW_KEY_DOWN), "Move 2, White R3, variation 2 of 2") << "no third variation";
    EXPECT_EQ(key(GLFW_KEY_UP), "Move 2, White Q4, variation 1 of 2");
    EXPECT_EQ(key(GLFW_KEY_RIGHT), "Move 3, Black D4");
    EXPECT_EQ(key(GLFW_KEY_LEFT), "Move 2, White Q4, variation 1 of 2");
    // Walking moves no stone; Enter goes to the node reached.
    EXPECT_EQ(app_.doc.current, app_.doc.game().root());
    key(GLFW_KEY_ENTER);
    EXPECT_EQ(app_.doc.current, b_);
    EXPECT_EQ(focused(), "Move 2, White Q4, variation 1 of 2");
}

// While the user plays the engine or has a guess open, the tree rings no move by its class (the
// colours drawn are those of the same tree with no analysis) and names the board's next moves
// without their points; afterwards the rings and the names are back.
TEST_F(TreeArea, NoRingOrNextMoveShowsWhileTheEnginesOpinionIsHeldBack) {
    const auto colours = [&] {
        frame();
        std::set<ImU32> out;
        for (const auto& corner : app::testing::drawn_triangles(*ImGui::GetDrawData()))
            out.insert(std::get<4>(corner));
        return out;
    };
    navigation::go_to(app_, a_);
    const std::set<ImU32> plain = colours();
    // Black's second move lost three points: a ring in its class's colour.
    review::Review& rv = app_.doc.review();
    for (const game::NodeKey n : {app_.doc.game().root(), a_, b_, v_})
        rv.analyses[n] = board::testing::rooted(0.0);
    rv.analyses[c_] = board::testing::rooted(-3.0);
    ++app_.doc.change_counter;
    const std::set<ImU32> judged = colours();
    ASSERT_NE(judged, plain);
    for (const bool play : {true, false}) {
        SCOPED_TRACE(play ? "playing" : "guessing");
        if (play) {
            app_.commands.play.colour = game::Color::Black;
        } else {
            app_.commands.guess.on = true;
            app_.commands.guess.node = app_.doc.current;
            app_.commands.guess.document = app_.doc.document.id;
        }
        EXPECT_EQ(colours(), plain);
        EXPECT_TRUE(find(access::Role::ListItem, "Move 2 \xc2\xb7 \xe2\x80\x94"));
        app_.commands.play.colour.reset();
        app_.commands.guess = board::GuessState{};
        EXPECT_EQ(colours(), judged);
        EXPECT_FALSE(find(access::Role::ListItem, "Move 2 \xc2\xb7 \xe2\x80\x94"));
    }
}

TEST_F(TreeArea, APointerJustLeftOfOrAboveTheGridHitsNothing) {
    const access::Bounds root = bounds_of("Start of the game");
    const ImVec2 origin{root.x, root.y};  // the first cell's corner is the grid's origin
    const Layout& grid = app_.record_panels.tree_cache.layout->grid;
    EXPECT_EQ(origin.x, last_.origin.x);

    struct Case {
        ImVec2 offset;
        bool vertical;
        bool hits;
    };

    for (const Case k :
         {Case{{-0.5F, 8}, false, false}, Case{{8, -0.5F}, false, false},
          Case{{-15.9F, -0.1F}, false, false}, Case{{0.0F, 0.0F}, false, true},
          Case{{8, 8}, false, true}, Case{{-0.5F, 8}, true, false}, Case{{8, 8}, true, true}}) {
        SCOPED_TRACE(std::to_string(k.offset.x) + "," + std::to_string(k.offset.y));
        const TreeCell* hit =
            cell_at(grid, origin, {origin.x + k.offset.x, origin.y + k.offset.y}, k.vertical);
        EXPECT_EQ(hit != nullptr, k.hits);
        if (hit != nullptr) {
            EXPECT_EQ(hit->node, app_.doc.game().root());
        }
    }
    // Vertical: columns run down, rows to the right.
    EXPECT_EQ(cell_at(grid, origin, {origin.x + 24, origin.y + 40}, true)->node, v_);
}

TEST_F(TreeArea, DoubleClickFoldsAndUnfoldsANodeWithVariations) {
    click(centre(bounds_of("Move 2 · W R3")));
    ASSERT_EQ(app_.doc.current, v_);
    const ImVec2 at = centre(bounds_of("Move 1 · B D16"));
    ImGuiIO& io = ImGui::GetIO();
    io.MousePos = at;
    for (int i = 0; i < 2; ++i) {
        io.MouseDown[0] = true;
        frame();
        io.MouseDown[0] = false;
        frame();
    }
    EXPECT_EQ(app_.record_panels.collapsed, (CollapsedNodes{a_}));
    EXPECT_EQ(app_.doc.current, a_) << "the first press already went to the node";
    const Layout& grid = app_.record_panels.tree_cache.layout->grid;
    EXPECT_EQ(grid.cells.size(), 4u);
    // Folding the same node again unfolds it (once the toolkit stops counting the clicks as
    // one series).
    for (int i = 0; i < 30; ++i)
        frame();
    for (int i = 0; i < 2; ++i) {
        io.MouseDown[0] = true;
        frame();
        io.MouseDown[0] = false;
        frame();
    }
    EXPECT_TRUE(app_.record_panels.collapsed.empty());
    frame();
    EXPECT_EQ(app_.record_panels.tree_cache.layout->grid.cells.size(), 5u);
}

TEST_F(TreeArea, APressOnEmptySpaceDraggedPansAndNeverChangesTheMove) {
    // Enough moves to scroll sideways.
    game::Game& g = app_.doc.game();
    game::NodeKey at = c_;
    for (int i = 0; i < 80; ++i)
        at = move(g, at, i % 2 == 0 ? "W" : "B", "aa");
    app_.doc.current = g.root();
    frame();
    frame();
    ImGuiIO& io = ImGui::GetIO();
    const ImVec2 start{300, 200};  // below the discs
    io.MousePos = start;
    frame();
    io.MouseDown[0] = true;
    frame();
    for (int i = 1; i <= 10; ++i) {
        io.MousePos = {start.x - 20.0F * static_cast<float>(i), start.y - 15.0F};
        frame();
    }
    // The drag crossed the main line's row at y 185 without going anywhere.
    io.MouseDown[0] = false;
    frame();
    EXPECT_EQ(app_.doc.current, g.root());
    frame();
    EXPECT_LT(last_.origin.x, 0.0F) << "the view scrolled sideways";

    // A press on a disc dragged along the line goes to each disc it crosses.
    const access::Bounds first = bounds_of("Move 40 · W A19");
    io.MousePos = centre(first);
    frame();
    io.MouseDown[0] = true;
    frame();
    EXPECT_EQ(g.entry(app_.doc.current).move_number(), 40u);
    io.MousePos = {centre(first).x + 16, centre(first).y};
    frame();
    EXPECT_EQ(g.entry(app_.doc.current).move_number(), 41u);
    io.MouseDown[0] = false;
    frame();
}

TEST_F(TreeArea, TheCurrentNodeIsCentredWhenItChangesAndWhenTheOrientationTurns) {
    game::Game& g = app_.doc.game();
    game::NodeKey at = c_;
    for (int i = 0; i < 200; ++i)
        at = move(g, at, i % 2 == 0 ? "W" : "B", "aa");
    const game::NodeKey middle = g.node_at_move(at, 120).value();
    app_.doc.current = middle;
    frame();
    frame();
    frame();
    const access::Bounds box = bounds_of("Move 120 · W A19");
    EXPECT_NEAR(box.x + box.width / 2, 300.0F, 9.0F) << "centred in the area's 560 points";

    // Turned: the node is centred down the area (moves run down when vertical).
    frame(areas::TreeOrientation::Vertical);
    frame(areas::TreeOrientation::Vertical);
    frame(areas::TreeOrientation::Vertical);
    const access::Bounds turned = bounds_of("Move 120 · W A19");
    EXPECT_NEAR(turned.y + turned.height / 2, 150.0F, 9.0F);
    EXPECT_TRUE(last_.vertical);
}

TEST_F(TreeArea, ASecondaryClickNamesTheMenusNodeEvenUnderItsTooltip) {
    ImGuiIO& io = ImGui::GetIO();
    const auto right_click = [&](ImVec2 at) {
        io.MousePos = at;
        frame();
        frame();  // the tooltip is up by now
        io.MouseDown[1] = true;
        frame();
        io.MouseDown[1] = false;
        frame();
    };
    right_click(centre(bounds_of("Move 2 · W R3")));
    EXPECT_EQ(app_.record_panels.context_node, v_);
    EXPECT_EQ(app_.doc.current, app_.doc.game().root()) << "a secondary click goes nowhere";
    right_click({500, 250});
    EXPECT_EQ(app_.record_panels.context_node, std::nullopt);
}

// A node with thousands of variations: the panel draws what its view shows, so a frame draws
// about as much as with a few dozen, in every line style; the frame with a few dozen draws
// every line, and the one with thousands still shows the first variations' discs.
TEST_F(TreeArea, ThousandsOfVariationsDrawAboutAsMuchAsAFewDozen) {
    access::set_listening(false);
    const auto vertices = [&](int variations, settings::TreeLineStyle style) {
        App& a = app_;
        a.doc.replace_review(std::make_unique<review::Review>(
            review::make(game::new_game(19, 19, game::Rules(), 6.5), nullptr, {})));
        game::Game& g = a.doc.game();
        for (int i = 0; i < variations; ++i)
            (void)fixture::move(g, g.root(), "B", i % 2 == 0 ? "dd" : "pp");
        a.doc.current = g.root();
        a.shell.settings.display.tree_line_style = style;
        a.record_panels.tree_cache.dirty = true;
        int drawn = 0;
        for (int i = 0; i < 3; ++i) {
            drawn = ui_.frame([&] {
                ImGui::SetNextWindowPos({0, 0});
                ImGui::SetNextWindowSize({600, 300});
                ImGui::Begin("host", nullptr, ImGuiWindowFlags_NoDecoration);
                last_ = body(a, {20, 20}, {580, 280}, areas::TreeOrientation::Horizontal, options_,
                             ImGui::GetID("tree area"), requests_);
                ImGui::End();
            });
        }
        return drawn;
    };
    for (const auto style : {settings::TreeLineStyle::Curved, settings::TreeLineStyle::Straight,
                             settings::TreeLineStyle::Manhattan, settings::TreeLineStyle::Angled}) {
        SCOPED_TRACE(static_cast<int>(style));
        const int few = vertices(40, style);
        const int many = vertices(5000, style);
        EXPECT_LT(many, few * 2) << few;
    }
}

TEST(TreeOrientation, AutoIsVerticalOnlyWhenTallerThanWide) {
    EXPECT_FALSE(resolve_vertical(areas::TreeOrientation::Auto, {200, 200}));
    EXPECT_TRUE(resolve_vertical(areas::TreeOrientation::Auto, {200, 201}));
    EXPECT_FALSE(resolve_vertical(areas::TreeOrientation::Horizontal, {10, 500}));
    EXPECT_TRUE(resolve_vertical(areas::TreeOrientation::Vertical, {500, 10}));
}

TEST(TreeEdges, SameRowIsStraightAndEachStyleHasItsShape) {
    using settings::TreeLineStyle;
    for (const TreeLineStyle s : {TreeLineStyle::Curved, TreeLineStyle::Manhattan,
                                  TreeLineStyle::Straight, TreeLineStyle::Angled}) {
        const auto pts = edge_path({8, 8}, {24, 8}, s);
        ASSERT_EQ(pts.size(), 2u);
        EXPECT_EQ(pts[1].x, 24.0F);
    }
    const auto curve = edge_path({8, 8}, {24, 40}, TreeLineStyle::Curved);
    ASSERT_EQ(curve.size(), 17u);
    EXPECT_EQ(curve.front().x, 8.0F);
    EXPECT_EQ(curve.front().y, 13.0F);  // from the bottom of the parent's disc
    EXPECT_EQ(curve.back().x, 19.0F);   // to the left of the child's
    EXPECT_EQ(curve.back().y, 40.0F);
    const auto manhattan = edge_path({8, 8}, {24, 40}, TreeLineStyle::Manhattan);
    ASSERT_EQ(manhattan.size(), 3u);
    EXPECT_EQ(manhattan[1].x, 8.0F);
    EXPECT_EQ(manhattan[1].y, 40.0F);
    // Angled: one row down is a straight segment; further down the elbow is a cell above.
    EXPECT_EQ(edge_path({8, 8}, {24, 24}, TreeLineStyle::Angled).size(), 2u);
    const auto angled = edge_path({8, 8}, {24, 56}, TreeLineStyle::Angled);
    ASSERT_EQ(angled.size(), 3u);
    EXPECT_EQ(angled[1].y, 40.0F);
}

TEST(TreeRings, ClassColoursFollowTheOptionsThresholdsAndHiddenMove) {
    board::testing::AnalysedGame ag;  // leads 0, 0.5, 3.5, 1.0, 1.0 along its line
    const board::BoardStyle style;
    TreeLayout layout;
    TreeInput in{.game = ag.game,
                 .analyses = ag.analyses,
                 .layout = layout,
                 .current = ag.game.root(),
                 .matches = {},
                 .active_match = std::nullopt,
                 .reveal = std::nullopt,
                 .hidden_move = std::nullopt,
                 .thresholds = ag.classes.thresholds,
                 .style = style,
                 .line_style = settings::TreeLineStyle::Curved,
                 .orientation = areas::TreeOrientation::Horizontal,
                 .options = {},
                 .recentre = false,
                 .accent = ui::ACCENT_FALLBACK};
    // Move 2 (White) lost 3 points: a mistake-coloured class; move 1 (Black) gained.
    const auto mistake = ring_color(in, ag.line[2]);
    ASSERT_TRUE(mistake);
    EXPECT_EQ(*mistake, ui::from_straight(style.class_colours[2]));
    EXPECT_FALSE(ring_color(in, ag.line[1])) << "good colours are off by default";
    in.options.good_colors = true;
    EXPECT_EQ(ring_color(in, ag.line[1]), ui::from_straight(style.class_colours[5]));
    in.options.mistake_colors = false;
    EXPECT_FALSE(ring_color(in, ag.line[2]));
    // With fewer than four thresholds the good colours option decides every move.
    const std::vector<double> three{12, 6, 3};
    in.thresholds = three;
    EXPECT_EQ(ring_color(in, ag.line[2]), ui::from_straight(style.class_colours[2]));
    in.options.good_colors = false;
    EXPECT_FALSE(ring_color(in, ag.line[2]));
    // The hidden move's children have a plain ring and no name of their move.
    in.options = {true, true};
    in.hidden_move = ag.line[1];
    EXPECT_FALSE(ring_color(in, ag.line[2]));
    EXPECT_EQ(node_tooltip(in, ag.line[2]), "Move 2 · —");
    EXPECT_EQ(node_tooltip(in, ag.line[3]), "Move 3 · B D4");
    EXPECT_EQ(node_tooltip(in, ag.game.root()), "Start of the game");
}

}  // namespace
}  // namespace moriv::app::panels::tree
