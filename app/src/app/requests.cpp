/*
 * Carries out the commands a user gives: edits and copies of the open game, tools and play modes,
 * the dock layout and windows. Board edits pass through a BoardContext, which is built from the
 * current node, receives one input action and then hands its marks and cursor back to the App in
 * `finish`. Other requests set state in `app.commands`, call the docking operations on a Dock
 * built for that one call, or start a background task whose result comes back as an event. The
 * tool, the guess mode, playing a colour and autoplay share `app.commands`, so starting one often
 * has to clear another.
 */
#include "app/requests.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>

#include <imgui.h>

#include "moriv/docking/ops.h"
#include "moriv/docking/tree.h"
#include "moriv/game/board.h"
#include "moriv/game/record.h"
#include "moriv/review/review.h"
#include "moriv/review/territory.h"
#include "moriv/sgf/parser.h"
#include "moriv/sgf/writer.h"

#include "app/analysis_modes.h"
#include "app/app.h"
#include "app/availability.h"
#include "app/background.h"
#include "app/board_views.h"
#include "app/clipboard/paste.h"
#include "app/dock_host.h"
#include "app/engine.h"
#include "app/engine_status_ui.h"
#include "app/events.h"
#include "app/file_browser.h"
#include "app/files.h"
#include "app/input/open_file.h"
#include "app/input/perform.h"
#include "app/input/save_dialogs.h"
#include "app/layouts/experience.h"
#include "app/opinion.h"
#include "app/panels/find_bar/find_app.h"
#include "app/quit_guard.h"
#include "app/training/app_training.h"
#include "app/translate_flow.h"
#include "app/windows/game_windows.h"
#include "app/windows/layouts_window.h"
#include "app/windows/open_from_server.h"
#include "app/windows/requests.h"
#include "areas.h"
#include "clipboard/paste.h"
#include "describe.h"
#include "i18n/i18n.h"
#include "layouts/experience.h"
#include "widgets/frame.h"
#include "windows/open_from_url/window.h"

namespace moriv::app::requests {
namespace {

namespace dk = moriv::docking;
using input::actions::Action;

// Narrower than `stop_all`: the pending guess and the deepening of findings are left as they are.
void end_analysis_mode(App& app) {
    review::stop_all(app.doc.review());
    analysis_modes::reset_mode_state(app);
}

}  // namespace

// The document's history takes its numbers from the layout history's counter, so the steps of both
// fall in one sequence and can be ordered against each other. The callback holds its own `counter`
// and does not refer to the App.
void link_histories(App& app) {
    app.doc.history.set_numbering(
        [counter = app.docking.ui.history.counter()] { return counter->take(); });
}

// The comma expression links the histories before `app` is bound, so an edit made through this
// context is numbered from the shared counter whatever ran before it.
BoardContext::BoardContext(App& a)
    : app((link_histories(a), a)),
      cursor(a.doc.current),
      ctx(board_views::action_context(a, cursor)) {}

// Only `ctx.cursor` is moved; `cursor` still holds the document's current node. Since `finish`
// goes to `ctx.cursor`, the view ends at `node` unless the action moves on from there.
BoardContext::BoardContext(App& a, game::NodeKey node) : BoardContext(a) {
    ctx.cursor = node;
}

// Has to follow the action: until then the marks and the new cursor exist only in `ctx`. Marks are
// raised here and never lowered, so one set earlier in the same frame survives.
void BoardContext::finish() {
    // The marks are the frame's to take: the chart follows a changed tree.
    app.commands.board_changed = app.commands.board_changed || ctx.views_stale;
    if (ctx.tree_stale) {
        app.commands.tree_stale = true;
        app.commands.chart.dirty = true;
    }
    // Cleared once passed on, so a second `finish` on this context does not report the same change
    // again.
    ctx.views_stale = false;
    ctx.tree_stale = false;
    // A deleted node is gone from the game: never go to it.
    const game::NodeKey target =
        app.doc.game().is_attached(ctx.cursor) ? ctx.cursor : app.doc.game().root();
    engine::go_to_node(app, target);
}

// A step of 0 means back to normal size whatever the scale was; other steps go through the same
// function that availability uses.
float zoomed(float scale, int step) {
    if (step == 0)
        return 1.0F;
    return availability::zoom_step(scale, step);
}

// Gives nothing unless the node has an analysis with both a root result and an ownership map.
// `auto_mark_dead` takes the points as the dead stones.
std::optional<std::vector<game::Point>> node_territory(const App& app, game::NodeKey node) {
    const review::Review& rv = app.doc.review();
    const auto it = rv.analyses.find(node);
    if (it == rv.analyses.end() || !it->second.root || !it->second.ownership)
        return std::nullopt;
    // A node with exactly the minimum number of visits is accepted.
    if (it->second.root->visits < DEAD_STONE_MIN_VISITS)
        return std::nullopt;
    return review::territory::from_ownership(*app.doc.game().position(node), *it->second.ownership,
                                             0.55F);
}

// The text is made at once on the calling thread, from the current node down, so the branch may be
// deleted as soon as this returns.
void copy_branch(App& app) {
    const std::string text = sgf::to_text(game::subtree_to_sgf(app.doc.game(), app.doc.current));
    ImGui::SetClipboardText(text.c_str());
    app.shell.notices.info(i18n::tr("board-notice-branch-copied"));
}

void cut_branch(App& app) {
    BoardContext board(app);
    input::actions::perform(Action::DeleteNode, board.ctx);
    board.finish();
}

// The record is captured here, before the task starts, so edits made while the text is being
// written do not reach the clipboard. The clipboard itself is set later, in `record_copied`.
void copy_sgf(App& app) {
    if (!app.work || !app.work->runtime) {
        app.shell.notices.warn(
            i18n::tr("board-notice-copy-failed", {{"error", "no background runtime"}}));
        return;
    }
    using Text = Result<std::string, std::string>;
    runtime::spawn_named<Text>(
        app.work->runtime->handle(), "copy", std::nullopt, app.work->events,
        [copy = files::record_copy(app)]() mutable -> Text {
            // The lambda is `mutable` so that the record can be moved out instead of copied; it
            // can therefore run only once.
            return document::record_text(std::move(copy));
        },
        [](Text r) -> AppEvent {
            if (!r)
                return event::RecordCopied{std::nullopt, r.error()};
            return event::RecordCopied{std::move(*r), std::nullopt};
        },
        [](const TaskFailure& f) -> AppEvent {
            // A task that itself failed is turned into the same event as a writer's error, so
            // `record_copied` handles both alike.
            return event::RecordCopied{std::nullopt, display(f)};
        });
}

void record_copied(App& app,
                   std::optional<std::string> text,
                   const std::optional<std::string>& failure) {
    // A missing text counts as a failure even without a reason; the notice then carries an empty
    // one.
    if (failure || !text) {
        app.shell.notices.warn(
            i18n::tr("board-notice-copy-failed", {{"error", failure.value_or("")}}));
        return;
    }
    ImGui::SetClipboardText(text->c_str());
    app.shell.notices.info(i18n::tr("board-notice-record-copied"));
}

void paste_branch(App& app) {
    clipboard::request_paste(app, true);
}

void paste_sgf(App& app) {
    clipboard::request_paste(app, false);
}

// Stops the review of the open game only; `stop_all_work` adds the training.
void stop_all(App& app) {
    review::Review& rv = app.doc.review();
    review::stop_all(rv);
    rv.pending_guess.reset();
    analysis_modes::reset_mode_state(app);
    // Nothing the frame does afterwards asks again for what was stopped: the findings are not
    // deepened once more. In a game against the engine, a reply search cut short ends in the
    // best move found so far, as the time limit does.
    app.commands.findings_deepen_pending = false;
    app.commands.findings_deepen_tries = 0;
}

void auto_mark_dead(App& app) {
    const game::NodeKey node = app.doc.current;
    auto dead = node_territory(app, node);
    if (!dead) {
        app.shell.notices.warn(i18n::tr("board-notice-too-little-for-dead"));
        return;
    }
    // Entered only once there was enough analysis, so a node refused with the notice above stays
    // out of the set.
    app.commands.territory_done.insert(node);
    mark_dead_stones(app, node, std::move(*dead));
}

// `points` may name several stones of one chain and empty points too. The chains are counted for
// the mark, while the action receives the list unchanged.
void mark_dead_stones(App& app, game::NodeKey node, std::vector<game::Point> points) {
    const auto position = app.doc.game().position(node);
    std::set<game::Point> covered;
    std::size_t chains = 0;
    for (const game::Point p : points) {
        // With two points in one chain, a third in another and a fourth empty, the second is
        // already covered and the fourth is skipped, which leaves `chains` at 2.
        if (covered.contains(p) || position->at(p) == 0)
            continue;
        for (const game::Point q : game::board::chain_at(*position, p))
            covered.insert(q);
        ++chains;
    }
    // Reset first, so a call that finds no chain also takes down the mark of an earlier one. The
    // mark copies `points`, which is moved from only further down.
    app.commands.dead_stone_mark.reset();
    if (chains != 0)
        app.commands.dead_stone_mark = DeadStoneMark{points, node, chains};
    BoardContext board(app, node);
    input::actions::set_dead_stones(board.ctx, std::move(points));
    board.finish();
}

// Answers the parent of a finding, not the finding itself, and nothing when there is no further
// one in that direction.
std::optional<game::NodeKey> step_to_finding(const App& app, bool forward) {
    const review::Review& rv = app.doc.review();
    const game::Game& g = app.doc.game();
    const review::FindingsFilter& filter = app.record_panels.findings_filter;
    const game::NodeKey at = app.doc.current;
    // The position before a finding, where its move is about to be played.
    if (forward) {
        // With findings at moves 10 and 20 and the view at move 9, the next finding is 10, whose
        // parent is the node already shown. Without the second search the step would stay there;
        // with it, the answer is move 19.
        auto next = review::next_finding(rv, at, filter);
        if (next && g.parent(*next) == at)
            next = review::next_finding(rv, *next, filter);
        return next ? g.parent(*next) : std::nullopt;
    }
    // Standing on a finding, the first step back shows the position before it: from move 10 to
    // move 9. From 9 the search below looks for an earlier finding.
    if (const auto parent = g.parent(at); parent && review::next_finding(rv, *parent, filter) == at)
        return parent;
    const auto previous = review::previous_finding(rv, at, filter);
    return previous ? g.parent(*previous) : std::nullopt;
}

void step_finding(App& app, bool forward) {
    // Where the findings are would tell the engine's verdicts while they are held back.
    if (opinion::hidden(app) != opinion::Hidden::Visible)
        return;
    if (auto n = step_to_finding(app, forward))
        engine::go_to_node(app, *n);
}

void select_tool(App& app, Action tool) {
    CommandState& cs = app.commands;
    if (tool == Action::ToolScore) {
        // The score tool is a switch: the first choice remembers the tool in use, the second
        // brings it back.
        if (cs.tool == Action::ToolScore) {
            cs.tool = cs.tool_before_count;
            cs.tool_before_count = Action::ToolPlay;
        } else {
            cs.tool_before_count = cs.tool;
            cs.tool = Action::ToolScore;
        }
        return;
    }
    cs.tool = tool;
}

// Choosing the active region tool again returns to ToolPlay, not to the tool used before it. A
// drag under way is dropped in either case.
void start_region_tool(App& app, Action tool) {
    CommandState& cs = app.commands;
    app.board_input.region_drag.reset();
    cs.tool = cs.tool == tool ? Action::ToolPlay : tool;
}

void set_guess_mode(App& app, bool on) {
    board::GuessState& g = app.commands.guess;
    // Asking for the mode already set changes nothing, so the tally and the verdict shown survive.
    if (g.on == on)
        return;
    g.on = on;
    // The verdict shown goes; the mode waits for a guess at the position shown.
    g.outcome.reset();
    g.judging.reset();
    g.state = board::GuessState::WAITING;
    // Node and document are kept together, as the position being waited on belongs to this one
    // document.
    g.node = app.doc.current;
    g.document = app.doc.document.id;
    app.doc.review().pending_guess.reset();
    if (on) {
        app.commands.tool = Action::ToolPlay;
    } else {
        // The tally lasts as long as the mode is on and is emptied on leaving, so the next session
        // counts from the start.
        g.tally = {};
        g.advance_deadline.reset();
    }
}

void stop_playing(App& app) {
    app.commands.play = PlayState{};
}

// The state is reset first, so no other field of the previous game is carried into this one.
void start_playing(App& app, game::Color colour, game::NodeKey node) {
    stop_playing(app);
    app.commands.play.colour = colour;
    app.commands.play.start = node;
}

void layout_undo(App& app) {
    // Declared before the dock that is made from it, so that it is destroyed after it. The same
    // order holds wherever a dock is built here.
    dock_host::AppDockHost host(app);
    dk::Dock dock = dock_host::dock_of(app, host);
    dk::ops::layout_undo(dock);
}

void layout_redo(App& app) {
    dock_host::AppDockHost host(app);
    dk::Dock dock = dock_host::dock_of(app, host);
    dk::ops::layout_redo(dock);
}

// Keeps the current area if it is a board in the main window; otherwise takes the first board
// among the main layout's leaves. Boards in pop-outs do not count, and with no board found the
// current area stays.
void focus_board_area(App& app) {
    auto& current = app.docking.ui.current_area;
    const dk::DockTree& tree = app.docking.layout;
    const auto is_board = [&](const dk::DockTree& t, dk::DockNodeKey key) {
        const dk::Area* area = t.area(key);
        const auto* record = area != nullptr ? area->as<areas::Area>() : nullptr;
        return record != nullptr && record->editor == areas::Editor::Board;
    };
    if (current && !current->window && is_board(tree, current->key))
        return;
    for (const dk::DockNodeKey key : dk::tree::leaves(tree)) {
        if (is_board(tree, key)) {
            current = dk::AreaRef{std::nullopt, key};
            return;
        }
    }
}

void check_for_updates(App& app) {
    app.commands.windows.updates_asked = true;
    if (!app.work || !app.work->update_check) {
        app.shell.notices.note(i18n::tr("updates-no-server"));
        return;
    }
    // Set before the wake, so the flag is in place by the time the woken check has an answer.
    app.updates.asked_from_menu = true;
    app.work->update_check->control().wake();
}

void toggle_autoplay(App& app) {
    CommandState& cs = app.commands;
    if (cs.autoplay_deadline) {
        cs.autoplay_deadline.reset();
    } else {
        // The deadline is also the on/off switch. Starting at the present time makes the first
        // step due at once.
        cs.autoplay_deadline = std::chrono::steady_clock::now();
    }
    cs.autoplay_last_step.reset();
}

void play_as(App& app, game::Color colour) {
    set_guess_mode(app, false);
    CommandState& cs = app.commands;
    // Asking for the colour already being played ends the game instead. The guess mode has been
    // turned off by then in either case.
    if (cs.play.colour == colour) {
        stop_playing(app);
        return;
    }
    start_playing(app, colour, app.doc.current);
    cs.tool = Action::ToolPlay;
    // Clearing the deadline turns autoplay off, so it does not step through the record during the
    // game.
    cs.autoplay_deadline.reset();
    end_analysis_mode(app);
}

void tree_step(App& app, bool forward) {
    if (auto n = input::actions::branch_step(app.doc.game(), app.doc.current, forward))
        engine::go_to_node(app, *n);
}

void area_operation(App& app, dk::AreaCommand command) {
    // Focus mode acts on the current area, so a board is made current first; the command itself is
    // still applied below.
    if (command == dk::AreaCommand::FocusMode)
        focus_board_area(app);
    // The standard layout of the chosen level, not the docking library's own default.
    if (command == dk::AreaCommand::ResetLayout) {
        experience::reset_layout(app);
        return;
    }
    dock_host::AppDockHost host(app);
    dk::Dock dock = dock_host::dock_of(app, host);
    dk::ops::apply_command(dock, command);
}

void zoom(App& app, int step) {
    float& scale = app.shell.settings.display.interface_scale;
    scale = zoomed(scale, step);
}

// Tries one kind of window after another and returns at the first it can close, so a press closes
// one window at most.
void close_window(App& app) {
    app.commands.close_window_request = true;
    // Pressed in a pop-out's own window: that window, whichever the desktop says has the focus.
    if (const std::optional<std::uint64_t> pressed_in = app.clipboard.keys_popout) {
        dock_host::AppDockHost host(app);
        dk::Dock dock = dock_host::dock_of(app, host);
        // A number that no longer has a pop-out falls through to the searches below.
        if (dk::ops::find_popout(dock, *pressed_in) != nullptr) {
            dock_host::close_popout(dock, *pressed_in);
            return;
        }
    }
    // The one whose OS window has the focus, or the one drawn inside the main window that
    // holds its keyboard (first in the focus order).
    const windows::frame::Viewports* own = windows::frame::viewports();
    const std::vector<dk::Window>& order = app.docking.ui.focus_order;
    // An empty order stands for the main window, which no pop-out's number equals; then only the
    // OS focus can pick one.
    const dk::Window front = order.empty() ? dk::Window{std::nullopt} : order.front();
    for (const dk::PopoutWindow& p : app.docking.popouts) {
        if (front != dk::Window{p.number} &&
            (own == nullptr || !own->focused(dock_host::popout_viewport_id(p.number))))
            continue;
        // Copied out because `p` refers into the list that the close acts on; the return then ends
        // the loop before the list is read again.
        const std::uint64_t number = p.number;
        dock_host::AppDockHost host(app);
        dk::Dock dock = dock_host::dock_of(app, host);
        dock_host::close_popout(dock, number);
        return;
    }
    // Then the auxiliary windows drawn through the window frame: the focused separate one,
    // else the frontmost embedded one (each closes in the next frame).
    if (windows::frame::close_focused())
        return;
    if (!windows::frame::windows_drawn().empty()) {
        windows::frame::close_frontmost();
        return;
    }
    WindowFlags& w = app.commands.windows;
    // The order of the list is the priority: with the settings and the help both open, the first
    // press closes the settings and the next one the help.
    for (bool* flag :
         {&w.settings, &w.engine_setup, &w.game_info, &w.reanalyze, &w.help, &w.shortcuts,
          &app.translation.window.open, &w.logs, &w.credits, &w.report_bug, &w.suggestion,
          &w.new_game, &w.open_from_server, &w.open_from_url}) {
        if (*flag) {
            *flag = false;
            return;
        }
    }
}

void stop_all_work(App& app) {
    stop_all(app);
    training::stop_all(app);
}

// Playing and guessing exclude each other: this ends a game first, as `play_as` leaves the guess
// mode first.
void toggle_guess_mode(App& app) {
    stop_playing(app);
    set_guess_mode(app, !app.commands.guess.on);
}

void back_to_analysis(App& app) {
    stop_playing(app);
    set_guess_mode(app, false);
}

void toggle_engine_setup(App& app) {
    WindowFlags& w = app.commands.windows;
    // The window opens again at the tab it was left on.
    if (w.engine_setup)
        w.engine_setup = false;
    else
        engine_status_ui::open_engine_window(
            app, static_cast<engine_status_ui::EngineTab>(w.engine_setup_tab));
}

void recompute_analysis(App& app) {
    if (app.doc.review().analyses.empty()) {
        analysis_modes::restart_analysis(app);
    } else {
        // Analysis would be thrown away: "Discard all analysis?" asks first.
        app.commands.windows.recompute_question = true;
    }
}

// Unlike `start_region_tool`, choosing the same region tool twice keeps it.
void choose_tool(App& app, Action tool) {
    select_tool(app, tool);
    app.board_input.region_drag.reset();
}

// The copy has to come first: the cut deletes the current node and moves the view, after which
// `copy_branch` would take a different subtree.
void copy_and_cut_branch(App& app) {
    copy_branch(app);
    cut_branch(app);
}

}  // namespace moriv::app::requests
