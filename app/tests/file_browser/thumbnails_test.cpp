// The thumbnail pictures: painted positions read back pixel by pixel, and the bounded cache
// that paints them off the UI thread.
#include "file_browser/thumbnails.h"

#include <array>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "moriv/game/final_position.h"

namespace moriv::app::file_browser {
namespace {

// Takes the channels apart with ImGui's own shifts, as their order in an ImU32 depends on how
// ImGui is built. Alpha is left out, since near checks it separately.
std::array<int, 3> rgb(ImU32 c) {
    return {static_cast<int>((c >> IM_COL32_R_SHIFT) & 0xFFU),
            static_cast<int>((c >> IM_COL32_G_SHIFT) & 0xFFU),
            static_cast<int>((c >> IM_COL32_B_SHIFT) & 0xFFU)};
}

// Allows each channel to be off by 3, so 103 matches a wanted 100 and 104 does not. The pixel must
// also be fully opaque, so a clear one matches no colour at all.
bool near(const std::array<std::uint8_t, 4>& px, const std::array<int, 3>& want) {
    for (int i = 0; i < 3; ++i) {
        if (std::abs(static_cast<int>(px[i]) - want[i]) > 3)
            return false;
    }
    return px[3] == 255;
}

game::FinalPosition final_of(const std::string& sgf) {
    auto preview = game::final_position::of_bytes("sgf", sgf);
    EXPECT_TRUE(preview && preview->position);
    return preview->position.value_or(game::FinalPosition{});
}

// The picture is square and pixels is its side, whatever the shape of the board.
struct PictureCase {
    const char* name;
    const char* sgf;
    int pixels;
};

// Each point's centre in the picture shows what the game's final position holds there: a stone
// of its colour, or (no stone) neither stone colour. Captured stones are gone.
TEST(ThumbnailPicture, StoneColoursAtTheFittedPointsAreTheFinalPosition) {
    // In the first case Black's second stone takes the white one at the corner, so that point has
    // to look empty. In the third, SZ[13:19] means 13 columns and 19 rows, on a side of 131 that
    // neither number divides.
    const PictureCase cases[] = {
        {"9x9 with a capture", "(;GM[1]SZ[9];B[ba];W[aa];B[ab];W[ee];B[dd])", 128},
        {"19x19 small picture", "(;GM[1]SZ[19];B[pd];W[dp];B[pp];W[dd];B[jj])", 96},
        {"13x19 odd size", "(;GM[1]SZ[13:19];B[aa];W[ms];B[gj])", 131},
        {"handicap stones", "(;GM[1]SZ[19]HA[4];W[jj])", 200},
    };
    const board::BoardStyle style;
    for (const PictureCase& c : cases) {
        SCOPED_TRACE(c.name);
        const game::FinalPosition pos = final_of(c.sgf);
        const auto picture = paint_thumbnail(pos, c.pixels, style);
        ASSERT_TRUE(picture);
        ASSERT_EQ(picture->width, c.pixels);
        ASSERT_EQ(picture->height, c.pixels);
        // Asked with the same board size and side as the painting above, so the centres computed
        // here fall on the painted points.
        const auto g = thumbnail_geometry(pos.board.width(), pos.board.height(), c.pixels);
        ASSERT_TRUE(g);
        // Counted so that a position without stones can't pass by having nothing to compare.
        int stones = 0;
        for (std::uint8_t y = 0; y < pos.board.height(); ++y) {
            for (std::uint8_t x = 0; x < pos.board.width(); ++x) {
                const game::Vec2 at = game::geometry::point_center(*g, {x, y});
                const auto px = picture->at(static_cast<int>(at.x), static_cast<int>(at.y));
                const auto colour = game::color_of_stone(pos.board.at({x, y}));
                SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
                if (!colour) {
                    EXPECT_FALSE(near(px, rgb(style.black_stone)));
                    EXPECT_FALSE(near(px, rgb(style.white_stone)));
                    continue;
                }
                // The stone is counted before the exception for small cells, where the ring of the
                // last move makes the stone's colour unreliable and the test asks only that the
                // board's colour is gone.
                ++stones;
                // On a tiny board the last move's ring reaches the pixel under the centre.
                if (pos.last_move == game::Point{x, y} && g->cell < 8) {
                    EXPECT_FALSE(near(px, rgb(style.board)));
                    continue;
                }
                EXPECT_TRUE(near(
                    px, rgb(*colour == game::Color::Black ? style.black_stone : style.white_stone)))
                    << int(px[0]) << " " << int(px[1]) << " " << int(px[2]);
            }
        }
        EXPECT_GT(stones, 0);
        // Between the crossings lies the board's own colour.
        const game::Vec2 off = game::geometry::point_center(*g, {1, 1});
        EXPECT_TRUE(near(picture->at(static_cast<int>(off.x + g->cell * 0.5F),
                                     static_cast<int>(off.y + g->cell * 0.5F)),
                         rgb(style.board)));
    }
}

TEST(ThumbnailPicture, ANarrowBoardFillsTheHeightAndLeavesTheSidesClear) {
    // With 19 rows against 13 columns the height sets the cell size. The board is then roughly 88
    // of 128 pixels wide, so columns 1 and 126 lie outside it and stay transparent.
    const game::FinalPosition pos = final_of("(;GM[1]SZ[13:19];B[aa])");
    const auto picture = paint_thumbnail(pos, 128, board::BoardStyle{});
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->at(1, 64)[3], 0);
    EXPECT_EQ(picture->at(126, 64)[3], 0);
    EXPECT_EQ(picture->at(64, 0)[3], 255);
    EXPECT_EQ(picture->at(64, 127)[3], 255);
}

TEST(ThumbnailPicture, AnotherBoardColourChangesTheKeyAndThePicture) {
    board::BoardStyle dark;
    dark.board = IM_COL32(40, 60, 80, 255);
    // The style is part of a thumbnail's key. If the board colour did not change it, pictures
    // painted in the old colour would still be found.
    EXPECT_NE(style_key(dark), style_key(board::BoardStyle{}));
    const auto picture = paint_thumbnail(final_of("(;GM[1]SZ[9])"), 90, dark);
    ASSERT_TRUE(picture);
    EXPECT_TRUE(near(picture->at(10, 10), rgb(dark.board)));  // between the lines
}

// The other fields are the same for every key, so two keys from here differ only by path or pixel
// size.
ThumbnailKey key_of(const char* path, int pixels = 64) {
    return ThumbnailKey{path, 10, 1700000000, pixels, style_key(board::BoardStyle{})};
}

TEST(ThumbnailCache, PaintsOffTheCallerAndKeepsABoundedNumber) {
    const game::FinalPosition pos = final_of("(;GM[1]SZ[9];B[ee])");
    const board::BoardStyle style;
    // Declared outside the block so that it outlives the cache, whose release callback holds a
    // reference to it.
    std::vector<std::uint64_t> released;
    {
        ThumbnailCache cache(2);
        cache.set_release([&](std::uint64_t t) { released.push_back(t); });
        // find never paints on the spot: a missing picture is queued and the answer is null.
        // Asking again while it is under way gives null too, and after wait_idle the entry is
        // there.
        EXPECT_EQ(cache.find(key_of("/a.sgf"), pos, style), nullptr);
        EXPECT_EQ(cache.find(key_of("/a.sgf"), pos, style), nullptr);  // asked once
        cache.wait_idle();
        ThumbnailCache::Entry* a = cache.find(key_of("/a.sgf"), pos, style);
        ASSERT_NE(a, nullptr);
        ASSERT_TRUE(a->picture);
        EXPECT_EQ(a->picture->width, 64);
        // The test sets a texture number the way a drawing caller would, to see it handed back on
        // release. The pointer is not used after later finds, which may drop its entry.
        a->texture = 7;
        // Another pixel size is another picture.
        EXPECT_EQ(cache.find(key_of("/a.sgf", 32), pos, style), nullptr);
        cache.wait_idle();
        // The lookup also makes this the more recently used picture, so with room for two the
        // 64-pixel one has to go when b arrives.
        ASSERT_NE(cache.find(key_of("/a.sgf", 32), pos, style), nullptr);
        // A third picture drops the one used longest ago, and its texture with it.
        EXPECT_EQ(cache.find(key_of("/b.sgf"), pos, style), nullptr);
        cache.wait_idle();
        ASSERT_NE(cache.find(key_of("/b.sgf"), pos, style), nullptr);
        EXPECT_EQ(cache.size(), 2U);
        // Only the dropped entry had a texture; the 32-pixel picture and b are still held.
        EXPECT_EQ(released, std::vector<std::uint64_t>{7});
        EXPECT_EQ(cache.pending(), 0U);
    }
}

// A finished entry without a picture differs from a null answer: null means still to come, while
// the empty entry tells the caller that painting was tried and there is nothing to wait for.
TEST(ThumbnailCache, ABoardThatCannotBePaintedLeavesAnEmptyEntry) {
    game::FinalPosition empty{game::Board(0, 0), std::nullopt};
    ThumbnailCache cache;
    EXPECT_EQ(cache.find(key_of("/zero.sgf"), empty, board::BoardStyle{}), nullptr);
    cache.wait_idle();
    ThumbnailCache::Entry* e = cache.find(key_of("/zero.sgf"), empty, board::BoardStyle{});
    ASSERT_NE(e, nullptr);
    EXPECT_FALSE(e->picture);
}

}  // namespace
}  // namespace moriv::app::file_browser
