#pragma once
// One step down a line of the game: a node's setup and then its move, applied to a board.
// The game's cached positions and the final position of a record both take this step, so
// that the two cannot disagree.
#include "moriv/game/board.h"
#include "moriv/game/game.h"
#include "moriv/game/rules.h"

namespace moriv::game::detail {

// Applies the node to the board: the points of AE emptied (each clears the ko), then the
// stones of AB and AW set, then the move played under the rules against the positions seen
// (which the caller fills only when the rules forbid repeating a position). A move that is
// not legal there is forced onto the board; a pass clears the ko. Returns true when the move
// had to be forced.
bool apply_node(Board& board, const Node& node, const Rules& rules, const PositionHashes& seen);

}  // namespace moriv::game::detail
