// Focus and requests: what the review asks the scheduler for around the focus node.
#include <algorithm>
#include <limits>
#include <optional>

#include "moriv/base/log.h"
#include "moriv/engine/scheduler.h"
#include "moriv/review/review.h"

namespace moriv::review {

namespace {

constexpr std::string_view REQUESTS_LOG_TARGET = "moriv_review::review";

// Nodes in flight at once, and the replay budget (move number + 1 summed over them).
constexpr std::size_t MAX_IN_FLIGHT = 64;
// A node at move 199 costs 200, so twenty of them (4000) fit and a twenty-first (4200) does not.
constexpr std::uint64_t REPLAY_BUDGET = 4096;

EngineError no_scheduler() {
    return EngineError(engine::engine_error::NotRunning{"no engine scheduler"});
}

// Compares the visits that were asked for, not those reached, and requires the analysis to be
// complete; a partial answer never passes, however many visits it shows.
bool complete_with(const Review& review, game::NodeKey node, std::uint32_t visits) {
    const NodeAnalysis* a = analysis_of(review.analyses, node);
    return a != nullptr && a->complete && a->visits_requested >= visits;
}

std::vector<game::NodeKey> focus_line(const Review& review) {
    return review.game.path_to(review.game.line_end(review.focus));
}

// Gives None only when both lists are empty; request_focus relies on that to choose its tag.
engine::Restriction game_regions(const game::Game& game) {
    if (game.analysis_regions().empty() && game.analysis_exclusions().empty()) {
        return engine::restriction::None{};
    }
    return engine::restriction::Regions{game.analysis_regions(), game.analysis_exclusions()};
}

// The refusal of an engine that takes no query at all, for a node whose query could be built:
// its query is then never built, since a long line's query costs more than a whole frame and
// every step would build one for nothing. A node whose query cannot be built fails as it did.
std::optional<EngineError> refused_unbuilt(const Review& review, game::NodeKey node) {
    // The scheduler is dereferenced unchecked, so callers must have ruled out null first.
    auto refusal = review.scheduler->engine()->refuses_every_query();
    if (refusal && engine::query::buildable(review.game, node))
        return refusal;
    return std::nullopt;
}

// The nodes of `nodes` that lie on `line`, the path the game was just asked for from the top of
// its tree down to the line's end. The game keeps that path with each node's place on it, so
// each node is one look-up, where a set of a long line's nodes would cost more than a frame.
engine::NodeSet on_the_line(const game::Game& game,
                            const std::vector<game::NodeKey>& line,
                            engine::NodeSet nodes) {
    if (line.empty() || line.front() != game.root()) {
        // A path that does not start at the root is not kept: test it as a set.
        const engine::NodeSet on(line.begin(), line.end());
        std::erase_if(nodes, [&](game::NodeKey n) { return !on.contains(n); });
        return nodes;
    }
    const game::NodeKey end = line.back();
    std::erase_if(nodes, [&](game::NodeKey n) { return !game.contains_below(end, n); });
    return nodes;
}

// The erase call returns the next valid iterator, so the loop must not advance again after
// removing an entry.
void drop_other_pending_lines(LineStore& store, game::NodeKey keep) {
    for (auto it = store.pending.begin(); it != store.pending.end();) {
        it = it->first == keep ? std::next(it) : store.pending.erase(it);
    }
}

}  // namespace

// Visit limit, reporting interval, restriction and first move keep the struct's own defaults;
// callers set those they need on the returned copy.
engine::AnalysisRequest default_request() {
    engine::AnalysisRequest r;
    r.include_ownership = true;
    r.include_moves_ownership = false;
    r.include_policy = true;
    r.include_pv_visits = false;
    return r;
}

// Single-request path used by all but the focus passes and the continuous search. It checks for a
// scheduler, then for an engine that refuses everything, and only then pays for building the
// query.
Sent request_node(Review& review,
                  game::NodeKey node,
                  engine::RequestTag tag,
                  engine::PriorityClass c,
                  const engine::AnalysisRequest& request) {
    if (!review.scheduler)
        return fail(no_scheduler());
    if (auto refusal = refused_unbuilt(review, node))
        return fail(std::move(*refusal));
    auto query = engine::query::build(review.game, node, std::string(), request);
    if (!query)
        return fail(EngineError(engine::engine_error::Query{query.error()}));
    // Read now because the tag is moved into submit on the next line.
    const bool line = std::holds_alternative<engine::tag::Line>(tag);
    auto sent = review.scheduler->submit(node, std::move(tag), c, std::move(*query));
    if (!sent)
        return fail(sent.error());
    // An accepted request for a position lifts an earlier stop_all. Lines must not, or one line
    // would reopen the way for others while the review is stopped.
    if (!line)
        review.stopped = false;
    return {};
}

// Moves the focus, withdraws work that belonged to the old one, sends the fixed passes through
// request_path, and last starts or ends the continuous search. It may be called with the current
// focus, as request_focus and forget_node do; the withdrawals are then skipped but the requests
// are still considered.
Sent focus_node(Review& review, game::NodeKey node) {
    review.pending_guess.reset();
    const bool changed = review.focus != node;
    // Must be set before focus_line and request_path, which both read the focus from the review.
    review.focus = node;
    const auto line = focus_line(review);
    // Only the nodes at work are tested against the line, and only when there are any.
    if (changed && review.scheduler && !review.scheduler->idle()) {
        review.scheduler->cancel_matching_focus(
            on_the_line(review.game, line, review.scheduler->nodes_at_work()));
        review.scheduler->cancel_matching_line(node);
    }
    // Lines pending at other nodes are no longer tracked, and clearing the failures gives every
    // failed line another chance under the new focus.
    if (changed) {
        drop_other_pending_lines(review.lines, node);
        review.lines.failed.clear();
    }
    auto sent = request_path(review, line);
    if (!sent)
        return fail(sent.error());
    if (!review.scheduler)
        return fail(no_scheduler());
    if (review.config.focus_mode != FocusMode::Off) {
        auto request = default_request();
        request.restriction = game_regions(review.game);
        if (review.config.focus_mode == FocusMode::EqualizeVisits)
            request.wide_root_noise = 1.0;
        if (auto refusal = refused_unbuilt(review, node))
            return fail(std::move(*refusal));
        auto query = engine::query::build(review.game, node, std::string(), request);
        if (!query) {
            // The passes already went out; a position the engine cannot be asked about
            // continuously is not an error of the move to it.
            log::warn(REQUESTS_LOG_TARGET,
                      "focus query not built: " + engine::display(query.error()));
            return {};
        }
        auto focused = review.scheduler->focus(node, std::move(*query));
        if (!focused)
            return fail(focused.error());
    } else {
        // Ends a continuous search that was started while the mode was still on.
        review.scheduler->cancel_focus();
    }
    return {};
}

// Sends up to two passes for the focus, a quick one and a full one, then queues the other nodes of
// the path and submits as many as the limits allow. The result counts the focus passes and the
// queued nodes submitted now, not those left waiting.
SentCount request_path(Review& review, const std::vector<game::NodeKey>& path) {
    if (!review.scheduler)
        return fail(no_scheduler());
    auto& sched = *review.scheduler;
    const auto settings = sched.settings();
    // Both are needed: the setting permits line analysis, and refocus arms it. Unarmed, the focus
    // gets at most its full pass and no other node is queued.
    const bool armed = review.config.analyse_line && review.line_armed;
    const game::NodeKey focus = review.focus;

    bool quick = false;
    // The quick pass is skipped if a fast result is complete or a quick pass is already pending.
    // Otherwise the Focus request is withdrawn, so that the quick pass goes out ahead of a newly
    // submitted full one.
    if (armed && !complete_with(review, focus, settings.fast_visits)) {
        if (!sched.only_pending_for(focus, engine::PriorityClass::QuickFocus)) {
            sched.cancel_matching(focus, engine::PriorityClass::Focus);
            quick = true;
        }
    }
    bool full = !complete_with(review, focus, settings.full_visits);
    if (full) {
        const auto running = sched.only_pending_for(focus, engine::PriorityClass::Focus);
        if (running && *running >= settings.full_visits)
            full = false;
    }
    // Pending work on the focus that is smaller than the full pass is dropped in its favour: with
    // full at 500, a pending 50 is cancelled and a pending 500 is kept.
    if (full) {
        const auto snapshot = sched.pending_snapshot();
        const auto it = snapshot.find(focus);
        if (it != snapshot.end() && it->second < settings.full_visits)
            sched.cancel_position(focus);
    }
    // Rebuilt on each call, so nodes of an earlier path do not linger, even when the line is not
    // armed.
    review.line_queue.clear();
    std::size_t count = 0;
    // The quick pass and the full one share the focus's position, made once: a long line's
    // moves are most of what a query costs.
    std::optional<engine::query::Position> position;
    // The flag last says that the shared position is not needed again and may be moved into the
    // query. No send may follow one with last set, which is why the quick pass sets it only if no
    // full pass comes after.
    const auto send = [&](engine::PriorityClass c, const engine::AnalysisRequest& request,
                          bool last) -> Sent {
        if (auto refusal = refused_unbuilt(review, focus))
            return fail(std::move(*refusal));
        if (!position) {
            auto made = engine::query::position(review.game, focus);
            if (!made)
                return fail(EngineError(engine::engine_error::Query{made.error()}));
            position = std::move(*made);
        }
        auto query = last ? engine::query::build(std::move(*position), std::string(), request)
                          : engine::query::build(*position, std::string(), request);
        auto sent = sched.submit(focus, engine::tag::Position{}, c, std::move(query));
        if (!sent)
            return fail(sent.error());
        return {};
    };
    if (quick) {
        auto sent = send(engine::PriorityClass::QuickFocus, default_request(), !full);
        if (!sent)
            return fail(sent.error());
        ++count;
    }
    if (full) {
        auto request = default_request();
        request.report_every = settings.report_every;
        auto sent = send(engine::PriorityClass::Focus, request, true);
        if (!sent)
            return fail(sent.error());
        ++count;
    }
    if (armed) {
        // Submission takes nodes from the back, so the end of the line goes first. For a path A,
        // B, C, D with the focus at B the queue is A, C, D and the order of sending is D, C, A.
        for (const auto node : path) {
            if (node != focus)
                review.line_queue.push_back(node);
        }
    }
    auto queued = submit_line_queue(review);
    if (!queued)
        return fail(queued.error().second);
    return count + *queued;
}

// Feeds queued nodes to the scheduler until a limit is reached and leaves the rest for the next
// call; drain_results calls it again as answers make room. An error carries the node it struck, so
// that it can be shown against that node.
Result<std::size_t, std::pair<game::NodeKey, EngineError>> submit_line_queue(Review& review) {
    if (!review.config.analyse_line) {
        review.line_queue.clear();
        return std::size_t{0};
    }
    if (review.line_queue.empty())
        return std::size_t{0};
    if (!review.scheduler) {
        const auto node = review.line_queue.back();
        review.line_queue.clear();
        return fail(std::make_pair(node, no_scheduler()));
    }
    const auto settings = review.scheduler->settings();
    const auto snapshot = review.scheduler->pending_snapshot();
    std::size_t in_flight = snapshot.size();
    std::uint64_t cost = 0;
    // Nodes no longer attached to the game add nothing to the cost, though they still count as in
    // flight.
    for (const auto& [node, visits] : snapshot) {
        if (const game::Node* n = review.game.attached_node(node))
            cost += n->move_number() + 1ULL;
    }
    std::size_t count = 0;
    while (!review.line_queue.empty()) {
        const auto node = review.line_queue.back();
        // Nodes already searched, already pending with enough visits, or detached are discarded
        // without using up either limit.
        if (complete_with(review, node, settings.fast_visits)) {
            review.line_queue.pop_back();
            continue;
        }
        if (const auto it = snapshot.find(node);
            it != snapshot.end() && it->second >= settings.fast_visits) {
            review.line_queue.pop_back();
            continue;
        }
        const game::Node* n = review.game.attached_node(node);
        if (n == nullptr) {
            review.line_queue.pop_back();
            continue;
        }
        // Both limits are tested before the node is popped, so a node that does not fit stays at
        // the back and is tried first next time.
        if (in_flight >= MAX_IN_FLIGHT)
            break;
        cost += n->move_number() + 1ULL;  // 64 bits: saturation is out of reach
        // With nothing in flight the budget is ignored; otherwise a node such as move 5000, which
        // alone costs 5001, could never be sent and would block the queue.
        if (in_flight > 0 && cost > REPLAY_BUDGET)
            break;
        review.line_queue.pop_back();
        auto sent = request_node(review, node, engine::tag::Position{},
                                 engine::PriorityClass::LineQueue, default_request());
        if (!sent) {
            // Drops the rest too, so that a failing engine is not asked again for each remaining
            // node on every later call.
            review.line_queue.clear();
            return fail(std::make_pair(node, sent.error()));
        }
        ++count;
        ++in_flight;
    }
    return count;
}

// Keeps the focus and does not touch the continuous search; it only arms the line and requests the
// passes again.
SentCount refocus(Review& review) {
    review.line_armed = review.config.analyse_line;
    return request_path(review, focus_line(review));
}

// With the continuous mode off, one Focus request is sent. Its tag records whether regions limited
// the search, because a limited answer replaces the candidates while a plain one merges as a
// position.
Sent request_focus(Review& review) {
    if (review.config.focus_mode != FocusMode::Off)
        return focus_node(review, review.focus);
    auto request = default_request();
    request.restriction = game_regions(review.game);
    const bool regions = !std::holds_alternative<engine::restriction::None>(request.restriction);
    engine::RequestTag tag = regions ? engine::RequestTag(engine::tag::InRegions{})
                                     : engine::RequestTag(engine::tag::Position{});
    return request_node(review, review.focus, std::move(tag), engine::PriorityClass::Focus,
                        request);
}

// Counts a queued node only if it is neither pending nor complete, because pending work is added
// separately and would otherwise be counted twice.
std::size_t path_backlog(const Review& review) {
    if (!review.scheduler)
        return 0;
    const auto settings = review.scheduler->settings();
    const auto keys = review.scheduler->pending_keys();
    std::size_t count = 0;
    for (const auto node : review.line_queue) {
        if (keys.count(node) == 0 && !complete_with(review, node, settings.fast_visits))
            ++count;
    }
    return count + review.scheduler->pending_count();
}

// Looks at the visits reached at each root, not at completed requests as complete_with does, so
// visits from any kind of search count. A node without root info counts as zero.
bool line_at_full_visits(const Review& review) {
    const std::uint32_t full = review.scheduler ? review.scheduler->settings().full_visits
                                                : engine::SchedulerSettings{}.full_visits;
    for (const auto node : focus_line(review)) {
        const RootInfo* r = root_of(review.analyses, node);
        if ((r == nullptr ? 0 : r->visits) < full)
            return false;
    }
    return true;
}

// The stored analysis has to go before the new request: request_path skips passes that a complete
// analysis already covers, so the focus would otherwise not be searched again.
Sent forget_node(Review& review, game::NodeKey node) {
    if (review.scheduler)
        review.scheduler->cancel_position(node);
    review.analyses.erase(node);
    drop_node_lines(review.lines, node);
    if (node == review.focus)
        return focus_node(review, node);
    return request_node(review, node, engine::tag::Position{}, engine::PriorityClass::Focus,
                        default_request());
}

// Changes the setting as well, so the next focus_node does not start the search again. Fixed
// passes and queued nodes go on.
void stop_focus(Review& review) {
    review.config.focus_mode = FocusMode::Off;
    if (review.scheduler)
        review.scheduler->cancel_focus();
}

// Pending lines are cleared because their cancelled queries will not report back; left in place
// they would count as settled and block later requests. Finished results and recorded failures are
// kept.
void stop_all(Review& review) {
    review.stopped = true;
    review.pending_guess.reset();
    review.line_queue.clear();
    if (review.scheduler)
        review.scheduler->cancel_all();
    review.lines.pending.clear();
}

// Empties what the engine produced but keeps the game, focus, settings and scheduler.
void reset(Review& review) {
    stop_all(review);
    review.analyses.clear();
    review.lines = LineStore{};
    review.models_used.clear();
}

// The old scheduler is cancelled explicitly because it is shared and may outlive this pointer.
// Lines pending or failed there are forgotten, or they would count as settled and never be asked
// of the new one.
void rebind_scheduler(Review& review, std::shared_ptr<engine::Scheduler> scheduler) {
    review.line_queue.clear();
    if (review.scheduler)
        review.scheduler->cancel_all();
    review.lines.pending.clear();
    review.lines.failed.clear();
    review.scheduler = std::move(scheduler);
}

// Only stores the settings: work in flight carries on, and the new values take effect when later
// calls read them.
void apply_settings(Review& review, ReviewConfig config) {
    review.config = std::move(config);
}

void set_model_label(Review& review, std::optional<std::string> label) {
    review.model_label = std::move(label);
}

void add_models(Review& review, const std::set<std::string>& models) {
    review.models_used.insert(models.begin(), models.end());
}

}  // namespace moriv::review
