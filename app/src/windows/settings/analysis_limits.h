#pragma once
// The limits of the Analysis tab's number fields: the lowest and highest value each field
// keeps to, its drag step and its unit. The tab draws its fields with them and the help's
// Analysis settings page states the same ranges, so the two never disagree.
//
// Thread contract: constants; safe everywhere.
#include "windows/settings/rows.h"

namespace moriv::app::windows::settings_window::analysis_limits {

// The mistake scale's thresholds, in points.
inline constexpr NumberRow THRESHOLD{0, 1000, 0.1, "settings-unit-pts", nullptr};

// Search limits.
inline constexpr NumberRow FAST_VISITS{1, 100000, 0.25};
inline constexpr NumberRow MAX_VISITS{1, 10000000, 0.25};
inline constexpr NumberRow MAX_TIME{0.1, 3600, 0.1};
inline constexpr NumberRow WIDE_ROOT_NOISE{0, 1, 0.01};

// What is analyzed and shown.
inline constexpr NumberRow CANDIDATES_SHOWN{0, 361, 0.25};
inline constexpr NumberRow LOW_VISITS{0, 100000, 0.25};
inline constexpr NumberRow PLAY_VISITS{1, 1000000, 0.25};
inline constexpr NumberRow CANDIDATE_MIN_OPACITY{0, 100, 0.25, "settings-unit-percent"};
inline constexpr NumberRow TERRITORY_SHOWN{0, 1, 0.01};
inline constexpr NumberRow TERRITORY_STRENGTH{0, 255, 0.25};
inline constexpr NumberRow REPORT_INTERVAL{0.05, 5, 0.01, "settings-unit-seconds"};
inline constexpr NumberRow AUTOPLAY_INTERVAL{200, 5000, 0.25, "settings-unit-ms"};

// When Analyze Deeper and Equalize Visits stop.
inline constexpr NumberRow SETTLE_WINRATE{0, 100, 0.01, "settings-unit-percent"};
inline constexpr NumberRow SETTLE_SCORE{0, 100, 0.01, "settings-unit-pts"};
inline constexpr NumberRow SETTLE_SECONDS{0, 600, 0.1, "settings-unit-seconds"};
inline constexpr NumberRow SETTLE_VISITS{0, 10000000, 0.25, "settings-unit-visits"};
inline constexpr NumberRow SETTLE_MAX_SECONDS{0, 86400, 1, "settings-unit-seconds"};
inline constexpr NumberRow SETTLE_MAX_VISITS{0, 100000000, 1000, "settings-unit-visits"};

// Findings.
inline constexpr NumberRow FINDINGS_WANTED{1, 50, 0.25};
inline constexpr NumberRow FINDINGS_MARGIN{0, 20, 0.1, "settings-unit-pts"};
inline constexpr NumberRow FINDINGS_PRIOR_RANK{0, 50, 0.25};

}  // namespace moriv::app::windows::settings_window::analysis_limits
