/*
 * Feeds settle::observe hand-made samples at chosen times and checks whether it answers Pending,
 * Settled or Limit. The window carries the history from call to call, so the order of the samples
 * decides the result, and cases within one test are separated by a reset. No test sleeps: every
 * time point is computed from t0.
 */
#include "moriv/review/settle.h"

#include <gtest/gtest.h>

namespace moriv::review {
namespace {

using namespace std::chrono_literals;

const game::NodeKey NODE{3, 1};
const game::NodeKey OTHER{4, 1};

// The winrate argument sets both the root and the first candidate, so changing it moves two values
// together. The second candidate and all leads stay fixed, which leaves them free for a test to
// change alone.
SettleSample steady(std::uint32_t visits, game::NodeKey node = NODE, double winrate = 0.55) {
    SettleSample s;
    s.node = node;
    s.visits = visits;
    s.winrate = winrate;
    s.score_lead = 2.5;
    s.candidates = {{CandidateMove::at({3, 3}), winrate, 2.5},
                    {CandidateMove::at({15, 15}), 0.5, 1.0}};
    return s;
}

class Settle : public ::testing::Test {
protected:
    SettleClock::time_point t0 = SettleClock::time_point{} + 1000s;
    SettleWindow window;
    SettleLimits limits;  // 0.001, 0.1, 5 s, 600 s, 3000 visits, 500000 visits
};

TEST_F(Settle, SteadySearchSettlesOnceTheStretchIsLongAndDeepEnough) {
    std::vector<SettleOutcome> got;
    // Time and visits reach their minimum together: 4 s brings 2400 visits, short on both counts,
    // and 5 s brings 3000.
    for (int i = 0; i <= 6; ++i) {
        got.push_back(settle::observe(window, limits, steady(static_cast<std::uint32_t>(i) * 600),
                                      t0 + std::chrono::seconds(i)));
    }
    // At 5 s the oldest entry is 3000 visits behind: judged and settled.
    EXPECT_EQ(got, (std::vector<SettleOutcome>{SettleOutcome::Pending, SettleOutcome::Pending,
                                               SettleOutcome::Pending, SettleOutcome::Pending,
                                               SettleOutcome::Pending, SettleOutcome::Settled,
                                               SettleOutcome::Settled}));
    // At 6 s the search has 3600 visits, so the entry from 1 s with 600 is exactly 5 s and 3000
    // visits back. The entry from 0 s is no longer needed.
    EXPECT_EQ(window.entries.front().first.visits, 600u);  // trimmed to the newest qualifying
}

TEST_F(Settle, ToleranceIsInclusiveAndMovementKeepsItPending) {
    settle::observe(window, limits, steady(0, NODE, 0.55), t0);
    // In doubles 0.551 - 0.55 comes out a hair above 0.001, so an inclusive limit needs a little
    // slack for rounding.
    EXPECT_EQ(settle::observe(window, limits, steady(3000, NODE, 0.551), t0 + 5s),
              SettleOutcome::Settled);
    window.reset();
    settle::observe(window, limits, steady(0, NODE, 0.55), t0);
    EXPECT_EQ(settle::observe(window, limits, steady(3000, NODE, 0.552), t0 + 5s),
              SettleOutcome::Pending);
}

TEST_F(Settle, ScoreToleranceIsInclusiveForTheRootAndEveryCandidate) {
    // The score may move by 0.1 points over the stretch, no more: the root's lead and each
    // candidate's, up or down.
    struct Case {
        const char* name;
        double root_lead;
        double second_lead;
        SettleOutcome expected;
    };

    // Each case moves one lead and keeps the rest. The values at the tolerance are subject to
    // rounding (2.6 - 2.5 is slightly more than 0.1 in doubles), while those beyond it are 0.02
    // past the limit, well clear of any slack.
    const Case cases[] = {
        {"steady", 2.5, 1.0, SettleOutcome::Settled},
        {"root up by the tolerance", 2.6, 1.0, SettleOutcome::Settled},
        {"root down by the tolerance", 2.4, 1.0, SettleOutcome::Settled},
        {"root beyond it", 2.62, 1.0, SettleOutcome::Pending},
        {"candidate up by the tolerance", 2.5, 1.1, SettleOutcome::Settled},
        {"candidate beyond it", 2.5, 1.12, SettleOutcome::Pending},
        {"candidate down beyond it", 2.5, 0.88, SettleOutcome::Pending},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without the reset, entries of the previous case would be judged together with this one.
        window.reset();
        settle::observe(window, limits, steady(0), t0);
        SettleSample later = steady(3000);
        later.score_lead = c.root_lead;
        // Element 2 of a candidate is its lead; index 1 is the move at {15, 15}.
        std::get<2>(later.candidates[1]) = c.second_lead;
        EXPECT_EQ(settle::observe(window, limits, later, t0 + 5s), c.expected);
    }
}

TEST_F(Settle, ACandidateMissingFromOneEntryKeepsItPending) {
    settle::observe(window, limits, steady(0), t0);
    SettleSample gap = steady(1500);
    // The first and last entries both hold the dropped candidate and agree on it, so comparing
    // just the two ends would settle. The entry in the middle has to be looked at too.
    gap.candidates.pop_back();
    settle::observe(window, limits, gap, t0 + 3s);
    EXPECT_EQ(settle::observe(window, limits, steady(3000), t0 + 5s), SettleOutcome::Pending);
}

TEST_F(Settle, AnotherNodeOrFewerVisitsStartsOver) {
    settle::observe(window, limits, steady(100000), t0);
    settle::observe(window, limits, steady(200000), t0 + 100s);
    // Both triggers apply at once here, a new node and a fall from 200000 visits to 5. The next
    // call tests the fall alone, from 5 to 4 on the same node.
    settle::observe(window, limits, steady(5, OTHER), t0 + 500s);
    EXPECT_EQ(window.entries.size(), 1u);
    EXPECT_EQ(*window.start, t0 + 500s);
    // The time limit counts from the restart: 599 s later is still pending.
    EXPECT_EQ(settle::observe(window, limits, steady(4, OTHER), t0 + 1099s),
              SettleOutcome::Pending);
    EXPECT_EQ(window.entries.size(), 1u);
    // This is 600 s after the first restart, enough for the time limit if the second restart had
    // not moved the start.
    EXPECT_EQ(settle::observe(window, limits, steady(4, OTHER, 0.9), t0 + 1100s),
              SettleOutcome::Pending);  // equal visits do not restart; start was t0+1099
}

TEST_F(Settle, LimitsOfVisitsAndTime) {
    // The visit limit is inclusive and needs no history: the first sample can reach it.
    EXPECT_EQ(settle::observe(window, limits, steady(500000), t0), SettleOutcome::Limit);
    window.reset();
    // The winrate swings between 0.1 and 0.9 and the visits stay tiny, so nothing can settle and
    // the time limit alone ends the search, at 600 s and not at 599.
    settle::observe(window, limits, steady(1, NODE, 0.1), t0);
    EXPECT_EQ(settle::observe(window, limits, steady(2, NODE, 0.9), t0 + 599s),
              SettleOutcome::Pending);
    EXPECT_EQ(settle::observe(window, limits, steady(3, NODE, 0.1), t0 + 600s),
              SettleOutcome::Limit);

    window.reset();
    SettleLimits none = limits;
    // Zero switches a limit off instead of being reached at once.
    none.max_visits = 0;
    none.max_seconds = 0;
    EXPECT_EQ(settle::observe(window, none, steady(4000000000u), t0), SettleOutcome::Pending);
    EXPECT_EQ(settle::observe(window, none, steady(4000000001u, NODE, 0.9), t0 + 100000s),
              SettleOutcome::Pending);
}

TEST_F(Settle, OddLimitsAreAbsorbed) {
    SettleLimits odd = limits;
    // A negative stretch counts as zero, so two equal samples at the same instant are enough to
    // settle.
    odd.seconds = -1.0;
    odd.visits = 0;
    settle::observe(window, odd, steady(10), t0);
    EXPECT_EQ(settle::observe(window, odd, steady(10), t0), SettleOutcome::Settled);
    window.reset();
    // 1e300 s does not fit a 64-bit tick count, so a plain conversion to a clock duration would
    // overflow. The expected effect is a stretch that is not yet long enough.
    odd.seconds = 1e300;
    settle::observe(window, odd, steady(10), t0);
    EXPECT_EQ(settle::observe(window, odd, steady(10), t0 + 10s), SettleOutcome::Pending);
    window.reset();
    odd.seconds = 0;
    SettleSample nan = steady(10);
    // Comparisons with NaN are false, so a check for "moved too far" would miss it. Stretch and
    // visits are both zero here, which leaves the NaN as the one thing that keeps the result
    // Pending.
    nan.winrate = std::numeric_limits<double>::quiet_NaN();
    settle::observe(window, odd, nan, t0);
    EXPECT_EQ(settle::observe(window, odd, nan, t0 + 1s), SettleOutcome::Pending);
}

}  // namespace
}  // namespace moriv::review
