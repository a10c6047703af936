// The contribution controller over a recording host: when runs start, pause, resume, stop
// and retry, and what their events make of the state.
#include "training/controller.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "i18n/i18n.h"

namespace moriv::app::training {
namespace {

namespace line = moriv::engine::contribute::line;
namespace failure = moriv::engine::contribute::failure;
using moriv::engine::contribute::event::Exited;

// What a run's control was asked, shared with the test after the controller owns the control.
struct ControlLog {
    int stops = 0, kills = 0, pauses = 0, resumes = 0;
};

// Counts requests and acts on none of them. The counts live in the shared log, so they can still
// be read once the controller has destroyed the control.
class RecordingControl final : public moriv::engine::contribute::RunControl {
public:
    explicit RecordingControl(std::shared_ptr<ControlLog> log) : log_(std::move(log)) {}

    void stop() override { ++log_->stops; }

    void kill() override { ++log_->kills; }

    void pause() override { ++log_->pauses; }

    void resume() override { ++log_->resumes; }

    std::optional<std::uint32_t> pid() const override { return 42; }

private:
    std::shared_ptr<ControlLog> log_;
};

// Notes what the controller asks for and answers nothing. A test plays the background work itself
// by passing the answer to handle_event, which lets it choose when an answer comes, and whether it
// comes late.
class RecordingHost final : public TrainingHost {
public:
    // The controller reads and writes the settings through this object: tests set the user's
    // wishes here and look here to see whether running was switched off.
    settings::ContributeSection section;
    std::vector<std::pair<std::uint64_t, std::uint32_t>> runs;  // generation, games
    std::vector<std::uint64_t> retries;
    std::vector<std::pair<std::string, std::uint64_t>> sign_ins;  // name, request
    std::vector<std::uint64_t> sign_outs;
    std::vector<std::string> result_reads;
    int watchers = 0;

    settings::ContributeSection& contribute() override { return section; }

    void start_run(std::uint64_t generation, std::uint32_t games) override {
        runs.emplace_back(generation, games);
    }

    // Drops the delay; tests send RetryDue themselves and never wait.
    void start_retry_timer(std::uint64_t generation, std::chrono::milliseconds) override {
        retries.push_back(generation);
    }

    void start_sign_in(std::string name, std::string password, std::uint64_t request) override {
        // An empty password has to be turned away before the host is asked. The password is
        // checked but not recorded.
        EXPECT_FALSE(password.empty());
        sign_ins.emplace_back(std::move(name), request);
    }

    void start_sign_out(std::uint64_t request) override { sign_outs.push_back(request); }

    void start_game_result(std::string game_id, std::filesystem::path) override {
        result_reads.push_back(std::move(game_id));
    }

    // Hands back an empty watcher, so idleness reaches the controller just through the tests'
    // handle_idle calls.
    platform::idle::Watcher start_idle_watcher(
        std::shared_ptr<std::atomic<std::uint32_t>>) override {
        ++watchers;
        return {};
    }
};

class TrainingController : public ::testing::Test {
protected:
    // The second argument says whether idleness can be read on this system; the idle schedule test
    // also passes false.
    void SetUp() override { state_ = new_state(nullptr, true); }

    // Answers under the current account generation, since an answer to an older request is
    // ignored. A run cannot start before this has been called.
    void signed_in(std::string name = "kata") {
        handle_event(
            state_, host_,
            training_event::AccountResult{false, std::move(name), state_.account_generation});
    }

    // Answers the latest run start with a control; the returned log shows what it was asked.
    std::shared_ptr<ControlLog> run_started(std::optional<std::uint64_t> generation = {}) {
        // The default generation answers the latest start; passing an older one plays an answer
        // that arrives too late.
        auto log = std::make_shared<ControlLog>();
        training_event::RunStarted started;
        started.generation = generation.value_or(state_.run_generation);
        // The outcome is either a control, as here, or a StartFailure.
        started.outcome = std::make_unique<RecordingControl>(log);
        handle_event(state_, host_, std::move(started));
        return log;
    }

    void line_of(moriv::engine::contribute::ContributeLine l) {
        handle_event(
            state_, host_,
            training_event::RunEvent{state_.run_generation,
                                     moriv::engine::contribute::event::Line{std::move(l)}});
    }

    void exit_with(Exited end) {
        handle_event(state_, host_,
                     training_event::RunEvent{state_.run_generation, std::move(end)});
    }

    // The first move of a 9×9 game.
    static moriv::engine::contribute::ContributeLine record(std::string game) {
        // Fills in just the id, the board size and the move, so calling it twice with one id
        // repeats the same record.
        auto rec = std::make_unique<moriv::engine::SelfplayMove>();
        rec->game_id = std::move(game);
        rec->board_x_size = rec->board_y_size = 9;
        rec->move = {"B", "E5"};
        return line::MoveRecord{std::move(rec)};
    }

    RecordingHost host_;
    TrainingState state_;
};

TEST(TrainingClamps, GamesAndIdleMinutes) {
    // Zero is raised to 1 and anything above 64 is cut to 64.
    const std::pair<std::uint32_t, std::uint32_t> games[] = {{0, 1}, {1, 1}, {64, 64}, {65, 64}};
    for (auto [in, out] : games)
        EXPECT_EQ(clamp_games(in), out) << in;
    // Minutes are held to 1 to 60 and returned as seconds: 5 gives 300, 61 gives 3600. Four
    // billion times 60 does not fit in 32 bits, so the last case covers input whose product would
    // wrap around.
    const std::pair<std::uint32_t, std::uint32_t> minutes[] = {
        {0, 60}, {1, 60}, {5, 300}, {60, 3600}, {61, 3600}, {4'000'000'000u, 3600}};
    for (auto [in, out] : minutes)
        EXPECT_EQ(idle_threshold_seconds(in), out) << in;
}

TEST_F(TrainingController, NothingStartsWhileTheAccountIsLoading) {
    host_.section.running = true;
    set_running(state_, host_, true);
    // Neither the switch nor an idle report may get past the unread account: without it, it is not
    // known whether there is a login to run with.
    handle_idle(state_, host_, true);
    EXPECT_TRUE(host_.runs.empty());
    // The start-up read answers under generation 0 and the wish to contribute takes effect.
    host_.section.games = 65;
    signed_in();
    ASSERT_EQ(host_.runs.size(), 1u);
    // The number of games is read when the run starts, not when it was wished for: 65 was set
    // after set_running and arrives clamped to 64. The first run has generation 1.
    EXPECT_EQ(host_.runs[0], (std::pair<std::uint64_t, std::uint32_t>{1, 64}));
    // The status moves to Starting as soon as the host is asked, before RunStarted comes back.
    EXPECT_EQ(state_.status, TrainingStatus(status::Starting{ContributePhase::Connecting}));
}

TEST_F(TrainingController, OutputLinesMoveTheStatusAlong) {
    signed_in();
    set_running(state_, host_, true);
    run_started();
    line_of(line::Phase{ContributePhase::CheckingGpu});
    EXPECT_EQ(state_.status, TrainingStatus(status::Starting{ContributePhase::CheckingGpu}));
    line_of(line::Download{"kata1", 10, 20});
    EXPECT_EQ(state_.status, TrainingStatus(status::Downloading{10, 20, "kata1"}));
    line_of(line::Rate{12.5});
    // A move record is enough to make the run count as playing; the rate is kept in a field of its
    // own.
    line_of(record("g1"));
    EXPECT_EQ(state_.status, TrainingStatus(status::Playing{}));
    EXPECT_EQ(state_.rate, 12.5);
    // Once playing, phases and downloads change nothing; the stop announcement does.
    line_of(line::Phase{ContributePhase::TestingModel});
    line_of(line::Download{"kata2", 1, 2});
    EXPECT_EQ(state_.status, TrainingStatus(status::Playing{}));
    line_of(line::GameFinished{"g1", "/c/g1.sgf", false});
    EXPECT_EQ(state_.uploaded, 1u);
    line_of(line::Phase{ContributePhase::Stopping});
    EXPECT_EQ(state_.status, TrainingStatus(status::Stopping{}));
    // A stale run's events are dropped.
    handle_event(state_, host_, training_event::RunEvent{state_.run_generation - 1, Exited{}});
    EXPECT_EQ(state_.status, TrainingStatus(status::Stopping{}));
}

// A refused login or an unverified e-mail address needs the user, so it shows as Failed and
// switches contributing off, even during a stop. Other ends count as Stopped if a stop was asked
// for; otherwise they are Failed, the wish stays on and a retry is scheduled.
TEST_F(TrainingController, ARunsExitDecidesBetweenStoppedFailedAndARetry) {
    struct Case {
        const char* name;
        bool stopping;
        std::optional<TrainingFailure> refusal;
        TrainingStatus status;
        // Whether the user's wish to contribute survives the exit.
        bool running_after;
        bool retry;
    };

    // The 1 inside Failed is the same 1 that Exited is given below, carried over into the status.
    const Case cases[] = {
        {"login refused", false, failure::LoginRefused{},
         status::Failed{1, failure::LoginRefused{}}, false, false},
        {"refused while stopping", true, failure::EmailNotVerified{},
         status::Failed{1, failure::EmailNotVerified{}}, false, false},
        {"other error", false, failure::Other{"boom"}, status::Failed{1, failure::Other{"boom"}},
         true, true},
        {"server error when stopped", true, failure::ServerError{500, "x"}, status::Stopped{},
         false, false},
        {"ended on its own", false, std::nullopt, status::Failed{1, std::nullopt}, true, true},
        {"stopped", true, std::nullopt, status::Stopped{}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Host and state are renewed together, because the recorded runs and retries are counted
        // from zero in each case.
        host_ = RecordingHost{};
        state_ = new_state(nullptr, true);
        signed_in();
        set_running(state_, host_, true);
        run_started();
        // Lists one unfinished game, so the exit has something to mark as abandoned.
        line_of(record("g1"));
        if (c.stopping)
            stop_run(state_, host_);
        // stop_run only asks the control to stop; the exit event is what ends the run and settles
        // the status.
        exit_with(Exited{c.refusal, 1});
        EXPECT_EQ(state_.status, c.status);
        EXPECT_EQ(host_.section.running, c.running_after);
        EXPECT_EQ(state_.retry_pending, c.retry);
        EXPECT_EQ(host_.retries.size(), c.retry ? 1u : 0u);
        EXPECT_FALSE(state_.run);
        ASSERT_EQ(state_.games.size(), 1u);
        EXPECT_TRUE(state_.games[0].abandoned);
    }
}

TEST_F(TrainingController, ARetryStartsAgainUnlessTheUserStoppedMeanwhile) {
    signed_in();
    set_running(state_, host_, true);
    run_started();
    exit_with(Exited{failure::Other{"x"}, 1});
    set_running(state_, host_, true);  // on again while the retry waits: nothing at once
    EXPECT_EQ(host_.runs.size(), 1u);
    // The timer carries the generation of the run that ended, and it is accepted because nothing
    // has replaced that run yet.
    handle_event(state_, host_, training_event::RetryDue{state_.run_generation});
    EXPECT_EQ(host_.runs.size(), 2u);

    run_started();
    exit_with(Exited{failure::Other{"x"}, 1});
    // Read before stop_run, so the event below carries what the timer was started with, whatever
    // the stop does to the generation.
    const auto due = state_.run_generation;
    stop_run(state_, host_);
    EXPECT_FALSE(state_.retry_pending);
    // No child is left to wait for, so the status goes straight to Stopped without passing through
    // Stopping.
    EXPECT_EQ(state_.status, TrainingStatus(status::Stopped{}));
    // The stop cannot call back a timer already handed to the host, so its event still arrives and
    // must start nothing.
    handle_event(state_, host_, training_event::RetryDue{due});
    EXPECT_EQ(host_.runs.size(), 2u);
}

TEST_F(TrainingController, AStaleStartIsKilledAndAFailedStartSwitchesOff) {
    signed_in();
    set_running(state_, host_, true);
    stop_run(state_, host_);  // before the run task answered: the start is now stale
    // Uses the generation the host was given, as the real run task would. The control that comes
    // with it belongs to no current run, so it is killed at once and not kept; otherwise the child
    // would go on without an owner.
    const auto stale = run_started(host_.runs.back().first);
    EXPECT_EQ(stale->kills, 1);
    EXPECT_FALSE(state_.run);

    set_running(state_, host_, true);
    handle_event(
        state_, host_,
        training_event::RunStarted{state_.run_generation, StartFailure(start_failure::NoEngine{})});
    // A run that could not be started ends as Stopped with the reason in start_failure, unlike one
    // that exits with an error, which ends as Failed.
    EXPECT_EQ(state_.status, TrainingStatus(status::Stopped{}));
    EXPECT_EQ(state_.start_failure, StartFailure(start_failure::NoEngine{}));
    EXPECT_FALSE(host_.section.running);
}

TEST_F(TrainingController, TheIdleScheduleStartsPausesAndResumes) {
    host_.section.when = settings::ContributeWhen::Idle;
    signed_in();
    set_running(state_, host_, true);
    // The wish alone brings up the watcher, since it has to report idleness before the first run
    // can start.
    EXPECT_EQ(host_.watchers, 1);
    EXPECT_TRUE(host_.runs.empty());  // in use: nothing starts
    handle_idle(state_, host_, true);
    ASSERT_EQ(host_.runs.size(), 1u);
    handle_idle(state_, host_, false);  // before the child is there: nothing to pause
    EXPECT_FALSE(state_.paused);
    // The change to "in use" came when there was no control to pause. It is remembered and applied
    // when the control arrives, so the new child does not play on while the computer is used.
    const auto control = run_started();  // arrives while in use: paused at once
    EXPECT_EQ(control->pauses, 1);
    EXPECT_TRUE(state_.paused);
    handle_idle(state_, host_, true);
    EXPECT_EQ(control->resumes, 1);
    EXPECT_FALSE(state_.paused);
    stop_run(state_, host_);
    EXPECT_EQ(control->stops, 1);
    // Switching off also gives up the watcher; without a wish to contribute, nobody needs its
    // reports.
    EXPECT_FALSE(state_.idle_watcher);

    // Where idleness cannot be read, the idle schedule runs at once and never pauses.
    host_ = RecordingHost{};
    // A new host has default settings, so the schedule has to be set again before signing in.
    host_.section.when = settings::ContributeWhen::Idle;
    state_ = new_state(nullptr, false);
    signed_in();
    set_running(state_, host_, true);
    EXPECT_EQ(host_.runs.size(), 1u);
    EXPECT_EQ(host_.watchers, 0);
}

TEST_F(TrainingController, SigningInAndOut) {
    signed_in("first");

    struct Case {
        std::string name, password;
        bool starts;
    };

    const Case cases[] = {{"   ", "pw", false}, {"kata", "", false}, {"\u00a0kata ", "pw", true}};
    for (const auto& c : cases) {
        state_.sign_in_name = c.name;
        state_.sign_in_password = c.password;
        state_.start_failure = start_failure::Io{"old"};
        const auto before = host_.sign_ins.size();
        sign_in(state_, host_);
        // Both fields are emptied whether or not a request goes out, so the typed password does
        // not linger in the state. The earlier failure is cleared as well.
        EXPECT_TRUE(state_.sign_in_name.empty());
        EXPECT_TRUE(state_.sign_in_password.empty());
        EXPECT_FALSE(state_.start_failure);
        EXPECT_EQ(host_.sign_ins.size(), before + (c.starts ? 1 : 0)) << c.name;
    }
    ASSERT_EQ(host_.sign_ins.size(), 1u);
    EXPECT_EQ(host_.sign_ins[0].first, "kata");

    // Signing out while a run plays stops it; an earlier request's answer is ignored.
    host_.section.running = true;
    // The setting was written directly, bypassing set_running, so reconcile is needed to bring the
    // run in line with it.
    reconcile(state_, host_);
    const auto control = run_started();
    // Stops the run and switches contributing off at once, but the account changes only when the
    // host answers.
    sign_out(state_, host_);
    EXPECT_EQ(control->stops, 1);
    EXPECT_FALSE(host_.section.running);
    handle_event(state_, host_,
                 training_event::AccountResult{false, "kata", host_.sign_ins[0].second});
    // The answer carried the sign-in's request number, which the sign-out has overtaken. Accepting
    // it would show the user as "kata" in the middle of signing out.
    EXPECT_EQ(state_.account, AccountState(account::SignedIn{"first"}));
    handle_event(state_, host_,
                 training_event::AccountResult{false, std::nullopt, host_.sign_outs.back()});
    EXPECT_EQ(state_.account, AccountState(account::SignedOut{}));
    handle_event(state_, host_,
                 training_event::AccountResult{true, "no keyring", state_.account_generation});
    // With the first field true the text is an error message, not a name, and it is shown as an Io
    // failure.
    EXPECT_EQ(state_.start_failure, StartFailure(start_failure::Io{"no keyring"}));
}

TEST_F(TrainingController, LiveGamesKeepThePlayingFirstAndAtMostEightEnded) {
    signed_in();
    set_running(state_, host_, true);
    run_started();
    // Ten games open and end in turn; with eight ended ones kept, g2 to g9 remain.
    for (int i = 0; i < 10; ++i) {
        const std::string id = "g" + std::to_string(i);
        line_of(record(id));
        line_of(line::GameFinished{id, "/c/" + id + ".sgf", false});
    }
    line_of(record("live"));
    line_of(record("live"));
    // The most recently ended first; the two oldest are gone.
    ASSERT_EQ(state_.games.size(), 9u);
    EXPECT_EQ(state_.games[0].id, "live");
    // The sequence counts records across all games: ten from the loop and two for "live" make 12.
    // Finishing a game does not count.
    EXPECT_EQ(state_.games[0].sequence, 12u);
    EXPECT_EQ(state_.games[1].id, "g9");
    EXPECT_EQ(state_.games.back().id, "g2");
    // A result is requested when a game finishes, so the two that later fell off the list were
    // asked for too.
    EXPECT_EQ(host_.result_reads.size(), 10u);
    handle_event(state_, host_, training_event::GameResult{"g9", "B+0.5"});
    EXPECT_EQ(state_.games[1].result, "B+0.5");
    // A result for a game no longer listed, or no result at all, changes nothing.
    handle_event(state_, host_, training_event::GameResult{"g0", "W+R"});
    handle_event(state_, host_, training_event::GameResult{"g9", std::nullopt});
    EXPECT_EQ(state_.games[1].result, "B+0.5");
}

TEST_F(TrainingController, ANewGameBeyondTheGamesAtOnceGivesUpTheLeastRecentOne) {
    host_.section.games = 2;
    signed_in();
    set_running(state_, host_, true);
    run_started();
    line_of(record("a"));
    line_of(record("b"));
    line_of(record("a"));  // now b had its record least recently
    // By records the order is a 1, b 2, a 3, c 4. With two games at once, c needs a place and b,
    // last heard of at 2, gives it up.
    line_of(record("c"));
    ASSERT_EQ(state_.games.size(), 3u);
    // Playing games do not change places with each record: a stays ahead of c although c had the
    // newest one. The abandoned b moves behind both.
    EXPECT_EQ(state_.games[0].id, "a");
    EXPECT_EQ(state_.games[1].id, "c");
    EXPECT_EQ(state_.games[2].id, "b");
    EXPECT_TRUE(state_.games[2].abandoned);
    // An abandoned game still takes records while listed; the next run drops it.
    line_of(line::GameFinished{"x", "/c/x.sgf", false});
    // "x" was never listed, so its upload is counted but no result is read: there is no entry to
    // show it in.
    EXPECT_EQ(state_.uploaded, 1u);
    EXPECT_TRUE(host_.result_reads.empty());
    exit_with(Exited{std::nullopt, 0});
    // The list outlives the exit and is emptied when the next run starts, before that run has even
    // answered.
    handle_event(state_, host_, training_event::RetryDue{state_.run_generation});
    EXPECT_TRUE(state_.games.empty());
}

TEST_F(TrainingController, TheFeedIsPublishedOnlyWhenAttachedAndAtMostEveryQuarterSecond) {
    using namespace std::chrono_literals;
    // Times are passed in, so the pace can be tested without sleeping.
    const feed::PublishPace::Clock::time_point t0{};
    EXPECT_EQ(publish_feed(state_, false, t0), std::nullopt);  // no feed: nothing to do
    auto started = feed::start(0);
    ASSERT_TRUE(started) << started.error();
    state_.feed = std::move(started).value();
    // The texts below are compared in English, so the locale must not depend on the machine.
    i18n::set_locales({"en"});
    // nullopt means no further frame is needed, not whether something was published; the feed's
    // text has to be read back to tell.
    EXPECT_EQ(publish_feed(state_, false, t0 + 1s), std::nullopt);
    auto read = feed::snapshot_from_json(*state_.feed->text());
    ASSERT_TRUE(read) << read.error();
    EXPECT_TRUE(read.value().games.empty());
    EXPECT_EQ(read.value().message,
              "Turn on KataGo Training in the engine menu to watch its games here.");
    signed_in();
    set_running(state_, host_, true);
    run_started();
    line_of(record("a"));
    // Within the quarter second the change waits and asks for a frame when it may go.
    EXPECT_EQ(publish_feed(state_, true, t0 + 1s + 100ms), 150ms);
    EXPECT_EQ(publish_feed(state_, true, t0 + 1s + 250ms), std::nullopt);
    read = feed::snapshot_from_json(*state_.feed->text());
    ASSERT_TRUE(read) << read.error();
    ASSERT_EQ(read.value().games.size(), 1u);
    EXPECT_EQ(read.value().games[0].id, "a");
    // The message is there for an empty feed and goes away once a game is shown.
    EXPECT_EQ(read.value().message, std::nullopt);
    EXPECT_EQ(read.value().status, "Playing 1 game · 0 uploaded");
    // Nothing changed: nothing to publish.
    EXPECT_EQ(publish_feed(state_, true, t0 + 5s), std::nullopt);
}

}  // namespace
}  // namespace moriv::app::training
