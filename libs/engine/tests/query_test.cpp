/*
 * Builds engine queries from small SGF records and checks the position, moves and options they
 * carry. Each record is parsed into a game, a node is chosen, and query::build turns the path to
 * that node into initial stones, a player and a move list; some tests go on to the encoded line.
 * The thread running through them is where the position starts: at the root, or at the last setup
 * node on the path, with later moves listed after it. One test checks the move lists against a
 * separate, simpler computation, and the last covers the error texts.
 */
#include "moriv/engine/query.h"

#include <gtest/gtest.h>

#include "moriv/game/record.h"
#include "moriv/sgf/parser.h"

namespace moriv::engine {
namespace {

// The text must hold a valid record; the first game of the collection is used, and it is moved out
// of the local result.
game::Game game_of(std::string_view sgf_text) {
    auto parsed = sgf::parser::parse(sgf_text);
    EXPECT_TRUE(parsed);
    auto g = game::from_sgf_tree(parsed->collection.at(0));
    EXPECT_TRUE(g);
    return std::move(*g);
}

// The query id is left empty, which is why the expected lines show "id":"". When the build fails,
// the returned empty string makes the caller's comparison fail as well.
std::string line_for(const game::Game& g, game::NodeKey node, const AnalysisRequest& r = {}) {
    auto q = query::build(g, node, "", r);
    EXPECT_TRUE(q);
    return q ? protocol::encode_command(*q) : "";
}

game::NodeKey last(const game::Game& g) {
    return g.main_line().back();
}

TEST(InitialStones, ListInPointOrderWithCornersNamedFromTheBottomRow) {
    game::Board b(19, 19);
    EXPECT_TRUE(query::initial_stones(b, 19).empty());
    b.put({0, 0}, 1);
    b.put({18, 18}, 2);
    b.put({8, 3}, 2);
    // The order is row by row from the top, not the order of placing: {18,18} was put second but
    // is listed last.
    EXPECT_EQ(query::initial_stones(b, 19),
              (std::vector<Stone>{{"B", "A19"}, {"W", "J16"}, {"W", "T1"}}));
    // A corner filled completely leaves its chain without liberties: not sent.
    game::Board full(2, 2);
    for (std::uint8_t i = 0; i < 4; ++i)
        full.put({static_cast<std::uint8_t>(i % 2), static_cast<std::uint8_t>(i / 2)}, 1);
    EXPECT_TRUE(query::initial_stones(full, 2).empty());
}

// With an empty board neither initialStones nor initialPlayer is written. The turn to analyze is
// 0, the position before any move, and both ownership flags are sent as false.
TEST(QueryBuilding, RootOfAnEmptyGame) {
    auto g = game_of("(;GM[1]SZ[19]KM[7.5]RU[Japanese])");
    EXPECT_EQ(
        line_for(g, g.root()),
        R"({"analyzeTurns":[0],"boardXSize":19,"boardYSize":19,"id":"","includeMovesOwnership":false,)"
        R"("includeOwnership":false,"komi":7.5,"moves":[],"overrideSettings":{"reportAnalysisWinratesAs":"BLACK"},)"
        R"("rules":"japanese"})"
        "\n");
}

// A pass counts as a turn, so three moves give analyzeTurns [3]. max_time ends up inside
// overrideSettings, while report_every becomes a top-level key. On 9 rows, cc is column C and row
// 9 - 2 = 7.
TEST(QueryBuilding, MovesFromTheRootWithAPass) {
    auto g = game_of("(;GM[1]SZ[9]KM[6.5]RU[Chinese];B[ee];W[];B[cc])");
    AnalysisRequest r;
    r.max_visits = 100;
    r.include_ownership = true;
    r.include_policy = true;
    r.report_every = 0.5;
    r.max_time = 2.0;
    EXPECT_EQ(
        line_for(g, last(g), r),
        R"({"analyzeTurns":[3],"boardXSize":9,"boardYSize":9,"id":"","includeMovesOwnership":false,)"
        R"("includeOwnership":true,"includePolicy":true,"komi":6.5,"maxVisits":100,)"
        R"("moves":[["B","E5"],["W","pass"],["B","C7"]],)"
        R"("overrideSettings":{"maxTime":2.0,"reportAnalysisWinratesAs":"BLACK"},)"
        R"("reportDuringSearchEvery":0.5,"rules":"chinese"})"
        "\n");
}

TEST(QueryBuilding, HandicapStonesAreInitialStonesWithTheirPlayer) {
    auto g = game_of("(;GM[1]SZ[9]HA[2]KM[0.5]AB[cc][gg];W[ee])");
    auto q = query::build(g, g.root(), "h", {});
    ASSERT_TRUE(q);
    EXPECT_EQ(q->initial_stones, (std::vector<Stone>{{"B", "C7"}, {"B", "G3"}}));
    EXPECT_EQ(q->initial_player, "W");
    // HA[1] with a stone on the board: the board is not empty, so the player is still named
    // (as the game model has it).
    auto one = game_of("(;GM[1]SZ[9]HA[1]AB[cc])");
    auto q1 = query::build(one, one.root(), "h", {});
    ASSERT_TRUE(q1);
    // Compared with the game's own answer instead of a fixed letter, so the two must agree
    // whatever the handicap rule says.
    EXPECT_EQ(q1->initial_player, std::string(game::color_letter(one.to_play(one.root()))));
    EXPECT_TRUE(q->moves.empty());
    // One move further on, the root's stones remain the start and just White's move enters the
    // list.
    auto deeper = query::build(g, last(g), "h", {});
    ASSERT_TRUE(deeper);
    EXPECT_EQ(deeper->moves, (std::vector<Stone>{{"W", "E5"}}));
}

// The two moves before AB[gg] are folded into the initial stones, so the list holds just the two
// after it and the turn is 2, not 4.
TEST(QueryBuilding, AnEditNodeStartsThePosition) {
    auto g = game_of("(;GM[1]SZ[9];B[ee];W[cc];AB[gg];W[gc];B[dd])");
    auto q = query::build(g, last(g), "e", {});
    ASSERT_TRUE(q);
    EXPECT_EQ(q->initial_stones, (std::vector<Stone>{{"W", "C7"}, {"B", "E5"}, {"B", "G3"}}));
    EXPECT_EQ(q->initial_player, "B");  // the game's player to move at the edit node
    EXPECT_EQ(q->moves, (std::vector<Stone>{{"W", "G7"}, {"B", "D6"}}));
    EXPECT_EQ(q->analyze_turns, (std::vector<std::uint32_t>{2}));
}

// No stone is added or removed at PL[B], yet it restarts the position: the first move becomes an
// initial stone, and Black's second move is the first one listed.
TEST(QueryBuilding, PlayerToMoveAloneMakesASetupNode) {
    auto g = game_of("(;GM[1]SZ[9];B[ee];PL[B];B[cc])");
    auto q = query::build(g, last(g), "p", {});
    ASSERT_TRUE(q);
    EXPECT_EQ(q->initial_stones, (std::vector<Stone>{{"B", "E5"}}));
    EXPECT_EQ(q->initial_player, "B");
    EXPECT_EQ(q->moves, (std::vector<Stone>{{"B", "C7"}}));
}

// The black stone on A1 has two neighbours, A2 and B1, both white, so it has no liberty and is
// dropped. The white stones stay.
TEST(QueryBuilding, SetupStonesWithoutLibertiesAreLeftOut) {
    auto g = game_of("(;GM[1]SZ[9]AB[ai]AW[ah][bi])");
    auto q = query::build(g, g.root(), "l", {});
    ASSERT_TRUE(q);
    EXPECT_EQ(q->initial_stones, (std::vector<Stone>{{"W", "A2"}, {"W", "B1"}}));
}

// White is to move after B[ee], so the extra moves are coloured W, B, W, with the pass taking its
// turn. Black is then next, and the restriction is made for Black. The requested ownership flags
// come back false because first_move is set.
TEST(QueryBuilding, ExtraMovesAlternateAndFirstMoveDropsOwnership) {
    auto g = game_of("(;GM[1]SZ[9];B[ee])");
    AnalysisRequest r;
    r.include_ownership = true;
    r.include_moves_ownership = true;
    r.first_move = CandidateMove::at({2, 2});
    r.moves = {CandidateMove::pass(), CandidateMove::at({0, 8})};
    r.restriction = restriction::Avoid{{CandidateMove::at({1, 1}), CandidateMove::pass()}};
    auto q = query::build(g, last(g), "x", r);
    ASSERT_TRUE(q);
    EXPECT_EQ(q->moves, (std::vector<Stone>{{"B", "E5"}, {"W", "C7"}, {"B", "pass"}, {"W", "A1"}}));
    EXPECT_EQ(q->include_ownership, false);
    EXPECT_EQ(q->include_moves_ownership, false);
    ASSERT_EQ(q->avoid_moves.size(), 1u);
    EXPECT_EQ(q->avoid_moves[0], (MoveRestriction{"B", {"B8", "pass"}, 1}));
    EXPECT_EQ(q->analyze_turns, (std::vector<std::uint32_t>{4}));
}

// Regions are turned into their opposite, a list of points to avoid, sent once for each colour.
TEST(QueryBuilding, RegionsBecomeTwoRestrictions) {
    auto g = game_of("(;GM[1]SZ[3])");
    AnalysisRequest whole;
    // The region covers the whole 3x3 board, so nothing is left to avoid, but both restrictions
    // are still sent with empty lists.
    whole.restriction =
        restriction::Regions{{game::Region{2, 2, 0, 0}}, {}};  // corners in any order
    auto q = query::build(g, g.root(), "r", whole);
    ASSERT_TRUE(q);
    ASSERT_EQ(q->avoid_moves.size(), 2u);
    EXPECT_EQ(q->avoid_moves[0], (MoveRestriction{"B", {}, 1}));
    EXPECT_EQ(q->avoid_moves[1], (MoveRestriction{"W", {}, 1}));

    AnalysisRequest part;
    // The first list allows the four points A3, B3, A2 and B2; the second takes B2 away again.
    // That leaves 9 - 4 + 1 = 6 points to avoid, in row order from the top.
    part.restriction = restriction::Regions{{game::Region{0, 0, 1, 1}}, {game::Region{1, 1, 1, 1}}};
    q = query::build(g, g.root(), "r", part);
    ASSERT_TRUE(q);
    EXPECT_EQ(q->avoid_moves[0].moves,
              (std::vector<std::string>{"C3", "B2", "C2", "A1", "B1", "C1"}));

    // With no region in either list there is no restriction at all, unlike the whole-board case
    // above.
    AnalysisRequest empty;
    empty.restriction = restriction::Regions{};
    q = query::build(g, g.root(), "r", empty);
    ASSERT_TRUE(q);
    EXPECT_TRUE(q->avoid_moves.empty());
}

TEST(QueryBuilding, DetachedNodeAndLargestBoard) {
    auto g = game_of("(;GM[1]SZ[9];B[ee];W[cc])");
    auto cut = last(g);
    // The key is kept after its node is cut off, and build must answer with an error instead of a
    // query.
    g.detach(cut);
    auto q = query::build(g, cut, "d", {});
    ASSERT_FALSE(q);
    EXPECT_EQ(display(q.error()), "node is not in the game");
    EXPECT_EQ(display(EngineError(engine_error::Query{q.error()})),
              "failed to build query: node is not in the game");
    EXPECT_EQ(display(QueryError{QueryError::Kind::BoardTooBig, 26, 19}),
              "board 26x19 exceeds what KataGo coordinates can name");

    auto big = game_of("(;GM[1]SZ[25];B[yy])");
    auto ok = query::build(big, last(big), "b", {});
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->moves, (std::vector<Stone>{{"B", "Z1"}}));
}

// The moves of a node's query as they were made before the list was built in one pass: the
// setup nodes found first, then each move after the last of them read on its own.
std::vector<Stone> moves_of_the_path(const game::Game& g, game::NodeKey node) {
    // Index 0 is the root. The search for setup nodes starts at 1, because the root's own setup is
    // already the start of the position.
    const auto path = g.path_to(node);
    std::size_t first = 0;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const game::Node& n = g.entry(path[i]);
        if (!n.black_setup().empty() || !n.white_setup().empty() || !n.cleared_setup().empty() ||
            n.player_to_move())
            first = i + 1;
    }
    std::vector<Stone> out;
    // Starting after the setup node leaves out a move made on that same node, as in W[cc]AB[gg]:
    // it belongs to the start position. Nodes without a move are skipped.
    for (std::size_t i = first; i < path.size(); ++i) {
        if (const auto m = g.node_move(path[i]))
            out.push_back(Stone{std::string(game::color_letter(m->color)),
                                game::point::move_text(m->vertex, g.height())});
    }
    return out;
}

// Every node of records with variations, passes, repeated points, setup at the root, setup
// nodes down the line (one with a move of its own) and the largest board's far corner.
TEST(QueryBuilding, EveryNodesMovesAreThoseAfterItsLastSetupNode) {
    // In the third record the last setup node is PL[W], so its final node lists three moves: W on
    // dd, Black's pass and W on aa. At the PL node itself the list is empty and the turn is 0.
    const char* records[] = {
        "(;GM[1]SZ[9];B[ee];W[];B[cc](;W[ee];B[cc];W[])(;W[gg];B[ee]))",
        "(;GM[1]SZ[9]HA[2]AB[cc][gg];W[ee];B[dd];W[ee])",
        "(;GM[1]SZ[9];B[ee];W[cc];AE[ee]AB[gg];W[gc];PL[W];W[dd];B[];W[aa])",
        "(;GM[1]SZ[13];B[ee];W[cc]AB[gg];B[aa](;W[mm];AW[ab];B[bb])(;W[ll]))",
        "(;GM[1]SZ[25];B[yy];W[aa];B[ya];W[ay];B[yy])",
    };
    for (const char* record : records) {
        SCOPED_TRACE(record);
        const game::Game g = game_of(record);
        for (const game::NodeKey node : g.all_nodes()) {
            auto q = query::build(g, node, "m", {});
            ASSERT_TRUE(q);
            const auto expected = moves_of_the_path(g, node);
            EXPECT_EQ(q->moves, expected);
            EXPECT_EQ(q->analyze_turns,
                      (std::vector<std::uint32_t>{static_cast<std::uint32_t>(expected.size())}));
        }
    }
}

TEST(EngineErrors, EachKindHasItsLogTextAndItsWord) {
    struct Case {
        EngineError error;
        std::string text;
        std::string_view word;
    };

    const std::vector<Case> cases = {
        {engine_error::NotRunning{"no process"}, "engine is not running: no process",
         "not-running"},
        {engine_error::Write{"channel closed"}, "failed to write to engine: channel closed",
         "write"},
        {engine_error::Query{QueryError{QueryError::Kind::BoardTooBig, 26, 19}},
         "failed to build query: board 26x19 exceeds what KataGo coordinates can name", "query"},
    };
    // The table must have one case for each alternative of EngineError, in the variant's order:
    // this line checks the count and the index check below the order. Adding a kind without a case
    // fails here.
    ASSERT_EQ(cases.size(), std::variant_size_v<EngineError>);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].text);
        EXPECT_EQ(cases[i].error.index(), i);
        EXPECT_EQ(display(cases[i].error), cases[i].text);
        EXPECT_EQ(kind_word(cases[i].error), cases[i].word);
    }
}

}  // namespace
}  // namespace moriv::engine
