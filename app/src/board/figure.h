#pragma once
// Companions of the board figures (help pages, layout mock-ups, settings samples): a short
// line played out on a copy of a position, and the caption line under a figure.
//
// Thread contract: `position_after_moves` is pure; `figure_caption` draws, UI thread only.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "moriv/game/board.h"
#include "moriv/game/game.h"

namespace moriv::app::board {

// One move of a figure's line: bit 0 of `flags` set is a play at (column, row), clear a pass.
struct FigureMove {
    std::uint8_t flags = 0;
    std::uint8_t column = 0;
    std::uint8_t row = 0;
};

// A stone the line placed, with its number among all moves tried (passes counted), from 1.
struct NumberedMove {
    std::uint8_t column = 0;
    std::uint8_t row = 0;
    std::uint32_t number = 0;
    bool operator==(const NumberedMove&) const = default;
};

struct PlayedOut {
    game::Board board;
    std::vector<NumberedMove> numbered;
};

// Plays at most `count` moves of the line on a copy of the node's position, the colour to play
// at the node first and the turn passing after every move. A play the position refuses (under
// the game's ko and suicide rules) ends the line there; what came before stays.
PlayedOut position_after_moves(const game::Game& game,
                               game::NodeKey node,
                               std::span<const FigureMove> moves,
                               std::size_t count);

// The caption under a figure: a gap of 2 points, then the text in italics in the weak text
// colour, wrapped at the column's width.
void figure_caption(std::string_view caption);

}  // namespace moriv::app::board
