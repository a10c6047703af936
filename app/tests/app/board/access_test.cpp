// The board as a screen reader meets it: the texts of the summary, the announcement and the
// points, and the nodes a whole App's board writes into the accessibility record.
#include "board/access.h"

#include <map>
#include <set>

#include <gtest/gtest.h>

#include "moriv/game/history.h"

#include "app/app.h"
#include "app/board/board_app.h"
#include "app/engine.h"
#include "app/frame.h"
#include "app/requests.h"
#include "i18n/coordinates.h"
#include "support/headless_imgui.h"
#include "ui/access.h"

namespace moriv::app::board_access {
namespace {

TEST(BoardAccessTexts, TheAnnouncementSaysTheMoveTheVerdictAndTheVariations) {
    const game::Board board(19, 19);

    struct Case {
        const char* name;
        std::uint8_t colour;
        bool stone;
        std::uint32_t number;
        std::uint32_t branches;
        std::optional<Verdict> verdict;
        const char* expected;
        std::uint32_t captured = 0;
    };

    const Case cases[] = {
        {"the start, several children", 2, false, 0, 3, std::nullopt,
         "Move 0, no stone played. 3 variations follow."},
        {"a pass", 0, false, 12, 1, std::nullopt, "Move 12: Black passes."},
        {"a stone with a verdict", 1, true, 5, 2, Verdict{"mistake", "Mistake", "2", 3.5},
         "Move 5: White at Q16. A mistake, 3.5 points lost. 2 variations follow."},
        {"a custom class", 0, true, 7, 0, Verdict{"custom", "Ouch", "4", 1.0},
         "Move 7: Black at Q16. Ouch, class 4, 1.0 points lost."},
        {"a capture of two", 0, true, 17, 0, Verdict{"best", "Best", "6", 0.0},
         "Move 17: Black at Q16. 2 stones taken. The best move, 0.0 points lost.", 2},
        {"a capture of one", 1, true, 30, 0, std::nullopt,
         "Move 30: White at Q16. One stone taken.", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Record r;
        r.board = &board;
        r.move_colour = c.colour;
        r.places_stone = c.stone;
        r.move_point = {15, 3};
        r.move_number = c.number;
        r.branches = c.branches;
        r.verdict = c.verdict;
        r.captured = c.captured;
        EXPECT_EQ(announcement(r), c.expected);
    }
}

TEST(BoardAccessTexts, TheModesAnnounceWhatChanged) {
    const ModeState off;
    ModeState guessing;
    guessing.guess_on = true;
    ModeState scored = guessing;
    scored.guesses_scored = 1;
    ModeState black;
    black.play_colour = 0;
    ModeState white;
    white.play_colour = 1;
    const std::string result = guess_result_text("Your guess D4: −1.2 (mistake); best Q16",
                                                 "One guess, 0 best, mean −1.2");
    EXPECT_EQ(result, "Your guess D4: −1.2 (mistake); best Q16. One guess, 0 best, mean −1.2.");

    struct Case {
        const char* name;
        ModeState before;
        ModeState now;
        std::vector<std::string> heard;
    };

    const Case cases[] = {
        {"nothing changed", guessing, guessing, {}},
        {"guess mode on", off, guessing, {"Guess mode on."}},
        {"guess mode off", scored, off, {"Guess mode off."}},
        {"a guess scored", guessing, scored, {result}},
        {"play as black", off, black, {"Playing Black against the engine."}},
        {"from black to white", black, white, {"Playing White against the engine."}},
        {"from play to guess",
         white,
         guessing,
         {"The game against the engine is over.", "Guess mode on."}},
        {"from guess to play",
         guessing,
         white,
         {"Guess mode off.", "Playing White against the engine."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(mode_announcements(c.before, c.now, result), c.heard);
    }
}

TEST(BoardAccessTexts, APointNamesItsStoneTheLastMoveAndOnlyItsFirstMark) {
    game::Board board(19, 19);
    board.put({15, 3}, 1);
    board.put({2, 16}, 2);
    Record r;
    r.board = &board;
    r.move_colour = 0;
    r.places_stone = true;
    r.move_point = {15, 3};
    r.marks = {{game::MarkKind::Triangle, {2, 16}, ""},
               {game::MarkKind::Label, {2, 16}, "A"},
               {game::MarkKind::Label, {9, 9}, "B"}};
    EXPECT_EQ(point_text(r, {15, 3}), "Q16, black stone, the last move");
    EXPECT_EQ(point_text(r, {2, 16}), "C3, white stone, triangle");
    EXPECT_EQ(point_text(r, {9, 9}), "K10, empty, label B");
    // After a later move, or when the move was a pass, the stone is only a stone.
    r.move_point = {9, 9};
    EXPECT_EQ(point_text(r, {15, 3}), "Q16, black stone");
    r.move_point = {15, 3};
    r.places_stone = false;
    EXPECT_EQ(point_text(r, {15, 3}), "Q16, black stone");
}

TEST(BoardAccessTexts, TheSummaryIsTheSizeAndTheSideToPlay) {
    const game::Board board(9, 19);
    Record r;
    r.board = &board;
    r.to_play = 1;
    EXPECT_EQ(summary_text(r), "9×19 board, White to play");
}

class BoardAccessFrames : public ::testing::Test {
protected:
    void SetUp() override { access::set_listening(true); }

    void TearDown() override { access::set_listening(false); }

    void frame() {
        FrameIo io;
        ui_.frame([&] { frame::update(app_, io); });
    }

    std::vector<access::Node> children(const access::Node& parent, access::Role role) const {
        std::vector<access::Node> out;
        for (const access::Node& n : access::last_frame()) {
            if (n.parent == parent.id && n.role == role)
                out.push_back(n);
        }
        return out;
    }

    const access::Node* board() const {
        for (const access::Node& n : access::last_frame()) {
            if (n.role == access::Role::Board)
                return &n;
        }
        return nullptr;
    }

    testing::HeadlessImgui ui_;
    App app_;
};

TEST_F(BoardAccessFrames, TheBoardIsAGridOfRowsAndCellsAndAStepIsAnnouncedOnce) {
    board::testing::open_record(app_, "(;SZ[9];B[cc](;W[dd]TR[cc])(;W[ee]))");
    frame();
    frame();
    const access::Node* b = board();
    ASSERT_NE(b, nullptr);
    const auto said = children(*b, access::Role::Text);
    ASSERT_EQ(said.size(), 1u) << "the step to this position was announced on the first frame only";
    EXPECT_EQ(said[0].name, "9×9 board, Black to play");
    EXPECT_EQ(b->rows, 9);
    EXPECT_EQ(b->columns, 9);
    const auto rows = children(*b, access::Role::Row);
    ASSERT_EQ(rows.size(), 9u);
    for (std::size_t y = 0; y < rows.size(); ++y) {
        SCOPED_TRACE(y);
        const auto cells = children(rows[y], access::Role::Cell);
        ASSERT_EQ(cells.size(), 9u);
        EXPECT_EQ(cells[4].row, static_cast<int>(y));
        EXPECT_EQ(cells[4].column, 4);
        // Each cell is the point's square inside its row.
        ASSERT_TRUE(cells[4].bounds && rows[y].bounds);
        EXPECT_GE(cells[4].bounds->y, rows[y].bounds->y - 0.01F);
        EXPECT_NEAR(cells[4].bounds->height, rows[y].bounds->height, 0.01F);
    }
    EXPECT_EQ(children(rows[2], access::Role::Cell)[2].name, "C7, black stone, triangle");
    EXPECT_EQ(children(rows[3], access::Role::Cell)[3].name, "D6, white stone, the last move");

    // A step back to the move with two variations is announced once.
    const game::NodeKey first = app_.doc.game().entry(app_.doc.game().root()).children()[0];
    engine::go_to_node(app_, first);
    frame();
    b = board();
    ASSERT_NE(b, nullptr);
    const auto status = children(*b, access::Role::Text);
    ASSERT_EQ(status.size(), 2u);
    EXPECT_EQ(status[0].name, "9×9 board, White to play");
    EXPECT_EQ(status[1].name, "Move 1: Black at C7. 2 variations follow.");
    // The cells whose point changed say so; the others stay as they were.
    const auto cell = [&](std::size_t x, std::size_t y) {
        return children(children(*board(), access::Role::Row)[y], access::Role::Cell)[x].name;
    };
    EXPECT_EQ(cell(2, 2), "C7, black stone, the last move");
    EXPECT_EQ(cell(3, 3), "D6, empty");
    EXPECT_EQ(cell(4, 4), "E5, empty");
    frame();
    EXPECT_EQ(children(*board(), access::Role::Text).size(), 1u);
    // Another coordinate style names every point again.
    i18n::coordinates::set_style_setting("from-top");
    frame();
    EXPECT_EQ(cell(2, 2), "C3, black stone, the last move");
    i18n::coordinates::set_style_setting("");
    frame();
    EXPECT_EQ(cell(2, 2), "C7, black stone, the last move");
}

// A step onto a capture names the stones taken; Guess mode and playing against the engine are
// announced once as they turn on and off, as live texts of the frame.
TEST_F(BoardAccessFrames, CapturesAndTheModesAreAnnounced) {
    // White's C8 takes Black's C9 in the corner.
    board::testing::open_record(app_, "(;SZ[9];B[ca];W[ba];B[ee];W[da];B[ff];W[cb])");
    frame();
    frame();
    const auto live = [&]() {
        std::vector<std::string> out;
        for (const access::Node& n : access::last_frame()) {
            if (n.live)
                out.push_back(n.name);
        }
        return out;
    };
    const game::Game& g = app_.doc.game();
    const game::NodeKey last = g.line_end(g.root());
    engine::go_to_node(app_, *g.parent(last));
    frame();
    engine::go_to_node(app_, last);
    frame();
    EXPECT_EQ(live(), std::vector<std::string>{"Move 6: White at C8. One stone taken."});
    frame();
    EXPECT_TRUE(live().empty());

    // The modes as their commands set them (the commands wait for an engine, which this App
    // has none of).
    requests::set_guess_mode(app_, true);
    frame();
    EXPECT_EQ(live(), std::vector<std::string>{"Guess mode on."});
    frame();
    EXPECT_TRUE(live().empty()) << "said once";
    requests::set_guess_mode(app_, false);
    // An engine on its way: the engine's turn waits for it (with none at all, the turn would be
    // left to the player, and that said).
    app_.shell.engine.indicator = engine::indicator::Starting{};
    requests::start_playing(app_, game::Color::Black, app_.doc.current);
    frame();
    // Both said, as one text: the mode left, then the one taken.
    EXPECT_EQ(live(),
              std::vector<std::string>{"Guess mode off. Playing Black against the engine."});
    // One's own move while playing is a step like any other, without the engine's verdict.
    OpenDocument& doc = app_.doc;
    auto played = game::history::apply(
        doc.history, doc.game(), doc.current,
        game::command::Play{doc.current, game::Color::Black, game::Vertex::at({6, 6})});
    ASSERT_TRUE(played);
    engine::go_to_node(app_, *played);
    frame();
    EXPECT_EQ(live(), std::vector<std::string>{"Move 7: Black at G3."});
    requests::stop_playing(app_);
    frame();
    EXPECT_EQ(live(), std::vector<std::string>{"The game against the engine is over."});
}

// An assistive technology clicks a point through its cell: each cell offers the click under a
// key that stays the same from frame to frame, and an asked click plays there as a click of the
// pointer would; with two asked in one frame, the later cell in row order is the one.
TEST_F(BoardAccessFrames, EachCellOffersAClickThatPlaysOnItsPoint) {
    board::testing::open_record(app_, "(;SZ[9];B[cc])");
    frame();
    frame();
    const auto cell_keys = [&] {
        std::map<std::pair<int, int>, std::uint32_t> keys;
        for (const access::Node& n : access::last_frame()) {
            if (n.role != access::Role::Cell)
                continue;
            EXPECT_EQ(n.actions, static_cast<std::uint8_t>(access::Action::Click)) << n.name;
            keys[{n.column, n.row}] = n.key;
        }
        return keys;
    };
    const auto keys = cell_keys();
    ASSERT_EQ(keys.size(), 81u);
    std::set<std::uint32_t> distinct;
    for (const auto& [point, key] : keys)
        distinct.insert(key);
    EXPECT_EQ(distinct.size(), 81u) << "one key per cell";
    EXPECT_EQ(cell_keys(), keys) << "the same keys in the next frame";
    frame();
    EXPECT_EQ(cell_keys(), keys);

    const game::NodeKey before = app_.doc.current;
    access::ask({keys.at({6, 1}), access::Action::Click, std::nullopt});
    access::ask({keys.at({4, 5}), access::Action::Click, std::nullopt});
    frame();
    frame();
    ASSERT_NE(app_.doc.current, before) << "the asked click played a move";
    EXPECT_EQ(app_.doc.game().entry(app_.doc.current).parent(), before);
    const auto position = app_.doc.game().position(app_.doc.current);
    EXPECT_EQ(position->at({4, 5}), 2) << "White's stone on the later cell";
    EXPECT_EQ(position->at({6, 1}), 0);
    // A request for a key no cell has plays nothing.
    const game::NodeKey after = app_.doc.current;
    access::ask({12345, access::Action::Click, std::nullopt});
    frame();
    EXPECT_EQ(app_.doc.current, after);
}

}  // namespace
}  // namespace moriv::app::board_access
