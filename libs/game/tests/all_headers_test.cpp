// Every public header of the game model included together (the list is generated from the
// include folder): names in one header must not clash with names in another.
#include <gtest/gtest.h>

#include "all_game_headers.h"

namespace moriv::game {
namespace {

TEST(PublicHeaders, AllCompileTogetherAndNewGameStaysAFunction) {
    const Game game = new_game(9, 9, Rules(RulesKind::Japanese), 6.5);
    EXPECT_EQ(game.width(), 9);
    EXPECT_EQ(game.komi(), 6.5);
}

}  // namespace
}  // namespace moriv::game
