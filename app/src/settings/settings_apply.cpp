/*
 * Turns stored settings into limits that the engine and the settle test can use, leaving the
 * stored record as it was. Small helpers first replace unusable numbers, then the public functions
 * scale, clamp or convert what is left. Nothing is kept between calls, so a changed setting shows
 * up at the next call.
 */
#include "settings/settings_apply.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace moriv::app::settings_apply {
namespace {

constexpr std::uint32_t CAPPED_VISITS = 100;
constexpr std::uint64_t GIB = 1ULL << 30;
constexpr std::uint64_t MIB = 1ULL << 20;

double finite_or(double value, double fallback) {
    return std::isfinite(value) ? value : fallback;
}

// Negative or not finite: the default; anything else as written.
double sane_or(double value, double fallback) {
    return std::isfinite(value) && value >= 0.0 ? value : fallback;
}

std::uint32_t at_least_one(std::uint32_t visits) {
    return std::max<std::uint32_t>(visits, 1);
}

std::uint32_t saturating_product(std::uint32_t a, std::uint32_t b) {
    const std::uint64_t product = static_cast<std::uint64_t>(a) * b;
    return static_cast<std::uint32_t>(
        std::min<std::uint64_t>(product, std::numeric_limits<std::uint32_t>::max()));
}

}  // namespace

moriv::engine::SchedulerSettings scheduler_settings(const settings::EngineSection& engine,
                                                    std::uint32_t visit_factor) {
    moriv::engine::SchedulerSettings out;
    // The finite check has to come first: std::max and std::clamp pass a NaN through, since
    // comparisons with it are false. Negative infinity gives 8.0, while -3 gives 0.1.
    const double max_time = std::max(finite_or(engine.max_time, 8.0), 0.1);
    out.max_time = max_time * visit_factor;
    out.wide_root_noise = std::clamp(finite_or(engine.wide_root_noise, 0.04), 0.0, 1.0);
    out.report_every = std::clamp(finite_or(engine.report_every, 0.2), 0.05, 5.0);
    out.fast_visits = at_least_one(engine.fast_visits);
    const std::uint32_t max_visits = at_least_one(engine.max_visits);
    // The factor plays no part here: max_visits 500 with factor 2 gives 100 here and 1000 for
    // full_visits.
    out.short_visits = std::min(max_visits, CAPPED_VISITS);
    out.full_visits = saturating_product(max_visits, visit_factor);
    return out;
}

moriv::review::SettleLimits settle_limits(const settings::AnalysisSection& analysis) {
    const settings::AnalysisSection defaults;
    moriv::review::SettleLimits out;
    out.winrate = sane_or(analysis.settle_winrate_percent, defaults.settle_winrate_percent) / 100.0;
    out.score = sane_or(analysis.settle_score, defaults.settle_score);
    out.seconds = sane_or(analysis.settle_seconds, defaults.settle_seconds);
    out.max_seconds = sane_or(analysis.settle_max_seconds, defaults.settle_max_seconds);
    out.visits = analysis.settle_visits;
    out.max_visits = analysis.settle_max_visits;
    return out;
}

std::uint64_t cache_budget_bytes(std::optional<std::uint64_t> cache_memory_mb,
                                 std::optional<std::uint64_t> total_memory_bytes) {
    // Dividing before multiplying avoids overflow. The floor of GIB keeps the final clamp valid,
    // as std::clamp needs its lower bound at or under the upper; 1 GiB of memory would otherwise
    // give 858,993,456.
    const std::uint64_t ceiling =
        total_memory_bytes ? std::max(4 * (*total_memory_bytes / 5), GIB) : 6'871'947'672ULL;
    std::uint64_t budget = 0;
    if (!cache_memory_mb) {
        budget = total_memory_bytes ? std::min(*total_memory_bytes / 4, 16 * GIB) : 2 * GIB;
    } else if (*cache_memory_mb < (1ULL << 44)) {
        // The 2^44 bound keeps this product within 64 bits, as 2^44 MiB is 2^64 bytes. A setting
        // of 0 is raised to 1 GiB by the clamp.
        budget = *cache_memory_mb * MIB;
    } else {
        budget = ceiling;
    }
    return std::clamp(budget, GIB, ceiling);
}

}  // namespace moriv::app::settings_apply
