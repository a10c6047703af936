/*
 * Checks the text forms of points and moves, how vertices and moves compare, and the region
 * filters, through direct calls on literal values with no game involved. Points count x from the
 * left and y from the top, both from 0, while board text numbers rows from the bottom, so many
 * cases pin the flip between the two. Parsing gives std::nullopt for refused text, so one
 * comparison covers both outcomes.
 */
#include "moriv/game/point.h"

#include <gtest/gtest.h>

namespace moriv::game {
namespace {

TEST(PointTexts, VertexTextCountsRowsFromTheBottomAndSkipsI) {
    EXPECT_EQ(point::vertex_text({0, 0}, 19), "A19");
    EXPECT_EQ(point::vertex_text({0, 18}, 19), "A1");
    EXPECT_EQ(point::vertex_text({8, 0}, 19), "J19");
    EXPECT_EQ(point::vertex_text({24, 0}, 25), "Z25");
    EXPECT_EQ(point::move_text(Vertex::pass(), 19), "pass");
    EXPECT_EQ(point::move_text(Vertex::at({3, 15}), 19), "D4");
}

TEST(PointTexts, ParsePointTable) {
    struct Case {
        const char* text;
        std::optional<Point> expected;
    };

    // Spaces around the text, a plus sign and leading zeros are accepted, but a space or a minus
    // inside is not. 4294967296 is 2^32, one more than 32 bits can hold. The last literal is split
    // because \xa9 followed directly by 4 would be read as one longer hex escape.
    const Case cases[] = {
        {"D4", Point{3, 15}},
        {"d4", Point{3, 15}},
        {"T19", Point{18, 0}},
        {"A1", Point{0, 18}},
        {"D+4", Point{3, 15}},
        {"D04", Point{3, 15}},
        {"  q16 ", Point{15, 3}},
        {"A00000000004", Point{0, 15}},
        {"I5", std::nullopt},
        {"A0", std::nullopt},
        {"A20", std::nullopt},
        {"U5", std::nullopt},
        {"5D", std::nullopt},
        {"D", std::nullopt},
        {"D+", std::nullopt},
        {"D-4", std::nullopt},
        {"D 4", std::nullopt},
        {"", std::nullopt},
        {"A4294967296", std::nullopt},
        {"D-", std::nullopt},
        {"\xc3\xa9"
         "4",
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(point::parse_point(c.text, 19, 19), c.expected);
    }
    EXPECT_EQ(point::parse_point("J9", 9, 9), (Point{8, 0}));
    EXPECT_EQ(point::parse_point("K9", 9, 9), std::nullopt);
}

TEST(PointTexts, ParseMoveReadsPassInAnyCaseOnly) {
    EXPECT_EQ(point::parse_move(" pass ", 19, 19), Vertex::pass());
    EXPECT_EQ(point::parse_move("PASS", 19, 19), Vertex::pass());
    EXPECT_EQ(point::parse_move("PaSs", 19, 19), Vertex::pass());
    EXPECT_EQ(point::parse_move("pas", 19, 19), std::nullopt);
    EXPECT_EQ(point::parse_move("passe", 19, 19), std::nullopt);
    EXPECT_EQ(point::parse_move("p ass", 19, 19), std::nullopt);
    EXPECT_EQ(point::parse_move("D4", 19, 19), Vertex::at({3, 15}));
}

TEST(PointTexts, SgfLettersCoverBothCases) {
    EXPECT_EQ(point::sgf_text({0, 1}), "ab");
    EXPECT_EQ(point::sgf_text({25, 26}), "zA");
    EXPECT_EQ(point::sgf_text({51, 51}), "ZZ");
}

TEST(Vertices, PassesAreEqualAndPlaysCompareTheirPoints) {
    EXPECT_EQ(Vertex::pass(), Vertex());
    EXPECT_NE(Vertex::pass(), Vertex::at({0, 0}));
    EXPECT_EQ(Vertex::at({1, 2}), Vertex::at({1, 2}));
    EXPECT_NE(Vertex::at({1, 2}), Vertex::at({2, 1}));
    Move m{Color::White, Vertex::at({4, 4})};
    EXPECT_TRUE(m.is_play());
    EXPECT_EQ(m.point(), (Point{4, 4}));
    EXPECT_TRUE((Move{Color::Black, Vertex::pass()}).is_pass());
    EXPECT_EQ(opponent(Color::Black), Color::White);
}

TEST(Regions, SpanningContainsAndAllowed) {
    EXPECT_EQ(region::spanning({5, 2}, {1, 7}), (Region{1, 2, 5, 7}));
    const Region include[] = {{0, 0, 2, 2}};
    const Region exclude[] = {{1, 1, 1, 1}};
    EXPECT_TRUE(region::allowed(include, exclude, {0, 0}));
    EXPECT_FALSE(region::allowed(include, exclude, {1, 1}));
    EXPECT_FALSE(region::allowed(include, exclude, {3, 3}));
    // An empty include list allows every point that is not excluded; exclude wins over include.
    EXPECT_TRUE(region::allowed({}, {}, {3, 3}));
    EXPECT_FALSE(region::allowed({}, exclude, {1, 1}));
    const Region a[] = {{0, 0, 1, 1}, {2, 2, 3, 3}};
    const Region b[] = {{0, 0, 1, 1}, {2, 2, 3, 4}};
    EXPECT_TRUE(region::lists_equal(a, a));
    EXPECT_FALSE(region::lists_equal(a, b));
    EXPECT_FALSE(region::lists_equal(a, include));
}

}  // namespace
}  // namespace moriv::game
