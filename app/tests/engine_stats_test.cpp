#include "engine_stats.h"

#include <limits>

#include <gtest/gtest.h>

#include "i18n/i18n.h"
#include "i18n/scoped_languages.h"
#include "i18n/units.h"
#include "panels/engine_stats/rows.h"
#include "panels/engine_stats/view.h"

namespace moriv::app::engine_stats {
namespace {

using namespace std::chrono_literals;

StatsSample at(double seconds, std::uint64_t responses, std::uint64_t visits) {
    StatsSample s;
    s.engine.elapsed = std::chrono::microseconds(static_cast<std::int64_t>(seconds * 1e6));
    s.engine.responses = responses;
    s.engine.visits_searched = visits;
    s.visits = visits;
    return s;
}

std::optional<std::string> value_of(const std::vector<panels::engine_stats::StatsRow>& rows,
                                    const std::string& id) {
    for (const auto& r : rows) {
        if (r.label_id == id)
            return r.value;
    }
    ADD_FAILURE() << "no row " << id;
    return std::nullopt;
}

bool has_row(const std::vector<panels::engine_stats::StatsRow>& rows, const std::string& id) {
    return std::any_of(rows.begin(), rows.end(), [&](const auto& r) { return r.label_id == id; });
}

TEST(EngineStatsHistory, RatesNeedFiveSamplesAndFallingCountersGiveNone) {
    StatsHistory h;
    for (int i = 0; i < 4; ++i)
        add(h, at(0.25 * i, 10 * i, 1000 * i));
    EXPECT_FALSE(window_rate(h, reports));
    add(h, at(1.0, 40, 4000));
    ASSERT_TRUE(window_rate(h, reports));
    EXPECT_DOUBLE_EQ(*window_rate(h, reports), 40.0);
    EXPECT_DOUBLE_EQ(*window_rate(h, visits), 4000.0);

    // A new child starts its counters afresh: the window and that step of the trend go.
    add(h, at(1.25, 2, 100));
    EXPECT_FALSE(window_rate(h, reports));
    const std::vector<float> trend = rate_trend(h, reports);
    ASSERT_EQ(trend.size(), 5u);
    EXPECT_FLOAT_EQ(trend[3], 40.0F);
    EXPECT_FLOAT_EQ(trend[4], 0.0F);
    // A clock that did not move gives none as well.
    EXPECT_FALSE(rate(at(1, 1, 1), at(1, 2, 2), reports));

    for (int i = 0; i < 200; ++i)
        add(h, at(2 + i, 0, 0));
    EXPECT_EQ(h.samples.size(), 120u);
    EXPECT_EQ(rate_trend(h, visits).size(), 119u);
}

// A whole-game round replaces each position's analysis by one a little deeper: the stored sum
// barely grows (and falls when an analysis is let go), while the engine searched thousands.
TEST(EngineStatsHistory, VisitsPerSecondCountsWhatTheEngineSearched) {
    struct Step {
        std::uint64_t stored;
        std::uint64_t searched;
    };

    const Step steps[] = {{10'000, 0}, {10'025, 330}, {10'050, 650}, {9'990, 980}, {10'010, 1'300}};
    StatsHistory h;
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        StatsSample s = at(0.25 * static_cast<double>(i), i, steps[i].stored);
        s.engine.visits_searched = steps[i].searched;
        add(h, s);
    }
    ASSERT_TRUE(window_rate(h, visits));
    EXPECT_DOUBLE_EQ(*window_rate(h, visits), 1300.0);
    const std::vector<float> trend = rate_trend(h, visits);
    ASSERT_EQ(trend.size(), 4u);
    EXPECT_FLOAT_EQ(trend[2], 1320.0F);  // the step where the stored sum fell
}

TEST(EngineStatsHistory, IntervalIsTheMeanGapOfTheWindow) {
    StatsSample a;
    StatsSample b;
    a.engine.gap_total_us = 1'000'000;
    a.engine.gap_count = 10;
    b.engine.gap_total_us = 1'750'000;
    b.engine.gap_count = 13;
    EXPECT_DOUBLE_EQ(*interval_ms(a, b), 250.0);
    EXPECT_FALSE(interval_ms(b, b));  // no interval added
    EXPECT_FALSE(interval_ms(b, a));  // counters went down
}

TEST(EngineStatsNames, VersionAndModelAreShortened) {
    EXPECT_EQ(version_text("1.16.0", std::string("0123456789abcdef")), "1.16.0 (01234567)");
    EXPECT_EQ(version_text("1.16.0", std::string("01234567")), "1.16.0 (01234567)");
    EXPECT_EQ(version_text("1.16.0", std::nullopt), "1.16.0");
    EXPECT_EQ(version_text("1.17.2", std::string("<omitted>")), "1.17.2");
    EXPECT_EQ(version_text("1.17.2", std::string()), "1.17.2");
    // A cut that would split a character keeps the commit whole.
    EXPECT_EQ(version_text("1", std::string("abcdefgé")), "1 (abcdefgé)");

    struct Case {
        const char* path;
        std::optional<std::string> name;
    };

    const Case cases[] = {
        {"/models/net.bin.gz", "net"},
        {"/models/kata1-b18c384.txt.gz", "kata1-b18c384"},
        {"model", "model"},
        {"/models/.hidden", ".hidden"},
        {"/models/", std::nullopt},
        {"/models/..", std::nullopt},
        {"/models/\xff.bin", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(model_name(c.path), c.name);
    }
}

TEST(EngineStatsRows, SampleRowsShowBeforeRatesAndUnparsedOnlyWhenSeen) {
    engine_status_ui::EngineStatsView view;
    view.state = "Ready";
    view.asked_for = 0.2;
    view.version = "1.16.0 (01234567)";
    StatsHistory h;
    auto rows = panels::engine_stats::area_rows(h, view);
    EXPECT_FALSE(value_of(rows, "board-stats-total"));
    EXPECT_EQ(value_of(rows, "board-stats-asked-for"), "200 ms");
    EXPECT_EQ(value_of(rows, "board-stats-state"), "Ready");
    EXPECT_EQ(value_of(rows, "board-stats-restarts"), "0");
    EXPECT_EQ(value_of(rows, "board-stats-version"), "1.16.0 (01234567)");
    EXPECT_FALSE(value_of(rows, "board-stats-model"));

    for (int i = 0; i < 3; ++i)
        add(h, at(0.25 * i, 1234 * i, 0));
    rows = panels::engine_stats::area_rows(h, view);
    EXPECT_EQ(value_of(rows, "board-stats-total"), "2,468");
    EXPECT_FALSE(value_of(rows, "board-stats-reports-per-second"));
    EXPECT_FALSE(value_of(rows, "board-stats-visits-per-second"));
    EXPECT_FALSE(has_row(rows, "board-stats-unparsed"));

    for (int i = 3; i < 5; ++i)
        add(h, at(0.25 * i, 10 * i, 500 * i));
    h.samples.back().engine.unparsed_lines = 2;
    h.samples.back().memory_known = true;
    h.samples.back().memory = 3 * 1024 * 1024;
    rows = panels::engine_stats::area_rows(h, view);
    EXPECT_EQ(value_of(rows, "board-stats-reports-per-second"), "40.0");
    EXPECT_EQ(value_of(rows, "board-stats-visits-per-second"), i18n::format_visit_rate(2000));
    EXPECT_EQ(value_of(rows, "board-stats-unparsed"), "2");
    EXPECT_EQ(value_of(rows, "board-stats-memory"), "3.0 MiB");

    auto summary = panels::engine_stats::summary_rows(h, view, 7);
    EXPECT_EQ(value_of(summary, "wizard-indicator-analyzed"), "7");
    EXPECT_FALSE(has_row(summary, "board-stats-restarts"));
    view.restarts = 2;
    summary = panels::engine_stats::summary_rows(h, view, 7);
    EXPECT_EQ(value_of(summary, "board-stats-restarts"), "2");
}

// Counters go past what a double holds exactly; they show every digit, up to the largest signed
// 64-bit number, grouped as the language groups them.
TEST(EngineStatsRows, CountersAreExactPastTwoToTheFiftyThirdAndCappedInTheLanguagesForm) {
    const engine_status_ui::EngineStatsView view;

    struct Case {
        std::uint64_t count;
        const char* language;
        const char* shown;
    };

    for (const Case c :
         {Case{(1ULL << 53) + 1, "en", "9,007,199,254,740,993"},
          Case{std::numeric_limits<std::uint64_t>::max(), "en", "9,223,372,036,854,775,807"},
          Case{std::numeric_limits<std::uint64_t>::max(), "de", "9.223.372.036.854.775.807"}}) {
        SCOPED_TRACE(c.shown);
        i18n::testing::ScopedLanguages language({}, {c.language});
        StatsHistory h;
        add(h, at(0, 0, 0));
        h.samples.back().engine.unparsed_lines = c.count;
        EXPECT_EQ(value_of(panels::engine_stats::area_rows(h, view), "board-stats-unparsed"),
                  c.shown);
    }
}

TEST(EngineStatsDemo, TheMadeUpHistoryIsFullAndBusy) {
    const StatsState demo = demo_history();
    ASSERT_EQ(demo.history.samples.size(), 120u);
    const auto r = window_rate(demo.history, reports);
    ASSERT_TRUE(r);
    EXPECT_GT(*r, 5.0);
    EXPECT_EQ(demo.history.samples.front().engine.uptime, 612s);
}

}  // namespace
}  // namespace moriv::app::engine_stats
