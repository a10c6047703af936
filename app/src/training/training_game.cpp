/*
 * Adds one move to the record in two attempts: first as a regular play, then, if that is refused,
 * as a plain node holding the same colour and point. Either way the caller gets the node the
 * command selected, which can serve as the parent of the next move.
 */
#include "training/training_game.h"

#include <string>

#include "moriv/game/command.h"
#include "moriv/sgf/values.h"

namespace moriv::app::training {

std::optional<game::NodeKey> live_game_position(game::Game& game,
                                                game::NodeKey parent,
                                                game::Color colour,
                                                game::Vertex move) {
    if (auto played = game::execute(game, game::command::Play{parent, colour, move}))
        return played.value().select;
    // Stays empty when the move has no point, and the property is then written with an empty
    // value.
    std::string value;
    if (const auto p = move.point())
        value = sgf::point_value(p->x, p->y);
    sgf::PropertyList properties;
    properties.push_back(sgf::Property{sgf::Identifier(game::color_letter(colour)),
                                       sgf::ValueList{std::string_view(value)}});
    auto added = game::execute(game, game::command::AddNode{parent, std::move(properties)});
    if (!added)
        return std::nullopt;
    return added.value().select;
}

}  // namespace moriv::app::training
