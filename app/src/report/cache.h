#pragma once
// The review report of the open game, kept with the inputs it was computed from and computed
// again only when one of them changed: the review revision or the mistake classes (thresholds
// and names). The report is of the main line, whichever line is viewed, so it keeps no line
// and no row per move: a line of a million moves would hold a million of each that nothing
// reads.
//
// Example: two frames with the same revision and classes compute once; moving the focus into
// a variation computes nothing; a new analysis (a new revision) computes again.
//
// Thread contract: UI thread only (one cache per application state); build is the only
// operation and returns a reference valid until its next call.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "moriv/game/game.h"
#include "moriv/review/analyses.h"
#include "moriv/review/classes.h"
#include "moriv/review/line_pass.h"
#include "moriv/review/report.h"

namespace moriv::app::report {

struct ReportCache {
    std::optional<review::ReviewReport> report;
    review::MistakeClasses classes;
    std::uint64_t revision = 0;
    // How many times the report was computed (for tests and benchmarks).
    std::uint64_t computed = 0;
    // The main line's last node, kept by the record's revision: an analysis arriving on a long
    // game makes the report again without walking the main line to find its end.
    std::optional<game::NodeKey> main_line_end;
    std::uint64_t main_line_revision = 0;
    // How many times the main line was walked for its end (for tests).
    std::uint64_t main_line_walks = 0;
    // The main line's positions' judgements, so that an answer for one node looks up the
    // candidates of the positions it changed, not of every position.
    review::report::JudgedMemo judged;
};

// Whether the cache holds the report of these inputs; allocates nothing.
bool up_to_date(const ReportCache& cache,
                const review::MistakeClasses& classes,
                std::uint64_t revision);

// The last node of the game's main line (`line_end` of the root), from the cache while the
// record's revision (which every edit of the record moves, and analysis leaves) stays and the
// node kept is still a live one without children.
game::NodeKey main_line_end(ReportCache& cache,
                            const game::Game& game,
                            std::uint64_t record_revision);

// Whether `pass` is over the whole main line of the game as it stands: from the root along
// first children to a node without children. Asks nothing of the nodes between: the pass
// marks where its line leaves the main line.
bool is_main_line_pass(const review::LinePass& pass, const game::Game& game);

// The shared pass over the main line: `known` itself when it is that pass (the board's line is
// most often the main line, and its pass is made already), which also keeps its end for the
// record's revision; else `pass_of` the main line's end, found as main_line_end finds it.
std::shared_ptr<const review::LinePass> main_line_pass(
    ReportCache& cache,
    const game::Game& game,
    std::uint64_t record_revision,
    const std::shared_ptr<const review::LinePass>& known,
    const std::function<std::shared_ptr<const review::LinePass>(game::NodeKey)>& pass_of);

// The shared pass over the main line under the same classes, asked for only when the report
// is made again.
using MainLinePass = std::function<std::shared_ptr<const review::LinePass>()>;

// The report over the main line (every move counts), from the cache when its inputs are the
// same; made from `main_line`'s pass when one is given, else by a pass of its own.
const review::ReviewReport& build(ReportCache& cache,
                                  const game::Game& game,
                                  const review::Analyses& analyses,
                                  const review::MistakeClasses& classes,
                                  std::uint64_t revision,
                                  const MainLinePass& main_line = {});

}  // namespace moriv::app::report
