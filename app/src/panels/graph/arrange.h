#pragma once
// Fixed placements of the merged map: one column per move (layered), one ring per move around
// the position (radial), every stone at its own point of the board (board). Each returns one
// point per node, in node order, in world units; the panel scales and pans them.
//
// Thread contract: pure functions; any thread.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "panels/graph/tree.h"

namespace moriv::app::panels::graph {

struct Vec2 {
    float x = 0.0F;
    float y = 0.0F;
    bool operator==(const Vec2&) const = default;
};

// World units between two lines of the board arrangement.
inline constexpr float BOARD_CELL = 44.0F;

namespace arrange {

std::vector<std::uint32_t> columns(const GraphTree& tree);
std::vector<float> rows(const GraphTree& tree,
                        const std::vector<float>& radii,
                        const std::vector<std::uint32_t>& columns);
// Places one column's nodes (in layer order) against the given neighbour lists, writing y.
void place_layer(const std::vector<float>& radii,
                 const std::vector<std::size_t>& layer,
                 const std::vector<std::vector<std::size_t>>& neighbours,
                 std::vector<float>& y);
std::vector<Vec2> layered(const GraphTree& tree, const std::vector<float>& radii);
std::vector<Vec2> radial(const GraphTree& tree, const std::vector<float>& radii);
std::vector<Vec2> board(const GraphTree& tree, std::uint8_t width, std::uint8_t height);

}  // namespace arrange

// Points of a cubic Bézier curve at t = k/16 for k in first..last, then the end point if any.
std::vector<Vec2> curve_points(const std::array<Vec2, 4>& control,
                               int first,
                               int last,
                               std::optional<Vec2> end);

// Link classes: plain 0, route 1 (on a way up from the pointed node), lit 2 (on the lit line).
std::vector<std::size_t> link_order(const std::vector<std::uint8_t>& classes);
// Nodes deepest first, ties in node order.
std::vector<std::size_t> node_order(const GraphTree& tree);

}  // namespace moriv::app::panels::graph
