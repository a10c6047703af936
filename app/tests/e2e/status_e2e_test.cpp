// The engine's status in the real program with the stand-in engine: the popover that opens by
// itself on a missing or failing engine with its banner and output, the caption over the
// moving ring while the engine restarts, Try again with Choose… beside it in a build that
// downloads nothing, no caption at Ready, and the Engine Stats area's figures in the developer
// layout, its memory the engine child's as /proc tells it.
#include <set>

#include "e2e/support.h"

namespace {
using namespace moriv_e2e;

// Waits until a node of the dump has that name and a value starting with `value`; answers
// the node.
std::optional<nlohmann::json> wait_for(const fs::path& dump,
                                       const std::string& name,
                                       const std::string& value = {},
                                       std::chrono::milliseconds limit = 30s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        for (const auto& n : dump_nodes(dump)) {
            if (n.value("name", "") == name && n.value("value", "").rfind(value, 0) == 0)
                return n;
        }
        std::this_thread::sleep_for(50ms);
    }
    return std::nullopt;
}

// Waits until the program's log has said the engine is ready `times` times: a restart's ready
// engine, where the record of a frame before the restart began still shows the old one ready.
bool ready_times(const fs::path& log, std::size_t times, std::chrono::seconds limit = 120s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (log_count(log, "the engine is ready") < times) {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        std::this_thread::sleep_for(FILE_POLL);
    }
    return true;
}

// Waits until the dump shows that the engine stopped answering, in a notice or in the popover.
bool told_stopped_answering(const fs::path& dump, std::chrono::seconds limit = 120s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        for (const auto& n : dump_nodes(dump)) {
            const std::string text = n.value("name", "") + " " + n.value("value", "");
            if (text.find("The engine has stopped answering") != std::string::npos)
                return true;
        }
        std::this_thread::sleep_for(50ms);
    }
    return false;
}

// A process the program started is gone (or a zombie left to whoever reaps orphans) soon after
// the program ended it; killed here either way, so that no test leaves one behind.
void expect_gone(int pid) {
    bool gone = false;
    for (int i = 0; i < 200 && !gone; ++i) {
        gone =
            ::kill(pid, 0) != 0 || sh("ps -o stat= -p " + std::to_string(pid)).rfind('Z', 0) == 0;
        if (!gone)
            std::this_thread::sleep_for(50ms);
    }
    EXPECT_TRUE(gone) << sh("ps -o pid,pgid,stat,args -p " + std::to_string(pid));
    ::kill(pid, SIGKILL);
}

class StatusE2e : public WindowE2e {
protected:
    void SetUp() override {
        WindowE2e::SetUp();
        record_ = dir_ / "records" / "g.sgf";
        ASSERT_TRUE(moriv::files::write_atomic(record_, "(;GM[1]FF[4]SZ[9];B[cc];W[gg])"));
        std::ofstream(dir_ / "net.bin.gz") << "not a real model";
        fs::create_directories(dir_ / "data");
        dump_ = dir_ / "access.json";
    }

    // settings.json with this engine and these stand-in switches.
    void write_settings(const std::string& executable, const nlohmann::json& options) {
        nlohmann::json j;
        j["engine"]["executable"] = executable;
        j["engine"]["model"] = (dir_ / "net.bin.gz").string();
        j["engine"]["launch_options"] = options;
        j["keys"]["custom"]["layout_developer"] = {"F7"};
        std::ofstream(dir_ / "data" / "settings.json") << j.dump();
    }

    std::unique_ptr<Program> start() {
        setenv("MORIV_ACCESS_DUMP", dump_.c_str(), 1);
        auto prog = std::make_unique<Program>(
            std::vector<std::string>{"--data-dir", (dir_ / "data").string(), record_.string()},
            dir_ / "out.log");
        unsetenv("MORIV_ACCESS_DUMP");
        return prog;
    }

    fs::path record_;
    fs::path dump_;
};

TEST_F(StatusE2e, AMissingEngineOpensThePopoverOnTheAbsentBanner) {
    write_settings((dir_ / "no-such-katago").string(), nlohmann::json::object());
    auto prog = start();
    const std::string win = window_of(prog->pid());
    ASSERT_FALSE(win.empty());
    EXPECT_TRUE(wait_for(dump_, "Engine notice", "No analysis engine (")) << read_text(dump_);
    EXPECT_TRUE(wait_for(dump_, "Set up an engine…"));
    EXPECT_TRUE(wait_for(dump_, "Configure Engine & Model…"));
    screenshot("status-absent");
    keys(win, "ctrl+q");
    EXPECT_EQ(prog->wait(20s), 0) << read_text(dir_ / "out.log");
}

TEST_F(StatusE2e, AnEngineCrashingEveryRunFailsWithItsOutputAndTryAgainStartsAnother) {
    // Every run of the stand-in waits at the turnstile before it loads, and dies there once let
    // go: each state the icon passes through holds until the test lets the run go, however
    // slow the frames.
    const fs::path turnstile = dir_ / "turnstile";
    write_settings(MORIV_STANDIN_PATH, {{"standinExitDuringStartup", "3"},
                                        {"standinStartTurnstile", turnstile.string()}});
    const auto let_one_run_go = [&]() {
        if (!fs::exists(turnstile))
            std::ofstream(turnstile) << "go";
    };
    auto prog = start();
    const std::string win = window_of(prog->pid());
    ASSERT_FALSE(win.empty());
    EXPECT_TRUE(wait_for(dump_, "Engine status", "Starting engine", 40s)) << read_text(dump_);
    let_one_run_go();
    // While the child restarts the icon says so over its moving ring.
    EXPECT_TRUE(wait_for(dump_, "Engine status", "Restarting engine", 40s)) << read_text(dump_);
    // The restarted runs go one at a time until the restart budget is spent.
    std::optional<nlohmann::json> banner;
    const auto failed_by = std::chrono::steady_clock::now() + 90s;
    while (!banner && std::chrono::steady_clock::now() < failed_by) {
        let_one_run_go();
        banner = wait_for(dump_, "Engine notice", "The engine failed: ", 100ms);
    }
    ASSERT_TRUE(banner) << read_text(dir_ / "out.log");
    const auto output = wait_for(dump_, "Engine output");
    ASSERT_TRUE(output);
    EXPECT_FALSE(output->value("value", "").empty());
    // This build downloads nothing: beside Try again the popover offers Choose… for another
    // KataGo, not a CPU build it could not fetch.
    EXPECT_TRUE(wait_for(dump_, "Choose…")) << read_text(dump_);
    EXPECT_EQ(read_text(dump_).find("Use the CPU backend"), std::string::npos);
    screenshot("status-failed");
    // Try again starts a new child, which restarts in its turn.
    const std::size_t restarts = log_count(dir_ / "out.log", "the engine is restarting");
    const auto retry = wait_for(dump_, "Try again");
    ASSERT_TRUE(retry);
    click_node(win, *retry);
    bool again = false;
    for (int i = 0; i < 200 && !again; ++i) {
        let_one_run_go();
        std::this_thread::sleep_for(100ms);
        again = log_count(dir_ / "out.log", "the engine is restarting") > restarts;
    }
    EXPECT_TRUE(again) << read_text(dir_ / "out.log");
    keys(win, "ctrl+q");
    EXPECT_EQ(prog->wait(20s), 0) << read_text(dir_ / "out.log");
}

TEST_F(StatusE2e, AReadyEngineHasNoCaptionAndTheStatsAreaShowsFigures) {
    write_settings(MORIV_STANDIN_PATH,
                   {{"standinTimeScale", "0.05"}, {"standinVisitsPerSecond", "4000"}});
    auto prog = start();
    const std::string win = window_of(prog->pid());
    ASSERT_FALSE(win.empty());
    ASSERT_TRUE(wait_for(dump_, "Engine status", "Engine ready", 120s)) << read_text(dump_);
    // A frame on, a caption would still be drawn.
    next_frame(win, 300ms);
    // (The caption is a text named as the indicator, a button, is.)
    EXPECT_FALSE(dump_node(dump_, "text", "Engine status", 500ms)) << read_text(dump_);
    keys(win, "F7");
    // Rates need a second of samples; the analysis of the opened record keeps them moving.
    EXPECT_TRUE(wait_for(dump_, "Reports/s", "", 20s));
    bool figures = false;
    for (int i = 0; i < 100 && !figures; ++i) {
        std::this_thread::sleep_for(100ms);
        bool reports = false;
        bool visits = false;
        for (const auto& n : dump_nodes(dump_)) {
            const std::string v = n.value("value", "");
            if (n.value("role", "") != "cell" || v.empty() || v == "\u2014")
                continue;
            reports = reports || n.value("name", "") == "Reports/s";
            visits = visits || n.value("name", "") == "Visits/s";
        }
        figures = reports && visits;
    }
    EXPECT_TRUE(figures) << read_text(dump_);
    // A build without git answers "<omitted>" for its commit: the version shows alone.
    const auto version = wait_for(dump_, "Version", "1.17.2");
    EXPECT_TRUE(version) << read_text(dump_);
    EXPECT_TRUE(wait_for(dump_, "Model", "net"));
    // The memory row is the engine child's resident set, as /proc tells it (within a fifth:
    // the child's use moves while it searches).
    std::string shown;
    const auto memory_end = std::chrono::steady_clock::now() + 20s;
    while (shown.find("MiB") == std::string::npos &&
           std::chrono::steady_clock::now() < memory_end) {
        std::this_thread::sleep_for(100ms);
        for (const auto& n : dump_nodes(dump_)) {
            if (n.value("role", "") == "cell" && n.value("name", "") == "Memory")
                shown = n.value("value", "");
        }
    }
    ASSERT_NE(shown.find("MiB"), std::string::npos) << "\"" << shown << "\" " << read_text(dump_);
    const std::string child =
        sh("pgrep -f '" + (dir_ / "data" / "katago-hom").string() + "[e]' | head -1");
    ASSERT_FALSE(child.empty());
    std::ifstream statm("/proc/" + std::to_string(std::atoi(child.c_str())) + "/statm");
    std::uint64_t pages = 0;
    std::uint64_t resident = 0;
    ASSERT_TRUE(statm >> pages >> resident);
    const double proc_mib =
        static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1048576.0;
    const double shown_mib = std::atof(shown.c_str());
    EXPECT_GT(shown_mib, 0.8 * proc_mib) << shown << " against " << proc_mib << " MiB";
    EXPECT_LT(shown_mib, 1.25 * proc_mib) << shown << " against " << proc_mib << " MiB";
    screenshot("status-stats");
    keys(win, "ctrl+q");
    EXPECT_EQ(prog->wait(20s), 0) << read_text(dir_ / "out.log");
}

// A player's KataGo behind a launcher script that starts a helper in the background and then
// becomes KataGo. The engine ends by itself once (and is started again), then the player quits:
// after Ctrl+Q no helper of either start is left.
TEST_F(StatusE2e, ALaunchersBackgroundHelpersEndWithTheProgram) {
    const fs::path script = dir_ / "katago-launcher.sh";
    const fs::path helpers = dir_ / "helpers.txt";
    const fs::path gate = dir_ / "exit-gate";
    std::ofstream(script) << "#!/bin/sh\nsleep 300 </dev/null >/dev/null 2>&1 &\necho $! >> '"
                          << helpers.string() << "'\nexec '" << MORIV_STANDIN_PATH << "' \"$@\"\n";
    fs::permissions(script, fs::perms::owner_all);
    write_settings(script.string(), {{"standinTimeScale", "0.05"}, {"standinExitGate", gate}});
    auto prog = start();
    const std::string win = window_of(prog->pid());
    ASSERT_FALSE(win.empty());
    ASSERT_TRUE(wait_for(dump_, "Engine status", "Engine ready", 120s)) << read_text(dump_);
    std::ofstream(gate) << "go";
    const auto started = [&] {
        std::vector<int> pids;
        std::istringstream in(read_text(helpers));
        for (int pid = 0; in >> pid;)
            pids.push_back(pid);
        return pids;
    };
    for (int i = 0; i < 400 && started().size() < 2; ++i)
        std::this_thread::sleep_for(50ms);
    ASSERT_EQ(started().size(), 2u) << read_text(dir_ / "out.log");
    ASSERT_TRUE(ready_times(dir_ / "out.log", 2)) << read_text(dir_ / "out.log");
    keys(win, "ctrl+q");
    EXPECT_EQ(prog->wait(20s), 0) << read_text(dir_ / "out.log");
    for (const int helper : started())
        expect_gone(helper);
}

// A player's KataGo (or its launcher) that answers, then closes its output and lives on: Ctrl+Q
// ends the program promptly all the same, and the engine with it.
TEST_F(StatusE2e, AQuitDoesNotWaitOnAnEngineThatClosedItsOutput) {
    const fs::path script = dir_ / "closes-its-output.sh";
    const fs::path pids = dir_ / "engines.txt";
    std::ofstream(script) << "#!/bin/sh\nread request\necho '{\"action\":\"query_version\","
                             "\"git_hash\":\"<omitted>\",\"id\":\"__moriv_ready__\","
                             "\"version\":\"1.17.2\"}'\necho $$ >> '"
                          << pids.string() << "'\nexec 1>&-\nexec sleep 300\n";
    fs::permissions(script, fs::perms::owner_all);
    write_settings(script.string(), {});
    auto prog = start();
    const std::string win = window_of(prog->pid());
    ASSERT_FALSE(win.empty());
    for (int i = 0; i < 400 && read_text(pids).empty(); ++i)
        std::this_thread::sleep_for(50ms);
    ASSERT_FALSE(read_text(pids).empty()) << read_text(dir_ / "out.log");
    keys(win, "ctrl+q");
    const int code = prog->wait(20s);
    EXPECT_EQ(code, 0) << read_text(dir_ / "out.log");
    std::istringstream in(read_text(pids));
    for (int pid = 0; in >> pid;)
        expect_gone(pid);
}

// A KataGo stopped mid-session (as by kill -STOP) while the player steps to another move: once
// the bound of its query's pace has passed (30 s for the program's queries), the player is told
// it stopped answering, the engine is started again and the move is analysed; the popover that
// opened for the restart does not stay over the panels.
TEST_F(StatusE2e, AnEngineStoppedMidSessionIsToldAndStartedAgain) {
    write_settings(MORIV_STANDIN_PATH, {{"standinTimeScale", "0.05"}});
    auto prog = start();
    const std::string win = window_of(prog->pid());
    ASSERT_FALSE(win.empty());
    ASSERT_TRUE(wait_for(dump_, "Engine status", "Engine ready", 120s)) << read_text(dump_);
    const std::string found =
        sh("pgrep -P " + std::to_string(prog->pid()) + " -f katago-standin | head -1");
    const int engine = std::atoi(found.c_str());
    ASSERT_GT(engine, 0) << found;
    ASSERT_EQ(::kill(engine, SIGSTOP), 0);
    keys(win, "Home");
    keys(win, "End");
    EXPECT_TRUE(told_stopped_answering(dump_)) << read_text(dir_ / "out.log");
    EXPECT_GE(log_count(dir_ / "out.log", "the engine stopped answering; it was ended"), 1u);
    // The restarted engine's ready, not the record of a frame before the restart: the popover
    // that opened for it closes in the frame that takes its ready.
    ASSERT_TRUE(ready_times(dir_ / "out.log", 2)) << read_text(dir_ / "out.log");
    later_record(dump_, dump_frames(dump_), 300ms);
    screenshot("status-stopped-answering");
    EXPECT_FALSE(wait_for(dump_, "Engine notice", "", 500ms)) << "the popover stayed open";
    expect_gone(engine);
    keys(win, "ctrl+q");
    EXPECT_EQ(prog->wait(20s), 0) << read_text(dir_ / "out.log");
}

// A player's KataGo behind a launcher that keeps a helper holding its output (a helper in the
// background, then KataGo, then a wait), killed once the program has nothing left to ask of it:
// with nothing asked, the player is told it stopped answering about half a minute later, and
// the engine is started again.
TEST_F(StatusE2e, AnEngineDeadWhileIdleBehindALauncherIsToldAndStartedAgain) {
    const fs::path script = dir_ / "katago-launcher.sh";
    const fs::path transcript = dir_ / "transcript.txt";
    std::ofstream(script) << "#!/bin/sh\nsleep 600 &\n'" << MORIV_STANDIN_PATH
                          << "' \"$@\"\nwait\n";
    fs::permissions(script, fs::perms::owner_all);
    write_settings(script.string(),
                   {{"standinTimeScale", "0.05"}, {"standinTranscript", transcript.string()}});
    auto prog = start();
    const std::string win = window_of(prog->pid());
    ASSERT_FALSE(win.empty());
    ASSERT_TRUE(wait_for(dump_, "Engine status", "Engine ready", 120s)) << read_text(dump_);
    const int launcher = std::atoi(
        sh("pgrep -P " + std::to_string(prog->pid()) + " -f 'katago-launcher.sh analysis'")
            .c_str());
    ASSERT_GT(launcher, 0);
    const int engine =
        std::atoi(sh("pgrep -P " + std::to_string(launcher) + " katago-standin").c_str());
    ASSERT_GT(engine, 0) << sh("ps -o pid,ppid,args --ppid " + std::to_string(launcher));
    // Every query the engine was sent so far has had its last answer.
    const auto all_answered = [&] {
        std::set<std::string> open;
        std::istringstream in(read_text(transcript));
        for (std::string line; std::getline(in, line);) {
            const auto id_at = line.find("{\"id\":\"");
            if (line.find(" stdin ") != std::string::npos) {
                const auto j =
                    nlohmann::json::parse(line.substr(line.find(" stdin ") + 7), nullptr, false);
                if (j.is_object() && j.contains("moves"))
                    open.insert(j.value("id", ""));
            } else if (id_at != std::string::npos &&
                       line.find("\"isDuringSearch\":false", id_at) != std::string::npos) {
                const auto from = id_at + 7;
                open.erase(line.substr(from, line.find('"', from) - from));
            }
        }
        return open.empty();
    };
    bool idle = false;
    for (int i = 0; i < 600 && !idle; ++i) {
        idle = all_answered();
        if (!idle)
            std::this_thread::sleep_for(50ms);
    }
    ASSERT_TRUE(idle) << read_text(transcript);
    ASSERT_EQ(::kill(engine, SIGKILL), 0);
    EXPECT_TRUE(told_stopped_answering(dump_)) << read_text(dir_ / "out.log");
    EXPECT_TRUE(ready_times(dir_ / "out.log", 2)) << read_text(dir_ / "out.log");
    expect_gone(launcher);
    keys(win, "ctrl+q");
    EXPECT_EQ(prog->wait(20s), 0) << read_text(dir_ / "out.log");
}

// A first launch with no engine anywhere: every analysis area says so in words, and only the
// board's message carries the button that sets one up; the picture shows no button under the
// other areas' words.
TEST_F(StatusE2e, AFirstLaunchWithoutAnEngineAsksOnceOnTheBoard) {
    setenv("MORIV_ACCESS_DUMP", dump_.c_str(), 1);
    Program prog({"--data-dir", (dir_ / "data").string()}, dir_ / "out.log");
    unsetenv("MORIV_ACCESS_DUMP");
    const std::string win = window_of(prog.pid());
    ASSERT_FALSE(win.empty());
    const Widget asks = wait_steady(dump_, "button", "Set up an engine\u2026", {"", true});
    ASSERT_TRUE(asks.found) << read_text(dump_);
    // Every area has drawn its words by now (the board's come last).
    later_record(dump_, dump_frames(dump_), 300ms);
    const nlohmann::json nodes = dump_nodes(dump_);
    const auto within = [](const nlohmann::json& n, const nlohmann::json& area) {
        const auto& b = n["bounds"];
        const auto& a = area["bounds"];
        const float x = b[0].get<float>() + b[2].get<float>() / 2;
        const float y = b[1].get<float>() + b[3].get<float>() / 2;
        return x >= a[0].get<float>() && x < a[0].get<float>() + a[2].get<float>() &&
               y >= a[1].get<float>() && y < a[1].get<float>() + a[3].get<float>();
    };
    std::map<std::string, nlohmann::json> said;  // area name → its no-engine text
    std::vector<std::string> buttons;
    for (const auto& area : nodes) {
        if (area.value("role", "") != "area" || !area.contains("bounds"))
            continue;
        for (const auto& n : nodes) {
            if (!n.contains("bounds") || !within(n, area))
                continue;
            const std::string name = n.value("name", "");
            if (n.value("role", "") == "text" && name.starts_with("No engine"))
                said[area.value("name", "")] = n;
            if (n.value("role", "") == "button" && name == "Set up an engine\u2026")
                buttons.push_back(area.value("name", ""));
        }
    }
    EXPECT_EQ(buttons, std::vector<std::string>{"Board area"});
    for (const char* area : {"Board area", "Chart area", "Summary area", "Candidates area",
                             "Darodavuz Board area", "Darodavuz Graph area"})
        EXPECT_TRUE(said.count(area)) << area;

    screenshot("first_launch");
    const Screen screen = load_screen(screenshot_path("first_launch"));
    ASSERT_GT(screen.width, 0);
    // The status icon ends the menu bar, and its caption hangs under it at the window's right
    // edge, clear of the Players strip's names.
    const auto rect_of = [&](const char* role, const char* name, bool below_bar) {
        for (const auto& n : nodes) {
            if (n.value("role", "") == role && n.value("name", "") == name &&
                n.contains("bounds") && (!below_bar || n["bounds"][1].get<float>() > 20))
                return n["bounds"];
        }
        return nlohmann::json();
    };
    const nlohmann::json icon = rect_of("button", "Engine status", false);
    const nlohmann::json caption = rect_of("text", "Engine status", true);
    const nlohmann::json players = rect_of("area", "Players area", false);
    ASSERT_FALSE(icon.is_null() || caption.is_null() || players.is_null()) << read_text(dump_);
    const auto right = [](const nlohmann::json& b) {
        return b[0].get<float>() + b[2].get<float>();
    };
    EXPECT_GT(right(icon), static_cast<float>(screen.width) - 24) << icon.dump();
    EXPECT_NEAR(right(caption), right(icon), 16) << caption.dump();
    EXPECT_TRUE(caption[0].get<float>() >= right(players) ||
                caption[1].get<float>() >= players[1].get<float>() + players[3].get<float>())
        << caption.dump() << " " << players.dump();
    // The text as bright as a label's, in a rectangle of the picture.
    const auto bright_in = [&](int x0, int y0, int x1, int y1) {
        int bright = 0;
        for (int y = std::max(0, y0); y < std::min(screen.height, y1); ++y) {
            for (int x = std::max(0, x0); x < std::min(screen.width, x1); ++x) {
                const auto c = screen.at(x, y);
                bright += c[0] > 170 && c[1] > 170 && c[2] > 170 ? 1 : 0;
            }
        }
        return bright;
    };
    // The board's button is drawn with its label.
    EXPECT_GT(
        bright_in(static_cast<int>(asks.x), static_cast<int>(asks.y),
                  static_cast<int>(asks.x + asks.width), static_cast<int>(asks.y + asks.height)),
        40)
        << asks.x << "," << asks.y << " " << asks.width << "x" << asks.height << " "
        << text_of(screen.at(static_cast<int>(asks.cx()), static_cast<int>(asks.cy())));
    // Under the other areas' words, where a button would stand, no label is written: hardly a
    // pixel there is as bright as text.
    for (const auto& [area, n] : said) {
        if (area == "Board area")
            continue;
        const auto& b = n["bounds"];
        const int x0 = static_cast<int>(b[0].get<float>());
        const int x1 =
            std::min(screen.width, static_cast<int>(b[0].get<float>() + b[2].get<float>()));
        const int y0 = static_cast<int>(b[1].get<float>() + b[3].get<float>()) + 2;
        const int y1 = std::min(screen.height, y0 + 24);
        const int bright = bright_in(x0, y0, x1, y1);
        const int all = (x1 - x0) * (y1 - y0);
        EXPECT_LT(bright * 50, all) << area << ": " << bright << " of " << all;
    }
    keys(win, "ctrl+q");
    EXPECT_EQ(prog.wait(20s), 0) << read_text(dir_ / "out.log");
}

}  // namespace
