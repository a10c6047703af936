#pragma once
// What the Move tool takes hold of when a board point is pressed: the stones inside the
// analysis regions together with the regions, or the stone under the pointer.
//
// Thread contract: pure; UI thread.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "moriv/game/board.h"
#include "moriv/game/point.h"

#include "board/move_tool.h"

namespace moriv::app::move_tool {

// The stones taken, in the board's storage order, and the indices of the analysis regions that
// move with them.
struct MoveSelection {
    std::vector<LiftedStone> stones;
    std::vector<std::size_t> regions;
    bool operator==(const MoveSelection&) const = default;
};

// A press on the point: inside an analysis region, every stone the regions allow (inside some
// region, inside no exclusion) together with every region, even when no stone is there; else
// the stone on the point alone; else none.
std::optional<MoveSelection> pick_up(std::uint8_t column,
                                     std::uint8_t row,
                                     const game::Board& board,
                                     std::span<const game::Region> includes,
                                     std::span<const game::Region> excludes);

}  // namespace moriv::app::move_tool
