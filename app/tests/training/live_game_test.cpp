// The training games as their move records build them: which records open a game, how later
// ones advance it, the copy the main view gets, and what the screensaver's feed shows of it.
#include "training/live_game.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "moriv/review/analyses.h"
#include "moriv/review/analysis.h"

#include "i18n/i18n.h"

namespace moriv::app::training {
namespace {

using moriv::engine::SelfplayMove;
using moriv::engine::Stone;

// A record of a 9×9 game at `turn`, the earlier moves listed.
SelfplayMove record(std::uint32_t turn, std::vector<Stone> moves, Stone move) {
    SelfplayMove r;
    r.game_id = "0123456789abcdef";
    r.black_player = "kata1-b18";
    r.white_player = "kata1-b18";
    r.board_x_size = r.board_y_size = 9;
    r.turn_number = turn;
    r.moves = std::move(moves);
    r.move = std::move(move);
    r.root_info.winrate = 0.25 + 0.01 * turn;
    r.root_info.visits = 100 + turn;
    return r;
}

std::optional<std::string> root_property(const game::Game& g, std::string_view id) {
    for (const auto& p : g.entry(g.root()).properties())
        if (p.identifier.view() == id && !p.values.empty())
            return std::string(p.values[0]);
    return std::nullopt;
}

TEST(LiveGames, OnlyUsableFirstRecordsOpenAGame) {
    struct Case {
        const char* name;
        std::uint8_t width, height;
        std::vector<Stone> initial;
        bool opens;
    };

    const Case cases[] = {
        {"smallest board", 2, 2, {}, true},
        {"largest board", 25, 25, {}, true},
        {"board of one line", 1, 9, {}, false},
        {"board too tall", 9, 26, {}, false},
        {"set-up stones", 9, 9, {{"B", "C3"}, {"w", "G7"}}, true},
        {"player of two characters", 9, 9, {{"B ", "C3"}}, false},
        {"set-up pass", 9, 9, {{"B", "pass"}}, false},
        {"set-up off the board", 9, 9, {{"W", "K10"}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SelfplayMove r = record(0, {}, {"B", "A1"});
        r.board_x_size = c.width;
        r.board_y_size = c.height;
        r.initial_stones = c.initial;
        EXPECT_EQ(live_game::create(r).has_value(), c.opens);
    }
    // A first move that does not read opens nothing either.
    EXPECT_FALSE(live_game::create(record(0, {}, {"X", "C3"})));
    EXPECT_FALSE(live_game::create(record(2, {{"B", "C3"}}, {"B", "D4"})));
}

TEST(LiveGames, TheRootHoldsThePlayersTheSetUpAndWhoStarts) {
    SelfplayMove r = record(0, {}, {"W", "E5"});
    r.black_player = "kata1-b40";
    r.initial_stones = {{"B", "C3"}, {"w", "G7"}};
    r.initial_player = "w";
    r.rules.komi = 6.5;
    const auto live = live_game::create(r);
    ASSERT_TRUE(live);
    const game::Game& g = live->game;
    EXPECT_EQ(root_property(g, "PB"), "kata1-b40");
    EXPECT_EQ(root_property(g, "PW"), "kata1-b18");
    EXPECT_EQ(root_property(g, "PL"), "W");
    EXPECT_EQ(g.komi(), 6.5);
    EXPECT_TRUE(live->players_differ);
    ASSERT_EQ(live->line.size(), 2u);
    const auto board = g.position(g.root());
    EXPECT_EQ(board->at(game::Point{2, 6}), 1);  // C3 counted from the bottom
    EXPECT_EQ(board->at(game::Point{6, 2}), 2);
    EXPECT_EQ(g.node_move(live->line[1])->color, game::Color::White);
    EXPECT_EQ(live->turns.at(0).root_info->visits, 100u);

    r.initial_player = "B";
    const auto black_first = live_game::create(r);
    ASSERT_TRUE(black_first);
    EXPECT_EQ(root_property(black_first->game, "PL"), std::nullopt);
}

TEST(LiveGames, RecordsAdvanceTheLineAndFillTheTurnsTheyName) {
    auto live = live_game::create(record(0, {}, {"B", "C3"}));
    ASSERT_TRUE(live);
    // A record two turns on brings the move it skipped with it.
    const auto caught_up =
        live_game::apply(*live, record(2, {{"B", "C3"}, {"W", "G7"}}, {"B", "pass"}));
    ASSERT_TRUE(caught_up);
    EXPECT_EQ(caught_up->from, 1u);
    ASSERT_EQ(caught_up->moves.size(), 2u);
    EXPECT_TRUE(caught_up->moves[1].is_pass());
    ASSERT_EQ(live->line.size(), 4u);
    EXPECT_EQ(live->turns.size(), 2u);  // turns 0 and 2

    // A late record of turn 1 fills its analysis once; the line stays.
    ASSERT_TRUE(live_game::apply(*live, record(1, {{"B", "C3"}}, {"W", "G7"})));
    SelfplayMove again = record(1, {{"B", "C3"}}, {"W", "G7"});
    again.root_info.visits = 999;
    const auto late = live_game::apply(*live, again);
    ASSERT_TRUE(late);
    EXPECT_TRUE(late->moves.empty());
    EXPECT_EQ(live->turns.at(1).root_info->visits, 101u);
    EXPECT_EQ(live->line.size(), 4u);

    // Too few earlier moves, or a bad one, change nothing.
    const auto before = live->line;
    EXPECT_FALSE(live_game::apply(*live, record(5, {{"B", "C3"}}, {"W", "A1"})));
    EXPECT_FALSE(live_game::apply(
        *live, record(4, {{"B", "C3"}, {"W", "G7"}, {"B", "pass"}, {"W", "Z9"}}, {"B", "A1"})));
    EXPECT_EQ(live->line, before);
    EXPECT_EQ(live->turns.count(4), 0u);
}

TEST(LiveGames, TheCopyForTheMainViewHasTheSameLine) {
    auto live = live_game::create(record(0, {}, {"B", "C3"}));
    ASSERT_TRUE(live);
    ASSERT_TRUE(live_game::apply(*live, record(1, {{"B", "C3"}}, {"W", "pass"})));
    const auto copy = live_game::copy_game(*live);
    ASSERT_TRUE(copy);
    ASSERT_EQ(copy->second.size(), 3u);
    EXPECT_EQ(*copy->first.position(copy->second.back()), *live->game.position(live->line.back()));
    EXPECT_EQ(root_property(copy->first, "PB"), "kata1-b18");

    // A game at its root copies as a root alone; a line that no longer matches the game's
    // main line gives no copy.
    live->game = game::new_game(9, 9, game::Rules{}, 7.5);
    live->line = {live->game.root()};
    const auto at_root = live_game::copy_game(*live);
    ASSERT_TRUE(at_root);
    EXPECT_EQ(at_root->second.size(), 1u);
    live->line.push_back(live->game.root());
    EXPECT_FALSE(live_game::copy_game(*live));
}

TEST(LiveGames, ATurnsAnalysisIsRecordedForTheMainViewsNode) {
    auto live = live_game::create(record(0, {}, {"B", "C3"}));
    ASSERT_TRUE(live);
    auto copy = live_game::copy_game(*live);
    ASSERT_TRUE(copy);
    review::Review view = review::make(std::move(copy->first), nullptr, {});
    const game::NodeKey node = copy->second[1];
    live_game::record_turn_analysis(view, node, live->turns.at(0));
    const auto* stored = review::analysis_of(view.analyses, node);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->source, review::source::CONTRIBUTE);
    ASSERT_TRUE(stored->root);
    EXPECT_DOUBLE_EQ(stored->root->winrate, 0.25);
}

TEST(LiveGames, TheFeedShowsTheBoardTheMoveCountAndTheLatestWinRate) {
    i18n::set_locales({"en"});
    SelfplayMove first = record(0, {}, {"B", "A9"});
    first.board_x_size = 19;
    first.board_y_size = 13;
    first.initial_stones = {{"W", "B13"}};
    auto live = live_game::create(first);
    ASSERT_TRUE(live);
    feed::FeedGame shown = live_game::feed_game(*live);
    EXPECT_EQ(shown.id, "0123456789abcdef");
    ASSERT_EQ(shown.stones.size(), 247u);
    // Row 0 first: B13 is the second point, A9 the first of row 4 (13 rows).
    EXPECT_EQ(shown.stones.find_first_not_of('.'), 1u);
    EXPECT_EQ(shown.stones[1], 'O');
    EXPECT_EQ(shown.stones[19 * 4], 'X');
    EXPECT_EQ(std::count(shown.stones.begin(), shown.stones.end(), '.'), 245);
    EXPECT_EQ(shown.last, (std::array<std::uint8_t, 2>{0, 4}));
    EXPECT_EQ(shown.label, "Move 1");
    EXPECT_EQ(shown.winrate, 0.25);
    EXPECT_FALSE(shown.ended);

    // A pass counts as a move but marks no point; the latest turn without root values gives
    // no win rate even though an earlier one had one.
    ASSERT_TRUE(live_game::apply(*live, record(1, {{"B", "A9"}}, {"W", "pass"})));
    live->turns.at(1).root_info.reset();
    shown = live_game::feed_game(*live);
    EXPECT_EQ(shown.last, std::nullopt);
    EXPECT_EQ(shown.label, "Move 2");
    EXPECT_EQ(shown.winrate, std::nullopt);

    // Uploaded is ended with or without a result; abandoned is ended with none.
    live->sgf_path = "/c/g.sgf";
    EXPECT_TRUE(live_game::feed_game(*live).ended);
    live->sgf_path.reset();
    live->abandoned = true;
    shown = live_game::feed_game(*live);
    EXPECT_TRUE(shown.ended);
    EXPECT_EQ(shown.result, std::nullopt);

    // A game at its root: no last move, zero moves.
    LiveGame fresh;
    fresh.line = {fresh.game.root()};
    shown = live_game::feed_game(fresh);
    EXPECT_EQ(shown.last, std::nullopt);
    EXPECT_EQ(shown.label, "Move 0");
    EXPECT_EQ(shown.stones, std::string(361, '.'));
    EXPECT_TRUE(live_game::feed_games({}).empty());
}

}  // namespace
}  // namespace moriv::app::training
