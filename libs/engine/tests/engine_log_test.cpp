/*
 * Checks a bounded log through its public calls, each test on a fresh log. Pushed lines are
 * numbered from 1, so 0 means nothing has been seen yet. A reader passes the `latest` of one
 * lines_since call to the next, and `reset` marks an answer that does not continue from the number
 * it gave.
 */
#include "moriv/engine/engine_log.h"

#include <gtest/gtest.h>

namespace moriv::engine {
namespace {

TEST(EngineLog, RingDropsTheOldestPastFiveThousand) {
    auto log = EngineLog::create();
    EXPECT_EQ(log->latest_seq(), 0u);
    for (int i = 1; i <= 5001; ++i)
        log->push(LogSource::Stdout, "line " + std::to_string(i));
    auto lines = log->lines();
    ASSERT_EQ(lines.size(), EngineLog::MAX_LINES);
    EXPECT_EQ(lines.front().seq, 2u);
    EXPECT_EQ(lines.front().text, "line 2");
    EXPECT_EQ(lines.back().seq, 5001u);
}

TEST(EngineLog, LongLinesAreCutOnACharacterBoundary) {
    auto log = EngineLog::create();
    log->push(LogSource::Stderr, std::string(4000, 'a'));
    // The two-byte character would straddle the 4000-byte limit, so the cut falls back to 3999
    // bytes rather than keep half of it.
    log->push(LogSource::Stderr, std::string(3999, 'a') + "\xC3\xA9");  // 4001 bytes, é at the end
    auto lines = log->lines();
    EXPECT_EQ(lines[0].text.size(), 4000u);
    EXPECT_FALSE(lines[0].truncated);
    EXPECT_EQ(lines[1].text, std::string(3999, 'a'));
    EXPECT_TRUE(lines[1].truncated);
    EXPECT_EQ(lines[1].source, LogSource::Stderr);
}

TEST(EngineLog, LinesSinceFollowsAReaderAcrossAClear) {
    auto log = EngineLog::create();
    for (int i = 0; i < 3; ++i)
        log->push(LogSource::App, "x");
    auto all = log->lines_since(0);
    EXPECT_FALSE(all.reset);
    EXPECT_EQ(all.lines.size(), 3u);
    EXPECT_EQ(all.latest, 3u);
    auto none = log->lines_since(all.latest);
    EXPECT_FALSE(none.reset);
    EXPECT_TRUE(none.lines.empty());
    auto ahead = log->lines_since(99);
    EXPECT_TRUE(ahead.reset);
    EXPECT_EQ(ahead.lines.size(), 3u);

    log->clear();
    auto stale = log->lines_since(all.latest);
    EXPECT_TRUE(stale.reset);
    EXPECT_TRUE(stale.lines.empty());
    log->push(LogSource::App, "after");
    auto fresh = log->lines_since(stale.latest);
    EXPECT_FALSE(fresh.reset);
    ASSERT_EQ(fresh.lines.size(), 1u);
    EXPECT_EQ(fresh.lines[0].seq, stale.latest + 1);  // numbers are never reused
}

}  // namespace
}  // namespace moriv::engine
