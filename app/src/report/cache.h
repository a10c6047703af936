#pragma once
// The review report of the open game, kept with the inputs it was computed from and computed
// again only when one of them changed: the review revision, the mistake classes (thresholds
// and names) or the line being viewed. It keeps no row per move: the summary shows counts,
// and a line of a million moves would hold a million rows that nothing reads.
//
// Example: two frames with the same revision, classes and line compute once; moving the focus
// into a variation changes the line and computes it again.
//
// Thread contract: UI thread only (one cache per application state); build is the only
// operation and returns a reference valid until its next call.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "moriv/game/game.h"
#include "moriv/review/analyses.h"
#include "moriv/review/classes.h"
#include "moriv/review/report.h"

namespace moriv::app::report {

struct ReportCache {
    std::optional<review::ReviewReport> report;
    review::MistakeClasses classes;
    std::vector<game::NodeKey> line;
    std::uint64_t revision = 0;
    // How many times the report was computed (for tests and benchmarks).
    std::uint64_t computed = 0;
};

// Whether the cache holds the report of these inputs; allocates nothing.
bool up_to_date(const ReportCache& cache,
                const review::MistakeClasses& classes,
                std::span<const game::NodeKey> line,
                std::uint64_t revision);

// The report over the main line (every move counts), from the cache when its inputs are the
// same.
const review::ReviewReport& build(ReportCache& cache,
                                  const game::Game& game,
                                  const review::Analyses& analyses,
                                  const review::MistakeClasses& classes,
                                  std::span<const game::NodeKey> line,
                                  std::uint64_t revision);

}  // namespace moriv::app::report
