#pragma once
// What the Count window keeps in the application while the program runs: the count-as choice
// (not a setting) and the text the board leaves for the point under the pointer.
//
// Thread contract: UI thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "moriv/game/score.h"

#include "board/action_context.h"

namespace moriv::app::count {

// The last count and what it was made of: counting floods the whole board, too much for every
// frame, so it is kept while the game, the node, its dead stones and the count-as choice stay.
struct CountCache {
    std::uint64_t revision = 0;
    game::NodeKey node;
    CountingChoice choice;
    std::vector<game::Point> dead;
    game::Score score;
};

struct CountState {
    // None: count by the record's own rules.
    CountingChoice choice;
    std::optional<std::string> hover_text;
    // The first board area drawn in a frame: the toolkit context and frame it was drawn in and
    // the top-right corner of its rectangle, where the window first comes up beside it.
    const void* board_context = nullptr;
    int board_frame = -1;
    float board_right = 0;
    float board_top = 0;
    std::optional<CountCache> cache;
    // How many times the position was counted (the tests read it).
    std::uint64_t counts_made = 0;
};

}  // namespace moriv::app::count
