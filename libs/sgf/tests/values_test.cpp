/*
 * Pins how SGF value text becomes points, moves, compose pairs, colors, numbers and board sizes,
 * and how a node's SZ, KM and HA properties read. Single-value parsers answer unusable text with
 * nullopt, while parse_points drops bad entries and node_size falls back to 19x19. The tests share
 * no state, but the scalar test rewrites one node step by step, so its checks depend on their
 * order.
 */
#include "moriv/sgf/values.h"

#include <gtest/gtest.h>

namespace moriv::sgf {
namespace {

TEST(PointValues, LettersRoundTripOverAllFiftyTwoCoordinates) {
    // Pairing x with 51 - x keeps the two coordinates different at every step (0 with 51, 25 with
    // 26), so swapped axes would fail the comparison.
    for (unsigned x = 0; x < 52; ++x) {
        const std::string text = point_value(x, 51 - x);
        const auto back = parse_move_value(text, 52, 52);
        ASSERT_TRUE(back.has_value()) << text;
        EXPECT_EQ(back->point,
                  (Point{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(51 - x)}));
    }
    EXPECT_EQ(point_value(0, 25), "az");
    EXPECT_EQ(point_value(26, 51), "AZ");
    // A pass is written as empty text, although "tt" is also read as one on a 19x19 board.
    EXPECT_EQ(move_value(MoveValue::make_pass()), "");
    EXPECT_EQ(move_value(MoveValue::at(Point{3, 15})), "dp");
}

TEST(MoveValues, PassesPointsAndNonMoves) {
    struct Case {
        const char* text;
        unsigned w, h;
        std::optional<MoveValue> want;
    };

    // "tt" names (19, 19): off a 19x19 board it reads as a pass, while on 20x20 it is the corner
    // point. With only one side over 19 it is neither.
    const Case cases[] = {
        {"", 25, 25, MoveValue::make_pass()},
        {"tt", 19, 19, MoveValue::make_pass()},
        {"tt", 20, 20, MoveValue::at({19, 19})},
        {"tt", 19, 21, std::nullopt},  // x = 19 is not below width 19
        {"Aa", 19, 19, std::nullopt},  // x = 26
        {"Aa", 27, 19, MoveValue::at({26, 0})},
        {"dd", 19, 19, MoveValue::at({3, 3})},
        {"d", 19, 19, std::nullopt},
        {"ddd", 19, 19, std::nullopt},
        {"d1", 19, 19, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " on " + std::to_string(c.w) + "x" +
                     std::to_string(c.h));
        EXPECT_EQ(parse_move_value(c.text, c.w, c.h), c.want);
    }
}

TEST(PointLists, RectanglesExpandRowByRowAndStopAtTheEdge) {
    const std::vector<Point> nine = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1},
                                     {2, 1}, {0, 2}, {1, 2}, {2, 2}};
    EXPECT_EQ(parse_points(ValueList{"aa:cc"}, 19, 19), nine);
    EXPECT_EQ(parse_points(ValueList{"cc:aa"}, 19, 19), nine);
    // A rectangle is clipped to the board: from (18, 18) to (25, 25) only the first point remains.
    EXPECT_EQ(parse_points(ValueList{"ss:zz"}, 19, 19), (std::vector<Point>{{18, 18}}));
    // A lone point off the board is dropped, as are malformed entries, without ending the list.
    // Duplicates stay, in input order.
    EXPECT_EQ(parse_points(ValueList{"aa", "zz", "aa", "a", "aa:c", "aa:bb:cc", "bb"}, 19, 19),
              (std::vector<Point>{{0, 0}, {0, 0}, {1, 1}}));
}

TEST(ComposeValues, PointAndTheRestOfTheText) {
    EXPECT_EQ(parse_compose("ab:"), (Compose{{0, 1}, ""}));
    // Only the first colon splits, so the text may hold more of them.
    EXPECT_EQ(parse_compose("ab:x:y"), (Compose{{0, 1}, "x:y"}));
    EXPECT_EQ(parse_compose("abc:x"), std::nullopt);
    EXPECT_EQ(parse_compose("a1:x"), std::nullopt);
    // No board size is passed, so "zz" is accepted as (25, 25), and spaces in the text survive.
    EXPECT_EQ(parse_compose("zz: text "), (Compose{{25, 25}, " text "}));
}

TEST(ScalarValues, ColorsNumbersSizesAndKomi) {
    EXPECT_EQ(parse_color(" b "), Color::Black);
    EXPECT_EQ(parse_color("W"), Color::White);
    EXPECT_EQ(parse_color("Black"), std::nullopt);

    EXPECT_EQ(parse_number(" -12 "), -12);
    EXPECT_EQ(parse_number("+7"), 7);
    EXPECT_EQ(parse_number("9223372036854775807"), INT64_MAX);
    EXPECT_EQ(parse_number("-9223372036854775808"), INT64_MIN);
    // One past INT64_MAX is refused, not wrapped or clamped.
    EXPECT_EQ(parse_number("9223372036854775808"), std::nullopt);
    EXPECT_EQ(parse_number("-"), std::nullopt);
    EXPECT_EQ(parse_number(""), std::nullopt);
    EXPECT_EQ(parse_number("1.5"), std::nullopt);

    EXPECT_EQ(parse_size("19:13"), (BoardSize{19, 13}));
    EXPECT_EQ(parse_size(" 9 "), (BoardSize{9, 9}));
    EXPECT_EQ(parse_size("+9"), (BoardSize{9, 9}));
    EXPECT_EQ(parse_size("19 : 13"), (BoardSize{19, 13}));
    for (const char* bad : {"1", "0", "53", "19x19", "-9", "", "256", "19:"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(parse_size(bad), std::nullopt);
    }

    SgfNode node;
    EXPECT_EQ(node_size(node), (BoardSize{19, 19}));
    // An unusable SZ gives the same 19x19 as a missing one; size_kind is what tells such texts
    // apart.
    node_set(node, "SZ", {"53"});
    EXPECT_EQ(node_size(node), (BoardSize{19, 19}));
    node_set(node, "SZ", {""});
    EXPECT_EQ(node_size(node), (BoardSize{19, 19}));
    node_set(node, "SZ", {"19:13"});
    EXPECT_EQ(node_size(node), (BoardSize{19, 13}));

    node_set(node, "KM", {"6.5"});
    EXPECT_EQ(node_komi(node), 6.5);
    // The value must be finite and fill the whole text: 1e999 overflows a double, and "6.5x"
    // leaves a character over.
    for (const char* bad : {"inf", "", "nan", "1e999", "6.5x", "+-1"}) {
        SCOPED_TRACE(bad);
        node_set(node, "KM", {bad});
        EXPECT_EQ(node_komi(node), std::nullopt);
    }
    node_set(node, "KM", {" -0.5 "});
    EXPECT_EQ(node_komi(node), -0.5);

    node_set(node, "HA", {" 2 "});
    EXPECT_EQ(node_handicap(node), 2u);
    node_set(node, "HA", {"-1"});
    EXPECT_EQ(node_handicap(node), std::nullopt);
    // This is 2^32, which would wrap to 0 in 32 bits; the next value tried is the largest that
    // fits.
    node_set(node, "HA", {"4294967296"});
    EXPECT_EQ(node_handicap(node), std::nullopt);
    node_set(node, "HA", {"4294967295"});
    EXPECT_EQ(node_handicap(node), 4294967295u);
}

TEST(Values, SizeKindsTellABoardFromNoBoardAndFromOneTooLarge) {
    struct Case {
        const char* text;
        SizeKind kind;
    };

    // One side below 2 makes the size Impossible even when the other is fine, as in "1:52". In
    // "19:300", 300 cut to eight bits would be 44 and pass for a board, so the range has to be
    // judged on the full number.
    for (const Case& c :
         {Case{"19", SizeKind::Board}, Case{" 19 : 13 ", SizeKind::Board},
          Case{"+9", SizeKind::Board}, Case{"52", SizeKind::Board}, Case{"1", SizeKind::Impossible},
          Case{"0", SizeKind::Impossible}, Case{"-1", SizeKind::Impossible},
          Case{"1:52", SizeKind::Impossible}, Case{"19:0", SizeKind::Impossible},
          Case{"53", SizeKind::Large}, Case{"99", SizeKind::Large}, Case{"19:300", SizeKind::Large},
          Case{"abc", SizeKind::NotASize}, Case{"19x19", SizeKind::NotASize},
          Case{"", SizeKind::NotASize}, Case{"19:", SizeKind::NotASize}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(size_kind(c.text), c.kind);
        // Ties the two functions together: parse_size yields a value for Board and for no other
        // kind.
        EXPECT_EQ(parse_size(c.text).has_value(), c.kind == SizeKind::Board);
    }
}

}  // namespace
}  // namespace moriv::sgf
