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
    if (kept && cache.main_line_revision == record_revision && game.is_live(*kept) &&
        game.entry(*kept).children().empty())
        return *kept;
    cache.main_line_end = game.line_end(game.root());
    cache.main_line_revision = record_revision;
    ++cache.main_line_walks;
    return *cache.main_line_end;
}

const review::ReviewReport& build(ReportCache& cache,
                                  const game::Game& game,
                                  const review::Analyses& analyses,
                                  const review::MistakeClasses& classes,
                                  std::uint64_t revision,
                                  const MainLinePass& main_line) {
    if (up_to_date(cache, classes, revision))
        return *cache.report;
    cache.classes = classes;
    // The fractions are of the board's points: 0 to 1e9 lets every move of the main line count.
    if (main_line)
        cache.report = review::report::build(*main_line(), game, analyses, 0.0, 1e9);
    else
        cache.report = review::report::build(game, analyses, classes, 0.0, 1e9);
    cache.revision = revision;
    ++cache.computed;
    return *cache.report;
}

}  // namespace moriv::app::report
