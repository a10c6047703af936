/*
 * Checks the Score made from a board, a list of dead points, a counting method, a komi and a
 * handicap bonus, and the result text made from a Score. Small diagrams are read into boards and
 * scored by territory and by area; score differs from score_with in taking the method and the
 * bonus from the rules. The last test uses no board and fills a Score by hand, so it checks only
 * the text.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "moriv/game/board.h"
#include "moriv/game/score.h"

namespace moriv::game {
namespace {

Board scoring_diagram(std::string_view text) {
    // An unreadable diagram records a failure with the reader's message, and the 1 x 1 board then
    // lets the test run on without touching an absent value.
    auto b = board::from_ascii(text);
    EXPECT_TRUE(b) << (b ? "" : b.error());
    return b ? *b : Board(1, 1);
}

Point at(std::uint8_t x, std::uint8_t y) {
    return Point{x, y};
}

TEST(ScoringAPosition, EmptyBoardGivesKomiToWhiteUnderEitherMethod) {
    const Board b = board::empty(9, 9);
    // Empty points that touch no stone belong to nobody. Territory scoring lists all 81 as dame,
    // while area scoring leaves the list empty. Komi stays out of both totals and enters only in
    // the result text.
    const Score area = board::score_with(b, {}, false, 6.5, 0);
    EXPECT_TRUE(area.black_territory.empty());
    EXPECT_TRUE(area.white_territory.empty());
    EXPECT_TRUE(area.dame.empty());
    EXPECT_EQ(area.black_total, 0);
    EXPECT_EQ(area.white_total, 0);
    EXPECT_EQ(board::result_text(area), "W+6.5");

    const Score territory = board::score_with(b, {}, true, 6.5, 0);
    EXPECT_EQ(territory.dame.size(), 81u);
    EXPECT_TRUE(territory.seki.empty());
    EXPECT_TRUE(territory.territory_method);
    EXPECT_EQ(board::result_text(territory), "W+6.5");
}

// Black's wall on column 1 and White's on column 3; a white stone marked dead in Black's
// corner.
constexpr std::string_view SPLIT = "OX.O.\n.X.O.\n.X.O.\n.X.O.\n.X.O.\n";

TEST(ScoringAPosition, DeadStoneCountsTwiceByTerritoryAndOnceByArea) {
    const Board b = scoring_diagram(SPLIT);
    const std::vector<Point> dead = {at(0, 0)};

    // With the white stone removed, column 0 is wholly Black's: 5 points and 1 prisoner make 6
    // against White's 5.
    const Score territory = board::score_with(b, dead, true, 0, 0);
    EXPECT_EQ(territory.black_territory,
              (std::vector<Point>{at(0, 0), at(0, 1), at(0, 2), at(0, 3), at(0, 4)}));
    EXPECT_EQ(territory.white_territory.size(), 5u);
    EXPECT_EQ(territory.black_stones_or_prisoners, 1);
    EXPECT_EQ(territory.white_stones_or_prisoners, 0);
    EXPECT_EQ(territory.black_total, 6);
    EXPECT_EQ(territory.white_total, 5);
    EXPECT_EQ(territory.dame.size(), 5u);  // column 2
    EXPECT_EQ(board::result_text(territory), "B+1");

    // By area the dead stone earns no prisoner: each side has 5 points and 5 living stones, so it
    // is 10 against 10.
    const Score area = board::score_with(b, dead, false, 0, 0);
    EXPECT_EQ(area.black_territory.size(), 5u);
    EXPECT_EQ(area.black_stones_or_prisoners, 5);
    EXPECT_EQ(area.white_stones_or_prisoners, 5);
    EXPECT_TRUE(area.dame.empty());
    EXPECT_EQ(board::result_text(area), "Jigo");
}

TEST(ScoringAPosition, CapturesCountAsPrisonersByTerritoryOnly) {
    Board b = scoring_diagram(SPLIT);
    // The captures set for Black count as Black's own prisoners. Area scoring fills the same field
    // with living stones, so the 5 below is the wall and not the 3 captures.
    b.set_captures(Color::Black, 3);
    b.set_captures(Color::White, 1);
    const Score territory = board::score_with(b, {}, true, 0, 0);
    EXPECT_EQ(territory.black_stones_or_prisoners, 3);
    EXPECT_EQ(territory.white_stones_or_prisoners, 1);
    const Score area = board::score_with(b, {}, false, 0, 0);
    EXPECT_EQ(area.black_stones_or_prisoners, 5);
}

TEST(ScoringAPosition, DeadMarksOnEmptyOrOffBoardPointsAreIgnored) {
    const Board b = scoring_diagram(SPLIT);
    const Score plain = board::score_with(b, {}, true, 0, 0);
    // The first two points are empty, the next two lie one step past the right and bottom edges of
    // the 5 x 5 board, and the last is far outside.
    const std::vector<Point> noise = {at(2, 2), at(4, 0), at(5, 0), at(0, 5), at(200, 200)};
    EXPECT_EQ(board::score_with(b, noise, true, 0, 0), plain);
    EXPECT_EQ(board::score_with(b, noise, false, 0, 0), board::score_with(b, {}, false, 0, 0));
}

TEST(ScoringAPosition, OrderOfTheDeadPointsDoesNotMatter) {
    const Board b = scoring_diagram(
        "OX.OX\n"
        ".X.O.\n"
        "OXXO.\n"
        ".XOOX\n"
        ".X.O.\n");
    std::vector<Point> dead = {at(0, 0), at(0, 2), at(4, 0), at(4, 3), at(2, 3)};
    // next_permutation stops after the highest order, so an unsorted start would skip some of the
    // 120 orders of these five points.
    std::sort(dead.begin(), dead.end());
    const Score first = board::score_with(b, dead, true, 0, 0);
    const Score first_area = board::score_with(b, dead, false, 0, 0);
    do {
        EXPECT_EQ(board::score_with(b, dead, true, 0, 0), first);
        EXPECT_EQ(board::score_with(b, dead, false, 0, 0), first_area);
    } while (std::next_permutation(dead.begin(), dead.end()));
}

TEST(ScoringAPosition, RulesChooseMethodAndHandicapBonus) {
    struct Case {
        const char* name;
        Rules rules;
        std::uint32_t handicap;
        double bonus;
        bool territory;
    };

    KataRules custom;
    custom.scoring = KataScoring::Area;
    custom.white_handicap_bonus = KataHandicapBonus::NMinus1;
    // A handicap of 1 earns no bonus even under Chinese rules, which otherwise give the full
    // count. AGA turns 4 into 3 and the custom N-1 rules turn 2 into 1.
    const Case cases[] = {
        {"Japanese, handicap 4", RulesKind::Japanese, 4, 0, true},
        {"Korean, handicap 2", RulesKind::Korean, 2, 0, true},
        {"Chinese, handicap 4", RulesKind::Chinese, 4, 4, false},
        {"Ing, handicap 4", RulesKind::Ing, 4, 4, false},
        {"AGA, handicap 4", RulesKind::AGA, 4, 3, false},
        {"Tromp-Taylor, handicap 4", RulesKind::TrompTaylor, 4, 0, false},
        {"Chinese, handicap 1", RulesKind::Chinese, 1, 0, false},
        {"AGA, handicap 1", RulesKind::AGA, 1, 0, false},
        {"Custom N-1, handicap 2", Rules::custom(custom), 2, 1, false},
    };
    const Board b = board::empty(5, 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Score s = board::score(b, {}, c.rules, 0.5, c.handicap);
        EXPECT_EQ(s.white_bonus, c.bonus);
        EXPECT_EQ(s.territory_method, c.territory);
        EXPECT_EQ(s.komi, 0.5);
    }
}

TEST(ResultText, WritesTheMarginInFull) {
    struct Case {
        double black, white, komi, bonus;
        const char* expected;
    };

    // The margin is black minus white, komi and bonus: 10 - 8 - 0.5 - 1 gives B+0.5, and a komi of
    // -3 gives Black 3. A difference of 1e-10 is a tie, so a rounding error does not name a
    // winner.
    const Case cases[] = {
        {10, 10, 0, 0, "Jigo"},      {10, 10 - 1e-10, 0, 0, "Jigo"}, {20, 13, 0, 0, "B+7"},
        {10, 10, 6.5, 0, "W+6.5"},   {10, 8, 0.5, 1, "B+0.5"},       {10.25, 10, 0, 0, "B+0.25"},
        {10, 10.25, 0, 0, "W+0.25"}, {0, 0, -3, 0, "B+3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        Score s;
        s.black_total = c.black;
        s.white_total = c.white;
        s.komi = c.komi;
        s.white_bonus = c.bonus;
        EXPECT_EQ(board::result_text(s), c.expected);
    }
}

}  // namespace
}  // namespace moriv::game
