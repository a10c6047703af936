#pragma once
// How one engine answer enters the analyses: the node's own analysis, the analysis after one
// move (a candidate of the node), candidates added unranked, or candidates that replace the
// ranking; and the per-candidate rule that keeps the better-searched values.
//
// Root values, ownership and policy never go back to fewer visits: an older answer (fewer
// root visits than stored) still refreshes candidates it searched deeper.
//
// Thread contract: plain functions over values the caller owns (the UI thread's Review).
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <variant>
#include <vector>

#include "moriv/engine/response.h"
#include "moriv/game/game.h"
#include "moriv/review/analyses.h"
#include "moriv/review/line_store.h"

namespace moriv::review {

namespace merge_kind {
struct Position {};

struct AfterMove {
    CandidateMove mv;
};

struct AddUnranked {};

struct ReplaceCandidates {};
}  // namespace merge_kind

using MergeKind = std::variant<merge_kind::Position,
                               merge_kind::AfterMove,
                               merge_kind::AddUnranked,
                               merge_kind::ReplaceCandidates>;

struct MergeInput {
    game::NodeKey node;
    const engine::Response* response = nullptr;  // borrowed for the call
    std::uint32_t visits = 0;                    // visit target to fold in (0: none)
    std::optional<std::pair<game::NodeKey, CandidateMove>> parent;
    std::uint8_t width = 19;
    std::uint8_t height = 19;
    MergeKind kind = merge_kind::Position{};
    std::uint8_t source = source::ENGINE;
    bool during_search = false;
};

// Merges one answer; a Position answer may give a candidate for the parent.
std::optional<std::pair<game::NodeKey, Candidate>> merge_analysis(Analyses& analyses,
                                                                  const MergeInput& input);

// Merges the candidate into the parent's analysis, created empty when missing.
void merge_parent_candidate(Analyses& analyses, game::NodeKey parent, const Candidate& candidate);

// The per-candidate rule: the smaller order; the values of the one with more visits; a
// missing line or prior taken from the other.
void merge_candidate(CandidateMap& candidates, const Candidate& candidate);

// Every stored candidate becomes unranked, then the answer's candidates merge with their
// orders; with planes, ownership and policy become the answer's (absent when missing or of the
// wrong length).
void replace_candidates(NodeAnalysis& analysis,
                        const engine::Response& response,
                        std::uint8_t width,
                        std::uint8_t height,
                        bool with_planes);

// Ownership and policy of the answer unless it is older; planes of the wrong length are
// ignored.
void take_planes(NodeAnalysis& analysis,
                 const engine::Response& response,
                 std::uint8_t width,
                 std::uint8_t height);

// The candidate that an analysis of the position after `mv` gives that move.
Candidate candidate_from_child(const CandidateMove& mv,
                               const RootInfo& root,
                               std::span<const engine::MoveInfo> move_infos,
                               std::optional<double> prior,
                               std::uint8_t width,
                               std::uint8_t height);

// The attached parent and the move (without colour) that led from it to the node.
std::optional<std::pair<game::NodeKey, CandidateMove>> parent_move(const game::Game& game,
                                                                   game::NodeKey node);

// Merges an answer for an explored line as a Position answer; a final answer moves the line
// from pending to done. False when the store refuses the line.
bool merge_line(LineStore& store,
                game::NodeKey node,
                const std::vector<CandidateMove>& moves,
                const engine::Response& response,
                bool during_search,
                std::uint32_t visits,
                std::uint8_t width,
                std::uint8_t height);

// An analysis obtained outside the scheduler, merged as a final Position answer. Returns the
// nodes changed (the node, and its parent when it got a candidate); nothing for a node that
// is not attached.
std::vector<game::NodeKey> record_analysis(const game::Game& game,
                                           Analyses& analyses,
                                           game::NodeKey node,
                                           const engine::Response& response,
                                           std::uint8_t source,
                                           std::uint32_t visits);

}  // namespace moriv::review
