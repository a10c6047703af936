/*
 * Lists the points each colour holds once the marked stones are taken as dead. Scoring supplies
 * the territory; points under dead stones are then removed from both lists and given to the
 * opposing colour. Both lists leave sorted and free of duplicates.
 */
#include "moriv/game/territory.h"

#include <algorithm>

#include "moriv/game/score.h"

namespace moriv::game {

namespace {

void sort_unique(std::vector<Point>& points) {
    std::sort(points.begin(), points.end(),
              [](Point a, Point b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    // std::unique drops only adjacent repeats, so the sort must come first.
    points.erase(std::unique(points.begin(), points.end()), points.end());
}

bool contains(const std::vector<Point>& points, Point p) {
    return std::find(points.begin(), points.end(), p) != points.end();
}

}  // namespace

TerritoryPoints territory_from_dead(const Game& game,
                                    const Board& board,
                                    std::span<const Point> dead) {
    // Marks off the board are dropped before anything reads the board at them.
    std::vector<Point> stones;
    for (Point p : dead) {
        if (board.on_board(p) && board.at(p) != 0)
            stones.push_back(p);
    }

    // `board::` still finds the namespace despite the parameter of that name, since lookup before
    // `::` ignores variables.
    const Score score = board::score(board, stones, game.rules(), game.komi(), game.handicap());

    TerritoryPoints out;
    for (Point p : score.black_territory) {
        if (!contains(stones, p))
            out.black.push_back(p);
    }
    for (Point p : score.white_territory) {
        if (!contains(stones, p))
            out.white.push_back(p);
    }
    for (Point p : stones) {
        // A dead white stone passes this test and a dead black one the next.
        if (board.at(p) != stone_value(Color::Black))
            out.black.push_back(p);
        if (board.at(p) != stone_value(Color::White))
            out.white.push_back(p);
    }
    sort_unique(out.black);
    sort_unique(out.white);
    return out;
}

}  // namespace moriv::game
