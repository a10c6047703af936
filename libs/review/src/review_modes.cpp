// Lines, modes and guesses: the review's requests beyond the focus and its line.
#include <limits>

#include "moriv/base/log.h"
#include "moriv/engine/scheduler.h"
#include "moriv/review/findings.h"
#include "moriv/review/review.h"

namespace moriv::review {

namespace {

constexpr std::string_view LOG_TARGET = "moriv_review::review";

bool in(const LineSet& set, game::NodeKey node, const std::vector<CandidateMove>& moves) {
    return set.count(LineKey{node, moves}) != 0;
}

}  // namespace

// Settled means that asking again is pointless: the line is in flight, has failed, or has a
// complete result. A partial result alone does not settle it. A failed line stays settled until
// the failed set is cleared, as focus_node does when the focus changes.
bool line_settled(const LineStore& store,
                  game::NodeKey node,
                  const std::vector<CandidateMove>& moves) {
    if (in(store.pending, node, moves) || in(store.failed, node, moves))
        return true;
    const NodeAnalysis* a = line_analysis(store, node, moves);
    return a != nullptr && a->complete;
}

// Stricter than line_settled about complete results: one without ownership settles the line only
// if the line is also in done. A complete line with no ownership and no entry in done is therefore
// requested again.
bool line_settled_with_ownership(const LineStore& store,
                                 game::NodeKey node,
                                 const std::vector<CandidateMove>& moves) {
    if (in(store.pending, node, moves) || in(store.failed, node, moves))
        return true;
    const NodeAnalysis* a = line_analysis(store, node, moves);
    return a != nullptr && a->complete && (a->ownership.has_value() || in(store.done, node, moves));
}

// Common path of the three line requests below, which differ in priority and in how strictly they
// test for an existing result. True means a request went out; false means none was needed or
// allowed; an error comes only from request_node.
MaybeSent submit_line(Review& review,
                      game::NodeKey node,
                      const std::vector<CandidateMove>& moves,
                      engine::PriorityClass c,
                      bool ownership_test) {
    // After stop_all, lines stay refused until some request that is not a line is accepted, since
    // request_node leaves the stopped flag alone for lines.
    if (moves.empty() || review.stopped)
        return false;
    // Asking for a line the store cannot keep would leave it pending with nowhere to go.
    if (!line_storable(moves)) {
        log::warn(LOG_TARGET, "explored line of " + std::to_string(moves.size()) +
                                  " moves is longer than can be kept; not requested");
        return false;
    }
    const bool settled = ownership_test ? line_settled_with_ownership(review.lines, node, moves)
                                        : line_settled(review.lines, node, moves);
    if (settled)
        return false;
    auto request = default_request();
    request.moves = moves;
    // Asked for even when ownership_test is false, so that a result fetched for a graph or coach
    // line can also satisfy request_line later.
    request.include_ownership = true;
    request.include_moves_ownership = false;
    request.include_policy = false;
    request.include_pv_visits = false;
    auto sent = request_node(review, node, engine::tag::Line{moves}, c, request);
    if (!sent)
        return fail(sent.error());
    // Recorded only once the scheduler has accepted the request, so a refused submission can be
    // tried again. From here on the entry suppresses repeats until a result, a failure or a stop
    // removes it.
    review.lines.pending.insert(LineKey{node, moves});
    return true;
}

MaybeSent request_line(Review& review,
                       game::NodeKey node,
                       const std::vector<CandidateMove>& moves) {
    return submit_line(review, node, moves, engine::PriorityClass::Focus, true);
}

MaybeSent request_graph_line(Review& review,
                             game::NodeKey node,
                             const std::vector<CandidateMove>& moves) {
    return submit_line(review, node, moves, engine::PriorityClass::GraphLine, false);
}

MaybeSent request_coach_line(Review& review,
                             game::NodeKey node,
                             const std::vector<CandidateMove>& moves) {
    return submit_line(review, node, moves, engine::PriorityClass::CoachLine, false);
}

// Plans one step over the path that runs through the focus to the end of its line, then submits
// each planned node with the step's visit target. Zero means no step is left. If a submission
// fails, those before it stay submitted and only the error is returned.
SentCount whole_game_step(Review& review) {
    if (!review.scheduler)
        return fail(EngineError(engine::engine_error::NotRunning{"no engine scheduler"}));
    const auto settings = review.scheduler->settings();
    const auto line = review.game.path_to(review.game.line_end(review.focus));
    const auto step =
        whole_game_step(review.analyses, line, settings.fast_visits, settings.full_visits);
    if (!step)
        return std::size_t{0};
    std::size_t count = 0;
    for (const auto node : step->nodes) {
        auto request = default_request();
        request.max_visits = step->target;
        auto sent = request_node(review, node, engine::tag::Position{},
                                 engine::PriorityClass::Sweep, request);
        if (!sent)
            return fail(sent.error());
        ++count;
    }
    return count;
}

// Searches the node again while avoiding the moves that alternatives() lists. The Alternatives tag
// makes the answer merge as unranked additions instead of as an ordinary position result. Without
// a target, the request carries no visit limit of its own.
MaybeSent deepen_alternatives(Review& review,
                              game::NodeKey node,
                              std::optional<std::uint32_t> target) {
    if (!review.scheduler)
        return fail(EngineError(engine::engine_error::NotRunning{"no engine scheduler"}));
    const auto alt = alternatives(review.game, review.analyses, node);
    if (alt.nothing_to_do)
        return false;
    auto request = default_request();
    if (!alt.avoid.empty())
        request.restriction = engine::restriction::Avoid{alt.avoid};
    request.report_every = review.scheduler->settings().report_every;
    request.max_visits = target;
    auto sent = request_node(review, node, engine::tag::Alternatives{},
                             engine::PriorityClass::Focus, request);
    if (!sent)
        return fail(sent.error());
    return true;
}

// Brings a node up to a visit count and returns true only if a request was sent. With a target of
// 800, a root at 1000 visits or a pending Focus request for 800 gives false, while a pending one
// for 500 is cancelled and replaced.
MaybeSent request_visits(Review& review, game::NodeKey node, std::uint32_t target) {
    if (!review.scheduler)
        return fail(EngineError(engine::engine_error::NotRunning{"no engine scheduler"}));
    const RootInfo* r = root_of(review.analyses, node);
    if (r != nullptr && r->visits >= target)
        return false;
    if (const auto running = review.scheduler->only_pending_for(node, engine::PriorityClass::Focus);
        running && *running >= target) {
        return false;
    }
    // Must come before the submission: the new request has the same node and class, so a later
    // cancel would match it too.
    review.scheduler->cancel_matching(node, engine::PriorityClass::Focus);
    auto request = default_request();
    request.max_visits = target;
    request.report_every = review.scheduler->settings().report_every;
    auto sent =
        request_node(review, node, engine::tag::Position{}, engine::PriorityClass::Focus, request);
    if (!sent)
        return fail(sent.error());
    return true;
}

// Walks all nodes of the game, side branches included, and sends those that pass both filters. The
// move-number range includes both ends. Nodes that already have enough visits are not skipped
// here.
SentCount reanalyze_nodes(Review& review,
                          std::uint32_t visits,
                          bool mistakes_only,
                          const ReanalyzeFilter& filter) {
    const auto& thresholds = review.config.classes.thresholds;
    std::size_t count = 0;
    for (const auto node : review.game.all_nodes()) {
        if (filter.by_move_number) {
            const auto number = review.game.entry(node).move_number();
            if (number < filter.first || number > filter.last)
                continue;
        }
        if (mistakes_only) {
            // Also keeps the unsigned subtraction below from wrapping round; with fewer than four
            // thresholds no node counts as a mistake.
            if (thresholds.size() < 4)
                continue;
            const auto loss = move_loss(review.game, review.analyses, node);
            // The bar is the fourth threshold from the end. With five thresholds 1, 2, 4, 7 and 12
            // the index is 5 - 4 = 1, so a loss of 2 is taken and 1.9 is skipped. A node whose
            // loss is unknown is skipped as well.
            if (!loss || *loss < thresholds[thresholds.size() - 4])
                continue;
        }
        auto request = default_request();
        request.max_visits = visits;
        auto sent = request_node(review, node, engine::tag::Position{},
                                 engine::PriorityClass::Sweep, request);
        if (!sent)
            return fail(sent.error());
        ++count;
    }
    return count;
}

std::optional<GuessVerdict> guess_verdict(const Review& review, const CandidateMove& guess) {
    return guess_verdict(review.game, review.analyses, review.focus, review.config.classes, guess);
}

// Judges a guess at the focus in three stages: a guess with a point is first played on the board
// to test that it is legal, then judged from the analyses at hand, and only if those do not
// suffice is the engine asked about the position after it.
GuessOutcome evaluate_guess(Review& review, const CandidateMove& guess) {
    if (const auto point = guess.point()) {
        const auto board = review.game.position(review.focus);
        auto played = game::board::play(*board, review.game.to_play(review.focus), *point,
                                        review.game.rules(), review.game.line_hashes(review.focus));
        if (!played)
            return guess_outcome::Illegal{played.error()};
    }
    if (auto verdict = guess_verdict(review, guess)) {
        review.pending_guess.reset();
        return guess_outcome::Judged{*verdict};
    }
    auto request = default_request();
    request.first_move = guess;
    auto sent = request_node(review, review.focus, engine::tag::AfterMove{guess},
                             engine::PriorityClass::Focus, request);
    if (!sent)
        return guess_outcome::Failed{sent.error()};
    // Set only after the request went out, so that take_guess_verdict does not wait for an answer
    // to a guess that was never sent.
    review.pending_guess = guess;
    return guess_outcome::Waiting{};
}

// Meant to be polled after results are merged: it returns nothing while the analyses cannot judge
// the guess, then hands out the verdict once and forgets the guess. The guess is judged at the
// current focus, which is why focus_node drops it.
std::optional<GuessVerdict> take_guess_verdict(Review& review) {
    if (!review.pending_guess)
        return std::nullopt;
    auto verdict = guess_verdict(review, *review.pending_guess);
    if (verdict)
        review.pending_guess.reset();
    return verdict;
}

}  // namespace moriv::review
