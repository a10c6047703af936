#pragma once
// Drawings on a node's position (strokes, lines, arrows, rectangles, shades, texts), held as
// the values of the node's MVD property.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace moriv::game {

// A position in board units: x columns from the leftmost, y rows from the top, both from 0.
// Whole numbers are intersections; values may be fractional, negative or past the edge.
struct DrawPoint {
    float x = 0;
    float y = 0;

    bool operator==(const DrawPoint&) const = default;
};

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    bool operator==(const Rgb&) const = default;
};

namespace shape {

// A freehand stroke: positions in the order drawn.
struct Pen {
    std::vector<DrawPoint> points;
    bool operator==(const Pen&) const = default;
};

struct Line {
    DrawPoint from;
    DrawPoint to;
    bool operator==(const Line&) const = default;
};

struct Arrow {
    DrawPoint tail;
    DrawPoint head;
    bool operator==(const Arrow&) const = default;
};

struct Rectangle {
    DrawPoint corner;
    DrawPoint opposite;
    bool operator==(const Rectangle&) const = default;
};

// A coloured area drawn under the stones.
struct Shade {
    DrawPoint corner;
    DrawPoint opposite;
    bool operator==(const Shade&) const = default;
};

// A text centred on a position (any characters, possibly empty).
struct Text {
    DrawPoint centre;
    std::string text;
    bool operator==(const Text&) const = default;
};

}  // namespace shape

using Shape = std::
    variant<shape::Pen, shape::Line, shape::Arrow, shape::Rectangle, shape::Shade, shape::Text>;

struct Drawing {
    Rgb color;
    Shape shape;

    bool operator==(const Drawing&) const = default;
};

namespace drawing {

// One MVD value: the letter (F L A R S T), "#rrggbb", then the positions ("x,y", coordinates
// rounded to two decimals) and for a text its text. Example: "A #ff0000 3,3 5.5,2".
std::string encode(const Drawing& d);

// Reads one MVD value; none when it is not a drawing (never says why).
std::optional<Drawing> decode(std::string_view value);

// A coordinate as encode writes it: two decimals at most, no trailing zeros ("3.5", "4", "-0").
std::string number_text(float value);

}  // namespace drawing

}  // namespace moriv::game
