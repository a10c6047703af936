/*
 * Scores small drawn boards through area_scoring and territory_scoring and checks the answers
 * point by point or as drawn text. A board goes through parse, which yields a grid of stones and a
 * grid of dead marks; both go to the scorer, and ASSERT_TRUE shows that there is a result before
 * it is read. TERRITORY_CASES feeds two tests, one that checks the expected maps and one that
 * turns and mirrors the boards, so a row added there must hold under both. Upper-case letters are
 * living stones, lower-case ones dead, and a comma is an empty point marked dead.
 */
#include "moriv/goscorer/goscorer.h"

#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "boards.h"

namespace moriv::goscorer {
namespace {

using testing::parse;

// ---- shape check ----

TEST(ScoringGrids, ShapeFailuresComeBeforeAnyWork) {
    struct Case {
        const char* name;
        StoneGrid stones;
        DeadGrid dead;
        ScoringError expected;
    };

    // Where a case holds two faults, the expected error fixes which check comes first: stones {0,
    // 0}, {0} with a single mark must give RaggedRows, although the marks do not fit either. The
    // value 3 comes with marks of the right shape, so that no shape error hides BadStone.
    const std::vector<Case> cases = {
        {"no rows", {}, {}, ScoringError::NoRows},
        {"short second row",
         {{0, 0}, {0}},
         {{false, false}, {false, false}},
         ScoringError::RaggedRows},
        {"long second row",
         {{0, 0}, {0, 0, 0}},
         {{false, false}, {false, false}},
         ScoringError::RaggedRows},
        {"dead marks one row fewer",
         {{0, 0}, {0, 0}},
         {{false, false}},
         ScoringError::DeadMarksMismatch},
        {"dead mark row of another length",
         {{0, 0}, {0, 0}},
         {{false, false}, {false}},
         ScoringError::DeadMarksMismatch},
        {"ragged stones before mismatched marks",
         {{0, 0}, {0}},
         {{false}},
         ScoringError::RaggedRows},
        {"stone value past white", {{0, 3}}, {{false, false}}, ScoringError::BadStone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both entry points must refuse the grids with the same error, so a check changed for one
        // has to change for the other.
        auto area = area_scoring(c.stones, c.dead);
        ASSERT_FALSE(area);
        EXPECT_EQ(area.error(), c.expected);
        auto territory = territory_scoring(c.stones, c.dead, false);
        ASSERT_FALSE(territory);
        EXPECT_EQ(territory.error(), c.expected);
        EXPECT_FALSE(display(c.expected).empty());
    }
}

TEST(ScoringGrids, RowsOfLengthZeroPass) {
    const StoneGrid stones = {{}, {}};
    const DeadGrid dead = {{}, {}};
    auto area = area_scoring(stones, dead);
    ASSERT_TRUE(area);
    EXPECT_EQ(*area, (ColorGrid{{}, {}}));
    auto territory = territory_scoring(stones, dead, false);
    ASSERT_TRUE(territory);
    EXPECT_EQ(territory->size(), 2u);
    EXPECT_TRUE((*territory)[0].empty());
}

// ---- empty boards ----

TEST(ScoringEntryPoints, EmptyOrAllDeadBoardOwnsNothing) {
    // The second board has stones and marked empty points but no living stone, so nothing on it
    // can start a reach and it must score like the bare board.
    for (const auto& rows : {std::vector<std::string_view>{".....", ".....", "....."},
                             std::vector<std::string_view>{"xo.ox", "oxxo.", ".,,,."}}) {
        const auto pos = parse(rows);
        auto area = area_scoring(pos.stones, pos.dead);
        ASSERT_TRUE(area);
        EXPECT_EQ(testing::area_text(*area), ".....\n.....\n.....\n");
        auto territory = territory_scoring(pos.stones, pos.dead, false);
        ASSERT_TRUE(territory);
        for (const auto& row : *territory) {
            for (const PointScore& s : row) {
                EXPECT_TRUE(s.dame);
                EXPECT_EQ(s.territory, 0);
                EXPECT_EQ(s.seki, 0);
            }
        }
    }
}

// ---- area scoring ----

TEST(AreaScoring, DeadStonesNeitherStartNorStopReach) {
    const auto pos = parse({
        ".X.O.",
        "xX.Oo",
        ".X.O.",
    });
    auto area = area_scoring(pos.stones, pos.dead);
    ASSERT_TRUE(area);
    // Column 2 is reached by both; the dead stones belong to whoever surrounds them.
    EXPECT_EQ(testing::area_text(*area), "BB.WW\nBB.WW\nBB.WW\n");
}

TEST(AreaScoring, DeadStoneBehindLivingWallIsTheWallsColour) {
    const auto pos = parse({
        "..O.",
        "xO..",
        "O...",
    });
    // No living black stone is on the board and the dead one at (1,0) claims nothing, so White's
    // reach covers both sides of the diagonal wall.
    auto area = area_scoring(pos.stones, pos.dead);
    ASSERT_TRUE(area);
    EXPECT_EQ(testing::area_text(*area), "WWWW\nWWWW\nWWWW\n");
}

// ---- territory scoring on whole positions ----

struct TerritoryCase {
    // Becomes the suffix of the test's name, so it must be unique in the table and made of
    // letters, digits and underscores.
    const char* name;
    std::vector<std::string_view> board;
    // One character per point and a line break after each row, the last included, as in the three
    // maps that follow.
    const char* territory;
    // Lower-case b and w mark points in seki, the empty point of an eye as well as stones: with
    // one corner eye, (0,0) reads b like the three stones round it.
    const char* seki;
    // The digit is the value of the eye at that point, 0 on a living stone or in an eye worth
    // nothing; '-' stands at empty points that both colours reach.
    const char* eyes;
    // U marks an unscorable false eye. Such a point may lie in an eye of value 2, as (0,3) does in
    // the cut stone case, and still give no territory.
    const char* false_eyes;
};

class TerritoryPositions : public ::testing::TestWithParam<TerritoryCase> {};

TEST_P(TerritoryPositions, MatchExpectedOwners) {
    const TerritoryCase& c = GetParam();
    const auto pos = parse(c.board);
    auto result = territory_scoring(pos.stones, pos.dead, false);
    ASSERT_TRUE(result);
    EXPECT_EQ(testing::territory_text(*result), c.territory);
    EXPECT_EQ(testing::seki_text(*result), c.seki);
    EXPECT_EQ(testing::eye_text(*result), c.eyes);
    EXPECT_EQ(testing::false_eye_text(*result), c.false_eyes);
    // A living stone is never territory.
    for (std::size_t y = 0; y < pos.stones.size(); ++y) {
        for (std::size_t x = 0; x < pos.stones[y].size(); ++x) {
            if (pos.stones[y][x] != 0 && !pos.dead[y][x]) {
                EXPECT_EQ((*result)[y][x].territory, 0);
            }
        }
    }
}

// In these rows a group keeps its territory when the values of its separate eyes add up to 2, and
// is in seki below that. The two corner cases differ in one point, (1,1): with a white stone there
// the corner eye is worth 0 and the eye at (3,0) is worth 1, so Black is in seki; with a black
// stone the sum is 1 + 1 = 2 and both eyes become territory.
const TerritoryCase TERRITORY_CASES[] = {
    {"two_walls_and_dame",
     {".X.O.", ".X.O.", ".X.O.", ".X.O.", ".X.O."},
     "B...W\nB...W\nB...W\nB...W\nB...W\n",
     ".....\n.....\n.....\n.....\n.....\n",
     "20-02\n20-02\n20-02\n20-02\n20-02\n",
     ".....\n.....\n.....\n.....\n.....\n"},
    {"two_single_point_eyes_live",
     {"XXXXX", "X.X.X", "XXXXX", "OOOOO", "O...O"},
     ".....\n.B.B.\n.....\n.....\n.WWW.\n",
     ".....\n.....\n.....\n.....\n.....\n",
     "00000\n01010\n00000\n00000\n02220\n",
     ".....\n.....\n.....\n.....\n.....\n"},
    {"one_eye_in_the_corner_is_seki_not_territory",
     {".XO..", "XXO..", "OOO..", "....."},
     "...WW\n...WW\n...WW\nWWWWW\n",
     "bb...\nbb...\n.....\n.....\n",
     "10022\n00022\n00022\n22222\n",
     ".....\n.....\n.....\n.....\n"},
    {"mutual_life_without_eyes",
     {"XXXXXXX", "XOOOOOX", "XO.X.OX", "XOOOOOX", "XXXXXXX", "......."},
     ".......\n.......\n.......\n.......\n.......\nBBBBBBB\n",
     ".......\n.wwwww.\n.w.b.w.\n.wwwww.\n.......\n.......\n",
     "0000000\n0000000\n00-0-00\n0000000\n0000000\n2222222\n",
     ".......\n.......\n.......\n.......\n.......\n.......\n"},
    {"two_eyes_inside_the_opponents_area",
     {".O.OX...", "OO.OX...", "XXOOX...", ".XXXX...", "........"},
     "W.W..BBB\n..W..BBB\n.....BBB\nB....BBB\nBBBBBBBB\n",
     "........\n........\n........\n........\n........\n",
     "10100222\n00100222\n00000222\n20000222\n22222222\n",
     "........\n........\n........\n........\n........\n"},
    {"dead_stone_in_an_eye_is_territory",
     {"XXXXXXX", "X.X.XoX", "XXXXXXX", "OOOOOOO", "......."},
     ".......\n.B.B.B.\n.......\n.......\nWWWWWWW\n",
     ".......\n.......\n.......\n.......\n.......\n",
     "0000000\n0101010\n0000000\n0000000\n2222222\n",
     ".......\n.......\n.......\n.......\n.......\n"},
    {"corner_false_eye_leaves_one_eye",
     {".XO...", "XOO...", "XXO...", ".XO...", "XXO...", "OOO..."},
     "...WWW\n...WWW\n...WWW\n...WWW\n...WWW\n...WWW\n",
     "bb....\nb.....\nbb....\nbb....\nbb....\n......\n",
     "000222\n000222\n000222\n100222\n000222\n000222\n",
     "U.....\n......\n......\n......\n......\n......\n"},
    {"corner_eye_made_real_lives",
     {".XO...", "XXO...", "XXO...", ".XO...", "XXO...", "OOO..."},
     "B..WWW\n...WWW\n...WWW\nB..WWW\n...WWW\n...WWW\n",
     "......\n......\n......\n......\n......\n......\n",
     "100222\n000222\n000222\n100222\n000222\n000222\n",
     "......\n......\n......\n......\n......\n......\n"},
    {"cut_stone_between_two_real_eyes",
     {".XO..", "X.XO.", "XXXO.", "OOOO.", "....."},
     "B...W\n.B..W\n....W\n....W\nWWWWW\n",
     ".....\n.....\n.....\n.....\n.....\n",
     "10022\n01002\n00002\n00002\n22222\n",
     "...U.\n.....\n.....\n.....\n.....\n"},
};

INSTANTIATE_TEST_SUITE_P(Cases,
                         TerritoryPositions,
                         ::testing::ValuesIn(TERRITORY_CASES),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(TerritoryScoring, ScoringFalseEyesLetsUnscorablePointsCount) {
    const auto pos = parse({".XO..", "X.XO.", "XXXO.", "OOOO.", "....."});
    auto strict = territory_scoring(pos.stones, pos.dead, false);
    auto lenient = territory_scoring(pos.stones, pos.dead, true);
    ASSERT_TRUE(strict);
    ASSERT_TRUE(lenient);
    EXPECT_TRUE((*strict)[0][3].unscorable_false_eye);
    EXPECT_EQ((*strict)[0][3].territory, 0);
    EXPECT_EQ((*lenient)[0][3].territory, WHITE);
    EXPECT_EQ(testing::territory_text(*lenient), "B..WW\n.B..W\n....W\n....W\nWWWWW\n");
}

TEST(TerritoryScoring, DeadStoneOnUnscorablePointSpoilsItsNeighbours) {
    // The white stone at the top is marked dead although Black could not fill its point
    // safely; the points beside it must not be counted either.
    const auto pos = parse({".XO..", "X.XOo", "XXXO.", "OOOO.", "....."});
    auto result = territory_scoring(pos.stones, pos.dead, false);
    ASSERT_TRUE(result);
    for (std::size_t y = 0; y < pos.stones.size(); ++y) {
        for (std::size_t x = 0; x < pos.stones[y].size(); ++x) {
            const PointScore& s = (*result)[y][x];
            // This holds because false was passed; with true such a point can have an owner, as
            // (0,3) has in the lenient result above.
            if (s.unscorable_false_eye) {
                EXPECT_EQ(s.territory, 0);
            }
        }
    }
}

TEST(TerritoryScoring, OnlyMarkedStonesAreDead) {
    // The same white stone inside Black's eye, marked dead and not: unmarked it is alive by
    // the marks and its reach spoils Black's territory.
    const auto marked = parse({"XXXXXXX", "X..o..X", "XXXXXXX", "OOOOOOO", "......."});
    auto with_mark = territory_scoring(marked.stones, marked.dead, false);
    ASSERT_TRUE(with_mark);
    // The point under the dead stone counts too: columns 1 to 5 of row 1 are all Black's.
    EXPECT_EQ(testing::territory_text(*with_mark), ".......\n.BBBBB.\n.......\n.......\nWWWWWWW\n");

    const auto unmarked = parse({"XXXXXXX", "X..O..X", "XXXXXXX", "OOOOOOO", "......."});
    auto without_mark = territory_scoring(unmarked.stones, unmarked.dead, false);
    ASSERT_TRUE(without_mark);
    EXPECT_EQ(testing::territory_text(*without_mark),
              ".......\n.......\n.......\n.......\nWWWWWWW\n");
    // (1,2) is now reached by both colours, which leaves Black without an eye there; (1,3) is the
    // white stone itself, which carries its own colour in seki.
    EXPECT_TRUE((*without_mark)[1][2].dame);
    EXPECT_EQ((*without_mark)[1][3].seki, WHITE);
}

// ---- independence from the order points are visited in ----

// The eight ways to turn and mirror a grid.
template <typename T>
std::vector<std::vector<T>> transform(const std::vector<std::vector<T>>& grid, int symmetry) {
    // The grid needs at least one row, since the width is taken from the first, and all rows must
    // be as long as that one.
    const std::size_t h = grid.size();
    const std::size_t w = grid.front().size();
    // Bit 0 flips the rows, bit 1 the columns, and values from 4 up also swap the axes; 0 leaves
    // the grid as it is.
    const bool swap = symmetry >= 4;
    const bool flip_y = (symmetry & 1) != 0;
    const bool flip_x = (symmetry & 2) != 0;
    const std::size_t out_h = swap ? w : h;
    const std::size_t out_w = swap ? h : w;
    std::vector<std::vector<T>> out(out_h, std::vector<T>(out_w));
    for (std::size_t y = 0; y < h; ++y) {
        for (std::size_t x = 0; x < w; ++x) {
            // The flips use the source's height and width, so they come before the swap. In a grid
            // of 2 rows and 3 columns, symmetry 5 sends (0,2) first to (1,2) and then to (2,1) of
            // the 3 by 2 output.
            std::size_t ty = flip_y ? h - 1 - y : y;
            std::size_t tx = flip_x ? w - 1 - x : x;
            if (swap)
                std::swap(ty, tx);
            out[ty][tx] = grid[y][x];
        }
    }
    return out;
}

TEST(TerritoryScoring, AnswersDoNotDependOnVisitingOrder) {
    // Turning or mirroring the board changes the order in which every walk and every set
    // meets the points; the answers must turn with the board and nothing else.
    for (const TerritoryCase& c : TERRITORY_CASES) {
        SCOPED_TRACE(c.name);
        const auto pos = parse(c.board);
        auto base = territory_scoring(pos.stones, pos.dead, false);
        ASSERT_TRUE(base);
        auto base_area = area_scoring(pos.stones, pos.dead);
        ASSERT_TRUE(base_area);
        for (int s = 1; s < 8; ++s) {
            SCOPED_TRACE(s);
            // Stones and marks must be turned by the same symmetry, or the marks would fall on
            // other points.
            auto turned =
                territory_scoring(transform(pos.stones, s), transform(pos.dead, s), false);
            ASSERT_TRUE(turned);
            EXPECT_EQ(*turned, transform(*base, s));
            auto turned_area = area_scoring(transform(pos.stones, s), transform(pos.dead, s));
            ASSERT_TRUE(turned_area);
            EXPECT_EQ(*turned_area, transform(*base_area, s));
        }
    }
}

TEST(TerritoryScoring, GridsAreLeftUnchanged) {
    // The board has a dead stone, so a scorer that took dead stones off the caller's grid would be
    // noticed.
    const auto pos = parse({".XO..", "X.XOo", "XXXO.", "OOOO.", "....."});
    const auto copy = pos;
    auto result = territory_scoring(pos.stones, pos.dead, false);
    ASSERT_TRUE(result);
    EXPECT_EQ(pos.stones, copy.stones);
    EXPECT_EQ(pos.dead, copy.dead);
}

}  // namespace
}  // namespace moriv::goscorer
