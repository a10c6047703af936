#include "moriv/engine/process.h"

#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <thread>

#include <dirent.h>
#include <signal.h>

#include "standin_fixture.h"

namespace moriv::engine {
namespace {

using namespace moriv::engine::testing;

std::shared_ptr<EngineBackend> as_backend(std::shared_ptr<KataGoProcess> p) {
    return p;
}

// Sends small queries until one is refused: a closed input is found by the writer only at its
// next write. None when nothing was refused in time.
std::optional<EngineError> first_refusal(KataGoProcess& p) {
    const auto deadline = std::chrono::steady_clock::now() + LONG;
    while (std::chrono::steady_clock::now() < deadline) {
        if (auto r = p.query(small_query("x")); !r)
            return r.error();
        std::this_thread::sleep_for(10ms);
    }
    return std::nullopt;
}

// One process as /proc/<pid>/stat gives it: its state letter, parent and process group.
struct ProcStat {
    pid_t pid = 0;
    char state = 0;
    pid_t ppid = 0;
    pid_t pgrp = 0;
};

// Every process /proc lists now.
std::vector<ProcStat> processes() {
    std::vector<ProcStat> out;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        std::getline(stat, line);
        const auto close = line.rfind(')');
        if (close == std::string::npos || close + 2 >= line.size())
            continue;
        std::istringstream rest(line.substr(close + 2));
        ProcStat p;
        p.pid = static_cast<pid_t>(std::stoi(name));
        rest >> p.state >> p.ppid >> p.pgrp;
        out.push_back(p);
    }
    return out;
}

// The processes whose parent is `parent`, from /proc.
std::vector<pid_t> children_of(pid_t parent) {
    std::vector<pid_t> out;
    for (const ProcStat& p : processes())
        if (p.ppid == parent)
            out.push_back(p.pid);
    return out;
}

// Gone, or a zombie waiting for whoever reaps orphans.
bool process_gone(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line))
        return true;
    const auto close = line.rfind(')');
    return close != std::string::npos && close + 2 < line.size() && line[close + 2] == 'Z';
}

TEST_F(StandinTest, EndingTheEngineEndsWhatItsLauncherStarted) {
    // A user's own KataGo behind a launcher script that starts it as its child (no exec).
    const auto script = dir_ / "katago-launcher.sh";
    std::ofstream(script) << "#!/bin/sh\n\"" << MORIV_STANDIN_PATH << "\" \"$@\"\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    LaunchSpec s = spec({{"standinVisitsPerSecond", "1"}});
    s.program = script.string();
    auto started = process::start(rt_->handle(), s);
    ASSERT_TRUE(started) << display(started.error());
    auto p = *started;
    ASSERT_TRUE(process::wait_ready_blocking(as_backend(p), LONG));
    // A long search keeps the engine busy after its input ends: it would finish it first.
    ASSERT_TRUE(p->query(small_query("long", 100'000'000)));
    const auto launcher = static_cast<pid_t>(p->process_id().value_or(0));
    ASSERT_GT(launcher, 0);
    const auto engines = children_of(launcher);
    ASSERT_EQ(engines.size(), 1u);
    EXPECT_EQ(::getpgid(engines[0]), launcher);  // in the group the launcher leads

    p->shutdown();
    const auto deadline = std::chrono::steady_clock::now() + LONG;
    while (!process_gone(engines[0]) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(10ms);
    EXPECT_TRUE(process_gone(engines[0]));  // the group ended with its leader
}

// Whether any process of the group still runs (a zombie runs no more), from /proc.
bool group_still_runs(pid_t group) {
    for (const ProcStat& p : processes())
        if (p.pgrp == group && p.state != 'Z' && p.state != 'X')
            return true;
    return false;
}

template <typename F>
bool within_long(F done) {
    const auto deadline = std::chrono::steady_clock::now() + LONG;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

// A launcher script that starts a helper in the background (holding the engine's output open,
// as a helper started plainly with `&` does) and writes the helper's id into `helper_file`.
std::filesystem::path helper_launcher(const std::filesystem::path& dir,
                                      const std::filesystem::path& helper_file,
                                      bool exec) {
    auto script = dir / (exec ? "exec-launcher.sh" : "plain-launcher.sh");
    std::ofstream(script) << "#!/bin/sh\nsleep 300 &\necho $! > \"" << helper_file.string()
                          << ".tmp\"\nmv \"" << helper_file.string() << ".tmp\" \""
                          << helper_file.string() << "\"\n"
                          << (exec ? "exec " : "") << "\"" << MORIV_STANDIN_PATH << "\" \"$@\"\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    return script;
}

// A started engine, subscribed to before it was ready, and ready.
struct ReadyEngine {
    std::shared_ptr<KataGoProcess> p;
    runtime::BroadcastReceiver<EngineOutput> rx;
};

// Starts the launch and waits for it to be ready; none (with the failure added) when it does
// not start or become ready.
std::optional<ReadyEngine> start_ready(const runtime::Handle& rt,
                                       const LaunchSpec& s,
                                       const process::Options& options,
                                       std::shared_ptr<EngineLog> log = nullptr) {
    auto started = process::start_logged(rt, s, std::move(log), options);
    if (!started) {
        ADD_FAILURE() << display(started.error());
        return std::nullopt;
    }
    ReadyEngine out{*started, (*started)->subscribe()};
    if (!process::wait_ready_blocking(as_backend(out.p), LONG)) {
        ADD_FAILURE() << "not ready";
        return std::nullopt;
    }
    return out;
}

pid_t read_pid(const std::filesystem::path& file) {
    std::ifstream in(file);
    long pid = 0;
    in >> pid;
    return static_cast<pid_t>(pid);
}

// A stop ends the whole group whatever the launcher did: nothing of it runs afterwards, the
// helper it left in the background included.
TEST_F(StandinTest, AStopLeavesNoProcessOfTheEnginesGroup) {
    for (const bool exec : {true, false}) {
        SCOPED_TRACE(exec ? "a launcher that execs" : "a launcher that waits");
        const auto helper_file = dir_ / (exec ? "helper-exec" : "helper-plain");
        LaunchSpec s = spec();
        s.program = helper_launcher(dir_, helper_file, exec).string();
        auto started = process::start(rt_->handle(), s);
        ASSERT_TRUE(started) << display(started.error());
        auto p = *started;
        ASSERT_TRUE(process::wait_ready_blocking(as_backend(p), LONG));
        const auto group = static_cast<pid_t>(p->process_id().value_or(0));
        ASSERT_GT(group, 0);
        ASSERT_TRUE(within_long([&] { return std::filesystem::exists(helper_file); }));
        const pid_t helper = read_pid(helper_file);
        ASSERT_GT(helper, 0);
        EXPECT_EQ(::getpgid(helper), group);

        p->shutdown();
        EXPECT_TRUE(within_long([&] { return !group_still_runs(group); }));
        EXPECT_TRUE(process_gone(helper));
        ::kill(helper, SIGKILL);
    }
}

// KataGo dies behind a launcher whose helper holds its output open: the death is seen all the
// same (the child itself is watched, not only its output), reported and followed by a restart,
// and the dead one's helper is ended.
TEST_F(StandinTest, AnEngineDyingBehindAHelperThatHoldsItsOutputIsRestarted) {
    const auto helper_file = dir_ / "helper";
    LaunchSpec s = spec({{"standinCrashAfter", "1"}, {"standinCrashCode", "3"}});
    s.program = helper_launcher(dir_, helper_file, true).string();
    process::Options options;
    options.restart_delay = 20ms;
    auto ready = start_ready(rt_->handle(), s, options);
    ASSERT_TRUE(ready);
    auto& [p, rx] = *ready;
    ASSERT_TRUE(within_long([&] { return std::filesystem::exists(helper_file); }));
    const pid_t first_helper = read_pid(helper_file);
    std::filesystem::remove(helper_file);
    ASSERT_TRUE(p->query(small_query("a")));
    auto died = wait_for_output(rx, is_death);
    ASSERT_TRUE(died);
    EXPECT_EQ(std::get<output::Status>(*died).status,
              EngineStatus(status::Failed{"engine died (exit code: 3)"}));
    EXPECT_TRUE(
        wait_for_output(rx, [](const EngineOutput& o) { return is_status(o, status::Ready{}); }));
    EXPECT_EQ(p->generation(), 1u);
    EXPECT_TRUE(within_long([&] { return process_gone(first_helper); }));
    p->shutdown();
    ::kill(first_helper, SIGKILL);
    if (std::filesystem::exists(helper_file))
        ::kill(read_pid(helper_file), SIGKILL);
}

// The visits the engine searched are counted from its answers, partial ones and final ones
// alike, each adding what it searched since the last answer of its query and turn: the
// stand-in's own count of the visits it searched agrees (within a tenth), and two turns of one
// query count apart.
TEST_F(StandinTest, TheVisitsSearchedAreCountedFromTheAnswers) {
    const auto transcript = dir_ / "transcript.txt";
    auto p = start({{"standinTranscript", transcript.string()}, {"standinVisitsPerSecond", "400"}});
    ASSERT_TRUE(p);
    ASSERT_TRUE(process::wait_ready_blocking(as_backend(p), LONG));
    auto rx = p->subscribe();
    Query reported = small_query("reported", 200);
    reported.report_during_search_every = 0.1;
    Query turns = small_query("turns", 60);
    turns.analyze_turns = {1, 2};
    for (const Query& q : {reported, small_query("plain", 80), turns})
        ASSERT_TRUE(p->query(q));
    std::size_t finals = 0;
    std::size_t partials = 0;
    ASSERT_TRUE(wait_for_output(rx, [&](const EngineOutput& o) {
        const auto* r = std::get_if<Response>(&o);
        if (r != nullptr && r->root_info)
            (r->is_during_search ? partials : finals) += 1;
        return finals == 4;
    }));
    EXPECT_GT(partials, 0u);
    // The stand-in writes a search's "searched" line after its final answer: read the
    // transcript until it holds the line of each of the four searches.
    std::uint64_t own = 0;
    std::size_t searches = 0;
    for (const auto deadline = std::chrono::steady_clock::now() + LONG;
         searches < finals && std::chrono::steady_clock::now() < deadline;) {
        own = 0;
        searches = 0;
        std::ifstream in(transcript);
        for (std::string line; std::getline(in, line);) {
            if (const auto at = line.find(" searched "); at != std::string::npos) {
                own = std::stoull(line.substr(at + 10));
                ++searches;
            }
        }
        if (searches < finals)
            std::this_thread::sleep_for(10ms);
    }
    ASSERT_EQ(searches, finals);
    ASSERT_GT(own, 0u);
    const auto counted = static_cast<double>(p->stats().visits_searched);
    EXPECT_GT(counted, 0.9 * static_cast<double>(own)) << counted << " against " << own;
    EXPECT_LT(counted, 1.1 * static_cast<double>(own)) << counted << " against " << own;
}

// A build made from a git checkout names its commit; the version then carries it.
TEST_F(StandinTest, AVersionAnswerWithACommitKeepsIt) {
    const std::string hash = "0123456789abcdef0123456789abcdef01234567";
    auto p = start({{"standinGitHash", hash}});
    ASSERT_TRUE(p);
    ASSERT_TRUE(process::wait_ready_blocking(as_backend(p), LONG));
    auto v = p->version_info();
    ASSERT_TRUE(v);
    EXPECT_EQ(v->version, "1.17.2");
    EXPECT_EQ(v->git_hash, hash);
}

// The question whether a quiet engine is still there: its answer counts as a line said and
// keeps the version, and is no answer for a subscriber, for the figures or for the engine log.
TEST_F(StandinTest, TheQuestionWhetherTheEngineIsThereIsASignOfLifeAndNothingMore) {
    auto log = EngineLog::create();
    auto p = start({}, {}, log);
    ASSERT_TRUE(p);
    ASSERT_TRUE(process::wait_ready_blocking(as_backend(p), LONG));
    auto rx = p->subscribe();
    const EngineStats before = p->stats();
    const std::size_t logged = log->lines().size();
    ASSERT_TRUE(p->ask_alive());
    ASSERT_TRUE(within_long([&] { return p->stats().stdout_lines > before.stdout_lines; }));
    // The broadcast keeps the engine's order: whatever the answer gave subscribers comes
    // before the answer of a query asked after it.
    ASSERT_TRUE(p->query(small_query("after")));
    bool alive_seen = false;
    std::uint64_t answers = 0;
    ASSERT_TRUE(wait_for_output(rx, [&](const EngineOutput& o) {
        const auto* r = std::get_if<Response>(&o);
        alive_seen = alive_seen || (r != nullptr && r->id == ALIVE_ID);
        answers += r != nullptr ? 1 : 0;
        return is_final_for(o, "after");
    }));
    EXPECT_FALSE(alive_seen);
    EXPECT_EQ(p->stats().responses, before.responses + answers);
    EXPECT_EQ(p->version_info(), (VersionInfo{"1.17.2", "<omitted>"}));
    for (const auto& line : log->lines())
        EXPECT_EQ(line.text.find(ALIVE_ID), std::string::npos) << line.text;
    EXPECT_GT(log->lines().size(), logged);  // the query's answer is there
}

TEST_F(StandinTest, BecomesReadyAnswersAndCountsItsTraffic) {
    auto log = EngineLog::create();
    auto p = start({}, {}, log);
    ASSERT_TRUE(p);
    auto rx = p->subscribe();
    // Sent before the readiness answer: the line waits in the pipe until start-up is done.
    ASSERT_TRUE(p->query(small_query("a")));
    ASSERT_TRUE(process::wait_ready_blocking(as_backend(p), LONG));
    EXPECT_TRUE(p->process_id().has_value());
    auto v = p->version_info();
    ASSERT_TRUE(v);
    EXPECT_EQ(v->version, "1.17.2");
    EXPECT_EQ(v->git_hash, "<omitted>");  // a build without git, as the real one answered
    auto final = wait_for_output(rx, [](const EngineOutput& o) { return is_final_for(o, "a"); });
    ASSERT_TRUE(final);
    const auto& r = std::get<Response>(*final);
    // A little past the 30 asked for, as a real search ends.
    EXPECT_GE(r.root_info->visits, 31u);
    EXPECT_LE(r.root_info->visits, 33u);
    EXPECT_FALSE(r.move_infos.empty());
    auto s = p->stats();
    EXPECT_GE(s.responses, 1u);
    EXPECT_EQ(s.stdin_lines, 2u);  // the readiness request and the query
    EXPECT_GE(s.stderr_lines, 4u);
    EXPECT_LE(s.uptime, s.elapsed);
    auto lines = log->lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front().source, LogSource::App);
    EXPECT_EQ(lines.front().text.rfind(
                  "started: " + std::string(MORIV_STANDIN_PATH) + " analysis -model ", 0),
              0u)
        << lines.front().text;
}

TEST_F(StandinTest, StatusPassesThroughLoadingAndTuningPhases) {
    // Start-up is held until the subscription is in place, so no phase passes unseen.
    const auto gate = dir_ / "start-gate";
    auto p = start({{"standinTuning", "true"},
                    {"standinTuningSeconds", "2"},
                    {"standinStartGate", gate.string()}});
    ASSERT_TRUE(p);
    auto rx = p->subscribe();
    EXPECT_EQ(p->status(), EngineStatus(status::Starting{}));
    std::ofstream(gate) << "go";
    std::vector<status::Phase> phases;
    auto ready = wait_for_output(rx, [&](const EngineOutput& o) {
        if (auto* st = std::get_if<output::Status>(&o)) {
            if (auto* s = std::get_if<status::Starting>(&st->status))
                phases.push_back(s->phase);
            return std::holds_alternative<status::Ready>(st->status);
        }
        return false;
    });
    ASSERT_TRUE(ready);
    EXPECT_EQ(phases,
              (std::vector<status::Phase>{status::Phase::LoadingModel, status::Phase::Tuning}));
}

TEST_F(StandinTest, WaitReadyGivesUpWithThePhaseReached) {
    struct Case {
        const char* name;
        const char* hang_phase;
        status::Phase expected;
    };

    for (const auto& c : {Case{"loading", "1", status::Phase::LoadingModel},
                          Case{"tuning", "2", status::Phase::Tuning}}) {
        SCOPED_TRACE(c.name);
        auto p = start({{"standinTuning", "true"}, {"standinHangPhase", c.hang_phase}});
        ASSERT_TRUE(p);
        // Wait until the phase is reached, then a short wait must time out with it.
        auto rx = p->subscribe();
        if (!(p->status() == EngineStatus(status::Starting{c.expected}))) {
            ASSERT_TRUE(wait_for_output(rx, [&](const EngineOutput& o) {
                return is_status(o, status::Starting{c.expected});
            }));
        }
        auto r = process::wait_ready_blocking(as_backend(p), 50ms);
        ASSERT_FALSE(r);
        EXPECT_EQ(r.error(), EngineStatus(status::Starting{c.expected}));
        p->shutdown();
    }
}

TEST_F(StandinTest, WaitReadyAwaitableAndZeroTimeout) {
    auto p = start({{"standinHangBeforeReady", "true"}});
    ASSERT_TRUE(p);
    auto zero = process::wait_ready_blocking(as_backend(p), 0s);
    ASSERT_FALSE(zero);
    EXPECT_TRUE(std::holds_alternative<status::Starting>(zero.error()));

    auto ok = start();
    ASSERT_TRUE(ok);
    auto [tx, rx] = runtime::unbounded<bool>();
    auto waiter = [](std::shared_ptr<EngineBackend> e,
                     runtime::Sender<bool> out) -> asio::awaitable<void> {
        auto r = co_await process::wait_ready(e, LONG);
        out.send(r.has_value());
        auto again = co_await process::wait_ready(e, 0s);  // already ready: at once
        out.send(again.has_value());
        auto hung = co_await process::wait_ready(e, 0s);
        (void)hung;
    };
    runtime::spawn(handle(), "wait", waiter(ok, tx));
    EXPECT_EQ(rx.recv_for(LONG), true);
    EXPECT_EQ(rx.recv_for(LONG), true);
    auto timed = [](std::shared_ptr<EngineBackend> e,
                    runtime::Sender<bool> out) -> asio::awaitable<void> {
        auto r = co_await process::wait_ready(e, 100ms);
        out.send(!r.has_value() && std::holds_alternative<status::Starting>(r.error()));
    };
    runtime::spawn(handle(), "wait", timed(p, tx));
    EXPECT_EQ(rx.recv_for(LONG), true);
}

TEST_F(StandinTest, ReadinessAnswerWithoutVersionOrWithAnErrorStillMakesReady) {
    auto p = start({{"standinOmitVersion", "true"}});
    ASSERT_TRUE(p);
    ASSERT_TRUE(process::wait_ready_blocking(as_backend(p), LONG));
    EXPECT_FALSE(p->version_info());
    auto e = start({{"standinVersionError", "true"}});
    ASSERT_TRUE(e);
    ASSERT_TRUE(process::wait_ready_blocking(as_backend(e), LONG));
    EXPECT_TRUE(e->version_info());
    EXPECT_EQ(e->stats().responses, 0u);  // the readiness answer is not counted
    EXPECT_EQ(e->stats().gap_count, 0u);
}

TEST_F(StandinTest, CrashIsRestartedWithTheCrashLineInTheDeathMessage) {
    auto log = EngineLog::create();
    auto p = start({{"standinCrashAfter", "1"},
                    {"standinCrashCode", "3"},
                    {"standinCrashMessage", "uncaught"},
                    {"standinCrashText", "boom"}},
                   {}, log);
    ASSERT_TRUE(p);
    auto rx = p->subscribe();
    ASSERT_TRUE(process::wait_ready_blocking(as_backend(p), LONG));
    ASSERT_TRUE(p->query(small_query("a")));
    auto died = wait_for_output(rx, is_death);
    ASSERT_TRUE(died);
    EXPECT_EQ(std::get<output::Status>(*died).status,
              EngineStatus(status::Failed{"engine died (exit code: 3): Uncaught exception: boom"}));
    EXPECT_TRUE(wait_for_output(
        rx, [](const EngineOutput& o) { return is_status(o, status::Starting{}); }));
    EXPECT_TRUE(wait_for_output(
        rx, [](const EngineOutput& o) { return std::holds_alternative<output::Restarting>(o); }));
    EXPECT_TRUE(
        wait_for_output(rx, [](const EngineOutput& o) { return is_status(o, status::Ready{}); }));
    EXPECT_EQ(p->generation(), 1u);
    bool exit_note = false;
    for (const auto& l : log->lines())
        exit_note |= l.text == "exited: exit code: 3";
    EXPECT_TRUE(exit_note);
}

// A network file KataGo cannot load aborts every start alike: the engine fails at the first
// death with KataGo's own words, which name the file, and is not started again.
TEST_F(StandinTest, ANetworkFileKataGoCannotLoadFailsAtOnceWithTheFilesName) {
    const auto gate = dir_ / "gate";
    auto p = start({{"standinStartGate", gate.string()}, {"standinBadModel", "1"}});
    ASSERT_TRUE(p);
    auto rx = p->subscribe();
    open_gate(gate);
    ASSERT_TRUE(wait_for_output(rx, is_death));
    EXPECT_FALSE(wait_for_output(
        rx, [](const EngineOutput& o) { return std::holds_alternative<output::Restarting>(o); },
        300ms));
    EXPECT_EQ(p->generation(), 0u);
    EXPECT_EQ(p->status(), EngineStatus(status::Failed{
                               "engine died (signal: 6 (SIGABRT)):   what():  Error loading or "
                               "parsing model file " +
                               (dir_ / "model.bin.gz").string() + ": bad model file"}));
}

TEST_F(StandinTest, FourDeathsWithinTheWindowLeaveItFailed) {
    const auto gate = dir_ / "gate";
    auto p = start({{"standinStartGate", gate.string()}, {"standinExitDuringStartup", "3"}});
    ASSERT_TRUE(p);
    auto rx = p->subscribe();
    open_gate(gate);
    int restarts = 0;
    std::optional<EngineOutput> last_failed;
    for (int deaths = 0; deaths < 4;) {
        auto item = wait_for_output(rx, [](const EngineOutput& o) {
            return is_death(o) || std::holds_alternative<output::Restarting>(o);
        });
        ASSERT_TRUE(item) << "deaths so far: " << deaths;
        if (std::holds_alternative<output::Restarting>(*item)) {
            ++restarts;
        } else {
            ++deaths;
            last_failed = item;
        }
    }
    EXPECT_EQ(restarts, 3);
    EXPECT_EQ(p->generation(), 3u);
    // No fourth restart follows.
    EXPECT_FALSE(wait_for_output(
        rx, [](const EngineOutput& o) { return std::holds_alternative<output::Restarting>(o); },
        300ms));
    EXPECT_EQ(p->status(), EngineStatus(status::Failed{"engine died (exit code: 3)"}));
    auto sent = p->query(small_query("late"));
    ASSERT_FALSE(sent);
    EXPECT_EQ(sent.error(), EngineError(engine_error::NotRunning{"engine died (exit code: 3)"}));
    EXPECT_FALSE(p->process_id());
}

TEST_F(StandinTest, RestartBudgetIsSlidingOnTheInjectedClock) {
    // Deaths at 0, 100 and 200 s take the budget; a fourth at 299.9 s finds three restarts
    // in the window, one at 300 s finds the first one expired.
    struct Case {
        const char* name;
        long long fourth_death_ms;
        bool restarts;
    };

    for (const auto& c : {Case{"within", 299900, false}, Case{"expired", 300000, true}}) {
        SCOPED_TRACE(c.name);
        auto now = std::make_shared<std::atomic<long long>>(0);
        process::Options options;
        options.clock = [now] {
            return std::chrono::steady_clock::time_point(std::chrono::milliseconds(now->load()));
        };
        auto p = start({{"standinCrashAfter", "1"}}, options);
        ASSERT_TRUE(p);
        auto rx = p->subscribe();
        const long long deaths[] = {0, 100000, 200000, c.fourth_death_ms};
        for (int i = 0; i < 4; ++i) {
            ASSERT_TRUE(process::wait_ready_blocking(as_backend(p), LONG)) << i;
            now->store(deaths[i]);
            ASSERT_TRUE(p->query(small_query("q" + std::to_string(i))));
            ASSERT_TRUE(wait_for_output(rx, is_death)) << i;
        }
        auto next = wait_for_output(
            rx, [](const EngineOutput& o) { return is_status(o, status::Starting{}); }, 500ms);
        EXPECT_EQ(next.has_value(), c.restarts);
        EXPECT_EQ(p->generation(), c.restarts ? 4u : 3u);
        p->shutdown();
    }
}

TEST_F(StandinTest, ShutdownKillsAtOnceForGood) {
    auto p = start();
    ASSERT_TRUE(p);
    ASSERT_TRUE(process::wait_ready_blocking(as_backend(p), LONG));
    auto pid = p->process_id();
    ASSERT_TRUE(pid);
    auto rx = p->subscribe();
    p->shutdown();
    EXPECT_EQ(p->status(), EngineStatus(status::Failed{"shut down"}));
    EXPECT_FALSE(p->process_id());
    EXPECT_NE(::kill(static_cast<pid_t>(*pid), 0), 0);  // killed and reaped
    auto sent = p->query(small_query("a"));
    ASSERT_FALSE(sent);
    EXPECT_EQ(sent.error(), EngineError(engine_error::NotRunning{"shut down"}));
    p->shutdown();
    int broadcasts = 0;
    while (wait_for_output(
        rx, [](const EngineOutput& o) { return is_status(o, status::Failed{"shut down"}); },
        200ms)) {
        ++broadcasts;
    }
    EXPECT_EQ(broadcasts, 2);
    EXPECT_EQ(p->generation(), 0u);  // the kill is not an unexpected exit
}

TEST_F(StandinTest, ShutdownDuringTheRestartDelayStopsTheRestart) {
    process::Options options;
    options.restart_delay = 500ms;
    const auto gate = dir_ / "gate";
    auto p =
        start({{"standinStartGate", gate.string()}, {"standinExitDuringStartup", "1"}}, options);
    ASSERT_TRUE(p);
    auto rx = p->subscribe();
    open_gate(gate);
    ASSERT_TRUE(wait_for_output(rx, is_death));
    auto sent = p->query(small_query("a"));  // a restart is pending: no process
    ASSERT_FALSE(sent);
    EXPECT_EQ(sent.error(), EngineError(engine_error::NotRunning{"no process"}));
    p->shutdown();
    EXPECT_FALSE(wait_for_output(
        rx, [](const EngineOutput& o) { return std::holds_alternative<output::Restarting>(o); },
        1s));
    EXPECT_EQ(p->status(), EngineStatus(status::Failed{"shut down"}));
}

TEST_F(StandinTest, TheRealRestartDelayIsUsed) {
    const auto gate = dir_ / "gate";
    auto p = process::start(
        handle(), spec({{"standinStartGate", gate.string()}, {"standinExitDuringStartup", "1"}}));
    ASSERT_TRUE(p);
    auto rx = (*p)->subscribe();
    // Timed from before the child can die: however late a loaded machine lets this thread see
    // the death, the restart comes no sooner than the whole delay after it.
    const auto opened = std::chrono::steady_clock::now();
    open_gate(gate);
    ASSERT_TRUE(wait_for_output(rx, is_death));
    ASSERT_TRUE(wait_for_output(
        rx, [](const EngineOutput& o) { return std::holds_alternative<output::Restarting>(o); }));
    EXPECT_GE(std::chrono::steady_clock::now() - opened, process::Options{}.restart_delay);
    (*p)->shutdown();
}

TEST_F(StandinTest, ClosedChildInputTurnsIntoChannelClosed) {
    // The child closes its input after the readiness request and one query, whose search is
    // held until the test opens its gate: that keeps it running (it finishes queued work
    // before it ends), so the closed input is all there is to see.
    // No grace runs out here: the child ends by itself once its query is done.
    process::Options options;
    options.input_closed_grace = std::chrono::hours(1);
    const auto gate = dir_ / "search-gate";
    auto p =
        start({{"standinCloseStdinAfter", "2"}, {"standinSearchGate", gate.string()}}, options);
    ASSERT_TRUE(p);
    auto rx = p->subscribe();
    ASSERT_TRUE(process::wait_ready_blocking(as_backend(p), LONG));
    ASSERT_TRUE(p->query(small_query("held")));
    // The writer finds out on its next write, and from then on sends report the closed
    // channel.
    const auto error = first_refusal(*p);
    ASSERT_TRUE(error);
    EXPECT_EQ(*error, EngineError(engine_error::Write{"channel closed"}));
    EXPECT_EQ(display(*error), "failed to write to engine: channel closed");
    EXPECT_FALSE(process_gone(static_cast<pid_t>(p->process_id().value_or(0))))
        << "the child ended before its input was seen closed";
    // The closed input leads to the exit's road: the stand-in ends once its query is done,
    // its death is reported with its exit and the restart follows.
    open_gate(gate);
    auto died = wait_for_output(rx, is_death);
    ASSERT_TRUE(died);
    EXPECT_EQ(std::get<output::Status>(*died).status,
              EngineStatus(status::Failed{"engine died (exit code: 0)"}));
    EXPECT_TRUE(
        wait_for_output(rx, [](const EngineOutput& o) { return is_status(o, status::Ready{}); }));
    EXPECT_EQ(p->generation(), 1u);
}

// Whichever sign of a child's death comes first, its closed input or its exit, the road is
// the same: the exit is reaped, its code is in the one failure reported, and the restart
// budget decides. A child that keeps running without its input is ended after the grace.
TEST_F(StandinTest, AClosedInputTakesTheExitsRoad) {
    struct Case {
        const char* name;
        bool exits_itself;  // the test lets it exit with code 7 once its closed input is seen
        std::chrono::nanoseconds grace;
        const char* death;
    };

    for (const auto& c : {Case{"it exits after its input closed", true, std::chrono::hours(1),
                               "engine died (exit code: 7)"},
                          Case{"it lives on without its input", false, 50ms,
                               "engine died (signal: 9 (SIGKILL)): it closed its input and did "
                               "not end"}}) {
        SCOPED_TRACE(c.name);
        const auto gate = dir_ / "exit-gate";
        std::filesystem::remove(gate);
        process::Options options;
        options.input_closed_grace = c.grace;
        // Input closed after the readiness request and a query that never finishes, so the
        // child lives until the test lets it go or the grace ends it.
        auto p = start({{"standinCloseStdinAfter", "2"},
                        {"standinVisitsPerSecond", "1"},
                        {"standinCrashCode", "7"},
                        {"standinExitGate", gate.string()}},
                       options);
        ASSERT_TRUE(p);
        auto rx = p->subscribe();
        ASSERT_TRUE(process::wait_ready_blocking(as_backend(p), LONG));
        ASSERT_TRUE(p->query(small_query("endless", 1000000)));
        const auto error = first_refusal(*p);
        ASSERT_TRUE(error);
        if (c.exits_itself) {
            EXPECT_EQ(*error, EngineError(engine_error::Write{"channel closed"}));
            std::ofstream(gate) << "go";
        }
        // The first failure reported is the death with its exit, and a restart follows.
        auto failed = wait_for_output(rx, [](const EngineOutput& o) {
            auto* st = std::get_if<output::Status>(&o);
            return st && std::holds_alternative<status::Failed>(st->status);
        });
        ASSERT_TRUE(failed);
        const auto& died = std::get<output::Status>(*failed).status;
        EXPECT_EQ(died, EngineStatus(status::Failed{c.death})) << display(died);
        EXPECT_TRUE(wait_for_output(
            rx, [](const EngineOutput& o) { return is_status(o, status::Ready{}); }));
        // A child ended after the grace may have been followed by another before the sends
        // saw an error; the one that was let go is the only one.
        if (c.exits_itself)
            EXPECT_EQ(p->generation(), 1u);
        else
            EXPECT_GE(p->generation(), 1u);
        p->shutdown();
    }
}

// An engine (or its launcher) that answers its readiness request, then closes its standard
// output and lives on. Dropped at the end of its output, such a child would be waited for
// forever: no stop could reach it, and the runtime's end would wait on it. It stays in reach:
// a stop ends it at once, and left alone it is ended after the grace, its death saying why.
std::filesystem::path output_closing_engine(const std::filesystem::path& dir,
                                            const std::filesystem::path& pid_file) {
    auto script = dir / "closes-its-output.sh";
    std::ofstream(script) << "#!/bin/sh\nread request\necho '{\"action\":\"query_version\","
                             "\"git_hash\":\"<omitted>\",\"id\":\"__moriv_ready__\","
                             "\"version\":\"1.17.2\"}'\necho $$ > \""
                          << pid_file.string() << ".tmp\"\nmv \"" << pid_file.string()
                          << ".tmp\" \"" << pid_file.string() << "\"\nexec 1>&-\nexec sleep 300\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    return script;
}

TEST_F(StandinTest, AnEngineThatClosesItsOutputAndLivesOnIsEnded) {
    struct Case {
        const char* name;
        std::chrono::nanoseconds grace;
        bool stop;  // stopped by the program (a quit) while it lives on
    };

    for (const auto& c : {Case{"a stop ends it at once", std::chrono::hours(1), true},
                          Case{"left alone, the grace ends it", 50ms, false}}) {
        SCOPED_TRACE(c.name);
        const auto pid_file = dir_ / (c.stop ? "pid-stopped" : "pid-alone");
        LaunchSpec s = spec();
        s.program = output_closing_engine(dir_, pid_file).string();
        auto log = EngineLog::create();
        process::Options options;
        options.output_closed_grace = c.grace;
        options.restart_delay = std::chrono::hours(1);  // one child is enough here
        auto ready = start_ready(rt_->handle(), s, options, log);
        ASSERT_TRUE(ready);
        auto& [p, rx] = *ready;
        ASSERT_TRUE(within_long([&] { return std::filesystem::exists(pid_file); }));
        const pid_t engine = read_pid(pid_file);
        ASSERT_GT(engine, 0);
        const auto said = [&](const std::string& text) {
            for (const auto& l : log->lines())
                if (l.text == text)
                    return true;
            return false;
        };
        if (c.stop) {
            // The end of its output is seen while it still runs; then the quit comes.
            EXPECT_TRUE(within_long([&] { return said("the engine closed its standard output"); }));
            p->shutdown();
        } else {
            auto died = wait_for_output(rx, is_death);
            ASSERT_TRUE(died);
            EXPECT_EQ(std::get<output::Status>(*died).status,
                      EngineStatus(status::Failed{
                          "engine died (signal: 9 (SIGKILL)): it closed its output and did not "
                          "end"}));
            EXPECT_TRUE(said("the engine lived on without its output; it was ended"));
        }
        const bool ended = within_long([&] { return process_gone(engine); });
        EXPECT_TRUE(ended);
        if (!ended)
            ::kill(engine, SIGKILL);  // so the runtime's end below does not wait on it
        p->shutdown();
        ready.reset();
        // The runtime ends without waiting on anything the engine left.
        rt_.reset();
        auto built = runtime::Runtime::build(2, 2);
        ASSERT_TRUE(built);
        rt_ = std::move(*built);
    }
}

// An engine that stops answering is ended for it, and its death takes the usual road (a
// restart, the budget deciding), its status saying why: a KataGo stopped by the system, and
// one that died behind a launcher that lives on holding its pipes (nothing ends its output,
// nor is the launcher's exit there to see).
TEST_F(StandinTest, AStalledEngineIsEndedAndStartedAgain) {
    struct Case {
        const char* name;
        bool launcher;
    };

    for (const Case& c :
         {Case{"stopped by SIGSTOP", false}, Case{"dead behind a launcher that lives on", true}}) {
        SCOPED_TRACE(c.name);
        LaunchSpec s = spec({{"standinVisitsPerSecond", "1"}});
        const auto pid_file = dir_ / (c.launcher ? "engine-launched" : "engine-plain");
        if (c.launcher) {
            const auto script = dir_ / "lives-on.sh";
            // A background job's input is /dev/null unless given: the engine's is.
            std::ofstream(script) << "#!/bin/sh\nexec 3<&0\n\"" << MORIV_STANDIN_PATH
                                  << "\" \"$@\" <&3 &\necho $! > \"" << pid_file.string()
                                  << ".tmp\"\nmv \"" << pid_file.string() << ".tmp\" \""
                                  << pid_file.string() << "\"\nwait\nexec sleep 300\n";
            std::filesystem::permissions(script, std::filesystem::perms::owner_all);
            s.program = script.string();
        }
        process::Options options;
        options.restart_delay = 20ms;
        auto ready = start_ready(rt_->handle(), s, options);
        ASSERT_TRUE(ready);
        auto& [p, rx] = *ready;
        const pid_t child = static_cast<pid_t>(p->process_id().value_or(0));
        ASSERT_GT(child, 0);
        pid_t engine = child;
        if (c.launcher) {
            ASSERT_TRUE(within_long([&] { return std::filesystem::exists(pid_file); }));
            engine = read_pid(pid_file);
            ASSERT_GT(engine, 0);
        }
        ASSERT_TRUE(p->query(small_query("long", 100'000'000)));
        if (c.launcher)
            ::kill(engine, SIGKILL);  // the launcher goes on holding the pipes
        else
            ::kill(engine, SIGSTOP);
        // Nothing ends by itself: the child still runs (or stays stopped) and is the same one.
        EXPECT_FALSE(wait_for_output(rx, is_death, 200ms));
        EXPECT_EQ(p->process_id(), std::optional<std::uint32_t>(static_cast<std::uint32_t>(child)));

        p->end_stalled();
        auto died = wait_for_output(rx, is_death);
        ASSERT_TRUE(died);
        EXPECT_EQ(std::get<output::Status>(*died).status,
                  EngineStatus(status::Failed{"engine died (signal: 9 (SIGKILL)): it stopped "
                                              "answering"}));
        EXPECT_TRUE(wait_for_output(
            rx, [](const EngineOutput& o) { return is_status(o, status::Ready{}); }));
        EXPECT_EQ(p->generation(), 1u);
        EXPECT_TRUE(within_long([&] { return !group_still_runs(child); }));
        p->shutdown();
        p->end_stalled();  // after a shutdown: nothing
        EXPECT_EQ(p->status(), EngineStatus(status::Failed{"shut down"}));
    }
}

// An engine that stops reading: its queue stops growing at the limit, sends say why, the
// engine log says it once.
TEST_F(StandinTest, TheCommandQueueIsBounded) {
    auto log = EngineLog::create();
    process::Options options;
    options.max_queued_bytes = 1 << 20;
    // It stops reading for longer than any run of this test, however slow the machine: a
    // stand-in that read again would let the queue drain and more lines in.
    auto p = start({{"standinStopReadingAfter", "1"}, {"standinStopReadingSeconds", "1000000"}},
                   options, log);
    ASSERT_TRUE(p);
    ASSERT_TRUE(process::wait_ready_blocking(as_backend(p), LONG));
    Query big = small_query("big");
    big.moves.clear();
    big.initial_stones.assign(2000, Stone{"B", "A1"});  // about 20 kB a line
    // The pipe may still take a little while the first refusals come, so a later line can
    // be accepted again; each run of refusals is one episode with one note in the log.
    std::optional<EngineError> refused;
    int accepted = 0;
    int refusals = 0;
    int episodes = 0;
    bool refusing = false;
    for (int i = 0; i < 500 && refusals < 20; ++i) {
        auto r = p->query(big);
        if (r) {
            ++accepted;
            refusing = false;
            continue;
        }
        refused = r.error();
        ++refusals;
        episodes += refusing ? 0 : 1;
        refusing = true;
    }
    ASSERT_TRUE(refused);
    EXPECT_EQ(refusals, 20);
    EXPECT_LT(accepted, 70);  // 1 MiB of 20 kB lines, plus what the pipe took
    ASSERT_TRUE(std::holds_alternative<engine_error::Write>(*refused));
    EXPECT_NE(display(*refused).find("the engine is not reading its input"), std::string::npos);
    int notes = 0;
    for (const auto& l : log->lines())
        notes += l.text.find("refusing further commands") != std::string::npos ? 1 : 0;
    EXPECT_EQ(notes, episodes);
    EXPECT_LT(episodes, 10);
    p->shutdown();
}

// An engine that writes a line without end: the line is dropped at the limit (memory stays
// bounded), the log and the status say what happened, and the engine is restarted by its
// policy, after which analysis goes on.
TEST_F(StandinTest, AnEndlessLineRestartsTheEngine) {
    auto log = EngineLog::create();
    process::Options options;
    options.max_line_bytes = 256 << 10;
    auto p = start({{"standinEndlessLineAfter", "1"}}, options, log);
    ASSERT_TRUE(p);
    auto rx = p->subscribe();
    ASSERT_TRUE(process::wait_ready_blocking(as_backend(p), LONG));
    ASSERT_TRUE(p->query(small_query("first")));
    ASSERT_TRUE(
        wait_for_output(rx, [](const EngineOutput& o) { return is_final_for(o, "first"); }));
    // After its first answer the stand-in's output turns into one endless line.
    auto failed = wait_for_output(rx, is_death);
    ASSERT_TRUE(failed);
    const auto& message =
        std::get<status::Failed>(std::get<output::Status>(*failed).status).message;
    EXPECT_NE(message.find("engine died"), std::string::npos) << message;
    EXPECT_NE(message.find("it wrote a line of more than 262144 bytes on its standard output"),
              std::string::npos)
        << message;
    bool noted = false;
    for (const auto& l : log->lines())
        noted = noted ||
                l.text.find("the line is dropped and the engine restarted") != std::string::npos;
    EXPECT_TRUE(noted);
    ASSERT_TRUE(wait_for_output(
        rx, [](const EngineOutput& o) { return std::holds_alternative<output::Restarting>(o); }));
    ASSERT_TRUE(process::wait_ready_blocking(as_backend(p), LONG));
    EXPECT_EQ(p->generation(), 1u);
    ASSERT_TRUE(p->query(small_query("second")));
    EXPECT_TRUE(
        wait_for_output(rx, [](const EngineOutput& o) { return is_final_for(o, "second"); }));
    p->shutdown();
}

TEST_F(StandinTest, SendNeverBlocksWhileTheChildStopsReading) {
    auto p = start({{"standinStopReadingAfter", "1"}, {"standinStopReadingSeconds", "100"}});
    ASSERT_TRUE(p);
    ASSERT_TRUE(process::wait_ready_blocking(as_backend(p), LONG));
    Query big = small_query("big");
    big.moves.clear();
    big.initial_stones.assign(2000, Stone{"B", "A1"});  // about 20 kB a line
    for (int i = 0; i < 100; ++i)
        ASSERT_TRUE(p->query(big));  // 2 MB: far beyond a pipe
    p->shutdown();
}

TEST_F(StandinTest, MalformedLinesAreCountedBroadcastAndLoggedCut) {
    auto log = EngineLog::create();
    auto p = start({{"standinMalformed", "true"}}, {}, log);
    ASSERT_TRUE(p);
    auto rx = p->subscribe();
    ASSERT_TRUE(process::wait_ready_blocking(as_backend(p), LONG));
    ASSERT_TRUE(p->query(small_query("after")));
    ASSERT_TRUE(
        wait_for_output(rx, [](const EngineOutput& o) { return is_final_for(o, "after"); }));
    auto s = p->stats();
    EXPECT_GE(s.unparsed_lines, 7u);  // everything but the CRLF line, which reads
    bool cut = false, replaced = false;
    for (const auto& l : log->lines()) {
        if (l.truncated) {
            cut = true;
            EXPECT_LE(l.text.size(), EngineLog::MAX_LINE_BYTES);
        }
        replaced |= l.text.rfind("\xEF\xBF\xBD", 0) == 0;  // U+FFFD for the 0xFF byte
    }
    EXPECT_TRUE(cut);
    EXPECT_TRUE(replaced);
}

TEST_F(StandinTest, ASubscriberThatFallsBehindIsToldItLagged) {
    auto p = start({{"standinBurst", "6000"}});
    ASSERT_TRUE(p);
    auto rx = p->subscribe();
    ASSERT_TRUE(process::wait_ready_blocking(as_backend(p), LONG));
    ASSERT_TRUE(p->query(small_query("end")));
    // Wait, without reading, until the burst and the answer have gone by.
    auto watcher = p->subscribe();
    ASSERT_TRUE(
        wait_for_output(watcher, [](const EngineOutput& o) { return is_final_for(o, "end"); }));
    auto first = rx.try_recv();
    ASSERT_TRUE(first);
    ASSERT_TRUE(std::holds_alternative<runtime::Lagged>(*first));
    EXPECT_GT(std::get<runtime::Lagged>(*first).count, 0u);
}

TEST_F(StandinTest, SpawnFailureIsReportedWithTheProgram) {
    LaunchSpec s;
    s.program = (dir_ / "no-such-katago").string();
    auto p = process::start(handle(), s);
    ASSERT_FALSE(p);
    EXPECT_EQ(p.error(), EngineError(engine_error::NotRunning{"spawn " + s.program +
                                                              ": No such file or directory"}));
}

TEST_F(StandinTest, DroppingTheLastHandleKillsTheChild) {
    auto p = start();
    ASSERT_TRUE(p);
    ASSERT_TRUE(process::wait_ready_blocking(as_backend(p), LONG));
    auto pid = static_cast<pid_t>(*p->process_id());
    p.reset();
    auto deadline = std::chrono::steady_clock::now() + LONG;
    while (::kill(pid, 0) == 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(5ms);
    }
    EXPECT_NE(::kill(pid, 0), 0);
}

}  // namespace
}  // namespace moriv::engine
