// Watching a training game on the main board: the open game becomes the live game's copy,
// takes each move with its analysis as KataGo plays it, gets the result at the end, and stops
// following when the two part ways.
#include "app/training/follow.h"

#include <gtest/gtest.h>

#include "moriv/game/command.h"
#include "moriv/review/analyses.h"

#include "app/training/app_training.h"
#include "open_document.h"
#include "support/fresh_app.h"
#include "training/controller.h"
#include "training/state.h"

namespace moriv::app::training {
namespace {

namespace line = moriv::engine::contribute::line;
namespace failure = moriv::engine::contribute::failure;
using moriv::engine::SelfplayMove;
using moriv::engine::Stone;

// KataGo's moves of one 9×9 game, in order.
const std::vector<Stone> MOVES = {{"B", "E5"}, {"W", "C3"}, {"B", "G7"}, {"W", "pass"}};

// Builds the record KataGo would send for one turn: `moves` holds what was played before and
// `move` the one played now. For turn 2 that is E5 and C3 before, G7 now and 202 visits. The
// visits differ by turn, so a test can tell which record an analysis came from. `turn` must be
// below 4, the length of MOVES.
std::unique_ptr<SelfplayMove> record(std::string id, std::uint32_t turn) {
    auto r = std::make_unique<SelfplayMove>();
    r->game_id = std::move(id);
    r->black_player = "kata1-b28";
    r->white_player = "kata1-b18";
    r->board_x_size = r->board_y_size = 9;
    r->turn_number = turn;
    r->moves.assign(MOVES.begin(), MOVES.begin() + turn);
    r->move = MOVES[turn];
    r->root_info.visits = 200 + turn;
    r->root_info.winrate = 0.5;
    return r;
}

class FollowLiveGame : public ::testing::Test {
protected:
    void SetUp() override {
        app_ = testing::fresh_app(testing::test_folder("moriv-follow-"));
        ASSERT_TRUE(app_);
        ASSERT_TRUE(app_->training);
    }

    // Hands the record to the app as an event of the current run. The event is handled within the
    // call, so tests check the result right after it without running frames.
    void play(std::string id, std::uint32_t turn) {
        on_event(*app_,
                 training_event::RunEvent{app_->training->run_generation,
                                          moriv::engine::contribute::event::Line{
                                              line::MoveRecord{record(std::move(id), turn)}}});
    }

    // Zero covers both a node without analysis and an analysis without root figures. It cannot be
    // mistaken for a real result here, as record() starts at 200 visits.
    std::uint32_t visits_at(game::NodeKey node) const {
        const auto* a = review::analysis_of(app_->doc.review().analyses, node);
        return a != nullptr && a->root ? a->root->visits : 0;
    }

    std::unique_ptr<App> app_;
};

TEST_F(FollowLiveGame, TheBoardTakesEachMoveWithItsAnalysisAndTheResultAtTheEnd) {
    play("g", 0);
    // A second game runs alongside from the start, so that later checks show its moves stay out of
    // the one being followed.
    play("other", 0);
    open_live_game(*app_, "g");
    ASSERT_TRUE(follows(*app_, "g"));
    EXPECT_EQ(app_->doc.document.live_game, "g");
    // Held by reference, so the later size checks see the line as it grows.
    const auto& followed = app_->training->followed_line;
    // The line starts with the root, so one move makes two nodes. A record's analysis belongs to
    // the position before its move: turn 0 puts its 200 visits on followed[0] and its stone on
    // followed[1].
    ASSERT_EQ(followed.size(), 2u);
    EXPECT_EQ(app_->doc.current, followed.back());
    EXPECT_EQ(visits_at(followed[0]), 200u);

    // Two moves in one record (a record was missed), then another game's move.
    const std::uint64_t changes = app_->doc.change_counter;
    const std::uint64_t edits = app_->doc.record_edits;
    // The record for turn 1 is left out on purpose. Turn 2 lists E5 and C3 as played and adds G7,
    // so the line can be completed from two nodes to four, with the 202 visits on followed[2].
    play("g", 2);
    play("other", 1);
    ASSERT_EQ(followed.size(), 4u);
    EXPECT_EQ(app_->doc.game().main_line(), followed);
    EXPECT_EQ(app_->doc.current, followed.back());
    EXPECT_EQ(visits_at(followed[2]), 202u);
    EXPECT_GT(app_->doc.change_counter, changes);
    EXPECT_GT(app_->doc.record_edits, edits) << "the record's edits bypass the history";
    EXPECT_FALSE(app_->doc.document.unsaved_edits) << "quitting while watching asks nothing";

    // The player stepped back: the moves still come, the view stays where they are.
    app_->doc.current = followed[1];
    play("g", 3);
    ASSERT_EQ(followed.size(), 5u);
    EXPECT_EQ(app_->doc.current, followed[1]);
    // The fifth node carries the fourth move, the pass, which has to become a move of its own
    // although it puts no stone on the board.
    EXPECT_TRUE(app_->doc.game().node_move(followed[4])->is_pass());

    const std::uint64_t before_result = app_->doc.record_edits;
    on_event(*app_, training_event::GameResult{"g", "B+3.5"});
    EXPECT_GT(app_->doc.record_edits, before_result);
    EXPECT_FALSE(follows(*app_, "g"));
    EXPECT_EQ(app_->doc.document.live_game, std::nullopt);
    const game::Game& shown = app_->doc.game();
    bool has_result = false;
    // Scans the root's properties for a single RE value equal to the reported result. The |= keeps
    // an earlier hit when later properties do not match.
    for (const auto& p : shown.entry(shown.root()).properties())
        has_result |= p.identifier.view() == "RE" && p.values.size() == 1 &&
                      p.values[0] == std::string_view("B+3.5");
    EXPECT_TRUE(has_result);
}

TEST_F(FollowLiveGame, FollowingEndsWhenTheBoardNoLongerMatchesTheGame) {
    play("g", 0);
    open_live_game(*app_, "g");
    ASSERT_TRUE(follows(*app_, "g"));
    // The player deletes the followed move: the next record cannot hang from it.
    const game::NodeKey move = app_->training->followed_line.back();
    // Edits the game directly, so the training state is not told and followed_line still names the
    // deleted node. That is the mismatch the next record has to run into.
    ASSERT_TRUE(game::execute(app_->doc.game(), game::command::DeleteNode{move}));
    // The view stood on the followed move, so it is moved to the root to avoid leaving `current`
    // on a node that no longer exists.
    app_->doc.current = app_->doc.game().root();
    play("g", 1);
    EXPECT_FALSE(follows(*app_, "g"));
    // Only the root is left: the record that ended the following added nothing to the board.
    EXPECT_EQ(app_->doc.game().main_line().size(), 1u);
    // Asking again opens the game afresh; an unknown id does nothing.
    open_live_game(*app_, "g");
    EXPECT_TRUE(follows(*app_, "g"));
    // The root, E5 and C3. The second move arrived when the board no longer matched, yet it is
    // there, so the live game's own moves are kept apart from the board.
    EXPECT_EQ(app_->training->followed_line.size(), 3u);
    open_live_game(*app_, "none");
    EXPECT_TRUE(follows(*app_, "g"));
}

TEST_F(FollowLiveGame, TheIndicatorAndTheProgressStripReadTheContribution) {
    TrainingState& state = *app_->training;

    struct Case {
        const char* name;
        // The first three fields are set on the app, the last two are the expected answers.
        // Playing counts as busy only while not paused, and a failure opens the tab only when
        // contribution is switched off; with `running` still set it is a retry.
        TrainingStatus status;
        bool running, paused;
        bool busy, opens_tab;
    };

    const Case cases[] = {
        {"playing", status::Playing{}, true, false, true, false},
        {"playing but paused", status::Playing{}, true, true, false, false},
        {"starting", status::Starting{}, true, false, false, false},
        {"failed and switched off", status::Failed{1, std::nullopt}, false, false, false, true},
        {"failed, retrying", status::Failed{1, std::nullopt}, true, false, false, false},
        {"stopped", status::Stopped{}, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        state.status = c.status;
        state.paused = c.paused;
        app_->shell.settings.contribute.running = c.running;
        EXPECT_EQ(playing(*app_), c.busy);
        EXPECT_EQ(indicator_opens_tab(*app_), c.opens_tab);
    }
    // Two states are the same only if their contents agree as well as their kind: progress of 2
    // against 3 differs, and so do two failures with different causes.
    EXPECT_TRUE(
        same_training_status(status::Downloading{1, 2, "b18"}, status::Downloading{1, 2, "b18"}));
    EXPECT_FALSE(
        same_training_status(status::Downloading{1, 2, "b18"}, status::Downloading{1, 3, "b18"}));
    EXPECT_FALSE(same_training_status(status::Failed{1, failure::LoginRefused{}},
                                      status::Failed{1, failure::EmailNotVerified{}}));
    EXPECT_FALSE(same_training_status(status::Stopped{}, status::Stopping{}));
}

}  // namespace
}  // namespace moriv::app::training
