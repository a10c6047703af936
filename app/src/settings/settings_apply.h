#pragma once
// What the running program takes from the settings: the scheduler's search limits from the
// engine section, the settle limits of the continuous analysis modes from the analysis
// section, and KataGo's memory budget. The file keeps whatever it holds; these functions
// bring the values into range each time they are used.
//
// Thread contract: pure functions of their arguments; any thread.
#include <cstdint>
#include <optional>

#include "moriv/engine/scheduler.h"
#include "moriv/review/settle.h"

#include "settings/settings.h"

namespace moriv::app::settings_apply {

// The scheduler's settings from the engine section and the visit-limit factor (1 until
// Verify findings doubles it). The one builder for the engine's start, a relaunch, a changed
// engine section and a raised visit limit:
// - max_time: at least 0.1 s (8.0 when not finite), times the factor;
// - wide_root_noise: within 0..1 (0.04 when not finite);
// - report_every: within 0.05..5 s (0.2 when not finite);
// - fast_visits: 0 used as 1;
// - short_visits: max_visits with 0 used as 1, at most 100;
// - full_visits: max_visits with 0 used as 1, times the factor, saturating.
moriv::engine::SchedulerSettings scheduler_settings(const settings::EngineSection& engine,
                                                    std::uint32_t visit_factor);

// The settle test's limits. A fractional value that is negative or not finite is replaced by
// its default; zero and positive values stand (settle_max_seconds 0: no time limit). The
// visit counts stand as written (settle_max_visits 0: no visit limit). The win rate is
// stored in percentage points and used as a fraction.
moriv::review::SettleLimits settle_limits(const settings::AnalysisSection& analysis);

// KataGo's cache budget in bytes from cache_memory_mb and the computer's memory (none when it
// cannot be found): none gives a quarter of the memory, at most 16 GiB (2 GiB without a
// figure); a setting is that many mebibytes; the result lies between 1 GiB and a ceiling of
// 4 × floor(memory / 5) bytes (6,871,947,672 bytes without a figure).
std::uint64_t cache_budget_bytes(std::optional<std::uint64_t> cache_memory_mb,
                                 std::optional<std::uint64_t> total_memory_bytes);

}  // namespace moriv::app::settings_apply
