#pragma once
// SGF value texts: points, moves, colours, numbers, board sizes and labels, read and written.
//
// None of the readers fails loudly: a text that does not read gives nothing. Reporting
// malformed values is the job of the property checks (properties.h).
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "moriv/sgf/node.h"

namespace moriv::sgf {

// A point as SGF letters name it: x counts columns from the left, y rows from the top.
struct Point {
    std::uint8_t x = 0;
    std::uint8_t y = 0;

    bool operator==(const Point&) const = default;
    auto operator<=>(const Point&) const = default;
};

enum class Color : std::uint8_t { Black = 0, White = 1 };

// The value of a move property: a pass or a point.
struct MoveValue {
    bool pass = true;
    Point point{};  // (0, 0) for a pass

    static constexpr MoveValue make_pass() { return MoveValue{}; }

    static constexpr MoveValue at(Point p) { return MoveValue{false, p}; }

    bool operator==(const MoveValue&) const = default;
};

// A point with its text: the point:text form of labels (LB[ab:text]).
struct Compose {
    Point point;
    std::string text;

    bool operator==(const Compose&) const = default;
};

struct BoardSize {
    std::uint8_t width = 19;
    std::uint8_t height = 19;

    bool operator==(const BoardSize&) const = default;
};

// The SGF letter of coordinate c (0..51): "a".."z" then "A".."Z". c above 51 is a
// programming error that stops the program.
char coordinate_letter(unsigned c);

// The coordinate (0..51) of an SGF letter, or nothing for any other byte.
std::optional<std::uint8_t> letter_coordinate(char letter) noexcept;

// The two letters of a point, column first. x and y are 0..51.
std::string point_value(unsigned x, unsigned y);

inline std::string point_value(Point p) {
    return point_value(p.x, p.y);
}

// The letters of a played point, or the empty text for a pass (never "tt").
std::string move_value(const MoveValue& move);

// A move value: the empty text is a pass; "tt" is a pass on boards of at most 19 by 19;
// otherwise two letters naming a point on the board. Anything else is not a move.
std::optional<MoveValue> parse_move_value(std::string_view text,
                                          unsigned width,
                                          unsigned height) noexcept;

// The points named by point-list values, rectangles (aa:cc) expanded row by row from the
// top, points off the board left out, malformed values skipped.
std::vector<Point> parse_points(const ValueList& values, unsigned width, unsigned height);
std::vector<Point> parse_points(const std::vector<std::string_view>& values,
                                unsigned width,
                                unsigned height);

// The point:text form: two letters, ":" at byte 2, then the rest of the text (untrimmed).
std::optional<Compose> parse_compose(std::string_view text);

// "B"/"b" or "W"/"w", white space around allowed.
std::optional<Color> parse_color(std::string_view text) noexcept;

// A signed 64-bit decimal, white space around allowed, optional sign.
std::optional<std::int64_t> parse_number(std::string_view text) noexcept;

// A board size: "19" or "19:13" (width:height), each side 2..52.
std::optional<BoardSize> parse_size(std::string_view text) noexcept;

// What an SZ value says of the board, its sides read as whole numbers of any size and sign
// (white space around each allowed, as for parse_size): a board parse_size reads (Board), one
// with a side of 0, 1 or less, which no board has (Impossible, whatever the other side), one
// with a side past 52 and none below 2 (Large), or no size at all (NotASize: "abc", "19x19").
enum class SizeKind : std::uint8_t { Board, Impossible, Large, NotASize };
SizeKind size_kind(std::string_view text) noexcept;

// KM as a finite real.
std::optional<double> node_komi(const SgfNode& node) noexcept;
std::optional<double> node_komi(const PropertyList& props) noexcept;

// SZ, or 19 by 19 when SZ is missing or does not read.
BoardSize node_size(const SgfNode& node) noexcept;
BoardSize node_size(const PropertyList& props) noexcept;

// HA as 0..4294967295.
std::optional<std::uint32_t> node_handicap(const SgfNode& node) noexcept;
std::optional<std::uint32_t> node_handicap(const PropertyList& props) noexcept;

// The real number of a KM-like text (trimmed, finite), used by node_komi.
std::optional<double> parse_real(std::string_view text) noexcept;

}  // namespace moriv::sgf
