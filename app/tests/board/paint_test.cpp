// The board painted on the game model's geometry: every point's centre maps back to the point
// under every orientation, and the labels and fit; the five-colour move numbers stand out from
// what lies under them.
#include "board/paint.h"

#include <string>

#include <gtest/gtest.h>
#include <imgui.h>

#include "moriv/game/game.h"
#include "moriv/game/record.h"
#include "moriv/game/rules.h"

#include "board_style.h"
#include "support/headless_imgui.h"

namespace moriv::app::board {
namespace {

struct Size {
    std::uint8_t columns;
    std::uint8_t rows;
};

TEST(BoardGeometry, EveryPointsCentreMapsBackUnderAllEightOrientations) {
    // 13x7 is the size that is not square, so a quarter turn that failed to swap columns and rows
    // would show there.
    for (const Size size : {Size{19, 19}, Size{9, 9}, Size{13, 7}}) {
        for (const bool mirrored : {false, true}) {
            // Four quarter turns, each with and without mirroring, make the eight orientations.
            for (std::uint8_t turns = 0; turns < 4; ++turns) {
                SCOPED_TRACE(std::to_string(size.columns) + "x" + std::to_string(size.rows) +
                             (mirrored ? " mirrored" : "") + " turns " + std::to_string(turns));
                for (const bool coordinates : {true, false}) {
                    const ViewOptions options{coordinates, mirrored, turns};
                    // The area is 800 by 500 and does not start at the origin, so a board placed
                    // without adding the area's corner would break the bounds below.
                    const auto g = fit_board(ImVec2(10, 30), ImVec2(810, 530), size.columns,
                                             size.rows, options);
                    ASSERT_TRUE(g);
                    // The board stays inside the area however it is turned.
                    constexpr float SLACK = 1e-3F;  // centring rounds the last bit
                    EXPECT_GE(g->rect.min_x, 10.0F - SLACK);
                    EXPECT_GE(g->rect.min_y, 30.0F - SLACK);
                    EXPECT_LE(g->rect.max_x, 810.0F + SLACK);
                    EXPECT_LE(g->rect.max_y, 530.0F + SLACK);
                    for (std::uint8_t y = 0; y < size.rows; ++y) {
                        for (std::uint8_t x = 0; x < size.columns; ++x) {
                            const game::Point p{x, y};
                            const ImVec2 c = point_center(*g, p);
                            // Stops at the first point that does not map back, and prints its
                            // centre, instead of reporting the same fault for hundreds of points.
                            ASSERT_EQ(point_at(*g, c), p) << c.x << ", " << c.y;
                            EXPECT_GE(c.x, g->rect.min_x);
                            EXPECT_LE(c.x, g->rect.max_x);
                        }
                    }
                }
            }
        }
    }
}

TEST(BoardGeometry, NoRoomGivesNoBoardAndLabelsUseTheModelsLetters) {
    // An area without width and a board without columns both give an empty result, so callers have
    // to test it before dereferencing.
    EXPECT_FALSE(fit_board(ImVec2(0, 0), ImVec2(0, 400), 19, 19, ViewOptions{}));
    EXPECT_FALSE(fit_board(ImVec2(0, 0), ImVec2(400, 400), 0, 19, ViewOptions{}));
    EXPECT_EQ(column_label(7), "H");
    EXPECT_EQ(column_label(8), "J");  // the letter I is skipped
    EXPECT_EQ(column_label(24), "Z");
    // Rows are labelled from the bottom while y counts from the top: 19 - 0 = 19 and 19 - 18 = 1.
    EXPECT_EQ(row_label(0, 19), "19");
    EXPECT_EQ(row_label(18, 19), "1");
}

// The weights add up to 1, so the result runs from 0 to 1. It works on the stored channel values
// with no gamma step and ignores alpha.
double luminance(ImU32 c) {
    return (0.2126 * ((c >> IM_COL32_R_SHIFT) & 0xFF) + 0.7152 * ((c >> IM_COL32_G_SHIFT) & 0xFF) +
            0.0722 * ((c >> IM_COL32_B_SHIFT) & 0xFF)) /
           255.0;
}

TEST(ContrastColour, AColourCloseToWhatLiesUnderItIsBlendedTowardsTheFallbackJustFarEnough) {
    struct Case {
        const char* what;
        ImU32 colour;
        ImU32 background;
        ImU32 fallback;
        ImU32 expected;
    };

    const ImU32 black = IM_COL32(0x1e, 0x1e, 0x20, 255);
    const ImU32 white = IM_COL32(0xec, 0xea, 0xe4, 255);
    const ImU32 grey = IM_COL32(0x80, 0x80, 0x80, 255);
    // By the luminance above, the dark blue is 0.286 against 0.118 for the black stone, too close;
    // blended about 29% towards white it reaches 0.467. Olive on white already differs by 0.41 and
    // stays as it is. With equal greys no blend changes the luminance, so the colour itself comes
    // back, with its alpha of 255 and not the fallback's 200. Blue and red differ by only 0.14, so
    // there the whole fallback is the result.
    const Case cases[] = {
        {"dark blue on a black stone, lightened", IM_COL32(0x35, 0x46, 0xa1, 255), black, white,
         IM_COL32(0x6a, 0x75, 0xb4, 255)},
        {"olive on a white stone, far enough already", IM_COL32(0x90, 0x8b, 0x00, 255), white,
         black, IM_COL32(0x90, 0x8b, 0x00, 255)},
        {"pink on the board, darkened a little", IM_COL32(0xe0, 0x30, 0xa9, 255),
         IM_COL32(0xdc, 0xb3, 0x5c, 255), black, IM_COL32(0xda, 0x2f, 0xa5, 255)},
        {"a fallback as light as the colour", grey, grey, IM_COL32(0x80, 0x80, 0x80, 200), grey},
        {"not even the whole blend is enough", IM_COL32(0, 0, 0xff, 255), IM_COL32(0, 0, 0xff, 255),
         IM_COL32(0xff, 0, 0, 255), IM_COL32(0xff, 0, 0, 255)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(contrast_colour(c.colour, c.background, c.fallback), c.expected);
    }
}

// Each of the five colours, drawn on a black stone, a white stone and the empty board, differs
// from what lies under it by the contrast asked for (to a channel's rounding).
TEST(ContrastColour, TheFiveColouredMoveNumbersStandOutOnStonesAndBoard) {
    app::testing::HeadlessImgui headless;
    const BoardStyle style;
    game::Board b(9, 9);
    b.put(game::Point{1, 1}, game::stone_value(game::Color::Black));
    b.put(game::Point{3, 3}, game::stone_value(game::Color::White));

    const struct {
        const char* name;
        game::Point point;
        ImU32 under;
    } places[] = {{"a black stone", {1, 1}, style.black_stone},
                  {"a white stone", {3, 3}, style.white_stone},
                  {"the board", {5, 5}, style.board}};

    for (const auto& place : places) {
        for (std::uint32_t n = 1; n <= 5; ++n) {
            SCOPED_TRACE(std::string(place.name) + ", move " + std::to_string(n));
            // A failed ASSERT in here returns from the lambda only, so the remaining moves and
            // places are still tried.
            headless.frame([&] {
                const auto g = fit_board(ImVec2(0, 0), ImVec2(400, 400), 9, 9, ViewOptions{});
                ASSERT_TRUE(g);
                // A list of its own holds nothing but what numbers() draws, so its vertices can be
                // checked without sorting out other shapes. No window prepares it, hence the
                // reset, font texture and clip rectangle that have to be set before text is added.
                ImDrawList dl(ImGui::GetDrawListSharedData());
                dl._ResetForNewFrame();
                dl.PushTextureID(ImGui::GetIO().Fonts->TexID);
                dl.PushClipRectFullScreen();
                numbers(dl, *g, style, b, {{place.point, n}}, 2);
                // Guards the read of the first vertex, and keeps the loop below from passing
                // because nothing was drawn.
                ASSERT_GT(dl.VtxBuffer.Size, 0);
                const ImU32 drawn = dl.VtxBuffer[0].col;
                for (const ImDrawVert& v : dl.VtxBuffer)
                    EXPECT_EQ(v.col, drawn);
                // Rounding to whole channel values can cost up to half a step, 0.5 / 255 or about
                // 0.002. The lightened blue above differs from the black stone by 0.3493, just
                // under 0.35 but over the 0.348 accepted here.
                EXPECT_GE(std::abs(luminance(drawn) - luminance(place.under)), 0.35 - 0.5 / 255);
            });
        }
    }
}

}  // namespace
}  // namespace moriv::app::board
