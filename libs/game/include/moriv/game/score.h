#pragma once
// Counting a finished position: who owns each point, both sides' totals, and the result text.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "moriv/game/board.h"
#include "moriv/game/point.h"
#include "moriv/game/rules.h"

namespace moriv::game {

// The count of a finished position. Point lists are in board order (rows from the top, each
// row from the left).
struct Score {
    std::vector<Point> black_territory;  // owned by Black and not a living black stone
    std::vector<Point> white_territory;  // owned by White and not a living white stone
    std::vector<Point> seki;             // empty points in seki (territory counting only)
    std::vector<Point> dame;             // empty points in no region, not in seki (ditto)
    // Territory counting: white stones marked dead plus Black's captures; area counting:
    // Black's living stones. And the same for White.
    double black_stones_or_prisoners = 0;
    double white_stones_or_prisoners = 0;
    double black_total = 0;  // black_territory points + black_stones_or_prisoners
    double white_total = 0;
    double komi = 0;
    double white_bonus = 0;  // the white handicap bonus counted
    bool territory_method = false;

    bool operator==(const Score&) const = default;
};

namespace board {

// Counts the board under the rules: the rules choose territory or area counting and the white
// handicap bonus for `handicap` stones. Points of `dead` that lie off the board or on empty
// points are ignored. Never changes the board.
Score score(const Board& b,
            std::span<const Point> dead,
            const Rules& rules,
            double komi,
            std::uint32_t handicap);

// The same with the method and the bonus chosen by the caller (the count table's switch).
Score score_with(const Board& b,
                 std::span<const Point> dead,
                 bool territory_method,
                 double komi,
                 double white_bonus);

// "Jigo", or the winner's letter and the margin: "B+7", "W+6.5", "B+0.25". The margin is
// black_total - white_total - komi - white_bonus; below 1e-9 in size it is a draw.
std::string result_text(const Score& score);

}  // namespace board

}  // namespace moriv::game
