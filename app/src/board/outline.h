#pragma once
// Outlines around sets of points: the boundary of the union of their cells traced into closed
// loops of corner vertices, stroked with rounded corners in one blue; and the number of
// distinct chains a list of points touches.
//
// Thread contract: build, is_corner and chain_set are pure; group_outlines draws, UI thread
// only.
#include <cstddef>
#include <cstdint>
#include <vector>

#include <imgui.h>

#include "moriv/game/board.h"
#include "moriv/game/geometry.h"
#include "moriv/game/point.h"

namespace moriv::app::board {

namespace outline {

// A vertex of the lattice between points: vertex (x, y) is the corner at board coordinates
// (x - 0.5, y - 0.5), so cell (x, y) spans vertices (x, y) to (x + 1, y + 1).
struct Vertex {
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool operator==(const Vertex&) const = default;
    auto operator<=>(const Vertex&) const = default;
};

// A closed loop (the last vertex joins the first), clockwise on screen.
using Loop = std::vector<Vertex>;

// The loops around the cells of the points. Cells meeting only at a corner are outlined
// apart; a hole gets its own loop. Loops of four or more vertices keep only their corners.
std::vector<Loop> build(const std::vector<game::Point>& points);

// Whether the loop turns at vertex i (the sign of its x or y step changes there).
bool is_corner(const Loop& loop, std::size_t i);

}  // namespace outline

// The outline of the points, stroked on the board (opaque #1E88E5, rounded corners).
void group_outlines(ImDrawList& painter,
                    const game::BoardGeometry& g,
                    const std::vector<game::Point>& points);

// How many distinct chains of stones the points lie on (points of one chain count once).
std::size_t chain_set(const game::Board& board, const std::vector<game::Point>& points);

}  // namespace moriv::app::board
