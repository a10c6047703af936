#pragma once
// The Candidates table's rows: each candidate's seven texts in the current language, and the
// rows of any node's classified candidates.
//
// Thread contract: UI thread (the texts read the catalogue); pure otherwise.
#include <cstdint>
#include <span>
#include <vector>

#include "moriv/game/game.h"
#include "moriv/review/analyses.h"
#include "moriv/review/classes.h"
#include "moriv/review/findings.h"

#include "panels/candidates/table_layout.h"

namespace moriv::app::panels::move_info {

// Visit counts from this many on are shortened ("12.3k").
inline constexpr std::uint32_t VISITS_SHORT_FROM = 10000;

// One row per candidate, in the given order: the move (its point's name, or the pass word),
// the loss negated as a signed score, the mover's win rate and lead, the visit share of
// `visit_total` ("—" when it is 0), the visits shortened from VISITS_SHORT_FROM and the prior ("—"
// when unknown). `first_index` is the index of the first candidate in the whole list; the row of
// index 0 is the best row.
std::vector<CandidateRow> candidate_rows(std::span<const review::ClassifiedCandidate> candidates,
                                         std::size_t first_index,
                                         std::uint8_t board_height,
                                         std::uint64_t visit_total);

// The visits of every candidate of the node's analysis; 0 without one.
std::uint64_t visit_total(const review::Analyses& analyses, game::NodeKey node);

// Every classified candidate the review holds for the node, for the side to play there, as
// rows (no shape keys). No analysis: no rows.
std::vector<CandidateRow> rows_for_node(const game::Game& game,
                                        const review::Analyses& analyses,
                                        game::NodeKey node,
                                        const review::MistakeClasses& classes);

}  // namespace moriv::app::panels::move_info
