#pragma once
// The Move tool's drag: stones, and with them the game's analysis regions, lifted on a press
// and put down shifted by whole points when the pointer is let go, as one undo step. The
// drag belongs to the node and the document it started on: a node key names a node of one
// game only, so a drag whose record was replaced is dropped, never committed.
//
// Thread contract: UI thread only (the computations are pure).
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "moriv/game/game.h"
#include "moriv/game/point.h"

#include "board/action_context.h"
#include "board/edits.h"

namespace moriv::app::move_tool {

// A lifted stone: its point and 0 black, 1 white.
struct LiftedStone {
    std::uint8_t x = 0;
    std::uint8_t y = 0;
    std::uint8_t colour = 0;
    bool operator==(const LiftedStone&) const = default;
};

struct MoveDrag {
    std::vector<LiftedStone> stones;
    // Indices into the game's analysis regions.
    std::vector<std::size_t> regions;
    game::NodeKey node;
    std::uint64_t document = 0;  // the id of the document the node belongs to
    game::Point press;
    std::int32_t dx = 0;
    std::int32_t dy = 0;
    bool operator==(const MoveDrag&) const = default;
};

// The drag a press at the point starts: inside an analysis region, every stone inside a
// region and no exclusion (row order) with every region; else the stone on the point alone;
// else none.
std::optional<MoveDrag> start(const game::Game& game,
                              game::NodeKey node,
                              std::uint64_t document,
                              game::Point press);

// The offset kept so that the lifted stones and carried region corners stay on the board;
// each axis on its own, and 0 along an axis where they span more than the board. Region
// indices past the list are skipped.
std::pair<std::int32_t, std::int32_t> clamp_offset(const MoveDrag& drag,
                                                   std::span<const game::Region> regions,
                                                   std::uint8_t width,
                                                   std::uint8_t height,
                                                   std::int32_t dx,
                                                   std::int32_t dy);

// Every lifted stone's old point emptied, then each set at its new point.
std::vector<board_edits::PointEdit> shifted_points(std::span<const LiftedStone> stones,
                                                   std::int32_t dx,
                                                   std::int32_t dy);

// Commits the move at the context's cursor (the drag's node) as one undo step: the moved
// regions first, then the stones. An offset of (0, 0) makes no edit.
void move_selection(ActionContext& context, const MoveDrag& drag, std::int32_t dx, std::int32_t dy);

}  // namespace moriv::app::move_tool
