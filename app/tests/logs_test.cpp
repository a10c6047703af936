#include "logs.h"

#include <gtest/gtest.h>

namespace moriv::app::logs {
namespace {

using moriv::log::Level;

TEST(LogRing, KeepsTheNewestTwoThousand) {
    LogRing ring;
    for (int i = 0; i < 2001; ++i)
        record_event(ring, Level::Info, "t", std::to_string(i));
    auto lines = ring.lines();
    ASSERT_EQ(lines.size(), 2000u);
    EXPECT_EQ(lines.front().message, "1");
    ring.clear();
    EXPECT_EQ(ring.snapshot(), "");
}

TEST(LogRing, LineForm) {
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
    auto f = LogFilter::parse("warn, moriv_app::app=debug, junk=, =info");
    EXPECT_TRUE(f.enabled(Level::Debug, "moriv_app::app::frame"));
    EXPECT_FALSE(f.enabled(Level::Info, "moriv_app::notices"));
    EXPECT_TRUE(f.enabled(Level::Warn, "moriv_app::notices"));
    auto only = LogFilter::parse("moriv=info");
    EXPECT_FALSE(only.enabled(Level::Error, "other"));
    EXPECT_TRUE(only.enabled(Level::Info, "moriv_app::x"));
}

}  // namespace
}  // namespace moriv::app::logs
