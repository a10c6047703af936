// What the frame does to the game and its analysis without the user's input: the warning
// about a record analysed with other networks, the deepening of findings after Verify
// Findings, asking again when the models change, dropping the analysis of a position whose
// stones were edited in place, autoplay's steps, and what a newly opened record starts from.
#include "app/automation.h"

#include <chrono>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "moriv/engine/scheduler.h"
#include "moriv/game/command.h"
#include "moriv/game/history.h"
#include "moriv/game/node_properties.h"
#include "moriv/review/review.h"
#include "moriv/runtime/broadcast.h"
#include "moriv/runtime/runtime.h"

#include "app/analysis_modes.h"
#include "app/app.h"
#include "app/board/tool_sync.h"
#include "app/engine.h"
#include "app/files.h"
#include "app/frame.h"
#include "app/navigation.h"
#include "app/panels/count/window.h"
#include "app/requests.h"
#include "panels/record_panels.h"
#include "support/fresh_app.h"
#include "support/headless_imgui.h"
#include "ui/access.h"

namespace moriv::app {
namespace {

using game::NodeKey;

// An engine that is always ready, takes every query and never answers: whatever the
// scheduler sent stays pending until it is cancelled, so nothing depends on timing.
class RecordingEngine : public moriv::engine::EngineBackend {
public:
    Result<void, moriv::engine::EngineError> send(moriv::engine::EngineCommand command) override {
        std::lock_guard lock(mutex_);
        if (std::holds_alternative<moriv::engine::Query>(command))
            ++queries_;
        return {};
    }

    moriv::runtime::BroadcastReceiver<moriv::engine::EngineOutput> subscribe() override {
        return output_.subscribe();
    }

    moriv::engine::EngineStatus status() const override { return moriv::engine::status::Ready{}; }

    void shutdown() override {}

    moriv::engine::EngineStats stats() const override { return {}; }

    std::optional<moriv::engine::VersionInfo> version_info() const override { return std::nullopt; }

    std::optional<std::uint32_t> process_id() const override { return std::nullopt; }

    std::uint32_t generation() const override { return 0; }

    // Sends lines nobody asked for until the scheduler's task has let go; false after 30 s.
    bool wait_unsubscribed() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (output_.receiver_count() > 0 && std::chrono::steady_clock::now() < deadline) {
            output_.send(moriv::engine::output::Line{"nudge"});
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return output_.receiver_count() == 0;
    }

    std::size_t queries() const {
        std::lock_guard lock(mutex_);
        return queries_;
    }

private:
    mutable std::mutex mutex_;
    std::size_t queries_ = 0;  // guarded by mutex_
    moriv::runtime::BroadcastSender<moriv::engine::EngineOutput> output_{64};
};

game::Game nine_by_nine() {
    game::GameSettings settings;
    settings.width = 9;
    settings.height = 9;
    return game::Game(settings, sgf::PropertyList{sgf::Property{"SZ", sgf::ValueList{"9"}}});
}

review::NodeAnalysis analysed(double winrate, double lead, std::uint32_t visits) {
    review::NodeAnalysis a;
    review::RootInfo r;
    r.winrate = winrate;
    r.score_lead = lead;
    r.visits = visits;
    a.root = r;
    a.complete = true;
    a.visits_requested = visits;
    a.source = review::source::ENGINE;
    return a;
}

// A bare App whose review has a 9x9 main line B cc, W gg, B cg, W gc, B ee with analyses
// that make three mistakes of it (W gg, B cg, B ee), behind a scheduler over the recording
// engine that asks for 400 visits in full.
class Automation : public ::testing::Test {
protected:
    void SetUp() override {
        auto built = moriv::runtime::Runtime::build(1, 1);
        ASSERT_TRUE(built);
        rt_ = std::move(*built);
        engine_ = std::make_shared<RecordingEngine>();
        auto [sched, rx] = moriv::engine::scheduler::start(rt_->handle(), engine_);
        moriv::engine::SchedulerSettings s = sched->settings();
        s.full_visits = 400;
        sched->set_settings(s);
        scheduler_ = sched;
        events_ = std::move(rx);

        game::Game g = nine_by_nine();
        nodes_ = {g.root()};
        bool black = true;
        for (const char* at : {"cc", "gg", "cg", "gc", "ee"}) {
            nodes_.push_back(g.insert_child(
                nodes_.back(), 1000,
                sgf::PropertyList{sgf::Property{black ? "B" : "W", sgf::ValueList{at}}}));
            black = !black;
        }
        review::ReviewConfig config;
        config.findings = review::FindingSettings{10, 3, 2.0, 5};
        app_ = std::make_unique<App>();
        app_->doc.replace_review(
            std::make_unique<review::Review>(review::make(std::move(g), scheduler_, config)));
        review::Review& rv = app_->doc.review();
        const double leads[] = {0.5, 0.3, 4.0, 1.0, -2.0, -14.0};
        const double winrates[] = {0.5, 0.48, 0.7, 0.55, 0.4, 0.05};
        for (std::size_t i = 0; i < nodes_.size(); ++i)
            rv.analyses[nodes_[i]] =
                analysed(winrates[i], leads[i], 100 + 10 * static_cast<std::uint32_t>(i));
        app_->record_panels.findings_filter =
            review::FindingsFilter{review::FindingsKind::Mistakes, 0, review::PLAYER_EITHER};
    }

    // The scheduler's task ends while the runtime still runs.
    void TearDown() override {
        app_.reset();
        scheduler_.reset();
        if (engine_) {
            EXPECT_TRUE(engine_->wait_unsubscribed());
        }
        engine_.reset();
        rt_.reset();
    }

    std::unique_ptr<moriv::runtime::Runtime> rt_;
    std::shared_ptr<RecordingEngine> engine_;
    std::shared_ptr<moriv::engine::Scheduler> scheduler_;
    moriv::runtime::Receiver<moriv::engine::SchedulerEvent> events_;
    std::vector<NodeKey> nodes_;
    std::unique_ptr<App> app_;
};

std::vector<std::string> notice_texts(const App& app) {
    std::vector<std::string> out;
    for (const auto& n : app.shell.notices.items())
        out.push_back(n.text);
    return out;
}

TEST(NetworksCheck, AfterAnOpenTheOtherNetworksAreNamedOnceInOrderWhenTheActiveOneIsKnown) {
    struct Case {
        std::set<std::string> stored;
        const char* active;
        std::vector<std::string> notices;
    };

    const Case cases[] = {
        {{"b18-run"}, "b18-run", {}},
        {{}, "b18-run", {}},
        {{"z-net", "a-net", "b18-run"},
         "b18-run",
         {"This file was analyzed with a-net, z-net, not b18-run"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.active);
        App app;
        review::add_models(app.doc.review(), c.stored);
        app.shell.engine.model_check = true;
        // The engine's network is not known yet: the check waits for it.
        automation::networks_check(app);
        EXPECT_TRUE(app.shell.engine.model_check);
        EXPECT_TRUE(notice_texts(app).empty());
        review::set_model_label(app.doc.review(), std::string(c.active));
        automation::networks_check(app);
        automation::networks_check(app);
        EXPECT_FALSE(app.shell.engine.model_check);
        EXPECT_EQ(notice_texts(app), c.notices);
        if (!c.notices.empty()) {
            const auto* button =
                std::get_if<NoticeCommand>(&app.shell.notices.items().back().action);
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->label, "Recompute");
            EXPECT_EQ(button->action, input::actions::Action::RecomputeAnalysis);
        }
    }
}

// In the running program: a record whose analysis came from another network warns in the
// frame after it opened, and the notice's Recompute starts the analysis over at once, without
// the question the menu's command asks.
TEST(NetworksCheck, TheNoticesRecomputeDiscardsTheOtherNetworksAnalysis) {
    const std::filesystem::path dir = testing::test_folder("moriv-networks-");
    startup::StartupOptions opts = testing::data_folder_options(dir);
    opts.settings.engine.executable = dir / "no-such-katago";
    opts.settings.analysis.analyze_on_load = false;
    std::unique_ptr<App> app = testing::build_app(std::move(opts));
    ASSERT_TRUE(app);
    testing::HeadlessImgui ui;
    access::set_listening(true);
    const auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            FrameIo io;
            ui.frame([&]() { frame::update(*app, io); });
        }
    };
    frames(2);
    review::set_model_label(app->doc.review(), std::string("b28-now"));
    auto loaded = document::load("(;GM[1]FF[4]SZ[9]MVN[b18-then];B[ee])", std::nullopt);
    ASSERT_TRUE(loaded);
    files::open_loaded(*app, std::move(*loaded), dir / "old.sgf");
    const NodeKey end = app->doc.game().line_end(app->doc.game().root());
    app->doc.review().analyses[end] = analysed(0.5, 1.0, 100);
    frames(2);
    EXPECT_EQ(notice_texts(*app),
              std::vector<std::string>{"This file was analyzed with b18-then, not b28-now"});
    const access::Node* button = nullptr;
    for (const access::Node& n : access::last_frame()) {
        if (n.name == "Recompute" && n.bounds)
            button = &n;
    }
    ASSERT_NE(button, nullptr);
    const ImVec2 at(button->bounds->x + button->bounds->width / 2,
                    button->bounds->y + button->bounds->height / 2);
    ui.pointer(at, false);
    frames(1);
    ui.pointer(at, true);
    frames(1);
    ui.pointer(at, false);
    frames(1);
    EXPECT_TRUE(app->doc.review().analyses.empty());
    EXPECT_TRUE(app->doc.review().models_used.empty());
    EXPECT_FALSE(app->commands.windows.recompute_question);
    EXPECT_TRUE(notice_texts(*app).empty());
    access::set_listening(false);
    app.reset();
    std::filesystem::remove_all(dir);
}

// Verify Findings starts the deepening; each pass waits until nothing asked for is pending,
// and after three passes it stops even though the findings still want visits.
TEST_F(Automation, FindingsDeepenAtMostThreePassesEachAfterTheLastIsDone) {
    App& app = *app_;
    analysis_modes::verify_findings(app);
    const std::size_t asked = engine_->queries();
    ASSERT_GT(asked, 0u);
    EXPECT_TRUE(app.commands.findings_deepen_pending);
    for (std::size_t pass = 1; pass <= 3; ++pass) {
        SCOPED_TRACE(pass);
        // The positions of the last pass are still being searched: nothing more is asked.
        automation::findings_deepening(app);
        EXPECT_EQ(engine_->queries(), asked * pass);
        scheduler_->cancel_all();
        automation::findings_deepening(app);
        EXPECT_EQ(engine_->queries(), asked * (pass + 1));
    }
    scheduler_->cancel_all();
    automation::findings_deepening(app);
    EXPECT_FALSE(app.commands.findings_deepen_pending);
    EXPECT_EQ(app.commands.findings_deepen_tries, 0u);
    automation::findings_deepening(app);
    EXPECT_EQ(engine_->queries(), asked * 4);
}

TEST_F(Automation, FindingsDeepeningStopsWhenNothingIsLeftOrTheRequestIsRefused) {
    App& app = *app_;
    // Every finding already searched in full: nothing to ask, and the deepening ends.
    for (const NodeKey n : nodes_)
        app.doc.review().analyses[n].visits_requested = 400;
    app.commands.findings_deepen_pending = true;
    automation::findings_deepening(app);
    EXPECT_FALSE(app.commands.findings_deepen_pending);
    EXPECT_EQ(engine_->queries(), 0u);
    // No engine to ask: the refusal ends it as well.
    app.doc.review().analyses[nodes_[2]].visits_requested = 10;
    review::rebind_scheduler(app.doc.review(), nullptr);
    app.commands.findings_deepen_pending = true;
    app.commands.findings_deepen_tries = 1;
    automation::findings_deepening(app);
    EXPECT_FALSE(app.commands.findings_deepen_pending);
    EXPECT_EQ(app.commands.findings_deepen_tries, 0u);
}

TEST_F(Automation, AChangedModelLabelOrModelSetAsksForTheFocusOnce) {
    App& app = *app_;
    review::Review& rv = app.doc.review();
    // The first look only takes the copy.
    automation::model_lists_step(app);
    EXPECT_EQ(engine_->queries(), 0u);
    review::set_model_label(rv, std::string("b28-run"));
    automation::model_lists_step(app);
    EXPECT_EQ(engine_->queries(), 1u);
    automation::model_lists_step(app);
    EXPECT_EQ(engine_->queries(), 1u);
    // The active network's own answers joining the record's models change no network.
    review::add_models(rv, {"b28-run"});
    automation::model_lists_step(app);
    EXPECT_EQ(engine_->queries(), 1u);
    review::add_models(rv, {"b18-old"});
    automation::model_lists_step(app);
    automation::model_lists_step(app);
    EXPECT_EQ(engine_->queries(), 2u);
}

// The chart's key holds the path to the end of the shown line as the Game keeps it, not a copy
// of its own; a move added at the end, and a variation promoted in its place, each give the
// key the new line's nodes and one new build of the series; a step along the line, none.
TEST_F(Automation, TheChartKeyFollowsTheShownLineThroughEdits) {
    App& app = *app_;
    app.doc.current = nodes_[2];
    const auto key_path = [&]() -> const std::vector<NodeKey>& {
        return *app.commands.chart.key->path;
    };
    int builds = 0;
    app.commands.chart.rebuild = [&](const ChartCache::Key& /*key*/) {
        ++builds;
    };
    automation::chart_cache_step(app);
    ASSERT_TRUE(app.commands.chart.key);
    EXPECT_EQ(key_path(), nodes_);
    EXPECT_EQ(app.commands.chart.key->path, app.doc.game().shared_path_to(nodes_.back()));
    EXPECT_EQ(builds, 1);
    // A step along the same line keeps the key and the series.
    app.doc.current = nodes_[3];
    automation::chart_cache_step(app);
    EXPECT_EQ(builds, 1);

    ASSERT_TRUE(game::history::apply(
        app.doc.history, app.doc.game(), nodes_.back(),
        game::command::AddNode{nodes_.back(),
                               sgf::PropertyList{sgf::Property{"W", sgf::ValueList{"aa"}}}}));
    automation::chart_cache_step(app);
    std::vector<NodeKey> longer = nodes_;
    longer.push_back(app.doc.game().line_end(nodes_.back()));
    ASSERT_EQ(longer.size(), nodes_.size() + 1);
    EXPECT_EQ(key_path(), longer);
    EXPECT_EQ(builds, 2);

    // A variation of the third move promoted: the same end no longer lies on the shown line.
    ASSERT_TRUE(game::history::apply(app.doc.history, app.doc.game(), nodes_[2],
                                     game::command::AddNode{nodes_[2], {}}));
    const NodeKey variation = app.doc.game().entry(nodes_[2]).children().back();
    ASSERT_TRUE(game::history::apply(app.doc.history, app.doc.game(), variation,
                                     game::command::PromoteToMain{variation}));
    automation::chart_cache_step(app);
    app.doc.current = nodes_[2];
    automation::chart_cache_step(app);
    EXPECT_EQ(key_path(), (std::vector<NodeKey>{nodes_[0], nodes_[1], nodes_[2], variation}));
    EXPECT_EQ(builds, 3);
}

// Stones added to the shown node change its position under the same node key: its analysis
// goes once and the chart is built again. Another node, or a new record that reuses the node
// key, drops nothing.
TEST_F(Automation, StonesEditedUnderTheShownNodeDropItsAnalysisOnce) {
    App& app = *app_;
    review::Review& rv = app.doc.review();
    const NodeKey at = nodes_[3];
    app.doc.current = at;
    automation::board_change_watch(app);
    automation::board_change_watch(app);
    EXPECT_EQ(rv.analyses.count(at), 1u);

    // A black stone added in the Properties panel, as AB of the node itself.
    ASSERT_TRUE(game::history::apply(app.doc.history, app.doc.game(), at,
                                     game::command::SetProperty{at, "AB", {"aa"}}));
    const std::uint64_t version = app.commands.chart.version;
    // The line's shared pass, as the panels drawn after the edit measured it.
    const std::size_t place = 3;
    ASSERT_TRUE(panels::line_pass(app.doc, nodes_.back())->moves[place].measured);
    automation::board_change_watch(app);
    EXPECT_EQ(rv.analyses.count(at), 0u);
    // What the panels and menus measure next no longer holds the dropped analysis.
    const auto pass = panels::line_pass(app.doc, nodes_.back());
    EXPECT_FALSE(pass->moves[place].measured);
    EXPECT_FALSE(pass->moves[place + 1].measured);
    EXPECT_TRUE(app.commands.chart.dirty);
    EXPECT_TRUE(app.commands.chart.recompute);
    EXPECT_EQ(app.commands.chart.version, version);
    rv.analyses[at] = analysed(0.5, 1.0, 100);
    automation::board_change_watch(app);
    EXPECT_EQ(rv.analyses.count(at), 1u);
    // Undone, the position changes back: its analysis goes again.
    ASSERT_TRUE(game::history::undo(app.doc.history, app.doc.game()));
    automation::board_change_watch(app);
    EXPECT_EQ(rv.analyses.count(at), 0u);
    // An edit that leaves the stones as they were (a comment) drops nothing.
    rv.analyses[at] = analysed(0.5, 1.0, 100);
    automation::board_change_watch(app);
    ASSERT_TRUE(game::history::apply(app.doc.history, app.doc.game(), at,
                                     game::command::SetProperty{at, "C", {"a note"}}));
    automation::board_change_watch(app);
    EXPECT_EQ(rv.analyses.count(at), 1u);

    // Moving to another node drops nothing there.
    app.doc.current = nodes_[4];
    automation::board_change_watch(app);
    EXPECT_EQ(rv.analyses.count(nodes_[4]), 1u);

    // A record opened in its place, whose root has the same key and another position.
    game::Game other = nine_by_nine();
    other.set_properties(
        other.root(), sgf::PropertyList{sgf::Property{"SZ", {"9"}}, sgf::Property{"AB", {"ee"}}});
    app.doc.current = nodes_[0];
    automation::board_change_watch(app);
    app.doc.replace_review(std::make_unique<review::Review>(
        review::make(std::move(other), scheduler_, review::ReviewConfig{})));
    ASSERT_EQ(app.doc.current, nodes_[0]);
    app.doc.review().analyses[nodes_[0]] = analysed(0.5, 1.0, 100);
    automation::board_change_watch(app);
    EXPECT_EQ(app.doc.review().analyses.count(nodes_[0]), 1u);
}

// With the Count tool on the last move, the window says the position is being read while the
// engine still has the focus path to search; at 150 visits the engine's guess (every black
// stone dead) is marked and named, and the document's edited mark stays what it was.
TEST_F(Automation, TheCountToolReadsThenMarksTheEnginesGuessLeavingTheEditedMarkAsItWas) {
    for (const bool edited : {false, true}) {
        SCOPED_TRACE(edited);
        App& app = *app_;
        const NodeKey end = nodes_.back();
        app.doc.current = end;
        app.doc.document.unsaved_edits = edited;
        app.commands.territory_done.clear();
        app.commands.tool = input::actions::Action::ToolScore;
        review::Review& rv = app.doc.review();
        ASSERT_TRUE(review::request_visits(rv, nodes_[1], 500));
        rv.analyses[end].ownership = std::vector<float>(81, -1.0F);
        rv.analyses[end].root->visits = 60;
        automation::count_tool_dead_stones(app);
        EXPECT_FALSE(game::has_territory_marks(app.doc.game(), end));
        EXPECT_EQ(count::content_of(app).status_line,
                  std::optional<std::string>("Reading the position for dead stones…"));
        rv.analyses[end].root->visits = 150;
        automation::count_tool_dead_stones(app);
        EXPECT_EQ(game::territory_marks(app.doc.game(), end).size(), 3u);
        EXPECT_EQ(app.doc.document.unsaved_edits, edited);
        EXPECT_EQ(count::content_of(app).status_line,
                  std::optional<std::string>("The engine marked 3 groups dead"));
        // Undone, the marks stay off: the node was decided.
        ASSERT_TRUE(game::history::undo(app.doc.history, app.doc.game()));
        automation::count_tool_dead_stones(app);
        EXPECT_FALSE(game::has_territory_marks(app.doc.game(), end));
        EXPECT_EQ(count::content_of(app).status_line, std::nullopt);
        scheduler_->cancel_all();
        app.doc.history = game::History{};
    }
}

// In a game against the engine, at the engine's turn: nothing while another tool is in hand;
// below the reply's visits it waits for the search to end and for the position's query to be
// done; then it plays its best candidate, once for the position.
TEST_F(Automation, TheEnginesReplyWaitsForItsSearchAndIsPlayedOncePerPosition) {
    App& app = *app_;
    const NodeKey end = nodes_.back();  // after B ee, White to play
    app.doc.current = end;
    app.commands.play.colour = game::Color::Black;
    app.shell.settings.analysis.play_visits = 200;
    review::NodeAnalysis& a = app.doc.review().analyses[end];
    a.complete = false;
    review::Candidate best;
    best.mv = review::CandidateMove::at({4, 2});
    best.order = 0;
    best.visits = 100;
    a.candidates[best.mv] = best;
    const std::size_t nodes = app.doc.game().node_count();

    app.commands.tool = input::actions::Action::ToolScore;
    automation::engine_reply(app);
    EXPECT_EQ(engine_->queries(), 0u);
    app.commands.tool = input::actions::Action::ToolPlay;
    automation::engine_reply(app);
    EXPECT_EQ(engine_->queries(), 1u) << "the reply's search is asked for once";
    automation::engine_reply(app);
    EXPECT_EQ(engine_->queries(), 1u);
    // Ended below the target, while the position's query is still pending.
    app.doc.review().analyses[end].complete = true;
    automation::engine_reply(app);
    EXPECT_EQ(app.doc.game().node_count(), nodes);
    scheduler_->cancel_all();
    automation::engine_reply(app);
    ASSERT_EQ(app.doc.game().node_count(), nodes + 1);
    EXPECT_NE(app.doc.current, end);
    const auto played = app.doc.game().node_move(app.doc.current);
    ASSERT_TRUE(played);
    EXPECT_EQ(played->color, game::Color::White);
    EXPECT_EQ(played->vertex, review::CandidateMove::at({4, 2}));
    // Back at the same position, the engine does not play again.
    app.doc.current = end;
    automation::engine_reply(app);
    EXPECT_EQ(app.doc.game().node_count(), nodes + 1);
    EXPECT_EQ(app.doc.current, end);
}

// Autoplay goes on through its own steps; any other move through the record stops it, and
// the pending step after a guess with it. Before the mend autoplay ran on after a jump.
TEST_F(Automation, AutoplayStopsAtAJumpAndGoesOnThroughItsOwnSteps) {
    App& app = *app_;
    CommandState& cs = app.commands;
    using Move = void (*)(App&);

    struct Case {
        const char* name;
        Move move;
    };

    const Case jumps[] = {
        {"end",
         [](App& a) {
             navigation::go_end(a);
         }},
        {"start",
         [](App& a) {
             navigation::go_start(a);
         }},
        {"back",
         [](App& a) {
             navigation::step(a, -1);
         }},
        {"forward",
         [](App& a) {
             navigation::step(a, 1);
         }},
        {"a node chosen",
         [](App& a) {
             engine::go_to_node(a, a.doc.game().root());
         }},
    };
    for (const Case& c : jumps) {
        SCOPED_TRACE(c.name);
        engine::go_to_node(app, nodes_[1]);
        const auto now = std::chrono::steady_clock::now();
        cs.autoplay_deadline = now;
        cs.guess.advance_deadline = now + std::chrono::hours(1);
        ASSERT_TRUE(automation::autoplay_step(app, now));
        EXPECT_EQ(app.doc.current, nodes_[2]);
        ASSERT_TRUE(cs.autoplay_deadline);
        EXPECT_TRUE(cs.guess.advance_deadline);
        // The node already shown is no move: autoplay runs on.
        engine::go_to_node(app, nodes_[2]);
        ASSERT_TRUE(cs.autoplay_deadline);
        c.move(app);
        EXPECT_NE(app.doc.current, nodes_[2]);
        EXPECT_FALSE(cs.autoplay_deadline);
        EXPECT_FALSE(cs.guess.advance_deadline);
        EXPECT_FALSE(cs.autoplay_last_step);
    }
}

// Open record A with the Pen in hand, guess mode on with a tally, a game against the engine,
// autoplay, an analysis mode and a count under way, then record B: B starts as any record
// does. Before the mend all of it carried over to B.
TEST_F(Automation, ANewRecordStartsWithThePlayToolAndNothingOfTheOldGame) {
    App& app = *app_;
    CommandState& cs = app.commands;
    using input::actions::Action;
    // The Pen as the tool shelf takes it up, and as the commands do.
    app.board_input.tool = *board_tools::tool_of(Action::ToolPen);
    board_tools::follow(app);
    ASSERT_EQ(cs.tool, Action::ToolPen);
    requests::set_guess_mode(app, true);
    cs.guess.tally = board::QuizTally{4.5, 3, 1};
    cs.guess.advance_deadline = std::chrono::steady_clock::now();
    requests::start_playing(app, game::Color::White, nodes_[2]);
    cs.play.replied.insert(nodes_[2]);
    cs.autoplay_deadline = std::chrono::steady_clock::now();
    cs.mode.mode = AnalysisMode::Deeper;
    cs.mode.steps = 5;
    cs.dead_stone_mark = DeadStoneMark{{game::Point{2, 2}}, nodes_[3], 1};
    cs.territory_done.insert(nodes_[3]);
    cs.counting = true;
    cs.count_start = nodes_[3];

    auto loaded = document::load("(;GM[1]FF[4]SZ[9];B[ee];W[cc])", std::nullopt);
    ASSERT_TRUE(loaded);
    files::open_loaded(app, std::move(*loaded), "/records/b.sgf");
    board_tools::follow(app);

    EXPECT_EQ(cs.tool, Action::ToolPlay);
    EXPECT_TRUE(std::holds_alternative<board::tool::Play>(app.board_input.tool));
    EXPECT_FALSE(cs.guess.on);
    EXPECT_EQ(cs.guess.tally, board::QuizTally{});
    EXPECT_EQ(cs.guess.state, board::GuessState::WAITING);
    EXPECT_FALSE(cs.guess.outcome);
    EXPECT_FALSE(cs.guess.advance_deadline);
    EXPECT_FALSE(cs.play.colour);
    EXPECT_TRUE(cs.play.replied.empty());
    EXPECT_FALSE(cs.autoplay_deadline);
    EXPECT_EQ(cs.mode.mode, AnalysisMode::None);
    EXPECT_EQ(cs.mode.steps, 0u);
    EXPECT_EQ(cs.mode.node, app.doc.review().focus);
    EXPECT_FALSE(cs.dead_stone_mark);
    EXPECT_TRUE(cs.territory_done.empty());
    EXPECT_FALSE(cs.counting);
    EXPECT_FALSE(cs.count_start);
}

}  // namespace
}  // namespace moriv::app
