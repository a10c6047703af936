#pragma once
// The stone transforms and the stone clip of the Move tool's region commands, with no program
// around them: the stones selected by the drawn regions (less the exclusions) turned, mirrored
// or recoloured as one block within their bounding box, copied into a clip, the selection's
// stones listed, and a clip placed back on a board. The commands themselves, which change the
// open record, are app/clipboard's; the help figures show the same transforms on their own
// boards.
//
// Example: a 3 × 5 region at the right edge of a 19 × 19 board rotated once becomes a 5 × 3
// block, its corner pulled left so that it stays on the board.
//
// Thread contract: pure; any thread.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "moriv/base/result.h"
#include "moriv/game/board.h"
#include "moriv/game/point.h"

#include "board/edits.h"
#include "clipboard/state.h"

namespace moriv::app::region_transform {

using clipboard::ClipStone;
using clipboard::StoneClip;

enum class RegionCommand : std::uint8_t {
    Rotate = 0,          // a quarter turn clockwise (row 0 at the top)
    FlipHorizontal = 1,  // left to right
    FlipVertical = 2,    // top to bottom
    FlipDiagonal = 3,    // rows become columns
    InvertColors = 4,    // black and white exchanged
    Copy = 5,
    Cut = 6,
    Delete = 7,
    Paste = 8,
};

// Why a transform cannot be made: a stone would land in an exclusion, or the turned box
// does not fit on the board.
struct FitFailure {
    bool exclusion = false;
    bool operator==(const FitFailure&) const = default;
};

// The bounding box of the regions; the whole board without regions.
game::Region bounding_box(const game::Board& board, std::span<const game::Region> regions);

// The edit of a transform (Rotate to InvertColors): every moved stone's old point emptied,
// then each stone at its new place; the regions mapped the same way, the exclusions kept.
Result<board_edits::RegionEdit, FitFailure> fit_region(const game::Board& board,
                                                       std::span<const game::Region> regions,
                                                       std::span<const game::Region> exclusions,
                                                       RegionCommand transform);

// The selected stones relative to the bounding box, as a clip buffer; none when there are
// neither regions nor exclusions.
std::optional<StoneClip> copy_region(const game::Board& board,
                                     std::span<const game::Region> regions,
                                     std::span<const game::Region> exclusions);

// Every selected stone (x, y, 0), in point order; none without regions and exclusions.
std::vector<board_edits::PointEdit> stones_in_selection(const game::Board& board,
                                                        std::span<const game::Region> regions,
                                                        std::span<const game::Region> exclusions);

// The buffer placed with its corner at (x, y), pulled back so that it stays on the board:
// every point of the new rectangle emptied, then the buffer's stones set. None when the
// buffer is wider or taller than the board.
struct Placement {
    std::vector<board_edits::PointEdit> points;
    game::Region rect;
    bool operator==(const Placement&) const = default;
};

std::optional<Placement> place_region(const game::Board& board,
                                      const StoneClip& clip,
                                      std::uint8_t x,
                                      std::uint8_t y);

}  // namespace moriv::app::region_transform
