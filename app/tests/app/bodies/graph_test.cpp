// The Darodavuz panel and its area body in a headless toolkit: what the accessibility record
// shows of the map, the pointed line, a click that plays it, the force layout coming to rest,
// Reset View after drags, and the map kept from frame to frame until what it shows changes.
#include "app/bodies/graph.h"

#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include "moriv/review/review.h"

#include "app/app.h"
#include "app/engine.h"
#include "app/panels/graph/board_preview.h"
#include "panels/graph/fixture.h"
#include "support/draw_probe.h"
#include "support/headless_imgui.h"
#include "ui/access.h"

namespace moriv::app::panels::graph {
namespace {

using testing::analysis;
using testing::at;

const ImVec2 MIN{100, 100};
const ImVec2 MAX{700, 500};

class GraphPanel : public ::testing::Test {
protected:
    void SetUp() override {
        review::Review& rv = app_.doc.review();
        const game::NodeKey root = app_.doc.game().root();
        rv.analyses[root] = analysis(
            0.0, {{at(3, 3), 0.0, 300, {at(15, 15)}}, {at(15, 3), -0.5, 200, {at(3, 15)}}});
        // Both first-level positions are answered; the second level ends the branching.
        *review::line_entry(rv.lines, root, {at(3, 3)}) =
            analysis(0.0, {{at(15, 15), 0.0, 100, {at(2, 2)}}, {at(16, 16), 0.0, 50, {}}});
        *review::line_entry(rv.lines, root, {at(15, 3)}) =
            analysis(0.0, {{at(3, 15), 0.0, 100, {at(4, 4)}}});
        view_.first = 2;
        view_.second = 2;
        view_.third = 0;
    }

    void TearDown() override { access::set_listening(false); }

    // A first move of Black's, played as an edit of the record.
    auto play_black_at_root() {
        OpenDocument& doc = app_.doc;
        const game::NodeKey root = doc.game().root();
        return game::history::apply(doc.history, doc.game(), root,
                                    game::command::Play{root, game::Color::Black, at(3, 3)});
    }

    GraphOutput frame(GraphLayout layout) {
        GraphOutput out;
        access::begin_frame();
        ui_.frame([&]() {
            ImGui::SetNextWindowPos(ImVec2(0, 0));
            ImGui::SetNextWindowSize(ImVec2(1280, 820));
            ImGui::Begin("host", nullptr,
                         ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings);
            out = body(app_, MIN, MAX, layout, view_, 7);
            ImGui::End();
        });
        access::end_frame();
        return out;
    }

    // The map's discs in the record, each with its level in `row`.
    static std::vector<access::Node> discs() {
        std::vector<access::Node> out;
        for (const access::Node& n : access::last_frame()) {
            if (n.role == access::Role::ListItem && n.name == "Map move")
                out.push_back(n);
        }
        return out;
    }

    // Whether the map says it is still settling.
    static std::optional<bool> map_busy() {
        for (const access::Node& n : access::last_frame()) {
            if (n.role == access::Role::List && n.name == "Map of the engine's lines")
                return n.busy;
        }
        return std::nullopt;
    }

    static ImVec2 centre(const access::Node& n) {
        return ImVec2(n.bounds->x + n.bounds->width / 2, n.bounds->y + n.bounds->height / 2);
    }

    app::testing::HeadlessImgui ui_;
    App app_;
    areas::ForceView view_;
};

TEST_F(GraphPanel, DiscsShowMovesFiguresAndLevelsInTheRecord) {
    access::set_listening(true);
    ui_.pointer(ImVec2(5, 5), false);
    for (int i = 0; i < 60; ++i)
        frame(GraphLayout::Layered);
    const auto d = discs();
    // Root, two candidates, three replies, and a line stone after the two replies with a line.
    ASSERT_EQ(d.size(), 8U);
    int level1 = 0;
    int level2 = 0;
    for (const access::Node& n : d) {
        ASSERT_TRUE(n.bounds);
        EXPECT_GE(n.bounds->x, MIN.x - 40);
        EXPECT_LE(n.bounds->x + n.bounds->width, MAX.x + 40);
        level1 += n.row == 1;
        level2 += n.row == 2;
    }
    EXPECT_EQ(level1, 2);
    EXPECT_EQ(level2, 3);
    bool found = false;
    bool found2 = false;
    for (const access::Node& n : d) {
        found = found || (n.row == 1 && n.value == "D16 0.0 60%");
        // A loss of 0.5 points shows as a signed change.
        found2 = found2 || (n.row == 1 && n.value == "Q16 \u22120.5 40%");
    }
    EXPECT_TRUE(found2);
    EXPECT_TRUE(found) << "the engine's first choice with its score change and share";
}

TEST_F(GraphPanel, PointingPreviewsTheLineAndAClickPlaysIt) {
    access::set_listening(true);
    ui_.pointer(ImVec2(5, 5), false);
    for (int i = 0; i < 60; ++i)
        frame(GraphLayout::Layered);
    std::optional<access::Node> reply;
    for (const access::Node& n : discs()) {
        if (n.row == 2 && n.value.starts_with("Q4"))
            reply = n;
    }
    ASSERT_TRUE(reply) << "White's Q4 (15,15) after D16";
    ui_.pointer(centre(*reply), false);
    frame(GraphLayout::Layered);
    ASSERT_TRUE(app_.graph.preview);
    const MovePath to_point{path_move(at(3, 3)), path_move(at(15, 15))};
    EXPECT_EQ(app_.graph.preview->line.to_point, to_point);
    EXPECT_EQ(app_.graph.preview->line.line,
              (MovePath{path_move(at(3, 3)), path_move(at(15, 15)), path_move(at(2, 2))}));
    EXPECT_EQ(app_.graph.preview->base, app_.doc.game().root());
    // The boards play the line out and number its stones by level.
    const auto shown = preview_board(app_);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->stones,
              (std::vector<LevelStone>{
                  {game::Point{3, 3}, 1}, {game::Point{15, 15}, 2}, {game::Point{2, 2}, 3}}));
    EXPECT_EQ(shown->board->at(game::Point{15, 15}), 2);

    // Pressing alone plays nothing (it may start a drag); the release completes the click.
    ui_.pointer(centre(*reply), true);
    EXPECT_FALSE(frame(GraphLayout::Layered).clicked);
    EXPECT_EQ(app_.doc.current, app_.doc.game().root());
    ui_.pointer(centre(*reply), false);
    const GraphOutput clicked = frame(GraphLayout::Layered);
    ASSERT_TRUE(clicked.clicked);
    EXPECT_EQ(*clicked.clicked, to_point);
    // The board went down the line; the map follows it on the next frame.
    const game::Game& g = app_.doc.game();
    ASSERT_EQ(g.path_to(app_.doc.current).size(), 3U);
    EXPECT_EQ(g.node_move(app_.doc.current)->vertex, at(15, 15));
    EXPECT_EQ(g.node_move(*g.entry(app_.doc.current).parent())->vertex, at(3, 3));
    frame(GraphLayout::Layered);
    EXPECT_EQ(app_.graph.states.at(7).node, app_.doc.current);
}

// The map may move under a resting pointer between the press and the release (the engine's
// new lines rearrange it): the click plays the disc the press went down on.
TEST_F(GraphPanel, AClickPlaysTheDiscPressedEvenWhenTheMapMovedBeforeTheRelease) {
    access::set_listening(true);
    ui_.pointer(ImVec2(5, 5), false);
    for (int i = 0; i < 60; ++i)
        frame(GraphLayout::Layered);
    std::optional<access::Node> reply;
    for (const access::Node& n : discs()) {
        if (n.row == 2 && n.value.starts_with("Q4"))
            reply = n;
    }
    ASSERT_TRUE(reply);
    const ImVec2 pressed_at = centre(*reply);
    ui_.pointer(pressed_at, false);
    frame(GraphLayout::Layered);
    ui_.pointer(pressed_at, true);
    EXPECT_FALSE(frame(GraphLayout::Layered).clicked);

    // A third first choice arrives with its answered line: the columns are laid out again.
    review::Review& rv = app_.doc.review();
    const game::NodeKey root = app_.doc.game().root();
    rv.analyses[root] = analysis(0.0, {{at(3, 3), 0.0, 300, {at(15, 15)}},
                                       {at(15, 3), -0.5, 200, {at(3, 15)}},
                                       {at(10, 10), -0.2, 250, {at(9, 9)}}});
    *review::line_entry(rv.lines, root, {at(10, 10)}) =
        analysis(0.0, {{at(9, 9), 0.0, 100, {}}, {at(9, 11), 0.0, 80, {}}});
    ++app_.doc.change_counter;  // as the arrival of analysis moves it
    ForceState& st = app_.graph.states.at(7);
    st.pan = Vec2{st.pan.x + 150.0F, st.pan.y + 90.0F};
    st.auto_fit = false;
    frame(GraphLayout::Layered);
    std::optional<access::Node> moved;
    for (const access::Node& n : discs()) {
        if (n.row == 2 && n.value.starts_with("Q4"))
            moved = n;
    }
    ASSERT_TRUE(moved);
    EXPECT_GT(std::hypot(centre(*moved).x - pressed_at.x, centre(*moved).y - pressed_at.y),
              moved->bounds->width)
        << "the disc pressed is no longer under the pointer";

    ui_.pointer(pressed_at, false);
    const GraphOutput released = frame(GraphLayout::Layered);
    ASSERT_TRUE(released.clicked);
    EXPECT_EQ(*released.clicked, (MovePath{path_move(at(3, 3)), path_move(at(15, 15))}));
    EXPECT_FALSE(app_.graph.states.at(7).pressed) << "the press is forgotten at the release";
}

// The map is built once for what it shows and kept while the engine answers for other
// positions; the node's own answer, an explored line, an edit, another option or any other
// change of the analyses builds it again, and the record then shows the new map.
TEST_F(GraphPanel, TheMapIsKeptUntilWhatItShowsChanges) {
    access::set_listening(true);
    ui_.pointer(ImVec2(5, 5), false);
    OpenDocument& doc = app_.doc;
    const game::NodeKey root = doc.game().root();
    auto played = play_black_at_root();
    ASSERT_TRUE(played);
    const game::NodeKey child = played.value();
    const auto kept = [&]() {
        return app_.graph.trees.at(7).tree.get();
    };
    // The engine's answer for these nodes, as the frame takes it in.
    const auto arrive = [&](std::vector<game::NodeKey> changed, bool lines) {
        review::ReviewUpdate update;
        update.changed = std::move(changed);
        update.lines_changed = lines;
        engine::apply_analysis_update(app_, update);
    };
    review::Review& rv = doc.review();

    struct Case {
        const char* what;
        std::function<void()> change;
        bool rebuilt;
        std::size_t discs;  // after the change
    };

    const std::vector<Case> cases = {
        {"another position's answer", [&]() { arrive({child}, false); }, false, 8},
        {"the answer of the node on the board",
         [&]() {
             rv.analyses[root].candidates.erase(at(15, 3));
             arrive({child, root}, false);
         },
         true, 5},
        {"an explored line",
         [&]() {
             *review::line_entry(rv.lines, root, {at(3, 3)}) =
                 analysis(0.0, {{at(15, 15), 0.0, 100, {at(2, 2)}}});
             arrive({}, true);
         },
         true, 4},
        {"the first level narrowed", [&]() { view_.first = 1; }, true, 4},
        {"a move played elsewhere in the record",
         [&]() {
             ASSERT_TRUE(
                 game::history::apply(doc.history, doc.game(), child,
                                      game::command::Play{child, game::Color::White, at(10, 10)}));
         },
         true, 4},
        {"the analyses changed otherwise (cleared)",
         [&]() {
             rv.analyses.erase(root);
             ++doc.change_counter;
         },
         true, 1},
    };
    frame(GraphLayout::Layered);
    ASSERT_EQ(discs().size(), 8U);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const GraphTree* before = kept();
        c.change();
        frame(GraphLayout::Layered);
        EXPECT_EQ(kept() != before, c.rebuilt);
        EXPECT_EQ(discs().size(), c.discs);
        const GraphTree* after = kept();
        frame(GraphLayout::Layered);
        EXPECT_EQ(kept(), after) << "nothing changed since";
    }
}

// A map kept for one node is not shown for another: going to the child and back builds it
// again from the root's analysis as it is then, although the root's answer came meanwhile.
TEST_F(GraphPanel, AMapKeptForANodeIsBuiltAgainOnReturn) {
    access::set_listening(true);
    ui_.pointer(ImVec2(5, 5), false);
    OpenDocument& doc = app_.doc;
    const game::NodeKey root = doc.game().root();
    auto played = play_black_at_root();
    ASSERT_TRUE(played);
    frame(GraphLayout::Layered);
    ASSERT_EQ(discs().size(), 8U);
    doc.current = played.value();
    frame(GraphLayout::Layered);
    doc.review().analyses[root].candidates.erase(at(15, 3));
    review::ReviewUpdate update;
    update.changed = {root};
    engine::apply_analysis_update(app_, update);
    doc.current = root;
    frame(GraphLayout::Layered);
    EXPECT_EQ(discs().size(), 5U);
}

// The Board map zoomed in on one corner draws the stones and lines there and none of those
// off the panel, though the record still holds every disc: no triangle lies wholly outside.
TEST_F(GraphPanel, TheBoardMapZoomedOnACornerDrawsNothingOffThePanel) {
    OpenDocument& doc = app_.doc;
    game::NodeKey at_node = doc.game().root();
    game::Color colour = game::Color::Black;
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{
             {16, 16}, {16, 2}, {2, 16}, {15, 15}, {15, 2}, {2, 15}, {16, 10}, {10, 16}}) {
        auto played = game::history::apply(doc.history, doc.game(), at_node,
                                           game::command::Play{at_node, colour, at(x, y)});
        ASSERT_TRUE(played);
        at_node = played.value();
        colour = colour == game::Color::Black ? game::Color::White : game::Color::Black;
    }
    doc.current = at_node;
    review::Review& rv = doc.review();
    rv.analyses[at_node] =
        analysis(0.0, {{at(2, 2), 0.0, 300, {at(3, 2)}}, {at(3, 3), -0.4, 200, {}}});
    *review::line_entry(rv.lines, at_node, {at(2, 2)}) =
        analysis(0.0, {{at(3, 2), 0.0, 100, {at(2, 3)}}});
    view_.board_stones = true;
    view_.zoom_to_fit = true;
    access::set_listening(true);
    ui_.pointer(ImVec2(5, 5), false);
    for (int i = 0; i < 60; ++i)
        frame(GraphLayout::Board);
    EXPECT_GE(discs().size(), 4U);
    EXPECT_EQ(app::testing::clipped_away(*ImGui::GetDrawData()), 0)
        << "triangles drawn off the panel";
}

TEST_F(GraphPanel, ForceLayoutComesToRestAndResetViewRefits) {
    access::set_listening(true);
    ui_.pointer(ImVec2(5, 5), false);
    GraphOutput out = frame(GraphLayout::Force);
    EXPECT_EQ(map_busy(), std::optional(true)) << "a settling map says so in the record";
    for (int i = 0; i < 400; ++i)
        out = frame(GraphLayout::Force);
    EXPECT_TRUE(physics::at_rest(app_.graph.states.at(7).sim));
    EXPECT_FALSE(out.repaint) << "a map at rest asks for no frames";
    EXPECT_EQ(map_busy(), std::optional(false));

    // Drag the root's disc away: it stays pinned there and the fit is off.
    ForceState& st = app_.graph.states.at(7);
    const ImVec2 root(MIN.x + (MAX.x - MIN.x) / 2 + st.pan.x + st.zoom * st.sim.bodies[0].pos.x,
                      MIN.y + (MAX.y - MIN.y) / 2 + st.pan.y + st.zoom * st.sim.bodies[0].pos.y);
    ui_.pointer(root, true);
    frame(GraphLayout::Force);
    for (int i = 1; i <= 10; ++i) {
        ui_.pointer(ImVec2(root.x + 8.0F * static_cast<float>(i), root.y + 5.0F), true);
        frame(GraphLayout::Force);
    }
    ui_.pointer(ImVec2(root.x + 80.0F, root.y + 5.0F), false);
    frame(GraphLayout::Force);
    EXPECT_TRUE(st.sim.bodies[0].pinned);
    EXPECT_FALSE(st.auto_fit);

    request_reset(app_, 7);
    out = frame(GraphLayout::Force);
    EXPECT_FALSE(st.sim.bodies[0].pinned);
    EXPECT_TRUE(st.auto_fit);
    EXPECT_GE(st.sim.alpha, 0.29F);
    EXPECT_TRUE(out.repaint);
    EXPECT_EQ(map_busy(), std::optional(true));
}

TEST(GraphNote, HiddenReasonsAndWaiting) {
    struct Case {
        Visibility visibility;
        bool root_only;
        std::optional<std::string> reason;
        std::optional<std::string> note;
    };

    const Case cases[] = {
        {Visibility::HiddenGuess, false, std::string("No engine"), "Hidden while you guess"},
        {Visibility::HiddenPlay, true, std::nullopt, "Hidden while you play"},
        {Visibility::Shown, false, std::string("No engine"), std::nullopt},
        {Visibility::Shown, true, std::string("No engine"), "No engine"},
        {Visibility::Shown, true, std::nullopt, "Waiting for analysis…"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(note_text(c.visibility, c.root_only, c.reason), c.note);
}

}  // namespace
}  // namespace moriv::app::panels::graph

namespace moriv::app::panels::graph {
namespace {

TEST(GraphMenu, RowsFollowTheArrangement) {
    app::testing::HeadlessImgui ui;
    access::set_listening(true);

    struct Case {
        GraphLayout layout;
        std::vector<std::string> checks;
    };

    const Case cases[] = {
        {GraphLayout::Force, {"Pull Toward Board Position"}},
        {GraphLayout::Layered, {}},
        {GraphLayout::Radial, {}},
        {GraphLayout::Board, {"Show the Position's Stones", "Zoom to Fit"}},
    };
    for (const Case& c : cases) {
        areas::ForceView view;
        view.first = 255;  // a layout file's byte beyond the menu's range
        access::begin_frame();
        bool reset = true;
        ui.frame([&]() {
            ImGui::Begin("menu");
            reset = settings_menu(view, c.layout);
            ImGui::End();
        });
        access::end_frame();
        EXPECT_FALSE(reset);
        std::vector<std::string> checks;
        std::vector<std::string> sliders;
        for (const access::Node& n : access::last_frame()) {
            if (n.role == access::Role::CheckBox)
                checks.push_back(n.name);
            if (n.role == access::Role::Slider)
                sliders.push_back(n.name + "=" + n.value);
        }
        EXPECT_EQ(checks, c.checks);
        EXPECT_EQ(sliders, (std::vector<std::string>{"First level=10", "Second level=3",
                                                     "Third level=2", "Line length=3"}));
    }
    access::set_listening(false);
}

TEST(GraphBody, WidestLevelsStayWithinTheMenusRanges) {
    App app;
    review::NodeAnalysis& root = app.doc.review().analyses[app.doc.game().root()];
    review::NodeAnalysis wide = testing::analysis(0.0, {});
    for (int i = 0; i < 30; ++i) {
        review::Candidate c;
        c.mv = testing::at(i % 19, i / 19);
        c.order = static_cast<std::uint32_t>(i);
        c.visits = 10;
        c.pv = {c.mv};
        wide.candidates.emplace(c.mv, c);
    }
    root = wide;
    areas::ForceView view;
    view.first = 255;
    view.second = 255;
    view.third = 255;
    view.loss = -10.0F;
    view.line = 255;
    const GraphTree t = current_tree(app, view, Visibility::Shown);
    EXPECT_EQ(t.nodes.size(), 11U);
    EXPECT_EQ(t.requests.size(), 10U);
    EXPECT_EQ(t.depth, 5U);
    // Hidden while guessing: the root alone, nothing asked.
    const GraphTree hidden = current_tree(app, view, Visibility::HiddenGuess);
    EXPECT_EQ(hidden.nodes.size(), 1U);
    EXPECT_TRUE(hidden.requests.empty());
}

}  // namespace
}  // namespace moriv::app::panels::graph
