// Findings of the focus line read through the review: stepping from one to the next, and
// asking for deeper analysis of those whose positions were searched less than in full.
#include "moriv/engine/scheduler.h"
#include "moriv/review/review.h"

namespace moriv::review {

std::vector<Finding> findings(const Review& review, const FindingsFilter& filter) {
    return findings(review.game, review.analyses, review.focus, review.config.classes,
                    review.config.findings, filter);
}

std::optional<game::NodeKey> step_finding(const Review& review,
                                          game::NodeKey node,
                                          const FindingsFilter& filter,
                                          bool forward) {
    return step_finding(review.game, review.analyses, review.focus, review.config.classes,
                        review.config.findings, node, filter, forward);
}

std::optional<game::NodeKey> next_finding(const Review& review,
                                          game::NodeKey node,
                                          const FindingsFilter& filter) {
    return step_finding(review, node, filter, true);
}

std::optional<game::NodeKey> previous_finding(const Review& review,
                                              game::NodeKey node,
                                              const FindingsFilter& filter) {
    return step_finding(review, node, filter, false);
}

SentCount findings_below_visits(Review& review, const FindingsFilter& filter) {
    if (!review.scheduler)
        return fail(EngineError(engine::engine_error::NotRunning{"no engine scheduler"}));
    // Read afresh on every call: the settings may have changed since the last one.
    const std::uint32_t target = review.scheduler->settings().full_visits;
    const std::vector<Finding> found = findings(review, filter);
    const std::vector<game::NodeKey> wanted =
        findings_wanting_visits(review.analyses, review.game, found, target);
    for (const game::NodeKey node : wanted) {
        engine::AnalysisRequest request = default_request();
        request.max_visits = target;
        auto sent = request_node(review, node, engine::tag::Position{},
                                 engine::PriorityClass::Findings, request);
        if (!sent)
            return fail(sent.error());
    }
    return wanted.size();
}

}  // namespace moriv::review
