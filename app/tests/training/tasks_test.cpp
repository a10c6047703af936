// The contribution's background work against the stand-in's contribute mode: a run's files,
// its events and its end, the account tasks and the retry timer.
#include "training/tasks.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "moriv/runtime/channel.h"
#include "moriv/servers/secrets.h"

#include "support/log_lines.h"
#include "training/account.h"

namespace moriv::app::training {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class IdleControl final : public moriv::engine::contribute::RunControl {
public:
    void stop() override {}

    void kill() override {}

    void pause() override {}

    void resume() override {}

    std::optional<std::uint32_t> pid() const override { return std::nullopt; }
};

// A launcher whose runs end without ever reporting an exit.
class SilentLauncher final : public moriv::engine::contribute::ContributeLauncher {
public:
    Result<moriv::engine::contribute::SpawnedRun, std::string> spawn(
        const moriv::runtime::Handle&,
        const moriv::engine::LaunchSpec&,
        std::shared_ptr<moriv::engine::EngineLog>) override {
        // The sender is local to this call. When spawn returns it is destroyed, so the receiver
        // finds one queued line and then a closed channel, with no Exited event.
        auto [tx, rx] = moriv::runtime::unbounded<moriv::engine::contribute::ContributeEvent>();
        tx.send(moriv::engine::contribute::event::Line{
            moriv::engine::contribute::line::Unrecognized{}});
        moriv::engine::contribute::SpawnedRun run;
        run.control = std::make_unique<IdleControl>();
        run.events = std::move(rx);
        return run;
    }
};

class TrainingTasks : public ::testing::Test {
protected:
    void SetUp() override {
        auto rt = moriv::runtime::Runtime::build(2, 2);
        ASSERT_TRUE(rt);
        rt_ = std::move(*rt);
        // The process id and the test's name keep tests that run side by side out of each other's
        // files.
        dir_ = fs::temp_directory_path() /
               ("moriv-training-tasks-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier process with the same id may have left.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        ::setenv("standinTimeScale", "0.02", 1);
        auto [tx, rx] = moriv::runtime::unbounded<TrainingEvent>();
        rx_ = std::move(rx);
        // The sender moves into the closure, so whatever a task posts ends up in rx_.
        post_ = [tx = std::move(tx)](TrainingEvent e) {
            tx.send(std::move(e));
        };
    }

    void TearDown() override {
        ::unsetenv("standinTimeScale");
        // The runtime is let go before the folder is removed, because its tasks work with files in
        // there.
        rt_.reset();
        fs::remove_all(dir_);
    }

    fs::path data() const { return dir_ / "data"; }

    fs::path folder() const { return moriv::engine::resolve::contribute_dir(data()); }

    // Builds a request for generation 7 with the shared secrets store. It saves no account; a test
    // that wants the run to start must do that first.
    RunRequest request(std::shared_ptr<moriv::engine::contribute::ContributeLauncher> launcher) {
        RunRequest r;
        r.data_dir = data();
        r.config.executable = fs::path(MORIV_STANDIN_PATH);
        r.log = moriv::engine::EngineLog::create();
        r.launcher = std::move(launcher);
        r.secrets = secrets_;
        r.generation = 7;
        r.games = 2;
        return r;
    }

    // Waits at most 20 seconds. On a timeout it records a failure and returns a RetryDue with an
    // impossible generation, so a std::get for another event type throws and ends the test instead
    // of letting it hang.
    TrainingEvent next() {
        auto e = rx_.recv_for(20s);
        EXPECT_TRUE(e) << "no event came";
        return e ? std::move(*e) : TrainingEvent(training_event::RetryDue{~0ull});
    }

    std::unique_ptr<moriv::runtime::Runtime> rt_;
    fs::path dir_;
    std::shared_ptr<servers::MemorySecrets> secrets_ = std::make_shared<servers::MemorySecrets>();
    moriv::runtime::Receiver<TrainingEvent> rx_;
    Post post_;
};

TEST_F(TrainingTasks, ARunKeepsItsPasswordFileOnlyUntilKataGoSpeaks) {
    sign_in_task(rt_->handle(), folder(), "kata", "secret-pw", secrets_, 3, post_);
    auto signed_in = std::get<training_event::AccountResult>(next());
    EXPECT_FALSE(signed_in.failed);
    EXPECT_EQ(signed_in.value, "kata");
    EXPECT_EQ(signed_in.request, 3u);

    run_process(rt_->handle(),
                request(std::make_shared<moriv::engine::contribute::ProcessLauncher>()), post_);
    auto started = std::get<training_event::RunStarted>(next());
    EXPECT_EQ(started.generation, 7u);
    // The outcome holds either the run's control or a StartFailure, so the type is checked before
    // the pointer is used.
    auto* control =
        std::get_if<std::unique_ptr<moriv::engine::contribute::RunControl>>(&started.outcome);
    ASSERT_TRUE(control != nullptr && *control);
    const auto pid = (*control)->pid();
    ASSERT_TRUE(pid);

    auto first = std::get<training_event::RunEvent>(next());
    EXPECT_EQ(first.generation, 7u);
    // Once the first event is forwarded the configuration is gone; the pid file holds the pid.
    EXPECT_FALSE(fs::exists(folder() / "contribute.cfg"));
    // Its digits and nothing else.
    std::ifstream pid_file(folder() / "katago.pid", std::ios::binary);
    // The extra parentheses keep this from being read as a function declaration. The iterators
    // take every byte, so even a newline after the digits would fail the comparison.
    const std::string written((std::istreambuf_iterator<char>(pid_file)),
                              std::istreambuf_iterator<char>());
    EXPECT_EQ(written, std::to_string(*pid));

    (*control)->stop();
    // Lines the run still had to say may come before its Exited event and are passed over.
    for (;;) {
        auto e = std::get<training_event::RunEvent>(next());
        if (const auto* end = std::get_if<moriv::engine::contribute::event::Exited>(&e.event)) {
            EXPECT_EQ(end->exit_code, 0);
            break;
        }
    }
    // The run's end removes the pid file; the account stays.
    EXPECT_TRUE(rx_.recv_for(50ms) == std::nullopt);
    EXPECT_FALSE(fs::exists(folder() / "katago.pid"));
    EXPECT_TRUE(fs::exists(folder() / "account.json"));

    sign_out_task(rt_->handle(), folder(), secrets_, 4, post_);
    auto signed_out = std::get<training_event::AccountResult>(next());
    EXPECT_EQ(signed_out, (training_event::AccountResult{false, std::nullopt, 4}));
    // Reads the account afresh. The empty answer shows that signing out removed what was stored
    // and did not merely report success.
    account_task(rt_->handle(), folder(), secrets_, 0, post_);
    EXPECT_EQ(std::get<training_event::AccountResult>(next()),
              (training_event::AccountResult{false, std::nullopt, 0}));
}

// The pid file cannot be written (a folder stands in its place): the failure is logged with
// the file's path and the run goes on.
TEST_F(TrainingTasks, APidFileThatCannotBeWrittenIsLoggedAndTheRunGoesOn) {
    sign_in_task(rt_->handle(), folder(), "kata", "secret-pw", secrets_, 3, post_);
    ASSERT_FALSE(std::get<training_event::AccountResult>(next()).failed);
    // The folder has something in it, so it can neither be opened as a file nor be taken away by a
    // plain remove.
    fs::create_directories(folder() / "katago.pid" / "taken");
    // Has to exist before the run starts in order to catch its messages.
    const app::testing::LogLines logs;
    run_process(rt_->handle(),
                request(std::make_shared<moriv::engine::contribute::ProcessLauncher>()), post_);
    auto started = std::get<training_event::RunStarted>(next());
    auto* control =
        std::get_if<std::unique_ptr<moriv::engine::contribute::RunControl>>(&started.outcome);
    ASSERT_TRUE(control != nullptr && *control) << "the run started all the same";
    // Read as soon as RunStarted has come, so the failed write must be logged before that event is
    // posted.
    const std::string lines = logs.messages_of("moriv_app::app::training");
    EXPECT_NE(lines.find("writing " + (folder() / "katago.pid").string() + ": "), std::string::npos)
        << lines;
    (*control)->stop();
    for (;;) {
        auto e = std::get<training_event::RunEvent>(next());
        if (std::holds_alternative<moriv::engine::contribute::event::Exited>(e.event))
            break;
    }
    EXPECT_TRUE(fs::is_directory(folder() / "katago.pid" / "taken")) << "not this run's file";
}

TEST_F(TrainingTasks, AnOldRunsCleanUpLeavesTheNewRunsFiles) {
    // Saved directly and not through sign_in_task, so no AccountResult lands among the run events.
    ASSERT_TRUE(save_account(folder(), "kata", "pw", *secrets_));
    // The control of the first RunStarted of `generation`, passing over the other run's events.
    const auto control_of = [&](std::uint64_t generation) {
        // Events that do not match are thrown away, so ask for the controls in the order the runs
        // start. If the run was refused, the std::get below throws.
        for (;;) {
            auto e = next();
            auto* started = std::get_if<training_event::RunStarted>(&e);
            if (started == nullptr || started->generation != generation)
                continue;
            return std::move(
                std::get<std::unique_ptr<moriv::engine::contribute::RunControl>>(started->outcome));
        }
    };
    auto old_task =
        run_process(rt_->handle(),
                    request(std::make_shared<moriv::engine::contribute::ProcessLauncher>()), post_);
    // Waiting here makes sure that the old run is up before the new one starts. Both use the same
    // folder, and the new run's pid then takes the place of the old one in katago.pid.
    auto old_run = control_of(7);
    auto newer = request(std::make_shared<moriv::engine::contribute::ProcessLauncher>());
    newer.generation = 8;
    run_process(rt_->handle(), std::move(newer), post_);
    auto new_run = control_of(8);
    ASSERT_TRUE(old_run && new_run);
    old_run->stop();
    // Waits for the task itself and not for its Exited event, because removing files is part of
    // the task's work.
    ASSERT_TRUE(old_task.wait_for(20s));  // the old run has ended and cleaned up
    std::ifstream pid_file(folder() / "katago.pid");
    std::uint32_t written = 0;
    pid_file >> written;
    // The old run's clean-up must notice that the pid in the file is no longer its own. Removing
    // the file by name alone would leave nothing to read, and written would stay 0.
    EXPECT_EQ(written, new_run->pid().value_or(0));
    new_run->stop();
}

TEST_F(TrainingTasks, ARunThatCannotStartSaysWhyAndOneThatEndsSilentlyStillExits) {
    run_process(rt_->handle(),
                request(std::make_shared<moriv::engine::contribute::ProcessLauncher>()), post_);
    auto refused = std::get<training_event::RunStarted>(next());
    // No account has been saved yet. The refusal arrives as the outcome of RunStarted, so a
    // listener always gets that event first.
    EXPECT_EQ(std::get<StartFailure>(refused.outcome), StartFailure(start_failure::NoLogin{}));

    ASSERT_TRUE(save_account(folder(), "kata", "pw", *secrets_));
    run_process(rt_->handle(), request(std::make_shared<SilentLauncher>()), post_);
    EXPECT_TRUE(std::holds_alternative<training_event::RunStarted>(next()));
    EXPECT_TRUE(std::holds_alternative<training_event::RunEvent>(next()));  // its one line
    // The launcher sent no exit, so run_process supplies a plain Exited once the channel closes.
    // Without it the tab would go on waiting for the run to end.
    auto end = std::get<training_event::RunEvent>(next());
    EXPECT_EQ(end.event, moriv::engine::contribute::ContributeEvent(
                             moriv::engine::contribute::event::Exited{}));
}

TEST_F(TrainingTasks, TheRetryTimerAndAGamesResult) {
    retry_timer(rt_->handle(), 9, 1ms, post_);
    EXPECT_EQ(std::get<training_event::RetryDue>(next()).generation, 9u);

    fs::create_directories(dir_ / "sgfs");
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before it is read. In the game text, \] is an escaped bracket that belongs to the value:
    // reading goes on past it and gives W+R]x. The RE in a later node must not replace the one in
    // the first.
    std::ofstream(dir_ / "sgfs" / "g1.sgf") << "(;GM[1]SZ[19]RE[W+R\\]x];B[pd];W[dp]RE[B+1])";
    read_game_result(rt_->handle(), "g1", dir_ / "sgfs" / "g1.sgf", post_);
    auto result = std::get<training_event::GameResult>(next());
    EXPECT_EQ(result.game_id, "g1");
    EXPECT_EQ(result.result, "W+R]x");
    read_game_result(rt_->handle(), "g2", dir_ / "sgfs" / "missing.sgf", post_);
    // A missing file still gets an answer, one without a result.
    EXPECT_EQ(std::get<training_event::GameResult>(next()).result, std::nullopt);

    // PRE ends in RE but is another property, so the search has to compare whole names. A result
    // outside the first node, a value without its closing bracket and an empty text all give none.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"(;GM[1]PRE[x]RE[B+0.5])", "B+0.5"},
        {"(;GM[1];B[aa]RE[W+1])", std::nullopt},
        {"(;RE[unclosed", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [sgf, want] : cases)
        EXPECT_EQ(game_result_of(sgf), want) << sgf;
}

}  // namespace
}  // namespace moriv::app::training
