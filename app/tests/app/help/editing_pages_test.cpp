// The numbers the Editing a game chapter states for the board's pointer, the engine's dead
// stones and the turned regions, tied to the program's own.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "moriv/game/board.h"

#include "app/board/input.h"
#include "app/clipboard/region_commands.h"
#include "app/requests.h"
#include "help/book.h"
#include "help/page_checks.h"
#include "input/keymap.h"

namespace moriv::app::help::editing_pages {
namespace {

TEST(HelpEditingPages, TheReachesVisitsAndRegionFitsThePagesStateAreTheProgramsOwn) {
    const input::keymap::Keymap km =
        input::keymap::keymap_for(input::keymap::KeyPreset::Katrain, {});
    const PageContext ctx{&km, false};
    const auto says = [&](HelpPage page, const std::string& phrase) {
        return page_checks::page_text(page, ctx).find(phrase) != std::string::npos;
    };

    // A drawing tool's click reaches a quarter of a point, a text's middle half a point.
    EXPECT_EQ(board_input::REMOVE_REACH, 0.25F);
    EXPECT_TRUE(says(HelpPage::Drawings, "within a quarter of a point"));
    EXPECT_EQ(board_input::TEXT_REMOVE_REACH, 0.5F);
    EXPECT_TRUE(says(HelpPage::Drawings, "within half a point of a text's middle"));
    // The engine marks dead stones from a search of 40 visits.
    EXPECT_TRUE(says(HelpPage::Scoring,
                     "at least " + std::to_string(requests::DEAD_STONE_MIN_VISITS) + " visits"));

    // A turned block at the edge is pulled back onto the board; a strip as wide as the board
    // turned across a shorter board cannot fit and is refused.
    using clipboard::RegionCommand;
    const game::Board board = game::board::set_point(game::Board(19, 19), {18, 0}, 1);
    const std::vector<game::Region> edge{{16, 0, 18, 4}};  // 3 wide, 5 high
    const auto turned = clipboard::fit_region(board, edge, {}, RegionCommand::Rotate);
    ASSERT_TRUE(turned);
    ASSERT_TRUE(turned->regions);
    EXPECT_EQ(turned->regions->front(), (game::Region{14, 0, 18, 2}));
    const game::Board wide = game::board::set_point(game::Board(7, 5), {6, 0}, 1);
    const std::vector<game::Region> strip{{0, 0, 6, 0}};
    const auto refused = clipboard::fit_region(wide, strip, {}, RegionCommand::Rotate);
    ASSERT_FALSE(refused);
    EXPECT_FALSE(refused.error().exclusion);
    EXPECT_TRUE(says(HelpPage::SetupStones, "is pulled back onto the board"));
    EXPECT_TRUE(says(HelpPage::SetupStones, "is refused with a notice that says why"));
}

}  // namespace
}  // namespace moriv::app::help::editing_pages
