/*
 * Pins the text form of a board drawing in both directions: a letter, a #rrggbb colour, then
 * positions or free text. Writing is checked against exact strings, reading against a table of
 * accepted and refused inputs, and a round trip ties the two together. Reading is looser than
 * writing, so a decoded value written again may differ from the text it came from.
 */
#include "moriv/game/drawing.h"

#include <gtest/gtest.h>

namespace moriv::game {
namespace {

TEST(Drawings, EncodeWritesLetterColourAndRoundedPositions) {
    EXPECT_EQ(drawing::encode({{255, 0, 0}, shape::Arrow{{3, 3}, {5.5f, 2}}}),
              "A #ff0000 3,3 5.5,2");
    EXPECT_EQ(drawing::encode({{0, 0, 0}, shape::Text{{2, 3}, "ko"}}), "T #000000 2,3 ko");
    // Empty text still leaves the space after the position. The reader depends on it: "T #000000
    // 3,4" is refused, while the same line with a trailing space is an empty text.
    EXPECT_EQ(drawing::encode({{0, 0, 0}, shape::Text{{2, 3}, ""}}), "T #000000 2,3 ");
    EXPECT_EQ(drawing::encode({{1, 2, 3}, shape::Pen{{{1, 1}, {2.25f, 3}}}}),
              "F #010203 1,1 2.25,3");
    EXPECT_EQ(drawing::number_text(10), "10");
    EXPECT_EQ(drawing::number_text(4), "4");
    // Two decimals round -0.001 to zero, trailing zeros and the point are dropped, but the sign
    // stays.
    EXPECT_EQ(drawing::number_text(-0.001f), "-0");
    EXPECT_EQ(drawing::number_text(3.14159f), "3.14");
}

TEST(Drawings, DecodeTable) {
    struct Case {
        const char* value;
        // Holds nullopt where the whole value must be refused; one bad position is enough, as in
        // "1,1 x,2".
        std::optional<Drawing> expected;
    };

    const Case cases[] = {
        {"L #FF8800 0,0 18,18", Drawing{{255, 136, 0}, shape::Line{{0, 0}, {18, 18}}}},
        {"L #ff8800 0,0 18,18 4,4", Drawing{{255, 136, 0}, shape::Line{{0, 0}, {18, 18}}}},
        {"F #000000 1,1", Drawing{{0, 0, 0}, shape::Pen{{{1, 1}}}}},
        {"F #000000", std::nullopt},
        {"F #000000 1,1 x,2", std::nullopt},
        {"l #000000 1,1 2,2", std::nullopt},
        {"LL #000000 1,1 2,2", std::nullopt},
        {" L #000000 1,1 2,2", std::nullopt},
        {"L #00000 1,1 2,2", std::nullopt},
        {"L  #000000 1,1 2,2", std::nullopt},
        {"L #000000  1,1 2,2", Drawing{{0, 0, 0}, shape::Line{{1, 1}, {2, 2}}}},
        {"T #000000 3,4 hello world", Drawing{{0, 0, 0}, shape::Text{{3, 4}, "hello world"}}},
        {"T #000000 3,4", std::nullopt},
        {"T #000000 3,4 ", Drawing{{0, 0, 0}, shape::Text{{3, 4}, ""}}},
        {"R #000000 -1.5,-0.5 19.25,18",
         Drawing{{0, 0, 0}, shape::Rectangle{{-1.5f, -0.5f}, {19.25f, 18}}}},
        {"S #000000 1,2 3,4", Drawing{{0, 0, 0}, shape::Shade{{1, 2}, {3, 4}}}},
        {"L #000000 1e1,2 3,4", Drawing{{0, 0, 0}, shape::Line{{10, 2}, {3, 4}}}},
        {"L #000000 1e39,2 3,4", std::nullopt},
        {"L #000000 inf,2 3,4", std::nullopt},
        {"L #000000 nan,2 3,4", std::nullopt},
        {"L #000000 1,2,3 3,4", std::nullopt},
        {"L #000000 1, 2 3,4", std::nullopt},  // the space splits the position
        {"L #000000 1,1", std::nullopt},
        {"L", std::nullopt},
        {"", std::nullopt},
        {"Q #000000 1,1 2,2", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(drawing::decode(c.value), c.expected);
    }
    // The unused third position is dropped and the colour comes back in lower case.
    EXPECT_EQ(drawing::encode(*drawing::decode("L #FF8800 0,0 18,18 4,4")), "L #ff8800 0,0 18,18");
}

TEST(Drawings, DecodeOfEncodeKeepsTwoDecimals) {
    // The first pass may lose digits: 0.123 becomes 0.12 and -4.567 becomes -4.57. The second must
    // lose nothing, hence the exact comparison of back with its own round trip.
    Drawing d{{10, 20, 30}, shape::Pen{{{0.123f, -4.567f}, {100.5f, 7}}}};
    auto back = drawing::decode(drawing::encode(d));
    ASSERT_TRUE(back);
    const auto& pen = std::get<shape::Pen>(back->shape);
    EXPECT_FLOAT_EQ(pen.points[0].x, 0.12f);
    EXPECT_FLOAT_EQ(pen.points[0].y, -4.57f);
    EXPECT_EQ(drawing::decode(drawing::encode(*back)), back);
    // A pen without points can be written but not read back.
    EXPECT_EQ(drawing::decode(drawing::encode({{0, 0, 0}, shape::Pen{}})), std::nullopt);
}

}  // namespace
}  // namespace moriv::game
