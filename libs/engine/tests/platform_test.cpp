#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <mutex>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "moriv/base/log.h"
#include "moriv/engine/child.h"
#include "moriv/engine/contribute_process.h"
#include "moriv/engine/gpu.h"
#include "moriv/engine/network.h"
#include "moriv/engine/selfplay.h"
#include "moriv/runtime/runtime.h"
#include "moriv/testing/self_spawn.h"

namespace moriv::engine {
namespace {

using namespace std::chrono_literals;

// ---- GPU inventory ----

gpu::Device device(std::string name,
                   std::optional<bool> integrated,
                   std::optional<double> gib,
                   std::optional<std::pair<int, int>> cc = std::nullopt,
                   std::optional<std::string> amd = std::nullopt) {
    gpu::Device d;
    d.name = std::move(name);
    d.integrated = integrated;
    if (gib)
        d.memory = static_cast<std::uint64_t>(*gib * 1073741824.0);
    d.nvidia = cc;
    if (amd)
        d.amd = gpu::AmdDevice{*amd, true};
    return d;
}

std::string picked(const gpu::DevicePick& p) {
    if (auto* d = std::get_if<gpu::pick::Device>(&p))
        return d->device.name;
    if (std::holds_alternative<gpu::pick::Cpu>(p))
        return "cpu";
    return "none";
}

TEST(GpuPick, BackendsAndTheBetterDeviceRule) {
    gpu::Gpus inv;
    inv.cpu = "Some CPU";
    inv.devices = {device("a", false, 8, std::make_pair(8, 6)),
                   device("b", false, 11.6, std::make_pair(8, 6))};
    EXPECT_EQ(picked(gpu::pick_device(gpu::Backend::Cuda, {}, inv)), "b");  // 8 against 12 GiB
    inv.devices = {device("a", false, 12.2, std::make_pair(8, 6)),
                   device("b", false, 11.6, std::make_pair(8, 6))};
    EXPECT_EQ(picked(gpu::pick_device(gpu::Backend::Cuda, {}, inv)), "a");  // 12 against 12: first
    inv.devices = {device("a", false, 24, std::make_pair(8, 6)),
                   device("b", false, 4, std::make_pair(8, 9))};
    EXPECT_EQ(picked(gpu::pick_device(gpu::Backend::TensorRt, {}, inv)), "b");
    inv.devices = {device("igpu", true, std::nullopt), device("x", std::nullopt, std::nullopt),
                   device("amd", false, 16, std::nullopt, "gfx1030"),
                   device("amd2", false, 20, std::nullopt, "gfx906")};
    EXPECT_EQ(picked(gpu::pick_device(gpu::Backend::OpenCl, {}, inv)), "amd2");
    EXPECT_EQ(picked(gpu::pick_device(gpu::Backend::Rocm, {"gfx1100", "gfx1030"}, inv)), "amd");
    EXPECT_EQ(picked(gpu::pick_device(gpu::Backend::Rocm, {}, inv)), "amd2");
    EXPECT_EQ(picked(gpu::pick_device(gpu::Backend::Cuda, {}, inv)), "none");
    EXPECT_EQ(picked(gpu::pick_device(gpu::Backend::Eigen, {}, inv)), "cpu");
    EXPECT_EQ(picked(gpu::best_device_for({"something-new", {}}, inv)), "none");
    EXPECT_EQ(picked(gpu::best_device_for({"rocm", {{"gfx906"}}}, inv)), "amd2");
}

TEST(GpuNames, NormalisedForMatching) {
    EXPECT_EQ(gpu::normalize_name("  Intel(R)  Arc(TM) A770 "), "intel arc a770");
    EXPECT_EQ(gpu::normalize_name("NVIDIA GeForce(R) RTX"), "nvidia geforce rtx");
    std::vector<gpu::OpenClDevice> cl = {
        {"gfx1030", std::string("AMD Radeon RX 6800"), std::nullopt},
        {"NVIDIA GeForce RTX 3080", std::nullopt, std::nullopt}};
    auto [found, index] = gpu::opencl_index(cl, device("NVIDIA GeForce(R) RTX 3080", false, 10));
    EXPECT_TRUE(found);
    EXPECT_EQ(index, 1u);
    EXPECT_EQ(gpu::opencl_index(cl, device("AMD Radeon(TM) RX 6800", false, 16)),
              std::make_pair(true, std::size_t{0}));
    EXPECT_EQ(gpu::opencl_index(cl, device("other", false, 1)),
              std::make_pair(false, std::size_t{2}));
}

TEST(GpuInventory, AnswersCleanlyWithoutVendorLibraries) {
    const auto& g = gpu::inventory();
    EXPECT_EQ(&g, &gpu::inventory());  // computed once, shared
    EXPECT_FALSE(g.direct3d12);
    EXPECT_TRUE(std::is_sorted(g.amd_gfx_targets.begin(), g.amd_gfx_targets.end()));
    for (const auto& d : g.devices) {
        if (d.integrated.value_or(false)) {
            EXPECT_FALSE(d.memory);
        }
    }
    (void)gpu::probe_opencl();
    (void)gpu::has_nvidia_driver();
    EXPECT_NE(gpu::debug(g).find("Gpus { nvidia: "), std::string::npos);
}

// ---- metered probe ----

TEST(MeteredProbe, AnswersWithinTheLimit) {
    // The live probe says what the system says, or undetermined when the system cannot tell
    // (no monitor that knows costs, as on a machine without NetworkManager).
    const auto system = network::unmetered();
    const std::uint8_t live = network::metered_probe(2s);
    if (system) {
        EXPECT_EQ(live, *system);
    } else {
        EXPECT_EQ(live, network::UNDETERMINED) << system.error();
    }
    EXPECT_EQ(network::metered_probe(
                  2s, [] { return Result<std::uint8_t, std::string>(std::uint8_t{1}); }),
              network::NOT_METERED);
    // A query that hangs until the test lets it go: the probe answers at its limit, while the
    // query still hangs. (A probe that waited for the query would get its answer, 1, once the
    // query gives up waiting after 30 s.)
    auto release = std::make_shared<std::atomic<bool>>(false);
    auto answered = std::make_shared<std::atomic<bool>>(false);
    auto hung = network::metered_probe(50ms, [release, answered] {
        const auto give_up = std::chrono::steady_clock::now() + 30s;
        while (!*release && std::chrono::steady_clock::now() < give_up)
            std::this_thread::sleep_for(1ms);
        *answered = true;
        return Result<std::uint8_t, std::string>(std::uint8_t{1});
    });
    EXPECT_EQ(hung, network::UNDETERMINED);
    EXPECT_FALSE(*answered);
    *release = true;
    EXPECT_EQ(network::metered_from_cost(1, true, false), network::METERED);
    EXPECT_EQ(network::metered_from_cost(0, false, false), network::NOT_METERED);
    EXPECT_EQ(network::metered_from_cost(2, false, false), network::METERED);
}

TEST(MeteredProbe, OnlyAMonitorThatKnowsCostsCanTell) {
    struct Case {
        const char* backend;
        bool available;
        bool metered;
        std::optional<std::uint8_t> expected;  // none: an error
    };

    const Case cases[] = {
        {"networkmanager", true, true, network::METERED},
        {"networkmanager", true, false, network::NOT_METERED},
        {"portal", true, true, network::METERED},
        {"portal", true, false, network::NOT_METERED},
        {"networkmanager", false, false, std::nullopt},  // no connection at all
        {"netlink", true, false, std::nullopt},          // always "not metered": cannot tell
        {"base", true, false, std::nullopt},
        {"unknown", true, true, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.backend) + (c.available ? " up" : " down") +
                     (c.metered ? " metered" : ""));
        const auto r = network::from_monitor({c.backend, c.available, c.metered});
        ASSERT_EQ(r.has_value(), c.expected.has_value());
        if (r) {
            EXPECT_EQ(*r, *c.expected);
        }
    }
    EXPECT_EQ(network::from_monitor({"netlink", true, false}).error(),
              "the network monitor (netlink) does not know connection costs");
}

// ---- contribute runs ----

char process_state(std::uint32_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto close = text.rfind(')');
    return close == std::string::npos || close + 2 >= text.size() ? '?' : text[close + 2];
}

template <typename F>
bool eventually(F f) {
    auto deadline = std::chrono::steady_clock::now() + 20s;
    while (std::chrono::steady_clock::now() < deadline) {
        if (f())
            return true;
        std::this_thread::sleep_for(5ms);
    }
    return false;
}

// A contribute run of the stand-in, with its events gathered as a test waits for them.
class ContributeRun : public ::testing::Test {
protected:
    void SetUp() override {
        auto rt = runtime::Runtime::build(2, 2);
        ASSERT_TRUE(rt);
        rt_ = std::move(*rt);
        base_ = std::filesystem::temp_directory_path() /
                ("moriv-contribute-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(base_);
        std::filesystem::create_directories(base_);
    }

    void TearDown() override {
        run_.control.reset();
        rt_.reset();
        std::filesystem::remove_all(base_);
    }

    // Starts the stand-in with the switches as overrides, from a task of the runtime.
    void start(const std::string& overrides,
               std::chrono::nanoseconds grace = contribute::STOP_GRACE) {
        LaunchSpec spec{MORIV_STANDIN_PATH,
                        {"contribute", "-config", "/dev/null", "-base-dir", base_.string(),
                         "-override-config", "standinTimeScale=0.02," + overrides},
                        {}};
        std::promise<Result<contribute::SpawnedRun, std::string>> started;
        runtime::spawn_blocking(rt_->handle(), "test spawn", [&] {
            started.set_value(contribute::process::spawn(rt_->handle(), spec, log_, grace));
        });
        auto r = started.get_future().get();
        ASSERT_TRUE(r) << r.error();
        run_ = std::move(*r);
    }

    // The next event, waiting for it; none when the channel ended or nothing came.
    std::optional<contribute::ContributeEvent> next() { return run_.events.recv_for(20s); }

    // Events up to and including the first that satisfies `until`.
    template <typename F>
    bool until(F f) {
        while (auto e = next()) {
            const bool done = f(*e);
            seen_.push_back(std::move(*e));
            if (done)
                return true;
        }
        return false;
    }

    // The run's end, and a check that it is the last event.
    contribute::event::Exited exited() {
        contribute::event::Exited end;
        EXPECT_TRUE(until([&](const contribute::ContributeEvent& e) {
            if (const auto* x = std::get_if<contribute::event::Exited>(&e)) {
                end = *x;
                return true;
            }
            return false;
        }));
        EXPECT_FALSE(next()) << "an event after the exit";
        return end;
    }

    template <typename T>
    bool saw_line() const {
        for (const auto& e : seen_)
            if (const auto* l = std::get_if<contribute::event::Line>(&e);
                l && std::holds_alternative<T>(l->line))
                return true;
        return false;
    }

    std::vector<std::string> log_texts() const {
        std::vector<std::string> out;
        for (const auto& l : log_->lines())
            out.push_back(l.text);
        return out;
    }

    static bool is_line_of(const contribute::ContributeEvent& e, std::size_t index) {
        const auto* l = std::get_if<contribute::event::Line>(&e);
        return l != nullptr && l->line.index() == index;
    }

    std::unique_ptr<runtime::Runtime> rt_;
    std::shared_ptr<EngineLog> log_ = EngineLog::create();
    std::filesystem::path base_;
    contribute::SpawnedRun run_;
    std::vector<contribute::ContributeEvent> seen_;
};

TEST_F(ContributeRun, LinesArriveAsEventsAndStopEndsTheRunOnce) {
    start("standinGameMoves=3");
    ASSERT_TRUE(until([](const auto& e) { return is_line_of(e, 2); }));  // a finished game
    run_.control->stop();
    run_.control->stop();  // twice changes nothing
    const auto end = exited();
    EXPECT_EQ(end, (contribute::event::Exited{std::nullopt, 0}));
    EXPECT_TRUE(saw_line<contribute::line::MoveRecord>());
    EXPECT_TRUE(saw_line<contribute::line::Download>());
    EXPECT_TRUE(saw_line<contribute::line::Phase>());
    const auto texts = log_texts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(
        texts.front().rfind(
            std::string("started: ") + MORIV_STANDIN_PATH + " contribute -config /dev/null", 0),
        0u);
    EXPECT_EQ(texts.back(), "exited: Some(0)");
    for (const auto& t : texts)
        EXPECT_NE(t.front(), '{') << "a move record in the log";
    // The finished game's record lies inside the base folder.
    EXPECT_TRUE(std::filesystem::exists(base_ / "standin" / "sgfs" / "g1.sgf"));
}

TEST_F(ContributeRun, PauseStopsTheWholeChildAndStopResumesItFirst) {
    start("");
    ASSERT_TRUE(until([](const auto& e) { return is_line_of(e, 0); }));
    const auto pid = run_.control->pid();
    ASSERT_TRUE(pid);
    run_.control->pause();
    EXPECT_TRUE(eventually([&] { return process_state(*pid) == 'T'; }));
    run_.control->resume();
    EXPECT_TRUE(eventually([&] { return process_state(*pid) != 'T'; }));
    run_.control->pause();
    EXPECT_TRUE(eventually([&] { return process_state(*pid) == 'T'; }));
    run_.control->stop();  // a stopped child could not read "forcequit"
    EXPECT_EQ(exited().exit_code, 0);
}

TEST_F(ContributeRun, AChildIgnoringTheStopIsKilledAfterTheGrace) {
    start("standinIgnoreForcequit=true", 50ms);
    ASSERT_TRUE(until([](const auto& e) { return is_line_of(e, 0); }));
    run_.control->stop();
    EXPECT_EQ(exited(), (contribute::event::Exited{std::nullopt, 1}));
    EXPECT_EQ(log_texts().back(), "exited: Some(1)");
}

TEST_F(ContributeRun, KillDropAndLateRequestsEndTheRunOnce) {
    start("");
    ASSERT_TRUE(until([](const auto& e) { return is_line_of(e, 0); }));
    run_.control->kill();
    run_.control->stop();
    run_.control->kill();
    EXPECT_EQ(exited().exit_code, 1);

    // Dropping the control ends a run too.
    seen_.clear();
    start("");
    ASSERT_TRUE(until([](const auto& e) { return is_line_of(e, 0); }));
    const auto pid = run_.control->pid();
    run_.control.reset();
    EXPECT_EQ(exited().exit_code, 1);
    ASSERT_TRUE(pid);
    EXPECT_TRUE(eventually([&] { return process_state(*pid) == '?'; }));
}

TEST_F(ContributeRun, TheLastFailureTravelsWithTheExit) {
    struct Case {
        const char* failure;
        contribute::event::Exited end;
    };

    const Case cases[] = {
        {"401", {contribute::failure::LoginRefused{}, 1}},
        {"400", {contribute::failure::EmailNotVerified{}, 1}},
        {"500", {contribute::failure::ServerError{500, "The server had an internal problem."}, 1}},
        {"error", {contribute::failure::Other{"simulated contribute failure"}, 1}},
        {"nodistributed", {contribute::failure::Unsupported{}, 1}},
        // Aborted: ended by a signal that was not ours, so no exit code.
        {"uncaught", {contribute::failure::Other{"simulated failure"}, std::nullopt}},
    };
    for (const auto& c : cases) {
        seen_.clear();
        start(std::string("standinContributeFailure=") + c.failure);
        EXPECT_EQ(exited(), c.end) << c.failure;
        EXPECT_TRUE(saw_line<contribute::line::Failure>()) << c.failure;
    }
}

TEST_F(ContributeRun, PauseAfterTheExitSignalsNothing) {
    std::vector<std::string> warnings;
    std::mutex m;
    auto old = log::set_sink([&](const log::Record& r) {
        std::lock_guard lock(m);
        if (r.level == log::Level::Warn)
            warnings.emplace_back(r.message);
    });
    start("standinContributeFailure=error");
    exited();
    run_.control->pause();
    run_.control->resume();
    run_.control->stop();
    log::set_sink(old);
    EXPECT_TRUE(warnings.empty());
}

// ---- children end with the program ----

// Set in a fresh copy of this program that plays the program to kill: it starts its child,
// sends what it started on its descriptor 3 and waits for the signal.
constexpr const char* KILLED_PROGRAM = "MORIV_ENGINE_KILLED_PROGRAM";

// Starts the current test again as the program to kill, its descriptor 3 the write end of
// `fds` (a fork of this process, with the threads earlier tests left, could hang in the child).
pid_t start_program(const int (&fds)[2]) {
    const pid_t program = moriv::fixtures::spawn_current_test(KILLED_PROGRAM, "1", {fds[1]});
    ::close(fds[1]);
    return program;
}

// A program killed outright cannot stop its engine: the engine is ended with it. The program
// here is a fresh copy of the test that starts a child and is then killed with SIGKILL.
TEST(ChildLifetime, AChildEndsWhenTheProgramThatStartedItIsKilled) {
    if (std::getenv(KILLED_PROGRAM) != nullptr) {
        auto child = Child::spawn(LaunchSpec{"sleep", {"60"}, {}});
        const pid_t pid = child ? static_cast<pid_t>((*child)->id()) : -1;
        (void)!::write(3, &pid, sizeof pid);
        for (;;)
            ::pause();
    }
    int fds[2];
    ASSERT_EQ(::pipe2(fds, O_CLOEXEC), 0);
    const pid_t program = start_program(fds);
    ASSERT_GT(program, 0);
    pid_t child = -1;
    ASSERT_EQ(::read(fds[0], &child, sizeof child), static_cast<ssize_t>(sizeof child));
    ::close(fds[0]);
    ASSERT_GT(child, 0);
    EXPECT_NE(process_state(child), '?');  // running (or still starting)
    ::kill(program, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(program, &status, 0), program);
    // Gone, or a zombie waiting for whoever adopted it: either way it runs no more.
    EXPECT_TRUE(eventually([&] {
        const char state = process_state(child);
        return state == '?' || state == 'Z';
    })) << process_state(child);
}

// A launcher that leaves a helper running in the background and then ends (here at once): the
// helper goes when the launcher is reaped, whether a blocking wait or a poll sees the end.
TEST(ChildLifetime, WhatALauncherLeftRunningEndsWhenTheLauncherIsReaped) {
    for (const bool poll : {false, true}) {
        SCOPED_TRACE(poll ? "try_wait" : "wait");
        auto child = Child::spawn(
            LaunchSpec{"sh", {"-c", "sleep 300 </dev/null >/dev/null 2>&1 & echo $!; exit 3"}, {}});
        ASSERT_TRUE(child);
        const int out = (*child)->take_stdout();
        std::string text;
        char buf[64];
        for (ssize_t n = 0; (n = ::read(out, buf, sizeof buf)) > 0;)
            text.append(buf, static_cast<std::size_t>(n));
        ::close(out);
        const pid_t helper = static_cast<pid_t>(std::stol(text));
        ASSERT_GT(helper, 0);
        std::optional<ExitStatus> ended;
        if (poll) {
            ASSERT_TRUE(eventually([&] { return (ended = (*child)->try_wait()).has_value(); }));
        } else {
            auto waited = (*child)->wait();
            ASSERT_TRUE(waited);
            ended = *waited;
        }
        EXPECT_EQ(ended->code, 3);
        EXPECT_TRUE(eventually([&] {
            const char state = process_state(helper);
            return state == '?' || state == 'Z';
        })) << process_state(helper);
        ::kill(helper, SIGKILL);
    }
}

// Whether any process of the group `group` still runs (a zombie runs no more), from /proc.
bool group_alive(pid_t group) {
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::ifstream in(entry.path() / "stat");
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const auto close = text.rfind(')');
        if (close == std::string::npos || close + 2 >= text.size())
            continue;
        std::istringstream rest(text.substr(close + 2));
        char state = 0;
        pid_t parent = 0;
        pid_t pgrp = 0;
        rest >> state >> parent >> pgrp;
        if (pgrp == group && state != 'Z' && state != 'X')
            return true;
    }
    return false;
}

// The program is killed in a way it cannot see (a fresh copy of the test that started a
// launcher whose helper runs in the background, then ends by the signal): the launcher, its
// helper and everything else of the group end with it.
TEST(ChildLifetime, WhatALauncherStartedEndsWithTheProgramHoweverItDies) {
    for (const int sig : {SIGKILL, SIGSEGV, SIGABRT}) {
        SCOPED_TRACE(sigabbrev_np(sig));
        if (std::getenv(KILLED_PROGRAM) != nullptr) {
            auto child = Child::spawn(
                LaunchSpec{"sh",
                           {"-c", "sleep 300 </dev/null >/dev/null 2>&1 & echo $!; exec sleep 300"},
                           {}});
            pid_t pids[2] = {-1, -1};
            if (child) {
                pids[0] = static_cast<pid_t>((*child)->id());
                const int out = (*child)->take_stdout();
                char buf[32] = {};
                const ssize_t n = ::read(out, buf, sizeof buf - 1);
                pids[1] = n > 0 ? static_cast<pid_t>(std::atol(buf)) : -1;
            }
            (void)!::write(3, pids, sizeof pids);
            for (;;)
                ::pause();
        }
        int fds[2];
        ASSERT_EQ(::pipe2(fds, O_CLOEXEC), 0);
        const pid_t program = start_program(fds);
        ASSERT_GT(program, 0);
        pid_t pids[2] = {-1, -1};
        ASSERT_EQ(::read(fds[0], pids, sizeof pids), static_cast<ssize_t>(sizeof pids));
        ::close(fds[0]);
        const pid_t launcher = pids[0];
        const pid_t helper = pids[1];
        ASSERT_GT(launcher, 0);
        ASSERT_GT(helper, 0);
        EXPECT_TRUE(group_alive(launcher));
        ::kill(program, sig);
        int status = 0;
        ASSERT_EQ(::waitpid(program, &status, 0), program);
        EXPECT_TRUE(eventually([&] { return !group_alive(launcher); }))
            << "helper " << process_state(static_cast<std::uint32_t>(helper));
        ::kill(helper, SIGKILL);
        ::kill(launcher, SIGKILL);
    }
}

// A stop the program makes, a kill or the reaping of a child that ended, leaves nothing of the
// group running: not the launcher's helper, nor the watch that would have ended it.
TEST(ChildLifetime, AStoppedOrReapedChildLeavesNoProcessOfItsGroup) {
    for (const bool killed : {true, false}) {
        SCOPED_TRACE(killed ? "killed" : "ended and reaped");
        auto child = Child::spawn(
            LaunchSpec{"sh",
                       {"-c", std::string("sleep 300 </dev/null >/dev/null 2>&1 & echo $!; ") +
                                  (killed ? "exec sleep 300" : "read x; exit 4")},
                       {}});
        ASSERT_TRUE(child);
        const pid_t group = static_cast<pid_t>((*child)->id());
        const int out = (*child)->take_stdout();
        char buf[32] = {};
        ASSERT_GT(::read(out, buf, sizeof buf - 1), 0);
        ::close(out);
        EXPECT_TRUE(group_alive(group));
        if (killed) {
            (*child)->kill();
        } else {
            ::close((*child)->take_stdin());  // the launcher's `read` ends, and so does it
            auto waited = (*child)->wait();
            ASSERT_TRUE(waited);
            EXPECT_EQ(waited->code, 4);
        }
        EXPECT_TRUE(eventually([&] { return !group_alive(group); }));
        errno = 0;
        EXPECT_TRUE(eventually([&] { return ::kill(-group, 0) != 0 && errno == ESRCH; }));
    }
}

// A program the spawn cannot run fails with the system's reason and leaves no process.
TEST(ChildLifetime, AProgramThatCannotRunFailsTheSpawn) {
    auto missing = Child::spawn(LaunchSpec{"/nonexistent/katago", {}, {}});
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error(), "No such file or directory");
    auto not_on_path = Child::spawn(LaunchSpec{"moriv-no-such-program", {}, {}});
    ASSERT_FALSE(not_on_path);
    EXPECT_EQ(not_on_path.error(), "No such file or directory");
    auto on_path = Child::spawn(LaunchSpec{"true", {}, {}});
    ASSERT_TRUE(on_path);
    auto ended = (*on_path)->wait();
    ASSERT_TRUE(ended);
    EXPECT_EQ(ended->code, 0);
}

// A program planted in the working folder is never found through an empty or relative part
// of the search path; an absolute part still finds it.
TEST(ChildLifetime, TheSearchPathSkipsEmptyAndRelativeParts) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("moriv-planted-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto planted = dir / "moriv-planted-program";
    std::ofstream(planted) << "#!/bin/sh\nexit 7\n";
    std::filesystem::permissions(planted, std::filesystem::perms::owner_all);
    const auto cwd = std::filesystem::current_path();
    const char* old_path = ::getenv("PATH");
    const std::string saved = old_path != nullptr ? old_path : "";
    std::filesystem::current_path(dir);
    for (const char* path : {":/usr/bin", ".:/usr/bin", "/usr/bin::", "sub/..:/usr/bin"}) {
        ::setenv("PATH", path, 1);
        auto r = Child::spawn(LaunchSpec{"moriv-planted-program", {}, {}});
        EXPECT_FALSE(r) << path;
    }
    ::setenv("PATH", (dir.string() + ":/usr/bin").c_str(), 1);
    auto found = Child::spawn(LaunchSpec{"moriv-planted-program", {}, {}});
    ::setenv("PATH", saved.c_str(), 1);
    std::filesystem::current_path(cwd);
    ASSERT_TRUE(found);
    auto ended = (*found)->wait();
    ASSERT_TRUE(ended);
    EXPECT_EQ(ended->code, 7);
    std::filesystem::remove_all(dir);
}

// ---- self-play records ----

TEST(SelfplayRecords, ReadAndTurnIntoResponses) {
    const char* line =
        R"({"gameId":"g1","blackPlayer":"b","whitePlayer":"w","boardXSize":19,"boardYSize":19,)"
        R"("rules":{"komi":7.5,"ko":"POSITIONAL","scoring":"AREA","tax":"NONE","suicide":true,)"
        R"("hasButton":false,"whiteHandicapBonus":"N","friendlyPassOk":true},"initialStones":[],)"
        R"("initialPlayer":"B","initialTurnNumber":0,"moves":[["B","Q16"]],"turnNumber":37,)"
        R"("move":["W","D4"],"rootInfo":{"visits":100,"winrate":0.5,"scoreLead":0.5,"thisHash":"H"},)"
        R"("moveInfos":[],"extraKey":{"nested":[1,2]},"policy":[0.5,-1]})";
    auto rec = protocol::read_selfplay_move(line);
    ASSERT_TRUE(rec) << rec.error().message;
    EXPECT_EQ(rec->rules.komi, 7.5);
    EXPECT_EQ(rec->rules.rules.ko, game::KataKo::Positional);
    auto r = protocol::response_from_selfplay(*rec);
    EXPECT_EQ(r.turn_number, 37u);
    EXPECT_EQ(r.id, "");
    EXPECT_FALSE(r.ownership);
    EXPECT_EQ(r.policy, (std::vector<float>{0.5f, -1.0f}));
    EXPECT_TRUE(r.move_infos.empty());
    ASSERT_TRUE(r.root_info);
    EXPECT_EQ(r.root_info->this_hash, "H");
    EXPECT_FALSE(r.is_during_search || r.no_results || r.error || r.version);
    EXPECT_EQ(SELFPLAY_KEYS.size(), 16u);
}

TEST(SelfplayRecords, TheRulesRecordNeedsOneKomiBeforeItsRuleKeys) {
    const auto with_rules = [](std::string_view rules) {
        return std::string(R"({"gameId":"g","blackPlayer":"b","whitePlayer":"w","boardXSize":19,)"
                           R"("boardYSize":19,"rules":)") +
               std::string(rules) +
               R"(,"initialStones":[],"initialPlayer":"B","initialTurnNumber":0,"moves":[],)"
               R"("turnNumber":0,"move":["B","D4"],"rootInfo":{"visits":1,"winrate":0.5,"scoreLead":0,)"
               R"("thisHash":"H"},"moveInfos":[]})";
    };
    const std::string_view keys =
        R"("ko":"SIMPLE","scoring":"AREA","tax":"NONE","suicide":false,"hasButton":false,)"
        R"("whiteHandicapBonus":"0")";
    auto rec = protocol::read_selfplay_move(with_rules("{\"komi\":7," + std::string(keys) + "}"));
    ASSERT_TRUE(rec) << rec.error().message;
    EXPECT_EQ(rec->rules.komi, 7.0);
    EXPECT_TRUE(rec->rules.rules.friendly_pass_ok);

    struct Case {
        std::string rules;
        std::string error;  // a part of the message
    };

    const Case cases[] = {
        {"{" + std::string(keys) + "}", "missing field `komi`"},
        {R"({"ko":"SIMPLE","scoring":"AREA"})", "missing field `komi`"},
        {"{\"komi\":1,\"komi\":2," + std::string(keys) + "}", "duplicate field `komi`"},
        {R"({"komi":-1.5,"scoring":"AREA","suicide":false,"hasButton":false,)"
         R"("whiteHandicapBonus":"0"})",
         "missing field `ko`"},
        {"[7.5]", "invalid type for `rules`"},
    };
    for (const auto& c : cases) {
        const auto r = protocol::read_selfplay_move(with_rules(c.rules));
        ASSERT_FALSE(r) << c.rules;
        EXPECT_NE(r.error().message.find(c.error), std::string::npos)
            << c.rules << ": " << r.error().message;
    }
}

}  // namespace
}  // namespace moriv::engine
