#pragma once
// The Move tool's stone transforms (the tool shelf's five buttons and the keys R, H, V, D, I):
// the stones inside the drawn analysis regions, or on the whole board when none is drawn,
// turned, mirrored or recoloured within each region's rectangle, as one region edit.
//
// Thread contract: pure; any thread.
#include <cstdint>
#include <span>

#include "moriv/game/board.h"
#include "moriv/game/point.h"

#include "board/edits.h"

namespace moriv::app::board_transforms {

// Rotate a quarter turn clockwise, mirror left to right, top to bottom, across the diagonal
// from the top-left corner, swap black and white: the values of the shelf's buttons.
enum class Transform : std::uint8_t {
    Rotate,
    FlipHorizontal,
    FlipVertical,
    FlipDiagonal,
    InvertColors,
};

// Where the point goes within the rectangle; none when it leaves the board (a turn or a
// diagonal mirror of a rectangle that is not square).
std::optional<game::Point> moved_point(game::Point p,
                                       const game::Region& box,
                                       Transform transform,
                                       std::uint8_t width,
                                       std::uint8_t height);

// The points to set: each region's stones (those in no exclusion) are cleared, then set at
// their new points, all clears first. No region: the whole board. A stone carried off the
// board is dropped. An edit that changes nothing has no points.
board_edits::RegionEdit transform_edit(const game::Board& board,
                                       std::span<const game::Region> regions,
                                       std::span<const game::Region> exclusions,
                                       Transform transform);

}  // namespace moriv::app::board_transforms
