// Every command on a whole App built headlessly: each one either does what it names or is
// greyed where it cannot act; the requests' own effects (zoom, tools, modes, the branch
// clipboard, Copy SGF, full screen, layout undo by step number); and autoplay's timer.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <limits>
#include <set>
#include <thread>

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "moriv/docking/ops.h"
#include "moriv/docking/tree.h"
#include "moriv/game/history.h"
#include "moriv/game/node_properties.h"
#include "moriv/review/review.h"
#include "moriv/review/sgf/record.h"

#include "app/analysis_modes.h"
#include "app/automation.h"
#include "app/availability.h"
#include "app/board_views.h"
#include "app/dock_host.h"
#include "app/engine.h"
#include "app/feedback_submit.h"
#include "app/files.h"
#include "app/frame.h"
#include "app/input/commands.h"
#include "app/input/perform.h"
#include "app/layouts/experience.h"
#include "app/requests.h"
#include "app/startup.h"
#include "app/window_answers.h"
#include "crash/client.h"
#include "panels/players/panel.h"
#include "record_walks.h"
#include "support/fresh_app.h"
#include "support/headless_imgui.h"
#include "support/poll.h"
#include "support/report_endpoint.h"
#include "ui/access.h"

namespace moriv::app {
namespace {

namespace fs = std::filesystem;
namespace dk = moriv::docking;
using namespace std::chrono_literals;
using input::actions::Action;

// A record with a comment behind move 3, a triangle on it, and a fork ahead at move 5.
constexpr std::string_view RECORD =
    "(;GM[1]FF[4]SZ[19]KM[6.5]PB[Black]PW[White];B[pd];W[dp]C[note];B[pp]TR[aa];W[dd];B[fq]"
    "(;W[cn];B[jp])(;W[hq]))";

// What a command can change that a test can see.
struct Seen {
    game::NodeKey current;
    std::size_t nodes = 0;
    std::size_t undo = 0;
    std::size_t redo = 0;
    std::string record;
    board::ViewOptions view;
    std::size_t notices = 0;
    std::string notice;
    float zoom = 1;
    bool quit = false;
    std::string clipboard;
    std::string layout;
    std::size_t popouts = 0;
    std::size_t layout_undo = 0;
    bool maximised = false;
    bool gesture = false;
    std::uint64_t saves = 0;
    Action tool = Action::ToolPlay;
    AnalysisMode mode = AnalysisMode::None;
    bool guessing = false;
    std::optional<game::Color> playing;
    bool autoplay = false;
    std::uint32_t visit_factor = 1;
    bool full_screen = false;
    std::vector<bool> windows;
    bool browser = false;
    bool layout_question = false;
    std::vector<bool> game_windows;
    bool file_dialog = false;
    bool find_bar = false;
    bool operator==(const Seen&) const = default;
};

class Commands : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = testing::test_folder("moriv-commands-" + std::to_string(getpid()) + "-");
        fs::create_directories(dir_ / "data");
        record_ = dir_ / "g.sgf";
        std::ofstream(record_) << RECORD;
    }

    void TearDown() override { fs::remove_all(dir_); }

    std::unique_ptr<App> make_app() {
        startup::StartupOptions opts = testing::data_folder_options(dir_);
        opts.settings.engine.executable = dir_ / "no-such-katago";
        opts.settings.analysis.analyze_on_load = false;
        // One board area, so that what an area command does is plain to see.
        opts.settings.ui.layout = settings::single_board_node();
        opts.file = record_;
        std::unique_ptr<App> app = testing::build_app(std::move(opts));
        if (app)
            frames(*app, 2);
        return app;
    }

    void frames(App& app, int n, const std::vector<KeyPress>& presses = {}) {
        for (int i = 0; i < n; ++i) {
            FrameIo io;
            io.key_presses = presses;
            ui_.frame([&]() { frame::update(app, io); });
            full_screen_ = full_screen_ || io.toggle_fullscreen;
        }
    }

    Seen seen(const App& app) {
        Seen s;
        s.current = app.doc.current;
        s.nodes = app.doc.game().node_count();
        s.undo = app.doc.history.undo.size();
        s.redo = app.doc.history.redo.size();
        s.record = app::files::game_text(app.doc);
        s.view = board_views::current(const_cast<App&>(app));
        s.notices = app.shell.notices.items().size();
        s.notice = s.notices > 0 ? app.shell.notices.items().back().text : "";
        s.zoom = app.shell.settings.display.interface_scale;
        s.quit = app.quit.requested || app.quit.state != QuitState::Idle;
        const char* clip = ImGui::GetClipboardText();
        s.clipboard = clip != nullptr ? clip : "";
        s.layout = dk::tree::to_json(app.docking.layout);
        s.popouts = app.docking.popouts.size();
        s.layout_undo = app.docking.ui.history.undo.size();
        s.maximised = app.docking.layout.maximised.has_value() || app.docking.layout.focus;
        s.gesture = app.docking.ui.gesture_source.has_value();
        s.saves = app.doc.document.saved_state.request;
        const CommandState& cs = app.commands;
        s.tool = cs.tool;
        s.mode = cs.mode.mode;
        s.guessing = cs.guess.on;
        s.playing = cs.play.colour;
        s.autoplay = cs.autoplay_deadline.has_value();
        s.visit_factor = app.shell.engine.visit_factor;
        s.full_screen = full_screen_;
        s.browser = app.browser != nullptr;
        s.layout_question = app.areas.pending_switch.has_value();
        s.game_windows = {app.game_windows.new_game.open, app.game_windows.game_info.open,
                          app.game_windows.reanalyze.open};
        s.file_dialog = app.dialogs.files.busy();
        s.find_bar = app.dialogs.search.open;
        const WindowFlags& w = cs.windows;
        s.windows = {w.new_game,
                     w.open_from_server,
                     w.open_from_url,
                     w.settings,
                     w.engine_setup,
                     w.game_info,
                     w.reanalyze,
                     w.help,
                     w.shortcuts,
                     app.translation.window.open,
                     w.logs,
                     w.credits,
                     w.report_bug,
                     w.suggestion,
                     app.editors.layouts.open,
                     w.find_bar,
                     w.recompute_question,
                     w.updates_asked,
                     w.standard_layout_switch.has_value()};
        return s;
    }

    game::NodeKey at_move(const App& app, std::uint32_t n) {
        const game::Game& g = app.doc.game();
        return g.node_at_move(g.line_end(g.root()), n).value();
    }

    testing::HeadlessImgui ui_;
    fs::path dir_;
    fs::path record_;
    bool full_screen_ = false;
};

// What must be in place before a command has anything to act on.
void prepare(App& app, Action a) {
    ImGui::SetClipboardText("");
    if (a == Action::StopAll)
        app.commands.mode.mode = AnalysisMode::Deeper;
    if (a == Action::ToolPlay)
        input::run(app, Action::ToolPen);
    if (a == Action::ResetView)
        input::run(app, Action::RotateView);
    if (a == Action::Undo)
        input::run(app, Action::Pass);
    if (a == Action::Redo) {
        input::run(app, Action::Pass);
        input::run(app, Action::Undo);
    }
    if (a == Action::CloseWindow)
        input::run(app, Action::ShowLogs);
    if (a == Action::PasteSubtree || a == Action::PasteSgf)
        ImGui::SetClipboardText("(;B[aa];W[bb])");
    if (a == Action::ModeAnalysis)
        app.commands.guess.on = true;
    // An area with the focus, for the area commands.
    app.docking.ui.current_area =
        dk::AreaRef{std::nullopt, dk::tree::leaves(app.docking.layout).front()};
    if (a == Action::ResetLayout || a == Action::MaximizeArea || a == Action::FocusMode) {
        input::run(app, Action::AddLeftColumn);
        app.docking.ui.current_area =
            dk::AreaRef{std::nullopt, dk::tree::leaves(app.docking.layout).front()};
    }
}

// The commands whose windows this build does not draw yet: they say so when run. A window
// that comes takes its command off the list (the test says so).
const std::set<Action> NOT_BUILT_YET = {};

// The frames a greyed command is given to show a change it should not make.
constexpr int GREYED_FRAMES = 5;

TEST_F(Commands, EveryCommandActsOrIsGreyedWhereItCannot) {
    const char* only = std::getenv("MORIV_ONLY");
    for (const Action a : input::actions::all()) {
        SCOPED_TRACE(input::actions::id(a));
        if (only != nullptr && std::to_string(static_cast<int>(a)) != only)
            continue;
        auto app = make_app();
        engine::go_to_node(*app, at_move(*app, 3));
        prepare(*app, a);
        const bool available = input::available(*app, a);
        const Seen before = seen(*app);
        input::run(*app, a);
        if (!available) {
            // Greyed in the menus; the runner still skips the engine's commands without one,
            // which a few frames show changes nothing. Without an engine nothing runs in the
            // background for them, so the frames, not the clock, are what is waited for.
            if (availability::engine_gated(a)) {
                frames(*app, GREYED_FRAMES);
                EXPECT_EQ(seen(*app), before);
            }
            continue;
        }
        // Background work (Copy SGF) lands within a few frames: an available command is
        // waited for until it shows.
        Seen after = seen(*app);
        testing::poll_until([&] { return after != before; },
                            [&] {
                                frames(*app, 1);
                                after = seen(*app);
                            },
                            testing::POLL_LIMIT, 2ms);
        // Saying that it is not built yet is not acting: only the commands whose windows
        // are still to come may say it (and must), every other one acts.
        const bool says_not_yet = after.notices != before.notices &&
                                  after.notice.find("is not available yet") != std::string::npos;
        if (NOT_BUILT_YET.contains(a)) {
            EXPECT_TRUE(says_not_yet) << "built now? take it off the list: " << after.notice;
            continue;
        }
        EXPECT_FALSE(says_not_yet) << after.notice;
        EXPECT_NE(after, before) << "available, but running it changed nothing";
    }
}

TEST_F(Commands, WithoutAReadyEngineTheEngineCommandsAreGreyedAndSkipped) {
    auto app = make_app();
    const auto ctx = availability::full_context(*app);
    ASSERT_FALSE(ctx.engine_ready);
    for (const Action a :
         {Action::Deeper, Action::Sweep, Action::ToggleGuessMode, Action::PlayAsBlack,
          Action::VerifyFindings, Action::ShowReanalyze, Action::RecomputeAnalysis}) {
        SCOPED_TRACE(input::actions::id(a));
        EXPECT_FALSE(availability::enabled(ctx, a));
        input::run(*app, a);
    }
    EXPECT_EQ(app->commands.mode.mode, AnalysisMode::None);
    EXPECT_FALSE(app->commands.guess.on);
    EXPECT_FALSE(app->commands.play.colour);
    // A mode that is on can still be switched off.
    app->commands.mode.mode = AnalysisMode::Sweep;
    EXPECT_TRUE(input::available(*app, Action::Sweep));
    EXPECT_FALSE(input::available(*app, Action::Deeper));
    input::run(*app, Action::Sweep);
    EXPECT_EQ(app->commands.mode.mode, AnalysisMode::None);
}

// A record opened with its analysis: Copy SGF puts that analysis on the clipboard with the
// moves, as a save would write it.
TEST_F(Commands, CopySgfCarriesTheAnalysisTheGameHolds) {
    fs::copy_file(fs::path(MORIV_TEST_DATA_DIR) / "kt_import.sgf", record_,
                  fs::copy_options::overwrite_existing);
    auto app = make_app();
    ASSERT_FALSE(app->doc.review().analyses.empty());
    ImGui::SetClipboardText("");
    input::run(*app, Action::CopySgf);
    testing::poll_until([] { return !std::string(ImGui::GetClipboardText()).empty(); },
                        [&] { frames(*app, 1); });
    const std::string text = ImGui::GetClipboardText();
    EXPECT_NE(text.find("B[ee]"), std::string::npos) << text;
    EXPECT_TRUE(std::any_of(
        std::begin(review::sgf::ANALYSIS_PROPERTIES), std::end(review::sgf::ANALYSIS_PROPERTIES),
        [&](std::string_view id) {
            return text.find("]" + std::string(id) + "[") != std::string::npos ||
                   text.find(";" + std::string(id) + "[") != std::string::npos;
        }))
        << text;
}

// Wherever the record goes whole it is what a save writes, its analysis included: on the
// clipboard by Copy SGF, and as the game attached to a problem report.
TEST_F(Commands, CopySgfAndTheBugReportsGameAreByteForByteWhatASaveWrites) {
    auto app = make_app();
    // The engine's analysis of every position of the line, which the record's moves lack.
    const game::Game& g = app->doc.game();
    for (const game::NodeKey node : g.path_to(g.line_end(g.root()))) {
        review::NodeAnalysis& a = review::analysis_entry(app->doc.review().analyses, node);
        a.root = review::RootInfo{};
        a.root->visits = 120;
        a.root->winrate = 0.46;
        a.root->score_lead = -1.5;
        a.visits_requested = 100;
        a.complete = true;
    }
    ++app->doc.change_counter;
    const fs::path saved = dir_ / "saved.sgf";
    files::start_save(*app, saved);
    ASSERT_TRUE(testing::poll_until([&] { return app->doc.document.path == saved; },
                                    [&] { frames(*app, 1); }));
    std::ifstream in(saved, std::ios::binary);
    const std::string written((std::istreambuf_iterator<char>(in)), {});
    ASSERT_NE(written.find("MVA["), std::string::npos) << "the analysis is saved: " << written;

    ImGui::SetClipboardText("");
    input::run(*app, Action::CopySgf);
    ASSERT_TRUE(testing::poll_until([] { return !std::string(ImGui::GetClipboardText()).empty(); },
                                    [&] { frames(*app, 1); }));
    EXPECT_EQ(std::string(ImGui::GetClipboardText()), written);

    moriv_test::ReportEndpoint endpoint(200);
    ASSERT_TRUE(crash::install({endpoint.address()}));
    app->feedback.bug.text = "It froze";
    app->feedback.bug.sending = true;
    feedback_submit::submit_with_game(
        *app, feedback_flow::Report{feedback_flow::FeedbackKind::Bug, "It froze", std::nullopt});
    const bool delivered =
        testing::poll_until([&] { return !app->feedback.bug.sending; }, [&] { frames(*app, 1); });
    crash::close();
    ASSERT_TRUE(delivered);
    const auto bodies = endpoint.bodies();
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(moriv_test::envelope_attachment(bodies.front()), written);
}

TEST_F(Commands, AvailabilityFollowsTheRecordAndTheZoom) {
    auto app = make_app();
    engine::go_to_node(*app, app->doc.game().root());
    auto ctx = availability::full_context(*app);
    for (const Action a : {Action::StepBack, Action::GoStart, Action::DeleteNode,
                           Action::CutSubtree, Action::PrevComment, Action::ReturnToMainLine,
                           Action::ClearMarks, Action::Undo, Action::Redo, Action::ActualSize}) {
        EXPECT_FALSE(availability::enabled(ctx, a)) << input::actions::id(a);
    }
    EXPECT_TRUE(availability::enabled(ctx, Action::StepForward));
    EXPECT_TRUE(availability::enabled(ctx, Action::NextFork));
    // Without a record context every navigation and edit command is enabled.
    auto bare = availability::command_context(*app);
    EXPECT_TRUE(availability::enabled(bare, Action::StepBack));
    // Autoplay stays enabled at the end of the line while it runs, so it can be stopped.
    engine::go_to_node(*app, app->doc.game().line_end(app->doc.game().root()));
    ctx = availability::full_context(*app);
    EXPECT_FALSE(availability::enabled(ctx, Action::ToggleAutoplay));
    ctx.autoplay = true;
    EXPECT_TRUE(availability::enabled(ctx, Action::ToggleAutoplay));

    struct Zoom {
        float z;
        bool in, out, actual;
    };

    for (const Zoom z : {Zoom{3.0F, false, true, true}, Zoom{0.5F, true, false, true},
                         Zoom{1.0F, true, true, false}, Zoom{1.02F, true, true, true}}) {
        SCOPED_TRACE(z.z);
        app->shell.settings.display.interface_scale = z.z;
        ctx = availability::full_context(*app);
        EXPECT_EQ(availability::enabled(ctx, Action::ZoomIn), z.in);
        EXPECT_EQ(availability::enabled(ctx, Action::ZoomOut), z.out);
        EXPECT_EQ(availability::enabled(ctx, Action::ActualSize), z.actual);
    }
}

// The record's commands ask, on every frame and once per menu item, whether a branch, fork,
// comment or finding lies either way; the answers are kept between frames. Kept answers must
// be the ones walked afresh after every kind of change: the board's node, the line followed,
// an edit, its undo and redo, analyses arriving, the filter, the classes; and nothing changed
// walks nothing again.
TEST_F(Commands, TheRecordsKeptWalksAreTheFreshOnesAfterEveryChange) {
    auto app = make_app();
    ASSERT_TRUE(app);
    OpenDocument& doc = app->doc;
    review::FindingsFilter& filter = app->record_panels.findings_filter;
    const auto agree = [&](const std::string& step) {
        SCOPED_TRACE(step);
        const record_walks::Walks kept = app->record_walks.walks(doc, filter);
        EXPECT_EQ(kept, record_walks::walk(doc, filter));
        // What lies before the node, asked of the tree one question at a time.
        const game::Game& tree = doc.game();
        EXPECT_EQ(kept.has_previous_branch,
                  input::actions::branch_step(tree, doc.current, false).has_value());
        EXPECT_EQ(kept.has_next_branch,
                  input::actions::branch_step(tree, doc.current, true).has_value());
        bool fork = false;
        bool comment = false;
        for (auto n = tree.parent(doc.current); n; n = tree.parent(*n)) {
            fork = fork || tree.entry(*n).children().size() > 1;
            comment = comment || game::comment_of(tree.entry(*n)).has_value();
        }
        EXPECT_EQ(kept.has_previous_fork, fork);
        EXPECT_EQ(kept.has_previous_comment, comment);
        const std::size_t walked = app->record_walks.walk_count();
        EXPECT_EQ(app->record_walks.walks(doc, filter), kept);
        EXPECT_EQ(app->record_walks.walk_count(), walked) << "walked again with nothing changed";
        return kept;
    };
    const auto every_node = [&](const std::string& when) {
        for (const game::NodeKey n : doc.game().all_nodes()) {
            engine::go_to_node(*app, n);
            agree(when + ", node " + std::to_string(n.index));
        }
    };
    every_node("as opened");

    // Analyses with one heavy loss on the main line, as the engine's answers bring them.
    const game::Game& g = doc.game();
    const std::vector<game::NodeKey> line = g.path_to(g.line_end(g.root()));
    review::Review& rv = doc.review();
    for (std::size_t i = 0; i < line.size(); ++i) {
        review::NodeAnalysis& a = review::analysis_entry(rv.analyses, line[i]);
        a.root = review::RootInfo{};
        a.root->score_lead = i == 4 ? 14.0 : 0.5;
        a.root->winrate = 0.5;
        a.root->visits = 400;
        a.complete = true;
    }
    ++doc.change_counter;
    engine::go_to_node(*app, line[1]);
    EXPECT_TRUE(agree("analysed").has_next_finding);
    engine::go_to_node(*app, line.back());
    const record_walks::Walks at_end = agree("analysed, at the end");
    EXPECT_TRUE(at_end.has_previous_finding);
    EXPECT_FALSE(at_end.has_next_finding);
    every_node("analysed");

    struct Filter {
        review::FindingsKind kind;
        std::uint8_t player;
    };

    for (const Filter f :
         {Filter{review::FindingsKind::Mistakes, 0}, Filter{review::FindingsKind::Mistakes, 1},
          Filter{review::FindingsKind::Highlights, review::PLAYER_EITHER},
          Filter{review::FindingsKind::Class, review::PLAYER_EITHER}}) {
        filter = review::FindingsFilter{f.kind, 0, f.player};
        every_node("filter " + std::to_string(static_cast<int>(f.kind)) + "/" +
                   std::to_string(f.player));
    }
    filter = review::FindingsFilter{review::FindingsKind::All, 0, review::PLAYER_EITHER};
    review::ReviewConfig config = rv.config;
    config.classes.thresholds.front() = 20.0;
    review::apply_settings(rv, config);
    every_node("classes changed");

    // An edit off the line, a comment ahead, their undo and redo.
    engine::go_to_node(*app, line[2]);
    auto played = game::history::apply(
        doc.history, doc.game(), doc.current,
        game::command::Play{doc.current, game::Color::White, game::Vertex::at({3, 3})});
    ASSERT_TRUE(played);
    doc.current = *played;
    agree("a new variation");
    ASSERT_TRUE(game::history::apply(doc.history, doc.game(), doc.current,
                                     game::command::SetComment{line.back(), "ahead"}));
    every_node("commented");
    ASSERT_TRUE(game::history::undo(doc.history, doc.game()));
    every_node("comment undone");
    ASSERT_TRUE(game::history::redo(doc.history, doc.game()));
    every_node("comment redone");
    // The line followed forward from a node off its end.
    engine::go_to_node(*app, g.root());
    doc.line_node = *played;
    agree("following the variation");
    EXPECT_GT(app->record_walks.findings_count(), 5u);
}

// The commands the bar's icon strip asks about on every frame read no record field: their
// answers are the same whatever the record fields say, and asking them fills none.
TEST_F(Commands, TheStripsCommandsAnswerWithoutTheRecord) {
    auto app = make_app();
    ASSERT_TRUE(app);
    const availability::CommandContext bare = availability::command_context(*app);
    std::vector<availability::CommandContext> records;
    for (const std::uint8_t parent : {std::uint8_t{0}, std::uint8_t{1}, std::uint8_t{2}}) {
        for (const bool value : {false, true}) {
            availability::CommandContext c = bare;
            c.has_parent = parent;
            static_cast<record_walks::Walks&>(c) = {value, value, value, value, value, value,
                                                    value, value, value, value, value};
            c.has_next_variation = c.has_previous_variation = c.can_search = value;
            c.has_marks = c.has_drawings = c.has_territory = value;
            c.can_guess_dead = c.has_regions = value;
            records.push_back(c);
        }
    }
    std::size_t free = 0;
    for (std::size_t i = 0; i < input::actions::ACTION_COUNT; ++i) {
        const auto a = static_cast<Action>(i);
        if (availability::reads_record(a))
            continue;
        ++free;
        SCOPED_TRACE(input::actions::id(a));
        for (AnalysisMode mode : {AnalysisMode::None, AnalysisMode::Deeper}) {
            app->commands.mode.mode = mode;
            availability::DeferredContext deferred(*app);
            for (availability::CommandContext c : records) {
                c.analysis_mode = static_cast<std::uint8_t>(mode);
                EXPECT_EQ(availability::enabled(c, a), deferred.enabled(a));
                EXPECT_EQ(availability::checked(c, a), deferred.checked(a));
            }
            EXPECT_FALSE(deferred.record_filled());
        }
    }
    EXPECT_EQ(free, 6u);
    availability::DeferredContext deferred(*app);
    EXPECT_EQ(deferred.enabled(Action::StepForward),
              availability::enabled(availability::full_context(*app), Action::StepForward));
    EXPECT_TRUE(deferred.record_filled());
}

// Frames with every menu closed walk nothing of the record, whatever changes; an open menu's
// rows show the record as it is in that frame: after a step, an edit, a new variation and a
// move added outside the history (a followed live game's).
TEST_F(Commands, AClosedMenuBarWalksNothingAndAnOpenMenuShowsTheRecordAsItIs) {
    access::set_listening(true);
    auto app = make_app();
    ASSERT_TRUE(app);
    OpenDocument& doc = app->doc;
    const review::FindingsFilter& filter = app->record_panels.findings_filter;
    const std::size_t go = static_cast<std::size_t>(input::menus::MenuTitle::Go);
    // Each of the Go menu's rows is greyed exactly when the fresh walk says it cannot run.
    const auto rows_agree = [&](const std::string& step) {
        SCOPED_TRACE(step);
        availability::CommandContext fresh = availability::full_context(*app);
        static_cast<record_walks::Walks&>(fresh) = record_walks::walk(doc, filter);
        std::size_t checked = 0;
        for (const input::menus::MenuItem& item : input::menus::MENUS[go].rows) {
            if (item.kind != input::menus::ItemKind::Action)
                continue;
            const std::string label = input::actions::texts(item.action).first;
            for (const access::Node& n : access::last_frame()) {
                if (n.role == access::Role::MenuItem && n.name == label) {
                    EXPECT_EQ(n.disabled.value_or(false),
                              !availability::enabled(fresh, item.action))
                        << label;
                    ++checked;
                }
            }
        }
        EXPECT_GT(checked, 15u);
    };
    const auto closed_walks_nothing = [&](const std::string& step, const auto& change) {
        SCOPED_TRACE(step);
        const std::size_t walked = app->record_walks.walk_count();
        change();
        frames(*app, 3);
        EXPECT_EQ(app->record_walks.walk_count(), walked) << "walked with the menus closed";
        ASSERT_TRUE(frame::open_menu_by_index(*app, go));
        frames(*app, 2);
        rows_agree(step);
        EXPECT_GT(app->record_walks.walk_count(), walked);
        frames(*app, 1, {KeyPress{GLFW_KEY_ESCAPE}});
        frames(*app, 1);
    };
    game::Game& g = doc.game();
    closed_walks_nothing("as opened", [] {});
    closed_walks_nothing("a step", [&] { engine::go_to_node(*app, at_move(*app, 3)); });
    closed_walks_nothing("a comment ahead", [&] {
        ASSERT_TRUE(game::history::apply(doc.history, g, doc.current,
                                         game::command::SetComment{at_move(*app, 5), "ahead"}));
    });
    closed_walks_nothing("a new variation", [&] {
        auto played = game::history::apply(
            doc.history, g, doc.current,
            game::command::Play{doc.current, game::Color::White, game::Vertex::at({3, 3})});
        ASSERT_TRUE(played);
        doc.current = *played;
    });
    closed_walks_nothing("a move outside the history", [&] {
        auto live = game::execute(
            g, game::command::Play{doc.current, game::Color::Black, game::Vertex::at({4, 4})});
        ASSERT_TRUE(live);
        ++doc.change_counter;
    });
    closed_walks_nothing("back to the start", [&] { engine::go_to_node(*app, g.root()); });
    access::set_listening(false);
}

// The chart, the summary, the move controls, the menus and the Moves table of the Advanced
// layout measure the board's line in one pass between them, made again once when an analysis
// arrives and not at all while nothing changes.
TEST_F(Commands, TheAdvancedLayoutMeasuresTheLineOncePerAnalysis) {
    auto app = make_app();
    ASSERT_TRUE(app);
    experience::apply_standard_layout(*app, settings::Experience::Advanced);
    OpenDocument& doc = app->doc;
    const game::Game& g = doc.game();
    const std::vector<game::NodeKey> line = g.path_to(g.line_end(g.root()));
    review::Review& rv = doc.review();
    const auto analyse = [&](double heavy) {
        for (std::size_t i = 0; i < line.size(); ++i) {
            review::NodeAnalysis& a = review::analysis_entry(rv.analyses, line[i]);
            a.root = review::RootInfo{};
            a.root->score_lead = i == 4 ? heavy : 0.5;
            a.root->winrate = 0.5;
            a.root->visits = 400;
            a.complete = true;
        }
        ++doc.change_counter;
    };
    analyse(14.0);
    engine::go_to_node(*app, line.back());
    frames(*app, 2);
    ASSERT_TRUE(app->chart.series);
    const std::size_t passes = doc.lines.passes();
    EXPECT_GE(passes, 1u);
    frames(*app, 3);
    EXPECT_EQ(doc.lines.passes(), passes) << "measured again with nothing changed";
    analyse(20.0);
    frames(*app, 2);
    EXPECT_EQ(doc.lines.passes(), passes + 1);
    // What they show is what the line's own walk finds.
    EXPECT_EQ(app->chart.series->losses[4],
              static_cast<float>(*review::move_loss(g, rv.analyses, line[4])));
    EXPECT_EQ(app->record_walks.walks(doc, app->record_panels.findings_filter),
              record_walks::walk(doc, app->record_panels.findings_filter));
}

// The Players areas keep what they show until the node or the record changes: after a clock
// written, its undo, an edit that bypasses the history (a followed live game's move, clock and
// result) and a step back, what they show is what the record says at the node; an analysis
// arriving changes nothing in the record, and their clocks are not looked up again for it.
TEST_F(Commands, ThePlayersAreasShowTheRecordAsItIsAfterEveryChange) {
    auto app = make_app();
    ASSERT_TRUE(app);
    experience::apply_standard_layout(*app, settings::Experience::Advanced);
    OpenDocument& doc = app->doc;
    const auto shows_the_record = [&](const std::string& step) -> panels::players::PlayersInput {
        SCOPED_TRACE(step);
        frames(*app, 2);
        EXPECT_TRUE(app->editors.players) << "no Players area was drawn";
        if (!app->editors.players)
            return {};
        EXPECT_EQ(app->editors.players->node, doc.current);
        const panels::players::PlayersInput fresh =
            panels::players::players_input(doc.game(), doc.current);
        EXPECT_EQ(app->editors.players->input.black, fresh.black);
        EXPECT_EQ(app->editors.players->input.white, fresh.white);
        return app->editors.players->input;
    };
    const game::NodeKey end = doc.game().line_end(doc.game().root());
    engine::go_to_node(*app, end);
    EXPECT_EQ(shows_the_record("as opened").black.clock.kind,
              panels::players::TimeLeft::Kind::None);
    const panels::players::ClockMemo& memo = app->editors.clocks;
    EXPECT_EQ(memo.nodes_read(), 0u) << "a record without clocks was walked for them";
    const game::NodeKey black_move = end;  // B[jp]
    ASSERT_TRUE(game::history::apply(doc.history, doc.game(), doc.current,
                                     game::command::SetProperty{black_move, "BL", {"65"}}));
    EXPECT_EQ(shows_the_record("a clock written").black.clock.seconds, 65.0);
    ASSERT_TRUE(game::history::undo(doc.history, doc.game()));
    EXPECT_EQ(shows_the_record("undone").black.clock.kind, panels::players::TimeLeft::Kind::None);
    // An edit outside the history moves what a followed live game's does.
    const auto outside_the_history = [&](const game::Command& command) {
        auto done = game::execute(doc.game(), command);
        ASSERT_TRUE(done);
        ++doc.change_counter;
        ++doc.record_edits;
    };
    outside_the_history(game::command::SetProperty{black_move, "BL", {"30"}});
    EXPECT_EQ(shows_the_record("written outside the history").black.clock.seconds, 30.0);
    const std::size_t read = memo.nodes_read();
    review::NodeAnalysis& a = review::analysis_entry(doc.review().analyses, doc.current);
    a.root = review::RootInfo{};
    a.root->visits = 40;
    ++doc.change_counter;
    EXPECT_EQ(shows_the_record("an analysis arrived").black.clock.seconds, 30.0);
    EXPECT_EQ(memo.nodes_read(), read) << "the clocks were looked up again for an analysis";
    outside_the_history(game::command::Play{black_move, game::Color::White, game::Vertex::pass()});
    engine::go_to_node(*app, *doc.game().first_child(black_move));
    EXPECT_EQ(shows_the_record("a live move followed").black.clock.seconds, 30.0);
    EXPECT_GT(memo.nodes_read(), read);
    const std::size_t after_move = memo.nodes_read();
    outside_the_history(game::command::SetProperty{doc.game().root(), "RE", {"W+R"}});
    shows_the_record("a result followed");
    EXPECT_GT(memo.nodes_read(), after_move) << "the result left the clocks of the record before";
    engine::go_to_node(*app, *doc.game().parent(black_move));
    shows_the_record("a step back");
}

TEST_F(Commands, ZoomMovesInStepsOfFiveHundredthsWithinItsBounds) {
    struct Case {
        float from;
        Action action;
        float to;
    };

    auto app = make_app();
    for (const Case c :
         {Case{1.0F, Action::ZoomIn, 1.05F}, Case{2.98F, Action::ZoomIn, 3.0F},
          Case{0.52F, Action::ZoomOut, 0.5F}, Case{0.5F, Action::ZoomOut, 0.5F},
          Case{1.02F, Action::ZoomIn, 1.05F}, Case{2.4F, Action::ActualSize, 1.0F}}) {
        SCOPED_TRACE(c.from);
        app->shell.settings.display.interface_scale = c.from;
        input::command(c.action).on_app(*app);
        EXPECT_NEAR(app->shell.settings.display.interface_scale, c.to, 1e-6);
    }
    // A scale that is not a number zooms from 100%.
    EXPECT_NEAR(requests::zoomed(std::numeric_limits<float>::quiet_NaN(), 1), 1.05F, 1e-6);
    // The frame draws at the zoom.
    app->shell.settings.display.interface_scale = 1.25F;
    frames(*app, 1);
    EXPECT_FLOAT_EQ(ImGui::GetIO().FontGlobalScale, 1.25F);
}

TEST_F(Commands, ToolsRegionToolsAndTheCountTool) {
    auto app = make_app();
    const auto choose = [&](std::initializer_list<Action> list) {
        for (const Action a : list)
            input::run(*app, a);
        return app->commands.tool;
    };
    EXPECT_EQ(choose({Action::Region}), Action::Region);
    EXPECT_EQ(choose({Action::Region}), Action::ToolPlay);
    EXPECT_EQ(choose({Action::ToolPen, Action::ToolScore}), Action::ToolScore);
    EXPECT_EQ(choose({Action::ToolScore}), Action::ToolPen);
    EXPECT_EQ(choose({Action::ToolScore, Action::ToolPen, Action::ToolScore, Action::ToolScore}),
              Action::ToolPen);
    EXPECT_EQ(availability::checked(availability::full_context(*app), Action::ToolPen), 1);
}

TEST_F(Commands, ModesOfPlayAndGuessing) {
    auto app = make_app();
    // The engine is not ready here; the requests themselves are what is tested.
    requests::play_as(*app, game::Color::White);
    EXPECT_EQ(app->commands.play.colour, game::Color::White);
    app->commands.guess.on = true;
    requests::back_to_analysis(*app);
    EXPECT_FALSE(app->commands.play.colour);
    EXPECT_FALSE(app->commands.guess.on);
    requests::play_as(*app, game::Color::Black);
    requests::play_as(*app, game::Color::Black);
    EXPECT_FALSE(app->commands.play.colour);
    requests::toggle_guess_mode(*app);
    EXPECT_TRUE(app->commands.guess.on);
    EXPECT_EQ(app->commands.tool, Action::ToolPlay);
}

// The board handlers of one batch run first, against one context; the App's (Copy Branch)
// run once the batch has moved the application, wherever they stood in it.
TEST_F(Commands, AppHandlersRunAfterTheBatchsBoardHandlers) {
    auto app = make_app();
    engine::go_to_node(*app, app->doc.game().root());
    ImGui::SetClipboardText("");
    input::run_commands(*app, {Action::GoEnd, Action::CopySubtree, Action::StepBack});
    EXPECT_EQ(app->doc.current, at_move(*app, 6));
    const std::string copied = ImGui::GetClipboardText();
    EXPECT_NE(copied.find("W[cn]"), std::string::npos);
    EXPECT_NE(copied.find("B[jp]"), std::string::npos);
    EXPECT_EQ(copied.find("B[fq]"), std::string::npos);
}

TEST_F(Commands, TheBranchClipboardCopiesCutsAndPastes) {
    auto app = make_app();
    const game::NodeKey side = app->doc.game().entry(at_move(*app, 5)).children()[1];
    engine::go_to_node(*app, side);
    input::run(*app, Action::CopySubtree);
    EXPECT_NE(std::string(ImGui::GetClipboardText()).find("W[hq]"), std::string::npos);
    EXPECT_EQ(std::string(ImGui::GetClipboardText()).find("B[fq]"), std::string::npos);
    const std::size_t nodes = app->doc.game().node_count();
    input::run(*app, Action::CutSubtree);
    EXPECT_EQ(app->doc.game().node_count(), nodes - 1);
    EXPECT_EQ(app->doc.current, at_move(*app, 5));
    EXPECT_TRUE(app->doc.document.unsaved_edits);
    input::run(*app, Action::PasteSubtree);
    EXPECT_EQ(app->doc.game().node_count(), nodes);
    EXPECT_EQ(app->doc.game().node_move(app->doc.current)->point(), (game::Point{7, 16}));
    // A cut of the root is refused with its reason and leaves the branch copied and in place.
    engine::go_to_node(*app, app->doc.game().root());
    input::run(*app, Action::CutSubtree);
    EXPECT_EQ(app->doc.game().node_count(), nodes);
    EXPECT_EQ(app->shell.notices.items().back().text, "The start of the game cannot be deleted");
    EXPECT_NE(std::string(ImGui::GetClipboardText()).find("PB[Black]"), std::string::npos);
    // Text that is no SGF pastes nothing and says so.
    ImGui::SetClipboardText("hello");
    input::run(*app, Action::PasteSubtree);
    EXPECT_EQ(app->doc.game().node_count(), nodes);
    EXPECT_EQ(app->shell.notices.items().back().text,
              "Could not paste a branch: the clipboard holds no moves");
}

TEST_F(Commands, CopySgfPutsTheWholeRecordOnTheClipboardFromItsTask) {
    auto app = make_app();
    ImGui::SetClipboardText("");
    input::run(*app, Action::CopySgf);
    testing::poll_until([] { return !std::string(ImGui::GetClipboardText()).empty(); },
                        [&] { frames(*app, 1); });
    const std::string text = ImGui::GetClipboardText();
    EXPECT_NE(text.find("PB[Black]"), std::string::npos);
    EXPECT_NE(text.find("W[hq]"), std::string::npos);
    EXPECT_NE(text.find("AP["), std::string::npos);  // as a save writes it
    // The record is read off the UI thread; its answer lands within a few frames.
    auto frames_until = [&](auto done) {
        testing::poll_until(done, [&] { frames(*app, 1); });
    };
    // Pasting it back as a record opens it in place of the game.
    engine::go_to_node(*app, app->doc.game().root());
    input::run(*app, Action::DeleteNode);
    ASSERT_FALSE(app->doc.document.origin.has_value()) << "the record came from a file";
    input::run(*app, Action::PasteSgf);
    frames_until([&]() { return app->doc.document.origin.has_value(); });
    EXPECT_EQ(app->doc.game().node_count(), 9u);
    EXPECT_FALSE(app->window_requests.replacement);
    // Over unsaved edits the paste waits behind "Replace this game?" instead.
    app->doc.document.unsaved_edits = true;
    input::run(*app, Action::PasteSgf);
    frames_until([&]() { return app->window_requests.replacement.has_value(); });
    ASSERT_TRUE(app->window_requests.replacement);
    EXPECT_EQ(app->window_requests.replacement->source.origin, windows::ReplaceOrigin::Pasted);
    EXPECT_EQ(app->window_requests.replacement->source.nodes, 9u);
    EXPECT_TRUE(app->doc.document.origin.has_value());
}

TEST_F(Commands, FullScreenIsCarriedOutByTheWindowOnce) {
    auto app = make_app();
    input::run(*app, Action::ToggleFullscreen);
    FrameIo io;
    ui_.frame([&]() { frame::update(*app, io); });
    EXPECT_TRUE(io.toggle_fullscreen);
    FrameIo next;
    ui_.frame([&]() { frame::update(*app, next); });
    EXPECT_FALSE(next.toggle_fullscreen);
}

TEST_F(Commands, UndoAndRedoGoByStepNumberAcrossTheRecordAndTheLayout) {
    auto app = make_app();
    engine::go_to_node(*app, app->doc.game().line_end(app->doc.game().root()));
    const std::string layout = dk::tree::to_json(app->docking.layout);
    input::run(*app, Action::Pass);  // a record step
    app->docking.ui.current_area =
        dk::AreaRef{std::nullopt, dk::tree::leaves(app->docking.layout).front()};
    input::run(*app, Action::AddLeftColumn);  // a newer layout step
    ASSERT_NE(dk::tree::to_json(app->docking.layout), layout);
    const std::size_t nodes = app->doc.game().node_count();
    input::run(*app, Action::Undo);
    EXPECT_EQ(dk::tree::to_json(app->docking.layout), layout);
    EXPECT_EQ(app->doc.game().node_count(), nodes);
    input::run(*app, Action::Undo);
    EXPECT_EQ(app->doc.game().node_count(), nodes - 1);
    // Redo in the order undone: the record step first, then the layout's.
    input::run(*app, Action::Redo);
    EXPECT_EQ(app->doc.game().node_count(), nodes);
    EXPECT_EQ(dk::tree::to_json(app->docking.layout), layout);
    input::run(*app, Action::Redo);
    EXPECT_NE(dk::tree::to_json(app->docking.layout), layout);
    // A new record edit after an undone layout step ends that redo.
    input::run(*app, Action::Undo);
    EXPECT_TRUE(input::available(*app, Action::Redo));
    input::run(*app, Action::Pass);
    input::run(*app, Action::StepBack);
    input::run(*app, Action::Pass);
    EXPECT_FALSE(availability::full_context(*app).can_redo);
}

TEST_F(Commands, AutoplayStepsOnItsTimerAndStopsAtTheEnd) {
    auto app = make_app();
    engine::go_to_node(*app, at_move(*app, 5));
    app->shell.settings.ui.autoplay_interval_ms = 1000;
    input::run(*app, Action::ToggleAutoplay);
    const auto t0 = std::chrono::steady_clock::now();
    auto due = automation::autoplay_step(*app, t0);
    EXPECT_EQ(app->doc.game().entry(app->doc.current).move_number(), 6u);
    ASSERT_TRUE(due);
    EXPECT_EQ(*due, t0 + 1000ms);
    // Not yet due: nothing moves.
    automation::autoplay_step(*app, t0 + 500ms);
    EXPECT_EQ(app->doc.game().entry(app->doc.current).move_number(), 6u);
    automation::autoplay_step(*app, t0 + 1000ms);
    EXPECT_EQ(app->doc.game().entry(app->doc.current).move_number(), 7u);
    // At the end of the line autoplay stops by itself.
    EXPECT_FALSE(automation::autoplay_step(*app, t0 + 2000ms));
    EXPECT_FALSE(app->commands.autoplay_deadline);
}

// A 9x9 position whose black stone the engine's ownership gives to White.
void own_everything_white(App& app, game::NodeKey node, std::uint32_t visits) {
    review::NodeAnalysis& a = review::analysis_entry(app.doc.review().analyses, node);
    a.root = review::RootInfo{};
    a.root->visits = visits;
    a.ownership = std::vector<float>(81, -1.0F);
}

TEST_F(Commands, GuessDeadStonesNeedsEnoughAnalysis) {
    std::ofstream(record_) << "(;GM[1]SZ[9];B[ee];W[cc])";
    auto app = make_app();
    const game::NodeKey end = app->doc.game().line_end(app->doc.game().root());
    engine::go_to_node(*app, end);
    EXPECT_FALSE(input::available(*app, Action::AutoMarkDead));
    requests::auto_mark_dead(*app);
    EXPECT_EQ(app->shell.notices.items().back().text, "Not enough analysis to mark dead stones");
    own_everything_white(*app, end, 39);
    EXPECT_FALSE(input::available(*app, Action::AutoMarkDead));
    own_everything_white(*app, end, 40);
    ASSERT_TRUE(input::available(*app, Action::AutoMarkDead));
    input::run(*app, Action::AutoMarkDead);
    EXPECT_EQ(game::territory_marks(app->doc.game(), end), (std::vector<game::Point>{{4, 4}}));
    ASSERT_TRUE(app->commands.dead_stone_mark);
    EXPECT_EQ(app->commands.dead_stone_mark->chains, 1u);
    EXPECT_TRUE(app->commands.territory_done.contains(end));
    // And Clear Dead Stones takes them off again.
    input::run(*app, Action::ClearDead);
    EXPECT_FALSE(game::has_territory_marks(app->doc.game(), end));
}

TEST_F(Commands, TheCountToolGuessesDeadStonesOnceWithoutMarkingTheDocumentEdited) {
    std::ofstream(record_) << "(;GM[1]SZ[9];B[ee];W[cc])";
    auto app = make_app();
    const game::NodeKey end = app->doc.game().line_end(app->doc.game().root());
    engine::go_to_node(*app, end);
    input::run(*app, Action::ToolScore);
    own_everything_white(*app, end, 39);
    frames(*app, 2);
    EXPECT_FALSE(game::has_territory_marks(app->doc.game(), end));
    own_everything_white(*app, end, 100);
    frames(*app, 1);
    EXPECT_TRUE(game::has_territory_marks(app->doc.game(), end));
    EXPECT_FALSE(app->doc.document.unsaved_edits);
    // Undoing the marks (which fills the redo history) does not bring them back.
    input::run(*app, Action::Undo);
    frames(*app, 3);
    EXPECT_FALSE(game::has_territory_marks(app->doc.game(), end));
}

TEST_F(Commands, CreditsTogglesAboutOpensItAndCloseWindowClosesTheWindowInFront) {
    auto app = make_app();
    const std::size_t notices = app->shell.notices.items().size();
    input::run(*app, Action::ShowCredits);
    EXPECT_TRUE(app->commands.windows.credits);
    input::run(*app, Action::ShowCredits);
    EXPECT_FALSE(app->commands.windows.credits);
    input::run(*app, Action::ShowAbout);
    input::run(*app, Action::ShowAbout);
    EXPECT_TRUE(app->commands.windows.credits);
    EXPECT_EQ(app->shell.notices.items().size(), notices);  // both are built: no notice
    app->commands.windows.credits = false;
    // Close Window closes the window in front, never the main window.
    input::run(*app, Action::ShowLogs);
    input::run(*app, Action::CloseWindow);
    EXPECT_FALSE(app->commands.windows.logs);
    EXPECT_FALSE(app->quit.requested);
}

TEST_F(Commands, WindowAnswersOpenWhatTheyNameAndKeepTheExperience) {
    auto app = make_app();
    app->commands.windows.shortcuts = true;
    window_answers::shortcuts_customize(*app);
    EXPECT_FALSE(app->commands.windows.shortcuts);
    EXPECT_TRUE(app->commands.windows.settings);
    EXPECT_EQ(app->commands.windows.settings_tab, 4);
    // A new experience level is asked for; the settings keep the old one until it is in force.
    app->shell.settings.ui.experience = settings::Experience::Developer;
    window_answers::experience_changed(*app, settings::Experience::Simple,
                                       settings::Experience::Developer);
    EXPECT_EQ(app->shell.settings.ui.experience, settings::Experience::Simple);
    EXPECT_EQ(app->commands.windows.standard_layout_switch, 2);
    // A help page's commands run.
    window_answers::help_commands(*app, {Action::RotateView, Action::GoStart});
    EXPECT_EQ(board_views::current(*app).turns, 1);
    EXPECT_EQ(app->doc.current, app->doc.game().root());
}

TEST_F(Commands, FixedSizeTellsASplitWithoutAFixedHalfFromNoSplit) {
    auto app = make_app();
    const auto focus_first = [&] {
        app->docking.ui.current_area =
            dk::AreaRef{std::nullopt, dk::tree::leaves(app->docking.layout).front()};
    };
    focus_first();
    // The only area has no parent split: nothing to fix.
    EXPECT_EQ(availability::full_context(*app).fixed_half, 2);
    EXPECT_FALSE(input::available(*app, Action::ToggleFixedSize));
    input::run(*app, Action::AddLeftColumn);
    frames(*app, 2);  // the fixed size is measured on the areas as drawn
    focus_first();
    // A half of a split whose size is free can be fixed, and then reads as the fixed half.
    auto ctx = availability::full_context(*app);
    EXPECT_EQ(ctx.fixed_half, 0);
    EXPECT_EQ(availability::checked(ctx, Action::ToggleFixedSize), 0);
    ASSERT_TRUE(input::available(*app, Action::ToggleFixedSize));
    input::run(*app, Action::ToggleFixedSize);
    ctx = availability::full_context(*app);
    EXPECT_EQ(ctx.fixed_half, 1);
    EXPECT_EQ(availability::checked(ctx, Action::ToggleFixedSize), 1);
}

TEST_F(Commands, RecomputeAnalysisAsksFirstOnlyWhenThereIsAnalysisToLose) {
    auto app = make_app();
    const std::uint64_t before = app->doc.change_counter;
    requests::recompute_analysis(*app);
    EXPECT_FALSE(app->commands.windows.recompute_question);
    EXPECT_GT(app->doc.change_counter, before);
    review::analysis_entry(app->doc.review().analyses, app->doc.current).root = review::RootInfo{};
    requests::recompute_analysis(*app);
    EXPECT_TRUE(app->commands.windows.recompute_question);
    EXPECT_FALSE(app->doc.review().analyses.empty());
}

TEST_F(Commands, FindingStepsStopOnThePositionBeforeEachFinding) {
    std::ofstream(record_) << "(;GM[1]SZ[9];B[ee];W[cc];B[gg];W[cg];B[gc];W[dd];B[ff])";
    auto app = make_app();
    const game::Game& g = app->doc.game();
    const auto line = g.path_to(g.line_end(g.root()));
    // Black's lead after each move: White's second move and Black's third lose heavily.
    const double leads[] = {0.0, 0.5, 0.5, 0.8, 9.0, 1.0, 1.0, 1.2};
    review::Review& rv = app->doc.review();
    for (std::size_t i = 0; i < line.size(); ++i) {
        review::NodeAnalysis& a = review::analysis_entry(rv.analyses, line[i]);
        a.root = review::RootInfo{};
        a.root->score_lead = leads[i];
        a.root->winrate = 0.5;
        a.root->visits = 500;
        a.complete = true;
    }
    rv.focus = line.back();
    const auto found = review::findings(rv, app->record_panels.findings_filter);
    ASSERT_GE(found.size(), 2u);
    const game::NodeKey first = found[0].node;
    const game::NodeKey second = found[1].node;
    // The two findings follow each other: the stop before the second is the first itself.
    ASSERT_EQ(g.parent(second), first);
    engine::go_to_node(*app, g.root());
    input::run(*app, Action::NextMistake);
    EXPECT_EQ(app->doc.current, g.parent(first));
    // From the position before a finding, the next stop is before the one after it.
    input::run(*app, Action::NextMistake);
    EXPECT_EQ(app->doc.current, g.parent(second));
    // Back from a finding itself goes to the position before it.
    engine::go_to_node(*app, second);
    input::run(*app, Action::PrevMistake);
    EXPECT_EQ(app->doc.current, g.parent(second));
    input::run(*app, Action::PrevMistake);
    EXPECT_EQ(app->doc.current, g.parent(first));
}

TEST(AutoplayDeadline, AHugeIntervalSaturatesInsteadOfWrapping) {
    using Clock = automation::Clock;
    const Clock::time_point now = Clock::now();
    for (const std::uint64_t ms : {std::numeric_limits<std::uint64_t>::max(),
                                   std::uint64_t{1} << 63, std::uint64_t{1} << 44}) {
        SCOPED_TRACE(ms);
        const Clock::time_point due = automation::deadline_after(now, ms);
        EXPECT_EQ(due, Clock::time_point::max());
        EXPECT_GT(due, now);
    }
    EXPECT_EQ(automation::deadline_after(now, 250), now + 250ms);
    EXPECT_EQ(automation::deadline_after(Clock::time_point::max() - 1ms, 5),
              Clock::time_point::max());
}

TEST_F(Commands, ModesEndWithTheirReasonAndTheVisitFactorDoubles) {
    auto app = make_app();
    // The stand-by engine refuses every request: Analyze Deeper ends at once and says why.
    analysis_modes::select_mode(*app, AnalysisMode::Deeper);
    EXPECT_EQ(app->commands.mode.mode, AnalysisMode::None);
    ASSERT_FALSE(app->shell.notices.items().empty());
    EXPECT_EQ(app->shell.notices.items().back().text,
              "Deeper analysis stopped: the engine refused the request");
    // Find Alternatives and Analyze Whole Game end the same way on their first step.
    analysis_modes::select_mode(*app, AnalysisMode::Sweep);
    EXPECT_EQ(app->shell.notices.items().back().text,
              "Whole-game analysis stopped: the engine refused the request");
    // Verify Findings with no findings reports none and raises nothing.
    analysis_modes::verify_findings(*app);
    EXPECT_EQ(app->shell.engine.visit_factor, 1u);
    for (int i = 0; i < 40; ++i)
        analysis_modes::double_visit_limit(*app);
    EXPECT_EQ(app->shell.engine.visit_factor, 4294967295u);
}

TEST(AnalysisModes, VisitFactorSaturates) {
    EXPECT_EQ(analysis_modes::saturating_product(65536, 65536), 4294967295u);
    EXPECT_EQ(analysis_modes::saturating_product(500, 4), 2000u);
}

}  // namespace
}  // namespace moriv::app
