// The engine's status in the real program with the stand-in engine: the popover that opens by
// itself on a missing or failing engine with its banner and output, the caption over the
// moving ring while the engine restarts, Try again, no caption at Ready, and the Engine Stats
// area's figures in the developer layout, its memory the engine child's as /proc tells it.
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
    ASSERT_TRUE(wait_for(dump_, "Engine status", "Engine ready", 40s)) << read_text(dump_);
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

}  // namespace
