// Running commands against an action context: navigation, view switches, undo and redo by
// step number, and the record edits, on small records.
#include "app/input/perform.h"

#include <set>

#include <gtest/gtest.h>

#include "moriv/game/node_properties.h"
#include "moriv/game/record.h"
#include "moriv/sgf/parser.h"

#include "app/input/commands.h"
#include "i18n/i18n.h"
#include "notices.h"

namespace moriv::app::input {
namespace {

using actions::Action;

game::Game game_of(std::string_view sgf_text, bool place_handicap = true) {
    auto parsed = sgf::parser::parse(sgf_text);
    EXPECT_TRUE(parsed);
    auto g = game::from_sgf(parsed->collection.front(), place_handicap);
    EXPECT_TRUE(g);
    return std::move(*g);
}

// A record, its history and a board view, with the context borrowing them.
struct Fixture {
    explicit Fixture(std::string_view sgf_text, bool place_handicap = true)
        : game(game_of(sgf_text, place_handicap)) {
        cursor_ = game.root();
    }

    ActionContext ctx() {
        return ActionContext{
            .layout_undo_top = layout_undo,
            .layout_redo_top = layout_redo,
            .game = game,
            .cursor = cursor_,
            .history = history,
            .document = document,
            .view = view,
            .views_stale = views_stale,
            .notices = notices,
            .tree_stale = tree_stale,
            .analysis_revision = edits,
            .document_revision = changes,
            .key_taken = key_taken,
            .keymap = keymap,
            .preferred_child = line_node,
            .counting = std::nullopt,
        };
    }

    // Runs the commands in one context and keeps where it ended.
    std::vector<actions::BoardResult> run(std::initializer_list<Action> list) {
        ActionContext c = ctx();
        std::vector<actions::BoardResult> out;
        for (const Action a : list)
            out.push_back(actions::perform(a, c));
        cursor_ = c.cursor;
        return out;
    }

    game::NodeKey at_move(std::uint32_t n) const {
        return game.node_at_move(game.line_end(game.root()), n).value();
    }

    game::Game game;
    game::History history;
    std::optional<std::uint64_t> layout_undo;
    std::optional<std::uint64_t> layout_redo;
    std::optional<game::NodeKey> line_node;
    document::Document document;
    std::uint64_t changes = 0;
    std::uint64_t edits = 0;
    board::ViewOptions view;
    bool views_stale = false;
    bool tree_stale = false;
    bool key_taken = false;
    Notices notices;
    keymap::Keymap keymap;
    game::NodeKey cursor_;
};

constexpr std::string_view BRANCHES =
    "(;GM[1]FF[4]SZ[19]KM[6.5];B[pd];W[dp]C[here];B[pp];W[dd];B[fq](;W[cn];B[jp])(;W[hq]))";

// Each pair undoes the other: the position and the view come back exactly.
TEST(Perform, CommandsAndTheirInversesRoundTrip) {
    struct Case {
        const char* name;
        std::vector<Action> there;
        std::vector<Action> back;
    };

    const std::vector<Case> cases = {
        {"step", {Action::StepForward}, {Action::StepBack}},
        {"ten", {Action::StepForward10}, {Action::GoStart}},
        {"variation", {Action::GoEnd, Action::NextSibling}, {Action::PrevSibling, Action::GoStart}},
        {"rotate",
         {Action::RotateView, Action::RotateView},
         {Action::RotateView, Action::RotateView}},
        {"flip", {Action::FlipView}, {Action::FlipView}},
        {"flip rotated",
         {Action::RotateView, Action::FlipView},
         {Action::FlipView, Action::ResetView}},
        {"numbers",
         {Action::ToggleMoveNumbers, Action::ToggleMoveNumbers},
         {Action::ToggleMoveNumbers}},
        {"switches",
         {Action::ToggleCandidates, Action::ToggleOwnership, Action::TogglePolicy,
          Action::ToggleEvalDots, Action::ToggleDeathMarks, Action::ToggleCoordinates,
          Action::ToggleVariationLetters},
         {Action::ToggleCandidates, Action::ToggleOwnership, Action::TogglePolicy,
          Action::ToggleEvalDots, Action::ToggleDeathMarks, Action::ToggleCoordinates,
          Action::ToggleVariationLetters}},
        {"pass", {Action::Pass}, {Action::Undo, Action::StepBack}},
        {"undo", {Action::Pass, Action::Undo}, {Action::Redo, Action::Undo, Action::StepBack}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f(BRANCHES);
        const auto nodes = f.game.stored_count();
        const board::ViewOptions view = f.view;
        for (const Action a : c.there) {
            ActionContext ctx = f.ctx();
            actions::perform(a, ctx);
            f.cursor_ = ctx.cursor;
        }
        for (const Action a : c.back) {
            ActionContext ctx = f.ctx();
            actions::perform(a, ctx);
            f.cursor_ = ctx.cursor;
        }
        EXPECT_EQ(f.cursor_, f.game.root());
        EXPECT_EQ(f.view, view);
        EXPECT_TRUE(f.game.is_attached(f.cursor_));
        EXPECT_LE(f.game.node_count(), nodes);
        EXPECT_TRUE(f.notices.items().empty());
    }
}

TEST(Perform, ViewSwitchesStepAsNamed) {
    Fixture f(BRANCHES);
    f.run({Action::RotateView});
    EXPECT_EQ(f.view.turns, 1);
    f.run({Action::FlipView});
    EXPECT_TRUE(f.view.mirrored);
    EXPECT_EQ(f.view.turns, 3);
    f.run({Action::ToggleMoveNumbers});
    EXPECT_EQ(f.view.numbers, board::MoveNumbers::Last);
    f.run({Action::ToggleMoveNumbers});
    EXPECT_EQ(f.view.numbers, board::MoveNumbers::All);
    // Ownership and policy change what the board paints, so the board is prepared again.
    ActionContext c = f.ctx();
    actions::perform(Action::ToggleOwnership, c);
    EXPECT_TRUE(c.views_stale);
}

TEST(Perform, NavigationFollowsTheRememberedLineAndTheTree) {
    Fixture f(BRANCHES);
    const game::NodeKey side = f.game.entry(f.at_move(5)).children()[1];
    // Forward ten moves with three left ends on the last node.
    f.cursor_ = f.at_move(4);
    f.run({Action::StepForward10});
    EXPECT_EQ(f.cursor_, f.game.line_end(f.game.root()));
    // Stepping forward follows the remembered line into the side branch.
    f.line_node = side;
    f.cursor_ = f.game.root();
    f.run({Action::GoEnd});
    EXPECT_EQ(f.cursor_, side);
    f.line_node.reset();
    // The next fork from the root is move 5 (it has two children); from there, none lies ahead.
    f.cursor_ = f.game.root();
    f.run({Action::NextFork});
    EXPECT_EQ(f.cursor_, f.at_move(5));
    f.run({Action::NextFork});
    EXPECT_EQ(f.cursor_, f.at_move(5));
    f.cursor_ = side;
    f.run({Action::PrevFork});
    EXPECT_EQ(f.cursor_, f.at_move(5));
    // Comments: move 2 carries one.
    f.cursor_ = f.game.root();
    f.run({Action::NextComment});
    EXPECT_EQ(f.cursor_, f.at_move(2));
    f.cursor_ = f.at_move(6);
    f.run({Action::PrevComment});
    EXPECT_EQ(f.cursor_, f.at_move(2));
    // Back to the main line from the side branch, at the same move number.
    f.cursor_ = side;
    f.run({Action::ReturnToMainLine});
    EXPECT_EQ(f.cursor_, f.at_move(6));
    // Branch steps: the side branch is the next variation of move 6.
    f.cursor_ = f.game.line_end(f.game.root());
    EXPECT_EQ(actions::branch_step(f.game, f.cursor_, true), side);
    EXPECT_EQ(actions::branch_step(f.game, side, false), f.at_move(6));
}

TEST(Perform, UndoAndRedoTakeTheNewerStepOfTheTwoHistories) {
    Fixture f(BRANCHES);
    std::uint64_t next = 7;
    f.history.set_numbering([&next] { return next++; });
    f.cursor_ = f.game.line_end(f.game.root());
    f.run({Action::Pass});  // the game edit, number 7
    ASSERT_EQ(f.history.undo.back().sequence, 7u);
    // A layout change numbered 8 is newer: Undo asks the layout history.
    f.layout_undo = 8;
    EXPECT_EQ(f.run({Action::Undo})[0], actions::BoardResult::ToApp);
    // With the layout history empty, Undo takes back the game edit.
    f.layout_undo.reset();
    f.layout_redo = 8;
    EXPECT_EQ(f.run({Action::Undo})[0], actions::BoardResult::Done);
    EXPECT_TRUE(f.history.undo.empty());
    // Redo after undoing 8 and then 7: the record step (7) goes first, then the layout's.
    EXPECT_EQ(f.run({Action::Redo})[0], actions::BoardResult::Done);
    EXPECT_EQ(f.history.undo.size(), 1u);
    EXPECT_EQ(f.run({Action::Redo})[0], actions::BoardResult::ToApp);
}

TEST(Perform, RecordEditsKeepTheirBookkeepingAndRefusals) {
    Fixture f(BRANCHES);
    // The start of the game cannot be deleted.
    f.run({Action::DeleteNode});
    ASSERT_EQ(f.notices.items().size(), 1u);
    EXPECT_EQ(f.notices.items()[0].text, "The start of the game cannot be deleted");
    EXPECT_FALSE(f.document.unsaved_edits);
    // Deleting the side branch moves the cursor to where the edit leaves it.
    const game::NodeKey side = f.game.entry(f.at_move(5)).children()[1];
    f.cursor_ = side;
    f.run({Action::DeleteNode});
    EXPECT_EQ(f.cursor_, f.at_move(5));
    EXPECT_TRUE(f.document.unsaved_edits);
    EXPECT_EQ(f.changes, 1u);
    EXPECT_EQ(f.edits, 1u);
    // Clear Dead Stones on a node without marks records nothing.
    const auto steps = f.history.undo.size();
    f.run({Action::ClearDead, Action::ClearMarks, Action::ClearDrawings});
    EXPECT_EQ(f.history.undo.size(), steps);
}

TEST(Perform, ClearMarksTakesEveryMarkOffInOneStep) {
    Fixture f("(;GM[1]SZ[9];B[ee]TR[cc]LB[dd:A][ff:B])");
    f.cursor_ = f.game.first_child(f.game.root()).value();
    f.run({Action::ClearMarks});
    EXPECT_TRUE(game::node_markup(f.game.entry(f.cursor_)).empty());
    EXPECT_EQ(f.history.undo.size(), 1u);
    f.run({Action::Undo});
    EXPECT_EQ(game::node_markup(f.game.entry(f.cursor_)).size(), 3u);
}

TEST(Perform, ClearRegionsLeavesTheDocumentSavedAndItsUndoKeepsTheCursor) {
    Fixture f("(;GM[1]SZ[9];B[ee];W[cc])");
    f.game.set_analysis_regions({game::Region{0, 0, 3, 3}}, {});
    f.cursor_ = f.game.line_end(f.game.root());
    f.run({Action::ClearRegions});
    EXPECT_TRUE(f.game.analysis_regions().empty());
    EXPECT_FALSE(f.document.unsaved_edits);
    f.cursor_ = f.game.root();
    f.run({Action::Undo});
    EXPECT_EQ(f.game.analysis_regions().size(), 1u);
    EXPECT_EQ(f.cursor_, f.game.root());
    EXPECT_FALSE(f.document.unsaved_edits);
}

TEST(Perform, PlayLineStopsAtTheFirstIllegalMoveWithOneNotice) {
    Fixture f("(;GM[1]SZ[9])");
    using game::Point;
    using game::Vertex;
    const std::vector<game::Move> line = {{game::Color::Black, Vertex::at(Point{2, 2})},
                                          {game::Color::White, Vertex::at(Point{3, 3})},
                                          {game::Color::Black, Vertex::at(Point{2, 2})},
                                          {game::Color::White, Vertex::at(Point{4, 4})}};
    ActionContext c = f.ctx();
    actions::play_line(c, line);
    EXPECT_EQ(f.game.entry(c.cursor).move_number(), 2u);
    ASSERT_EQ(f.notices.items().size(), 1u);
    EXPECT_EQ(f.notices.items()[0].text,
              "Could not add the rest of this variation: Illegal move: point is occupied");
}

TEST(Perform, PlayMoveReusesAChildAndIgnoresAnOccupiedPoint) {
    Fixture f("(;GM[1]SZ[9];B[cc])");
    ActionContext c = f.ctx();
    actions::play_move(c, game::Move{game::Color::Black, game::Vertex::at(game::Point{2, 2})});
    EXPECT_EQ(c.cursor, f.game.first_child(f.game.root()));
    EXPECT_TRUE(f.history.undo.empty());
    actions::play_move(c, game::Move{game::Color::White, game::Vertex::at(game::Point{2, 2})});
    EXPECT_TRUE(f.history.undo.empty());
    EXPECT_TRUE(f.notices.items().empty());
}

TEST(Perform, HandicapStonesStillToPlaceAreSetUpOnTheRoot) {
    Fixture f("(;GM[1]SZ[19]HA[2])", false);
    ASSERT_EQ(f.game.handicap_left(f.game.root()), 2u);
    ActionContext c = f.ctx();
    actions::play_move(c, game::Move{game::Color::Black, game::Vertex::at(game::Point{3, 3})});
    EXPECT_EQ(c.cursor, f.game.root());
    EXPECT_EQ(f.game.position(f.game.root())->at(game::Point{3, 3}), 1);
    EXPECT_TRUE(f.game.entry(f.game.root()).children().empty());
}

TEST(Perform, SetResultCountsTheBoardAndLogsTheResult) {
    Fixture f("(;GM[1]SZ[5]KM[0.5];B[ca];W[da];B[cb];W[db];B[cc];W[dc];B[cd];W[dd];B[ce];W[de])");
    f.cursor_ = f.game.line_end(f.game.root());
    f.run({Action::SetResult});
    EXPECT_EQ(game::game_info(f.game).result, "B+4.5");
    EXPECT_EQ(f.cursor_, f.game.line_end(f.game.root()));
    EXPECT_TRUE(f.notices.items().empty());  // the confirmation is only logged
    f.run({Action::Undo});
    EXPECT_EQ(game::game_info(f.game).result, std::nullopt);
}

TEST(Perform, TheCountToolsClickTogglesAGroupDeadAndAlive) {
    // Three black stones; the white stones do not wall any of them off.
    Fixture f("(;GM[1]SZ[9];B[bb];W[ea];B[bd];W[eb];B[ii];W[ec])");
    f.cursor_ = f.game.line_end(f.game.root());
    ActionContext c = f.ctx();
    // Chain only: the one stone.
    actions::toggle_dead_group(c, game::Point{1, 1}, true);
    EXPECT_EQ(game::territory_marks(f.game, c.cursor), (std::vector<game::Point>{{1, 1}}));
    // By region: every black stone the empty points connect, the dead one staying dead.
    actions::toggle_dead_group(c, game::Point{1, 3}, false);
    EXPECT_EQ(game::territory_marks(f.game, c.cursor),
              (std::vector<game::Point>{{1, 1}, {1, 3}, {8, 8}}));
    // A dead stone clicked again comes back to life with its group.
    actions::toggle_dead_group(c, game::Point{1, 1}, false);
    EXPECT_TRUE(game::territory_marks(f.game, c.cursor).empty());
    // An empty point changes nothing.
    const auto steps = f.history.undo.size();
    actions::toggle_dead_group(c, game::Point{4, 4}, false);
    EXPECT_EQ(f.history.undo.size(), steps);
}

TEST(Perform, HandicapBonusFollowsTheRules) {
    // One handicap stone under Chinese rules gives no bonus; two give two.
    for (auto [ha, bonus] : {std::pair<int, double>{1, 0}, {2, 2}}) {
        Fixture f("(;GM[1]SZ[9]RU[Chinese]KM[0]HA[" + std::to_string(ha) + "])");
        EXPECT_EQ(
            actions::final_score(f.game, f.game.root(), game::ScoringMethod::Area).white_bonus,
            bonus);
    }
}

// Each command's row holds its handler: the commands below act on the board area's record
// and view alone and run here without an App; every other command is the App's, runs after
// the batch and leaves the context untouched. Undo and Redo have both.
TEST(Perform, EveryCommandHasOneHandlerAndTheBoardOnesRunWithoutAnApp) {
    const std::set<Action> board = {
        Action::StepForward,
        Action::StepBack,
        Action::StepForward10,
        Action::StepBack10,
        Action::GoStart,
        Action::GoEnd,
        Action::NextSibling,
        Action::PrevSibling,
        Action::PrevFork,
        Action::NextFork,
        Action::NextComment,
        Action::PrevComment,
        Action::ReturnToMainLine,
        Action::ToggleCandidates,
        Action::ToggleOwnership,
        Action::TogglePolicy,
        Action::ToggleEvalDots,
        Action::ToggleDeathMarks,
        Action::ToggleMoveNumbers,
        Action::ToggleCoordinates,
        Action::ClearRegions,
        Action::Undo,
        Action::Redo,
        Action::ClearMarks,
        Action::ClearDrawings,
        Action::Pass,
        Action::ToggleVariationLetters,
        Action::DeleteNode,
        Action::PruneSiblings,
        Action::PromoteToMain,
        Action::ClearDead,
        Action::SetResult,
        Action::RotateView,
        Action::FlipView,
        Action::ResetView,
    };
    const std::set<Action> both = {Action::Undo, Action::Redo};
    for (const Action a : actions::all()) {
        SCOPED_TRACE(actions::id(a));
        const Command& row = command(a);
        ASSERT_EQ(row.action, a);
        EXPECT_EQ(row.on_board != nullptr, board.contains(a));
        EXPECT_EQ(row.on_app != nullptr, !board.contains(a) || both.contains(a));
        Fixture f(BRANCHES);
        f.cursor_ = f.at_move(2);
        const board::ViewOptions view = f.view;
        const actions::BoardResult result = f.run({a})[0];
        if (board.contains(a)) {
            EXPECT_EQ(result, actions::BoardResult::Done);
            continue;
        }
        // The App's commands wait for the batch's end with the board as it was.
        EXPECT_EQ(result, actions::BoardResult::ToApp);
        EXPECT_EQ(f.cursor_, f.at_move(2));
        EXPECT_EQ(f.view, view);
        EXPECT_TRUE(f.history.undo.empty());
        EXPECT_EQ(f.changes, 0u);
        EXPECT_TRUE(f.notices.items().empty());
    }
}

}  // namespace
}  // namespace moriv::app::input
