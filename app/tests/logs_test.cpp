/*
 * Exercises the log from single records up to the installed pipeline: a ring that drops its oldest
 * entries, the text form of a line, the filter that picks levels by target, and the whole chain
 * from a log call to the ring. The first three work on local objects. The pipeline test changes
 * the environment and installs a process-wide log, so it has to undo both.
 */
#include "logs.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "moriv/base/log.h"

#include "log_setup.h"

namespace moriv::app::logs {
namespace {

using moriv::log::Level;

TEST(LogRing, KeepsTheNewestTwoThousand) {
    LogRing ring;
    // 2001 records, "0" to "2000", are one more than fits, so "0" is dropped and "1" becomes the
    // oldest.
    for (int i = 0; i < 2001; ++i)
        record_event(ring, Level::Info, "t", std::to_string(i));
    auto lines = ring.lines();
    ASSERT_EQ(lines.size(), 2000u);
    EXPECT_EQ(lines.front().message, "1");
    EXPECT_EQ(ring.size(), 2000u);
    // A window's slice of the ring: the rows asked for, fewer where the ring ends.
    const auto messages = [&](std::size_t first, std::size_t count) {
        std::vector<std::string> out;
        for (const LogEntry& e : ring.lines(first, count))
            out.push_back(e.message);
        return out;
    };
    EXPECT_EQ(messages(0, 2), (std::vector<std::string>{"1", "2"}));
    // Five rows are asked for, but only indices 1998 and 1999 exist. Starting at 2000, the end,
    // gives an empty result.
    EXPECT_EQ(messages(1998, 5), (std::vector<std::string>{"1999", "2000"}));
    EXPECT_TRUE(messages(2000, 1).empty());
    ring.clear();
    EXPECT_EQ(ring.size(), 0u);
    EXPECT_EQ(ring.snapshot(), "");
}

TEST(LogRing, LineForm) {
    // The time is counted from the epoch, so the expected 13:05:09 is the time of day in UTC. The
    // level is padded on the left to five characters, which gives INFO a second space.
    LogEntry e{Level::Error, "moriv_app::idle", "gone",
               std::chrono::system_clock::time_point(std::chrono::seconds(13 * 3600 + 5 * 60 + 9))};
    EXPECT_EQ(line_form(e), "13:05:09 ERROR moriv_app::idle: gone\n");
    e.level = Level::Info;
    EXPECT_EQ(line_form(e), "13:05:09  INFO moriv_app::idle: gone\n");
}

TEST(LogFilter, DirectivesAndTheDefault) {
    auto none = LogFilter::parse("");
    EXPECT_TRUE(none.enabled(Level::Error, "x"));
    EXPECT_FALSE(none.enabled(Level::Warn, "x"));
    // The more specific target wins over the bare "warn", and the two incomplete directives do not
    // stop the others from working.
    auto f = LogFilter::parse("warn, moriv_app::app=debug, junk=, =info");
    EXPECT_TRUE(f.enabled(Level::Debug, "moriv_app::app::frame"));
    EXPECT_FALSE(f.enabled(Level::Info, "moriv_app::notices"));
    EXPECT_TRUE(f.enabled(Level::Warn, "moriv_app::notices"));
    // Without a bare level, targets that match nothing lose even their errors. The match is on
    // leading text: "moriv" also covers "moriv_app".
    auto only = LogFilter::parse("moriv=info");
    EXPECT_FALSE(only.enabled(Level::Error, "other"));
    EXPECT_TRUE(only.enabled(Level::Info, "moriv_app::x"));
}

// With no filter asked for, standard output gets only errors, yet the Logs window lists every
// warning too: the notices that send the player there ("Help › Logs says why") count on it.
TEST(LogPipeline, TheLogsWindowKeepsEveryWarningWhateverTheFilter) {
    const char* asked = std::getenv("SPDLOG_LEVEL");
    // The value is copied because the pointer from getenv may no longer hold once the variable is
    // unset.
    const std::optional<std::string> before =
        asked != nullptr ? std::optional(asked) : std::nullopt;
    ::unsetenv("SPDLOG_LEVEL");
    const auto ring = std::make_shared<LogRing>();
    ASSERT_TRUE(log_setup::install(ring));
    moriv::log::info("moriv_app::test", "said in passing");
    moriv::log::warn("moriv_app::test", "the update check's release failed: refused");
    moriv::log::error("moriv_app::test", "gone");
    // The log is taken down and the variable restored before the ASSERT below, which could leave
    // the test early.
    log_setup::uninstall();
    if (before)
        ::setenv("SPDLOG_LEVEL", before->c_str(), 1);
    const auto lines = ring->lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].level, Level::Warn);
    EXPECT_EQ(lines[0].message, "the update check's release failed: refused");
    EXPECT_EQ(lines[1].level, Level::Error);
}

}  // namespace
}  // namespace moriv::app::logs
