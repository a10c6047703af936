// The Move tool's stone transforms: where points go within a rectangle, the edit on a small
// board, and the shelf's transform committed as one undo step.
#include "board/transforms.h"

#include <gtest/gtest.h>

#include "moriv/game/record.h"
#include "moriv/sgf/parser.h"

#include "app/app.h"
#include "app/board/board_app.h"
#include "app/bodies/tool_shelf.h"

namespace moriv::app::board_transforms {
namespace {

// The board as rows of '.', 'X' (black) and 'O' (white), top row first.
std::vector<std::string> rows_of(const game::Board& b) {
    std::vector<std::string> out;
    for (std::uint8_t y = 0; y < b.height(); ++y) {
        std::string row;
        for (std::uint8_t x = 0; x < b.width(); ++x)
            row += ".XO"[b.at({x, y})];
        out.push_back(row);
    }
    return out;
}

game::Game game_of(std::string_view sgf) {
    auto parsed = sgf::parser::parse(sgf);
    EXPECT_TRUE(parsed);
    auto g = game::from_sgf(parsed->collection.front(), true);
    EXPECT_TRUE(g);
    return std::move(*g);
}

game::Board applied(const game::Board& board, const board_edits::RegionEdit& edit) {
    game::Board out = board;
    for (const board_edits::PointEdit& p : edit.points)
        out.put({p.x, p.y}, p.value);
    return out;
}

// Black at A (0,0) and B (1,0), white at (0,1) on a 4×4 board.
constexpr std::string_view SMALL = "(;GM[1]FF[4]SZ[4]AB[aa][ba]AW[ab])";

TEST(StoneTransforms, EachTransformOfTheWholeBoard) {
    const struct {
        Transform transform;
        std::vector<std::string> rows;
    } cases[] = {
        {Transform::FlipHorizontal, {"..XX", "...O", "....", "...."}},
        {Transform::FlipVertical, {"....", "....", "O...", "XX.."}},
        {Transform::FlipDiagonal, {"XO..", "X...", "....", "...."}},
        {Transform::Rotate, {"..OX", "...X", "....", "...."}},
        {Transform::InvertColors, {"OO..", "X...", "....", "...."}},
    };

    const game::Game g = game_of(SMALL);
    const game::Board& board = *g.position(g.root());
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.transform));
        EXPECT_EQ(rows_of(applied(board, transform_edit(board, {}, {}, c.transform))), c.rows);
    }
}

TEST(StoneTransforms, ARegionKeepsItsOutsideAndItsExclusions) {
    const game::Game g = game_of(SMALL);
    const game::Board& board = *g.position(g.root());
    const std::vector<game::Region> region{{0, 0, 1, 0}};
    // The two black stones of the region swap places: nothing changes.
    EXPECT_TRUE(transform_edit(board, region, {}, Transform::FlipHorizontal).points.empty());
    // Inverted, the region's stones turn white and the white stone outside stays.
    EXPECT_EQ(rows_of(applied(board, transform_edit(board, region, {}, Transform::InvertColors))),
              (std::vector<std::string>{"OO..", "O...", "....", "...."}));
    // An excluded point keeps its stone.
    const std::vector<game::Region> excluded{{1, 0, 1, 0}};
    EXPECT_EQ(
        rows_of(applied(board, transform_edit(board, region, excluded, Transform::InvertColors))),
        (std::vector<std::string>{"OX..", "O...", "....", "...."}));
    // A turn of a rectangle that is not square carries stones off the board: they go.
    EXPECT_EQ(moved_point({3, 0}, game::Region{0, 0, 3, 0}, Transform::Rotate, 4, 4),
              (game::Point{0, 3}));
    EXPECT_EQ(moved_point({3, 3}, game::Region{2, 3, 3, 3}, Transform::Rotate, 4, 4), std::nullopt);
}

TEST(StoneTransforms, TheShelfsTransformIsOneUndoStep) {
    App app;
    board::testing::open_record(app, SMALL);
    const auto before = rows_of(*app.doc.game().position(app.doc.current));
    tool_shelf::transform_stones(app, Transform::FlipVertical);
    EXPECT_EQ(app.doc.history.undo.size(), 1u);
    EXPECT_EQ(rows_of(*app.doc.game().position(app.doc.current)),
              (std::vector<std::string>{"....", "....", "O...", "XX.."}));
    EXPECT_TRUE(app.doc.document.unsaved_edits);
    ASSERT_TRUE(game::history::undo(app.doc.history, app.doc.game()));
    EXPECT_EQ(rows_of(*app.doc.game().position(app.doc.game().root())), before);
}

}  // namespace
}  // namespace moriv::app::board_transforms
