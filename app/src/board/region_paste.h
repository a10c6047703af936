#pragma once
// Two steps of placing a copied board region: the stones a copy takes, and where the copied
// regions land when the copy is pasted turned or mirrored at a target corner.
//
// Thread contract: pure; any thread.
#include <cstdint>
#include <span>
#include <vector>

#include "moriv/game/board.h"
#include "moriv/game/point.h"

namespace moriv::app::board {

struct PlacedStone {
    std::uint8_t x = 0;
    std::uint8_t y = 0;
    bool white = false;
    bool operator==(const PlacedStone&) const = default;
};

// The stones a copy takes, in row-major point order: every stone when `whole_board` (the copy
// had no regions at all); else, with include or exclude regions, the stones on points they
// allow; with neither and no whole-board flag, none.
std::vector<PlacedStone> region_stones(const game::Board& board,
                                       std::span<const game::Region> includes,
                                       std::span<const game::Region> excludes,
                                       bool whole_board);

// The copied box: its top-left point and its size.
struct CopiedBox {
    std::uint8_t x0 = 0;
    std::uint8_t y0 = 0;
    std::uint8_t width = 0;
    std::uint8_t height = 0;
};

// How a paste turns the copy: a quarter turn clockwise, mirrored left to right, top to
// bottom, transposed, or unchanged.
enum class PasteTransform : std::uint8_t {
    QuarterTurn = 0,
    MirrorLeftRight = 1,
    MirrorTopBottom = 2,
    Transpose = 3,
    Unchanged = 4,
};

// Each copied region (lying within the box) mapped with the box to the target corner
// (tx, ty), normalised again. The caller keeps the placed box on the board; a region carried
// past the last point a byte holds is a programming error, never a wrapped coordinate.
std::vector<game::Region> placed_regions(std::span<const game::Region> regions,
                                         CopiedBox box,
                                         PasteTransform transform,
                                         std::uint8_t tx,
                                         std::uint8_t ty);

}  // namespace moriv::app::board
