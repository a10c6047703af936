#pragma once
// Territory marks from dead stones: the points that TB and TW record once a user has marked
// the dead stones of a finished position.
#include <span>
#include <vector>

#include "moriv/game/board.h"
#include "moriv/game/game.h"
#include "moriv/game/point.h"

namespace moriv::game {

// The points that count for each colour, sorted by row then column, each point once.
struct TerritoryPoints {
    std::vector<Point> black;
    std::vector<Point> white;

    bool operator==(const TerritoryPoints&) const = default;
};

// Scores the board with the marked stones dead under the game's rules, komi and handicap.
// A dead stone always counts for the other colour, whatever the count gave its point; marked
// points without a stone, and marked points off the board, change nothing. Never fails.
TerritoryPoints territory_from_dead(const Game& game,
                                    const Board& board,
                                    std::span<const Point> dead);

}  // namespace moriv::game
