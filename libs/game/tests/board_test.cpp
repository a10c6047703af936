/*
 * Checks the board model: storage and hashing, captures and ko, suicide under the various rules,
 * forced stones, chain queries, text diagrams and handicap points. Positions are mostly drawn as
 * text, with X for Black (value 1), O for White (value 2) and coordinates as (column, row) from
 * the upper left. Moves go through board::play, which returns either a new board or the reason for
 * refusal, so a position can be reused after a move. hash_of_stones gives an independent value to
 * hold against a board's own hash.
 */
#include "moriv/game/board.h"

#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "moriv/game/zobrist.h"

namespace moriv::game {
namespace {

// A bad diagram records a failure and yields a default Board, so the test goes on to its own
// checks instead of dereferencing an error.
Board diagram(std::string_view text) {
    auto b = board::from_ascii(text);
    EXPECT_TRUE(b.has_value()) << (b ? "" : b.error());
    return b ? *b : Board();
}

// Recomputes the hash from the stones alone by XORing one key per stone. Captures, the ko point
// and the order of moves have no part in it.
std::uint64_t hash_of_stones(const Board& b) {
    std::uint64_t h = 0;
    for (std::uint8_t y = 0; y < b.height(); ++y) {
        for (std::uint8_t x = 0; x < b.width(); ++x) {
            if (auto c = color_of_stone(b.at({x, y})))
                h ^= ZobristTable::get().key({x, y}, *c);
        }
    }
    return h;
}

// No earlier positions: with this list the superko rule has nothing to refuse.
const PositionHashes NONE;

TEST(Board, HoldsExactlyItsOwnPointsAtEverySize) {
    // Unequal sides are included both ways, wide and tall, so that exchanging width and height
    // would show.
    const std::pair<std::uint8_t, std::uint8_t> sizes[] = {
        {2, 2}, {7, 13}, {19, 19}, {25, 25}, {25, 2}};
    for (const auto& [w, h] : sizes) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        Board b(w, h);
        ASSERT_EQ(b.points().size(), static_cast<std::size_t>(w) * h);
        // The last point is the last byte; a copy is independent of its source.
        const Point corner{static_cast<std::uint8_t>(w - 1), static_cast<std::uint8_t>(h - 1)};
        b.put(corner, 2);
        EXPECT_EQ(b.points().back(), 2);
        Board copy = b;
        copy.put(corner, 0);
        EXPECT_EQ(b.at(corner), 2);
        EXPECT_EQ(copy, Board(w, h));
        EXPECT_NE(copy, b);
        EXPECT_EQ(b.hash(), hash_of_stones(b));
    }
    // Boards of the same number of points but other sides differ.
    EXPECT_NE(Board(4, 9), Board(9, 4));
}

TEST(Zobrist, TableIsSplitMix64FromTheSeed) {
    // SplitMix64 from 0x5eed0f5eed0f5e, computed independently of the table's code.
    std::uint64_t state = 0x5eed0f5eed0f5eULL;
    // Each call advances the state, so the calls below must follow the order of the table's
    // entries.
    auto next = [&] {
        state += 0x9e3779b97f4a7c15ULL;
        std::uint64_t z = state;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    };
    const ZobristTable& t = ZobristTable::get();
    EXPECT_EQ(t.entry(0), next());
    EXPECT_EQ(t.entry(1), next());
    EXPECT_EQ(t.key({0, 0}, Color::Black), t.entry(0));
    EXPECT_EQ(t.key({0, 0}, Color::White), t.entry(1));
    // For x 1, y 2 and White the index is (1 + 104) * 2 + 1 = 211. The row stride is a fixed 52,
    // and key takes no board size, so a point has the same key on every board.
    EXPECT_EQ(t.key({1, 2}, Color::White), t.entry((1 + 52 * 2) * 2 + 1));
}

TEST(BoardCaptures, TakingALoneStoneMakesAKoThatSimpleKoRefuses) {
    // White at (1,1) has one liberty at (2,1); Black fills it and stands alone with one
    // liberty: the classic ko.
    Board b = diagram(R"(
        .XO.
        XO.O
        .XO.
    )");
    auto taken = board::play(b, Color::Black, {2, 1}, RulesKind::Japanese, NONE);
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->at({1, 1}), 0);
    EXPECT_EQ(taken->captures_of(Color::Black), 1u);
    EXPECT_EQ(taken->ko(), (Point{1, 1}));
    EXPECT_EQ(board::play(*taken, Color::White, {1, 1}, RulesKind::Japanese, NONE).error(),
              IllegalMove::Ko);

    // Under repeated-position rules the ko point is not looked at: the earlier positions are.
    PositionHashes earlier{b.hash(), taken->hash()};
    // Retaking at (1, 1) would restore the stones of b, whose hash is in the list. With NONE the
    // same move is accepted below and its hash equals b's, which confirms that the list alone
    // caused the refusal.
    EXPECT_EQ(board::play(*taken, Color::White, {1, 1}, RulesKind::TrompTaylor, earlier).error(),
              IllegalMove::Superko);
    auto retaken = board::play(*taken, Color::White, {1, 1}, RulesKind::TrompTaylor, NONE);
    ASSERT_TRUE(retaken);
    EXPECT_EQ(retaken->hash(), b.hash());
    EXPECT_EQ(retaken->captures_of(Color::White), 1u);
}

TEST(BoardCaptures, OnlyALoneCaptureByALoneStoneWithOneLibertyIsKo) {
    // Two stones taken at once.
    Board two = diagram(R"(
        .XX.
        XOO.
        .XX.
    )");
    // Black at (3, 1) fills the last liberty of the pair (1, 1) and (2, 1). With two points
    // opened, White cannot restore the position with a single stone.
    auto r = board::play(two, Color::Black, {3, 1}, RulesKind::Japanese, NONE);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->captures_of(Color::Black), 2u);
    EXPECT_EQ(r->ko(), std::nullopt);

    // The capturing stone has two liberties afterwards.
    Board libs = diagram(R"(
        .X...
        XO...
        .X...
    )");
    // After the capture the black stone at (2, 1) still has open points besides (1, 1), so White
    // playing at (1, 1) would not take it back.
    r = board::play(libs, Color::Black, {2, 1}, RulesKind::Japanese, NONE);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->captures_of(Color::Black), 1u);
    EXPECT_EQ(r->ko(), std::nullopt);

    // The capturing stone joins a larger chain.
    Board chain = diagram(R"(
        .XX
        XO.
        .XO
    )");
    r = board::play(chain, Color::Black, {2, 1}, RulesKind::Japanese, NONE);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->at({1, 1}), 0);
    EXPECT_EQ(r->ko(), std::nullopt);

    // The capturing stone joins a chain that is left with the one liberty of the taken stone:
    // every count a ko looks at is one, yet taking back captures two stones, so it is no ko.
    Board joined = diagram(R"(
        .XOO.
        XO.XO
        .XOO.
    )");
    r = board::play(joined, Color::Black, {2, 1}, RulesKind::Japanese, NONE);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->at({1, 1}), 0);
    EXPECT_EQ(r->captures_of(Color::Black), 1u);
    EXPECT_EQ(r->ko(), std::nullopt);
    // Plays the return move to prove the point: White at (1, 1) is accepted at once and takes both
    // (2, 1) and (3, 1), so the earlier position does not come back.
    auto back = board::play(*r, Color::White, {1, 1}, RulesKind::Japanese, NONE);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->captures_of(Color::White), 2u);
    EXPECT_EQ(back->at({2, 1}), 0);
    EXPECT_EQ(back->at({3, 1}), 0);
}

TEST(BoardSuicide, LoneStoneSuicideIsRefusedUnderEveryRuleSet) {
    Board b = diagram(R"(
        .X.
        X..
        ...
    )");
    // A rule set that allows suicide is added to the list to show that the refusal of a single
    // stone does not depend on that setting.
    KataRules suicidal = rules::ING_KATA_RULES;
    suicidal.suicide = true;
    const Rules all[] = {RulesKind::Japanese,     RulesKind::Chinese,     RulesKind::Korean,
                         RulesKind::AGA,          RulesKind::TrompTaylor, RulesKind::NewZealand,
                         RulesKind::StoneScoring, RulesKind::Ing,         Rules::custom(suicidal)};
    for (const Rules& r : all) {
        SCOPED_TRACE(rules::ru_text(r));
        auto played = board::play(b, Color::White, {0, 0}, r, NONE);
        ASSERT_FALSE(played);
        EXPECT_EQ(played.error(), IllegalMove::Suicide);
    }
}

TEST(BoardSuicide, ChainSuicideDependsOnTheRules) {
    Board b = diagram(R"(
        O.X.
        XX..
        ....
    )");

    // White at (1,0) joins (0,0): the chain of two has no liberty.
    struct Case {
        Rules rules;
        bool allowed;
    };

    const Case cases[] = {
        {RulesKind::Japanese, false},     {RulesKind::Chinese, false},
        {RulesKind::Korean, false},       {RulesKind::AGA, false},
        {RulesKind::StoneScoring, false}, {RulesKind::TrompTaylor, true},
        {RulesKind::NewZealand, true},    {RulesKind::Ing, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(rules::ru_text(c.rules));
        auto played = board::play(b, Color::White, {1, 0}, c.rules, NONE);
        // The refused cases carry an error and no board, so the loop moves on before the board
        // checks.
        if (!c.allowed) {
            ASSERT_FALSE(played);
            EXPECT_EQ(played.error(), IllegalMove::Suicide);
            continue;
        }
        ASSERT_TRUE(played);
        EXPECT_EQ(played->at({0, 0}), 0);
        EXPECT_EQ(played->at({1, 0}), 0);
        // The two white stones that remove themselves count as captures for Black, the opponent of
        // the player.
        EXPECT_EQ(played->captures_of(Color::Black), 2u);
        EXPECT_EQ(played->hash(), hash_of_stones(*played));
    }
}

TEST(BoardSuicide, ACaptureIsNeverSuicide) {
    // Black plays into the corner where it has no liberty, but takes the stones next to it.
    Board c = diagram(R"(
        .OX
        OX.
        X..
    )");
    // The white stones at (1, 0) and (0, 1) are separate chains that share (0, 0) as their last
    // liberty. Both must be removed before the black stone's own liberties are judged, or this
    // move would be refused.
    auto played = board::play(c, Color::Black, {0, 0}, RulesKind::Japanese, NONE);
    ASSERT_TRUE(played);
    EXPECT_EQ(played->captures_of(Color::Black), 2u);
    EXPECT_EQ(played->at({0, 0}), 1);
}

TEST(BoardPlay, OffBoardAndOccupiedComeFirst) {
    Board b(19, 19);
    EXPECT_EQ(board::play(b, Color::Black, {25, 0}, RulesKind::Japanese, NONE).error(),
              IllegalMove::OffBoard);
    EXPECT_EQ(board::play(b, Color::Black, {0, 19}, RulesKind::Japanese, NONE).error(),
              IllegalMove::OffBoard);
    Board ko = diagram(R"(
        .XO.
        XO.O
        .XO.
    )");
    auto taken = board::play(ko, Color::Black, {2, 1}, RulesKind::Japanese, NONE);
    ASSERT_TRUE(taken);
    // Puts a black stone on the ko point and then sets the ko explicitly, so that both reasons for
    // refusal hold at once. The expected error shows that occupation is tested before ko.
    Board occupied_ko = board::set_point(*taken, {1, 1}, 1);
    occupied_ko.set_ko(Point{1, 1});
    EXPECT_EQ(board::play(occupied_ko, Color::White, {1, 1}, RulesKind::Japanese, NONE).error(),
              IllegalMove::Occupied);
}

TEST(BoardHashes, SameStonesByTwoMoveOrdersHashAlikeWhateverTheCaptures) {
    // Order one: plain moves. Order two: a capture on the way, then the same stones again.
    Board a(9, 9);
    for (auto [c, p] :
         {std::pair{Color::Black, Point{2, 2}}, std::pair{Color::White, Point{6, 6}},
          std::pair{Color::Black, Point{2, 6}}, std::pair{Color::White, Point{6, 2}}}) {
        // The result is dereferenced without a check, so each move in these lists has to be legal.
        a = *board::play(a, c, p, RulesKind::Japanese, NONE);
    }
    Board b(9, 9);
    for (auto [c, p] :
         {std::pair{Color::Black, Point{2, 6}}, std::pair{Color::White, Point{6, 2}},
          std::pair{Color::Black, Point{2, 2}}, std::pair{Color::White, Point{6, 6}}}) {
        b = *board::play(b, c, p, RulesKind::Japanese, NONE);
    }
    EXPECT_EQ(a.hash(), b.hash());
    EXPECT_EQ(a.points().size(), 81u);
    EXPECT_TRUE(std::equal(a.points().begin(), a.points().end(), b.points().begin()));

    // White stone at (0,0) captured, then a white stone put back by setup: same stones,
    // different captures, same hash.
    Board c(9, 9);
    c = *board::play(c, Color::White, {0, 0}, RulesKind::Japanese, NONE);
    c = *board::play(c, Color::Black, {1, 0}, RulesKind::Japanese, NONE);
    c = *board::play(c, Color::Black, {0, 1}, RulesKind::Japanese, NONE);
    EXPECT_EQ(c.captures_of(Color::Black), 1u);
    // Board d gets the two black stones by setup, with no capture, while c reached the same stones
    // by taking one. Equal hashes with different capture counts show that captures stay out of the
    // hash.
    Board d(9, 9);
    d = board::set_point(d, {1, 0}, 1);
    d = board::set_point(d, {0, 1}, 1);
    EXPECT_EQ(c.hash(), d.hash());
    EXPECT_NE(c.captures(), d.captures());
    EXPECT_EQ(board::empty(9, 9).hash(), 0u);
}

TEST(BoardPlay, PassesAndForcedStones) {
    // force_play replaces what is there and removes chains left without liberties.
    Board b = diagram(R"(
        XO.
        ...
        ...
    )");
    // White at (0, 1) closes the last liberty of the black stone in the corner, whose other
    // neighbour is the white stone at (1, 0).
    Board f = board::force_play(b, Color::White, {0, 1});
    EXPECT_EQ(f.at({0, 0}), 0);  // black stone taken, no count
    EXPECT_EQ(f.captures_of(Color::White), 0u);
    Board g = board::force_play(b, Color::Black, {1, 0});  // replaces the white stone
    EXPECT_EQ(g.at({1, 0}), 1);
    // Replacing a stone must take the old stone's key out of the hash as well as add the new one;
    // recomputing from the stones would reveal a leftover key.
    EXPECT_EQ(g.hash(), hash_of_stones(g));
    // board::play refuses a lone stone without liberties; force_play accepts the move and then
    // removes the stone.
    Board self = board::force_play(diagram(".X\nX."), Color::White, {0, 0});
    EXPECT_EQ(self.at({0, 0}), 0);  // its own chain without liberty goes
}

TEST(BoardQueries, ChainsLibertiesAndLists) {
    Board b = diagram(R"(
        XX.O
        .X.O
        X..O
    )");
    std::vector<Point> chain = board::chain_at(b, {0, 0});
    EXPECT_EQ(chain.size(), 3u);
    EXPECT_EQ(chain.front(), (Point{0, 0}));
    // The liberties are (0, 1), (2, 0), (2, 1) and (1, 2). The first touches both (0, 0) and (1,
    // 1) but counts once.
    EXPECT_EQ(board::liberties(b, {0, 0}), 4u);
    EXPECT_TRUE(board::chain_at(b, {2, 0}).empty());
    EXPECT_EQ(board::region_stones_at(b, {0, 0}).size(), 4u);  // (0,2) through empty points
    const Point first[] = {{0, 0}, {1, 1}};
    // The point (1, 1) is in both lists and must be returned once, while (30, 30) is off the board
    // and must be dropped.
    const Point second[] = {{1, 1}, {30, 30}};
    EXPECT_EQ(board::stones_among(b, first, second), (std::vector<Point>{{0, 0}, {1, 1}}));
    // Here a repeated point is kept: (3, 0) comes back twice, and the empty (2, 0) is left out.
    const Point listed[] = {{3, 0}, {2, 0}, {3, 0}};
    EXPECT_EQ(board::occupied_among(b, listed), (std::vector<Point>{{3, 0}, {3, 0}}));
    EXPECT_EQ(board::stones_of_color(b, Color::White),
              (std::vector<std::string>{"da", "db", "dc"}));
    EXPECT_FALSE(board::is_empty(b));
    EXPECT_TRUE(board::is_empty(Board(5, 5)));
}

TEST(BoardDiagrams, FromAsciiReadsAndRefuses) {
    // Blank rows and the indentation are ignored, but spaces between marks count as empty points:
    // ". X ." is five wide with the stone in column 2.
    Board spaced = diagram("\n\n   . . .\n   . X .\n   . . .\n\n");
    EXPECT_EQ(spaced.width(), 5);
    EXPECT_EQ(spaced.height(), 3);
    EXPECT_EQ(spaced.at({2, 1}), 1);
    // Mixed line endings are read alike; a carriage return must not widen the row.
    Board small = diagram("..X\r\nO..\n...");
    EXPECT_EQ(small.width(), 3);
    EXPECT_EQ(small.at({2, 0}), 1);
    EXPECT_EQ(small.at({0, 1}), 2);
    EXPECT_EQ(small.hash(), hash_of_stones(small));
    EXPECT_EQ(board::from_ascii(" \n\t\n").error(),
              "Board::from_ascii: the diagram has no non-blank rows");
    // Rows are numbered from 0 in the message, so the second row is row 1.
    EXPECT_EQ(board::from_ascii("...\n..").error(),
              "Board::from_ascii: row 1 is 2 wide, expected 3");
    EXPECT_FALSE(board::from_ascii(std::string(26, '.')));
    EXPECT_EQ(board::to_ascii(small), "..X\nO..\n...\n");
}

TEST(BoardHandicap, FixedPointsInPlacingOrder) {
    auto texts = [](std::vector<Point> ps) {
        std::vector<std::string> out;
        for (Point p : ps)
            out.push_back(point::sgf_text(p));
        return out;
    };
    // The letters give column then row, counted from a: "pd" is (15, 3), in the upper right.
    EXPECT_EQ(texts(board::handicap_points(19, 19, 2)), (std::vector<std::string>{"pd", "dp"}));
    // The fifth point is the centre, "jj", after the four corners.
    EXPECT_EQ(texts(board::handicap_points(19, 19, 5)),
              (std::vector<std::string>{"pd", "dp", "pp", "dd", "jj"}));
    EXPECT_EQ(board::handicap_points(19, 19, 9).size(), 9u);
    EXPECT_EQ(board::handicap_points(19, 19, 8).size(), 8u);
    EXPECT_EQ(texts(board::handicap_points(9, 9, 3)), (std::vector<std::string>{"gc", "cg", "gg"}));
    // An empty list is the answer for unequal sides, for counts below 2 or above 9, and for a 15 x
    // 15 board.
    EXPECT_TRUE(board::handicap_points(13, 19, 3).empty());
    EXPECT_TRUE(board::handicap_points(19, 19, 10).empty());
    EXPECT_TRUE(board::handicap_points(19, 19, 1).empty());
    EXPECT_TRUE(board::handicap_points(15, 15, 4).empty());
}

TEST(IllegalMoves, KindWords) {
    // kind_word gives a lower-case word with a hyphen where needed, while display gives the
    // enumerator's spelling.
    EXPECT_EQ(kind_word(IllegalMove::OffBoard), "off-board");
    EXPECT_EQ(kind_word(IllegalMove::Superko), "superko");
    EXPECT_EQ(display(IllegalMove::Occupied), "Occupied");
}

}  // namespace
}  // namespace moriv::game
