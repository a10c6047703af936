#include "app/automation.h"

#include <algorithm>
#include <limits>

#include <imgui.h>

#include "moriv/base/log.h"
#include "moriv/docking/ops.h"
#include "moriv/engine/scheduler.h"
#include "moriv/game/node_properties.h"
#include "moriv/review/review.h"
#include "moriv/review/territory.h"

#include "app/analysis_modes.h"
#include "app/app.h"
#include "app/board/input.h"
#include "app/command_state.h"
#include "app/dock_host.h"
#include "app/engine.h"
#include "app/input/perform.h"
#include "app/navigation.h"
#include "app/requests.h"
#include "board/labels.h"
#include "i18n/i18n.h"
#include "panels/record_panels.h"
#include "panels/tool_shelf/shelf.h"
#include "widgets/frame.h"

namespace moriv::app::automation {
namespace {

constexpr std::string_view LOG_TARGET = "moriv_app::app::engine";

void log_not_sent(const moriv::engine::EngineError& error) {
    moriv::log::debug(LOG_TARGET, "analysis request not sent: " + moriv::engine::display(error));
}

}  // namespace

std::vector<std::string> other_networks(const review::Review& review, std::string_view active) {
    std::vector<std::string> out;
    for (const std::string& name : review.models_used) {
        if (name != active)
            out.push_back(name);
    }
    return out;
}

void networks_check(App& app) {
    bool& pending = app.shell.engine.model_check;
    const review::Review& rv = app.doc.review();
    if (!pending || !rv.model_label)
        return;
    pending = false;
    const std::vector<std::string> others = other_networks(rv, *rv.model_label);
    if (others.empty())
        return;
    std::string joined;
    for (const std::string& name : others)
        joined += (joined.empty() ? "" : ", ") + name;
    app.shell.notices.warn_with_action(
        i18n::tr("files-network-differs", {{"networks", joined}, {"active", *rv.model_label}}),
        i18n::tr("files-recompute"), input::actions::Action::RecomputeAnalysis);
}

void findings_deepening(App& app) {
    CommandState& cs = app.commands;
    review::Review& rv = app.doc.review();
    if (!cs.findings_deepen_pending || review::path_backlog(rv) != 0)
        return;
    const auto disarm = [&cs]() {
        cs.findings_deepen_pending = false;
        cs.findings_deepen_tries = 0;
    };
    if (cs.findings_deepen_tries > 2) {
        disarm();
        return;
    }
    const auto queued = review::findings_below_visits(rv, app.record_panels.findings_filter);
    if (!queued) {
        log_not_sent(queued.error());
        disarm();
    } else if (*queued == 0) {
        disarm();
    } else if (cs.findings_deepen_tries < std::numeric_limits<std::uint32_t>::max()) {
        cs.findings_deepen_tries += 1;
    }
}

Clock::time_point deadline_after(Clock::time_point now, std::uint64_t interval_ms) {
    using Rep = Clock::duration::rep;
    constexpr Rep MAX = std::numeric_limits<Rep>::max();
    const Rep since = now.time_since_epoch().count();
    // The interval in the clock's ticks, saturating, then the sum, saturating.
    constexpr Rep TICKS_PER_MS =
        std::chrono::duration_cast<Clock::duration>(std::chrono::milliseconds(1)).count();
    const std::uint64_t room =
        since < 0 ? static_cast<std::uint64_t>(MAX) : static_cast<std::uint64_t>(MAX - since);
    if (interval_ms > room / static_cast<std::uint64_t>(TICKS_PER_MS))
        return Clock::time_point::max();
    return now + Clock::duration(static_cast<Rep>(interval_ms) * TICKS_PER_MS);
}

std::optional<Clock::time_point> autoplay_step(App& app, Clock::time_point now) {
    CommandState& cs = app.commands;
    if (!cs.autoplay_deadline)
        return std::nullopt;
    if (now < *cs.autoplay_deadline)
        return cs.autoplay_deadline;
    const std::optional<game::NodeKey> next = navigation::step_forward(app.doc, app.doc.current);
    if (!next) {
        cs.autoplay_deadline.reset();
        return std::nullopt;
    }
    cs.autoplay_deadline = deadline_after(now, app.shell.settings.ui.autoplay_interval_ms);
    cs.autoplay_last_step = *next;
    engine::go_to_node(app, *next);
    return cs.autoplay_deadline;
}

void count_tool_dead_stones(App& app) {
    CommandState& cs = app.commands;
    const game::NodeKey node = app.doc.current;
    const game::Game& g = app.doc.game();
    if (cs.tool != input::actions::Action::ToolScore) {
        cs.counting = false;
        cs.count_start.reset();
        return;
    }
    if (!cs.counting) {
        cs.counting = true;
        cs.count_start = node;
    }
    if (game::has_territory_marks(g, node)) {
        cs.territory_done.insert(node);
        return;
    }
    if (cs.territory_done.contains(node) || !app.doc.history.redo.empty())
        return;
    if (!g.entry(node).children().empty() && cs.count_start != node)
        return;
    review::Review& rv = app.doc.review();
    const auto it = rv.analyses.find(node);
    if (it == rv.analyses.end() || !it->second.ownership)
        return;
    const std::uint32_t visits = it->second.root ? it->second.root->visits : 0;
    if (visits < 40 || (visits < 100 && review::path_backlog(rv) != 0))
        return;
    auto dead = review::territory::from_ownership(*g.position(node), *it->second.ownership, 0.55F);
    cs.territory_done.insert(node);
    if (!dead || dead->empty())
        return;
    // The guess is the program's, not an edit of the user's: the saved state stays.
    const bool unsaved = app.doc.document.unsaved_edits;
    requests::mark_dead_stones(app, node, std::move(*dead));
    app.doc.document.unsaved_edits = unsaved;
}

namespace {

bool same_scheduler(const std::weak_ptr<moriv::engine::Scheduler>& asked,
                    const std::shared_ptr<moriv::engine::Scheduler>& now) {
    return !asked.owner_before(now) && !now.owner_before(asked);
}

// Asks the engine to search the position for its move, from now on.
void ask_reply(App& app, game::NodeKey node, std::uint32_t target, bool again) {
    review::Review& rv = app.doc.review();
    ReplySearch search;
    search.node = node;
    search.scheduler = rv.scheduler;
    search.restarts = rv.scheduler ? rv.scheduler->engine()->generation() : 0;
    search.again = again;
    if (auto sent = review::request_visits(rv, node, target); !sent) {
        log_not_sent(sent.error());
        search.failed = true;
    }
    app.commands.play.reply = std::move(search);
}

// The engine could not choose its move here: the player is told, and may play it.
void leave_turn(App& app, game::NodeKey node) {
    PlayState& play = app.commands.play;
    play.left_to_player.insert(node);
    play.reply.reset();
    moriv::log::info(LOG_TARGET, "the engine could not choose its move; the turn is the player's");
    app.shell.notices.warn(i18n::tr("katago-reply-lost"));
}

enum class ReplyWait : std::uint8_t { Going, Ask, Wait, Leave };

// What a lost or failed search of the engine's move leaves to do: ask again once the engine
// is back, wait for it, or leave the move to the player.
ReplyWait after_loss(const App& app, const ReplySearch& search) {
    using moriv::engine::status::Failed;
    using moriv::engine::status::Ready;
    const review::Review& rv = app.doc.review();
    const bool replaced = !same_scheduler(search.scheduler, rv.scheduler);
    const bool restarted =
        !replaced && rv.scheduler && rv.scheduler->engine()->generation() != search.restarts;
    if (!replaced && !restarted && !search.failed)
        return ReplyWait::Going;
    const auto& indicator = app.shell.engine.indicator;
    const bool gone =
        std::holds_alternative<engine::indicator::Absent>(indicator) ||
        std::holds_alternative<engine::indicator::Failed>(indicator) ||
        (rv.scheduler && std::holds_alternative<Failed>(rv.scheduler->engine()->status()));
    if (gone || search.again)
        return ReplyWait::Leave;
    if (!rv.scheduler)
        return ReplyWait::Wait;  // an engine on its way, its backend being asked first
    // A restart's search is asked again only once the scheduler has let go of what it had in
    // flight, which would take the new search along, and the engine is ready again; another
    // engine's once it is ready; a failed one as soon as the engine is ready.
    bool back = false;
    if (restarted)
        back = search.reset && search.ready;
    else if (replaced)
        back = search.ready;
    else
        back = std::holds_alternative<Ready>(rv.scheduler->engine()->status());
    return back ? ReplyWait::Ask : ReplyWait::Wait;
}

}  // namespace

void note_reply_news(App& app, const review::ReviewUpdate& update) {
    std::optional<ReplySearch>& search = app.commands.play.reply;
    if (!search)
        return;
    for (const auto& [node, text] : update.node_errors) {
        if (node == search->node)
            search->failed = true;
    }
    if (update.reset) {
        search->reset = true;
        search->ready = false;
    }
    // A drain's status is its last: after a reset it drained, a ready is the restart's.
    if (update.status && std::holds_alternative<moriv::engine::status::Ready>(*update.status))
        search->ready = true;
}

void engine_reply(App& app) {
    PlayState& play = app.commands.play;
    if (!play.colour)
        return;
    const game::NodeKey node = app.doc.current;
    const game::Game& g = app.doc.game();
    if (g.to_play(node) == *play.colour)
        return;
    if (!g.entry(node).children().empty() && play.start != node)
        return;
    if (play.replied.contains(node) || play.left_to_player.contains(node) ||
        app.commands.tool != input::actions::Action::ToolPlay)
        return;
    review::Review& rv = app.doc.review();
    const std::uint32_t target =
        std::max<std::uint32_t>(1, app.shell.settings.analysis.play_visits);
    if (!play.reply || play.reply->node != node)
        ask_reply(app, node, target, false);
    const auto it = rv.analyses.find(node);
    const review::NodeAnalysis* analysis = it == rv.analyses.end() ? nullptr : &it->second;
    if (analysis == nullptr || !analysis->root || analysis->root->visits < target) {
        // A search the engine's death or another engine took along is no choice of the
        // engine's, whatever its last report said: the position is searched again.
        switch (after_loss(app, *play.reply)) {
            case ReplyWait::Going:
                break;
            case ReplyWait::Ask:
                ask_reply(app, node, target, true);
                return;
            case ReplyWait::Wait:
                return;
            case ReplyWait::Leave:
                leave_turn(app, node);
                return;
        }
        // Ended below the target (its time ran out, or the player stopped it): the best move
        // found so far, once the position's queries are done.
        if (analysis == nullptr || !analysis->complete)
            return;
        if (rv.scheduler && rv.scheduler->is_pending(node))
            return;
    }
    const review::Candidate* best = review::best_candidate(*analysis);
    if (best == nullptr)
        return;
    play.replied.insert(node);
    play.reply.reset();
    requests::BoardContext board(app);
    input::actions::play_move(board.ctx, game::Move{g.to_play(node), best->mv});
    board.finish();
    play.start = app.doc.current;
}

void chart_cache_step(App& app) {
    ChartCache& chart = app.commands.chart;
    if (chart.dirty) {
        chart.dirty = false;
        chart.version += 1;
    }
    const OpenDocument& doc = app.doc;
    const game::Game& g = doc.game();
    const game::NodeKey end = g.line_end_via(doc.current, doc.line_node.value_or(doc.current));
    const std::optional<game::NodeKey> node =
        app.commands.play.colour ? std::optional<game::NodeKey>(doc.current) : std::nullopt;
    const std::uint64_t revision = panels::rows_revision(doc);
    if (!chart.recompute && chart.key && chart.path_revision == revision && chart.key->path &&
        !chart.key->path->empty() && chart.key->path->back() == end && chart.key->node == node &&
        chart.key->filter == app.record_panels.findings_filter)
        return;
    ChartCache::Key key{app.record_panels.findings_filter, g.shared_path_to(end), node};
    chart.path_revision = revision;
    if (!chart.recompute && chart.key == key)
        return;
    if (chart.rebuild)
        chart.rebuild(key);
    chart.key = std::move(key);
    chart.recompute = false;
}

void next_label_step(App& app) {
    board::BoardInput& input = app.board_input;
    const std::pair<std::uint64_t, game::NodeKey> here{app.doc.document.id, app.doc.current};
    const bool moved = input.label_node != here;
    input.label_node = here;
    if (!moved || input.label_text != input.last_label)
        return;
    const std::string start(tool_shelf::sequence_glyph(app.shell.settings.display.label_sequence));
    input.label_text =
        labels::free_label(start, board_input::node_labels(app.doc.game(), here.second));
    input.last_label = input.label_text;
}

void model_lists_step(App& app) {
    review::Review& rv = app.doc.review();
    auto& seen = app.commands.model_lists;
    const bool first = !seen;
    // The active network joins the record's models with its first answer merged: that is no
    // change of network, and after Stop it would ask the engine again.
    std::set<std::string> others = rv.models_used;
    if (rv.model_label)
        others.erase(*rv.model_label);
    if (seen && seen->first == rv.model_label && seen->second == others)
        return;
    seen.emplace(rv.model_label, std::move(others));
    // The first look only takes the copy: the start-up asked for the focus already.
    if (first)
        return;
    if (auto sent = review::request_focus(rv); !sent)
        log_not_sent(sent.error());
}

void board_change_watch(App& app) {
    CommandState& cs = app.commands;
    const OpenDocument& doc = app.doc;
    const std::pair<std::uint64_t, game::NodeKey> here{doc.review_generation, doc.current};
    // Stones change only by an edit of the game, which moves the rows' revision (a step of the
    // history, or a followed live game's moves, which bypass it): a frame where neither it nor
    // the node moved asks for no position, which on a node whose board is not kept would replay
    // the line up to it.
    const std::uint64_t revision = panels::rows_revision(doc);
    if (cs.last_node == here && cs.last_board_revision == revision)
        return;
    std::shared_ptr<const game::Board> board = doc.game().position(doc.current);
    const bool changed = cs.last_node == here && cs.last_board && board && cs.last_board != board &&
                         *cs.last_board != *board;
    cs.last_node = here;
    cs.last_board = std::move(board);
    cs.last_board_revision = revision;
    if (!changed)
        return;
    // The stones under the node were edited: what the engine said of the old position is
    // not about this one.
    if (auto sent = review::forget_node(app.doc.review(), doc.current); !sent)
        log_not_sent(sent.error());
    // The analysis is gone: what the line's panels and the menus keep of it goes too. The
    // watch itself has seen this revision.
    ++app.doc.change_counter;
    cs.last_board_revision = panels::rows_revision(doc);
    cs.chart.dirty = true;
    cs.chart.recompute = true;
}

void full_screen_step(App& app, FrameIo& io) {
    // A pop-out's keys reach the main window's commands: the pop-out whose OS window has the
    // focus is the one meant.
    if (windows::frame::Viewports* own = windows::frame::viewports()) {
        for (const moriv::docking::PopoutWindow& p : app.docking.popouts) {
            const windows::frame::WindowId id = dock_host::popout_viewport_id(p.number);
            if (own->focused(id)) {
                own->toggle_full_screen(id);
                return;
            }
        }
    }
    io.toggle_fullscreen = true;
}

void step(App& app, FrameIo& io, Clock::time_point now) {
    requests::link_histories(app);
    // A timer, not a busy loop: the window sleeps until the step is due.
    if (auto due = autoplay_step(app, now))
        io.wake_at = io.wake_at ? std::min(*io.wake_at, *due) : *due;
    networks_check(app);
    analysis_modes::mode_tick(app);
    findings_deepening(app);
    count_tool_dead_stones(app);
    engine_reply(app);
    chart_cache_step(app);
    model_lists_step(app);
    board_change_watch(app);
    next_label_step(app);
    if (app.commands.fullscreen_request) {
        app.commands.fullscreen_request = false;
        full_screen_step(app, io);
    }
    app.commands.close_window_request = false;
}

}  // namespace moriv::app::automation
