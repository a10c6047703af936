#pragma once
// Points, colours, moves and rectangles of points, with their texts for people and the engine.
#include <compare>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace moriv::game {

// A board point: x counts columns from the left, y rows from the top, both 0-based.
struct Point {
    std::uint8_t x = 0;
    std::uint8_t y = 0;

    bool operator==(const Point&) const = default;
    auto operator<=>(const Point&) const = default;
};

// A stone colour. On a board a stone is stored as its colour's value plus 1.
enum class Color : std::uint8_t { Black = 0, White = 1 };

constexpr Color opponent(Color c) {
    return c == Color::Black ? Color::White : Color::Black;
}

// The byte that stands for a stone of this colour on a board: 1 black, 2 white.
constexpr std::uint8_t stone_value(Color c) {
    return static_cast<std::uint8_t>(c) + 1;
}

// The colour of a stone byte (1 or 2); none for 0 and any other byte.
constexpr std::optional<Color> color_of_stone(std::uint8_t value) {
    if (value == 1)
        return Color::Black;
    if (value == 2)
        return Color::White;
    return std::nullopt;
}

// "B" or "W", as SGF and KataGo write a colour.
constexpr std::string_view color_letter(Color c) {
    return c == Color::Black ? "B" : "W";
}

// What a move does without its colour: a pass, or a play at a point. Compared as a whole:
// two passes are equal, two plays are equal when their points are.
class Vertex {
public:
    // A pass (also what a default-constructed Vertex is).
    constexpr Vertex() = default;

    static constexpr Vertex pass() { return Vertex(); }

    static constexpr Vertex at(Point p) { return Vertex(p); }

    constexpr bool is_pass() const { return pass_; }

    constexpr bool is_at() const { return !pass_; }

    // The point played, none for a pass.
    constexpr std::optional<Point> point() const {
        if (pass_)
            return std::nullopt;
        return point_;
    }

    bool operator==(const Vertex&) const = default;

private:
    constexpr explicit Vertex(Point p) : point_(p), pass_(false) {}

    Point point_{};  // (0, 0) for a pass, so that equality compares whole values
    bool pass_ = true;
};

// A move as a record holds it: a colour and what it does.
struct Move {
    Color color = Color::Black;
    Vertex vertex;

    constexpr bool is_pass() const { return vertex.is_pass(); }

    constexpr bool is_play() const { return vertex.is_at(); }

    constexpr std::optional<Point> point() const { return vertex.point(); }

    bool operator==(const Move&) const = default;
};

// A rectangle of points, all four bounds inclusive: analysis regions, exclusions, selections.
struct Region {
    std::uint8_t x0 = 0;
    std::uint8_t y0 = 0;
    std::uint8_t x1 = 0;
    std::uint8_t y1 = 0;

    bool operator==(const Region&) const = default;
};

// The column letters of vertex texts: A to Z without I; letter i names column i.
inline constexpr std::string_view COLUMN_LETTERS = "ABCDEFGHJKLMNOPQRSTUVWXYZ";

namespace point {

// "D4": the column letter of x, then the row counted from the bottom (height - y).
// x must be at most 24 and y below the height (a programming error otherwise).
std::string vertex_text(Point p, std::uint8_t height);

// "pass" for a pass, else the vertex text of the point.
std::string move_text(Vertex v, std::uint8_t height);

// Reads a vertex text ("D4", "d4", " q16 ", "D+4", "D04"); none when it does not name a point
// of a width x height board.
std::optional<Point> parse_point(std::string_view text, std::uint8_t width, std::uint8_t height);

// Reads "pass" (any case, white space around allowed) or a vertex text.
std::optional<Vertex> parse_move(std::string_view text, std::uint8_t width, std::uint8_t height);

// The two SGF letters of a point ("a"-"z" for 0-25, "A"-"Z" for 26-51), column first.
// Coordinates must be below 52.
std::string sgf_text(Point p);

// "(3, 15)": for logs and test failures.
std::string debug(Point p);

}  // namespace point

namespace region {

// The rectangle spanned by two points, in any order.
Region spanning(Point a, Point b);

bool contains(const Region& r, Point p);

// False when the include list is not empty and no include holds p, or when an exclude holds
// p; true otherwise (also when both lists are empty).
bool allowed(std::span<const Region> includes, std::span<const Region> excludes, Point p);

// Same length and equal regions at every place.
bool lists_equal(std::span<const Region> a, std::span<const Region> b);

}  // namespace region

}  // namespace moriv::game
