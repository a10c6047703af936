// Scoring a finished 19x19 position: the count table and the dead-stone marks run this.
#include <vector>

#include <benchmark/benchmark.h>

#include "moriv/game/board.h"
#include "moriv/game/score.h"
#include "moriv/goscorer/goscorer.h"

namespace {

using moriv::game::Board;
using moriv::game::Point;

// Black owns the left half and White the right, each wall full of one-point eyes, with a few
// invading stones left dead on both sides.
struct EndPosition {
    // Declared before `dead`, and both are ready before the constructor body places any stones on
    // this board.
    Board board{19, 19};
    std::vector<Point> dead;

    EndPosition() {
        for (std::uint8_t y = 0; y < 19; ++y) {
            for (std::uint8_t x = 0; x < 19; ++x) {
                const Point p{x, y};
                // Every third column and row from 1 is left open, such as (4, 4) and (7, 16),
                // whichever side owns the point.
                const bool eye = x % 3 == 1 && y % 3 == 1;
                if (x <= 9) {
                    // Column 9 is a solid black wall: 9 % 3 is 0, so no eye falls on it, and the x
                    // == 9 test skips the diagonal gaps. Elsewhere (0, 4) stays empty because 4 %
                    // 4 is 0.
                    if (!eye && (x == 9 || (x + y) % 4 != 0))
                        board.put(p, 1);
                } else {
                    if (!eye && (x == 10 || (x + 2 * y) % 5 != 0))
                        board.put(p, 2);
                }
            }
        }
        // All five invaders stand on eye points the loop left empty (13 % 3 and 4 % 3 are both 1),
        // so no stone is overwritten. They stay on the board and are also listed in `dead`; the
        // two must agree.
        for (Point p : {Point{4, 4}, Point{1, 13}, Point{7, 16}}) {
            board.put(p, 2);
            dead.push_back(p);
        }
        for (Point p : {Point{13, 4}, Point{16, 10}}) {
            board.put(p, 1);
            dead.push_back(p);
        }
    }
};

void BM_ScoreTerritory19(benchmark::State& state) {
    const EndPosition pos;
    for (auto _ : state) {
        // The area run differs only in passing false and 7.5.
        auto s = moriv::game::board::score_with(pos.board, pos.dead, true, 6.5, 0);
        benchmark::DoNotOptimize(s);
    }
}

BENCHMARK(BM_ScoreTerritory19);

void BM_ScoreArea19(benchmark::State& state) {
    const EndPosition pos;
    for (auto _ : state) {
        auto s = moriv::game::board::score_with(pos.board, pos.dead, false, 7.5, 0);
        benchmark::DoNotOptimize(s);
    }
}

BENCHMARK(BM_ScoreArea19);

void BM_GoscorerTerritory19(benchmark::State& state) {
    const EndPosition pos;
    // Both grids are filled before the timed loop, so only the scorer's own work is measured. They
    // are indexed row first, [y][x], while Point takes x first.
    moriv::goscorer::StoneGrid stones(19, std::vector<std::uint8_t>(19, 0));
    moriv::goscorer::DeadGrid dead(19, std::vector<bool>(19, false));
    for (std::uint8_t y = 0; y < 19; ++y) {
        for (std::uint8_t x = 0; x < 19; ++x)
            stones[y][x] = pos.board.at(Point{x, y});
    }
    for (Point p : pos.dead)
        dead[p.y][p.x] = true;
    for (auto _ : state) {
        auto r = moriv::goscorer::territory_scoring(stones, dead, false);
        benchmark::DoNotOptimize(r);
    }
}

BENCHMARK(BM_GoscorerTerritory19);

}  // namespace
