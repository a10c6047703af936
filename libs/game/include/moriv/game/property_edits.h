#pragma once
// The commands that change what one node says: properties, setup stones, marks, comments,
// drawings, dead stones and the root's game information. Reached through execute().
#include <utility>
#include <vector>

#include "moriv/base/result.h"
#include "moriv/game/command.h"
#include "moriv/game/game.h"
#include "moriv/sgf/node.h"

namespace moriv::game {

// Refuses a new property list for the root whose SZ has a side above 25 (TooLarge), or whose
// size differs from the game's while any node holds B or W (HasMoves). Other nodes pass.
Result<void, CommandError> root_size_check(const Game& game,
                                           NodeKey node,
                                           const sgf::PropertyList& properties);

// Carries out SetSetupPoint and SetSetupPoints: on a node with a move or children the stones
// go into a new child (with PL of the colour to play) instead.
Result<Executed, CommandError> edit_setup_stones(
    Game& game, NodeKey node, const std::vector<std::pair<Point, std::uint8_t>>& entries);

namespace detail {
// The property commands, one per kind; execute() hands them over.
Result<Executed, CommandError> execute_property(Game& game, const command::SetProperty& c);
Result<Executed, CommandError> execute_property(Game& game, const command::RemoveProperty& c);
Result<Executed, CommandError> execute_property(Game& game, command::SetProperties c);
Result<Executed, CommandError> execute_property(Game& game, command::SetMark c);
Result<Executed, CommandError> execute_property(Game& game, command::SetComment c);
Result<Executed, CommandError> execute_property(Game& game, const command::EditComment& c);
Result<Executed, CommandError> execute_property(Game& game, const command::SetDrawings& c);
Result<Executed, CommandError> execute_property(Game& game, command::SetDeadStones c);
Result<Executed, CommandError> execute_property(Game& game, command::SetGameInfo c);
}  // namespace detail

}  // namespace moriv::game
