#pragma once
// Where a board lies in a screen rectangle, and the mapping between board points and screen
// positions with mirroring and quarter turns. Pure arithmetic on floats in the toolkit's logical
// pixels (y grows downwards); knows nothing of stones or of the window toolkit.
// All functions are pure and may be called from any thread.
#include <cstdint>
#include <optional>
#include <vector>

#include "moriv/game/point.h"

namespace moriv::game {

// A screen rectangle: min x, min y, max x, max y.
struct Rect {
    float min_x = 0.0F;
    float min_y = 0.0F;
    float max_x = 0.0F;
    float max_y = 0.0F;

    bool operator==(const Rect&) const = default;
};

// A screen position, or fractional board coordinates.
struct Vec2 {
    float x = 0.0F;
    float y = 0.0F;

    bool operator==(const Vec2&) const = default;
};

struct BoardGeometry {
    Rect rect;          // the board's rectangle on the screen, margin included
    Vec2 origin;        // screen centre of the top-left cell of the displayed grid
    float cell = 0.0F;  // distance between neighbouring lines
    std::uint8_t columns = 0;
    std::uint8_t rows = 0;
    bool mirrored = false;  // mirrored left to right (applied first)
    std::uint8_t turns =
        0;  // clockwise quarter turns after the mirror; only the low two bits count

    bool operator==(const BoardGeometry&) const = default;
};

// A stone's drop shadow: its offset and its blur, both in pixels.
struct StoneShadow {
    float offset = 0.0F;
    float blur = 0.0F;
};

namespace geometry {

// Centres a board of `columns` x `rows` in `r`, square cells, one cell of margin on every side
// for coordinates when `with_margin`. None for an empty board or a rectangle without finite
// positive width and height. The result is neither mirrored nor turned.
std::optional<BoardGeometry> fit(Rect r, std::uint8_t columns, std::uint8_t rows, bool with_margin);

// Screen position of a point's centre.
Vec2 point_center(const BoardGeometry& g, Point p);

// Screen position of fractional board coordinates.
Vec2 to_screen(const BoardGeometry& g, Vec2 board);

// Fractional board coordinates of a screen position: the exact inverse of to_screen.
Vec2 from_screen(const BoardGeometry& g, Vec2 screen);

// The point whose cell holds the position (within half a cell of its crossing), or none.
std::optional<Point> point_at(const BoardGeometry& g, Vec2 screen);

// The board point shown at a displayed grid position, each coordinate rounded and kept in 0-255.
// The edge labels use it to find which column letter or row number belongs where.
Point orient_point(const BoardGeometry& g, std::uint8_t u, std::uint8_t v);

// The rectangle of points spanned by the points under two screen positions; an end off the
// board snaps to the edge. None when neither position lies within half a cell of the grid.
std::optional<Region> region_between(const BoardGeometry& g, Vec2 a, Vec2 b);

// The points a dragged stroke from a to b crosses, sampled every quarter cell (at most 10001
// samples, however long the stroke), without repeating the point just appended.
std::vector<Point> points_along(const BoardGeometry& g, Vec2 a, Vec2 b);

// Rounding radius of the board's corners: 0.3 cell, kept in 2-6.
float corner_radius(const BoardGeometry& g);

StoneShadow stone_shadow(const BoardGeometry& g);

// The star points of square 9, 13 and 19 boards; empty for every other size.
std::vector<Point> star_points(const BoardGeometry& g);

}  // namespace geometry

}  // namespace moriv::game
