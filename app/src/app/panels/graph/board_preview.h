#pragma once
// What a board shows of the line a map's pointer rests on: the position after the line's moves
// from the board's node, each of the line's stones still standing numbered by its level (1 for
// the first move), and the level rings that mark them in the map's level colours.
//
// Thread contract: UI thread only (reads App; paints into a draw list of this frame).
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <imgui.h>

#include "moriv/game/board.h"
#include "moriv/game/geometry.h"

namespace moriv::app {
struct App;
}

namespace moriv::app::panels::graph {

struct LevelStone {
    game::Point point;
    std::uint32_t level = 0;
    bool operator==(const LevelStone&) const = default;
};

struct PreviewBoard {
    std::shared_ptr<const game::Board> board;
    std::vector<LevelStone> stones;
};

// The previewed line of this frame played out on the current node's position; none when no
// map previews a line for the current node.
std::optional<PreviewBoard> preview_board(const App& app);

// Rings the stones of levels 1 to 5 (radius R − w/2 with R = 0.48 cell and w = 0.13 cell, in
// the level's colour); answers how many were drawn.
std::size_t paint_level_rings(ImDrawList& draw_list,
                              const game::BoardGeometry& geometry,
                              const std::vector<LevelStone>& stones);

}  // namespace moriv::app::panels::graph
