#pragma once
// The position a line of moves reaches from a node, without touching the record: what the
// board's playout preview draws (the stones numbered from 1) and what the shape and opening
// names of a line are read from. A move that would be illegal ends the line there.
//
// Thread contract: UI thread (it reads the game's position cache, which the game guards).
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "moriv/game/board.h"
#include "moriv/game/game.h"
#include "moriv/game/point.h"

namespace moriv::app::board::line_preview {

struct LinePreview {
    game::Board position;  // an own copy, not shared with the game's cache
    // Each stone played with its place in the line, counted from 1, passes included.
    std::vector<std::pair<game::Point, std::uint32_t>> numbered;
    // Every move played, passes included, in line order, colours alternating from the node's
    // player to move.
    std::vector<game::Move> moves;
};

// Plays the line on a copy of the node's position under the game's rules. Only the board's
// own ko point can forbid a retake: no position of the line or of the record counts as
// repeated. The first refused move (off the board, occupied, ko, suicide where the rules
// forbid it) and every later one are left out.
LinePreview position_after_line(const game::Game& game,
                                game::NodeKey node,
                                std::span<const game::Vertex> line);

}  // namespace moriv::app::board::line_preview
