#pragma once
// Names for moves: what a move does (takes, atari, connects...), the shape or opening it makes
// from a fixed catalogue, or where it stands ("3-4 Point"), with the stones the name refers to
// and the address of a Go wiki page that explains it.
// Pure functions over values; the catalogue is built once on first use and only read after.
// Safe to call from any thread.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "moriv/game/board.h"
#include "moriv/game/point.h"

namespace moriv::game {

// A position as the recogniser reads it: one signed byte per point, index width * y + x,
// 0 empty, 1 black, -1 white. A point off the grid holds no stone and fits no pattern point.
struct ShapeGrid {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<std::int8_t> cells;

    bool on_grid(std::int32_t x, std::int32_t y) const {
        return x >= 0 && y >= 0 && x < width && y < height;
    }

    // 0 off the grid.
    std::int8_t at(std::int32_t x, std::int32_t y) const {
        return on_grid(x, y) ? cells[static_cast<std::size_t>(width) * static_cast<std::size_t>(y) +
                                     static_cast<std::size_t>(x)]
                             : std::int8_t{0};
    }

    void set(std::int32_t x, std::int32_t y, std::int8_t v) {
        cells[static_cast<std::size_t>(width) * static_cast<std::size_t>(y) +
              static_cast<std::size_t>(x)] = v;
    }
};

// One stone of a catalogue shape: sign 1 the shape's colour, -1 the other colour.
struct ShapeStone {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int8_t sign = 1;
};

// One point a shape requires: content 1 a stone of the shape's colour, -1 of the other, 0 empty.
struct PatternPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int8_t content = 0;
};

// One row of the catalogue. Anchored entries (corner and whole-board shapes) are written in the
// coordinates of a 19 x 19 board; the others only relative to each other.
struct ShapeEntry {
    std::optional<std::string> page;  // wiki page address
    std::string name;
    std::vector<ShapeStone> stones;     // each may be the move just played
    std::vector<PatternPoint> pattern;  // every point the shape requires, its stones included
    bool square_only = false;           // applies only to a square board of side `size`
    std::uint8_t size = 0;
    bool anchored = false;
};

using GridPoint = std::pair<std::int32_t, std::int32_t>;

// One way an entry fits around a move.
struct ShapeMatch {
    std::vector<GridPoint> stones;   // the entry's stones mapped onto the board
    std::vector<GridPoint> pattern;  // its pattern points mapped onto the board
    std::uint8_t symmetry = 0;       // 0-7: which mirror or turn of the offsets fitted
    bool swapped = false;            // the mover's colour is the opposite of the anchor's sign
};

struct ShapeName {
    std::string name;
    std::vector<Point> stones;          // the shape's stones, or the move's point alone
    std::vector<Point> pattern_points;  // empty for names that come from no catalogue entry
    std::optional<std::string> page;    // wiki page address
};

namespace shapes {

// The wiki every page address starts with; a page is this, "?" and the page key.
inline constexpr std::string_view WIKI_BASE = "https://senseis.xmp.net/";

// The 58 entries in the order they are tried.
const std::vector<ShapeEntry>& catalogue();

// The grid of a board: rows from the top, 1 black, -1 white.
ShapeGrid grid_of(const Board& board);

// The liberties of the chain on (x, y), counted up to 3 (3 meaning three or more); 0 for an
// empty point or one off the grid.
int liberties_capped(const ShapeGrid& grid, std::int32_t x, std::int32_t y);

// The star points on the sides (not the corners) of a board whose smaller side is 8 or more.
std::vector<Point> side_star_points(std::int32_t width, std::int32_t height);

// Every way `entry` fits around the move at (x, y) of a grid that already holds the move.
std::vector<ShapeMatch> match_shape(const ShapeGrid& grid,
                                    std::int32_t x,
                                    std::int32_t y,
                                    const ShapeEntry& entry);

// The name of `mover` playing `move` on `grid` (the position before the move): Pass, Take,
// Atari, Suicide, Fill, Connect, a catalogue shape, Tengen or Hoshi; none otherwise, and none
// when the point is already occupied.
std::optional<ShapeName> recognise(const ShapeGrid& grid, Color mover, Vertex move);

// recognise() on the board's grid; failing that, a point named by its lines from the two
// nearest edges ("3-4 Point") when the nearer one is at most 6.
std::optional<ShapeName> describe(const Board& board, Color mover, Vertex move);

}  // namespace shapes

}  // namespace moriv::game
