// The thumbnail drawing: what a file manager's user sees of a record, checked at the point
// centres the board geometry gives, against the final position the game model finds.
#include "moriv/thumbnail/render.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "moriv/game/board.h"
#include "moriv/game/geometry.h"
#include "moriv/testing/fixtures.h"

namespace moriv::thumbnail_shell::provider {
namespace {

// When read gives no value the fallback text is returned and nothing fails here, so each test has
// to notice it through a later assertion; EveryRecord asserts on the bytes before it draws.
std::string data(const std::string& name) {
    return fixtures::read(std::string(MORIV_TEST_DATA_DIR) + "/" + name).value_or("");
}

// Picks the pixel that contains the point, by rounding both coordinates down. There is no bounds
// check, so callers must stay within 0 and edge - 1.
Rgba8 pixel(const Picture& p, double x, double y) {
    const auto px = static_cast<std::size_t>(std::floor(x));
    const auto py = static_cast<std::size_t>(std::floor(y));
    // Rows follow one another from the top with four bytes to a pixel: at edge 256, the point
    // (10.7, 2.3) gives (2 * 256 + 10) * 4 = 2088.
    const std::size_t i = (py * p.edge + px) * 4U;
    return Rgba8{p.rgba[i], p.rgba[i + 1], p.rgba[i + 2], p.rgba[i + 3]};
}

// Keeps the picture beside a position and a geometry worked out separately from the same bytes, so
// that the drawing is compared with the game model and not with itself.
struct Drawn {
    Picture picture;
    game::FinalPosition position;
    game::BoardGeometry geometry;
};

// The record drawn at `edge`, with the position and geometry the picture should follow.
std::optional<Drawn> draw(const std::string& bytes, std::uint32_t edge) {
    std::optional<Picture> picture = render(bytes, edge);
    auto preview = game::final_position::of_bytes(std::nullopt, bytes);
    // A preview can succeed and still hold no position, hence the third test. It has to come last,
    // because the value may be read only once the result is known to hold one.
    if (!picture || !preview || !preview.value().position)
        return std::nullopt;
    const game::FinalPosition position = *preview.value().position;
    // Takes the edge from the picture and not from the argument, since render clamps what it is
    // asked for and the geometry has to match what was drawn.
    const auto side = static_cast<float>(picture->edge);
    auto g = game::geometry::fit(game::Rect{0, 0, side, side}, position.board.width(),
                                 position.board.height(), false);
    if (!g)
        return std::nullopt;
    return Drawn{std::move(*picture), position, *g};
}

constexpr Rgba8 TRANSPARENT{0, 0, 0, 0};

// A corpus record of every format, and boards of 9, 13 and 19 lines.
class EveryRecord : public ::testing::TestWithParam<const char*> {};

TEST_P(EveryRecord, EachPointShowsItsStoneOrTheBoardAndTheLastMoveHasItsRing) {
    const std::string bytes = data(GetParam());
    ASSERT_FALSE(bytes.empty());
    // Stones and board are checked at both sizes; the ring is checked at the larger one alone,
    // where it is wide enough to fill a pixel.
    for (const std::uint32_t edge : {256U, 1024U}) {
        SCOPED_TRACE(edge);
        const std::optional<Drawn> d = draw(bytes, edge);
        ASSERT_TRUE(d);
        ASSERT_EQ(d->picture.edge, edge);
        ASSERT_EQ(d->picture.rgba.size(), std::size_t{edge} * edge * 4U);
        const game::Board& board = d->position.board;
        const double c = d->geometry.cell;
        int stones = 0;
        for (std::uint8_t y = 0; y < board.height(); ++y) {
            for (std::uint8_t x = 0; x < board.width(); ++x) {
                const game::Vec2 at = game::geometry::point_center(d->geometry, {x, y});
                const std::uint8_t v = board.points()[board.index({x, y})];
                if (v == 0) {
                    // A quarter cell off the crossing: clear of lines, stones and shadows.
                    EXPECT_EQ(pixel(d->picture, at.x + 0.25 * c, at.y + 0.25 * c), BOARD_COLOUR)
                        << int(x) << "," << int(y);
                } else {
                    ++stones;
                    // The centre shows the plain stone colour even for the last move, because its
                    // ring lies away from the centre.
                    EXPECT_EQ(pixel(d->picture, at.x, at.y), v == 1 ? BLACK_STONE : WHITE_STONE)
                        << int(x) << "," << int(y);
                }
            }
        }
        // Guards against a hollow pass: a record read as an empty board would satisfy each of the
        // empty-point checks above.
        EXPECT_GT(stones, 0);
        // The four corners of the canvas lie outside the rounded board.
        EXPECT_EQ(pixel(d->picture, 0, 0), TRANSPARENT);
        EXPECT_EQ(pixel(d->picture, edge - 1, edge - 1), TRANSPARENT);
        if (edge == 1024U) {
            ASSERT_TRUE(d->position.last_move);
            const game::Point last = *d->position.last_move;
            const game::Vec2 at = game::geometry::point_center(d->geometry, last);
            // The ring has the colour opposite to its stone, so the stone's own colour decides
            // what to expect. The sample is 0.45 * 0.48 = 0.216 of a cell right of the centre:
            // with 19 lines on 1024 pixels, a cell is about 53.9 and the offset about 11.6 pixels.
            const bool black = board.points()[board.index(last)] == 1;
            // On the ring, wide enough here to cover a whole pixel.
            EXPECT_EQ(pixel(d->picture, at.x + 0.45 * 0.48 * c, at.y),
                      black ? WHITE_STONE : BLACK_STONE);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Corpus,
                         EveryRecord,
                         ::testing::Values("sgf-beginner_game.sgf",
                                           "gib-utf8.gib",
                                           "ngf-even.ngf",
                                           "ugf-amateur.ugf",
                                           "transcript-endgame-9.sgf",
                                           "small-13.sgf"));

// Compares the whole buffers, so anything that varies between two calls, such as uninitialised
// pixels, would show.
TEST(Render, SameBytesAndEdgeGiveTheSamePixels) {
    const std::string bytes = data("ngf-even.ngf");
    const auto a = render(bytes, 300);
    const auto b = render(bytes, 300);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->rgba, b->rgba);
}

// The allowed range is 16 to 2048, tested on and around its ends: 4 rises to 16, 17 stays and 5000
// falls to 2048. The buffer must follow the drawn edge, not the asked one.
TEST(Render, RequestedEdgesAreClamped) {
    const std::string bytes = data("small-13.sgf");

    const struct {
        std::uint32_t asked;
        std::uint32_t drawn;
    } cases[] = {{0, 16}, {4, 16}, {16, 16}, {17, 17}, {2048, 2048}, {5000, 2048}};

    for (const auto& c : cases) {
        const auto p = render(bytes, c.asked);
        ASSERT_TRUE(p) << c.asked;
        EXPECT_EQ(p->edge, c.drawn) << c.asked;
        EXPECT_EQ(p->rgba.size(), std::size_t{c.drawn} * c.drawn * 4U) << c.asked;
    }
}

TEST(Render, WhatIsNoGoRecordGivesNoPicture) {
    std::string huge = data("small-13.sgf");
    // One byte past the limit, padded with spaces behind a real record, so that the length is what
    // this case tests.
    huge.resize(RECORD_LIMIT + 1, ' ');

    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"no record", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"},
        {"chess", data("chess.sgf")},
        {"board over 25", "(;GM[1]FF[4]SZ[30];B[aa])"},
        {"over 16 MiB", huge},
    };

    for (const auto& c : cases)
        EXPECT_FALSE(render(c.bytes, 128)) << c.what;
}

// With 19 rows on 190 pixels a cell is 190 / 19 = 10, so 13 columns take 130 and the other 60 are
// split into 30 on each side. Pixel 160 is therefore the first one past the board.
TEST(Render, ANarrowBoardIsCentredWithClearSides) {
    const auto p = render(data("rect-13x19.sgf"), 190);
    ASSERT_TRUE(p);
    // Cells of 10 pixels: the board runs from x = 30 to 160.
    for (const double x : {0.0, 29.0, 160.0, 189.0})
        EXPECT_EQ(pixel(*p, x, 95), TRANSPARENT) << x;
    // Looks at the alpha alone, so it does not matter whether a line, a stone or bare board lies
    // at these points.
    for (const double x : {31.0, 100.0, 158.0})
        EXPECT_EQ(pixel(*p, x, 92).a, 255) << x;
}

TEST(Render, APassOrNoMoveGivesNoRing) {
    // Black's stone on the centre of a 9 x 9, then White passes.
    const auto d = draw(data("pass-last.sgf"), 1024);
    ASSERT_TRUE(d);
    // The pass clears the last move although a stone is on the board. The place where a ring would
    // run must then be plain black.
    EXPECT_FALSE(d->position.last_move);
    const game::Vec2 at = game::geometry::point_center(d->geometry, {4, 4});
    EXPECT_EQ(pixel(d->picture, at.x + 0.45 * 0.48 * d->geometry.cell, at.y), BLACK_STONE);
}

TEST(Render, ShadowsFallOnlyWhenCellsAreEightPixelsOrMore) {
    // A stone in each corner of a 19 x 19; look just beyond the top-left one, down and right.
    const std::string bytes = data("setup-only.sgf");
    for (const std::uint32_t edge : {256U, 96U}) {
        const auto d = draw(bytes, edge);
        ASSERT_TRUE(d);
        const game::Vec2 at = game::geometry::point_center(d->geometry, {0, 0});
        const double r = 0.48 * d->geometry.cell;
        // The sample lies 1.5 pixels outside the stone's rim on the diagonal, so each axis gets
        // that distance divided by the square root of 2. At 256 the cell is about 13.5, r about
        // 6.5 and the offset about 5.6 pixels.
        const double off = (r + 1.5) / std::sqrt(2.0);
        const Rgba8 seen = pixel(d->picture, at.x + off, at.y + off);
        if (edge == 256U) {
            EXPECT_LT(seen.r, BOARD_COLOUR.r) << "a shadow darkens the board";
            EXPECT_EQ(seen.a, 255);
        } else {
            EXPECT_EQ(seen, BOARD_COLOUR) << "no shadow at cells of 5 pixels";
        }
    }
}

TEST(DrawBoard, ALastMoveOffTheBoardIsDrawnWithoutARing) {
    game::Board board(19, 19);
    board = game::board::set_point(board, {3, 3}, 1);
    // One row below the board, one column to its right, and far beyond both: an out-of-range point
    // must not cost the caller the picture.
    for (const game::Point last : {game::Point{0, 19}, game::Point{19, 0}, game::Point{200, 200}}) {
        game::Preview preview{{}, game::FinalPosition{board, last}};
        const Result<game::Preview, game::PreviewError> result(preview);
        const auto p = draw_board(result, 256);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->edge, 256U);
    }
}

// Covers two separate ways of having nothing to draw: a result that failed, and one that succeeded
// but carries no position.
TEST(DrawBoard, AFailedPreviewOrOneWithoutAPositionGivesNothing) {
    const Result<game::Preview, game::PreviewError> failed =
        fail(game::PreviewError{game::preview_error::NoGameTree{}});
    EXPECT_FALSE(draw_board(failed, 128));
    const Result<game::Preview, game::PreviewError> empty(game::Preview{{}, std::nullopt});
    EXPECT_FALSE(draw_board(empty, 128));
}

// The drawing calls leave the canvas alone for a shape that gives no path.
TEST(Shapes, DegenerateShapesDrawNothing) {
    const Paint ink = Paint::solid(BLACK_STONE);

    // The lambdas capture nothing, so they convert to plain function pointers and one loop can run
    // them all.
    const struct {
        const char* what;
        void (*draw)(Canvas&, const Paint&);
    } cases[] = {
        {"circle of radius 0",
         [](Canvas& c, const Paint& p) {
             fill_circle(c, 8, 8, 0, p);
         }},
        {"circle of negative radius",
         [](Canvas& c, const Paint& p) {
             fill_circle(c, 8, 8, -3, p);
         }},
        {"circle at NaN",
         [](Canvas& c, const Paint& p) {
             fill_circle(c, std::nan(""), 8, 4, p);
         }},
        {"stroked circle of infinite radius",
         [](Canvas& c, const Paint& p) {
             stroke_circle(c, 8, 8, INFINITY, p, Stroke{1});
         }},
        {"line to infinity",
         [](Canvas& c, const Paint& p) {
             stroke_line(c, 0, 0, INFINITY, 8, p, Stroke{2});
         }},
        {"line of width 0",
         [](Canvas& c, const Paint& p) {
             stroke_line(c, 0, 8, 16, 8, p, Stroke{0});
         }},
    };

    for (const auto& c : cases) {
        // Each case gets a fresh canvas, so that a mark left by one shape cannot be blamed on the
        // next.
        auto canvas = Canvas::create(16, 16);
        ASSERT_TRUE(canvas);
        c.draw(*canvas, ink);
        for (const std::uint8_t v : canvas->straight_rgba())
            ASSERT_EQ(v, 0) << c.what;
    }
    // A real shape does draw, with the solid colour at its middle.
    auto canvas = Canvas::create(16, 16);
    ASSERT_TRUE(canvas);
    fill_circle(*canvas, 8, 8, 5, ink);
    // A width of 1 centred on y = 1.5 covers exactly the row from 1 to 2, so pixel (3, 1) has the
    // full colour with no blending at its edge.
    stroke_line(*canvas, 0, 1.5, 16, 1.5, ink, Stroke{1});
    EXPECT_EQ(canvas->premultiplied(8, 8), BLACK_STONE);
    EXPECT_EQ(canvas->premultiplied(3, 1), BLACK_STONE);
}

TEST(Shapes, TheShadowFadesFromItsInnerCircleToNothing) {
    auto canvas = Canvas::create(64, 64);
    ASSERT_TRUE(canvas);
    const auto fade = Paint::shadow(32, 32, 10, 20);
    ASSERT_TRUE(fade);
    fill_circle(*canvas, 32, 32, 20, *fade);
    EXPECT_EQ(canvas->premultiplied(32, 32).a, 80);            // inside the inner circle
    // Pixel 47 has its centre at 47.5, which is 15.5 from 32. A straight fade from 80 at radius 10
    // to 0 at 20 would give 80 * 0.45 = 36; the bounds leave room for rounding.
    const std::uint8_t mid = canvas->premultiplied(47, 32).a;  // 15.5 out of 10..20
    EXPECT_GT(mid, 25);
    EXPECT_LT(mid, 55);
    EXPECT_EQ(canvas->premultiplied(32 + 21, 32).a, 0);
    EXPECT_FALSE(Paint::shadow(std::nan(""), 0, 1, 2));
}

TEST(Pixels, ReadBackUndoesThePremultiplication) {
    // c / (a / 255) rounded and kept in range, against the formula in doubles.
    for (int a = 1; a < 255; ++a) {
        for (int c = 0; c <= a; ++c) {
            // Tries each valid pair of colour and partial alpha. For c = 10 and a = 30 the
            // quotient is 85, and adding 0.5 before rounding down keeps 85.
            const double want = std::min(255.0, std::floor(c / (a / 255.0) + 0.5));
            ASSERT_EQ(unpremultiply(static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(a)),
                      want)
                << c << "/" << a;
        }
    }
    // Here the quotient would be 510, which does not fit a byte.
    EXPECT_EQ(unpremultiply(200, 100), 255);  // out of range premultiplied values are kept in
    // A half-covered white pixel reads back white, its alpha kept.
    auto canvas = Canvas::create(4, 4);
    ASSERT_TRUE(canvas);
    const Paint half = Paint::solid(Rgba8{255, 255, 255, 128});
    // The radius of 10 reaches beyond the corners of the 4 by 4 canvas, so the first pixel is
    // fully covered and its alpha comes from the paint alone.
    fill_circle(*canvas, 2, 2, 10, half);
    const auto rgba = canvas->straight_rgba();
    EXPECT_EQ(rgba[0], 255);
    EXPECT_EQ(rgba[3], 128);
}

}  // namespace
}  // namespace moriv::thumbnail_shell::provider
