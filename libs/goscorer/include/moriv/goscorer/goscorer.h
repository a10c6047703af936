#pragma once
// Counting a finished position from two plain grids: the stones on the board and the stones
// the players agreed are dead. The library knows no board type, rules or komi; it only says,
// for every point, who owns it. It keeps no state between calls and may be called from any
// thread.
//
// Grids are indexed [row][column]: row y from the top, column x from the left. The number of
// rows is the board height, the length of the first row of stones its width.
//
// Example:
//   goscorer::StoneGrid stones = {{0, 1, 2}, {1, 1, 2}};
//   goscorer::DeadGrid dead(2, std::vector<bool>(3, false));
//   auto owners = goscorer::area_scoring(stones, dead);   // [row][column] -> 0, 1 or 2
#include <cstdint>
#include <string_view>
#include <vector>

#include "moriv/base/result.h"

namespace moriv::goscorer {

// A colour, as stones are stored: 0 none, 1 black, 2 white.
using Color = std::uint8_t;
inline constexpr Color NONE = 0;
inline constexpr Color BLACK = 1;
inline constexpr Color WHITE = 2;

// 2 for 1, 1 for 2, 0 for 0 (and for any other value).
constexpr Color opponent(Color c) {
    return c == BLACK ? WHITE : c == WHITE ? BLACK : NONE;
}

// Stones: 0 empty, 1 black, 2 white.
using StoneGrid = std::vector<std::vector<std::uint8_t>>;
// Dead marks: true where the stone on the point is marked dead (allowed on empty points).
using DeadGrid = std::vector<std::vector<bool>>;
// A colour per point.
using ColorGrid = std::vector<std::vector<Color>>;

// The territory answer for one point.
struct PointScore {
    // Value of the potential eye that holds the point (0, 1 or 2); 0 outside any eye.
    std::int32_t eye_value = 0;
    // 1 or 2: the point counts as that colour's territory; 0: it does not.
    Color territory = NONE;
    // Colour of the point's region when all its eyes add up to less than two; 0 otherwise.
    Color seki = NONE;
    // A false eye point by the shape alone (before eye values are known).
    bool false_eye = false;
    // A false eye point even once eye values are known, or a point beside a dead stone on
    // such a point: never territory unless false eyes are scored.
    bool unscorable_false_eye = false;
    // The point lies in no region (reached by both colours or by neither).
    bool dame = false;

    bool operator==(const PointScore&) const = default;
};

using ScoreGrid = std::vector<std::vector<PointScore>>;

// Why the grids were refused. The codes are stable.
enum class ScoringError : std::uint8_t {
    NoRows = 0,             // the stones grid has no rows
    RaggedRows = 1,         // a row of stones is not as long as the first row
    DeadMarksMismatch = 2,  // the dead-mark grid has another shape than the stones grid
    BadStone = 3,           // a stone value other than 0, 1 or 2
};

// English text for logs.
std::string_view display(ScoringError error);

// Checks the shape of the grids: NoRows, then RaggedRows at the first short or long row of
// stones, then DeadMarksMismatch for a different row count or row length, then BadStone.
Result<void, ScoringError> check_grids(const StoneGrid& stones, const DeadGrid& dead);

// Area scoring: 1 where only black's living stones reach the point without passing a living
// white stone, 2 where only white's reach it, 0 elsewhere. Dead stones start no reach and do
// not stop it.
Result<ColorGrid, ScoringError> area_scoring(const StoneGrid& stones, const DeadGrid& dead);

// Territory scoring: regions, eyes, false eyes and seki, then per point whether it is
// territory. With score_false_eyes false, points that stay false eyes are never territory.
Result<ScoreGrid, ScoringError> territory_scoring(const StoneGrid& stones,
                                                  const DeadGrid& dead,
                                                  bool score_false_eyes);

}  // namespace moriv::goscorer
