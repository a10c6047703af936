#pragma once
// The first rows of the board's right-click menu, which act on what lay under the pointer:
// add the right-clicked candidate's line as a variation (landing on the line's last move), or
// go to the move that placed the right-clicked stone.
//
// Thread contract: UI thread only (`candidate_line` and `stone_move` are pure).
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "moriv/game/game.h"
#include "moriv/game/point.h"

#include "board/view.h"

namespace moriv::app {
struct App;
}

namespace moriv::app::board_menu {

// What the right click that opened the menu was over.
struct Target {
    std::optional<game::Vertex> candidate;
    std::optional<game::Point> stone;
    // The board's text box the click was on (its toolkit identifier), 0 for none.
    std::uint32_t text_box = 0;
    bool operator==(const Target&) const = default;
};

namespace choice {
struct GoTo {
    game::NodeKey node;
    bool operator==(const GoTo&) const = default;
};

struct AddVariation {
    std::vector<game::Move> moves;
    bool operator==(const AddVariation&) const = default;
};
}  // namespace choice

using Choice = std::variant<std::monostate, choice::GoTo, choice::AddVariation>;

// The moves of the first shown candidate at the vertex (its principal variation, colours
// alternating from the side to play); none when there is no such candidate or its line is
// empty.
std::optional<std::vector<game::Move>> candidate_line(const board::BoardView& view,
                                                      const game::Game& game,
                                                      game::NodeKey node,
                                                      game::Vertex vertex);

// The rows for the target, drawn inside the open menu; answers the row chosen this frame.
Choice rows(const App& app, const board::BoardView& view, const Target& target);

// Carries out a choice: a variation is played from the current node (moves already there
// are followed) and the application lands on its last move; a node is gone to.
void apply(App& app, const Choice& choice);

}  // namespace moriv::app::board_menu
