/*
 * Decides when a running analysis may stop, from a window of timed samples of one node. observe
 * takes one sample per call: it resets the window when the node changes or the visits fall,
 * appends the sample, cuts the window to the shortest stretch that spans the wanted time and
 * visits, and lets settled compare the values within it. Settling is tested before the time and
 * visit limits, so a sample that meets both reports Settled. The window belongs to the caller and
 * carries the state between calls.
 */
#include "moriv/review/settle.h"

#include <cmath>
#include <limits>
#include <unordered_map>

namespace moriv::review::settle {

namespace {

// Absorbs rounding in the subtraction: 0.52 - 0.50 comes out just above 0.02 in doubles and would
// fail a limit of 0.02 without it.
constexpr double TOLERANCE_SLACK = 1e-9;

// NaN bounds mean empty, so the first number added sets both ends.
struct Range {
    double lo = std::numeric_limits<double>::quiet_NaN();
    double hi = std::numeric_limits<double>::quiet_NaN();

    void add(double v) {
        if (std::isnan(v))
            return;
        if (std::isnan(lo) || v < lo)
            lo = v;
        if (std::isnan(hi) || v > hi)
            hi = v;
    }

    // NaN when nothing was added: such a range never passes a test.
    double span() const { return hi - lo; }
};

struct MoveStats {
    Range winrate;
    Range score;
    // Compared with the number of samples to show that the move was a candidate throughout.
    std::size_t count = 0;
};

struct MoveHash {
    std::size_t operator()(const CandidateMove& m) const noexcept {
        // A move without a point gets 0x10000, just above 0xFFFF, the largest packed pair of 8-bit
        // coordinates.
        const auto p = m.point();
        if (!p)
            return 0x10000;
        return static_cast<std::size_t>(p->x) << 8 | p->y;
    }
};

SettleClock::duration to_duration(double seconds) {
    if (std::isnan(seconds) || seconds < 0.0)
        return SettleClock::duration::zero();
    const double ticks = seconds * static_cast<double>(SettleClock::period::den) /
                         static_cast<double>(SettleClock::period::num);
    // Saturates, because converting a double too large for the integer type is undefined. Infinity
    // ends here too.
    if (ticks >= static_cast<double>(SettleClock::duration::max().count())) {
        return SettleClock::duration::max();
    }
    return SettleClock::duration(static_cast<SettleClock::rep>(ticks));
}

bool settled(const SettleWindow& window, const SettleLimits& limits) {
    const double tw = limits.winrate + TOLERANCE_SLACK;
    const double ts = limits.score + TOLERANCE_SLACK;
    Range root_winrate;
    Range root_score;
    std::unordered_map<CandidateMove, MoveStats, MoveHash> moves;
    for (const auto& [sample, when] : window.entries) {
        root_winrate.add(sample.winrate);
        root_score.add(sample.score_lead);
        for (const auto& [mv, wr, lead] : sample.candidates) {
            MoveStats& s = moves[mv];
            s.winrate.add(wr);
            s.score.add(lead);
            ++s.count;
        }
    }
    // Written as a negated <= so that a NaN span fails; a plain > would let it through.
    if (!(root_winrate.span() <= tw))
        return false;
    if (!(root_score.span() <= ts))
        return false;
    const std::size_t n = window.entries.size();
    // Judges the moves of the newest sample; one that has since dropped out of the candidates
    // can't block settling.
    for (const auto& [mv, wr, lead] : window.entries.back().first.candidates) {
        const MoveStats& s = moves[mv];
        if (s.count != n)
            return false;
        if (!(s.winrate.span() <= tw))
            return false;
        if (!(s.score.span() <= ts))
            return false;
    }
    return true;
}

}  // namespace

SettleOutcome observe(SettleWindow& window,
                      const SettleLimits& limits,
                      SettleSample sample,
                      SettleClock::time_point now) {
    if (!window.entries.empty()) {
        const SettleSample& newest = window.entries.back().first;
        if (newest.node != sample.node || newest.visits > sample.visits)
            window.reset();
    }
    // Trimming below leaves start alone, so max_seconds isn't measured from the oldest entry kept.
    if (!window.start)
        window.start = now;
    const std::uint32_t v = sample.visits;
    window.entries.emplace_back(std::move(sample), now);

    // Keep the stretch from the newest entry that is old enough and far enough behind.
    bool judged = false;
    if (window.entries.size() > 1) {
        const SettleClock::duration least = to_duration(limits.seconds);
        std::size_t found = window.entries.size();
        // Starts at the entry before the new one and walks back. With samples at 0, 1, 2 and 3 s,
        // 2 s wanted and no visit minimum, it stops at 1 s and the entry at 0 s is dropped.
        for (std::size_t i = window.entries.size() - 1; i-- > 0;) {
            const auto& [entry, when] = window.entries[i];
            const SettleClock::duration age =
                when > now ? SettleClock::duration::zero() : now - when;
            const std::uint32_t behind = v >= entry.visits ? v - entry.visits : 0;
            if (age >= least && behind >= limits.visits) {
                found = i;
                break;
            }
        }
        if (found < window.entries.size()) {
            window.entries.erase(window.entries.begin(),
                                 window.entries.begin() + static_cast<std::ptrdiff_t>(found));
            judged = true;
        }
    }
    if (judged && settled(window, limits))
        return SettleOutcome::Settled;

    const bool visit_limit = limits.max_visits != 0 && v >= limits.max_visits;
    // Zero, a negative number or NaN turns the time limit off.
    if (limits.max_seconds > 0.0) {
        const double elapsed = std::chrono::duration<double>(now - *window.start).count();
        if (visit_limit || elapsed >= limits.max_seconds)
            return SettleOutcome::Limit;
        return SettleOutcome::Pending;
    }
    return visit_limit ? SettleOutcome::Limit : SettleOutcome::Pending;
}

}  // namespace moriv::review::settle
