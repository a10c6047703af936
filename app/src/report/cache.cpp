/*
 * Keeps one review report and the main line's last node from frame to frame, so that drawing them
 * again costs a comparison. On a miss, build calls the function it was given for a pass over the
 * main line. main_line_pass can supply that pass, reusing one already made or else asking
 * main_line_end for the node to build it to. The report and the line's end are guarded by separate
 * revisions, so one can go stale while the other stays usable.
 */
#include "report/cache.h"

#include <algorithm>

namespace moriv::app::report {

bool up_to_date(const ReportCache& cache,
                const review::MistakeClasses& classes,
                std::uint64_t revision) {
    // Plain floating-point equality: a threshold that is not a number never matches.
    return cache.report.has_value() && cache.revision == revision &&
           std::equal(cache.classes.thresholds.begin(), cache.classes.thresholds.end(),
                      classes.thresholds.begin(), classes.thresholds.end()) &&
           std::equal(cache.classes.names.begin(), cache.classes.names.end(), classes.names.begin(),
                      classes.names.end());
}

game::NodeKey main_line_end(ReportCache& cache,
                            const game::Game& game,
                            std::uint64_t record_revision) {
    const std::optional<game::NodeKey> kept = cache.main_line_end;
    // The live test stands before entry, so the record is asked only about a node that is still in
    // it. A failed test falls through to a fresh walk from the root.
    if (kept && cache.main_line_revision == record_revision && game.is_live(*kept) &&
        game.entry(*kept).children().empty())
        return *kept;
    cache.main_line_end = game.line_end(game.root());
    cache.main_line_revision = record_revision;
    ++cache.main_line_walks;
    return *cache.main_line_end;
}

bool is_main_line_pass(const review::LinePass& pass, const game::Game& game) {
    const std::vector<game::NodeKey>& line = *pass.line;
    // The empty test comes first because front and back need an element. The equal lengths then
    // also guarantee that moves.back() below exists: a line of 3 nodes with 2 moves is refused
    // here.
    if (line.empty() || pass.moves.size() != line.size() || line.front() != game.root() ||
        !game.is_live(line.back()))
        return false;
    // A line leaves the main line for good: its last node says whether it ever did.
    return !pass.moves.back().has(review::LineMove::OFF_MAIN) &&
           game.entry(line.back()).children().empty();
}

std::shared_ptr<const review::LinePass> main_line_pass(
    ReportCache& cache,
    const game::Game& game,
    std::uint64_t record_revision,
    const std::shared_ptr<const review::LinePass>& known,
    const std::function<std::shared_ptr<const review::LinePass>(game::NodeKey)>& pass_of) {
    // Storing the end of an accepted pass lets a later main_line_end with the same record revision
    // answer without a walk. main_line_walks stays as it is on this path.
    if (known && is_main_line_pass(*known, game)) {
        cache.main_line_end = known->line->back();
        cache.main_line_revision = record_revision;
        return known;
    }
    return pass_of(main_line_end(cache, game, record_revision));
}

const review::ReviewReport& build(ReportCache& cache,
                                  const game::Game& game,
                                  const review::Analyses& analyses,
                                  const review::MistakeClasses& classes,
                                  std::uint64_t revision,
                                  const MainLinePass& main_line) {
    if (up_to_date(cache, classes, revision))
        return *cache.report;
    // The classes are stored beside the report because up_to_date compares the next call's classes
    // with these.
    cache.classes = classes;
    // The fractions are of the board's points: 0 to 1e9 lets every move of the main line count.
    if (main_line)
        cache.report = review::report::build(*main_line(), game, analyses, 0.0, 1e9, &cache.judged);
    else
        cache.report = review::report::build(game, analyses, classes, 0.0, 1e9);
    cache.revision = revision;
    ++cache.computed;
    return *cache.report;
}

}  // namespace moriv::app::report
