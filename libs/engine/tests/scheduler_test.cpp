#include "moriv/engine/scheduler.h"

#include <fstream>
#include <thread>

#include "standin_fixture.h"

namespace moriv::engine {
namespace {

using namespace moriv::engine::testing;
using game::NodeKey;

constexpr NodeKey A{1, 1};
constexpr NodeKey B{2, 1};

class SchedulerTest : public StandinTest {
protected:
    // A ready stand-in behind a fresh scheduler; its transcript records every request line.
    void boot(std::vector<std::pair<std::string, std::string>> switches = {}) {
        switches.emplace_back("standinTranscript", (dir_ / "transcript.txt").string());
        engine_ = start(std::move(switches));
        ASSERT_TRUE(engine_);
        ASSERT_TRUE(process::wait_ready_blocking(engine_, LONG));
        auto [s, rx] = scheduler::start(handle(), engine_);
        sched_ = s;
        events_ = std::move(rx);
    }

    // The request lines the stand-in received, without the readiness request.
    std::vector<std::string> requests() const {
        std::vector<std::string> out;
        std::ifstream in(dir_ / "transcript.txt");
        std::string line;
        while (std::getline(in, line)) {
            auto pos = line.find(" stdin ");
            if (pos == std::string::npos)
                continue;
            auto req = line.substr(pos + 7);
            if (req.find("__moriv_ready__") == std::string::npos)
                out.push_back(req);
        }
        return out;
    }

    // Waits until the stand-in has received `n` requests.
    std::vector<std::string> wait_requests(std::size_t n) const {
        auto deadline = std::chrono::steady_clock::now() + LONG;
        for (;;) {
            auto r = requests();
            if (r.size() >= n || std::chrono::steady_clock::now() > deadline)
                return r;
            std::this_thread::sleep_for(5ms);
        }
    }

    std::optional<SchedulerEvent> next_event(std::chrono::steady_clock::duration t = LONG) {
        return events_.recv_for(t);
    }

    // The next event about a query. A Ready status report is passed over: the engine sets its
    // status before it broadcasts the change, so a scheduler that subscribes in between (just
    // after the wait for readiness returned) gets the Ready it was already in. Every other
    // event, a failed status or a reset included, is returned.
    std::optional<SchedulerEvent> next_query_event() {
        auto deadline = std::chrono::steady_clock::now() + LONG;
        for (;;) {
            auto e = next_event(deadline - std::chrono::steady_clock::now());
            if (!e)
                return e;
            auto* st = std::get_if<event::Status>(&*e);
            if (!st || !std::holds_alternative<status::Ready>(st->status))
                return e;
        }
    }

    template <typename E>
    std::optional<E> wait_event(std::function<bool(const E&)> pred = {}) {
        auto deadline = std::chrono::steady_clock::now() + LONG;
        while (std::chrono::steady_clock::now() < deadline) {
            auto e = next_event(deadline - std::chrono::steady_clock::now());
            if (!e)
                return std::nullopt;
            if (auto* x = std::get_if<E>(&*e); x && (!pred || pred(*x)))
                return std::move(*x);
        }
        return std::nullopt;
    }

    std::shared_ptr<KataGoProcess> engine_;
    std::shared_ptr<Scheduler> sched_;
    runtime::Receiver<SchedulerEvent> events_;
};

TEST_F(SchedulerTest, FreshSchedulerDefaultsAndFirstId) {
    boot();
    EXPECT_EQ(sched_->pending_count(), 0u);
    EXPECT_EQ(sched_->generation(), 0u);
    EXPECT_EQ(sched_->settings(), (SchedulerSettings{8.0, 0.04, 0.2, 25, 100, 500}));
    auto id = sched_->submit(A, tag::Position{}, PriorityClass::Findings, small_query("ignored"));
    ASSERT_TRUE(id);
    EXPECT_EQ(*id, "q1");
    auto done = wait_event<event::Analysis>([](const auto& a) { return !a.during_search; });
    ASSERT_TRUE(done);
    EXPECT_EQ(done->node, A);
    EXPECT_EQ(done->response.id, "q1");
    EXPECT_EQ(sched_->pending_count(), 0u);
}

// The stall bound follows what is in flight: none while nothing is, the floor for the focus
// search that reports every interval.
TEST_F(SchedulerTest, TheStallBoundFollowsTheQueriesInFlight) {
    boot();
    EXPECT_FALSE(sched_->stall_bound());
    ASSERT_TRUE(sched_->focus(A, small_query("f")));
    EXPECT_EQ(sched_->stall_bound(), std::chrono::steady_clock::duration(scheduler::STALL_FLOOR));
}

TEST_F(SchedulerTest, SubmittedQueriesGetPriorityVisitsAndDefaults) {
    boot();
    Query q = small_query("x");
    q.max_visits.reset();
    ASSERT_TRUE(sched_->submit(A, tag::Position{}, PriorityClass::QuickFocus, q));
    sched_->cancel_all();
    ASSERT_TRUE(sched_->submit(A, tag::Position{}, PriorityClass::GraphLine, q));
    Query keeps = small_query("y", 77);
    ASSERT_TRUE(sched_->submit(B, tag::Position{}, PriorityClass::Sweep, keeps));
    auto lines = wait_requests(4);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_NE(lines[0].find(R"("id":"q1")"), std::string::npos);
    EXPECT_NE(lines[0].find(R"("maxVisits":25)"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(R"("priority":13000)"), std::string::npos) << lines[0];
    EXPECT_NE(
        lines[0].find(
            R"("overrideSettings":{"maxTime":8.0,"reportAnalysisWinratesAs":"BLACK","wideRootNoise":0.04})"),
        std::string::npos)
        << lines[0];
    EXPECT_EQ(lines[1], R"({"action":"terminate_all","id":"q2"})");
    EXPECT_NE(lines[2].find(R"("maxVisits":100)"), std::string::npos) << lines[2];
    EXPECT_NE(lines[2].find(R"("priority":501)"), std::string::npos) << lines[2];
    EXPECT_NE(lines[3].find(R"("maxVisits":77)"), std::string::npos) << lines[3];
    EXPECT_NE(lines[3].find(R"("priority":-99)"), std::string::npos) << lines[3];
}

TEST_F(SchedulerTest, FocusIsSentOnceAndReplacedWhenItChanges) {
    boot();
    Query q = small_query("f");
    auto first = sched_->focus(A, q);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->value_or(""), "q1");
    for (int frame = 0; frame < 50; ++frame) {  // every frame, no engine traffic
        auto again = sched_->focus(A, q);
        ASSERT_TRUE(again);
        EXPECT_FALSE(again->has_value());
    }
    q.komi = 6.5;
    auto changed = sched_->focus(A, q);
    ASSERT_TRUE(changed);
    EXPECT_EQ(changed->value_or(""), "q3");
    auto after = sched_->submit(B, tag::Position{}, PriorityClass::Findings, small_query("s"));
    EXPECT_EQ(after.value_or(""), "q4");
    auto lines = wait_requests(4);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_NE(lines[0].find(R"("maxVisits":10000000)"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(R"("numSearchThreads":32)"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(R"("priority":10100)"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(R"("reportDuringSearchEvery":0.2)"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[0].find("maxTime"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[1], R"({"action":"terminate","id":"q2","terminateId":"q1"})");
    EXPECT_NE(lines[2].find(R"("id":"q3")"), std::string::npos);
}

TEST_F(SchedulerTest, FocusPartialsKeepTheEntryAndTheFinalAnswerClearsIt) {
    boot();
    SchedulerSettings s = sched_->settings();
    s.report_every = 0.5;  // scaled by the stand-in's time scale
    sched_->set_settings(s);
    auto id = sched_->focus(A, small_query("f"));
    ASSERT_TRUE(id);
    for (int i = 0; i < 2; ++i) {
        auto partial = wait_event<event::Analysis>();
        ASSERT_TRUE(partial);
        EXPECT_TRUE(partial->during_search);
        EXPECT_TRUE(std::holds_alternative<tag::Focus>(partial->tag));
        EXPECT_EQ(partial->visits, FOCUS_VISITS);
        EXPECT_EQ(sched_->pending_count(), 1u);
    }
    EXPECT_TRUE(sched_->pending_snapshot().empty());  // focus tags are not plain analyses
    EXPECT_TRUE(sched_->pending_keys().count(A));
    sched_->cancel_focus();
    EXPECT_EQ(sched_->pending_count(), 1u);  // until the terminated query's last answer
    auto final = wait_event<event::Analysis>([](const auto& a) { return !a.during_search; });
    ASSERT_TRUE(final);
    EXPECT_EQ(sched_->pending_count(), 0u);
}

TEST_F(SchedulerTest, ErrorNoResultsAndWarningAnswers) {
    boot({{"standinErrorFor", "q1"}, {"standinNoResultsFor", "q2"}, {"standinWarningFor", "q3"}});
    ASSERT_TRUE(sched_->submit(A, tag::Position{}, PriorityClass::Findings, small_query("a")));
    ASSERT_TRUE(sched_->submit(A, tag::AfterMove{CandidateMove::pass()}, PriorityClass::Findings,
                               small_query("b")));
    ASSERT_TRUE(sched_->submit(B, tag::Line{{CandidateMove::pass()}}, PriorityClass::QuickFocus,
                               small_query("c")));
    // The class-6 query outranks the others once they wait, so collect in any order.
    std::optional<event::Failed> failed;
    std::optional<event::NoResults> none;
    std::optional<event::Analysis> final;
    while (!(failed && none && final)) {
        auto e = next_event();
        ASSERT_TRUE(e);
        if (auto* f = std::get_if<event::Failed>(&*e))
            failed = *f;
        if (auto* n = std::get_if<event::NoResults>(&*e))
            none = *n;
        if (auto* a = std::get_if<event::Analysis>(&*e); a && !a->during_search)
            final = std::move(*a);
    }
    EXPECT_EQ(failed->message, "simulated error for this query");
    EXPECT_TRUE(std::holds_alternative<tag::Position>(failed->tag));
    EXPECT_TRUE(std::holds_alternative<tag::AfterMove>(none->tag));
    // The warning brought no event; the query's own final answer completed it.
    EXPECT_EQ(final->response.id, "q3");
    EXPECT_EQ(std::get<tag::Line>(final->tag).moves.size(), 1u);
    EXPECT_EQ(sched_->pending_count(), 0u);
}

TEST_F(SchedulerTest, AnswersNobodyAskedForProduceNothing) {
    boot({{"standinUnknownIdAnswers", "true"}, {"standinDuplicateFinal", "true"}});
    ASSERT_TRUE(sched_->submit(A, tag::Position{}, PriorityClass::Findings, small_query("a")));
    auto final = wait_event<event::Analysis>([](const auto& a) { return !a.during_search; });
    ASSERT_TRUE(final);
    EXPECT_EQ(final->response.id, "q1");
    // The stray answer and the duplicated final answer find no entry.
    EXPECT_FALSE(next_event(300ms));
    EXPECT_EQ(sched_->pending_count(), 0u);
}

TEST_F(SchedulerTest, CancellationsMakeOldAnswersStale) {
    boot();
    ASSERT_TRUE(sched_->submit(A, tag::Position{}, PriorityClass::Findings, small_query("a")));
    auto done = wait_event<event::Analysis>([](const auto& a) { return !a.during_search; });
    ASSERT_TRUE(done);
    SchedulerEvent kept{std::move(*done)};
    EXPECT_TRUE(sched_->still_wanted(kept));
    EXPECT_TRUE(sched_->still_wanted(event::Reset{}));
    EXPECT_TRUE(sched_->still_wanted(event::Status{status::Ready{}}));
    sched_->cancel_position(A);
    EXPECT_FALSE(sched_->still_wanted(kept));
    SchedulerEvent other{event::NoResults{tag::Position{}, B, 0}};
    EXPECT_TRUE(sched_->still_wanted(other));
    sched_->cancel_all();
    EXPECT_FALSE(sched_->still_wanted(other));
    EXPECT_EQ(sched_->generation(), 2u);  // the last generation handed out
    ASSERT_TRUE(sched_->submit(A, tag::Position{}, PriorityClass::Findings, small_query("fresh")));
    auto fresh = wait_event<event::Analysis>([](const auto& a) { return !a.during_search; });
    ASSERT_TRUE(fresh);
    EXPECT_TRUE(sched_->still_wanted(SchedulerEvent{std::move(*fresh)}));
}

TEST_F(SchedulerTest, MatchingCancellationsFollowTheirRules) {
    boot({{"standinVisitsPerSecond", "1"}});  // nothing finishes on its own
    ASSERT_TRUE(sched_->focus(B, small_query("f")));
    ASSERT_TRUE(
        sched_->submit(A, tag::Position{}, PriorityClass::QuickFocus, small_query("a", 1000)));
    ASSERT_TRUE(
        sched_->submit(A, tag::Position{}, PriorityClass::QuickFocus, small_query("b", 2000)));
    ASSERT_TRUE(
        sched_->submit(A, tag::InRegions{}, PriorityClass::GraphLine, small_query("c", 3000)));
    EXPECT_EQ(sched_->only_pending_for(A, PriorityClass::QuickFocus), 2000u);
    EXPECT_FALSE(sched_->only_pending_for(B, PriorityClass::QuickFocus));
    EXPECT_EQ(sched_->pending_snapshot().at(A), 2000u);
    sched_->cancel_matching(
        B, PriorityClass::CoachLine);  // never a focus query: its tag is not a plain analysis
    EXPECT_EQ(sched_->pending_count(), 4u);
    sched_->cancel_matching(A, PriorityClass::QuickFocus);
    EXPECT_EQ(sched_->pending_count(), 2u);
    sched_->cancel_matching_line(A);  // the focus on B (class 2) goes
    EXPECT_EQ(sched_->pending_count(), 1u);
    sched_->cancel_matching_focus({});
    EXPECT_EQ(sched_->pending_count(), 0u);
}

TEST_F(SchedulerTest, LostOutputFailsEverythingAndStopsTheFocus) {
    boot({{"standinVisitsPerSecond", "1"}});
    ASSERT_TRUE(sched_->focus(A, small_query("f")));
    ASSERT_TRUE(
        sched_->submit(B, tag::Position{}, PriorityClass::Findings, small_query("b", 1000)));
    sched_->fail_in_flight(3);
    std::vector<event::Failed> failed;
    for (int i = 0; i < 2; ++i) {
        auto f = wait_event<event::Failed>();
        ASSERT_TRUE(f);
        failed.push_back(*f);
    }
    for (const auto& f : failed)
        EXPECT_EQ(f.message, "engine events dropped (3); re-request this position");
    EXPECT_EQ(sched_->pending_count(), 0u);
    EXPECT_EQ(sched_->generation(), 0u);
    auto lines = wait_requests(3);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2], R"({"action":"terminate","id":"q3","terminateId":"q1"})");
    // The focus record is gone: the same focus is sent afresh.
    auto again = sched_->focus(A, small_query("f"));
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->has_value());
}

TEST_F(SchedulerTest, RestartCancelsEverythingAndResets) {
    boot({{"standinCrashAfter", "1"}});
    ASSERT_TRUE(
        sched_->submit(A, tag::Position{}, PriorityClass::Findings, small_query("a", 1000)));
    ASSERT_TRUE(wait_event<event::Reset>());
    EXPECT_EQ(sched_->pending_count(), 0u);
    EXPECT_EQ(sched_->generation(), 1u);
}

TEST_F(SchedulerTest, EngineFailedForGoodFailsWhatIsInFlight) {
    boot({{"standinVisitsPerSecond", "1"}});
    ASSERT_TRUE(sched_->focus(A, small_query("f")));
    ASSERT_TRUE(
        sched_->submit(B, tag::Position{}, PriorityClass::Findings, small_query("b", 1000)));
    engine_->shutdown();
    int failed = 0;
    while (failed < 2) {
        auto f = wait_event<event::Failed>();
        ASSERT_TRUE(f);
        EXPECT_EQ(f->message, "shut down");
        ++failed;
    }
    EXPECT_EQ(sched_->pending_count(), 0u);
    // A refused query leaves nothing behind and its id is spent.
    auto refused = sched_->submit(A, tag::Position{}, PriorityClass::Findings, small_query("late"));
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error(), EngineError(engine_error::NotRunning{"shut down"}));
    EXPECT_EQ(sched_->pending_count(), 0u);
    auto refused_focus = sched_->focus(A, small_query("late"));
    ASSERT_FALSE(refused_focus);
}

TEST_F(SchedulerTest, QueryOptionsMergeButNeverTouchTheReportedSide) {
    boot();
    json::Object table{{"numSearchThreads", json::Value(8)},
                       {"reportAnalysisWinratesAs", json::Value("SIDETOMOVE")},
                       {"maxVisits", json::Value(5)},
                       {"cpuctExploration", json::Value(1.1)}};
    sched_->replace_table(table);
    ASSERT_TRUE(sched_->focus(A, small_query("f")));
    auto lines = wait_requests(1);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(R"("overrideSettings":{"cpuctExploration":1.1,"numSearchThreads":8,)"
                            R"("reportAnalysisWinratesAs":"BLACK","wideRootNoise":0.04})"),
              std::string::npos)
        << lines[0];
    // A changed table makes the same focus a new one.
    sched_->replace_table({{"cpuctExploration", json::Value(1.2)}});
    auto changed = sched_->focus(A, small_query("f"));
    ASSERT_TRUE(changed);
    EXPECT_TRUE(changed->has_value());
}

// KataGo refuses a query whose settings name a human-imitation option without a human model:
// the query goes again once without the user's options, later queries leave the refused one
// out, and a refusal of what the query itself asks ends it as any error does.
TEST_F(SchedulerTest, AQueryRefusedForTheUsersOptionsGoesAgainOnceWithoutThem) {
    boot();
    sched_->replace_table(
        {{"cpuctExploration", json::Value(1.1)}, {"humanSLProfile", json::Value("rank_5k")}});
    ASSERT_TRUE(sched_->submit(A, tag::Position{}, PriorityClass::Findings, small_query("a")));
    auto refused = wait_event<event::OptionsRefused>();
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->keys, std::vector<std::string>{"humanSLProfile"});
    EXPECT_NE(refused->message.find("Could not set settings"), std::string::npos);
    auto final = wait_event<event::Analysis>([](const auto& a) { return !a.during_search; });
    ASSERT_TRUE(final);
    EXPECT_EQ(final->response.id, "q1");
    auto lines = wait_requests(2);
    ASSERT_EQ(lines.size(), 2u);
    for (const auto& line : lines)
        EXPECT_NE(line.find(R"("id":"q1")"), std::string::npos) << line;
    EXPECT_NE(lines[0].find("humanSLProfile"), std::string::npos);
    // The second time without any option of the user's.
    EXPECT_EQ(lines[1].find("humanSLProfile"), std::string::npos) << lines[1];
    EXPECT_EQ(lines[1].find("cpuctExploration"), std::string::npos) << lines[1];
    EXPECT_EQ(sched_->option_notes().refused_query, std::set<std::string>{"humanSLProfile"});

    // The next query keeps the options KataGo took, and leaves the refused one out, also when
    // the same table is given again.
    sched_->replace_table(
        {{"cpuctExploration", json::Value(1.1)}, {"humanSLProfile", json::Value("rank_5k")}});
    ASSERT_TRUE(sched_->submit(B, tag::Position{}, PriorityClass::Findings, small_query("b")));
    final = wait_event<event::Analysis>([](const auto& a) { return !a.during_search; });
    ASSERT_TRUE(final);
    lines = wait_requests(3);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[2].find(R"("cpuctExploration":1.1)"), std::string::npos) << lines[2];
    EXPECT_EQ(lines[2].find("humanSLProfile"), std::string::npos) << lines[2];

    // A query refused for what it asks itself fails as any error does, at once when only its
    // own settings are named, and after one more try when the user's were named too.
    Query own = small_query("c");
    OverrideSettings o;
    o.report_analysis_winrates_as = "BLACK";
    o.extra = {{"humanSLCpuctExploration", json::Value(2.0)}};
    own.override_settings = o;
    for (const std::size_t sent : {1u, 2u}) {
        SCOPED_TRACE(sent);
        if (sent == 2)
            sched_->replace_table({{"humanSLProfile", json::Value("rank_3k")}});
        const std::size_t before = requests().size();
        ASSERT_TRUE(sched_->submit(A, tag::Position{}, PriorityClass::Findings, own));
        auto failed = wait_event<event::Failed>();
        ASSERT_TRUE(failed);
        EXPECT_NE(failed->message.find("Could not set settings"), std::string::npos);
        EXPECT_FALSE(next_event(300ms).has_value());
        lines = requests();
        ASSERT_EQ(lines.size(), before + sent);
        EXPECT_EQ(lines.back().find("humanSLProfile"), std::string::npos) << lines.back();
    }
    EXPECT_EQ(sched_->pending_count(), 0u);
}

// The keys the engine does not use: the launch keys its start-up lines name, and the query
// keys it warns of in its answers.
TEST_F(SchedulerTest, TheKeysTheEngineSaysItDoesNotUseAreNoted) {
    std::ofstream(dir_ / "analysis.cfg", std::ios::app) << "notAKataGoKey = 3\n";
    boot();
    // Standard error is read apart from the answers: its line may come after the readiness.
    const auto deadline = std::chrono::steady_clock::now() + LONG;
    while (sched_->option_notes().unused_launch.empty() &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(5ms);
    EXPECT_EQ(sched_->option_notes().unused_launch, std::set<std::string>{"notAKataGoKey"});
    sched_->replace_table({{"notAQueryKey", json::Value(2)}});
    ASSERT_TRUE(sched_->submit(A, tag::Position{}, PriorityClass::Findings, small_query("a")));
    ASSERT_TRUE(wait_event<event::Analysis>([](const auto& a) { return !a.during_search; }));
    const OptionNotes notes = sched_->option_notes();
    EXPECT_EQ(notes.unknown_query, std::set<std::string>{"notAQueryKey"});
    EXPECT_TRUE(notes.refused_query.empty());

    // Warned of once, the key is left out of later queries while its value stays the one
    // warned of, also when the same table is given again; a new value is tried again.
    struct Step {
        const char* name;
        std::optional<json::Object> table;  // none: the table stays
        bool sent;
        bool others = false;  // the table's other key goes with it
    };

    const json::Object warned = {{"cpuctExploration", json::Value(1.1)},
                                 {"notAQueryKey", json::Value(2)}};
    const Step steps[] = {
        {"the next query", std::nullopt, false, true},
        {"the same table again", warned, false, true},
        {"a value of its own", json::Object{{"notAQueryKey", json::Value(3)}}, true},
        {"after the new value was warned of", std::nullopt, false},
    };
    sched_->replace_table(warned);
    std::size_t count = requests().size();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        if (step.table)
            sched_->replace_table(*step.table);
        ASSERT_TRUE(sched_->submit(A, tag::Position{}, PriorityClass::Findings, small_query("b")));
        ASSERT_TRUE(wait_event<event::Analysis>([](const auto& a) { return !a.during_search; }));
        const auto lines = wait_requests(++count);
        ASSERT_EQ(lines.size(), count);
        EXPECT_EQ(lines.back().find("notAQueryKey") != std::string::npos, step.sent)
            << lines.back();
        if (step.others) {
            EXPECT_NE(lines.back().find(R"("cpuctExploration":1.1)"), std::string::npos)
                << lines.back();
        }
    }
}

TEST(SchedulerDefaults, OverrideSettingsRules) {
    Query q;
    scheduler::apply_query_defaults(q, 0.04, true, 8.0, {});
    ASSERT_TRUE(q.override_settings);
    EXPECT_EQ(q.override_settings->report_analysis_winrates_as, "BLACK");
    EXPECT_EQ(q.override_settings->max_time, 8.0);

    Query own;
    own.override_settings = OverrideSettings{};
    own.override_settings->wide_root_noise = 1.0;
    own.override_settings->extra = {{"numSearchThreads", json::Value(4)}};
    scheduler::apply_query_defaults(own, 0.04, false, 8.0, {{"numSearchThreads", json::Value(16)}});
    EXPECT_FALSE(own.override_settings->report_analysis_winrates_as);  // kept as it came
    EXPECT_FALSE(own.override_settings->max_time);
    EXPECT_EQ(own.override_settings->wide_root_noise, 1.0);
    EXPECT_EQ(own.override_settings->extra, (json::Object{{"numSearchThreads", json::Value(4)}}));

    Query a = small_query("a"), b = small_query("b");
    b.priority = 5;
    b.max_visits = 9;
    b.report_during_search_every = 1.0;
    EXPECT_TRUE(scheduler::same_query(a, b));
    b.override_settings = OverrideSettings{};
    EXPECT_FALSE(scheduler::same_query(a, b));
}

TEST_F(SchedulerTest, DroppedReceiverAndDroppedSchedulerAreHarmless) {
    boot();
    { auto gone = std::move(events_); }
    ASSERT_TRUE(sched_->submit(A, tag::Position{}, PriorityClass::Findings, small_query("a")));
    auto deadline = std::chrono::steady_clock::now() + LONG;
    while (sched_->pending_count() > 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(5ms);
    }
    EXPECT_EQ(sched_->pending_count(), 0u);  // answers were taken and dropped
    std::weak_ptr<Scheduler> weak = sched_;
    sched_.reset();
    ASSERT_TRUE(engine_->query(small_query("poke")));  // the next output item ends the task
    deadline = std::chrono::steady_clock::now() + LONG;
    while (!weak.expired() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(5ms);
    EXPECT_TRUE(weak.expired());
}

TEST_F(SchedulerTest, AnswersOutOfOrderReachTheirOwnQueries) {
    boot({{"standinOutOfOrder", "3"}});  // the three final answers come newest first
    constexpr NodeKey C{3, 1};
    auto q1 = sched_->submit(A, tag::Position{}, PriorityClass::Findings, small_query("a"));
    auto q2 = sched_->submit(B, tag::AfterMove{CandidateMove::pass()}, PriorityClass::Findings,
                             small_query("b"));
    auto q3 = sched_->submit(C, tag::Line{{CandidateMove::pass()}}, PriorityClass::Findings,
                             small_query("c"));
    ASSERT_TRUE(q1 && q2 && q3);
    std::vector<event::Analysis> finals;
    while (finals.size() < 3) {
        auto a = wait_event<event::Analysis>([](const auto& x) { return !x.during_search; });
        ASSERT_TRUE(a) << "after " << finals.size() << " final answers";
        finals.push_back(std::move(*a));
    }
    EXPECT_EQ(finals[0].response.id, *q3);  // the stand-in really reordered them
    EXPECT_EQ(finals[2].response.id, *q1);
    for (const auto& f : finals) {
        SCOPED_TRACE(f.response.id);
        if (f.response.id == *q1) {
            EXPECT_EQ(f.node, A);
            EXPECT_TRUE(std::holds_alternative<tag::Position>(f.tag));
        } else if (f.response.id == *q2) {
            EXPECT_EQ(f.node, B);
            EXPECT_TRUE(std::holds_alternative<tag::AfterMove>(f.tag));
        } else {
            EXPECT_EQ(f.node, C);
            EXPECT_TRUE(std::holds_alternative<tag::Line>(f.tag));
        }
    }
    EXPECT_EQ(sched_->pending_count(), 0u);
}

TEST_F(SchedulerTest, OlderPartialAfterTheFinalAnswerIsDropped) {
    boot({{"standinOlderAnswerFor", "q1"}});
    auto first = sched_->submit(A, tag::Position{}, PriorityClass::Findings, small_query("a"));
    ASSERT_TRUE(first);
    ASSERT_EQ(*first, "q1");
    auto final = wait_event<event::Analysis>();
    ASSERT_TRUE(final);
    EXPECT_FALSE(final->during_search);  // no partial before it: no report interval was asked
    EXPECT_EQ(final->response.id, "q1");
    // The stand-in writes the stale partial right after the final answer, so it is read
    // before anything the next query brings; it must not show up as an event.
    auto second = sched_->submit(B, tag::Position{}, PriorityClass::Findings, small_query("b"));
    ASSERT_TRUE(second);
    auto e = next_query_event();
    ASSERT_TRUE(e);
    auto* a = std::get_if<event::Analysis>(&*e);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->response.id, *second);
    EXPECT_FALSE(a->during_search);
    EXPECT_EQ(sched_->pending_count(), 0u);
}

// noResults answers that also carry a message: either way the query is finished, never left
// waiting; an error wins and is reported as the query's failure.
struct NoResultsCase {
    const char* name;
    const char* switch_key;
    bool failed;
};

constexpr NoResultsCase NO_RESULTS_CASES[] = {
    {"plain", "standinNoResultsFor", false},
    {"with_warning", "standinNoResultsWarningFor", false},
    {"with_error", "standinNoResultsErrorFor", true},
};

TEST_F(SchedulerTest, NoResultsWithAMessageStillFinishTheQuery) {
    for (const auto& c : NO_RESULTS_CASES) {
        SCOPED_TRACE(c.name);
        boot({{c.switch_key, "q1"}});
        ASSERT_TRUE(sched_->submit(A, tag::Position{}, PriorityClass::Findings, small_query("a")));
        auto e = next_query_event();
        ASSERT_TRUE(e);
        if (c.failed) {
            auto* f = std::get_if<event::Failed>(&*e);
            ASSERT_TRUE(f);
            EXPECT_EQ(f->message, "simulated error without results");
        } else {
            EXPECT_TRUE(std::holds_alternative<event::NoResults>(*e));
        }
        EXPECT_EQ(sched_->pending_count(), 0u);
        sched_.reset();
        engine_.reset();
    }
}

}  // namespace
}  // namespace moriv::engine
