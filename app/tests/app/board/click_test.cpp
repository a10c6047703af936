// Clicks on a whole App's board, drawn headlessly: the point is found from the board's
// rectangle in the accessibility record and the game's geometry, as a screen reader or an
// end-to-end test would; each tool's click, guess mode, and the board's record.
#include <gtest/gtest.h>

#include "moriv/game/node_properties.h"
#include "moriv/review/review.h"

#include "app/app.h"
#include "app/board/board_app.h"
#include "app/board/input.h"
#include "app/board_views.h"
#include "app/frame.h"
#include "board/analysed_game.h"
#include "support/headless_imgui.h"
#include "ui/access.h"

namespace moriv::app::board_input {
namespace {

class BoardClicks : public ::testing::Test {
protected:
    void SetUp() override { access::set_listening(true); }

    void TearDown() override { access::set_listening(false); }

    void frame() {
        FrameIo io;
        ui_.frame([&] { frame::update(app_, io); });
    }

    // The board node of the last frame.
    const access::Node& board_node() {
        for (const access::Node& n : access::last_frame()) {
            if (n.role == access::Role::Board)
                return n;
        }
        ADD_FAILURE() << "no board in the accessibility record";
        static const access::Node none;
        return none;
    }

    // The screen centre of a point, from the board's bounds and its orientation.
    game::Vec2 centre_of(game::Point p) {
        const access::Node& node = board_node();
        const board::ViewOptions& view = board_views::current(app_);
        const auto position = app_.doc.game().position(app_.doc.current);
        game::BoardGeometry g;
        g.columns = position->width();
        g.rows = position->height();
        g.mirrored = view.mirrored;
        g.turns = view.turns;
        const bool across = (view.turns & 1U) != 0;
        const float shown_columns = across ? g.rows : g.columns;
        g.origin = {node.bounds->x, node.bounds->y};
        g.cell = node.bounds->width / (shown_columns - 1);
        return game::geometry::point_center(g, p);
    }

    // Presses and lets go at the point's centre, with Shift when asked.
    void click_at(game::Point p, bool shift = false) {
        frame();
        ImGuiIO& io = ImGui::GetIO();
        const game::Vec2 c = centre_of(p);
        io.MousePos = ImVec2(c.x, c.y);
        io.KeyShift = shift;
        frame();  // the pointer comes to rest over the board
        io.MouseDown[0] = true;
        frame();
        io.MouseDown[0] = false;
        frame();
        io.KeyShift = false;
    }

    std::optional<game::Move> move_here() const {
        return app_.doc.game().node_move(app_.doc.current);
    }

    testing::HeadlessImgui ui_;
    App app_;
};

TEST_F(BoardClicks, AClickAtAPointsCentrePlaysThereInEveryOrientation) {
    struct Case {
        const char* name;
        bool mirrored;
        std::uint8_t turns;
    };

    const Case cases[] = {{"upright", false, 0},
                          {"rotated", false, 1},
                          {"flipped", true, 0},
                          {"rotated thrice and flipped", true, 3}};
    const game::Point points[] = {{0, 0}, {3, 15}, {18, 2}, {9, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        board::ViewOptions& view = board_views::current(app_);
        view.mirrored = c.mirrored;
        view.turns = c.turns;
        for (const game::Point p : points) {
            SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
            // From the start each time: every orientation plays on the same points.
            const game::NodeKey before = app_.doc.game().root();
            engine::go_to_node(app_, before);
            click_at(p);
            ASSERT_NE(app_.doc.current, before);
            ASSERT_TRUE(move_here());
            EXPECT_EQ(move_here()->point(), p);
        }
    }
    EXPECT_TRUE(app_.doc.document.unsaved_edits);
    EXPECT_TRUE(app_.shell.notices.items().empty());
    // The board tells what it shows.
    frame();
    EXPECT_EQ(board_node().name, "Board");
    EXPECT_EQ(board_node().value, "19×19 board, move 1");
}

// Play and Score answer on release: a press that slides within its point while the hand
// shakes still plays there, a drag to another point plays nothing, and the press alone waits.
TEST_F(BoardClicks, APlayDragCountsAsAClickOnlyWhenItEndsOnThePointItBeganOn) {
    struct Case {
        const char* name;
        float dx;  // in cells
        bool plays;
    };

    const Case cases[] = {{"still", 0.0F, true},
                          {"a shake within the point", 0.3F, true},
                          {"to the next point", 1.0F, false},
                          {"far away", 5.0F, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const game::NodeKey before = app_.doc.game().root();
        engine::go_to_node(app_, before);
        frame();
        ImGuiIO& io = ImGui::GetIO();
        const game::Vec2 from = centre_of({9, 9});
        const float cell = centre_of({10, 9}).x - from.x;
        io.MousePos = ImVec2(from.x, from.y);
        frame();
        io.MouseDown[0] = true;
        frame();
        EXPECT_EQ(app_.doc.current, before) << "nothing is played on the press";
        for (int step = 1; step <= 4; ++step) {
            io.MousePos = ImVec2(from.x + c.dx * cell * static_cast<float>(step) / 4, from.y);
            frame();
        }
        io.MouseDown[0] = false;
        frame();
        if (c.plays) {
            ASSERT_TRUE(move_here());
            EXPECT_EQ(move_here()->point(), (game::Point{9, 9}));
        } else {
            EXPECT_EQ(app_.doc.current, before);
        }
    }
}

TEST_F(BoardClicks, AnOccupiedPointDoesNothingAndAKoRetakeWarns) {
    // White's stone at b2 is taken by Black's c2: White may not take back at once.
    board::testing::open_record(app_, "(;SZ[9]AB[ba][ab][bc]AW[ca][bb][db][cc];B[cb])");
    const game::NodeKey end = app_.doc.current;
    click_at({2, 1});  // Black's stone
    EXPECT_EQ(app_.doc.current, end);
    EXPECT_TRUE(app_.shell.notices.items().empty());
    EXPECT_TRUE(app_.doc.history.undo.empty());

    click_at({1, 1});
    EXPECT_EQ(app_.doc.current, end);
    ASSERT_EQ(app_.shell.notices.items().size(), 1u);
    EXPECT_EQ(app_.shell.notices.items().back().text,
              "Illegal move: ko: cannot retake immediately");
    EXPECT_EQ(app_.shell.notices.items().back().level, NoticeLevel::Warning);
    EXPECT_FALSE(app_.doc.document.unsaved_edits);

    // Shift on a stone goes to the move that placed it.
    click_at({2, 1}, true);
    EXPECT_EQ(app_.doc.current, end);
    board::testing::open_record(app_, "(;SZ[9];B[ee];W[cc];B[gg])");
    click_at({4, 4}, true);
    EXPECT_EQ(app_.doc.game().entry(app_.doc.current).move_number(), 1u);
}

// A click on the move the record already has next goes to it: navigation, no edit. The saved
// game stays unchanged and nothing is added to undo; a new move is an edit.
TEST_F(BoardClicks, AClickOnTheNextMoveOfTheRecordGoesThereWithoutMarkingTheGameChanged) {
    board::testing::open_record(app_, "(;SZ[9];B[ee];W[cc](;B[gg])(;B[gc]))");
    const game::NodeKey first = app_.doc.game().entry(app_.doc.game().root()).children().front();
    const std::size_t nodes = app_.doc.game().all_nodes().size();

    struct Case {
        const char* name;
        game::Point at;
        std::uint32_t move;
    };

    const Case existing[] = {{"the main line's next move", {2, 2}, 2},
                             {"a variation's move", {6, 2}, 3}};
    for (const Case& c : existing) {
        SCOPED_TRACE(c.name);
        engine::go_to_node(app_,
                           c.move == 2 ? first : app_.doc.game().entry(first).children().front());
        click_at(c.at);
        ASSERT_TRUE(move_here());
        EXPECT_EQ(move_here()->point(), c.at);
        EXPECT_EQ(app_.doc.game().entry(app_.doc.current).move_number(), c.move);
        EXPECT_EQ(app_.doc.game().all_nodes().size(), nodes);
        EXPECT_FALSE(app_.doc.document.unsaved_edits);
        EXPECT_TRUE(app_.doc.history.undo.empty());
    }
    click_at({0, 0});
    EXPECT_EQ(app_.doc.game().all_nodes().size(), nodes + 1);
    EXPECT_TRUE(app_.doc.document.unsaved_edits);
}

// A handicap Black places freely: the Play tool's clicks set the stones down on the first
// position, a click on one takes it back, and once all are down the next click is White's move.
TEST_F(BoardClicks, FreeHandicapStonesGoDownOnTheFirstPositionUntilAllArePlaced) {
    board::testing::open_record(app_, "(;GM[1]SZ[11]HA[2])");
    const game::NodeKey root = app_.doc.game().root();
    ASSERT_EQ(app_.doc.game().handicap_left(root), 2u);
    const auto stone = [&](game::Point p) {
        return app_.doc.game().position(root)->at(p);
    };
    click_at({2, 2});
    EXPECT_EQ(app_.doc.current, root);
    EXPECT_EQ(stone({2, 2}), 1);
    click_at({2, 2});  // taken back
    EXPECT_EQ(stone({2, 2}), 0);
    EXPECT_EQ(app_.doc.game().handicap_left(root), 2u);
    click_at({2, 2});
    click_at({8, 8});
    EXPECT_EQ(app_.doc.current, root);
    EXPECT_EQ(stone({8, 8}), 1);
    EXPECT_EQ(app_.doc.game().handicap_left(root), 0u);
    EXPECT_TRUE(app_.doc.game().entry(root).children().empty());
    click_at({5, 5});
    ASSERT_TRUE(move_here());
    EXPECT_EQ(move_here()->color, game::Color::White);
    EXPECT_EQ(move_here()->point(), (game::Point{5, 5}));
    EXPECT_TRUE(app_.shell.notices.items().empty());
}

TEST_F(BoardClicks, SetupMarkAndLabelToolsToggleWhatTheyPlace) {
    const game::Point p{4, 4};
    app_.board_input.tool = board::tool::SetupBlack{};
    click_at(p);
    EXPECT_EQ(app_.doc.game().position(app_.doc.current)->at(p), 1);
    click_at(p, true);  // Shift: white replaces black
    EXPECT_EQ(app_.doc.game().position(app_.doc.current)->at(p), 2);
    app_.board_input.tool = board::tool::Erase{};
    click_at(p);
    EXPECT_EQ(app_.doc.game().position(app_.doc.current)->at(p), 0);

    app_.board_input.tool = board::tool::Mark{{game::MarkKind::Triangle, ""}};
    click_at(p);
    ASSERT_EQ(game::node_markup(app_.doc.game().entry(app_.doc.current)).size(), 1u);
    click_at(p);
    EXPECT_TRUE(game::node_markup(app_.doc.game().entry(app_.doc.current)).empty());

    app_.board_input.tool = board::tool::Label{};
    click_at({1, 1});
    click_at({2, 2});
    EXPECT_EQ(node_labels(app_.doc.game(), app_.doc.current), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(app_.board_input.label_text, "C");
    // Clicking a label takes it back into the shelf; the next click places it again.
    click_at({1, 1});
    EXPECT_EQ(node_labels(app_.doc.game(), app_.doc.current), std::vector<std::string>{"B"});
    EXPECT_EQ(app_.board_input.label_text, "A");
    app_.board_input.label_text = "  ";
    click_at({5, 5});
    ASSERT_FALSE(app_.shell.notices.items().empty());
    EXPECT_EQ(app_.shell.notices.items().back().text,
              "Type the label text in the tool shelf first");
}

TEST_F(BoardClicks, ADrawingToolsClickRemovesTheTopDrawingAndAShadeOnlyWhenNothingElseIsHit) {
    const game::NodeKey root = app_.doc.current;
    const game::Drawing shade{{1, 1, 1}, game::shape::Shade{{2, 2}, {6, 6}}};
    const game::Drawing line{{2, 2, 2}, game::shape::Line{{2, 4}, {6, 4}}};
    const game::Drawing later{{3, 3, 3}, game::shape::Line{{4, 2}, {4, 6}}};
    ASSERT_TRUE(game::history::apply(app_.doc.history, app_.doc.game(), root,
                                     game::command::SetDrawings{root, {shade, line, later}}));
    app_.board_input.tool = board::tool::Draw{board::DrawingKind::Rect};
    const auto drawings = [&] {
        return game::drawing_of(app_.doc.game().entry(root));
    };
    click_at({4, 4});
    EXPECT_EQ(drawings(), (std::vector<game::Drawing>{shade, line}));
    click_at({4, 4});
    EXPECT_EQ(drawings(), std::vector<game::Drawing>{shade});
    click_at({4, 4});
    EXPECT_TRUE(drawings().empty());
    EXPECT_EQ(app_.doc.history.undo.size(), 4u);
}

TEST_F(BoardClicks, ADragWithTheLineToolDrawsALineAndItsClickDrawsNothing) {
    app_.board_input.tool = board::tool::Draw{board::DrawingKind::Line};
    click_at({2, 2});
    EXPECT_TRUE(app_.doc.history.undo.empty());

    ImGuiIO& io = ImGui::GetIO();
    const game::Vec2 from = centre_of({2, 2});
    const game::Vec2 to = centre_of({6, 2});
    io.MousePos = ImVec2(from.x, from.y);
    io.KeyShift = true;  // snapped to the points
    frame();
    io.MouseDown[0] = true;
    for (int step = 0; step <= 8; ++step) {
        const float t = static_cast<float>(step) / 8;
        io.MousePos = ImVec2(from.x + t * (to.x - from.x), from.y + t * (to.y - from.y));
        frame();
    }
    io.MouseDown[0] = false;
    frame();
    io.KeyShift = false;
    EXPECT_EQ(game::drawing_of(app_.doc.game().entry(app_.doc.current)),
              (std::vector<game::Drawing>{
                  {app_.board_input.drawing_colour, game::shape::Line{{2, 2}, {6, 2}}}}));
    EXPECT_FALSE(app_.board_input.gesture);
}

TEST_F(BoardClicks, EscapeLetsGoOfADragWithoutAnEdit) {
    app_.board_input.tool = board::tool::Draw{board::DrawingKind::Arrow};
    frame();
    ImGuiIO& io = ImGui::GetIO();
    const game::Vec2 from = centre_of({2, 2});
    io.MousePos = ImVec2(from.x, from.y);
    frame();
    io.MouseDown[0] = true;
    for (int step = 1; step <= 4; ++step) {
        io.MousePos = ImVec2(from.x + 30.0F * static_cast<float>(step), from.y);
        frame();
    }
    ASSERT_TRUE(app_.board_input.gesture);
    ui_.press(GLFW_KEY_ESCAPE);
    frame();
    EXPECT_FALSE(app_.board_input.gesture);
    io.MouseDown[0] = false;
    frame();
    EXPECT_TRUE(game::drawing_of(app_.doc.game().entry(app_.doc.current)).empty());
    EXPECT_TRUE(app_.doc.history.undo.empty());
}

TEST_F(BoardClicks, TheCountToolMarksAGroupDeadAndAliveAgain) {
    board::testing::open_record(app_, "(;SZ[9]AB[cc][ec]AW[gg])");
    app_.board_input.tool = board::tool::Score{};
    click_at({2, 2});
    EXPECT_EQ(game::territory_marks(app_.doc.game(), app_.doc.current),
              (std::vector<game::Point>{{2, 2}, {4, 2}}));
    EXPECT_TRUE(app_.board_input.count_nodes.contains(app_.doc.current));
    click_at({4, 2}, true);  // the chain alone comes back
    EXPECT_EQ(game::territory_marks(app_.doc.game(), app_.doc.current),
              (std::vector<game::Point>{{2, 2}}));
    click_at({0, 0});  // an empty point: nothing
    EXPECT_EQ(game::territory_marks(app_.doc.game(), app_.doc.current),
              (std::vector<game::Point>{{2, 2}}));
}

TEST_F(BoardClicks, AGuessIsJudgedAgainstTheEnginesBestAndThenClicksPlayAgain) {
    review::Review& rv = app_.doc.review();
    const game::NodeKey root = app_.doc.game().root();
    review::NodeAnalysis a = board::testing::rooted(1.0);
    for (const review::Candidate& c : {board::testing::candidate({15, 3}, 0, 1.0, 300),
                                       board::testing::candidate({3, 15}, 1, -1.5, 100)})
        a.candidates[c.mv] = c;
    rv.analyses[root] = a;
    rv.focus = root;
    app_.commands.guess.on = true;
    EXPECT_TRUE(app_.commands.guess.hides_analysis());

    click_at({3, 15});
    const board::GuessState& guess = app_.commands.guess;
    EXPECT_EQ(guess.state, board::GuessState::SCORED_POINT);
    EXPECT_EQ(guess.tally.guesses, 1u);
    EXPECT_EQ(guess.tally.best_guesses, 0u);
    EXPECT_NEAR(guess.tally.loss_total, 2.5, 1e-9);
    ASSERT_TRUE(guess.outcome);
    EXPECT_EQ(guess.outcome->best, game::Vertex::at({15, 3}));
    EXPECT_EQ(app_.doc.current, root);  // a guess does not change the game
    EXPECT_TRUE(app_.doc.history.undo.empty());

    // Once scored, the click plays as usual; the new node sends guess mode back to waiting.
    click_at({15, 3});
    EXPECT_NE(app_.doc.current, root);
    frame();
    EXPECT_EQ(app_.commands.guess.state, board::GuessState::WAITING);
    EXPECT_EQ(app_.commands.guess.tally.guesses, 1u);
}

TEST_F(BoardClicks, AGuessBeforeTheEngineHasSearchedWaitsAndLeavesTheRecordAlone) {
    app_.commands.guess.on = true;
    click_at({3, 3});
    EXPECT_TRUE(app_.doc.history.undo.empty());
    EXPECT_EQ(app_.doc.current, app_.doc.game().root());
    // Without an engine the request cannot go out: the guess is dropped quietly.
    EXPECT_NE(app_.commands.guess.state, board::GuessState::SCORED_POINT);
    // A play-as side that is not to move, while an engine is on its way to move: clicks do
    // nothing.
    app_.commands.guess.on = false;
    app_.shell.engine.indicator = engine::indicator::Starting{};
    app_.commands.play.colour = game::Color::White;
    click_at({3, 3});
    EXPECT_EQ(app_.doc.current, app_.doc.game().root());
    app_.commands.play.colour = game::Color::Black;
    click_at({3, 3});
    EXPECT_NE(app_.doc.current, app_.doc.game().root());
    const game::NodeKey engine_turn = app_.doc.current;
    click_at({4, 4});
    EXPECT_EQ(app_.doc.current, engine_turn);
    // With no engine to choose the move, the player is told and plays it.
    app_.shell.engine.indicator = engine::indicator::Absent{"no KataGo binary found"};
    click_at({4, 4});
    EXPECT_NE(app_.doc.current, engine_turn);
    EXPECT_EQ(app_.doc.game().node_move(app_.doc.current)->color, game::Color::White);
    EXPECT_TRUE(app_.commands.play.left_to_player.contains(engine_turn));
}

}  // namespace
}  // namespace moriv::app::board_input
