// The record of a contribution game takes every move KataGo plays: a legal move through the
// rules, with its captures; one the rules refuse as a plain B or W node, without them.
#include "training/training_game.h"

#include <gtest/gtest.h>

#include "moriv/game/record.h"

namespace moriv::app::training {
namespace {

game::Vertex at(std::uint8_t x, std::uint8_t y) {
    return game::Vertex::at(game::Point{x, y});
}

// The one property of a node, as "B[dd]".
std::string property_text(const game::Game& g, game::NodeKey node) {
    const sgf::PropertyList& list = g.entry(node).properties();
    if (list.size() != 1 || list.front().values.size() != 1)
        return "(" + std::to_string(list.size()) + " properties)";
    return std::string(list.front().identifier.view()) + "[" + std::string(list.front().values[0]) +
           "]";
}

TEST(LiveGamePosition, EveryMoveOfTheGameIsKeptUnderItsParent) {
    game::Game g = game::new_game(9, 9, game::Rules{}, 6.5);
    const game::NodeKey root = g.root();

    // A legal move is played by the rules: its node holds the move, the position the stone.
    const auto black = live_game_position(g, root, game::Color::Black, at(3, 3));
    ASSERT_TRUE(black);
    EXPECT_EQ(property_text(g, *black), "B[dd]");
    EXPECT_EQ(g.position(*black)->at(game::Point{3, 3}), 1);

    // A move onto the occupied point is kept as a plain node, the position unchanged.
    const auto refused = live_game_position(g, *black, game::Color::White, at(3, 3));
    ASSERT_TRUE(refused);
    EXPECT_EQ(property_text(g, *refused), "W[dd]");
    EXPECT_EQ(g.entry(*refused).parent(), black);

    // A pass holds an empty value.
    const auto pass = live_game_position(g, *black, game::Color::White, game::Vertex::pass());
    ASSERT_TRUE(pass);
    EXPECT_EQ(property_text(g, *pass), "W[]");
    EXPECT_EQ(g.entry(*black).children().size(), 2u);

    // Under a node that is not in the tree nothing is added.
    const auto stray = live_game_position(g, game::NodeKey{}, game::Color::Black, at(4, 4));
    EXPECT_FALSE(stray);
    EXPECT_EQ(g.entry(*black).children().size(), 2u);
}

}  // namespace
}  // namespace moriv::app::training
