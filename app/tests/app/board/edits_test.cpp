// Board edits: the words of refused edits, region edits as one undo step, removing a drawing.
#include "board/edits.h"

#include <gtest/gtest.h>

#include "moriv/game/node_properties.h"

#include "app/app.h"
#include "app/board/edits.h"
#include "app/board_views.h"

namespace moriv::app::board_edits {
namespace {

using game::CommandError;
using game::IllegalMove;
using Kind = game::CommandError::Kind;

// The texts are compared exactly, so a change of wording, letter case or the × sign has to be made
// here too. In this table only the illegal-move reasons share a prefix.
TEST(BoardEditTexts, EveryRefusalHasItsOwnWords) {
    struct Case {
        CommandError error;
        const char* text;
    };

    // The rows are listed by hand: a new error kind is not covered until it gets a row of its own.
    const Case cases[] = {
        {CommandError::illegal(IllegalMove::Occupied), "Illegal move: point is occupied"},
        {CommandError::illegal(IllegalMove::Suicide), "Illegal move: suicide is not allowed"},
        {CommandError::illegal(IllegalMove::Ko), "Illegal move: ko: cannot retake immediately"},
        {CommandError::illegal(IllegalMove::Superko), "Illegal move: position repeats (superko)"},
        {CommandError::illegal(IllegalMove::OffBoard), "Illegal move: point is off the board"},
        {CommandError::of(Kind::NoSuchNode), "That move is no longer in the game"},
        {CommandError::of(Kind::CannotDeleteRoot), "The start of the game cannot be deleted"},
        {CommandError::of(Kind::InvalidShift), "Cannot shift variation to that position"},
        {CommandError::of(Kind::HasMoves), "Board size cannot change once moves exist"},
        {CommandError::of(Kind::TooLarge), "the board is larger than 25×25"},
        {CommandError::of(Kind::InvalidIdentifier),
         "That property name cannot be written to a record"},
    };
    for (const Case& c : cases) {
        // EXPECT_EQ lets the loop go on after a mismatch, so the trace tells which row failed.
        SCOPED_TRACE(c.text);
        EXPECT_EQ(command_error_text(c.error), c.text);
    }
    // The "2" carried by the error does not appear in the text.
    EXPECT_EQ(game_error_text(game::game_error::UnsupportedGame{"2"}),
              "it is a record of another game, not Go");
}

// GoogleTest builds a new fixture for each test, so both tests start with their own App and undo
// history; the exact undo counts below rely on that.
class RegionEdits : public ::testing::Test {
protected:
    App app;

    game::Game& game() { return app.doc.game(); }
};

TEST_F(RegionEdits, EqualRegionsApplyOnlyThePointsAndOneUndoTakesBackAWholeEdit) {
    const game::NodeKey root = game().root();
    const std::vector<game::Region> regions{{0, 0, 4, 4}};
    // Set on the game directly, not through the history, so this adds no undo step and stays the
    // state that the undos below return to.
    game().set_analysis_regions(regions, {});

    // The points are x, y and colour. The regions and exclusions repeat what the game already
    // holds, which leaves only the points to change.
    RegionEdit paste{{{1, 1, 1}, {2, 2, 2}}, regions, {}};
    auto only_points = region_command(game(), root, paste);
    ASSERT_TRUE(only_points);
    EXPECT_TRUE(only_points->is<game::command::SetSetupPoints>());

    apply_region(app, root, paste);
    EXPECT_EQ(game().position(app.doc.current)->at({1, 1}), 1);
    EXPECT_TRUE(app.doc.document.unsaved_edits);
    ASSERT_TRUE(game::history::undo(app.doc.history, game()));
    EXPECT_EQ(game().position(root)->at({1, 1}), 0);
    EXPECT_EQ(game().analysis_regions(), regions);

    // New regions with points: a batch, regions first, undone at once.
    RegionEdit turned{{{3, 3, 2}}, std::vector<game::Region>{{2, 2, 6, 6}}, {{5, 5, 5, 5}}};
    auto both = region_command(game(), root, turned);
    // ASSERT_TRUE ends the test on failure, so the get_if below is reached only when the command
    // is a Batch and cannot give null.
    ASSERT_TRUE(both && both->is<game::command::Batch>());
    EXPECT_TRUE(
        both->get_if<game::command::Batch>()->commands.front().is<game::command::SetRegions>());
    apply_region(app, root, turned);
    EXPECT_EQ(game().analysis_regions(), (std::vector<game::Region>{{2, 2, 6, 6}}));
    EXPECT_EQ(game().position(app.doc.current)->at({3, 3}), 2);
    // This one undo has to reverse both halves: the regions go from {2, 2, 6, 6} back to {0, 0, 4,
    // 4}, and (3, 3) from 2 to 0.
    ASSERT_TRUE(game::history::undo(app.doc.history, game()));
    EXPECT_EQ(game().analysis_regions(), regions);
    EXPECT_EQ(game().position(root)->at({3, 3}), 0);

    // The same regions with other exclusions: an edit of its own.
    const auto exclusions_only =
        region_command(game(), root, RegionEdit{{}, regions, {{1, 1, 2, 2}}});
    // This command is built but not applied, so the game's exclusions are still empty for the next
    // step.
    ASSERT_TRUE(exclusions_only);
    EXPECT_TRUE(exclusions_only->is<game::command::SetRegions>());

    // Nothing to change: nothing applied, nothing reported.
    const auto steps = app.doc.history.undo.size();
    apply_region(app, root, RegionEdit{{}, regions, {}});
    EXPECT_EQ(app.doc.history.undo.size(), steps);
    EXPECT_TRUE(app.shell.notices.items().empty());
    EXPECT_EQ(app.doc.current, root);
}

TEST_F(RegionEdits, RemovingTheOnlyDrawingLeavesAnEmptyListThatUndoPutsBack) {
    const game::NodeKey root = game().root();
    const game::Drawing line{{255, 0, 0}, game::shape::Line{{1, 1}, {3, 3}}};
    // Goes straight to the history: it makes the first undo step but leaves the document's change
    // counter alone.
    ASSERT_TRUE(game::history::apply(app.doc.history, game(), root,
                                     game::command::SetDrawings{root, {line}}));
    game::NodeKey cursor = root;
    {
        ActionContext context = board_views::action_context(app, cursor);
        remove_drawing(context, 5);  // outside the list: nothing
        // The one step is the SetDrawings above; index 5 in a list of one adds none.
        EXPECT_EQ(app.doc.history.undo.size(), 1u);
        remove_drawing(context, 0);
    }
    EXPECT_TRUE(game::drawing_of(game().entry(cursor)).empty());
    EXPECT_EQ(app.doc.history.undo.size(), 2u);
    // Two undo steps but a count of one: only the removal that took effect moved the counter, not
    // the direct apply or the index outside the list.
    EXPECT_EQ(app.doc.change_counter, 1u);
    ASSERT_TRUE(game::history::undo(app.doc.history, game()));
    EXPECT_EQ(game::drawing_of(game().entry(root)), std::vector<game::Drawing>{line});
}

}  // namespace
}  // namespace moriv::app::board_edits
