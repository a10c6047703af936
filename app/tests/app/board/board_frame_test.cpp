// A whole App's board, drawn headlessly, with what the application adds to the plain view:
// the line of a candidate the pointer rests on, the stone a click would place, the node's
// marks, the pass notice, and the Count tool's text for the point under the pointer. Points
// are found from the board's rectangle in the accessibility record, as a screen reader or an
// end-to-end test would.
#include <gtest/gtest.h>
#include <imgui_internal.h>

#include "moriv/game/node_properties.h"
#include "moriv/review/review.h"

#include "app/app.h"
#include "app/board/board_app.h"
#include "app/board_views.h"
#include "app/engine.h"
#include "app/frame.h"
#include "board/analysed_game.h"
#include "board/maps.h"
#include "board_style.h"
#include "i18n/i18n.h"
#include "input/actions.h"
#include "layouts/experience.h"
#include "panels/graph/fixture.h"
#include "panels/graph/graph_state.h"
#include "support/draw_probe.h"
#include "support/headless_imgui.h"
#include "support/headless_viewports.h"
#include "ui/access.h"
#include "widgets/frame.h"

namespace moriv::app {
namespace {

using moriv::app::testing::drawn_at;

constexpr ImU32 FIRST_CHOICE = IM_COL32(50, 135, 245, 255);

class BoardFrame : public ::testing::Test {
protected:
    void SetUp() override { access::set_listening(true); }

    void TearDown() override { access::set_listening(false); }

    void frame(int times = 1) {
        for (int i = 0; i < times; ++i) {
            FrameIo io;
            ui_.frame([&] { frame::update(app_, io); });
        }
    }

    const access::Node* node_named(const std::string& name) {
        for (const access::Node& n : access::last_frame()) {
            if (n.name == name)
                return &n;
        }
        return nullptr;
    }

    const access::Node& board_node() {
        for (const access::Node& n : access::last_frame()) {
            if (n.role == access::Role::Board)
                return n;
        }
        ADD_FAILURE() << "no board in the accessibility record";
        static const access::Node none;
        return none;
    }

    // The screen centre of a point and the grid spacing, from the board's bounds.
    ImVec2 centre_of(game::Point p) {
        const access::Node& node = board_node();
        const auto position = app_.doc.game().position(app_.doc.current);
        game::BoardGeometry g;
        g.columns = position->width();
        g.rows = position->height();
        g.origin = {node.bounds->x, node.bounds->y};
        g.cell = node.bounds->width / static_cast<float>(g.columns - 1);
        cell_ = g.cell;
        const game::Vec2 c = game::geometry::point_center(g, p);
        return ImVec2(c.x, c.y);
    }

    void rest_on(game::Point p) {
        frame();
        ImGui::GetIO().MousePos = centre_of(p);
    }

    static const ImDrawData& drawn() { return *ImGui::GetDrawData(); }

    // The record's last position with one analysed candidate, the first choice at (2, 5),
    // whose line runs on to (3, 6) and (4, 7).
    void analysed_candidate() {
        board::testing::open_record(app_, "(;SZ[19];B[dd];W[pp])");
        review::NodeAnalysis a = board::testing::rooted(0.5);
        review::Candidate c = board::testing::candidate({2, 5}, 0, 0.5, 200);
        c.pv = {game::Vertex::at({2, 5}), game::Vertex::at({3, 6}), game::Vertex::at({4, 7})};
        a.candidates[c.mv] = c;
        app_.doc.review().analyses[app_.doc.current] = a;
        ++app_.doc.change_counter;
    }

    testing::HeadlessImgui ui_;
    App app_;
    board::BoardStyle style_;
    float cell_ = 0.0F;
};

TEST_F(BoardFrame, TheEraseCrossSpansHalfTheStoneInTheOtherColour) {
    board::testing::open_record(app_, "(;SZ[19];B[dd];W[pp])");
    app_.board_input.tool = board::tool::Erase{};
    rest_on({3, 3});
    frame(2);
    const ImVec2 c = centre_of({3, 3});
    // The arms reach half the stone's radius (0.24 of a cell) from the centre (read along the
    // falling diagonal; the probe cannot sample the rising arm's thin core reliably).
    auto along = [&](float reach, float sx, float sy) {
        return ImVec2(c.x + sx * reach * cell_, c.y + sy * reach * cell_);
    };
    for (const auto& [sx, sy] : {std::pair{1.0F, 1.0F}, {-1.0F, -1.0F}}) {
        SCOPED_TRACE(::testing::Message() << sx << "," << sy);
        EXPECT_TRUE(drawn_at(drawn(), along(0.2F, sx, sy), style_.white_stone));
        EXPECT_FALSE(drawn_at(drawn(), along(0.3F, sx, sy), style_.white_stone));
    }
    // Over a white stone the cross is black.
    rest_on({15, 15});
    frame(2);
    const ImVec2 w = centre_of({15, 15});
    EXPECT_TRUE(
        drawn_at(drawn(), ImVec2(w.x + 0.2F * cell_, w.y + 0.2F * cell_), style_.black_stone));
}

TEST_F(BoardFrame, AMapsLineRingsItsFirstFiveLevelsAndCountsThem) {
    // Six moves of a line from the current position: levels 1 to 6, the sixth left unringed.
    panels::graph::LinePreview line;
    for (std::uint8_t i = 0; i < 6; ++i)
        line.line.push_back(panels::graph::PathMove{1, static_cast<std::uint8_t>(2 + i), 3});
    app_.graph.preview = panels::graph::BoardLinePreview{app_.doc.current, line};
    frame(2);
    ASSERT_TRUE(app_.graph.preview) << "no map took the preview away";
    EXPECT_EQ(app_.board_frame.line_counters.rings, 5u);
    app_.graph.preview.reset();
    frame();
    EXPECT_EQ(app_.board_frame.line_counters.rings, std::nullopt) << "counted anew each frame";
}

TEST_F(BoardFrame, RestingOnACandidatePlaysItsLineOutAfterAFifthOfASecond) {
    analysed_candidate();
    board_views::current(app_).hover_pv = true;
    rest_on({2, 5});
    frame(3);  // 0.05 s
    EXPECT_EQ(node_named(i18n::tr("board-line-preview")), nullptr);
    EXPECT_TRUE(drawn_at(drawn(), centre_of({2, 5}), FIRST_CHOICE));
    EXPECT_EQ(app_.board_frame.line_counters, board::LineCounters{});
    frame(12);  // past 0.2 s without moving
    // The line's own board, with nothing of the engine's on it.
    EXPECT_EQ(app_.board_frame.line_counters, (board::LineCounters{{}, {}, {}, true, {}}));
    const access::Node* preview = node_named(i18n::tr("board-line-preview"));
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->value, "BC14 WD13 BE12");
    // The line's stones stand where the markers were: Black's first, White's second.
    EXPECT_TRUE(drawn_at(drawn(), centre_of({2, 5}), style_.black_stone));
    EXPECT_FALSE(drawn_at(drawn(), centre_of({2, 5}), FIRST_CHOICE));
    EXPECT_TRUE(drawn_at(drawn(), centre_of({3, 6}), style_.white_stone));

    // Off the candidate the plain board is back.
    ImGui::GetIO().MousePos = centre_of({10, 10});
    frame(2);
    EXPECT_EQ(node_named(i18n::tr("board-line-preview")), nullptr);
    EXPECT_TRUE(drawn_at(drawn(), centre_of({2, 5}), FIRST_CHOICE));
}

TEST_F(BoardFrame, APreviewedLineShowsTheOwnershipAtItsEndWhenTheBoardShowsOwnership) {
    // The candidate's line is already in the record, analysed at its end.
    board::testing::open_record(app_, "(;SZ[19];B[dd];W[pp](;B[cf];W[dg];B[eh]))");
    const game::NodeKey end = app_.doc.current;
    game::NodeKey shown = end;
    for (int i = 0; i < 3; ++i)
        shown = *app_.doc.game().parent(shown);
    engine::go_to_node(app_, shown);
    review::NodeAnalysis a = board::testing::rooted(0.5);
    review::Candidate c = board::testing::candidate({2, 5}, 0, 0.5, 200);
    c.pv = {game::Vertex::at({2, 5}), game::Vertex::at({3, 6}), game::Vertex::at({4, 7})};
    a.candidates[c.mv] = c;
    app_.doc.review().analyses[shown] = a;
    review::NodeAnalysis at_end = board::testing::rooted(0.0);
    std::vector<float> ownership(19 * 19, 0.0F);
    ownership[10 * 19 + 10] = 1.0F;  // (10, 10) is Black's
    at_end.ownership = ownership;
    app_.doc.review().analyses[end] = at_end;
    ++app_.doc.change_counter;
    board::ViewOptions& view = board_views::current(app_);
    view.hover_pv = true;
    view.ownership = true;
    rest_on({2, 5});
    frame(15);
    ASSERT_NE(node_named(i18n::tr("board-line-preview")), nullptr);
    const ImVec2 owned = centre_of({10, 10});
    const ImU32 shade = board::colour::with_alpha(style_.black_owner, 130);
    EXPECT_TRUE(drawn_at(drawn(), ImVec2(owned.x + 0.3F * cell_, owned.y), shade));
    EXPECT_EQ(app_.board_frame.line_counters.shaded_points, 1u) << "the one owned point";
    EXPECT_EQ(app_.board_frame.line_counters.dead_stones, std::nullopt);
    // Without the ownership switch the line's board is plain.
    view.ownership = false;
    frame(2);
    EXPECT_FALSE(drawn_at(drawn(), ImVec2(owned.x + 0.3F * cell_, owned.y), shade));
    EXPECT_EQ(app_.board_frame.line_counters.shaded_points, std::nullopt);
    EXPECT_TRUE(app_.board_frame.line_counters.base_board);
    // The line's shade is as strong as the settings' ownership opacity asks.
    view.ownership = true;
    app_.shell.settings.analysis.ownership_max_alpha = 255;
    frame(2);
    EXPECT_TRUE(drawn_at(drawn(), ImVec2(owned.x + 0.3F * cell_, owned.y),
                         board::colour::with_alpha(style_.black_owner, 255)));
}

TEST_F(BoardFrame, AMovesPanelsBestMoveMapsWhereItGainsAgainstTheMovePlayedWithTheKey) {
    // White played G3; the engine preferred F4, which the record also holds, analysed.
    board::testing::open_record(app_, "(;SZ[9];B[cc](;W[gg])(;W[ff]))");
    const game::Game& game = app_.doc.game();
    const game::NodeKey root = game.root();
    const game::NodeKey parent = game.entry(root).children().front();
    const game::NodeKey played = game.entry(parent).children()[0];
    const game::NodeKey other = game.entry(parent).children()[1];
    engine::go_to_node(app_, played);
    review::NodeAnalysis before = board::testing::rooted(0.5);
    review::Candidate best = board::testing::candidate({5, 5}, 0, 0.5, 200);
    best.pv = {game::Vertex::at({5, 5}), game::Vertex::at({2, 6})};
    before.candidates[best.mv] = best;
    // Ownership is Black's view: White owns the corner after F4 but not after G3, and G3 held
    // the far corner better; F4's own point differs too, but a stone stands there.
    std::vector<float> after_played(81, 0.0F);
    std::vector<float> after_other(81, 0.0F);
    after_other[0] = -1.0F;
    after_played[8 * 9 + 8] = -0.5F;
    after_other[5 * 9 + 5] = -1.0F;
    review::NodeAnalysis a_played = board::testing::rooted(0.4);
    a_played.ownership = after_played;
    review::NodeAnalysis a_other = board::testing::rooted(0.6);
    a_other.ownership = after_other;
    app_.doc.review().analyses[parent] = before;
    app_.doc.review().analyses[played] = a_played;
    app_.doc.review().analyses[other] = a_other;
    ++app_.doc.change_counter;
    for (int i = 0; i < 2; ++i) {
        app_.records.moves.hover_best = std::pair{played, game::Vertex::at({5, 5})};
        frame();
    }
    ASSERT_NE(node_named(i18n::tr("board-line-preview")), nullptr);
    // Full gain for F4 in the corner: the largest blue square; half a point lost in the far
    // corner: a smaller green one; nothing over F4's stone.
    const ImU32 blue = board::colour::rgb_at_alpha(board::maps::BETTER_OTHER, 216);
    const ImU32 green = board::colour::rgb_at_alpha(board::maps::BETTER_PLAYED, 140);
    const ImVec2 corner = centre_of({0, 0});
    EXPECT_TRUE(drawn_at(drawn(), ImVec2(corner.x + 0.4F * cell_, corner.y), blue));
    const ImVec2 far = centre_of({8, 8});
    EXPECT_TRUE(drawn_at(drawn(), far, green));
    EXPECT_FALSE(drawn_at(drawn(), ImVec2(far.x + 0.4F * cell_, far.y), green));
    EXPECT_FALSE(drawn_at(drawn(), centre_of({5, 5}), blue));
    EXPECT_EQ(app_.board_frame.line_counters.influence_points, 2u) << "the two corners";
    const ImVec2 g3 = centre_of({6, 6});
    EXPECT_TRUE(drawn_at(drawn(), ImVec2(g3.x + 0.42F * cell_, g3.y), IM_COL32(0, 0, 0, 150)));
    // The key's two swatches, opaque.
    bool blue_swatch = false;
    bool green_swatch = false;
    const ImDrawData& data = drawn();
    for (int l = 0; l < data.CmdListsCount; ++l) {
        for (const ImDrawVert& v : data.CmdLists[l]->VtxBuffer) {
            blue_swatch = blue_swatch || v.col == board::maps::BETTER_OTHER;
            green_swatch = green_swatch || v.col == board::maps::BETTER_PLAYED;
        }
    }
    EXPECT_TRUE(blue_swatch);
    EXPECT_TRUE(green_swatch);
    // Off the Moves panel the board is plain again.
    app_.records.moves.hover_best.reset();
    frame(2);
    EXPECT_FALSE(drawn_at(drawn(), ImVec2(corner.x + 0.4F * cell_, corner.y), blue));
    EXPECT_EQ(app_.board_frame.line_counters, board::LineCounters{}) << "set back each frame";
}

TEST_F(BoardFrame, TheWheelStepsThroughTheMovesAndAMiddleClickAddsACandidatesLine) {
    analysed_candidate();
    const game::NodeKey end = app_.doc.current;
    rest_on({10, 10});
    frame();
    ImGui::GetIO().MouseWheel = 2.0F;  // away from the user: two moves back
    frame();
    ImGui::GetIO().MouseWheel = 0.0F;
    EXPECT_EQ(app_.doc.current, app_.doc.game().root());
    ImGui::GetIO().MouseWheel = -2.0F;
    frame();
    ImGui::GetIO().MouseWheel = 0.0F;
    EXPECT_EQ(app_.doc.current, end);

    rest_on({2, 5});
    frame(2);
    ImGui::GetIO().MouseDown[2] = true;
    frame();
    ImGui::GetIO().MouseDown[2] = false;
    frame();
    // The whole line is in the record and the board shows its end.
    const game::Game& g = app_.doc.game();
    ASSERT_EQ(g.node_move(app_.doc.current),
              (game::Move{game::Color::Black, game::Vertex::at({4, 7})}));
    game::NodeKey up = *g.parent(app_.doc.current);
    EXPECT_EQ(g.node_move(up), (game::Move{game::Color::White, game::Vertex::at({3, 6})}));
    up = *g.parent(up);
    EXPECT_EQ(g.node_move(up), (game::Move{game::Color::Black, game::Vertex::at({2, 5})}));
    EXPECT_EQ(*g.parent(up), end);
}

TEST_F(BoardFrame, APanelPointingAtAnEarlierMoveShowsThatPositionWithTheMoveMarked) {
    board::testing::open_record(app_, "(;SZ[9];B[cc];W[gg];B[cg])");
    const game::NodeKey end = app_.doc.current;
    const game::NodeKey white = *app_.doc.game().parent(end);
    frame();
    const ImVec2 last = centre_of({2, 6});
    const ImVec2 marked = centre_of({6, 6});
    // The position after White's move: Black's last stone is not there.
    for (int i = 0; i < 2; ++i) {
        app_.records.moves.hover_position = white;
        app_.records.moves.hover_move = white;
        frame();
    }
    EXPECT_FALSE(drawn_at(drawn(), last, style_.black_stone));
    EXPECT_TRUE(drawn_at(drawn(), marked, style_.white_stone));
    EXPECT_EQ(app_.doc.current, end);
    // Pointing at the current node itself shows the board as it is.
    for (int i = 0; i < 2; ++i) {
        app_.records.moves.hover_position = end;
        app_.records.moves.hover_move.reset();
        frame();
    }
    EXPECT_TRUE(drawn_at(drawn(), last, style_.black_stone));
}

TEST_F(BoardFrame, AMapsHoveredLineShowsOnTheBoardOfItsNode) {
    board::testing::open_record(app_, "(;SZ[9];B[cc])");
    frame();
    const ImVec2 first = centre_of({5, 5});
    const ImVec2 second = centre_of({6, 6});
    const panels::graph::MovePath line{{1, 5, 5}, {1, 6, 6}};
    for (int i = 0; i < 2; ++i) {
        app_.graph.preview = panels::graph::BoardLinePreview{app_.doc.current, {line, line}};
        frame();
    }
    EXPECT_TRUE(drawn_at(drawn(), first, style_.white_stone));
    EXPECT_TRUE(drawn_at(drawn(), second, style_.black_stone));
    // For another node it shows nothing.
    for (int i = 0; i < 2; ++i) {
        app_.graph.preview = panels::graph::BoardLinePreview{app_.doc.game().root(), {line, line}};
        frame();
    }
    EXPECT_FALSE(drawn_at(drawn(), first, style_.white_stone));
}

// The board is drawn before the maps of its layout: a map at rest that comes to point at a
// line asks for the next frame at once, and the board shows the line in it (not at the next
// idle frame), in the record too.
TEST_F(BoardFrame, AMapAtRestThatComesToPointAtALineHasItOnTheBoardInTheNextFrame) {
    using panels::graph::testing::analysis;
    using panels::graph::testing::at;
    app_.docking.layout = experience::standard_layout(settings::Experience::Advanced).tree;
    board::testing::open_record(app_, "(;SZ[19];B[dd])");
    review::Review& rv = app_.doc.review();
    const game::NodeKey node = app_.doc.current;
    rv.analyses[node] =
        analysis(0.0, {{at(15, 15), 0.0, 300, {at(3, 15)}}, {at(15, 3), -0.5, 200, {}}});
    *review::line_entry(rv.lines, node, {at(15, 15)}) = analysis(0.0, {{at(3, 15), 0.0, 100, {}}});
    ++app_.doc.change_counter;
    const auto step = [&] {
        FrameIo io;
        ui_.frame([&] { frame::update(app_, io); });
        return io.repaint;
    };
    ui_.pointer(ImVec2(2, 400), false);
    int frames = 0;
    while (step() && ++frames < 400) {
    }
    ASSERT_LT(frames, 400) << "the maps come to rest";
    ASSERT_EQ(node_named(i18n::tr("board-line-preview")), nullptr);

    std::optional<access::Node> disc;
    for (const access::Node& n : access::last_frame()) {
        if (n.role == access::Role::ListItem && n.name == "Map move" && n.row == 1 &&
            n.value.rfind("Q4 ", 0) == 0 && n.bounds)
            disc = n;
    }
    ASSERT_TRUE(disc) << "a first-level disc of Q4";
    ui_.pointer(ImVec2(disc->bounds->x + disc->bounds->width / 2,
                       disc->bounds->y + disc->bounds->height / 2),
                false);
    EXPECT_TRUE(step()) << "the line pointed at asks for the next frame";
    step();
    const access::Node* shown = node_named(i18n::tr("board-line-preview"));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->value, "WQ4 BD4");
    EXPECT_FALSE(step()) << "the map and the board at rest again";
    // Letting go of the line is shown at once too.
    ui_.pointer(ImVec2(2, 400), false);
    EXPECT_TRUE(step());
    step();
    EXPECT_EQ(node_named(i18n::tr("board-line-preview")), nullptr);
}

TEST_F(BoardFrame, NoLineShowsOnABoardThatDoesNotPlayLinesOutOrWhileAGuessIsAwaited) {
    analysed_candidate();
    rest_on({2, 5});
    frame(20);
    EXPECT_EQ(node_named(i18n::tr("board-line-preview")), nullptr);

    board_views::current(app_).hover_pv = true;
    app_.commands.guess.on = true;
    frame(20);
    EXPECT_EQ(node_named(i18n::tr("board-line-preview")), nullptr);
}

TEST_F(BoardFrame, TheStoneAClickWouldPlaceShowsTranslucentOnEmptyPointsOnly) {
    board::testing::open_record(app_, "(;SZ[9];B[cc])");

    struct Case {
        const char* name;
        board::Tool tool;
        bool shift;
        game::Point at;
        std::optional<ImU32> stone;
    };

    const Case cases[] = {
        {"play: White to move", board::tool::Play{}, false, {5, 5}, style_.white_stone},
        {"setup black", board::tool::SetupBlack{}, false, {5, 5}, style_.black_stone},
        {"setup black with shift", board::tool::SetupBlack{}, true, {5, 5}, style_.white_stone},
        {"on a stone, nothing", board::tool::Play{}, false, {2, 2}, std::nullopt},
        {"erase places nothing", board::tool::Erase{}, false, {5, 5}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app_.board_input.tool = c.tool;
        rest_on(c.at);
        ImGui::GetIO().KeyShift = c.shift;
        frame(2);
        const ImVec2 at = centre_of(c.at);
        const ImU32 black_ghost = board::colour::at_opacity(style_.black_stone, 0.7F);
        const ImU32 white_ghost = board::colour::at_opacity(style_.white_stone, 0.7F);
        if (c.stone) {
            EXPECT_TRUE(drawn_at(drawn(), at, board::colour::at_opacity(*c.stone, 0.7F)));
        } else {
            EXPECT_FALSE(drawn_at(drawn(), at, black_ghost));
            EXPECT_FALSE(drawn_at(drawn(), at, white_ghost));
        }
        ImGui::GetIO().KeyShift = false;
    }
    EXPECT_EQ(app_.doc.game().entry(app_.doc.current).children().size(), 0u);
}

TEST_F(BoardFrame, TheNodesMarksAndDrawingsArePainted) {
    // A square on an empty point in the black stone colour, one on the black stone in white,
    // and a red line drawing across the board.
    board::testing::open_record(app_, "(;SZ[9];B[cc]SQ[ee][cc]MVD[L #ff0000 1,7 7,7])");
    frame(2);
    const ImVec2 empty = centre_of({4, 4});
    const ImVec2 stone = centre_of({2, 2});
    const float edge = 0.24F * cell_;
    EXPECT_TRUE(drawn_at(drawn(), ImVec2(empty.x + edge, empty.y), style_.black_stone));
    EXPECT_TRUE(drawn_at(drawn(), ImVec2(stone.x + edge, stone.y), style_.white_stone));
    const ImVec2 on_line = centre_of({4, 7});
    EXPECT_TRUE(drawn_at(drawn(), on_line, IM_COL32(255, 0, 0, 255)));
}

TEST_F(BoardFrame, APassShowsItsNoticeUntilAClickPutsItAway) {
    board::testing::open_record(app_, "(;SZ[9];B[cc];W[])");
    const game::NodeKey end = app_.doc.current;
    frame(2);
    const access::Node* notice = node_named(i18n::tr("board-notice"));
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->value, "White passes");
    const ImVec2 middle(notice->bounds->x + notice->bounds->width / 2,
                        notice->bounds->y + notice->bounds->height / 2);
    ImGui::GetIO().MousePos = middle;
    frame();
    ImGui::GetIO().MouseDown[0] = true;
    frame();
    ImGui::GetIO().MouseDown[0] = false;
    frame(2);
    EXPECT_EQ(node_named(i18n::tr("board-notice")), nullptr);
    EXPECT_EQ(app_.doc.current, end);  // the click played nothing
    EXPECT_TRUE(app_.doc.history.undo.empty());
    // Back on the pass node after another node, it shows again.
    engine::go_to_node(app_, *app_.doc.game().parent(end));
    frame();
    engine::go_to_node(app_, end);
    frame(2);
    EXPECT_NE(node_named(i18n::tr("board-notice")), nullptr);
}

TEST_F(BoardFrame, TheCountToolTellsWhatAClickOnThePointUnderThePointerWouldDo) {
    // A black group of two stones and a lone white stone.
    board::testing::open_record(app_, "(;SZ[9]AB[cc][cd]AW[gg])");
    app_.board_input.tool = board::tool::Score{};
    rest_on({2, 2});
    frame(2);
    ASSERT_TRUE(app_.count.hover_text);
    EXPECT_NE(app_.count.hover_text->find("Click marks these 2 stones dead"), std::string::npos)
        << *app_.count.hover_text;
    rest_on({6, 6});
    frame(2);
    ASSERT_TRUE(app_.count.hover_text);
    EXPECT_NE(app_.count.hover_text->find("Click marks this stone dead"), std::string::npos)
        << *app_.count.hover_text;
    // Off the boards the text goes.
    ImGui::GetIO().MousePos = ImVec2(-100, -100);
    frame(2);
    EXPECT_FALSE(app_.count.hover_text);
}

// The Count window comes up beside the board, level with the board area's top, and never
// takes the keyboard; with separate windows it is an OS window of its own whose close by the
// OS gives back the tool held before.
TEST_F(BoardFrame, TheCountWindowComesUpBesideTheBoardOrInAWindowOfItsOwn) {
    board::testing::open_record(app_, "(;SZ[9]AB[cc][cd]AW[gg])");
    // The first frame lays the areas out before the menu bar has its height.
    frame(2);
    app_.board_input.tool = board::tool::Score{};
    frame(2);
    const ImGuiWindow* window = ImGui::FindWindowByID(windows::frame::window_id("score"));
    ASSERT_NE(window, nullptr);
    ASSERT_GT(app_.count.board_right, 0);
    // The board reaches the window's right edge: the Count window keeps inside the window.
    const float width = ImGui::GetMainViewport()->Size.x;
    ASSERT_GT(app_.count.board_right + 6 + 300, width);
    EXPECT_EQ(window->Pos.x, width - 300);
    EXPECT_EQ(window->Pos.y, app_.count.board_top);
    EXPECT_FALSE(windows::frame::keyboard_window());
    app_.board_input.tool = board::tool::Play{};
    frame(2);

    testing::HeadlessViewports os;
    windows::frame::set_viewports(&os);
    windows::frame::set_aux_windows_separate(true);
    app_.shell.settings.display.separate_windows = true;
    app_.board_input.tool = board::tool::Score{};
    frame(2);
    os.end_frame();
    const auto id = windows::frame::viewport_id("score");
    ASSERT_TRUE(os.is_open(id));
    EXPECT_EQ(os.size(id).x, 300);
    EXPECT_EQ(os.size(id).y, 310);
    EXPECT_EQ(os.title(id).rfind("Count: ", 0), 0u) << os.title(id);
    os.ask_to_close(id);
    frame();
    os.end_frame();
    EXPECT_TRUE(std::holds_alternative<board::tool::Play>(app_.board_input.tool));
    frame();
    os.end_frame();
    EXPECT_FALSE(os.is_open(id));
    windows::frame::set_viewports(nullptr);
}

TEST_F(BoardFrame, AScoredGuessShowsTheEnginesBestAndTheGuessAsRings) {
    board::testing::open_record(app_, "(;SZ[9];B[cc])");
    frame();
    board::GuessState& guess = app_.commands.guess;
    guess.on = true;
    guess.state = board::GuessState::SCORED_POINT;
    board::GuessOutcome outcome;
    outcome.best = game::Vertex::at({4, 4});
    outcome.guess = game::Vertex::at({6, 6});
    guess.outcome = outcome;
    frame(2);
    const ImVec2 best = centre_of({4, 4});
    const ImVec2 guessed = centre_of({6, 6});
    const float radius = 0.48F * cell_;
    EXPECT_TRUE(
        drawn_at(drawn(), ImVec2(best.x + 0.6F * radius, best.y), IM_COL32(130, 240, 195, 255)));
    EXPECT_TRUE(drawn_at(drawn(), ImVec2(guessed.x + 0.92F * radius, guessed.y),
                         IM_COL32(150, 96, 232, 255)));
    // Waiting for the next guess, neither shows.
    guess.state = board::GuessState::WAITING;
    frame(2);
    EXPECT_FALSE(
        drawn_at(drawn(), ImVec2(best.x + 0.6F * radius, best.y), IM_COL32(130, 240, 195, 255)));
}

TEST_F(BoardFrame, ThePointerTakesTheShapeOfWhatTheToolInHandWouldDo) {
    board::testing::open_record(app_, "(;SZ[9];B[cc]MVD[T #000000 6,6 note][R #ff0000 1,5 3,7])");

    struct Case {
        const char* name;
        board::Tool tool;
        game::Point at;
        ImGuiMouseCursor cursor;
    };

    const Case cases[] = {
        {"the text tool types",
         board::tool::Draw{board::DrawingKind::Text},
         {4, 4},
         ImGuiMouseCursor_TextInput},
        {"the move tool takes a text", board::tool::Move{}, {6, 6}, ImGuiMouseCursor_Hand},
        {"the move tool elsewhere", board::tool::Move{}, {2, 2}, ImGuiMouseCursor_Arrow},
        {"a rectangle's left edge",
         board::tool::Draw{board::DrawingKind::Rect},
         {1, 6},
         ImGuiMouseCursor_ResizeEW},
        {"a rectangle's corner",
         board::tool::Draw{board::DrawingKind::Rect},
         {3, 7},
         ImGuiMouseCursor_ResizeNWSE},
        {"play keeps the arrow", board::tool::Play{}, {6, 6}, ImGuiMouseCursor_Arrow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app_.board_input.tool = c.tool;
        rest_on(c.at);
        frame(2);
        EXPECT_EQ(ImGui::GetMouseCursor(), c.cursor);
    }
}

TEST_F(BoardFrame, ALayerToggleInTheCornerFlipsItsOneSwitch) {
    board::testing::open_record(app_, "(;SZ[19];B[dd])");
    frame(2);
    const board::ViewOptions before = board_views::current(app_);
    const std::string policy = input::actions::texts(input::actions::Action::TogglePolicy).first;
    const access::Node* button = node_named(policy);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->toggled, std::optional<bool>(false));
    ImGui::GetIO().MousePos = ImVec2(button->bounds->x + button->bounds->width / 2,
                                     button->bounds->y + button->bounds->height / 2);
    frame();
    ImGui::GetIO().MouseDown[0] = true;
    frame();
    ImGui::GetIO().MouseDown[0] = false;
    frame(2);
    board::ViewOptions expected = before;
    expected.policy = !before.policy;
    EXPECT_EQ(board_views::current(app_), expected);
    EXPECT_EQ(app_.doc.current, app_.doc.game().main_line().back());  // no move was played
    EXPECT_EQ(node_named(policy)->toggled, std::optional<bool>(expected.policy));
}

}  // namespace
}  // namespace moriv::app
