/*
 * Builds a review that starts at the game's root, and forwards line look-ups to the line store the
 * review holds.
 */
#include "moriv/review/review.h"

namespace moriv::review {

Review make(game::Game game, std::shared_ptr<engine::Scheduler> scheduler, ReviewConfig config) {
    // Read first, because the initializer below moves the game away before its later fields are
    // filled.
    const game::NodeKey root = game.root();
    return Review{std::move(game),
                  std::move(config),
                  {},
                  std::nullopt,
                  {},
                  std::move(scheduler),
                  root,
                  {},
                  {},
                  false,
                  std::nullopt};
}

const NodeAnalysis* line_analysis(const Review& review,
                                  game::NodeKey node,
                                  const std::vector<CandidateMove>& moves) {
    return line_analysis(review.lines, node, moves);
}

}  // namespace moriv::review
