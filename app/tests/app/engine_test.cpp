// The App's engine road driven for real: the stand-in engine started through the settings,
// the real process, scheduler and review behind it, and frames run headless.
#include "app/engine.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <mutex>
#include <sstream>
#include <thread>
#include <utility>

#include <gtest/gtest.h>
#include <imgui_internal.h>
#include <nlohmann/json.hpp>
#include <signal.h>
#include <unistd.h>

#include "moriv/base/log.h"
#include "moriv/engine/machine.h"
#include "moriv/engine/null_engine.h"
#include "moriv/engine/resolve.h"
#include "moriv/engine/scheduler.h"
#include "moriv/engine/stall_watch.h"
#include "moriv/game/history.h"
#include "moriv/review/line_pass.h"
#include "moriv/review/review.h"
#include "moriv/sgf/parser.h"

#include "app/background.h"
#include "app/bodies/candidates.h"
#include "app/engine_launch.h"
#include "app/engine_status_ui.h"
#include "app/events.h"
#include "app/frame.h"
#include "app/input/commands.h"
#include "app/settings_sync.h"
#include "app/startup.h"
#include "engine_boot.h"
#include "i18n/i18n.h"
#include "i18n/scoped_languages.h"
#include "panels/engine_status/texts.h"
#include "panels/record_panels.h"
#include "settings/settings_apply.h"
#include "support/fresh_app.h"
#include "support/headless_imgui.h"
#include "support/log_lines.h"
#include "ui/access.h"

namespace moriv::app {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class EngineRoad : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = testing::test_folder("moriv-engine-road-" + std::to_string(::getpid()) + "-");
        fs::create_directories(dir_ / "data");
        std::ofstream(dir_ / "net.bin.gz") << "not a real model";
        record_ = dir_ / "g.sgf";
        fs::copy_file(fs::path(MORIV_TEST_DATA_DIR) / "branches.sgf", record_);
        settings_.engine.executable = fs::path(MORIV_STANDIN_PATH);
        settings_.engine.model = dir_ / "net.bin.gz";
        settings_.engine.max_visits = 40;
        settings_.engine.launch_options = {{"standinTimeScale", "0.05"},
                                           {"standinVisitsPerSecond", "4000"},
                                           {"standinTranscript", transcript().string()}};
        settings_.analysis.analyze_on_load = false;
        knobs_.process.restart_delay = 20ms;
        // The stand-in was met before, as at every start but the very first: its backend is
        // noted, so that it starts at once. The tests of the first start's question clear it.
        if (const auto cpu = moriv::engine::resolve::ask_backend(fs::path(MORIV_STANDIN_PATH)))
            (void)moriv::engine::resolve::note_backend_seen(dir_ / "data",
                                                            fs::path(MORIV_STANDIN_PATH), *cpu);
    }

    void TearDown() override { fs::remove_all(dir_); }

    fs::path transcript() const { return dir_ / "transcript.txt"; }

    std::unique_ptr<App> make_app(std::optional<fs::path> file) {
        startup::StartupOptions opts = testing::data_folder_options(dir_);
        opts.settings = settings_;
        // One board: the panels of the standard layouts ask for lines of their own, and these
        // tests follow what the board's node alone asks of the engine.
        opts.settings.ui.layout = settings::single_board_node();
        opts.file = std::move(file);
        opts.engine_knobs = knobs_;
        return testing::build_app(std::move(opts));
    }

    bool frames_until(App& app,
                      const std::function<bool()>& done,
                      std::vector<KeyPress> first = {},
                      std::chrono::seconds limit = 30s) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        bool pressed = false;
        while (std::chrono::steady_clock::now() < deadline) {
            FrameIo io;
            if (!pressed) {
                io.key_presses = std::exchange(first, {});
                pressed = true;
            }
            ui_.frame([&]() { frame::update(app, io); });
            if (done())
                return true;
            std::this_thread::sleep_for(5ms);
        }
        return false;
    }

    static bool analysed(const App& app, game::NodeKey node) {
        const auto& analyses = app.doc.review().analyses;
        auto it = analyses.find(node);
        return it != analyses.end() && it->second.root.has_value() &&
               !it->second.candidates.empty();
    }

    static std::string caption(const App& app) {
        return panels::engine_status::caption(app.shell.engine.indicator);
    }

    std::string read_transcript() const {
        std::ifstream in(transcript());
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }

    // The numbers of moves of every analysis query the stand-in received, in order.
    std::vector<std::size_t> queried_move_counts() const {
        std::vector<std::size_t> out;
        std::ifstream in(transcript());
        std::string line;
        while (std::getline(in, line)) {
            const auto pos = line.find(" stdin ");
            if (pos == std::string::npos)
                continue;
            auto j = nlohmann::json::parse(line.substr(pos + 7), nullptr, false);
            if (j.is_object() && j.contains("moves") && j.contains("maxVisits"))
                out.push_back(j["moves"].size());
        }
        return out;
    }

    static bool alive(std::uint32_t pid) { return ::kill(static_cast<pid_t>(pid), 0) == 0; }

    // Gone, or a zombie waiting for whoever reaps orphans.
    static bool gone(pid_t pid) {
        std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
        std::string line;
        if (!std::getline(stat, line))
            return true;
        const auto close = line.rfind(')');
        return close != std::string::npos && close + 2 < line.size() && line[close + 2] == 'Z';
    }

    // The processes whose parent is `parent` and whose command is `name`, from /proc.
    static std::vector<pid_t> children_named(pid_t parent, const std::string& name) {
        std::vector<pid_t> out;
        for (const auto& entry : fs::directory_iterator("/proc")) {
            const std::string pid = entry.path().filename().string();
            if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos)
                continue;
            std::ifstream stat(entry.path() / "stat");
            std::string line;
            std::getline(stat, line);
            const auto open = line.find('(');
            const auto close = line.rfind(')');
            if (open == std::string::npos || close == std::string::npos || close + 2 >= line.size())
                continue;
            std::istringstream rest(line.substr(close + 2));
            char state = 0;
            pid_t ppid = 0;
            rest >> state >> ppid;
            if (ppid == parent && line.substr(open + 1, close - open - 1) == name)
                out.push_back(static_cast<pid_t>(std::stoi(pid)));
        }
        return out;
    }

    testing::LogLines logs_;
    testing::HeadlessImgui ui_;
    settings::Settings settings_;
    engine::EngineKnobs knobs_;
    fs::path dir_;
    fs::path record_;
};

// Answers merged for a few nodes at a time: after each, the document's kept pass over the line
// (read again only at the answered nodes) and its findings are a fresh pass's, and an answer
// after the tree was edited is one too.
TEST(AnalysisUpdate, TheLineKeptAfterEachAnswerIsAFreshPassOverIt) {
    auto parsed = sgf::parser::parse("(;GM[1]FF[4]SZ[9];B[cc];W[gg];B[cg];W[gc];B[ee];W[dd])");
    ASSERT_TRUE(parsed);
    auto g = game::from_sgf(parsed->collection.front(), true);
    ASSERT_TRUE(g);
    App app;
    app.doc.replace_review(
        std::make_unique<review::Review>(review::make(std::move(*g), nullptr, {})));
    review::Review& rv = app.doc.review();
    const std::vector<game::NodeKey> line = rv.game.main_line();
    const auto answer = [&](std::size_t place, double lead) {
        review::NodeAnalysis a;
        review::RootInfo r;
        r.winrate = 0.5 + lead / 40;
        r.score_lead = lead;
        r.visits = 200;
        a.root = r;
        rv.analyses[line[place]] = a;
        review::ReviewUpdate update;
        update.changed = {line[place]};
        engine::apply_analysis_update(app, update);
    };
    const review::FindingsFilter all{review::FindingsKind::All, 0, review::PLAYER_EITHER};
    const auto expect_fresh = [&](const char* when) {
        SCOPED_TRACE(when);
        const game::NodeKey end = rv.game.line_end(rv.game.root());
        const auto kept = panels::line_pass(app.doc, end);
        const review::LinePass fresh = review::line_pass(
            rv.game, rv.analyses,
            std::make_shared<const std::vector<game::NodeKey>>(rv.game.path_to(end)),
            rv.config.classes);
        EXPECT_EQ(*kept->line, *fresh.line);
        EXPECT_EQ(kept->measured, fresh.measured);
        EXPECT_EQ(kept->analysed, fresh.analysed);
        ASSERT_EQ(kept->moves.size(), fresh.moves.size());
        for (std::size_t i = 0; i < fresh.moves.size(); ++i) {
            EXPECT_EQ(kept->moves[i].loss, fresh.moves[i].loss) << i;
            EXPECT_EQ(kept->moves[i].score, fresh.moves[i].score) << i;
            EXPECT_EQ(kept->moves[i].flags, fresh.moves[i].flags) << i;
        }
        EXPECT_EQ(*panels::line_findings(app.doc, end, all),
                  review::findings(fresh, rv.game, rv.analyses, rv.config.findings, all));
    };
    expect_fresh("before any answer");
    for (std::size_t place = 0; place < line.size(); ++place) {
        answer(place, place % 2 == 0 ? 3.0 * static_cast<double>(place) : -1.0);
        expect_fresh("after an answer");
    }
    EXPECT_GT(app.doc.lines.repasses(), 0u);
    const std::size_t passes = app.doc.lines.passes();
    answer(3, 12.0);
    answer(2, -6.0);
    expect_fresh("after two answers in one frame, out of order");
    EXPECT_EQ(app.doc.lines.passes(), passes);
    // A move deleted, then an answer: the tree's edit makes the line whole again.
    ASSERT_TRUE(game::history::apply(app.doc.history, rv.game, line[5],
                                     game::command::DeleteNode{line[5]}));
    answer(4, 20.0);
    expect_fresh("after an answer following a deletion");
    EXPECT_EQ(app.doc.lines.passes(), passes + 1);
}

TEST(EngineSettings, SearchLimitsAreBroughtIntoRangeForTheScheduler) {
    struct Case {
        const char* name;
        std::uint32_t max_visits;
        std::uint32_t fast_visits;
        double max_time;
        double noise;
        double report;
        std::uint32_t factor;
        moriv::engine::SchedulerSettings want;
    };

    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {"defaults", 500, 25, 8.0, 0.04, 0.2, 1, {8.0, 0.04, 0.2, 25, 100, 500}},
        {"zero visits count as one", 0, 0, 0.0, -1.0, 10.0, 1, {0.1, 0.0, 5.0, 1, 1, 1}},
        {"not finite", 50, 25, inf, nan, -inf, 1, {8.0, 0.04, 0.2, 25, 50, 50}},
        {"the factor doubles the full search",
         500,
         25,
         8.0,
         2.0,
         0.01,
         2,
         {16.0, 1.0, 0.05, 25, 100, 1000}},
        {"saturated",
         4'000'000'000U,
         25,
         8.0,
         0.04,
         0.2,
         2,
         {16.0, 0.04, 0.2, 25, 100, 4'294'967'295U}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings::EngineSection s;
        s.max_visits = c.max_visits;
        s.fast_visits = c.fast_visits;
        s.max_time = c.max_time;
        s.wide_root_noise = c.noise;
        s.report_every = c.report;
        EXPECT_EQ(settings_apply::scheduler_settings(s, c.factor), c.want);
    }
}

TEST(EngineSettings, TheMemoryBudgetAndItsCacheExponent) {
    constexpr std::uint64_t GIB = 1ULL << 30;

    struct Case {
        std::optional<std::uint64_t> mb;
        std::optional<std::uint64_t> memory;
        std::uint64_t budget;
        std::uint32_t power;
    };

    const Case cases[] = {
        {std::nullopt, 16 * GIB, 4 * GIB, 20},
        {std::nullopt, 64 * GIB, 16 * GIB, 22},
        {std::nullopt, std::nullopt, 2 * GIB, 19},
        {512, 16 * GIB, GIB, 18},
        {0, 16 * GIB, GIB, 18},
        {1'000'000, 32 * GIB, 4 * (32 * GIB / 5), 23},
        {1ULL << 44, std::nullopt, 6'871'947'672ULL, 21},
    };
    for (const Case& c : cases) {
        const auto budget = settings_apply::cache_budget_bytes(c.mb, c.memory);
        EXPECT_EQ(budget, c.budget);
        EXPECT_EQ(moriv::engine::resolve::nn_cache_size_power(budget), c.power);
    }
}

TEST(EngineSettings, QueryOptionsTravelTyped) {
    settings::EngineSection s;
    s.query_options = {{"rootFpuReductionMax", " 0.5 "},
                       {"conservativePass", "true"},
                       {"playoutDoublingAdvantagePla", "WHITE"},
                       // KataGo refuses every query for it without a human model
                       {"humanSLProfile", "rank_5k"},
                       {"maxVisits", "9"}};  // the program's own: never passed on
    const auto table = engine::query_table(s);
    ASSERT_EQ(table.size(), 3u);
    for (const auto& m : table) {
        if (m.key == "rootFpuReductionMax") {
            EXPECT_EQ(m.value.number(), 0.5);
        } else if (m.key == "conservativePass") {
            EXPECT_TRUE(m.value.as_bool() && *m.value.as_bool());
        } else {
            EXPECT_EQ(m.key, "playoutDoublingAdvantagePla");
            EXPECT_TRUE(m.value.as_string() && *m.value.as_string() == "WHITE");
        }
    }
}

// A humanSL* key read at launch (typed under Other keys) would stop KataGo at its start: the
// program loads no human model. It stays off the command line; the other keys go on.
TEST(EngineSettings, AHumanKeyReadAtLaunchStaysOffTheCommandLine) {
    settings::EngineSection s;
    s.launch_options = {{"humanSLProfile", "rank_5k"},
                        {"humanSLCpuctExploration", "0.5"},
                        {"nnMaxBatchSize", "16"}};
    const std::vector<std::pair<std::string, std::string>> kept = {{"nnMaxBatchSize", "16"}};
    EXPECT_EQ(engine::engine_config(s).overrides, kept);
    EXPECT_EQ(engine::launch_settings(s).launch_overrides, kept);
}

TEST_F(EngineRoad, WithoutAnEngineTheCaptionSaysSoAndTheRecordStillStepsAndSaves) {
    settings_.engine.executable = dir_ / "no-such-katago";
    const std::string path = ::getenv("PATH") ? ::getenv("PATH") : "";
    ::setenv("PATH", (dir_ / "empty").c_str(), 1);
    auto app = make_app(record_);
    ::setenv("PATH", path.c_str(), 1);
    EXPECT_EQ(app->shell.engine.indicator,
              engine::IndicatorState(engine::indicator::Absent{"no KataGo binary found"}));
    EXPECT_EQ(caption(*app), "No engine");
    EXPECT_EQ(panels::engine_status::reason(app->shell.engine.indicator),
              "no KataGo program was found");
    EXPECT_EQ(logs_.count(
                  "No engine available (no KataGo program was found); reviewing without analysis"),
              1u);
    // The first questions of the new App wait for an engine: logged, never shown.
    EXPECT_EQ(logs_.count("moriv_app::app::startup: initial analysis request not sent: engine is "
                          "not running: no KataGo binary"),
              1u);
    ASSERT_TRUE(frames_until(*app, [&]() { return app->doc.document.path.has_value(); }));
    const auto end = app->doc.current;
    ASSERT_TRUE(
        frames_until(*app, [&]() { return app->doc.current != end; }, {KeyPress{GLFW_KEY_LEFT}}));
    EXPECT_GE(logs_.count("analysis request not sent: engine is not running: no KataGo binary"),
              2u);
    input::run(*app, input::actions::Action::Save);
    ASSERT_TRUE(frames_until(*app, [&]() { return app->doc.document.saved_state.request == 1; }));
    EXPECT_FALSE(app->doc.document.unsaved_edits);
}

TEST_F(EngineRoad, ThisComputerIsReadAtStartEvenWhenAnEngineStarts) {
    // The Engine tab's This computer and the build plans read the machine found at start; an
    // engine that started must not leave it empty (no processor name, no AVX2).
    auto app = make_app(record_);
    ASSERT_TRUE(app);
    ASSERT_TRUE(app->work->engine);
    EXPECT_EQ(app->shell.engine.setup.machine, moriv::engine::install::detect_machine());
}

// A record the engine refuses: the board cannot show candidates, and the user is told why once,
// not at every step.
TEST_F(EngineRoad, AnEngineThatRefusesThePositionSaysWhyOnce) {
    // KataGo takes komi from -400 to 400: 450 is beyond what it analyses.
    std::ofstream(record_, std::ios::trunc) << "(;GM[1]FF[4]SZ[19]KM[450];B[pd];W[dp];B[pp])";
    auto app = make_app(record_);
    // Counted in the log, where every notice is written: a shown warning leaves the screen
    // after some seconds of frames, which a loaded machine can reach before the test ends.
    const auto refusals = [&]() {
        return logs_.count("The engine could not analyze this position: Must provide");
    };
    // Every refused query of the board's node is logged as it reaches the App.
    const auto failed_queries = [&]() {
        return logs_.count("analysis query failed: ");
    };
    ASSERT_TRUE(frames_until(*app, [&]() { return refusals() == 1; }));
    const auto failed_before_step = failed_queries();
    const auto end = app->doc.current;
    ASSERT_TRUE(
        frames_until(*app, [&]() { return app->doc.current != end; }, {KeyPress{GLFW_KEY_LEFT}}));
    // The step's own query is refused too: once that refusal has reached the App, it said
    // nothing more.
    ASSERT_TRUE(frames_until(*app, [&]() { return failed_queries() > failed_before_step; }));
    EXPECT_EQ(refusals(), 1u);
}

TEST_F(EngineRoad, TheStandInAnalysesEachNodeSteppedToAndLeavesNothingRunning) {
    auto app = make_app(record_);
    EXPECT_EQ(caption(*app), "Starting engine");
    ASSERT_TRUE(frames_until(*app, [&]() {
        return std::holds_alternative<engine::indicator::Ready>(app->shell.engine.indicator);
    }));
    EXPECT_EQ(caption(*app), "Engine ready");
    ASSERT_TRUE(frames_until(*app, [&]() {
        return app->doc.document.path.has_value() && analysed(*app, app->doc.current);
    }));
    EXPECT_GE(logs_.count("current node analysis updated"), 1u);
    // Each step focuses the new node: its analysis arrives and the stand-in was asked for
    // exactly that position.
    for (int step = 0; step < 2; ++step) {
        const auto before = app->doc.current;
        ASSERT_TRUE(frames_until(*app, [&]() { return app->doc.current != before; },
                                 {KeyPress{GLFW_KEY_LEFT}}));
        const auto now = app->doc.current;
        ASSERT_TRUE(frames_until(*app, [&]() { return analysed(*app, now); })) << step;
        const auto counts = queried_move_counts();
        ASSERT_FALSE(counts.empty());
        EXPECT_EQ(counts.back(), app->doc.game().entry(now).move_number());
    }
    // Going to the node the review is already on asks nothing more of the engine.
    const auto asked = queried_move_counts().size();
    engine::go_to_node(*app, app->doc.current);
    frames_until(
        *app, [] { return false; }, {}, 1s);
    EXPECT_EQ(queried_move_counts().size(), asked);
    const auto pid = app->work->engine->engine->process_id();
    ASSERT_TRUE(pid);
    EXPECT_TRUE(alive(*pid));
    testing::exit_app(*app);
    app.reset();
    EXPECT_FALSE(alive(*pid));
}

TEST_F(EngineRoad, ACrashedEngineRestartsAndTheAnalysisReturns) {
    settings_.engine.launch_options["standinCrashAfter"] = "1";
    auto app = make_app(record_);
    // The restart is read from the engine's run count: on a loaded machine the new run can be
    // ready before any frame shows the "Restarting engine" caption.
    ASSERT_TRUE(frames_until(*app, [&]() {
        return app->work->engine->engine->generation() >= 1 &&
               std::holds_alternative<engine::indicator::Ready>(app->shell.engine.indicator);
    }));
    const auto before = app->doc.current;
    ASSERT_TRUE(frames_until(*app, [&]() { return app->doc.current != before; },
                             {KeyPress{GLFW_KEY_LEFT}}));
    const auto now = app->doc.current;
    ASSERT_TRUE(frames_until(*app, [&]() { return analysed(*app, now); }));
}

// A restarted engine counts from zero again: its statistics graphs start over with it. Before
// the mend the old engine's samples stayed in the ring beside the new one's.
TEST_F(EngineRoad, AnEngineRestartStartsTheStatisticsOver) {
    auto app = make_app(record_);
    ASSERT_TRUE(frames_until(*app, [&]() {
        return std::holds_alternative<engine::indicator::Ready>(app->shell.engine.indicator);
    }));
    engine_stats::StatsState& stats = app->status_panels.engine.stats;
    engine_stats::StatsSample old;
    old.visits = 987654321;
    for (int i = 0; i < 5; ++i)
        engine_stats::add(stats.history, old);
    const auto far = std::chrono::steady_clock::now() + 1h;
    stats.next_due = far;
    const auto pid = app->work->engine->engine->process_id();
    ASSERT_TRUE(pid);
    ASSERT_EQ(::kill(static_cast<pid_t>(*pid), SIGKILL), 0);
    // The new run can be ready before a frame sees it start: what is waited for is the old
    // run's samples gone once the new run is ready.
    const auto old_samples_gone = [&]() {
        return std::none_of(
            stats.history.samples.begin(), stats.history.samples.end(),
            [&](const engine_stats::StatsSample& s) { return s.visits == old.visits; });
    };
    EXPECT_TRUE(frames_until(*app, [&]() {
        return app->work->engine->engine->generation() >= 1 &&
               std::holds_alternative<engine::indicator::Ready>(app->shell.engine.indicator) &&
               old_samples_gone();
    }));
    EXPECT_TRUE(!stats.next_due || *stats.next_due < far);
}

TEST_F(EngineRoad, AnEngineThatDiesEveryRunFailsForGoodAndTheWindowGoesOn) {
    // Each run answers one query and dies with code 3; the whole line is asked for, so
    // queries are still in flight when the last run dies. Every death comes at the same
    // instant: the fourth finds the budget of three restarts spent. A run's searches end
    // together, so it may answer several before it dies: the line is a long game's, more than
    // the four runs can answer.
    fs::remove(record_);
    fs::copy_file(fs::path(MORIV_TEST_DATA_DIR) / "sgf-pro_game.sgf", record_);
    settings_.engine.launch_options["standinCrashAfter"] = "1";
    settings_.engine.launch_options["standinCrashCode"] = "3";
    settings_.analysis.analyze_on_load = true;
    knobs_.process.clock = [] {
        return std::chrono::steady_clock::time_point{};
    };
    auto app = make_app(record_);
    ASSERT_TRUE(frames_until(*app, [&]() { return caption(*app) == "Engine failed"; }));
    const auto* failed = std::get_if<engine::indicator::Failed>(&app->shell.engine.indicator);
    ASSERT_TRUE(failed);
    // It was ready before it died: the failure is the state's, not a boot report.
    EXPECT_EQ(logs_.count("The engine failed to start"), 0u);
    EXPECT_NE(failed->message.find("exit code: 3"), std::string::npos) << failed->message;
    EXPECT_EQ(app->work->engine->engine->generation(), 3u);
    // The query sent for the opened record was in flight when the engine gave up: it fails.
    ASSERT_TRUE(frames_until(*app, [&]() { return app->doc.document.path.has_value(); }));
    ASSERT_TRUE(frames_until(*app, [&]() { return logs_.count("analysis query failed: ") > 0; }));
    // The window still steps, saves and closes.
    const auto before = app->doc.current;
    ASSERT_TRUE(frames_until(*app, [&]() { return app->doc.current != before; },
                             {KeyPress{GLFW_KEY_LEFT}}));
    input::run(*app, input::actions::Action::Save);
    ASSERT_TRUE(frames_until(*app, [&]() { return app->doc.document.saved_state.request == 1; }));
    FrameIo io;
    io.os_close_requested = true;
    ui_.frame([&]() { frame::update(*app, io); });
    EXPECT_TRUE(io.close_window);
}

TEST_F(EngineRoad, AnEngineThatIsNeverReadyGivesOneBootReport) {
    settings_.engine.launch_options["standinHangBeforeReady"] = "1";
    knobs_.boot_timeout = 500ms;
    auto app = make_app(std::nullopt);
    ASSERT_TRUE(frames_until(*app, [&]() { return caption(*app) == "Engine failed"; }));
    const auto* failed = std::get_if<engine::indicator::Failed>(&app->shell.engine.indicator);
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->message.rfind("engine did not become ready in time (Starting { phase: ", 0),
              0u)
        << failed->message;
    frames_until(
        *app, [] { return false; }, {}, 1s);
    EXPECT_EQ(logs_.count("The engine failed to start: the engine did not become ready in time ("),
              1u);
}

// A clock the test moves by hand: the time a start is given passes only when the test says.
struct HandClock {
    std::shared_ptr<std::atomic<std::int64_t>> ms = std::make_shared<std::atomic<std::int64_t>>(0);
    std::chrono::steady_clock::time_point origin = std::chrono::steady_clock::now();

    std::function<std::chrono::steady_clock::time_point()> clock() const {
        return [ms = ms, origin = origin] {
            return origin + std::chrono::milliseconds(ms->load());
        };
    }

    void set(std::chrono::milliseconds at) const { ms->store(at.count()); }
};

// An engine that never answers at its start is given the limit (120 s, on a clock the test
// moves) and no more: then it is stopped, and its words say it has not answered, with Choose…
// (the Engine tab) and Try again; what the stopped engine said before it went changes
// nothing, and Try again starts it afresh with a new limit.
TEST_F(EngineRoad, AnEngineThatNeverAnswersIsStoppedAtTheLimitAndSaysSo) {
    namespace es = panels::engine_status;
    settings_.engine.launch_options["standinHangBeforeReady"] = "1";
    const HandClock hand;
    knobs_.start_clock = hand.clock();
    auto app = make_app(std::nullopt);
    ASSERT_TRUE(frames_until(*app, [&] {
        return std::holds_alternative<engine::indicator::Starting>(app->shell.engine.indicator) &&
               app->work->engine && app->work->engine->engine->process_id();
    }));
    const auto pid = *app->work->engine->engine->process_id();
    hand.set(119s);
    for (int i = 0; i < 5; ++i)
        ui_.frame([&]() {
            FrameIo io;
            frame::update(*app, io);
            // The frame wakes by the time the limit comes.
            ASSERT_TRUE(io.wake_at);
            EXPECT_LE(*io.wake_at, std::chrono::steady_clock::now() + 1100ms);
        });
    EXPECT_FALSE(engine::stopped_unanswered(app->shell.engine.indicator));
    EXPECT_EQ(caption(*app).rfind("Starting engine", 0) == 0 ||
                  caption(*app).rfind("Loading model", 0) == 0,
              true)
        << caption(*app);
    // The readiness watch's own report of the late start (on the real clock) marks it failed
    // and leaves it running; the limit still stops it, and the user is told once.
    events::handle(*app, event::BootReport{"engine did not become ready in time (Starting { "
                                           "phase: Launching })",
                                           app->shell.engine.generation});
    EXPECT_EQ(caption(*app), "Engine failed");
    EXPECT_FALSE(engine::stopped_unanswered(app->shell.engine.indicator));
    // The same start going on (its network loading, reported late) is not a restart: it stays
    // failed, so the limit's stop does not tell the user a second time.
    events::handle(*app, event::EngineStatus{moriv::engine::status::Starting{
                             moriv::engine::status::Phase::LoadingModel}});
    EXPECT_EQ(caption(*app), "Engine failed");

    hand.set(120s);
    ASSERT_TRUE(frames_until(
        *app, [&] { return engine::stopped_unanswered(app->shell.engine.indicator); }));
    const auto& failed = std::get<engine::indicator::Failed>(app->shell.engine.indicator);
    EXPECT_EQ(failed.unanswered_seconds, 120u);
    EXPECT_EQ(failed.message.rfind("engine did not become ready in time (Starting { phase: ", 0),
              0u)
        << failed.message;
    EXPECT_EQ(caption(*app), "Engine failed");
    EXPECT_TRUE(logs_.count("the engine has not answered in 120 s; it was stopped"));
    const auto banner = es::banners(app->shell.engine.indicator, {}, false,
                                    panels::engine_status::FailedRemedy::None);
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->text, "The engine has not answered in 120 s, so it was stopped.");
    ASSERT_EQ(banner->actions,
              (std::vector<es::BannerAction>{{es::BannerAction::Kind::ChooseEngine},
                                             {es::BannerAction::Kind::Retry}}));
    EXPECT_EQ(es::banner_action_label(banner->actions[0]), "Choose…");
    EXPECT_EQ(es::banner_action_label(banner->actions[1]), "Try again");
    // The process is stopped, and stays so: no restart, no later status undoes the words.
    EXPECT_EQ(app->work->engine->engine->status(),
              moriv::engine::EngineStatus(moriv::engine::status::Failed{"shut down"}));
    EXPECT_TRUE(frames_until(*app, [&] { return ::kill(static_cast<pid_t>(pid), 0) != 0; }));
    events::handle(*app, event::EngineStatus{moriv::engine::status::Starting{}});
    events::handle(*app, event::EngineRestarted{});
    events::handle(*app, event::BootReport{"engine did not become ready in time (Starting { "
                                           "phase: Launching })",
                                           app->shell.engine.generation});
    EXPECT_TRUE(engine::stopped_unanswered(app->shell.engine.indicator));
    EXPECT_EQ(logs_.count("The engine failed to start: the engine did not become ready in time ("),
              1u)
        << logs_.messages_of("moriv_app::notices");

    // Try again starts it afresh, with its own limit from now.
    engine_status_ui::handle_engine_action(*app, {es::BannerAction::Kind::Retry});
    EXPECT_EQ(app->shell.engine.generation, 2u);
    EXPECT_TRUE(std::holds_alternative<engine::indicator::Starting>(app->shell.engine.indicator));
    EXPECT_EQ(app->shell.engine.starting_since, hand.clock()());
}

// A ready engine that stops answering mid-session (here stopped by the system) while a query
// is outstanding is given the bound its queries' pace makes (on a clock the test moves) and no
// more: then the player is told and the engine is ended and started again by the rules of a
// death; the analysis goes on with the new one. Silence with nothing asked is no stall.
TEST_F(EngineRoad, AnEngineThatStopsAnsweringIsToldAndStartedAgain) {
    const HandClock hand;
    knobs_.start_clock = hand.clock();
    auto app = make_app(record_);
    ASSERT_TRUE(frames_until(*app, [&]() {
        return std::holds_alternative<engine::indicator::Ready>(app->shell.engine.indicator) &&
               analysed(*app, app->doc.current) && app->work->engine->scheduler->idle();
    }));
    const auto pid = *app->work->engine->engine->process_id();
    // Nothing asked: however long it is quiet, it is left alone, answering when asked whether
    // it is there.
    hand.set(1h);
    frames_until(
        *app, [] { return false; }, {}, 1s);
    EXPECT_EQ(app->work->engine->engine->generation(), 0u);

    ASSERT_EQ(::kill(static_cast<pid_t>(pid), SIGSTOP), 0);
    const auto before = app->doc.current;
    ASSERT_TRUE(frames_until(*app,
                             [&]() {
                                 return app->doc.current != before &&
                                        app->work->engine->scheduler->pending_count();
                             },
                             {KeyPress{GLFW_KEY_LEFT}}));
    const auto bound = app->work->engine->scheduler->stall_bound();
    ASSERT_TRUE(bound);
    EXPECT_EQ(*bound, std::chrono::steady_clock::duration(moriv::engine::scheduler::STALL_FLOOR));
    // The quiet runs from the frame that first saw the query outstanding.
    hand.set(1h + std::chrono::duration_cast<std::chrono::milliseconds>(*bound) - 1s);
    for (int i = 0; i < 5; ++i)
        ui_.frame([&]() {
            FrameIo io;
            frame::update(*app, io);
            ASSERT_TRUE(io.wake_at);  // the frame wakes by the time the bound comes
            EXPECT_LE(*io.wake_at, std::chrono::steady_clock::now() + 1100ms);
        });
    EXPECT_EQ(app->work->engine->engine->generation(), 0u);
    EXPECT_TRUE(std::holds_alternative<engine::indicator::Ready>(app->shell.engine.indicator));

    hand.set(1h + std::chrono::duration_cast<std::chrono::milliseconds>(*bound));
    ASSERT_TRUE(frames_until(*app, [&]() {
        return app->work->engine->engine->generation() >= 1 &&
               std::holds_alternative<engine::indicator::Ready>(app->shell.engine.indicator);
    }));
    EXPECT_EQ(logs_.count("The engine has stopped answering, so it was stopped."), 1u)
        << logs_.messages_of("moriv_app::notices");
    EXPECT_TRUE(logs_.count("the engine stopped answering; it was ended"));
    EXPECT_TRUE(frames_until(*app, [&] { return !alive(pid); }));
    EXPECT_NE(app->work->engine->engine->process_id(), std::optional<std::uint32_t>(pid));
    // The node asked of the stopped engine is analysed by the new one.
    const auto now = app->doc.current;
    EXPECT_TRUE(frames_until(*app, [&]() { return analysed(*app, now); }));
}

// A KataGo quiet for ten seconds with nothing asked (on a clock the test moves) is asked for its
// version, and answers. Killed behind a launcher that lives on holding its pipes (a helper in
// the background, then KataGo, then a wait for the helper), it is asked again ten seconds after
// its last word; with no answer by the stall floor of that word, the player is told, the
// launcher and its helper are ended and the engine is started again.
TEST_F(EngineRoad, AnEngineDeadWhileIdleBehindALauncherIsFoundAndStartedAgain) {
    const fs::path script = dir_ / "launcher.sh";
    const fs::path helpers = dir_ / "helpers.txt";
    // The shell's own report of its killed child ("Killed") would be a line said after the
    // kill: the shell's messages go nowhere, the engine (its subshell become it) writes its
    // standard error to the program.
    std::ofstream(script) << "#!/bin/sh\nexec 3>&2 2>/dev/null\nsleep 600 &\necho $! > '"
                          << helpers.string() << "'\n(\"" << MORIV_STANDIN_PATH
                          << "\" \"$@\" 2>&3)\nwait\n";
    fs::permissions(script, fs::perms::owner_all);
    settings_.engine.executable = script;
    const HandClock hand;
    knobs_.start_clock = hand.clock();
    auto app = make_app(record_);
    ASSERT_TRUE(frames_until(*app, [&]() {
        return std::holds_alternative<engine::indicator::Ready>(app->shell.engine.indicator) &&
               analysed(*app, app->doc.current) && app->work->engine->scheduler->idle();
    }));
    const auto launcher = static_cast<pid_t>(*app->work->engine->engine->process_id());
    pid_t helper = 0;
    std::ifstream(helpers) >> helper;
    ASSERT_GT(helper, 0);
    const std::vector<pid_t> engines = children_named(launcher, "katago-standin");
    ASSERT_EQ(engines.size(), 1u);
    const auto lines = [&] {
        const auto s = app->work->engine->engine->stats();
        return s.stdout_lines + s.stderr_lines;
    };
    const auto asked = [&] {
        return app->work->engine->engine->stats().stdin_lines;
    };
    using moriv::engine::IDLE_QUESTION_AFTER;
    using moriv::engine::scheduler::STALL_FLOOR;
    // Quiet for ten seconds, the live engine is asked whether it is there and answers: its
    // answer, after every line it said before, is its last word while nothing is asked.
    const std::uint64_t sent = asked();
    const std::uint64_t before = lines();
    hand.set(IDLE_QUESTION_AFTER);
    ASSERT_TRUE(frames_until(*app, [&] { return asked() == sent + 1 && lines() > before; }));
    frames_until(
        *app, [] { return false; }, {}, 1s);
    EXPECT_EQ(app->work->engine->engine->generation(), 0u);
    ASSERT_EQ(::kill(engines[0], SIGKILL), 0);
    ASSERT_TRUE(frames_until(*app, [&] { return gone(engines[0]); }));
    // Nothing ends by itself: the launcher waits on its helper, which holds the output.
    EXPECT_FALSE(gone(launcher));
    EXPECT_TRUE(std::holds_alternative<engine::indicator::Ready>(app->shell.engine.indicator));
    const std::uint64_t said = lines();
    // The quiet runs from the frame that saw the engine's last word.
    hand.set(IDLE_QUESTION_AFTER * 2 - 1ms);
    frames_until(
        *app, [] { return false; }, {}, 1s);
    EXPECT_EQ(asked(), sent + 1);
    hand.set(IDLE_QUESTION_AFTER * 2);
    ASSERT_TRUE(frames_until(*app, [&] { return asked() == sent + 2; }));
    hand.set(IDLE_QUESTION_AFTER + STALL_FLOOR - 1ms);
    frames_until(
        *app, [] { return false; }, {}, 1s);
    EXPECT_EQ(app->work->engine->engine->generation(), 0u);
    EXPECT_EQ(lines(), said);
    hand.set(IDLE_QUESTION_AFTER + STALL_FLOOR);
    ASSERT_TRUE(frames_until(*app, [&]() {
        return app->work->engine->engine->generation() >= 1 &&
               std::holds_alternative<engine::indicator::Ready>(app->shell.engine.indicator);
    }));
    EXPECT_EQ(logs_.count("The engine has stopped answering, so it was stopped."), 1u)
        << logs_.messages_of("moriv_app::notices");
    EXPECT_TRUE(logs_.count("did not answer when asked for its version"));
    EXPECT_TRUE(frames_until(*app, [&] { return gone(launcher) && gone(helper); }));
    // The new engine answers the node asked again.
    const auto now = app->doc.current;
    EXPECT_TRUE(frames_until(*app, [&]() { return analysed(*app, now); }));
    ::kill(helper, SIGKILL);
}

// A game against the engine whose engine dies or stalls while it searches its move (its search
// held before its end): what the position's reports said is not played. The engine is started
// again and asked again, and its own search gives the move. One that cannot search again (it
// dies again) leaves the move to the player with a word, and the player's move is taken.
TEST_F(EngineRoad, TheEnginesMoveIsSearchedAgainAfterItsDeathOrLeftToThePlayer) {
    enum class Fault : std::uint8_t { Dies, Stalls, DiesTwice };

    struct Case {
        const char* name;
        Fault fault;
    };

    constexpr std::string_view LEFT =
        "The engine could not choose its move, so the turn is left to you: play its move yourself.";
    constexpr std::string_view STALLED = "The engine has stopped answering, so it was stopped.";
    const fs::path gate = dir_ / "search-gate";
    for (const Case c : {Case{"it dies", Fault::Dies}, Case{"it stalls", Fault::Stalls},
                         Case{"it dies again after its restart", Fault::DiesTwice}}) {
        SCOPED_TRACE(c.name);
        fs::remove(transcript());
        const std::size_t left_before = logs_.count(LEFT);
        const std::size_t stalls_before = logs_.count(STALLED);
        // Searches end only while the gate is open: the record's own analysis goes through.
        std::ofstream(gate) << "open";
        settings_.engine.launch_options["standinSearchGate"] = gate.string();
        const HandClock hand;
        knobs_.start_clock = hand.clock();
        auto app = make_app(record_);
        ASSERT_TRUE(frames_until(*app, [&]() {
            return std::holds_alternative<engine::indicator::Ready>(app->shell.engine.indicator) &&
                   analysed(*app, app->doc.current) && app->work->engine->scheduler->idle();
        }));
        const std::uint32_t target = app->shell.settings.analysis.play_visits;
        // The searches of the engine's move the engines received, in order.
        const auto replies = [&] {
            std::size_t n = 0;
            std::ifstream in(transcript());
            for (std::string line; std::getline(in, line);) {
                const auto at = line.find(" stdin ");
                if (at == std::string::npos)
                    continue;
                const auto j = nlohmann::json::parse(line.substr(at + 7), nullptr, false);
                n += j.is_object() && j.value("maxVisits", 0U) == target ? 1 : 0;
            }
            return n;
        };
        const game::Game& g = app->doc.game();
        fs::remove(gate);
        input::run(*app, input::actions::Action::PlayAsWhite);
        input::run(*app, input::actions::Action::Pass);
        const game::NodeKey turn = app->doc.current;
        const std::size_t nodes = g.node_count();
        ASSERT_TRUE(frames_until(*app, [&] { return replies() == 1; })) << read_transcript();
        const auto first = static_cast<pid_t>(*app->work->engine->engine->process_id());
        ASSERT_EQ(::kill(first, c.fault == Fault::Stalls ? SIGSTOP : SIGKILL), 0);
        // Started again and asked again, with nothing played meanwhile. A stalled engine's
        // silence is a second a frame until it is ended: the stall bound passes whatever lines
        // were on their way. The clock then stands, or the restart's own time to answer and
        // the new engine's stall bound would run out before a slow start got that far.
        std::chrono::milliseconds at{0};
        ASSERT_TRUE(frames_until(*app, [&] {
            if (c.fault == Fault::Stalls && logs_.count(STALLED) == stalls_before)
                hand.set(at += 1s);
            return replies() == 2;
        })) << read_transcript();
        EXPECT_EQ(app->work->engine->engine->generation(), 1u);
        EXPECT_EQ(g.node_count(), nodes);
        EXPECT_EQ(app->doc.current, turn);
        EXPECT_TRUE(frames_until(*app, [&] { return gone(first); }));
        if (c.fault == Fault::DiesTwice) {
            ASSERT_EQ(::kill(static_cast<pid_t>(*app->work->engine->engine->process_id()), SIGKILL),
                      0);
            ASSERT_TRUE(frames_until(*app, [&] { return logs_.count(LEFT) == left_before + 1; }))
                << logs_.messages_of("moriv_app::notices");
            EXPECT_EQ(g.node_count(), nodes);
            EXPECT_EQ(replies(), 2u);
            // The move is the player's to play, in the engine's colour.
            input::run(*app, input::actions::Action::Pass);
            ASSERT_EQ(g.node_count(), nodes + 1);
            EXPECT_EQ(g.node_move(app->doc.current)->color, game::Color::Black);
        } else {
            // The new engine's search ends: its move is played.
            std::ofstream(gate) << "open";
            ASSERT_TRUE(frames_until(*app, [&] { return g.node_count() == nodes + 1; }));
            EXPECT_EQ(g.node_move(app->doc.current)->color, game::Color::Black);
            const auto& searched = app->doc.review().analyses.at(turn);
            ASSERT_TRUE(searched.root);
            EXPECT_GE(searched.root->visits, target);
            EXPECT_EQ(logs_.count(LEFT), left_before);
        }
        EXPECT_EQ(logs_.count(STALLED), stalls_before + (c.fault == Fault::Stalls ? 1 : 0));
        app.reset();
    }
}

// A start that tunes is alive: however long the tuning takes on the clock of the limit, the
// engine is neither stopped nor said to be silent.
TEST_F(EngineRoad, AnEngineTuningPastTheLimitIsNotStopped) {
    settings_.engine.launch_options["standinTuning"] = "1";
    // Far longer than the test: the tuning is still under way whenever a frame looks.
    settings_.engine.launch_options["standinTuningSeconds"] = "100000";
    const HandClock hand;
    knobs_.start_clock = hand.clock();
    auto app = make_app(std::nullopt);
    const auto tuning = [&] {
        const auto* s = std::get_if<engine::indicator::Starting>(&app->shell.engine.indicator);
        return s != nullptr && s->phase == moriv::engine::status::Phase::Tuning;
    };
    ASSERT_TRUE(frames_until(*app, tuning));
    const auto pid = app->work->engine->engine->process_id();
    hand.set(std::chrono::minutes(30));
    for (int i = 0; i < 5; ++i)
        ui_.frame([&]() {
            FrameIo io;
            frame::update(*app, io);
        });
    EXPECT_TRUE(tuning());
    EXPECT_FALSE(engine::stopped_unanswered(app->shell.engine.indicator));
    EXPECT_EQ(app->work->engine->engine->process_id(), pid);
}

// The stand-in's clock at the tests' time scale (0.05): 20 of its seconds for each real one.
std::function<std::chrono::steady_clock::time_point()> standin_clock() {
    const auto t0 = std::chrono::steady_clock::now();
    return [t0] {
        return t0 + (std::chrono::steady_clock::now() - t0) * 20;
    };
}

// A first start that tunes for longer than the boot limit is not a failure: the caption says
// it is tuning and for how long so far, Try again is neither offered nor carried out while it
// tunes, and the engine analyses once the tuning ends. The readiness watch's time runs on a
// clock the test moves past the limit once the tuning is under way, however long a loaded
// machine takes to get there; the tuning lasts until the test opens its gate, once the
// caption has counted past two minutes of the stand-in's clock.
TEST_F(EngineRoad, AnEngineStillTuningAtTheBootLimitIsNotFailed) {
    settings_.engine.launch_options["standinTuning"] = "1";
    settings_.engine.launch_options["standinTuningSeconds"] = "0";
    const fs::path gate = dir_ / "tuning-gate";
    settings_.engine.launch_options["standinTuningGate"] = gate.string();
    knobs_.boot_timeout = 5s;
    const HandClock boot;
    knobs_.boot_clock = boot.clock();
    knobs_.process.clock = standin_clock();
    auto app = make_app(record_);
    const auto tuning = [&] {
        const auto* s = std::get_if<engine::indicator::Starting>(&app->shell.engine.indicator);
        return s != nullptr && s->phase == moriv::engine::status::Phase::Tuning;
    };
    ASSERT_TRUE(frames_until(*app, [&] { return tuning() && caption(*app).ends_with(" so far"); }))
        << caption(*app) << "\n"
        << logs_.messages_of("moriv_app::notices");
    EXPECT_TRUE(caption(*app).starts_with("Tuning GPU (first run), ")) << caption(*app);
    const auto banner = panels::engine_status::banners(app->shell.engine.indicator, {}, false,
                                                       panels::engine_status::FailedRemedy::None);
    ASSERT_TRUE(banner);
    EXPECT_TRUE(banner->text.starts_with("KataGo is tuning itself for this graphics card (0:"))
        << banner->text;
    EXPECT_EQ(banner->actions, std::vector<panels::engine_status::BannerAction>{
                                   {panels::engine_status::BannerAction::Kind::Cancel}});
    // The watch's time runs out while the engine tunes: the start is given that time again.
    boot.set(5s);
    ASSERT_TRUE(frames_until(*app, [&] {
        return logs_.count("the engine is still tuning at the end of its time to start") == 1;
    })) << logs_.messages_of("moriv_app::notices");
    // A start that ran out of time just before its tuning began is not failed by it, and a
    // failure already shown gives way to the tuning: no Try again to offer.
    const std::string late =
        "engine did not become ready in time (Starting { phase: "
        "LoadingModel })";
    events::handle(*app, event::BootReport{late, app->shell.engine.generation});
    EXPECT_TRUE(tuning());
    app->shell.engine.indicator = engine::indicator::Failed{late};
    namespace st = moriv::engine::status;
    events::handle(*app, event::EngineStatus{st::Starting{st::Phase::Tuning}});
    EXPECT_TRUE(tuning());
    EXPECT_EQ(logs_.count("The engine failed to start"), 0u);
    // A Try again from a button drawn earlier leaves the tuning engine alone.
    const auto pid = app->work->engine->engine->process_id();
    engine_status_ui::handle_engine_action(*app,
                                           {panels::engine_status::BannerAction::Kind::Retry});
    EXPECT_EQ(app->shell.engine.generation, 1u);
    EXPECT_EQ(app->work->engine->engine->process_id(), pid);
    bool failed = false;
    ASSERT_TRUE(frames_until(*app, [&]() {
        failed = failed || caption(*app) == "Engine failed";
        return tuning() && caption(*app).starts_with("Tuning GPU (first run), 2:");
    })) << caption(*app);
    EXPECT_EQ(logs_.count("The engine failed to start"), 0u);
    std::ofstream(gate).put('\n');
    ASSERT_TRUE(frames_until(*app, [&]() {
        failed = failed || caption(*app) == "Engine failed";
        return std::holds_alternative<engine::indicator::Ready>(app->shell.engine.indicator);
    }));
    EXPECT_FALSE(failed);
    EXPECT_EQ(logs_.count("The engine failed to start"), 0u);
    EXPECT_EQ(app->work->engine->engine->process_id(), pid);
    ASSERT_TRUE(frames_until(*app, [&]() { return analysed(*app, app->doc.current); }));
}

// The user's Cancel ends a tuning engine: the process is gone and no restart brings it back.
// A cancel is the player's choice: "Tuning cancelled" with Start again, no failure and no
// notice that the shown position could not be analysed; the player's own KataGo has no CPU
// build to switch to.
TEST_F(EngineRoad, CancelEndsAnEngineThatIsTuning) {
    settings_.engine.launch_options["standinTuning"] = "1";
    // It tunes until it is cancelled, however long the program takes to start: the gate is
    // never opened. The readiness watch keeps its own limit of two minutes, far past the
    // time a loaded machine takes to reach the tuning.
    settings_.engine.launch_options["standinTuningSeconds"] = "0";
    settings_.engine.launch_options["standinTuningGate"] = (dir_ / "never").string();
    auto app = make_app(record_);
    ASSERT_TRUE(frames_until(
        *app,
        [&] {
            const auto* s = std::get_if<engine::indicator::Starting>(&app->shell.engine.indicator);
            return s != nullptr && s->phase == moriv::engine::status::Phase::Tuning;
        }))
        << caption(*app) << "\n"
        << engine_boot::written_form(app->work->engine->engine->status()) << "\n"
        << logs_.messages_of("moriv_app::notices");
    const auto pid = app->work->engine->engine->process_id();
    ASSERT_TRUE(pid);
    // The user opens the status popover and presses its Cancel.
    access::set_listening(true);
    app->status_panels.engine.popover_request = true;
    const auto frame_once = [&] {
        ui_.frame([&] {
            FrameIo io;
            frame::update(*app, io);
        });
    };
    frame_once();
    frame_once();
    std::optional<access::Bounds> cancel;
    for (const access::Node& n : access::last_frame())
        if (n.role == access::Role::Button && n.name == "Cancel")
            cancel = n.bounds;
    ASSERT_TRUE(cancel);
    const ImVec2 at(cancel->x + cancel->width / 2, cancel->y + cancel->height / 2);
    ui_.pointer(at, true);
    frame_once();
    ui_.pointer(at, false);
    frame_once();
    access::set_listening(false);
    EXPECT_FALSE(alive(*pid));
    EXPECT_EQ(caption(*app), "Tuning cancelled");
    frames_until(
        *app, [] { return false; }, {}, 1s);
    EXPECT_EQ(caption(*app), "Tuning cancelled");
    const auto banner = panels::engine_status::banners(app->shell.engine.indicator, {}, false,
                                                       engine_status_ui::failed_remedy(*app));
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->text.rfind("Tuning cancelled. Start again", 0), 0u) << banner->text;
    ASSERT_EQ(banner->actions.size(), 1u);
    EXPECT_EQ(banner->actions.front().kind, panels::engine_status::BannerAction::Kind::StartAgain);
    // The Candidates and Summary areas say it once, in one sentence (the popover is open, and
    // its button is the one that asks).
    const auto note = panels::candidates::engine_note(*app);
    ASSERT_TRUE(note);
    EXPECT_EQ(note->text, "Tuning cancelled.");
    EXPECT_FALSE(note->action);
    for (const Notice& n : app->shell.notices.items())
        EXPECT_EQ(n.text.find("could not analyse"), std::string::npos) << n.text;
    // Failed for another reason, the player's own KataGo is offered no CPU backend: in this
    // build, which downloads nothing, Choose… for another KataGo follows Try again.
    ASSERT_TRUE(app->shell.engine.setup.no_download_server);
    const auto failed = panels::engine_status::banners(engine::indicator::Failed{"x"}, {}, false,
                                                       engine_status_ui::failed_remedy(*app));
    ASSERT_TRUE(failed);
    using Kind = panels::engine_status::BannerAction::Kind;
    ASSERT_EQ(failed->actions.size(), 2u);
    EXPECT_EQ(failed->actions.front().kind, Kind::Retry);
    EXPECT_EQ(failed->actions.back().kind, Kind::ChooseEngine);
    EXPECT_EQ(app->shell.engine.generation, 1u);
    EXPECT_EQ(logs_.count("The engine failed to start"), 0u);
}

// A network file KataGo cannot load fails the engine at once with KataGo's words, which name
// the file; the popover offers another model (the Model tab) rather than another backend. A
// configured network file that is gone is named in the reason there is no engine.
TEST_F(EngineRoad, ANetworkFileThatCannotBeLoadedOffersAnotherModel) {
    using Kind = panels::engine_status::BannerAction::Kind;
    settings_.engine.launch_options["standinBadModel"] = "1";
    auto app = make_app(std::nullopt);
    ASSERT_TRUE(frames_until(*app, [&]() { return caption(*app) == "Engine failed"; }));
    const auto banner = panels::engine_status::banners(app->shell.engine.indicator, {}, false,
                                                       panels::engine_status::FailedRemedy::None);
    ASSERT_TRUE(banner);
    EXPECT_NE(banner->text.find("its last message: Error loading or parsing model file " +
                                (dir_ / "net.bin.gz").string()),
              std::string::npos)
        << banner->text;
    ASSERT_EQ(banner->actions.size(), 2u);
    EXPECT_EQ(banner->actions[0].kind, Kind::Retry);
    EXPECT_EQ(banner->actions[1].kind, Kind::ChooseModel);
    EXPECT_EQ(app->work->engine->engine->generation(), 0u);  // not started again
    engine_status_ui::handle_engine_action(*app, banner->actions[1]);
    EXPECT_TRUE(app->commands.windows.engine_setup);
    EXPECT_EQ(app->commands.windows.engine_setup_tab,
              static_cast<std::uint8_t>(engine_status_ui::EngineTab::Model));

    settings_.engine.launch_options.erase("standinBadModel");
    settings_.engine.model = dir_ / "gone.bin.gz";
    auto missing = make_app(std::nullopt);
    const auto* absent = std::get_if<engine::indicator::Absent>(&missing->shell.engine.indicator);
    ASSERT_TRUE(absent);
    EXPECT_EQ(absent->reason, "no model found at " + (dir_ / "gone.bin.gz").string());
    const auto why = panels::engine_status::banners(missing->shell.engine.indicator, {}, false,
                                                    panels::engine_status::FailedRemedy::None);
    ASSERT_TRUE(why);
    EXPECT_NE(
        why->text.find("no KataGo network file was found at " + (dir_ / "gone.bin.gz").string()),
        std::string::npos)
        << why->text;
    ASSERT_EQ(why->actions.size(), 1u);
    EXPECT_EQ(why->actions[0].kind, Kind::PickModel);
    // The areas that would show analysis say the same, with the same button, and not that no
    // engine is set up.
    for (const bool whole_game : {false, true}) {
        const auto panel = engine_status_ui::empty_text(*missing, whole_game);
        EXPECT_EQ(panel.text,
                  "The network file " + (dir_ / "gone.bin.gz").string() + " is missing.");
        ASSERT_TRUE(panel.action);
        EXPECT_EQ(panel.action->kind, Kind::PickModel);
        EXPECT_EQ(panels::engine_status::banner_action_label(*panel.action), "Choose a model…");
    }
    // So do the Candidates and Summary areas' note, with the button, rather than the reason
    // after "No engine".
    const auto note = panels::candidates::engine_note(*missing);
    ASSERT_TRUE(note);
    EXPECT_EQ(note->text, "The network file " + (dir_ / "gone.bin.gz").string() + " is missing.");
    EXPECT_EQ(note->action_label, "Choose a model…");
    ASSERT_TRUE(note->action);
    panels::candidates::take_engine_note_action(*missing, note->action);
    ASSERT_TRUE(missing->status_panels.engine.chosen);
    EXPECT_EQ(missing->status_panels.engine.chosen->kind, Kind::PickModel);
}

// With a long path to the missing network file the board's message wraps its words and puts
// "Choose a model…" under them, whole inside the message, at the main window's default width:
// before, the button stood beside the wrapped words and was cut at the message's edge.
TEST_F(EngineRoad, TheBoardsMissingModelButtonStandsWholeInItsMessage) {
    settings_.engine.model = dir_ / "a-folder-of-networks-for-the-engine" / "more-of-them" /
                             "kata1-b28c512nbt-s7000000000-d4000000000.bin.gz";
    auto app = make_app(std::nullopt);
    ASSERT_TRUE(std::holds_alternative<engine::indicator::Absent>(app->shell.engine.indicator));
    access::set_listening(true);
    const auto frame_once = [&] {
        ui_.frame([&]() {
            FrameIo io;
            frame::update(*app, io);
        });
    };
    frame_once();
    frame_once();
    // While the popover that opened by itself is up, the board's line says the same words,
    // wrapped inside the board rather than one line cut at both its sides.
    const std::string words =
        "The network file " + settings_.engine.model->string() + " is missing.";
    std::optional<access::Bounds> line;
    for (const access::Node& n : access::last_frame())
        if (n.role == access::Role::Text && n.name == words && n.bounds)
            line = n.bounds;
    ASSERT_TRUE(line);
    EXPECT_GE(line->height, 1.5F * ImGui::GetTextLineHeight())
        << "one line, cut at the board's sides";
    // The popover is closed: the board's message asks then.
    app->status_panels.engine.popover_request = false;
    for (int i = 0; i < 4; ++i)
        frame_once();
    std::optional<access::Bounds> button;
    for (const access::Node& n : access::last_frame())
        if (n.role == access::Role::Button && n.name == "Choose a model…")
            button = n.bounds;
    access::set_listening(false);
    ASSERT_TRUE(button);
    const ImGuiWindow* message = nullptr;
    for (const ImGuiWindow* w : ImGui::GetCurrentContext()->Windows)
        if (w->Active && std::string_view(w->Name).starts_with("##empty_message"))
            message = w;
    ASSERT_NE(message, nullptr);
    const ImRect inside = message->Rect();
    EXPECT_GE(button->x, inside.Min.x);
    EXPECT_LE(button->x + button->width, inside.Max.x - ImGui::GetStyle().WindowPadding.x / 2)
        << "the button is cut at the message's edge";
}

// Under Japanese the user reads why there is no engine, and why it stopped, in Japanese:
// the notices, the reason beside the caption and the banner carry none of the engine's own
// English; the engine's last line of output is passed on as it wrote it.
TEST_F(EngineRoad, UnderJapaneseEngineFailuresReachTheUserInJapanese) {
    i18n::testing::ScopedLanguages japanese({}, {"ja"});
    settings_.display.language = "ja";
    settings_.engine.executable = dir_ / "no-such-katago";
    const std::string path = ::getenv("PATH") ? ::getenv("PATH") : "";
    ::setenv("PATH", (dir_ / "empty").c_str(), 1);
    auto app = make_app(std::nullopt);
    ::setenv("PATH", path.c_str(), 1);
    ASSERT_EQ(i18n::current_langid(), "ja");
    namespace st = moriv::engine::status;
    const std::uint64_t generation = app->shell.engine.generation;
    const std::string timed_out = "engine did not become ready in time (" +
                                  engine_boot::written_form(st::Starting{st::Phase::LoadingModel}) +
                                  ")";
    std::vector<std::string> shown;
    const auto note_state = [&]() {
        const auto& state = app->shell.engine.indicator;
        if (auto why = panels::engine_status::reason(state))
            shown.push_back(*why);
        if (auto banner = panels::engine_status::banners(state, {}, false,
                                                         panels::engine_status::FailedRemedy::None))
            shown.push_back(banner->text);
    };
    note_state();
    events::handle(*app, event::BootReport{timed_out, generation});
    note_state();
    events::handle(*app, event::BootReport{"engine died (exit code: 3): Uncaught exception: boom",
                                           generation});
    note_state();
    app->shell.engine.indicator =
        engine::indicator::Restarting{"engine died (signal: 9 (SIGKILL))"};
    note_state();
    // Every notice is written to the log as it is shown: a toast may have left already.
    shown.push_back(logs_.messages_of("moriv_app::notices"));
    const std::string all = [&] {
        std::string out;
        for (const auto& t : shown)
            out += t + "\n";
        return out;
    }();
    EXPECT_NE(all.find("使えるエンジンがありません（KataGo のプログラムが見つかりません）"),
              std::string::npos)
        << all;
    EXPECT_NE(all.find("エンジンを起動できませんでした: エンジンが時間内に準備できませんでした（"
                       "ネットワークを読み込み中でした）"),
              std::string::npos)
        << all;
    EXPECT_NE(
        all.find("エンジンが終了コード 3 で終了しました。エンジンの最後のメッセージ: Uncaught "
                 "exception: boom"),
        std::string::npos)
        << all;
    EXPECT_NE(all.find("エンジンがシグナル 9 (SIGKILL) で停止しました"), std::string::npos) << all;
    for (const char* english : {"engine", "Engine", "KataGo binary", "did not become", "Starting",
                                "phase", "died", "exit code", "signal:", "found"}) {
        EXPECT_EQ(all.find(english), std::string::npos) << english << " in\n" << all;
    }
}

TEST_F(EngineRoad, ABootReportOfAReplacedEngineChangesNothing) {
    settings_.engine.executable = dir_ / "no-such-katago";
    auto app = make_app(std::nullopt);
    const auto state = app->shell.engine.indicator;
    events::handle(*app, event::BootReport{"late", app->shell.engine.generation + 1});
    EXPECT_EQ(app->shell.engine.indicator, state);
    EXPECT_EQ(logs_.count("boot report for a replaced engine ignored: late"), 1u);
    events::handle(*app, event::BootReport{"now", app->shell.engine.generation});
    EXPECT_EQ(app->shell.engine.indicator,
              engine::IndicatorState(engine::indicator::Failed{"now"}));
}

// A KataGo the program did not install is asked before its first start whether it runs on the
// processor (`katago version` says so without loading a network), and its start-up lines say
// so again. A CPU build starts fitted to the cores from its first start (in its launch line,
// not in the rendered file); one whose answer named no backend is fitted from its next start,
// once its start-up lines named the CPU's; a graphics card's build keeps the rendered
// threads, and so does a CPU build whose threads the user set.
TEST_F(EngineRoad, AnOwnKataGoIsFittedToTheCoresFromItsFirstStart) {
    using moriv::engine::LaunchThreads;
    using Source = LaunchThreads::Source;

    struct Case {
        const char* backend;
        bool version_names_it;
        const char* user_threads;  // numAnalysisThreads, none when unset
        LaunchThreads first;
        LaunchThreads next;
    };

    const LaunchThreads fitted_to_8{Source::Fitted, {4, 2}, 8};
    const Case cases[] = {
        {"Eigen (CPU)", true, nullptr, fitted_to_8, fitted_to_8},
        {"CUDA", true, nullptr, {}, {}},
        {"Eigen (CPU)", false, nullptr, {}, fitted_to_8},
        {"Eigen (CPU)", true, "2", fitted_to_8, {Source::Chosen, {2, 32}, 0}},
    };
    knobs_.cores = 8;
    // The question's answer is waited for however long a loaded machine takes to give it.
    knobs_.backend_limit = std::chrono::milliseconds(1h);
    fs::remove_all(dir_ / "data" / "configs");  // the stand-in met for the first time
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.backend) + (c.version_names_it ? "" : ", not named by version") +
                     (c.user_threads ? ", set by the user" : ""));
        fs::remove(transcript());
        settings_.engine.launch_options["standinBackend"] = c.backend;
        // `version` takes no settings: the stand-in reads its switches from the environment.
        ::setenv("standinBackend", c.backend, 1);
        if (!c.version_names_it)
            ::setenv("standinVersionQuiet", "1", 1);
        auto app = make_app(std::nullopt);
        const auto ready = [&] {
            return std::holds_alternative<engine::indicator::Ready>(app->shell.engine.indicator);
        };
        // The question is asked on the blocking pool: its switches stay until it was answered
        // and the engine it was asked for started.
        const bool started = frames_until(*app, ready);
        ::unsetenv("standinBackend");
        ::unsetenv("standinVersionQuiet");
        ASSERT_TRUE(started);
        EXPECT_EQ(app->work->engine->threads, c.first);
        // The endless focus query searches on every core of a fitted CPU build, and on the 32
        // threads a graphics card batches otherwise.
        moriv::engine::Query deep;
        deep.board_x_size = 9;
        deep.board_y_size = 9;
        deep.komi = 7.0;
        deep.moves = {{"B", "E5"}};
        deep.analyze_turns = {1};
        ASSERT_TRUE(app->work->scheduler->focus(game::NodeKey{1, 1}, deep));
        const std::string threads = std::string(R"("numSearchThreads":)") +
                                    (c.first.source == Source::Fitted ? "8" : "32") + ",";
        ASSERT_TRUE(frames_until(*app, [&] {
            std::ifstream in(transcript());
            for (std::string line; std::getline(in, line);)
                if (line.find(" stdin ") != std::string::npos &&
                    line.find("\"maxVisits\":10000000") != std::string::npos)
                    return line.find(threads) != std::string::npos;
            return false;
        }));
        app->work->scheduler->cancel_focus();
        // The note is written on the blocking pool.
        const fs::path noted = app->shell.data_dir / "configs" / "backends.txt";
        const std::string kind = std::string(c.backend) == "CUDA" ? "gpu " : "cpu ";
        ASSERT_TRUE(frames_until(*app, [&] {
            std::ifstream in(noted);
            std::string line;
            return std::getline(in, line) && line.starts_with(kind);
        }));
        if (c.user_threads)
            app->shell.settings.engine.launch_options["numAnalysisThreads"] = c.user_threads;
        engine::relaunch_engine(*app);
        ASSERT_TRUE(frames_until(*app, ready));
        EXPECT_EQ(app->work->engine->threads, c.next);
        std::ifstream in(transcript());
        std::string line, last_argv;
        while (std::getline(in, line))
            if (line.find(" argv ") != std::string::npos)
                last_argv = line;
        const bool fitted = c.next.source == Source::Fitted;
        EXPECT_EQ(last_argv.find("numAnalysisThreads=4,numSearchThreadsPerAnalysisThread=2") !=
                      std::string::npos,
                  fitted)
            << last_argv;
        EXPECT_EQ(last_argv.find("numSearchThreadsPerAnalysisThread") != std::string::npos, fitted)
            << last_argv;
        std::ifstream cfg(app->shell.data_dir / "configs" / "analysis.cfg");
        const std::string text((std::istreambuf_iterator<char>(cfg)),
                               std::istreambuf_iterator<char>());
        EXPECT_NE(text.find("numAnalysisThreads = 1\r\n"), std::string::npos) << text;
        app->shell.settings.engine.launch_options.erase("numAnalysisThreads");
        // The relaunched engine's note may still be on its way from the blocking pool: the
        // folder goes once the program, and its pool, have stopped.
        const fs::path configs = app->shell.data_dir / "configs";
        app.reset();
        fs::remove_all(configs);
    }
}

// Whether the process is gone (or left only to be reaped), given the time its group's end
// takes to reach it.
bool process_ended(long pid) {
    const fs::path stat = "/proc/" + std::to_string(pid) + "/stat";
    for (int i = 0; i < 3000; ++i) {
        std::ifstream st(stat);
        std::string line;
        if (!std::getline(st, line) || line.find(") Z") != std::string::npos)
            return true;
        std::this_thread::sleep_for(10ms);
    }
    return false;
}

// An own KataGo met for the first time is asked its backend away from the UI thread, through
// a launcher whose helper holds the output open and which answers only when let (or never):
// start-up returns and frames are drawn with "Starting engine" and no engine meanwhile; the
// engine starts once the answer comes, fitted to the cores when it named the processor's
// backend, and analyses the position shown. A second start while the question is out ends that
// question (and the launcher's helper) and asks again, and only one engine starts; an exit
// while it is out ends it too, with no wait for its limit.
TEST_F(EngineRoad, TheBackendQuestionLeavesTheWindowDrawing) {
    using moriv::engine::LaunchThreads;

    enum class Then { Answer, RunOut, StartAgain, Quit };

    struct Case {
        const char* name;
        Then then;
        LaunchThreads threads;  // of the engine that starts
    };

    const LaunchThreads fitted_to_8{LaunchThreads::Source::Fitted, {4, 2}, 8};
    const Case cases[] = {
        {"answers once let", Then::Answer, fitted_to_8},
        {"its time runs out", Then::RunOut, {}},
        {"started again meanwhile", Then::StartAgain, fitted_to_8},
        {"the program quits meanwhile", Then::Quit, {}},
    };
    knobs_.cores = 8;
    settings_.engine.launch_options["standinBackend"] = "Eigen (CPU)";
    const fs::path gate = dir_ / "gate";
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir_ / "data" / "configs");
        fs::remove(transcript());
        // A launcher whose `version` leaves a helper holding the output, and answers once the
        // gate is there (or, for the time to run out, never).
        const fs::path launcher = dir_ / ("katago-launcher-" + std::to_string(++number));
        const fs::path helpers = dir_ / ("helpers-" + std::to_string(number));
        {
            std::ofstream out(launcher);
            out << "#!/bin/sh\nif [ \"$1\" = version ]; then\n  sleep 300 &\n  echo $! >> '"
                << helpers.string() << "'\n";
            if (c.then == Then::RunOut)
                out << "  exec sleep 300\n";
            out << "  while [ ! -e '" << gate.string() << "' ]; do sleep 0.02; done\n"
                << "  exec env standinBackend='Eigen (CPU)' '" << MORIV_STANDIN_PATH
                << "' \"$@\"\nfi\nexec '" << MORIV_STANDIN_PATH << "' \"$@\"\n";
        }
        fs::permissions(launcher, fs::perms::owner_all);
        settings_.engine.executable = launcher;
        knobs_.backend_limit =
            c.then == Then::RunOut ? std::chrono::milliseconds(200) : std::chrono::milliseconds(1h);
        const auto helper_pids = [&] {
            std::vector<long> out;
            std::ifstream in(helpers);
            for (long pid = 0; in >> pid;)
                out.push_back(pid);
            return out;
        };
        auto app = make_app(record_);
        EXPECT_FALSE(app->work->engine);
        EXPECT_EQ(caption(*app), "Starting engine");
        const std::uint64_t generation = app->shell.engine.generation;
        if (c.then != Then::RunOut) {
            // The question is out (its helper started) and the window draws on meanwhile.
            ASSERT_TRUE(frames_until(*app, [&] { return !helper_pids().empty(); }));
            for (int frame = 0; frame < 20; ++frame)
                ui_.frame([&] {
                    FrameIo io;
                    frame::update(*app, io);
                });
            EXPECT_FALSE(app->work->engine);
            EXPECT_EQ(caption(*app), "Starting engine");
        }
        if (c.then == Then::Quit) {
            auto quit = std::async(std::launch::async, [&] { app.reset(); });
            ASSERT_EQ(quit.wait_for(30s), std::future_status::ready);
            for (const long pid : helper_pids())
                EXPECT_TRUE(process_ended(pid)) << pid;
            continue;
        }
        std::uint64_t answered_generation = generation;
        if (c.then == Then::StartAgain) {
            ASSERT_EQ(helper_pids().size(), 1u);
            const long first_helper = helper_pids().front();
            engine::relaunch_engine(*app);
            answered_generation = generation + 1;
            EXPECT_EQ(app->shell.engine.generation, answered_generation);
            EXPECT_FALSE(app->work->engine);
            EXPECT_TRUE(process_ended(first_helper));
            // The cancelled question's end has reached the App, and changed nothing.
            ASSERT_TRUE(frames_until(*app, [&] {
                return helper_pids().size() == 2 &&
                       logs_.count("the backend answer of a replaced start ignored") == 1;
            }));
            for (int frame = 0; frame < 20; ++frame)
                ui_.frame([&] {
                    FrameIo io;
                    frame::update(*app, io);
                });
            EXPECT_FALSE(app->work->engine);
        }
        std::ofstream(gate) << "";
        ASSERT_TRUE(frames_until(*app, [&] {
            return std::holds_alternative<engine::indicator::Ready>(app->shell.engine.indicator);
        }));
        EXPECT_EQ(app->work->engine->threads, c.threads);
        EXPECT_EQ(app->shell.engine.generation, answered_generation);
        ASSERT_TRUE(frames_until(*app, [&] { return analysed(*app, app->doc.current); }));
        for (const Notice& n : app->shell.notices.items())
            EXPECT_EQ(n.text.find("could not analy"), std::string::npos) << n.text;
        // One engine started, whatever answers came.
        std::ifstream in(transcript());
        std::size_t starts = 0;
        for (std::string line; std::getline(in, line);)
            starts += line.find(" argv ") != std::string::npos ? 1 : 0;
        EXPECT_EQ(starts, 1u);
        app.reset();
        for (const long pid : helper_pids())
            EXPECT_TRUE(process_ended(pid)) << pid;
        fs::remove(gate);
    }
}

TEST_F(EngineRoad, ARelaunchShutsTheReplacedEngineDown) {
    auto app = make_app(std::nullopt);
    ASSERT_TRUE(frames_until(*app, [&]() {
        return std::holds_alternative<engine::indicator::Ready>(app->shell.engine.indicator);
    }));
    const auto old_pid = app->work->engine->engine->process_id();
    ASSERT_TRUE(old_pid);
    engine::relaunch_engine(*app);
    EXPECT_EQ(app->shell.engine.generation, 2u);
    EXPECT_EQ(caption(*app), "Starting engine");
    EXPECT_FALSE(alive(*old_pid));  // not left to linger while its readiness watch runs
    ASSERT_TRUE(frames_until(*app, [&]() {
        return std::holds_alternative<engine::indicator::Ready>(app->shell.engine.indicator);
    }));
    EXPECT_NE(app->work->engine->engine->process_id(), old_pid);
}

// A change of the engine section in the live settings reaches the running engine at the next
// frame: launch settings start KataGo again, search limits and query options go to the
// scheduler in place, and a change elsewhere leaves the engine alone.
TEST_F(EngineRoad, EngineSettingsChangedWhileRunningReachTheEngine) {
    using settings_sync::EngineChange;

    struct Case {
        const char* name;
        void (*change)(settings::Settings&, const fs::path& dir);
        EngineChange expected;
    };

    const Case cases[] = {
        {"max visits", [](settings::Settings& s, const fs::path&) { s.engine.max_visits = 7; },
         EngineChange::Limits},
        {"max time", [](settings::Settings& s, const fs::path&) { s.engine.max_time = 0.01; },
         EngineChange::Limits},
        {"query option",
         [](settings::Settings& s, const fs::path&) {
             s.engine.query_options["rootPolicyTemperature"] = "1.5";
         },
         EngineChange::Limits},
        {"launch option",
         [](settings::Settings& s, const fs::path&) {
             s.engine.launch_options["numSearchThreads"] = "2";
         },
         EngineChange::AtStart},
        {"launch and query option",
         [](settings::Settings& s, const fs::path&) {
             s.engine.launch_options["numSearchThreads"] = "2";
             s.engine.query_options["rootPolicyTemperature"] = "1.5";
         },
         EngineChange::Limits},
        {"model",
         [](settings::Settings& s, const fs::path& dir) {
             std::ofstream(dir / "other.bin.gz") << "another model";
             s.engine.model = dir / "other.bin.gz";
         },
         EngineChange::Relaunch},
        {"cache budget",
         [](settings::Settings& s, const fs::path&) { s.engine.cache_memory_mb = 64; },
         EngineChange::AtStart},
        {"analysis only",
         [](settings::Settings& s, const fs::path&) { s.analysis.analyze_on_load = true; },
         EngineChange::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto app = make_app(std::nullopt);
        ASSERT_TRUE(frames_until(*app, [&]() {
            return std::holds_alternative<engine::indicator::Ready>(app->shell.engine.indicator);
        }));
        const auto generation = app->shell.engine.generation;
        const auto pid = app->work->engine->engine->process_id();
        const settings::EngineSection before = app->shell.settings.engine;
        c.change(app->shell.settings, dir_);
        EXPECT_EQ(settings_sync::engine_change(before, app->shell.settings.engine), c.expected);
        ui_.frame([&]() {
            FrameIo io;
            frame::update(*app, io);
        });
        EXPECT_EQ(app->work->scheduler->settings(),
                  settings_apply::scheduler_settings(app->shell.settings.engine, 1));
        switch (c.expected) {
            case EngineChange::Relaunch:
                EXPECT_EQ(app->shell.engine.generation, generation + 1);
                ASSERT_TRUE(frames_until(*app, [&]() {
                    return std::holds_alternative<engine::indicator::Ready>(
                        app->shell.engine.indicator);
                }));
                EXPECT_NE(app->work->engine->engine->process_id(), pid);
                break;
            case EngineChange::Limits:
            case EngineChange::AtStart:
            case EngineChange::None:
                EXPECT_EQ(app->shell.engine.generation, generation);
                EXPECT_EQ(app->work->engine->engine->process_id(), pid);
                break;
        }
        // The change was taken in once: the next frame applies nothing more.
        const auto after = app->shell.engine.generation;
        ui_.frame([&]() {
            FrameIo io;
            frame::update(*app, io);
        });
        EXPECT_EQ(app->shell.engine.generation, after);
    }
}

TEST(EngineBoot, LaggedOutputIsSkippedAndTheStateNowIsPosted) {
    auto rt = moriv::runtime::Runtime::build(1, 1);
    ASSERT_TRUE(rt);
    auto [tx, rx] = runtime::event_channel([] {});
    auto engine = moriv::engine::null_engine::make("gone");
    auto sender = moriv::runtime::broadcast<moriv::engine::EngineOutput>(2);
    auto receiver = sender.subscribe();
    for (const char* line : {"a", "b", "c", "d"})
        sender.send(moriv::engine::output::Line{line});
    auto task = moriv::runtime::spawn((*rt)->handle(), "forward",
                                      engine_boot::forward_output(std::move(receiver), engine, tx));
    sender = {};
    ASSERT_TRUE(task.wait_for(10s));
    std::vector<std::string> seen;
    while (auto ev = rx.try_recv()) {
        if (auto* st = std::get_if<event::EngineStatus>(&*ev))
            seen.push_back("status " + moriv::engine::display(st->status));
        if (auto* line = std::get_if<event::EngineLine>(&*ev))
            seen.push_back(line->text);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"status failed: gone", "c", "d"}));
}

// The process reads its output from the moment it starts, so the watch may begin after the
// engine has moved on (a loaded machine): where it stands then is the first thing posted,
// not left until its next change, which in a long tuning may be minutes away.
TEST(EngineBoot, AWatchBegunLatePostsWhereTheEngineStandsFirst) {
    auto rt = moriv::runtime::Runtime::build(1, 1);
    ASSERT_TRUE(rt);
    auto [tx, rx] = runtime::event_channel([] {});
    const std::shared_ptr<moriv::engine::EngineBackend> engine =
        moriv::engine::null_engine::make("gone");
    auto task = engine_boot::watch_output((*rt)->handle(), tx, engine);
    const auto ev = rx.try_recv();
    ASSERT_TRUE(ev);
    const auto* st = std::get_if<event::EngineStatus>(&*ev);
    ASSERT_TRUE(st);
    EXPECT_EQ(moriv::engine::display(st->status), "failed: gone");
}

TEST(EngineBoot, TheWrittenFormOfAState) {
    using namespace moriv::engine;
    EXPECT_EQ(engine_boot::written_form(status::Starting{status::Phase::Launching}),
              "Starting { phase: Launching }");
    EXPECT_EQ(engine_boot::written_form(status::Starting{status::Phase::LoadingModel}),
              "Starting { phase: LoadingModel }");
    EXPECT_EQ(engine_boot::written_form(status::Starting{status::Phase::Tuning}),
              "Starting { phase: Tuning }");
    EXPECT_EQ(engine_boot::written_form(status::Ready{}), "Ready");
}

}  // namespace
}  // namespace moriv::app
