#pragma once
// What a board shows of a line the map's pointer rests on: the position after the line's moves,
// each of the line's stones still standing numbered by its level (1 for the first move), and
// the level rings that mark them in the map's level colours.
//
// Thread contract: `line_board` is pure (any thread); `paint_level_rings` paints into a draw
// list of this frame, UI thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include <imgui.h>

#include "moriv/game/board.h"
#include "moriv/game/geometry.h"

#include "panels/graph/tree.h"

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

// The line played out on the position, `to_play` moving first: the engine's line as it is,
// even where the rules would refuse a move; a move off the board ends it.
PreviewBoard line_board(const game::Board& position, game::Color to_play, const MovePath& line);

// Rings the stones of levels 1 to 5 (radius R − w/2 with R = 0.48 cell and w = 0.13 cell, in
// the level's colour); answers how many were drawn.
std::size_t paint_level_rings(ImDrawList& draw_list,
                              const game::BoardGeometry& geometry,
                              const std::vector<LevelStone>& stones);

}  // namespace moriv::app::panels::graph
