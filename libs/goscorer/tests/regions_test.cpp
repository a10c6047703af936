/*
 * Runs the first stages of scoring on small drawn boards and checks single points of the grids
 * they fill. Building a Stages object parses the board and runs the stages in order: blocking
 * points, reach without and with them, regions, chains, macrochains. The later ones work on grids
 * that earlier ones filled, so an early error can show up in later results too. The tests then
 * read points as (row, column), and the last one carries on from there to the numbering of eyes.
 */
#include "regions.h"

#include <gtest/gtest.h>

#include "boards.h"
#include "eyes.h"
#include "model.h"

namespace moriv::goscorer {
namespace {

// Row first, then column. The call also keeps its comma inside round brackets; a bare Point{0, 1}
// in a test macro would be split into two arguments.
Point pt(int y, int x) {
    return Point{y, x};
}

struct Stages {
    // Stands first because the grids' initialisers read its height and width, and members are set
    // up in the order of their declaration.
    Context ctx;
    Grid<Color> blocks;
    // The strict pair is marked with no blocking points, the reach pair with them; regions are
    // built from the second pair.
    Grid<bool> strict_black, strict_white, reach_black, reach_white;
    Grid<int> region_ids, chain_ids, macrochain_ids;
    // The identifiers in the grids are indices into these vectors; NO_ID stands where a point
    // belongs to none.
    std::vector<ScoringRegion> regions;
    std::vector<Chain> chains;
    std::vector<Macrochain> macrochains;

    explicit Stages(const std::vector<std::string_view>& rows)
        : ctx(make(rows)),
          blocks(ctx.height(), ctx.width(), NONE),
          strict_black(ctx.height(), ctx.width(), false),
          strict_white(ctx.height(), ctx.width(), false),
          reach_black(ctx.height(), ctx.width(), false),
          reach_white(ctx.height(), ctx.width(), false),
          region_ids(ctx.height(), ctx.width(), NO_ID),
          chain_ids(ctx.height(), ctx.width(), NO_ID),
          macrochain_ids(ctx.height(), ctx.width(), NO_ID) {
        regions::mark_blocks(ctx, blocks);
        regions::mark_reach(ctx, nullptr, strict_black, strict_white);
        // Needs the blocks marked above; with nullptr in their place this would give the strict
        // grids again.
        regions::mark_reach(ctx, &blocks, reach_black, reach_white);
        regions::mark_regions(ctx, blocks, reach_black, reach_white, region_ids, regions);
        regions::mark_chains(ctx, region_ids, chain_ids, chains);
        regions::mark_macrochains(ctx, blocks, region_ids, chain_ids, chains, macrochain_ids,
                                  macrochains);
    }

    // Static, since it runs in the initialiser list, before the object has a member to work with.
    static Context make(const std::vector<std::string_view>& rows) {
        const auto pos = testing::parse(rows);
        return make_context(pos.stones, pos.dead);
    }
};

TEST(BlockingPoints, SmallBoardsFitNoInteriorPattern) {
    for (const auto& rows :
         {std::vector<std::string_view>{"."}, std::vector<std::string_view>{"X.", ".X"}}) {
        Stages s(rows);
        for (int y = 0; y < s.ctx.height(); ++y) {
            for (int x = 0; x < s.ctx.width(); ++x)
                EXPECT_EQ(s.blocks[pt(y, x)], NONE);
        }
    }
}

TEST(BlockingPoints, GapOnTheFirstLineIsBlack) {
    Stages s({
        "X.X..",
        ".....",
        ".....",
        "....O",
    });
    EXPECT_EQ(s.blocks[pt(0, 1)], BLACK);
    // The point itself is still reached by White, with blocking points or without.
    EXPECT_TRUE(s.reach_white[pt(0, 1)]);
    EXPECT_TRUE(s.strict_white[pt(0, 1)]);
}

TEST(BlockingPoints, OpponentsReachStopsAtABlockingPointButStrictReachPasses) {
    Stages s({
        "XXXXX",
        "O....",
        "XXXXX",
    });
    EXPECT_EQ(s.blocks[pt(1, 1)], BLACK);
    EXPECT_TRUE(s.reach_white[pt(1, 1)]);
    // White enters the blocking point (1,1) from (1,0) but does not go on, so the rest of the
    // corridor stays out of reach.
    EXPECT_FALSE(s.reach_white[pt(1, 4)]);
    EXPECT_TRUE(s.strict_white[pt(1, 4)]);
}

TEST(BlockingPoints, EdgePatternNeedsTwoRowsOnTheBoard) {
    Stages one_row({"X.X"});
    EXPECT_EQ(one_row.blocks[pt(0, 1)], NONE);
    Stages two_rows({"X.X", "..."});
    EXPECT_EQ(two_rows.blocks[pt(0, 1)], BLACK);
}

TEST(Regions, DeadStoneLetsReachThroughAndJoinsTheRegion) {
    Stages s({
        ".X...",
        "XoX..",
        ".X...",
        ".....",
        "O....",
    });
    EXPECT_TRUE(s.reach_black[pt(1, 1)]);
    EXPECT_NE(s.region_ids[pt(1, 1)], NO_ID);
    EXPECT_EQ(s.regions[static_cast<std::size_t>(s.region_ids[pt(1, 1)])].color, BLACK);

    Stages live({
        ".X...",
        "XOX..",
        ".X...",
    });
    EXPECT_FALSE(live.reach_black[pt(1, 1)]);
}

TEST(Regions, AreasJoinedThroughADamePointAreOneRegion) {
    Stages s({
        "..X.O..",
        "..X.O..",
        "XXX.OOO",
        "...X...",
        "...X...",
    });
    // (3,3) and (4,3) are black; (2,3) is reached by both colours and lies in no region,
    // but the fill runs through it, so the black areas left and right of the white wall's
    // end are one region.
    EXPECT_EQ(s.region_ids[pt(2, 3)], NO_ID);
    // Two points without a region would both hold NO_ID, so this check gives the next comparison
    // its meaning.
    EXPECT_NE(s.region_ids[pt(0, 0)], NO_ID);
    EXPECT_EQ(s.region_ids[pt(0, 0)], s.region_ids[pt(3, 3)]);
}

TEST(Chains, EmptyPointsSplitByDeadMarksAndStoneLibertiesAreEmptyNeighbours) {
    Stages s({
        "..,",
        ".X.",
        "...",
    });
    EXPECT_NE(s.chain_ids[pt(0, 0)], s.chain_ids[pt(0, 2)]);
    EXPECT_EQ(s.chain_ids[pt(0, 0)], s.chain_ids[pt(2, 2)]);
    const Chain& stone = s.chains[static_cast<std::size_t>(s.chain_ids[pt(1, 1)])];
    EXPECT_EQ(stone.liberties, (PointSet{{0, 1}, {1, 0}, {1, 2}, {2, 1}}));
    EXPECT_EQ(stone.points, (std::vector<Point>{{1, 1}}));
    const Chain& marked = s.chains[static_cast<std::size_t>(s.chain_ids[pt(0, 2)])];
    // A chain of empty points has liberties as well: the empty points beside it, not its own.
    EXPECT_EQ(marked.liberties, (PointSet{{0, 1}, {1, 2}}));
}

TEST(Macrochains, ChainsTouchingOneDamePointJoinButTerritoryKeepsThemApart) {
    Stages s({
        ".XO...",
        "XOO...",
        "XXO...",
        ".XO...",
        "XXO...",
        "OOO...",
    });
    // The corner stone touches the rest only through black's own corner point: two
    // macrochains.
    EXPECT_NE(s.region_ids[pt(0, 0)], NO_ID);
    EXPECT_NE(s.macrochain_ids[pt(0, 1)], s.macrochain_ids[pt(1, 0)]);

    // White's stone at (2,2) keeps the two black chains apart, so an equal identifier can come
    // only from the dame points between them.
    Stages joined({
        "X.O.X",
        "X...X",
        "XXOXX",
        "OO.OO",
        ".....",
    });
    // Both black chains reach the dame point (1,2) without a region: one macrochain.
    EXPECT_EQ(joined.region_ids[pt(1, 2)], NO_ID);
    EXPECT_EQ(joined.macrochain_ids[pt(0, 0)], joined.macrochain_ids[pt(0, 4)]);
}

TEST(Macrochains, BlackComesFirstAndEyesAreNumberedInReadingOrder) {
    Stages s({
        "O.OX.",
        "OOOXX",
        "XXXXX",
        ".X.X.",
    });
    // The only white chain starts the board, yet black's macrochain takes identifier 0.
    EXPECT_EQ(s.macrochain_ids[pt(2, 0)], 0);
    EXPECT_EQ(s.macrochain_ids[pt(0, 0)], 1);

    Grid<int> eye_ids(s.ctx.height(), s.ctx.width(), NO_ID);
    std::vector<Eye> eyes;
    eyes::mark_potential_eyes(s.ctx, s.region_ids, s.regions, s.macrochain_ids, s.macrochains,
                              eye_ids, eyes);
    EXPECT_EQ(eye_ids[pt(0, 1)], 0);
    EXPECT_EQ(eye_ids[pt(0, 4)], 1);
    EXPECT_EQ(eye_ids[pt(3, 0)], 2);
    // (3,2) takes number 3, so the last point of the board is 4.
    EXPECT_EQ(eye_ids[pt(3, 4)], 4);
    // Eyes are numbered by place, not by colour: eye 0 is White's, although White's macrochain
    // comes second.
    EXPECT_EQ(eyes[0].owner, WHITE);
    EXPECT_EQ(eyes[2].owner, BLACK);
}

}  // namespace
}  // namespace moriv::goscorer
