// The findings of the focus line read through the review: stepping, and asking again for the
// positions searched less than in full, against a scheduler whose engine only records. And
// the queries a step through the record sends, against ones built from the node directly.
#include <chrono>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>

#include "moriv/engine/null_engine.h"
#include "moriv/engine/query.h"
#include "moriv/engine/scheduler.h"
#include "moriv/review/review.h"
#include "moriv/runtime/broadcast.h"
#include "moriv/runtime/runtime.h"

#include "review_fixture.h"

namespace moriv::review {
namespace {

using game::NodeKey;
using testing::with_root;

// An engine that is always ready, takes `accept` queries and refuses the ones after, and
// never answers: whatever the scheduler sent stays pending, so nothing depends on timing.
class RecordingEngine : public engine::EngineBackend {
public:
    explicit RecordingEngine(std::size_t accept) : accept_(accept) {}

    Result<void, engine::EngineError> send(engine::EngineCommand command) override {
        std::lock_guard lock(mutex_);
        if (auto* q = std::get_if<engine::Query>(&command)) {
            ++attempts_;
            if (queries_.size() >= accept_)
                return fail(
                    engine::EngineError(engine::engine_error::Write{"refused by the test"}));
            queries_.push_back(*q);
        }
        return {};
    }

    runtime::BroadcastReceiver<engine::EngineOutput> subscribe() override {
        return output_.subscribe();
    }

    engine::EngineStatus status() const override { return engine::status::Ready{}; }

    void shutdown() override {}

    engine::EngineStats stats() const override { return {}; }

    std::optional<engine::VersionInfo> version_info() const override { return std::nullopt; }

    std::optional<std::uint32_t> process_id() const override { return std::nullopt; }

    std::uint32_t generation() const override { return 0; }

    // Sends lines nobody asked for until every subscriber has gone; false after 30 s.
    bool wait_unsubscribed() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (output_.receiver_count() > 0 && std::chrono::steady_clock::now() < deadline) {
            output_.send(engine::output::Line{"nudge"});
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return output_.receiver_count() == 0;
    }

    std::vector<engine::Query> queries() const {
        std::lock_guard lock(mutex_);
        return queries_;
    }

    std::size_t attempts() const {
        std::lock_guard lock(mutex_);
        return attempts_;
    }

private:
    std::size_t accept_;
    mutable std::mutex mutex_;
    std::vector<engine::Query> queries_;  // guarded by mutex_
    std::size_t attempts_ = 0;            // guarded by mutex_
    runtime::BroadcastSender<engine::EngineOutput> output_{64};
};

// Root, then B cc, W gg, B cg, W gc, B ee on 9x9, with Black-side leads
// 0.5 -> 0.3 -> 4.0 -> 1.0 -> -2.0 -> -14.0 and 100, 110, ... 150 visits asked for. Under the
// default scale the mistakes are W gg (3.7 points), B cg (3.0) and B ee (12.0).
class ReviewFindings : public ::testing::Test {
protected:
    void SetUp() override {
        auto built = runtime::Runtime::build(1, 1);
        ASSERT_TRUE(built);
        rt_ = std::move(*built);
    }

    // The scheduler's task must end while the runtime still runs: with the scheduler gone,
    // the next item it reads ends it.
    void TearDown() override {
        scheduler_.reset();
        if (engine_) {
            EXPECT_TRUE(engine_->wait_unsubscribed());
        }
        engine_.reset();
        rt_.reset();
    }

    // A review of the game behind a scheduler with `full_visits` over a recording engine.
    Review make_review(std::uint32_t full_visits, std::size_t accept = 100) {
        engine_ = std::make_shared<RecordingEngine>(accept);
        auto [sched, rx] = engine::scheduler::start(rt_->handle(), engine_);
        engine::SchedulerSettings s = sched->settings();
        s.full_visits = full_visits;
        sched->set_settings(s);
        scheduler_ = sched;
        events_ = std::move(rx);
        return make_review_without(scheduler_);
    }

    Review make_review_without(std::shared_ptr<engine::Scheduler> scheduler) {
        game::Game game = testing::make_game();
        nodes = testing::main_line(game, {"cc", "gg", "cg", "gc", "ee"});
        ReviewConfig config;
        config.findings = FindingSettings{10, 3, 2.0, 5};
        Review review = make(std::move(game), std::move(scheduler), config);
        const double leads[] = {0.5, 0.3, 4.0, 1.0, -2.0, -14.0};
        const double winrates[] = {0.5, 0.48, 0.7, 0.55, 0.4, 0.05};
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            review.analyses[nodes[i]] =
                with_root(winrates[i], leads[i], 100 + 10 * static_cast<std::uint32_t>(i));
        }
        return review;
    }

    std::unique_ptr<runtime::Runtime> rt_;
    std::shared_ptr<RecordingEngine> engine_;
    std::shared_ptr<engine::Scheduler> scheduler_;
    runtime::Receiver<engine::SchedulerEvent> events_;
    std::vector<NodeKey> nodes;
    const FindingsFilter mistakes{FindingsKind::Mistakes, 0, PLAYER_EITHER};
};

TEST_F(ReviewFindings, NextAndPreviousStepAlongTheFocusLine) {
    Review review = make_review_without(nullptr);
    ASSERT_EQ(findings(review, mistakes).size(), 3u);
    EXPECT_EQ(next_finding(review, nodes[0], mistakes), nodes[2]);
    EXPECT_EQ(next_finding(review, nodes[2], mistakes), nodes[3]);
    EXPECT_EQ(next_finding(review, nodes[5], mistakes), std::nullopt);  // the last one
    EXPECT_EQ(previous_finding(review, nodes[5], mistakes), nodes[3]);
    EXPECT_EQ(previous_finding(review, nodes[2], mistakes), std::nullopt);
    // A node off the focus line has no neighbours among its findings.
    const NodeKey aside = testing::play(review.game, nodes[1], "W", "aa");
    EXPECT_EQ(next_finding(review, aside, mistakes), std::nullopt);
    // The line is the focus's: from a focus on the side branch, the main line's later
    // findings are not on it.
    review.focus = aside;
    EXPECT_EQ(next_finding(review, nodes[0], mistakes), std::nullopt);
    EXPECT_EQ(previous_finding(review, aside, mistakes), std::nullopt);
}

TEST_F(ReviewFindings, FindingsBelowTheFullVisitsAreAskedForAgainWithTheirParents) {
    // With 135 full visits, in the order met: W gg (120 asked for) and its parent B cc (110),
    // then B cg (130), whose parent W gg is already taken; B ee (150) and its parent W gc
    // (140) are deep enough.
    Review review = make_review(135);
    auto asked = findings_below_visits(review, mistakes);
    ASSERT_TRUE(asked);
    EXPECT_EQ(*asked, 3u);
    const auto queries = engine_->queries();
    ASSERT_EQ(queries.size(), 3u);
    for (const auto& q : queries) {
        SCOPED_TRACE(q.id);
        EXPECT_EQ(q.max_visits, 135u);
    }
    // The positions asked about are those of the nodes, by their move counts, in that order.
    EXPECT_EQ(queries[0].moves.size(), 2u);
    EXPECT_EQ(queries[1].moves.size(), 1u);
    EXPECT_EQ(queries[2].moves.size(), 3u);
    for (const NodeKey n : {nodes[2], nodes[1], nodes[3]})
        EXPECT_EQ(scheduler_->only_pending_for(n, engine::PriorityClass::Findings), 135u);
    EXPECT_EQ(scheduler_->pending_count(), 3u);
}

TEST_F(ReviewFindings, AFullVisitCountOfNoneAsksForNothing) {
    Review review = make_review(0);
    review.analyses.erase(nodes[1]);  // an unanalysed parent is not wanted either
    auto asked = findings_below_visits(review, mistakes);
    ASSERT_TRUE(asked);
    EXPECT_EQ(*asked, 0u);
    EXPECT_EQ(engine_->attempts(), 0u);
}

TEST_F(ReviewFindings, TheFirstRefusalEndsTheWalkAndKeepsWhatWasSent) {
    Review review = make_review(135, 1);
    auto asked = findings_below_visits(review, mistakes);
    ASSERT_FALSE(asked);
    EXPECT_EQ(engine_->queries().size(), 1u);
    EXPECT_EQ(engine_->attempts(), 2u);  // the third node was never tried
    EXPECT_EQ(scheduler_->only_pending_for(nodes[2], engine::PriorityClass::Findings), 135u);

    Review alone = make_review_without(nullptr);
    EXPECT_FALSE(findings_below_visits(alone, mistakes));
}

// Each step sends the focus node's full pass and its continuous query, built from the moves
// down to that node (a pass included), as a query built from the node directly gives them;
// the scheduler fills only its own fields (id, priority, visits, reporting, overrides).
TEST_F(ReviewFindings, AStepSendsTheQueriesBuiltFromItsNode) {
    Review review = make_review(1000);
    review.config.focus_mode = FocusMode::Deeper;
    const NodeKey pass = testing::play(review.game, nodes[2], "W", "");
    const NodeKey after_pass = testing::play(review.game, pass, "B", "dd");

    struct Step {
        const char* name;
        NodeKey to;
    };

    const Step steps[] = {
        {"forward", nodes[4]},
        {"back", nodes[3]},
        {"jump to the pass of another branch", pass},
        {"forward past the pass", after_pass},
    };
    std::size_t seen = 0;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        ASSERT_TRUE(focus_node(review, step.to));
        const auto sent = engine_->queries();
        ASSERT_EQ(sent.size(), seen + 2);
        // Both start from the default request; what sets them apart is the scheduler's.
        for (const std::size_t i : {seen, seen + 1}) {
            auto expected =
                engine::query::build(review.game, step.to, std::string(), default_request());
            ASSERT_TRUE(expected);
            const engine::Query& got = sent[i];
            expected->id = got.id;
            expected->priority = got.priority;
            expected->max_visits = got.max_visits;
            expected->report_during_search_every = got.report_during_search_every;
            expected->override_settings = got.override_settings;
            EXPECT_EQ(got, *expected);
        }
        seen = sent.size();
        EXPECT_FALSE(scheduler_->idle());
    }
    // Each step cancelled what the one before it asked for.
    EXPECT_FALSE(scheduler_->is_pending(nodes[4]));
    EXPECT_FALSE(scheduler_->is_pending(pass));
    EXPECT_TRUE(scheduler_->is_pending(after_pass));
    const auto sent = engine_->queries();
    ASSERT_EQ(sent.back().moves.size(), 4u);
    EXPECT_EQ(sent.back().moves[2], (engine::Stone{"W", "pass"}));
    stop_all(review);
    EXPECT_TRUE(scheduler_->idle());
}

// With the line analysed, a step sends the focus's quick pass and its full one first, from one
// position made for both: each is the query built from the node for its own request.
TEST_F(ReviewFindings, AStepsQuickAndFullPassesAreEachBuiltFromItsNode) {
    Review review = make_review(1000, 1000);
    review.config.analyse_line = true;
    review.line_armed = true;
    review.analyses.clear();  // nothing searched yet: both passes go
    const NodeKey pass = testing::play(review.game, nodes[2], "W", "");
    auto full = default_request();
    full.report_every = scheduler_->settings().report_every;
    for (const NodeKey to : {nodes[4], nodes[3], pass, nodes[1]}) {
        const std::size_t seen = engine_->queries().size();
        ASSERT_TRUE(focus_node(review, to));
        const auto sent = engine_->queries();
        ASSERT_GE(sent.size(), seen + 2);
        const engine::AnalysisRequest requests[] = {default_request(), full};
        for (std::size_t i = 0; i < 2; ++i) {
            auto expected = engine::query::build(review.game, to, std::string(), requests[i]);
            ASSERT_TRUE(expected);
            const engine::Query& got = sent[seen + i];
            expected->id = got.id;
            expected->priority = got.priority;
            expected->max_visits = got.max_visits;
            expected->override_settings = got.override_settings;
            EXPECT_EQ(got, *expected);
        }
        EXPECT_EQ(sent[seen + 1].report_during_search_every, full.report_every);
    }
    stop_all(review);
}

// A step cancels the background queries off its new line and keeps those on it: the same nodes
// as a set of the whole line (from the root to the line's end through the node) keeps, and
// the node's own passes are sent. Forward, back, into a variation and back out, to a node
// with a fork below it, and to a node cut from the tree (its line starts at no root).
TEST_F(ReviewFindings, AStepKeepsTheQueriesOnItsLineAsTheLinesSetDoes) {
    Review review = make_review(1000, 1000);
    review.config.focus_mode = FocusMode::Deeper;
    game::Game& g = review.game;
    // A variation from B cc, itself with a fork, and a cut branch of two nodes.
    const NodeKey side = testing::play(g, nodes[1], "W", "dd");
    const NodeKey side_deep = testing::play(g, side, "B", "ef");
    const NodeKey side_fork = testing::play(g, side, "B", "fe");
    const NodeKey cut_top = testing::play(g, nodes[3], "B", "aa");
    const NodeKey cut_end = testing::play(g, cut_top, "W", "ab");
    std::vector<NodeKey> every = nodes;
    every.insert(every.end(), {side, side_deep, side_fork, cut_top, cut_end});

    struct Step {
        const char* name;
        NodeKey to;
    };

    const Step steps[] = {
        {"forward", nodes[3]},
        {"forward again", nodes[4]},
        {"back", nodes[2]},
        {"into the variation", side},
        {"down the variation", side_fork},
        {"back to the main line", nodes[5]},
        {"to the root", nodes[0]},
        {"into the branch to be cut", cut_end},
        {"to a node cut from the tree", cut_top},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        // Background work on every node, as the line queue and the findings leave it.
        for (const NodeKey n : every) {
            auto query = engine::query::build(g, n, std::string(), default_request());
            ASSERT_TRUE(query);
            ASSERT_TRUE(scheduler_->submit(n, engine::tag::Position{}, engine::PriorityClass::Sweep,
                                           *query));
        }
        if (step.to == cut_top)
            g.detach(cut_top);
        const engine::NodeSet before = scheduler_->pending_keys();
        const auto path = g.path_to(g.line_end(step.to));
        const engine::NodeSet line(path.begin(), path.end());
        // The node's own queries are its passes' business: the other nodes are compared.
        engine::NodeSet expected;
        for (const NodeKey n : before) {
            if (line.contains(n) && n != step.to)
                expected.insert(n);
        }
        const bool sent = static_cast<bool>(focus_node(review, step.to));
        EXPECT_EQ(sent, step.to != cut_top);
        engine::NodeSet pending = scheduler_->pending_keys();
        EXPECT_EQ(pending.erase(step.to), sent ? 1u : 0u);
        EXPECT_EQ(pending, expected);
        engine::NodeSet at_work = scheduler_->nodes_at_work();
        at_work.erase(step.to);
        EXPECT_EQ(at_work, expected);
    }
    stop_all(review);
}

// An engine that takes no query fails a step with its own refusal, and the focus moves on.
TEST_F(ReviewFindings, AStepWithNoEngineFailsWithItsRefusal) {
    auto [sched, rx] = engine::null_engine::start(rt_->handle(), "no engine here");
    scheduler_ = sched;
    events_ = std::move(rx);
    Review review = make_review_without(scheduler_);
    review.config.focus_mode = FocusMode::Deeper;
    for (const NodeKey node : {nodes[3], nodes[2]}) {
        auto sent = focus_node(review, node);
        ASSERT_FALSE(sent);
        EXPECT_EQ(sent.error(),
                  engine::EngineError(engine::engine_error::NotRunning{"no engine here"}));
        EXPECT_EQ(review.focus, node);
    }
}

}  // namespace
}  // namespace moriv::review
