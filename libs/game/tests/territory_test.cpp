#include "moriv/game/territory.h"

#include <vector>

#include <gtest/gtest.h>

#include "moriv/game/board.h"
#include "moriv/game/record.h"

namespace moriv::game {
namespace {

Point point_at(std::uint8_t x, std::uint8_t y) {
    return Point{x, y};
}

class TerritoryFromDead : public ::testing::Test {
protected:
    // Black's wall on column 1, White's on column 3; a white stone in Black's corner and a
    // black stone in Black's own area.
    Game game = new_game(5, 5, RulesKind::Japanese, 0);
    Board board = *board::from_ascii("OX.O.\n.X.O.\nXX.O.\n.X.O.\n.X.O.\n");
};

TEST_F(TerritoryFromDead, NoMarksGiveTheScoredTerritorySorted) {
    const TerritoryPoints t = territory_from_dead(game, board, {});
    // The live white stone in the corner spoils Black's area: nothing of column 0 counts.
    EXPECT_TRUE(t.black.empty());
    EXPECT_EQ(t.white, (std::vector<Point>{point_at(4, 0), point_at(4, 1), point_at(4, 2),
                                           point_at(4, 3), point_at(4, 4)}));
}

TEST_F(TerritoryFromDead, DeadStonesCountForTheOtherColourOnce) {
    const std::vector<Point> marks = {point_at(0, 2), point_at(0, 0), point_at(0, 0)};
    const TerritoryPoints t = territory_from_dead(game, board, marks);
    // The dead black stone at (0,2) goes to White even though it lies in Black's area.
    EXPECT_EQ(t.black,
              (std::vector<Point>{point_at(0, 0), point_at(0, 1), point_at(0, 3), point_at(0, 4)}));
    EXPECT_EQ(t.white, (std::vector<Point>{point_at(4, 0), point_at(4, 1), point_at(0, 2),
                                           point_at(4, 2), point_at(4, 3), point_at(4, 4)}));
}

TEST_F(TerritoryFromDead, EmptyAndOffBoardMarksChangeNothing) {
    const std::vector<Point> marks = {point_at(0, 0)};
    const std::vector<Point> noisy = {point_at(2, 2), point_at(0, 0), point_at(9, 9),
                                      point_at(255, 0), point_at(0, 1)};
    EXPECT_EQ(territory_from_dead(game, board, noisy), territory_from_dead(game, board, marks));
}

}  // namespace
}  // namespace moriv::game
