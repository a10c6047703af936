#include "eyes.h"

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "boards.h"
#include "model.h"
#include "regions.h"

namespace moriv::goscorer {
namespace {

// The top row holds the eye between black walls; below it a solid black row, a white wall
// and White's open area, so that Black's group stands alone.
TEST(EyeValues, FollowTheShapeOfTheEye) {
    struct Case {
        const char* name;
        const char* top_row;
        int eye_column;
        std::int32_t expected;
    };

    const Case cases[] = {
        {"one point", "X.XXXXXXXX", 1, 1},        {"straight two", "X..XXXXXXX", 1, 1},
        {"straight three", "X...XXXXXX", 2, 2},   {"straight six", "X......XXX", 3, 2},
        {"five dead stones", "XoooooXXXX", 1, 1}, {"eight dead stones", "XooooooooX", 4, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string top = c.top_row;
        const auto pos = testing::parse({top, "XXXXXXXXXX", "OOOOOOOOOO", ".........."});
        auto result = territory_scoring(pos.stones, pos.dead, false);
        ASSERT_TRUE(result);
        EXPECT_EQ((*result)[0][static_cast<std::size_t>(c.eye_column)].eye_value, c.expected);
    }
}

// An eye of dead white stones on the top row, some of them marked as false eye points so that
// every real point sits beside a false one: no point is secured, none is playable and the
// dead-stone shapes score low, so only the count of dead stones on real points gives the eye
// a value. Four are worth nothing, five to seven one eye, eight two.
TEST(EyeValues, DeadStonesOnRealPointsCountFromFiveUp) {
    struct Case {
        const char* eye;  // F: a dead stone on a false eye point, R: one on a real point
        std::int32_t expected;
    };

    const Case cases[] = {
        {"FRRFRRF", 0},      {"FRRFRRFRF", 1},     {"FRRFRRFRRF", 1},
        {"FRRFRRFRRFRF", 1}, {"FRRFRRFRRFRRF", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.eye);
        const std::string eye = c.eye;
        const std::size_t width = eye.size() + 2;
        std::string top = "X" + std::string(eye.size(), 'o') + "X";
        const auto pos = testing::parse(
            {top, std::string(width, 'X'), std::string(width, 'O'), std::string(width, '.')});
        const Context ctx = make_context(pos.stones, pos.dead);
        Grid<int> region_ids(ctx.height(), ctx.width(), NO_ID);
        Grid<int> chain_ids(ctx.height(), ctx.width(), NO_ID);
        std::vector<Chain> chains;
        regions::mark_chains(ctx, region_ids, chain_ids, chains);
        Grid<bool> false_eyes(ctx.height(), ctx.width(), false);
        Eye e;
        e.owner = BLACK;
        e.region = 0;
        for (std::size_t i = 0; i < eye.size(); ++i) {
            const Point p{0, static_cast<int>(i) + 1};
            e.points.insert(p);
            if (eye[i] == 'F')
                false_eyes[p] = true;
        }
        std::vector<Eye> eyes{e};
        eyes::mark_eye_values(ctx, chain_ids, chains, false_eyes, eyes);
        EXPECT_EQ(eyes[0].real_points.size(),
                  static_cast<std::size_t>(std::count(eye.begin(), eye.end(), 'R')));
        EXPECT_EQ(eyes[0].eye_value, c.expected);
    }
}

TEST(EyeValues, OneEyeValuedTwoIsEnoughToLive) {
    const auto pos = testing::parse({"X...XXXXXX", "XXXXXXXXXX", "OOOOOOOOOO", ".........."});
    auto result = territory_scoring(pos.stones, pos.dead, false);
    ASSERT_TRUE(result);
    EXPECT_EQ(testing::territory_text(*result), ".BBB......\n..........\n..........\nWWWWWWWWWW\n");
    EXPECT_EQ(testing::seki_text(*result), "..........\n..........\n..........\n..........\n");
}

TEST(EyePieces, SplitIntoFourConnectedPiecesLessTheExcluded) {
    const PointSet line{{0, 0}, {0, 1}, {0, 2}, {1, 2}, {3, 3}};
    EXPECT_EQ(eyes::split_pieces(line, PointSet{}).size(), 2u);
    const auto pieces = eyes::split_pieces(line, PointSet{{0, 1}});
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[0], (PointSet{{0, 0}}));
    EXPECT_EQ(pieces[1], (PointSet{{0, 2}, {1, 2}}));
    EXPECT_TRUE(eyes::split_pieces(PointSet{}, PointSet{}).empty());
}

TEST(EyePlayability, EmptyPointBesideSafeOpponentStonesOnlyIsNotPlayable) {
    const auto pos = testing::parse({
        ".O...",
        "OO...",
        ".....",
        "XXOXX",
        "XO.OX",
    });
    const Context ctx = make_context(pos.stones, pos.dead);
    Grid<int> region_ids(ctx.height(), ctx.width(), NO_ID);
    Grid<int> chain_ids(ctx.height(), ctx.width(), NO_ID);
    std::vector<Chain> chains;
    regions::mark_chains(ctx, region_ids, chain_ids, chains);
    // The corner touches only a white chain with several liberties.
    EXPECT_FALSE(eyes::is_playable(ctx, chain_ids, chains, Point{0, 0}, BLACK));
    // The white chain itself may play there, and an occupied point is never playable.
    EXPECT_TRUE(eyes::is_playable(ctx, chain_ids, chains, Point{0, 0}, WHITE));
    EXPECT_FALSE(eyes::is_playable(ctx, chain_ids, chains, Point{0, 1}, BLACK));
    // Every neighbour is white, but one white stone has no other liberty: Black captures.
    EXPECT_TRUE(eyes::is_playable(ctx, chain_ids, chains, Point{4, 2}, BLACK));
}

}  // namespace
}  // namespace moriv::goscorer
