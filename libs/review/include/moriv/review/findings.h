#pragma once
// Move losses, candidates valued from the mover's side, and the findings of a line: the
// mistakes by falling thresholds and the highlights (hard-to-find best moves).
//
// Engine values are stored from Black's side; everything here turns them to the side of the
// player concerned (differences times +1 for Black, -1 for White).
//
// Thread contract: pure functions over a Game and its analyses; no state.
#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <vector>

#include "moriv/game/game.h"
#include "moriv/review/analyses.h"
#include "moriv/review/classes.h"

namespace moriv::review {

// A candidate of a position, valued from the side of the player to move there.
struct ClassifiedCandidate {
    std::optional<double> prior;
    std::vector<CandidateMove> pv;
    double loss = 0.0;          // (root lead - candidate lead) x sign
    double behind_best = 0.0;   // (first candidate's lead - this one's) x sign
    double winrate_loss = 0.0;  // (root win rate - candidate win rate) x sign
    double score = 0.0;         // candidate lead x sign
    double winrate = 0.0;       // the mover's chance
    std::uint64_t class_index = 0;
    std::uint32_t visits = 0;
    std::uint32_t order = UNRANKED;
    CandidateMove mv;

    bool operator==(const ClassifiedCandidate&) const = default;
};

// One measured move.
struct Finding {
    std::optional<double> margin{};  // highlights that passed the margin test
    game::NodeKey node;
    double loss = 0.0;
    double winrate_loss = 0.0;
    std::uint64_t class_index = 0;
    std::uint32_t move_number = 0;
    std::uint32_t visits = 0;
    game::Move mv{};
    bool highlight = false;

    bool operator==(const Finding&) const = default;
};

struct ClassFindings {
    std::vector<Finding> findings;
    double threshold = 0.0;
    std::uint64_t class_index = 0;
};

struct DecidedRun {
    std::uint64_t first = 0;
    std::uint64_t last = 0;  // inclusive
    std::uint8_t side = 0;   // 0: at or above the threshold; 1: at or below 1 - threshold

    bool operator==(const DecidedRun&) const = default;
};

// Player bytes: 0 Black, 1 White, 2 either (PLAYER_EITHER).
double player_sign(game::Color c);

// ---- single moves ----

// Points the move that reached the node lost from its mover's side.
std::optional<double> move_loss(const game::Game& game,
                                const Analyses& analyses,
                                game::NodeKey node);
std::optional<double> winrate_loss(const game::Game& game,
                                   const Analyses& analyses,
                                   game::NodeKey node);
// Entries of the parent's policy strictly above the played move's (0: the network's first).
std::optional<std::uint64_t> policy_rank(const game::Game& game,
                                         const Analyses& analyses,
                                         game::NodeKey node);
// (node's lead - grandparent's lead) from the mover's side.
std::optional<double> two_ply_gain(const game::Game& game,
                                   const Analyses& analyses,
                                   game::NodeKey node);

// ---- candidates ----

std::vector<ClassifiedCandidate> classified_candidates(const NodeAnalysis& analysis,
                                                       game::Color player,
                                                       const MistakeClasses& classes);
std::vector<ClassifiedCandidate> node_candidates(const Analyses& analyses,
                                                 game::NodeKey node,
                                                 game::Color player,
                                                 const MistakeClasses& classes);

// ---- findings along a path (root first) ----

std::optional<Finding> finding_at(const game::Game& game,
                                  const Analyses& analyses,
                                  std::span<const double> thresholds,
                                  game::NodeKey node,
                                  bool highlight,
                                  std::optional<double> margin);
std::vector<Finding> move_losses(const game::Game& game,
                                 const Analyses& analyses,
                                 std::span<const game::NodeKey> path,
                                 std::span<const double> thresholds,
                                 std::uint8_t player);
std::vector<Finding> findings_of_class(const game::Game& game,
                                       const Analyses& analyses,
                                       std::span<const game::NodeKey> path,
                                       const MistakeClasses& classes,
                                       std::uint64_t class_index,
                                       std::uint8_t player);
ClassFindings class_findings(const game::Game& game,
                             const Analyses& analyses,
                             std::span<const game::NodeKey> path,
                             const MistakeClasses& classes,
                             const FindingSettings& settings,
                             std::uint8_t player);

// Whether a move played from the position `before` analyses (on a board `width` wide) is a
// highlight: the engine's first choice there, and ahead of its second by the margin or liked
// by the policy less than `highlight_prior_rank` other moves; `margin` when it passed the
// margin test.
struct HighlightTest {
    bool highlight = false;
    std::optional<double> margin;
};

HighlightTest highlight_test(std::uint32_t width,
                             const NodeAnalysis& before,
                             const game::Move& mv,
                             const FindingSettings& settings);
std::vector<Finding> highlights(const game::Game& game,
                                const Analyses& analyses,
                                std::span<const game::NodeKey> path,
                                const MistakeClasses& classes,
                                const FindingSettings& settings,
                                std::uint8_t player);
std::vector<DecidedRun> loss_runs(std::span<const std::optional<double>> values,
                                  double threshold,
                                  std::uint64_t min_len);

// ---- the focus line ----

// The path from the root to the end of the line through the focus.
std::vector<game::NodeKey> focus_line(const game::Game& game, game::NodeKey focus);

// The findings list of the focus line for the filter, by move number, plain entries before
// highlights of the same move.
std::vector<Finding> findings(const game::Game& game,
                              const Analyses& analyses,
                              game::NodeKey focus,
                              const MistakeClasses& classes,
                              const FindingSettings& settings,
                              const FindingsFilter& filter);
// The nearest finding's node after (forward) or before `node` on the focus line.
std::optional<game::NodeKey> step_finding(const game::Game& game,
                                          const Analyses& analyses,
                                          game::NodeKey focus,
                                          const MistakeClasses& classes,
                                          const FindingSettings& settings,
                                          game::NodeKey node,
                                          const FindingsFilter& filter,
                                          bool forward);
// The nodes a filter picks; none when it does not narrow (kind All, either player).
std::optional<std::set<game::NodeKey>> filter_nodes(const game::Game& game,
                                                    const Analyses& analyses,
                                                    game::NodeKey focus,
                                                    const MistakeClasses& classes,
                                                    const FindingSettings& settings,
                                                    const FindingsFilter& filter);
bool filter_narrows(const FindingsFilter& filter);
// The nodes (each finding's node, then its parent) whose analysis asks for fewer than
// `target` visits, once each in order of first appearance.
std::vector<game::NodeKey> findings_wanting_visits(const Analyses& analyses,
                                                   const game::Game& game,
                                                   std::span<const Finding> found,
                                                   std::uint32_t target);

}  // namespace moriv::review
