#pragma once
// The settle test: whether the continuous analysis of the focus node has held still long
// enough to stop, or has reached a visit or time limit.
//
// Thread contract: a SettleWindow belongs to one thread (the frame thread); no locks.
#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "moriv/game/game.h"
#include "moriv/review/analysis.h"

namespace moriv::review {

// One observation of the focus node: its candidates in ranked order (the caller cuts them to
// those the boards show) and the root values of the answer.
struct SettleSample {
    std::vector<CandidateTriple> candidates;
    game::NodeKey node;
    double winrate = 0.0;
    double score_lead = 0.0;
    std::uint32_t visits = 0;

    bool operator==(const SettleSample&) const = default;
};

using SettleClock = std::chrono::steady_clock;

struct SettleWindow {
    std::deque<std::pair<SettleSample, SettleClock::time_point>> entries;  // oldest first
    std::optional<SettleClock::time_point> start;

    void reset() {
        entries.clear();
        start.reset();
    }
};

struct SettleLimits {
    double winrate = 0.001;      // fraction
    double score = 0.1;          // points
    double seconds = 5.0;        // least duration of the stretch
    double max_seconds = 600.0;  // 0 or less: no time limit
    std::uint32_t visits = 3000;
    std::uint32_t max_visits = 500000;  // 0: no limit

    bool operator==(const SettleLimits&) const = default;
};

enum class SettleOutcome : std::uint8_t { Pending = 0, Settled = 1, Limit = 2 };

namespace settle {

// Appends the sample observed at `now` and judges the window. The caller passes one clock
// reading per frame and stops at the first outcome that is not Pending.
SettleOutcome observe(SettleWindow& window,
                      const SettleLimits& limits,
                      SettleSample sample,
                      SettleClock::time_point now);

}  // namespace settle

}  // namespace moriv::review
