// The Move tool's drag: what a press lifts, the offset kept on the board, the point edits,
// the commit as one undo step, and a drag that outlives its record.
#include "board/move_tool.h"

#include <gtest/gtest.h>

#include "app/app.h"
#include "app/board/board_app.h"
#include "app/board/move_tool.h"
#include "board/pick_up.h"

namespace moriv::app::move_tool {
namespace {

using board::testing::open_record;

// A 9 x 9 board: black at (2, 2) and (6, 6), white at (3, 2) and (7, 7).
TEST(MoveToolPickUp, RegionsCarryTheirAllowedStonesElseTheStoneAlone) {
    game::Board board(9, 9);
    board.put({2, 2}, 1);
    board.put({3, 2}, 2);
    board.put({6, 6}, 1);
    board.put({7, 7}, 2);
    using Stones = std::vector<LiftedStone>;
    using Indices = std::vector<std::size_t>;

    const struct {
        const char* name;
        game::Point press;
        std::vector<game::Region> includes;
        std::vector<game::Region> excludes;
        std::optional<MoveSelection> picked;
    } cases[] = {
        {"a region without stones", {0, 8}, {{0, 7, 1, 8}}, {}, MoveSelection{{}, Indices{0}}},
        {"a region, storage order",
         {2, 3},
         {{2, 2, 3, 3}},
         {},
         MoveSelection{Stones{{2, 2, 0}, {3, 2, 1}}, {0}}},
        {"an excluded stone stays",
         {2, 2},
         {{0, 0, 4, 4}},
         {{3, 0, 8, 2}},
         MoveSelection{Stones{{2, 2, 0}}, {0}}},
        {"either of two regions picks up both",
         {7, 7},
         {{2, 2, 2, 2}, {6, 6, 8, 8}},
         {},
         MoveSelection{Stones{{2, 2, 0}, {6, 6, 0}, {7, 7, 1}}, {0, 1}}},
        {"outside on a stone", {3, 2}, {{6, 6, 8, 8}}, {}, MoveSelection{Stones{{3, 2, 1}}, {}}},
        {"outside on an empty point", {5, 5}, {{6, 6, 8, 8}}, {}, std::nullopt},
        {"no regions, a stone", {6, 6}, {}, {}, MoveSelection{Stones{{6, 6, 0}}, {}}},
        {"off the board", {9, 0}, {{0, 0, 8, 8}}, {}, std::nullopt},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pick_up(c.press.x, c.press.y, board, c.includes, c.excludes), c.picked);
    }
}

TEST(MoveToolOffset, StonesAndRegionsStayOnTheBoard) {
    const struct {
        const char* name;
        std::vector<LiftedStone> stones;
        std::vector<game::Region> regions;
        std::int32_t dx;
        std::int32_t dy;
        std::pair<std::int32_t, std::int32_t> kept;
    } cases[] = {
        {"one stone right", {{17, 3, 0}}, {}, 5, 0, {1, 0}},
        {"one stone far left", {{17, 3, 0}}, {}, -40, 0, {-17, 0}},
        {"stones and a region", {{2, 4, 0}, {6, 4, 1}}, {{3, 3, 10, 5}}, 15, -9, {8, -3}},
        {"nothing lifted", {}, {}, 4, 4, {0, 0}},
        // A region pasted from a larger board spans more than this one: it cannot move along
        // that axis (an empty clamp range would pile every stone against one edge).
        {"a region wider than the board", {{2, 4, 0}}, {{0, 3, 30, 5}}, 0, 2, {0, 2}},
        {"a region taller than the board", {{2, 4, 0}}, {{1, 0, 3, 200}}, -1, 3, {-1, 0}},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MoveDrag drag;
        drag.stones = c.stones;
        for (std::size_t i = 0; i < c.regions.size(); ++i)
            drag.regions.push_back(i);
        drag.regions.push_back(7);  // gone from the list: skipped
        EXPECT_EQ(clamp_offset(drag, c.regions, 19, 19, c.dx, c.dy), c.kept);
    }
}

TEST(MoveToolEdit, ClearsComeFirstSoNeighboursKeepTheirColours) {
    const std::vector<LiftedStone> stones{{3, 3, 0}, {4, 3, 1}};
    EXPECT_EQ(shifted_points(stones, 1, 0),
              (std::vector<board_edits::PointEdit>{{3, 3, 0}, {4, 3, 0}, {4, 3, 1}, {5, 3, 2}}));
}

class MoveDrags : public ::testing::Test {
protected:
    App app;

    std::uint8_t at(std::uint8_t x, std::uint8_t y) {
        return app.doc.game().position(app.doc.current)->at({x, y});
    }
};

TEST_F(MoveDrags, AStoneDraggedIsOneUndoStepAndAReleaseInPlaceNone) {
    open_record(app, "(;GM[1]FF[4]SZ[9]AB[dd]AW[ee])");
    drag_step(app, {game::Point{3, 3}, game::Point{3, 3}, false});
    ASSERT_TRUE(app.board_input.move_drag);
    EXPECT_EQ(app.board_input.move_drag->stones, (std::vector<LiftedStone>{{3, 3, 0}}));
    // Let go where it started: no edit.
    drag_step(app, {std::nullopt, game::Point{3, 3}, true});
    EXPECT_TRUE(app.doc.history.undo.empty());
    // Onto the white stone: it replaces it, in one step.
    drag_step(app, {game::Point{3, 3}, std::nullopt, false});
    drag_step(app, {std::nullopt, game::Point{4, 4}, true});
    EXPECT_EQ(app.doc.history.undo.size(), 1u);
    EXPECT_EQ(at(3, 3), 0);
    EXPECT_EQ(at(4, 4), 1);
    // An empty point outside any region lifts nothing.
    drag_step(app, {game::Point{0, 0}, game::Point{1, 1}, true});
    EXPECT_EQ(app.doc.history.undo.size(), 1u);
}

TEST_F(MoveDrags, ARegionCarriesItsStonesAndItselfAsOneStep) {
    open_record(app, "(;GM[1]FF[4]SZ[9]AB[bb][cb]AW[hh])");
    game::NodeKey cursor = app.doc.current;
    ASSERT_TRUE(
        game::history::apply(app.doc.history, app.doc.game(), cursor,
                             game::command::SetRegions{{game::Region{0, 0, 3, 2}}, {}, cursor}));
    const std::size_t steps = app.doc.history.undo.size();
    drag_step(app, {game::Point{0, 0}, game::Point{2, 1}, true});
    EXPECT_EQ(app.doc.history.undo.size(), steps + 1);
    EXPECT_EQ(app.doc.game().analysis_regions(), (std::vector<game::Region>{{2, 1, 5, 3}}));
    EXPECT_EQ(at(1, 1), 0);
    EXPECT_EQ(at(3, 2), 1);
    EXPECT_EQ(at(4, 2), 1);
    EXPECT_EQ(at(7, 7), 2);  // outside the region: stays
}

TEST_F(MoveDrags, ADragFromAReplacedRecordIsDroppedNotCommitted) {
    open_record(app, "(;GM[1]FF[4]SZ[9]AB[dd])");
    drag_step(app, {game::Point{3, 3}, std::nullopt, false});
    ASSERT_TRUE(app.board_input.move_drag);
    // The next record's root has the same key as the old one.
    open_record(app, "(;GM[1]FF[4]SZ[9]AB[dd])");
    ASSERT_EQ(app.board_input.move_drag->node, app.doc.current);
    drag_step(app, {std::nullopt, game::Point{5, 5}, true});
    EXPECT_FALSE(app.board_input.move_drag);
    EXPECT_TRUE(app.doc.history.undo.empty());
    EXPECT_EQ(at(3, 3), 1);
}

}  // namespace
}  // namespace moriv::app::move_tool
