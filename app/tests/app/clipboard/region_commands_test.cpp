// The Move tool's region commands as pictures of small boards: the selection turned,
// mirrored and recoloured inside its bounding box (and pulled back onto the board), the
// refusals, copies and cuts into the clip buffer, and pastes clamped to the board's edge.
#include "app/clipboard/region_commands.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace moriv::app::clipboard {
namespace {

using game::Region;

// Rows from the top: "X" black, "O" white, "." empty.
game::Board board_of(const std::vector<std::string>& rows) {
    game::Board b(static_cast<std::uint8_t>(rows.front().size()),
                  static_cast<std::uint8_t>(rows.size()));
    for (std::size_t y = 0; y < rows.size(); ++y) {
        for (std::size_t x = 0; x < rows[y].size(); ++x) {
            const char c = rows[y][x];
            if (c != '.')
                b.put({static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)},
                      c == 'X' ? 1 : 2);
        }
    }
    return b;
}

std::vector<std::string> picture(const game::Board& b) {
    std::vector<std::string> rows;
    for (std::uint8_t y = 0; y < b.height(); ++y) {
        std::string row;
        for (std::uint8_t x = 0; x < b.width(); ++x) {
            const std::uint8_t v = b.at({x, y});
            row += v == 0 ? '.' : v == 1 ? 'X' : 'O';
        }
        rows.push_back(row);
    }
    return rows;
}

std::vector<std::string> applied(game::Board b, const std::vector<board_edits::PointEdit>& points) {
    for (const board_edits::PointEdit& p : points)
        b.put({p.x, p.y}, p.value);
    return picture(b);
}

struct TransformCase {
    const char* name;
    std::vector<std::string> before;
    std::vector<Region> regions;
    std::vector<Region> exclusions;
    RegionCommand command;
    std::vector<std::string> after;  // empty when the command fails
    std::vector<Region> regions_after;
    bool exclusion_failure = false;
};

TEST(RegionTransforms, MoveTheSelectionAsOneBlock) {
    const TransformCase cases[] = {
        {"rotate_quarter_turn_clockwise",
         {"XO...", "X....", ".....", ".....", "....."},
         {{0, 0, 1, 1}},
         {},
         RegionCommand::Rotate,
         {"XX...", ".O...", ".....", ".....", "....."},
         {{0, 0, 1, 1}}},
        // A 2 wide, 3 tall block at the right edge turns into 3 × 2, its corner pulled left.
        {"rotate_at_right_edge_pulls_left",
         {"...XO", "...X.", "...X.", ".....", "....."},
         {{3, 0, 4, 2}},
         {},
         RegionCommand::Rotate,
         {"..XXX", "....O", ".....", ".....", "....."},
         {{2, 0, 4, 1}}},
        {"mirror_left_to_right",
         {"XO...", ".....", ".....", ".....", "....."},
         {{0, 0, 2, 0}},
         {},
         RegionCommand::FlipHorizontal,
         {".OX..", ".....", ".....", ".....", "....."},
         {{0, 0, 2, 0}}},
        {"mirror_top_to_bottom",
         {"X....", ".....", "O....", ".....", "....."},
         {{0, 0, 0, 2}},
         {},
         RegionCommand::FlipVertical,
         {"O....", ".....", "X....", ".....", "....."},
         {{0, 0, 0, 2}}},
        {"diagonal_mirror",
         {".X...", ".....", ".....", ".....", "....."},
         {{0, 0, 2, 0}},
         {},
         RegionCommand::FlipDiagonal,
         {".....", "X....", ".....", ".....", "....."},
         {{0, 0, 0, 2}}},
        // Swap colours never moves a stone; excluded stones keep theirs.
        {"swap_colours_outside_exclusions",
         {"XO...", "OX...", ".....", ".....", "....."},
         {{0, 0, 1, 1}},
         {{1, 1, 1, 1}},
         RegionCommand::InvertColors,
         {"OX...", "XX...", ".....", ".....", "....."},
         {{0, 0, 1, 1}}},
        // Without regions the whole board turns; a square one can.
        {"whole_square_board_rotates",
         {"X..", "...", "..O"},
         {},
         {},
         RegionCommand::Rotate,
         {"..X", "...", "O.."},
         {}},
        {"into_an_exclusion_is_refused",
         {"X....", ".....", ".....", ".....", "....."},
         {{0, 0, 2, 0}},
         {{2, 0, 2, 0}},
         RegionCommand::FlipHorizontal,
         {},
         {},
         true},
    };
    for (const TransformCase& c : cases) {
        SCOPED_TRACE(c.name);
        const game::Board b = board_of(c.before);
        auto edit = fit_region(b, c.regions, c.exclusions, c.command);
        if (c.after.empty()) {
            ASSERT_FALSE(edit);
            EXPECT_EQ(edit.error().exclusion, c.exclusion_failure);
            continue;
        }
        ASSERT_TRUE(edit);
        EXPECT_EQ(applied(b, edit->points), c.after);
        ASSERT_TRUE(edit->regions);
        EXPECT_EQ(*edit->regions, c.regions_after);
        EXPECT_EQ(edit->exclusions, c.exclusions);
    }
}

TEST(RegionTransforms, OnlyASquareBoardTurnsWhole) {
    const game::Board wide(19, 13);
    auto turned = fit_region(wide, {}, {}, RegionCommand::Rotate);
    ASSERT_FALSE(turned);
    EXPECT_FALSE(turned.error().exclusion);
    EXPECT_TRUE(fit_region(wide, {}, {}, RegionCommand::FlipHorizontal));
    // A drawn row too long to stand on its end does not fit either.
    const std::vector<Region> row = {{0, 0, 18, 0}};
    EXPECT_FALSE(fit_region(wide, row, {}, RegionCommand::Rotate));
}

TEST(RegionClip, CopyTakesTheSelectionRelativeToItsBox) {
    const game::Board b = board_of({"X.O..", ".X...", ".....", "....O", "....."});
    EXPECT_FALSE(copy_region(b, {}, {}));
    auto clip = copy_region(b, std::vector<Region>{{0, 0, 2, 1}}, {});
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->x0, 0);
    EXPECT_EQ(clip->width, 3);
    EXPECT_EQ(clip->height, 2);
    EXPECT_EQ(clip->stones, (std::vector<ClipStone>{{0, 0, 0}, {2, 0, 1}, {1, 1, 0}}));
    // Only exclusions drawn: everything outside them, with the whole board as the box.
    auto outside = copy_region(b, {}, std::vector<Region>{{0, 0, 2, 1}});
    ASSERT_TRUE(outside);
    EXPECT_EQ(outside->width, 5);
    EXPECT_EQ(outside->height, 5);
    EXPECT_EQ(outside->stones, (std::vector<ClipStone>{{4, 3, 1}}));
    // A selection without stones still fills the buffer, with no stones.
    auto none = copy_region(b, std::vector<Region>{{3, 0, 4, 1}}, {});
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->stones.empty());
    EXPECT_EQ(stones_in_selection(b, std::vector<Region>{{0, 0, 1, 1}}, {}),
              (std::vector<board_edits::PointEdit>{{0, 0, 0}, {1, 1, 0}}));
}

TEST(RegionClip, PasteReplacesTheRectangleAndStaysOnTheBoard) {
    const StoneClip clip{{{0, 0, 0}, {1, 1, 1}}, 0, 0, 2, 2};
    const game::Board b = board_of({"....", "....", "..OX", "..XX"});
    // Near the lower right corner the block's far corner touches the edge; the empty points
    // of the block empty the board there.
    auto placed = place_region(b, clip, 3, 3);
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->rect, (Region{2, 2, 3, 3}));
    EXPECT_EQ(applied(b, placed->points),
              (std::vector<std::string>{"....", "....", "..X.", "...O"}));
    const StoneClip wide{{}, 0, 0, 5, 1};
    EXPECT_FALSE(place_region(b, wide, 0, 0));
}

}  // namespace
}  // namespace moriv::app::clipboard
