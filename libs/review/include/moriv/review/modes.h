#pragma once
// The decisions behind the analysis modes and guesses that do not depend on the scheduler:
// the verdict on a guessed move, the step of Analyze Whole Game and the moves a Find
// Alternatives pass avoids. The requests themselves go out through the review's scheduler.
//
// Thread contract: pure functions over a Game and its analyses.
#include <cstdint>
#include <optional>
#include <vector>

#include "moriv/game/game.h"
#include "moriv/review/analyses.h"
#include "moriv/review/classes.h"

namespace moriv::review {

struct GuessVerdict {
    std::optional<CandidateMove> played;  // the game's own continuation, when a candidate
    double played_behind = 0.0;
    double guess_behind = 0.0;
    std::uint64_t guess_class = 0;
    std::uint32_t visits = 0;
    CandidateMove guess;
    CandidateMove best;

    bool operator==(const GuessVerdict&) const = default;
};

// The verdict on a guess at the focus, once the engine has ranked the position and the guess
// is among its candidates.
std::optional<GuessVerdict> guess_verdict(const game::Game& game,
                                          const Analyses& analyses,
                                          game::NodeKey focus,
                                          const MistakeClasses& classes,
                                          const CandidateMove& guess);

// One step of Analyze Whole Game: the visit target and the nodes of the line below it, root
// first. Nothing when every node has at least `full_visits`.
struct WholeGameStep {
    std::uint32_t target = 0;
    std::vector<game::NodeKey> nodes;
};

std::optional<WholeGameStep> whole_game_step(const Analyses& analyses,
                                             const std::vector<game::NodeKey>& line,
                                             std::uint32_t fast_visits,
                                             std::uint32_t full_visits);

// How far Analyze Whole Game has gone, in searches: each node of the line is searched in rounds
// of `fast_visits` up to `full_visits`, and each round a node has reached is one done. Counted
// by the levels whole_game_step keeps, so it moves with every round of every node.
struct WholeGameProgress {
    std::uint64_t done = 0;
    std::uint64_t total = 0;
    bool operator==(const WholeGameProgress&) const = default;
};

WholeGameProgress whole_game_progress(const Analyses& analyses,
                                      const std::vector<game::NodeKey>& line,
                                      std::uint32_t fast_visits,
                                      std::uint32_t full_visits);

// What a Find Alternatives pass asks for at a node.
struct Alternatives {
    bool nothing_to_do = false;        // the well-searched moves cover every empty point
    std::vector<CandidateMove> avoid;  // empty: no restriction
};

Alternatives alternatives(const game::Game& game, const Analyses& analyses, game::NodeKey node);

}  // namespace moriv::review
