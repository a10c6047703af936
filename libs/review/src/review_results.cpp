// Merging results: taking the scheduler's finished and partial answers into the review.
#include <algorithm>

#include "moriv/engine/scheduler.h"
#include "moriv/review/merge.h"
#include "moriv/review/review.h"
#include "moriv/runtime/channel.h"

namespace moriv::review {

namespace {

// Keeps each node once, in the order of its first change.
void note_changed(ReviewUpdate& update, game::NodeKey node) {
    if (std::find(update.changed.begin(), update.changed.end(), node) == update.changed.end()) {
        update.changed.push_back(node);
    }
}

// True only for the continuous search; a request of Focus priority tagged Position or InRegions is
// not one.
bool is_focus_query(const engine::RequestTag& tag) {
    return std::holds_alternative<engine::tag::Focus>(tag) ||
           std::holds_alternative<engine::tag::FocusAvoiding>(tag);
}

// The tag attached on submission comes back with the answer and alone decides how it merges.
// Answers limited to regions or avoiding moves replace the candidates, alternatives are added
// unranked, and the rest merge as a full position.
MergeKind kind_of(const engine::RequestTag& tag) {
    return std::visit(
        [](const auto& t) -> MergeKind {
            using T = std::decay_t<decltype(t)>;
            if constexpr (std::is_same_v<T, engine::tag::AfterMove>) {
                return merge_kind::AfterMove{t.move};
            } else if constexpr (std::is_same_v<T, engine::tag::Alternatives>) {
                return merge_kind::AddUnranked{};
            } else if constexpr (std::is_same_v<T, engine::tag::InRegions> ||
                                 std::is_same_v<T, engine::tag::FocusAvoiding>) {
                return merge_kind::ReplaceCandidates{};
            } else {
                // Position, Focus, and Line (which never reaches here: lines merge apart).
                return merge_kind::Position{};
            }
        },
        tag);
}

// Sends a line's answer to the line store and any other answer to the node analyses, from where it
// may also update the parent's candidate for the move that led here.
void apply_analysis(Review& review, const engine::event::Analysis& ev, ReviewUpdate& update) {
    auto& game = review.game;
    // The node may have been removed from the game while its query was running; its answer then
    // has no place to go.
    if (!game.is_attached(ev.node))
        return;
    if (review.model_label)
        review.models_used.insert(*review.model_label);
    if (const auto* line = std::get_if<engine::tag::Line>(&ev.tag)) {
        const bool stored = merge_line(review.lines, ev.node, line->moves, ev.response,
                                       ev.during_search, ev.visits, game.width(), game.height());
        // A line the store refuses would otherwise wait in pending for ever.
        if (!stored)
            unpend_line(review.lines, ev.node, line->moves);
        // Set even when the line was refused, since its removal from pending is a change too.
        update.lines_changed = true;
        return;
    }
    const bool focus_query = is_focus_query(ev.tag);
    MergeInput in;
    in.node = ev.node;
    in.response = &ev.response;
    // Only a final answer to a fixed-size request passes on its visits: an event with 800 passes
    // 800 when finished, but 0 while still searching or when it comes from the continuous search.
    in.visits = (focus_query || ev.during_search) ? 0 : ev.visits;
    in.parent = parent_move(game, ev.node);
    in.width = game.width();
    in.height = game.height();
    in.kind = kind_of(ev.tag);
    in.source = source::ENGINE;
    in.during_search = ev.during_search;
    std::optional<SettleSample> sample;
    // Root figures are taken from this response, while the candidates are left empty until the
    // merge is done. An answer without root info gives no sample.
    if (focus_query && ev.response.root_info) {
        sample = SettleSample{{},
                              ev.node,
                              ev.response.root_info->winrate,
                              ev.response.root_info->score_lead,
                              ev.response.root_info->visits};
    }
    auto parent = merge_analysis(review.analyses, in);
    if (sample) {
        // Has to follow the merge, so that the triples reflect the node's merged analysis and not
        // just this response.
        sample->candidates = candidate_triples(analysis_of(review.analyses, ev.node));
        update.settle_samples.push_back(std::move(*sample));
    }
    note_changed(update, ev.node);
    // The merge hands back the parent and its candidate when this result also says something about
    // the move played there, so two nodes can change from one answer.
    if (parent) {
        merge_parent_candidate(review.analyses, parent->first, parent->second);
        if (game.is_attached(parent->first))
            note_changed(update, parent->first);
    }
}

}  // namespace

// Applies one event and reports what it touched. An event the scheduler no longer wants, such as
// one from a cancelled query, gives an empty update; without a scheduler that test is skipped.
ReviewUpdate apply_result(Review& review, const engine::SchedulerEvent& event) {
    ReviewUpdate update;
    if (review.scheduler && !review.scheduler->still_wanted(event))
        return update;
    std::visit(
        [&](const auto& ev) {
            using E = std::decay_t<decltype(ev)>;
            if constexpr (std::is_same_v<E, engine::event::Analysis>) {
                apply_analysis(review, ev, update);
            } else if constexpr (std::is_same_v<E, engine::event::NoResults>) {
                // Only lines need cleaning up here. The line leaves pending without being marked
                // as failed, so it may be requested again.
                if (const auto* line = std::get_if<engine::tag::Line>(&ev.tag)) {
                    unpend_line(review.lines, ev.node, line->moves);
                    update.lines_changed = true;
                }
            } else if constexpr (std::is_same_v<E, engine::event::Failed>) {
                const bool attached = review.game.is_attached(ev.node);
                if (const auto* line = std::get_if<engine::tag::Line>(&ev.tag)) {
                    // Unlike an empty answer, a failure keeps the line settled, so it is not
                    // requested over and over while the focus stays put.
                    mark_line_failed(review.lines, ev.node, line->moves);
                    update.lines_changed = true;
                    if (attached)
                        update.line_errors.emplace_back(ev.node, ev.message);
                } else {
                    // A failed position stops the rest of the line from being sent, and a failure
                    // at the focus ends the wait for a guess there. The error itself is reported
                    // only if the node is still in the game.
                    review.line_queue.clear();
                    if (ev.node == review.focus)
                        review.pending_guess.reset();
                    if (attached)
                        update.node_errors.emplace_back(ev.node, ev.message);
                }
            } else if constexpr (std::is_same_v<E, engine::event::Status>) {
                update.status = ev.status;
            } else if constexpr (std::is_same_v<E, engine::event::Reset>) {
                // Work the review was waiting for is forgotten, while the analyses already merged
                // stay.
                review.line_queue.clear();
                review.lines.pending.clear();
                review.lines.failed.clear();
                review.pending_guess.reset();
                update.reset = true;
            } else {
                // A new kind of event fails to compile here until it gets a branch of its own.
                static_assert(std::is_same_v<E, engine::event::OptionsRefused>);
                update.refused_options.push_back(ev);
            }
        },
        event);
    return update;
}

// Takes what the channel holds without waiting and folds it into one update: lists are joined in
// order, changed nodes stay unique, flags are or-ed, and the last status wins.
ReviewUpdate drain_results(Review& review, runtime::Receiver<engine::SchedulerEvent>& results) {
    ReviewUpdate frame;
    while (auto event = results.try_recv()) {
        ReviewUpdate one = apply_result(review, *event);
        for (const auto node : one.changed)
            note_changed(frame, node);
        frame.node_errors.insert(frame.node_errors.end(), one.node_errors.begin(),
                                 one.node_errors.end());
        frame.line_errors.insert(frame.line_errors.end(), one.line_errors.begin(),
                                 one.line_errors.end());
        frame.refused_options.insert(frame.refused_options.end(), one.refused_options.begin(),
                                     one.refused_options.end());
        for (auto& s : one.settle_samples)
            frame.settle_samples.push_back(std::move(s));
        if (one.status)
            frame.status = std::move(one.status);
        frame.reset = frame.reset || one.reset;
        frame.lines_changed = frame.lines_changed || one.lines_changed;
    }
    // Runs after all events are applied, so that nodes just completed are skipped and the room
    // they freed is used. It also runs when nothing arrived. A failure here becomes a node error
    // instead of losing the merged update.
    auto queued = submit_line_queue(review);
    if (!queued) {
        frame.node_errors.emplace_back(queued.error().first,
                                       engine::display(queued.error().second));
    }
    return frame;
}

}  // namespace moriv::review
