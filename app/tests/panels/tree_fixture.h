#pragma once
// Small game trees for the tree panel's tests: nodes added by hand under chosen parents.
#include <string>

#include "moriv/game/game.h"
#include "moriv/game/record.h"
#include "moriv/game/rules.h"

namespace moriv::app::panels::fixture {

// A Black or White move at an SGF point ("dd"), as the parent's last child.
inline game::NodeKey move(game::Game& g,
                          game::NodeKey parent,
                          const char* colour = "B",
                          const char* at = "aa") {
    return g.insert_child(
        parent, 1000,
        ::moriv::sgf::PropertyList{::moriv::sgf::Property{colour, ::moriv::sgf::ValueList{at}}});
}

// A node without properties, as the parent's last child.
inline game::NodeKey blank(game::Game& g, game::NodeKey parent) {
    return g.insert_child(parent, 1000, {});
}

inline game::Game empty_game() {
    return game::new_game(19, 19, game::Rules(), 6.5);
}

}  // namespace moriv::app::panels::fixture
