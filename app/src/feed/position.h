#pragma once
// The board half of a feed game, read from a game record at one node: its size, its stones
// row after row ('.' empty, 'X' black, 'O' white) and the point of the node's move. The
// contribution's live games fill in the rest (id, label, win rate, end, result).
//
// Thread contract: the caller's thread; the record's position cache guards itself.
#include "moriv/game/game.h"

#include "feed/feed.h"

namespace moriv::app::feed {

// A FeedGame with `width`, `height`, `stones` and `last` set from the position at `node`;
// `last` is none at the root or after a pass.
FeedGame position_fields(const game::Game& record, game::NodeKey node);

}  // namespace moriv::app::feed
