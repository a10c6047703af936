// The analysis modes and the game against the engine with the KataGo stand-in behind the real
// process, scheduler and review: Analyze Whole Game from the Analysis menu asks the engine for
// every move of the line, and a game against the engine gets its reply once per position.
#include "app/analysis_modes.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "moriv/review/review.h"

#include "app/app.h"
#include "app/bodies/chart.h"
#include "app/engine.h"
#include "app/frame.h"
#include "app/input/commands.h"
#include "app/requests.h"
#include "app/startup.h"
#include "app/window_chrome.h"
#include "app/windows/game_windows.h"
#include "board/guess.h"
#include "support/fresh_app.h"
#include "support/headless_imgui.h"
#include "ui/access.h"

namespace moriv::app {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using input::actions::Action;

class ModesWithEngine : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = testing::test_folder("moriv-modes-" + std::to_string(::getpid()) + "-");
        fs::create_directories(dir_ / "data");
        std::ofstream(dir_ / "net.bin.gz") << "not a real model";
        record_ = dir_ / "g.sgf";
        fs::copy_file(fs::path(MORIV_TEST_DATA_DIR) / "branches.sgf", record_);
        settings_.engine.executable = fs::path(MORIV_STANDIN_PATH);
        settings_.engine.model = dir_ / "net.bin.gz";
        settings_.engine.max_visits = 40;
        settings_.engine.fast_visits = 10;
        settings_.engine.launch_options = {
            {"standinTimeScale", "0.05"},
            {"standinVisitsPerSecond", "4000"},
            {"standinTranscript", (dir_ / "transcript.txt").string()}};
        settings_.analysis.analyze_on_load = false;
        settings_.analysis.play_visits = 20;
    }

    void TearDown() override { fs::remove_all(dir_); }

    std::unique_ptr<App> make_app() {
        startup::StartupOptions opts = testing::data_folder_options(dir_);
        opts.settings = settings_;
        opts.file = record_;
        return testing::build_app(std::move(opts));
    }

    bool frames_until(App& app,
                      const std::function<bool()>& done,
                      std::chrono::seconds limit = 60s) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < deadline) {
            FrameIo io;
            ui_.frame([&]() { frame::update(app, io); });
            if (done())
                return true;
            std::this_thread::sleep_for(5ms);
        }
        return false;
    }

    // The number of moves of each analysis query the stand-in received.
    std::multiset<std::size_t> queried_move_counts() const {
        std::multiset<std::size_t> out;
        std::ifstream in(dir_ / "transcript.txt");
        std::string line;
        while (std::getline(in, line)) {
            const auto pos = line.find(" stdin ");
            if (pos == std::string::npos)
                continue;
            auto j = nlohmann::json::parse(line.substr(pos + 7), nullptr, false);
            if (j.is_object() && j.contains("moves") && j.contains("maxVisits"))
                out.insert(j["moves"].size());
        }
        return out;
    }

    static std::uint32_t visits(const App& app, game::NodeKey node) {
        const auto& analyses = app.doc.review().analyses;
        const auto it = analyses.find(node);
        return it != analyses.end() && it->second.root ? it->second.root->visits : 0;
    }

    static bool ready(const App& app) {
        return std::holds_alternative<engine::indicator::Ready>(app.shell.engine.indicator);
    }

    void frame(App& app, std::vector<KeyPress> presses = {}) {
        FrameIo io;
        io.key_presses = std::move(presses);
        ui_.frame([&]() { frame::update(app, io); });
    }

    // The last frame's node of that role and name; with `in_bar`, only one in the menu bar's
    // row (the strip's buttons).
    static std::optional<access::Node> node_named(access::Role role,
                                                  std::string_view name,
                                                  bool in_bar = false) {
        for (const access::Node& n : access::last_frame()) {
            if (n.role != role || n.name != name || !n.bounds)
                continue;
            if (!in_bar || n.bounds->y + n.bounds->height / 2 < ImGui::GetFrameHeight() + 8)
                return n;
        }
        return std::nullopt;
    }

    static ImVec2 centre_of(const access::Node& n) {
        return ImVec2(n.bounds->x + n.bounds->width / 2, n.bounds->y + n.bounds->height / 2);
    }

    // The pointer comes to rest at `at`, then presses and releases there.
    void click_at(App& app, ImVec2 at) {
        ImGuiIO& io = ImGui::GetIO();
        io.MousePos = at;
        frame(app);
        io.MouseDown[0] = true;
        frame(app);
        io.MouseDown[0] = false;
        frame(app);
    }

    testing::HeadlessImgui ui_;
    settings::Settings settings_;
    fs::path dir_;
    fs::path record_;
};

TEST_F(ModesWithEngine, AnalyzeWholeGameAsksTheEngineForEveryMoveOfTheLine) {
    auto app = make_app();
    ASSERT_TRUE(frames_until(*app, [&] { return ready(*app) && app->doc.document.path; }));
    const game::Game& g = app->doc.game();
    input::run(*app, Action::GoStart);
    // Chosen from the Analysis menu, as its row does.
    ASSERT_TRUE(input::available(*app, Action::Sweep));
    input::run(*app, Action::Sweep);
    EXPECT_EQ(app->commands.mode.mode, AnalysisMode::Sweep);
    EXPECT_EQ(availability::checked(availability::full_context(*app), Action::Sweep), 1);
    ASSERT_TRUE(frames_until(*app, [&] { return app->commands.mode.mode == AnalysisMode::None; }));
    // It ended by itself: nothing was left to look for.
    ASSERT_FALSE(app->shell.notices.items().empty());
    EXPECT_EQ(app->shell.notices.items().back().text,
              "Whole-game analysis stopped: nothing left to look for");
    const auto line = g.path_to(g.line_end(g.root()));
    for (const game::NodeKey node : line) {
        SCOPED_TRACE(g.entry(node).move_number());
        EXPECT_GE(visits(*app, node), 40u);
    }
    // The stand-in saw a query for every position of the line, the empty board included.
    const auto counts = queried_move_counts();
    for (std::size_t moves = 0; moves < line.size(); ++moves)
        EXPECT_TRUE(counts.contains(moves)) << moves << " moves";
}

TEST_F(ModesWithEngine, ChoosingTheRunningModeStopsItAndAnotherSwitchesOver) {
    auto app = make_app();
    ASSERT_TRUE(frames_until(*app, [&] { return ready(*app) && app->doc.document.path; }));
    input::run(*app, Action::Deeper);
    EXPECT_EQ(app->commands.mode.mode, AnalysisMode::Deeper);
    EXPECT_EQ(app->doc.review().config.focus_mode, review::FocusMode::Deeper);
    input::run(*app, Action::Equalize);
    EXPECT_EQ(app->commands.mode.mode, AnalysisMode::Equalize);
    EXPECT_TRUE(app->commands.mode.settle.entries.empty());
    input::run(*app, Action::Equalize);
    EXPECT_EQ(app->commands.mode.mode, AnalysisMode::None);
    EXPECT_EQ(app->doc.review().config.focus_mode, review::FocusMode::Off);
    // Turning a mode off says nothing.
    for (const Notice& n : app->shell.notices.items())
        EXPECT_EQ(n.text.find("stopped"), std::string::npos) << n.text;
    input::run(*app, Action::Deeper);
    input::run(*app, Action::StopAll);
    EXPECT_EQ(app->commands.mode.mode, AnalysisMode::None);
}

TEST_F(ModesWithEngine, FindAlternativesCountsItsPassesAtANodeAndStartsAgainAtTheNext) {
    auto app = make_app();
    ASSERT_TRUE(frames_until(*app, [&] { return ready(*app) && app->doc.document.path; }));
    const ModeState& m = app->commands.mode;
    input::run(*app, Action::Alternatives);
    ASSERT_EQ(m.mode, AnalysisMode::Alternatives);
    ASSERT_TRUE(
        frames_until(*app, [&] { return m.steps >= 2 || m.mode != AnalysisMode::Alternatives; }));
    ASSERT_EQ(m.mode, AnalysisMode::Alternatives);
    const game::NodeKey first = m.node;
    // Another node of the record: back one move (the record opens at its end).
    input::run(*app,
               app->doc.current == app->doc.game().root() ? Action::StepForward : Action::StepBack);
    ASSERT_NE(app->doc.current, first);
    ASSERT_TRUE(frames_until(
        *app, [&] { return m.node != first || m.mode != AnalysisMode::Alternatives; }));
    ASSERT_EQ(m.mode, AnalysisMode::Alternatives);
    EXPECT_EQ(m.steps, 1u) << "a new node's passes are counted from one";
}

TEST_F(ModesWithEngine, AnalyzeDeeperEndsByItselfAtItsLimit) {
    settings_.analysis.settle_max_visits = 200;
    auto app = make_app();
    ASSERT_TRUE(frames_until(*app, [&] { return ready(*app) && app->doc.document.path; }));
    input::run(*app, Action::Deeper);
    ASSERT_EQ(app->commands.mode.mode, AnalysisMode::Deeper);
    ASSERT_TRUE(frames_until(*app, [&] { return app->commands.mode.mode == AnalysisMode::None; }));
    ASSERT_FALSE(app->shell.notices.items().empty());
    const std::string text = app->shell.notices.items().back().text;
    EXPECT_EQ(text.rfind("Deeper analysis stopped: ", 0), 0u) << text;
    EXPECT_EQ(app->doc.review().config.focus_mode, review::FocusMode::Off);
}

// A mode that ends by itself, its work done, tells it as news: a notice of the information
// level, logged as such, never a warning.
TEST_F(ModesWithEngine, AModeThatEndsByItselfSaysSoAtTheInformationLevel) {
    struct Case {
        Action action;
        AnalysisMode mode;
        const char* starts;
    };

    const Case cases[] = {
        {Action::Equalize, AnalysisMode::Equalize, "Visit equalizing stopped: "},
        {Action::Deeper, AnalysisMode::Deeper, "Deeper analysis stopped: "},
        {Action::Sweep, AnalysisMode::Sweep, "Whole-game analysis stopped: "},
    };
    settings_.analysis.settle_max_visits = 200;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.starts);
        auto app = make_app();
        ASSERT_TRUE(frames_until(*app, [&] { return ready(*app) && app->doc.document.path; }));
        input::run(*app, c.action);
        ASSERT_EQ(app->commands.mode.mode, c.mode);
        ASSERT_TRUE(
            frames_until(*app, [&] { return app->commands.mode.mode == AnalysisMode::None; }));
        ASSERT_FALSE(app->shell.notices.items().empty());
        const Notice& last = app->shell.notices.items().back();
        EXPECT_EQ(last.text.rfind(c.starts, 0), 0u) << last.text;
        EXPECT_EQ(last.level, NoticeLevel::Info);
    }
}

TEST_F(ModesWithEngine, VerifyFindingsRaisesTheLimitOnceWhenEveryFindingIsAtFullVisits) {
    auto app = make_app();
    ASSERT_TRUE(frames_until(*app, [&] { return ready(*app) && app->doc.document.path; }));
    const game::Game& g = app->doc.game();
    const auto line = g.path_to(g.line_end(g.root()));
    review::Review& rv = app->doc.review();
    // Every position searched past the full 40 visits, with one heavy loss on the way.
    for (std::size_t i = 0; i < line.size(); ++i) {
        review::NodeAnalysis& a = review::analysis_entry(rv.analyses, line[i]);
        a.root = review::RootInfo{};
        a.root->score_lead = i == 4 ? 12.0 : 0.5;
        a.root->winrate = 0.5;
        a.root->visits = 400;
        a.visits_requested = 40;
        a.complete = true;
    }
    // As every answer merged from the engine does.
    ++app->doc.change_counter;
    ASSERT_FALSE(review::findings(rv, app->record_panels.findings_filter).empty());
    ASSERT_TRUE(input::available(*app, Action::VerifyFindings));
    input::run(*app, Action::VerifyFindings);
    EXPECT_EQ(app->shell.engine.visit_factor, 2u);
    EXPECT_EQ(rv.scheduler->settings().full_visits, 80u);
}

TEST_F(ModesWithEngine, TheEngineRepliesOncePerPositionInAGameAgainstIt) {
    auto app = make_app();
    ASSERT_TRUE(frames_until(*app, [&] { return ready(*app) && app->doc.document.path; }));
    const game::Game& g = app->doc.game();
    // At the end of the line White is to play; the user takes White, the engine plays Black
    // after the user's move.
    input::run(*app, Action::PlayAsWhite);
    ASSERT_EQ(app->commands.play.colour, game::Color::White);
    EXPECT_EQ(app->commands.tool, Action::ToolPlay);
    const std::size_t nodes = g.node_count();
    input::run(*app, Action::Pass);
    const game::NodeKey after_user = app->doc.current;
    ASSERT_TRUE(frames_until(*app, [&] { return app->doc.current != after_user; }));
    EXPECT_EQ(g.node_count(), nodes + 2);
    EXPECT_EQ(g.node_move(app->doc.current)->color, game::Color::Black);
    EXPECT_TRUE(app->commands.play.replied.contains(after_user));
    // Back at the user's move the engine does not play again.
    input::run(*app, Action::StepBack);
    for (int i = 0; i < 50; ++i) {
        FrameIo io;
        ui_.frame([&]() { frame::update(*app, io); });
    }
    EXPECT_EQ(g.node_count(), nodes + 2);
}

// Stop, from the Analysis menu or by Escape, leaves the analysis idle at once whatever queued
// the work, and nothing the frame does afterwards (findings deepening, a mode's next step)
// queues it again while the engine answers what was cut short. In a game against the engine a
// reply search cut short ends as the time limit ends it: the engine plays the best move found
// so far, once, and the game goes on from there.
TEST_F(ModesWithEngine, StopLeavesTheAnalysisIdleWhateverQueuedTheWorkAndItStaysIdle) {
    // Searches that last until stopped: each case's work is still in flight when Stop comes.
    settings_.engine.max_visits = 20000;
    settings_.engine.fast_visits = 20000;
    settings_.analysis.play_visits = 20000;
    settings_.analysis.settle_max_visits = 0;
    settings_.engine.launch_options["standinVisitsPerSecond"] = "10";

    // Every position of the line searched with few visits, one of them a heavy loss: Verify
    // Findings has a finding to deepen.
    const auto weak_findings = [](App& app) {
        const game::Game& g = app.doc.game();
        const auto line = g.path_to(g.line_end(g.root()));
        review::Review& rv = app.doc.review();
        for (std::size_t i = 0; i < line.size(); ++i) {
            review::NodeAnalysis& a = review::analysis_entry(rv.analyses, line[i]);
            a.root = review::RootInfo{};
            a.root->score_lead = i == 4 ? 12.0 : 0.5;
            a.root->winrate = 0.5;
            a.root->visits = 10;
            a.visits_requested = 10;
            a.complete = true;
        }
        ++app.doc.change_counter;
    };

    const struct {
        const char* name;
        std::function<void(App&)> start;
        bool by_escape;
        bool engine_replies = false;
    } cases[] = {
        {"Analyze Deeper", [](App& app) { input::run(app, Action::Deeper); }, false},
        {"Analyze Whole Game", [](App& app) { input::run(app, Action::Sweep); }, true},
        {"Find Alternatives", [](App& app) { input::run(app, Action::Alternatives); }, false},
        {"Verify Findings",
         [&](App& app) {
             weak_findings(app);
             input::run(app, Action::VerifyFindings);
         },
         false},
        {"Verify Findings, Escape",
         [&](App& app) {
             weak_findings(app);
             input::run(app, Action::VerifyFindings);
         },
         true},
        {"Reanalyze",
         [](App& app) {
             windows::game_windows::start_reanalyze(
                 app, windows::reanalyze::ReanalyzeRequest{{}, 20000});
         },
         false},
        // At the line's end White is to play: the engine, playing White, searches its reply.
        {"a game against the engine", [](App& app) { input::run(app, Action::PlayAsBlack); }, true,
         true},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto app = make_app();
        ASSERT_TRUE(frames_until(*app, [&] { return ready(*app) && app->doc.document.path; }));
        // What opening the record asked for is done first.
        ASSERT_TRUE(frames_until(*app, [&] { return app->doc.review().scheduler->idle(); }));
        c.start(*app);
        frame(*app);
        ASSERT_TRUE(window_chrome::progress_view(*app).active);
        if (c.by_escape) {
            frame(*app, {KeyPress{GLFW_KEY_ESCAPE}});
        } else {
            ASSERT_TRUE(input::available(*app, Action::StopAll));
            input::run(*app, Action::StopAll);
        }
        EXPECT_FALSE(window_chrome::progress_view(*app).active);
        if (c.engine_replies) {
            const game::NodeKey at = app->doc.current;
            const std::size_t nodes = app->doc.game().node_count();
            ASSERT_TRUE(
                frames_until(*app, [&] { return app->commands.play.replied.contains(at); }));
            EXPECT_EQ(app->doc.game().node_count(), nodes + 1);
            EXPECT_EQ(app->doc.game().parent(app->doc.current), std::optional<game::NodeKey>(at));
            continue;
        }
        // Until the engine has answered every query it was told to end, and a while after.
        std::size_t busy_frames = 0;
        const auto still_idle = [&] {
            if (window_chrome::progress_view(*app).active)
                ++busy_frames;
            return app->doc.review().scheduler->idle();
        };
        ASSERT_TRUE(frames_until(*app, still_idle));
        for (int i = 0; i < 30; ++i) {
            frame(*app);
            still_idle();
        }
        EXPECT_EQ(busy_frames, 0u);
        EXPECT_TRUE(app->doc.review().scheduler->idle());
        EXPECT_EQ(app->commands.mode.mode, AnalysisMode::None);
    }
}

// Each icon of the bar's strip, clicked, runs its mode; Stop ends the one running.
TEST_F(ModesWithEngine, EachIconOfTheBarsStripRunsItsMode) {
    access::set_listening(true);
    auto app = make_app();
    ASSERT_TRUE(frames_until(*app, [&] { return ready(*app) && app->doc.document.path; }));
    input::run(*app, Action::GoStart);

    const struct {
        const char* name;
        AnalysisMode mode;
    } icons[] = {{"Analyze Deeper", AnalysisMode::Deeper},
                 {"Find Alternatives", AnalysisMode::Alternatives},
                 {"Equalize Visits", AnalysisMode::Equalize},
                 {"Analyze Whole Game", AnalysisMode::Sweep},
                 {"Stop", AnalysisMode::None}};

    for (const auto& icon : icons) {
        SCOPED_TRACE(icon.name);
        frame(*app);
        const auto button = node_named(access::Role::Button, icon.name, true);
        ASSERT_TRUE(button);
        EXPECT_NE(button->disabled, true);
        click_at(*app, centre_of(*button));
        EXPECT_EQ(app->commands.mode.mode, icon.mode);
    }
    access::set_listening(false);
}

// Guess mode is one state: entered from the Mode menu's row or by its command (the road of its
// key), the commands see it, the chart hides the answer of the position asked about, a board
// click is a guess in place of a move, and the strip's "Back to analysis" ends it.
TEST_F(ModesWithEngine, GuessModeFromTheMenuOrItsCommandIsOneStateForCommandsBoardAndChart) {
    access::set_listening(true);
    auto app = make_app();
    ASSERT_TRUE(frames_until(*app, [&] { return ready(*app) && app->doc.document.path; }));
    input::run(*app, Action::GoStart);
    const game::NodeKey root = app->doc.current;
    const game::Point guess{3, 3};
    ASSERT_EQ(app->doc.game().position(root)->at(guess), 0);

    const struct {
        const char* name;
        std::function<void()> enter;
    } roads[] = {
        {"the Mode menu's row",
         [&] {
             frame(*app, {KeyPress{GLFW_KEY_O, false, true}});
             frame(*app);
             const auto row = node_named(access::Role::MenuItem, "Guess");
             ASSERT_TRUE(row);
             click_at(*app, centre_of(*row));
         }},
        {"the command",
         [&] {
             input::run(*app, Action::ToggleGuessMode);
         }},
    };

    for (const auto& road : roads) {
        SCOPED_TRACE(road.name);
        road.enter();
        frame(*app);
        ASSERT_TRUE(app->commands.guess.on);
        EXPECT_EQ(availability::checked(availability::full_context(*app), Action::ToggleGuessMode),
                  1);
        EXPECT_EQ(board::asked_node(app->commands.guess, app->doc.current, app->doc.document.id),
                  root);
        // The chart keeps the move played at the position asked about out of sight.
        {
            const panels::chart::ChartSeries& series = panels::chart::refresh_series(*app);
            ASSERT_GE(series.hidden.size(), 2u);
            EXPECT_FALSE(series.hidden[0]);
            EXPECT_TRUE(series.hidden[1]);
        }
        // The board takes a click as a guess: no move, the guess judged or being judged.
        std::optional<access::Node> on_board;
        for (const access::Node& n : access::last_frame()) {
            if (n.role == access::Role::Board && n.bounds && !on_board)
                on_board = n;
        }
        ASSERT_TRUE(on_board);
        const float cell =
            on_board->bounds->width / static_cast<float>(app->doc.game().width() - 1);
        click_at(*app, ImVec2(on_board->bounds->x + guess.x * cell,
                              on_board->bounds->y + guess.y * cell));
        EXPECT_EQ(app->doc.current, root);
        EXPECT_NE(app->commands.guess.state, board::GuessState::WAITING);

        const auto back = node_named(access::Role::Button, "Back to analysis", true);
        ASSERT_TRUE(back);
        click_at(*app, centre_of(*back));
        EXPECT_FALSE(app->commands.guess.on);
        EXPECT_EQ(app->commands.guess.tally, board::QuizTally{});
        const panels::chart::ChartSeries& after = panels::chart::refresh_series(*app);
        EXPECT_EQ(std::count(after.hidden.begin(), after.hidden.end(), true), 0);
    }
    access::set_listening(false);
}

// Analyze Deeper watches only the candidates the boards show: a hidden candidate whose values
// keep moving holds the search open while every candidate counts, and not once the count
// leaves it off the boards. Results are fed on a clock of the test's own.
TEST(SettleWatch, OnlyTheCandidatesTheCountKeepsHoldTheSearchOpen) {
    struct Case {
        std::uint32_t candidate_count;
        bool ends;
    };

    for (const Case c : {Case{0, false}, Case{2, false}, Case{1, true}}) {
        SCOPED_TRACE("candidates shown " + std::to_string(c.candidate_count));
        const fs::path dir = testing::test_folder("moriv-settle-watch-");
        startup::StartupOptions opts = testing::data_folder_options(dir);
        opts.settings.analysis.stop_when_settled = true;
        opts.settings.analysis.settle_seconds = 1.0;
        opts.settings.analysis.settle_visits = 100;
        opts.settings.analysis.settle_max_seconds = 0.0;
        opts.settings.analysis.settle_max_visits = 0;
        opts.settings.display.candidate_count = c.candidate_count;
        auto app = testing::build_app(std::move(opts));
        ASSERT_TRUE(app);
        app->commands.mode.mode = AnalysisMode::Deeper;
        const game::NodeKey node = app->doc.current;
        const auto start = review::SettleClock::time_point{} + 1h;
        for (std::uint32_t i = 0; i < 10 && app->commands.mode.mode != AnalysisMode::None; ++i) {
            review::ReviewUpdate update;
            review::SettleSample sample;
            sample.node = node;
            sample.winrate = 0.5;
            sample.score_lead = 1.0;
            sample.visits = 100 * (i + 1);
            // The first choice holds still; the second swings by half a point every result.
            sample.candidates = {{review::CandidateMove::at({3, 3}), 0.5, 1.0},
                                 {review::CandidateMove::at({15, 15}), 0.45, 0.5 * (i % 2)},
                                 {review::CandidateMove::at({15, 3}), 0.4, 0.2}};
            update.settle_samples.push_back(sample);
            analysis_modes::after_analysis_update(*app, update, start + i * 1s);
        }
        EXPECT_EQ(app->commands.mode.mode == AnalysisMode::None, c.ends);
        testing::exit_app(*app);
    }
}

}  // namespace
}  // namespace moriv::app
