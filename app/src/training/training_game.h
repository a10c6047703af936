#pragma once
// The record that shows a game KataGo plays for the training contribution: each move it plays
// is added to that record as it comes, even one the record's rules would refuse, so that the
// game shown is the game played.
//
// Thread contract: UI thread only (it changes the game).
#include <optional>

#include "moriv/game/game.h"

namespace moriv::app::training {

// Plays the move after `parent` and answers the node that now holds it. A move the rules
// refuse is kept anyway, as a child carrying only its B or W property (no captures); none
// when even that is refused (the parent is not in the tree).
std::optional<game::NodeKey> live_game_position(game::Game& game,
                                                game::NodeKey parent,
                                                game::Color colour,
                                                game::Vertex move);

}  // namespace moriv::app::training
