/*
 * Drives a history of edits on a small game and checks what undo and redo restore. A command goes
 * in through history::apply, which changes the game and, if the tree changed, records a step with
 * its inverses; undo and redo move that step between two stacks and return the node to select. The
 * fixture's clock stands still until a test moves it, which decides whether comment edits merge.
 * Some tests also edit the game past the history, so that recorded steps or cursors no longer fit.
 */
#include "moriv/game/history.h"

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "moriv/base/log.h"
#include "moriv/game/node_properties.h"

#include "command_support.h"

namespace moriv::game {
namespace {

using namespace std::chrono_literals;
using testing::child;
using testing::pt;
using testing::read_game;
using testing::snapshot;

// A history whose clock the test moves by hand.
class HistoryTest : public ::testing::Test {
protected:
    HistoryTest() {
        // The clock reads the fixture's now at each call, so a later advance is seen at once. A
        // test that replaces history must install the clock again.
        history.clock = [this] {
            return now;
        };
    }

    void advance(HistoryClock::duration d) { now += d; }

    // Success moves the cursor to the node the history returns, and the next edit is recorded with
    // that cursor. A refused command fails the test without ending it and leaves the cursor alone.
    NodeKey apply(Command c) {
        auto r = history::apply(history, game, cursor, std::move(c));
        EXPECT_TRUE(r.has_value()) << (r ? "" : std::string(kind_word(r.error())));
        if (r)
            cursor = *r;
        return r ? *r : cursor;
    }

    // Tells a node without a comment from one whose comment is empty.
    std::string comment(NodeKey n) const { return comment_of(game.entry(n)).value_or("(none)"); }

    // Members initialise in the order declared and the keys are looked up in game, so game has to
    // come first and b1 before w1.
    Game game = read_game("(;SZ[9];B[ee]C[start];W[cc])");
    NodeKey b1 = child(game, game.root(), 0);
    NodeKey w1 = child(game, b1, 0);
    NodeKey cursor = game.root();
    HistoryClock::time_point now{};
    History history = history::make();
};

TEST_F(HistoryTest, NewHistoryIsEmptyWithItsLimits) {
    EXPECT_TRUE(history.undo.empty());
    EXPECT_TRUE(history.redo.empty());
    EXPECT_EQ(history.limit, 1000u);
    EXPECT_EQ(history.merge_window, 500ms);
    EXPECT_EQ(history::undo(history, game), std::nullopt);
    EXPECT_EQ(history::redo(history, game), std::nullopt);
}

TEST_F(HistoryTest, ReusedMoveRecordsNothingAndKeepsRedo) {
    (void)apply(command::Play{w1, Color::Black, Vertex::at(pt(1, 1))});
    ASSERT_TRUE(history::undo(history, game));
    ASSERT_EQ(history.redo.size(), 1u);
    (void)apply(command::Play{b1, Color::White, Vertex::at(pt(2, 2))});  // W[cc] exists
    // The position already has this move as a child, so the tree does not change: there is no step
    // to record, and the one waiting in redo still fits.
    EXPECT_TRUE(history.undo.empty());
    EXPECT_EQ(history.redo.size(), 1u);
}

TEST_F(HistoryTest, CommentEditsCloseInTimeMergeIntoOneStep) {
    (void)apply(command::SetComment{b1, std::string("s")});
    advance(300ms);
    (void)apply(command::SetComment{b1, std::string("st")});
    advance(499ms);
    (void)apply(command::SetComment{b1, std::string("sta")});
    // The edits fall at 0, 300 and 799 ms. They form one step because each pause is measured from
    // the latest edit, not from the first.
    ASSERT_EQ(history.undo.size(), 1u);
    // The step keeps the cursor of its first edit.
    EXPECT_EQ(history::undo(history, game), game.root());
    EXPECT_EQ(comment(b1), "start");
    ASSERT_TRUE(history::redo(history, game));
    EXPECT_EQ(comment(b1), "sta");
}

TEST_F(HistoryTest, TheMergeWindowIsStrictlyLessThanHalfASecond) {
    struct Case {
        HistoryClock::duration pause;
        std::size_t steps;
    };

    for (const Case& c : {Case{500ms - 1ns, 1}, Case{500ms, 2}, Case{500ms + 1ns, 2}}) {
        SCOPED_TRACE(std::chrono::nanoseconds(c.pause).count());
        // The game is not reset between cases, but each writes x and then xy, so both edits change
        // the text even after the previous case left xy.
        history = history::make();
        history.clock = [this] {
            return now;
        };
        (void)apply(command::SetComment{b1, std::string("x")});
        advance(c.pause);
        (void)apply(command::SetComment{b1, std::string("xy")});
        EXPECT_EQ(history.undo.size(), c.steps);
    }
}

TEST_F(HistoryTest, CommentEditsApartInTimeOrOnOtherNodesStaySeparate) {
    (void)apply(command::SetComment{b1, std::string("a")});
    advance(600ms);
    (void)apply(command::SetComment{b1, std::string("b")});
    EXPECT_EQ(history.undo.size(), 2u);
    advance(100ms);
    (void)apply(command::SetComment{w1, std::string("c")});
    EXPECT_EQ(history.undo.size(), 3u);

    // After an undo the step below lost its time: a new edit does not merge into it.
    ASSERT_TRUE(history::undo(history, game));
    // Only 110 ms have passed since b was written to the same node, well inside the window. A
    // merge would leave two steps, and the undo below would give a instead of b.
    advance(10ms);
    (void)apply(command::SetComment{b1, std::string("d")});
    EXPECT_EQ(history.undo.size(), 3u);
    ASSERT_TRUE(history::undo(history, game));
    EXPECT_EQ(comment(b1), "b");
}

TEST_F(HistoryTest, ClockGoingBackCountsAsNoTimeElapsed) {
    (void)apply(command::SetComment{b1, std::string("a")});
    now -= 5s;
    (void)apply(command::SetComment{b1, std::string("b")});
    EXPECT_EQ(history.undo.size(), 1u);
}

TEST_F(HistoryTest, LimitKeepsTheNewestThousandSteps) {
    const std::string initial = snapshot(game);
    (void)apply(command::SetProperty{game.root(), "GN", {"0"}});
    const std::string after_first = snapshot(game);
    for (int i = 1; i <= 1000; ++i) {
        (void)apply(command::SetProperty{game.root(), "GN", {std::to_string(i)}});
    }
    // Of 1001 edits the oldest step was dropped, so undoing the rest ends at GN 0 and not at the
    // initial game. The clock never moves, yet these property edits stay separate: the window does
    // not join them.
    EXPECT_EQ(history.undo.size(), 1000u);
    int undone = 0;
    while (history::undo(history, game))
        ++undone;
    EXPECT_EQ(undone, 1000);
    EXPECT_EQ(snapshot(game), after_first);
    EXPECT_NE(snapshot(game), initial);
}

TEST_F(HistoryTest, JoinedDragOfSetupStonesIsOneStep) {
    const std::string before = snapshot(game);
    // On an empty history a joined edit is an ordinary step.
    const NodeKey setup =
        *history::apply_joined(history, game, cursor, command::SetSetupPoint{w1, pt(0, 0), 1});
    // The later stones go to the node the first call returned, and each call joins the step on
    // top, giving four commands with four inverses that are undone as one.
    for (std::uint8_t x = 1; x <= 3; ++x) {
        ASSERT_TRUE(history::apply_joined(history, game, cursor,
                                          command::SetSetupPoint{setup, pt(x, 0), 1}));
    }
    ASSERT_EQ(history.undo.size(), 1u);
    ASSERT_TRUE(history.undo.back().forward.is<command::Batch>());
    EXPECT_EQ(history.undo.back().forward.get_if<command::Batch>()->commands.size(), 4u);
    EXPECT_EQ(history.undo.back().inverses.size(), 4u);
    const std::string dragged = snapshot(game);
    ASSERT_TRUE(history::undo(history, game));
    EXPECT_EQ(snapshot(game), before);
    ASSERT_TRUE(history::redo(history, game));
    EXPECT_EQ(snapshot(game), dragged);
}

TEST_F(HistoryTest, UndoAndRedoAfterTreeEditsKeepEveryKeyMeaningful) {
    // Steps name nodes by key, so redoing this move has to bring back the same key; otherwise the
    // comment step after it would address a different node.
    const NodeKey played = apply(command::Play{w1, Color::Black, Vertex::at(pt(4, 2))});
    (void)apply(command::SetComment{played, std::string("here")});
    (void)apply(command::DeleteNode{w1});
    (void)apply(command::StartFromPosition{b1});
    const NodeKey new_root = game.root();
    const std::string edited = snapshot(game);

    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(history::undo(history, game));
    EXPECT_TRUE(history.undo.empty());
    EXPECT_EQ(game.entry(b1).children().size(), 1u);
    // The nodes deleted meanwhile are the very same ones, with their subtree.
    EXPECT_EQ(child(game, b1, 0), w1);
    // Undoing the move only detaches its node. It stays live so that redo can attach it again
    // under its old key.
    EXPECT_FALSE(game.is_attached(played));
    EXPECT_TRUE(game.is_live(played));

    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(history::redo(history, game));
    EXPECT_EQ(game.root(), new_root);
    EXPECT_EQ(snapshot(game), edited);
    ASSERT_TRUE(history::undo(history, game));
    ASSERT_TRUE(history::undo(history, game));
    EXPECT_TRUE(game.is_attached(w1));
    EXPECT_TRUE(game.is_attached(played));
    EXPECT_EQ(comment(played), "here");
}

TEST_F(HistoryTest, UndoSelectsTheCursorOnlyWhileItIsAttached) {
    cursor = w1;
    const NodeKey played = apply(command::Play{w1, Color::Black, Vertex::at(pt(1, 1))});
    EXPECT_EQ(history::undo(history, game), w1);
    ASSERT_TRUE(history::redo(history, game));
    cursor = played;
    (void)apply(command::SetComment{played, std::string("x")});
    (void)execute(game, command::DeleteNode{w1});  // edited outside the history
    // The comment step's inverse no longer fits (its node is detached): the history empties.
    std::vector<std::string> warnings;
    // The sink writes to the local warnings, so the old one must be back before the test returns.
    // Keep checks in between to EXPECT: a failing ASSERT would return at once and leave the sink
    // with a dangling reference.
    auto old_sink = log::set_sink([&](const log::Record& r) {
        if (r.level == log::Level::Warn)
            warnings.emplace_back(r.message);
    });
    EXPECT_EQ(history::undo(history, game), std::nullopt);
    log::set_sink(std::move(old_sink));
    EXPECT_TRUE(history.undo.empty());
    EXPECT_TRUE(history.redo.empty());
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("emptied"), std::string::npos);
}

TEST_F(HistoryTest, UndoSelectsWhatTheInverseGivesWhenTheCursorIsGone) {
    const NodeKey variation =
        testing::run(game, command::Play{b1, Color::White, Vertex::pass()}).select;
    cursor = variation;
    (void)apply(command::SetComment{b1, std::string("x")});
    (void)execute(game, command::DeleteNode{variation});  // the cursor leaves the tree
    // The comment of b1 can still be restored, but the recorded cursor has left the tree, so the
    // node the inverse worked on is selected instead.
    EXPECT_EQ(history::undo(history, game), b1);
    EXPECT_EQ(comment(b1), "start");
}

TEST_F(HistoryTest, StepNumbersComeFromOneSharedCounterAndTravelWithTheStep) {
    SequenceCounter shared;
    history.set_numbering([&shared] { return shared.take(); });
    History other = history::make();
    other.set_numbering([&shared] { return shared.take(); });
    Game other_game = read_game("(;SZ[9])");
    (void)apply(command::SetComment{b1, std::string("a")});
    ASSERT_TRUE(history::apply(other, other_game, other_game.root(),
                               command::SetComment{other_game.root(), std::string("b")}));
    (void)apply(command::SetComment{w1, std::string("c")});
    // Numbers follow the order of the edits across both histories: 1 and 3 here, 2 in the other.
    // The two comments here are on different nodes, so they do not merge although the clock stands
    // still.
    EXPECT_EQ(history.undo[0].sequence, 1u);
    EXPECT_EQ(other.undo[0].sequence, 2u);
    EXPECT_EQ(history.undo[1].sequence, 3u);
    ASSERT_TRUE(history::undo(history, game));
    EXPECT_EQ(history.redo.back().sequence, 3u);
    ASSERT_TRUE(history::redo(history, game));
    EXPECT_EQ(history.undo.back().sequence, 3u);
    // The next number is 4, so undo and redo took none.
    EXPECT_EQ(shared.take(), 4u);
}

TEST(HistoryRandom, LongRandomSessionUndoesAndRedoesWhole) {
    Game game = read_game("(;SZ[9];B[ee];W[cc](;B[gg])(;B[cg]))");
    const std::string start = snapshot(game);
    History h = history::make();
    HistoryClock::time_point t{};
    h.clock = [&t] {
        return t;
    };
    std::mt19937 rng(7);
    NodeKey cursor = game.root();
    // 400 edits stay below the limit of 1000 steps, so none is dropped and undo can reach the
    // start.
    for (int step = 0; step < 400; ++step) {
        // Pauses of 0 to 899 ms fall on both sides of the 500 ms window, so comment edits can meet
        // either outcome.
        t += std::chrono::milliseconds(rng() % 900);
        const auto nodes = game.all_nodes();
        const NodeKey node = nodes[rng() % nodes.size()];
        const Point p =
            pt(static_cast<std::uint8_t>(rng() % 9), static_cast<std::uint8_t>(rng() % 9));
        Command c;
        switch (rng() % 7) {
            case 0:
                c = command::Play{node, rng() % 2 ? Color::Black : Color::White, Vertex::at(p)};
                break;
            case 1:
                c = command::DeleteNode{node};
                break;
            case 2:
                c = command::PromoteToMain{node};
                break;
            case 3:
                c = command::SetComment{node, std::to_string(step)};
                break;
            case 4:
                c = command::SetSetupPoint{node, p, static_cast<std::uint8_t>(rng() % 3)};
                break;
            case 5:
                c = command::PruneSiblings{node};
                break;
            default:
                c = command::StartFromPosition{node};
                break;
        }
        const bool joined = rng() % 5 == 0;
        auto r = joined ? history::apply_joined(h, game, cursor, std::move(c))
                        : history::apply(h, game, cursor, std::move(c));
        // A random command may be impossible on its node. A refusal is accepted here, and the
        // cursor stays where it was.
        if (r)
            cursor = *r;
    }
    const std::string end = snapshot(game);
    ASSERT_FALSE(h.undo.empty());
    while (history::undo(h, game)) {
    }
    EXPECT_FALSE(h.redo.empty());
    EXPECT_EQ(snapshot(game), start);
    while (history::redo(h, game)) {
    }
    EXPECT_EQ(snapshot(game), end);
}

// Every history of the process numbers its steps from one counter, whenever it was made: a
// record opened later makes a history of its own, and its first step is still newer than a
// change another history (the layout's) numbered before it. Before the mend each new history
// counted from 1 again, so Undo took back the older change first.
TEST(HistoryNumbering, HistoriesMadeAtAnyTimeNeverShareANumber) {
    Game first_game = read_game("(;SZ[9])");
    History first = history::make();
    ASSERT_TRUE(history::apply(first, first_game, first_game.root(),
                               command::SetComment{first_game.root(), std::string("a")}));
    // Another history's step, as a layout change takes it.
    const std::uint64_t other = process_sequence()->take();
    Game second_game = read_game("(;SZ[19])");
    History second = history::make();
    ASSERT_TRUE(history::apply(second, second_game, second_game.root(),
                               command::SetComment{second_game.root(), std::string("b")}));
    // Only the order is compared, since other histories in the process may have taken numbers
    // before this test.
    EXPECT_LT(first.undo.back().sequence, other);
    EXPECT_LT(other, second.undo.back().sequence);
    EXPECT_LT(second.undo.back().sequence, process_sequence()->peek());
}

}  // namespace
}  // namespace moriv::game
