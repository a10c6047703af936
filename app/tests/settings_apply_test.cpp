/*
 * Pins how values from the settings file turn into the numbers the program works with: scheduler
 * settings, settle limits and the cache size in bytes. The first two tests parse a piece of JSON
 * and convert the section it gives, then repeat the conversion with NaN and infinities set in
 * code. The cache test passes its inputs straight in. The conversions, not the reader, do the
 * clamping, so an odd value survives the parse and is corrected afterwards.
 */
#include "settings/settings_apply.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace moriv::app::settings_apply {
namespace {

constexpr double INF = std::numeric_limits<double>::infinity();
constexpr double NAN_VALUE = std::numeric_limits<double>::quiet_NaN();
constexpr std::uint32_t U32_MAX = std::numeric_limits<std::uint32_t>::max();

TEST(SchedulerSettingsFromTheEngineSection, ClampsAndTheVisitFactorReachTheScheduler) {
    struct Case {
        const char* name;
        const char* file;  // the engine section as settings.json holds it
        std::uint32_t factor;
        // Positional: time, noise, report interval, then fast, short and full visits.
        moriv::engine::SchedulerSettings expected;
    };

    // Clamping comes before the factor, and the factor touches only time and full visits: with
    // max_visits 0 and factor 2, 0 becomes 1, short visits stay 1 and full visits become 2. With
    // max_visits 500, max_time 8 and factor 4 the results are 2000 and 32, while short visits stay
    // at 100.
    const std::vector<Case> cases = {
        {"defaults", "{}", 1, {8.0, 0.04, 0.2, 25, 100, 500}},
        {"max_time 0 is used as 0.1", R"({"max_time": 0})", 1, {0.1, 0.04, 0.2, 25, 100, 500}},
        {"a negative max_time too", R"({"max_time": -3})", 1, {0.1, 0.04, 0.2, 25, 100, 500}},
        {"wide_root_noise 2 is used as 1",
         R"({"wide_root_noise": 2})",
         1,
         {8.0, 1.0, 0.2, 25, 100, 500}},
        {"wide_root_noise below 0",
         R"({"wide_root_noise": -0.5})",
         1,
         {8.0, 0.0, 0.2, 25, 100, 500}},
        {"report_every 10 is used as 5",
         R"({"report_every": 10})",
         1,
         {8.0, 0.04, 5.0, 25, 100, 500}},
        {"report_every 0 is used as 0.05",
         R"({"report_every": 0})",
         1,
         {8.0, 0.04, 0.05, 25, 100, 500}},
        {"visits of 0 are used as 1",
         R"({"fast_visits": 0, "max_visits": 0})",
         1,
         {8.0, 0.04, 0.2, 1, 1, 1}},
        {"short visits are max_visits capped at 100",
         R"({"max_visits": 60})",
         1,
         {8.0, 0.04, 0.2, 25, 60, 60}},
        {"the factor multiplies full visits and time, not the capped ones",
         R"({"max_visits": 500, "max_time": 8})",
         4,
         {32.0, 0.04, 0.2, 25, 100, 2000}},
        {"max_visits 0 with a factor", R"({"max_visits": 0})", 2, {16.0, 0.04, 0.2, 25, 1, 2}},
        {"the visit product saturates",
         R"({"max_visits": 4294967295})",
         2,
         {16.0, 0.04, 0.2, 25, 100, U32_MAX}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = settings::parse(std::string(R"({"engine": )") + c.file + "}");
        ASSERT_TRUE(s);
        EXPECT_EQ(scheduler_settings(s->engine, c.factor), c.expected);
    }

    // Values the file cannot hold still come from code (the Settings window's fields).
    settings::EngineSection odd;
    odd.max_time = NAN_VALUE;
    odd.wide_root_noise = INF;
    odd.report_every = -INF;
    const auto s = scheduler_settings(odd, 1);
    // A value that is not finite takes its default, not the nearest bound: -INF gives 0.2, where a
    // plain clamp would give 0.05.
    EXPECT_EQ(s.max_time, 8.0);
    EXPECT_EQ(s.wide_root_noise, 0.04);
    EXPECT_EQ(s.report_every, 0.2);
}

TEST(SettleLimitsFromTheAnalysisSection, OnlyNegativeOrNonFiniteValuesAreReplaced) {
    struct Case {
        const char* name;
        const char* file;  // the analysis section as settings.json holds it
        moriv::review::SettleLimits expected;
    };

    // Unlike the scheduler's max_time and visits, these limits accept 0 as a choice of its own, so
    // the replacement tests for below zero, not for zero or less.
    const std::vector<Case> cases = {
        {"defaults", "{}", {0.001, 0.1, 5.0, 600.0, 3000, 500000}},
        {"negative values take their defaults",
         R"({"settle_winrate_percent": -1, "settle_score": -0.5, "settle_seconds": -1,
             "settle_max_seconds": -10})",
         {0.001, 0.1, 5.0, 600.0, 3000, 500000}},
        {"zero stands: max seconds 0 is no time limit, max visits 0 no visit limit",
         R"({"settle_winrate_percent": 0, "settle_score": 0, "settle_seconds": 0,
             "settle_max_seconds": 0, "settle_visits": 0, "settle_max_visits": 0})",
         {0.0, 0.0, 0.0, 0.0, 0, 0}},
        {"positive values stand; the win rate is used as a fraction",
         R"({"settle_winrate_percent": 2.5, "settle_score": 0.75, "settle_seconds": 30,
             "settle_max_seconds": 86400, "settle_visits": 10, "settle_max_visits": 20})",
         {0.025, 0.75, 30.0, 86400.0, 10, 20}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = settings::parse(std::string(R"({"analysis": )") + c.file + "}");
        ASSERT_TRUE(s);
        const auto limits = settle_limits(s->analysis);
        // The percent is turned into a fraction, which may be off in the last bit; the other
        // values pass through unchanged and compare exactly.
        EXPECT_DOUBLE_EQ(limits.winrate, c.expected.winrate);
        EXPECT_EQ(limits.score, c.expected.score);
        EXPECT_EQ(limits.seconds, c.expected.seconds);
        EXPECT_EQ(limits.max_seconds, c.expected.max_seconds);
        EXPECT_EQ(limits.visits, c.expected.visits);
        EXPECT_EQ(limits.max_visits, c.expected.max_visits);
    }

    settings::AnalysisSection odd;
    odd.settle_seconds = NAN_VALUE;
    odd.settle_max_seconds = INF;
    EXPECT_EQ(settle_limits(odd).seconds, 5.0);
    EXPECT_EQ(settle_limits(odd).max_seconds, 600.0);
}

TEST(CacheBudget, StaysBetweenOneGibibyteAndFourFifthsOfTheMemory) {
    constexpr std::uint64_t GIB = 1ULL << 30;

    struct Case {
        const char* name;
        std::optional<std::uint64_t> setting_mb;
        std::optional<std::uint64_t> memory;
        std::uint64_t expected;
    };

    // A setting of 0 is not the same as none: 0 is raised to the floor, none takes a quarter of
    // the memory. The ceiling divides first and multiplies after: 32 GiB / 5 is cut to 6871947673,
    // times 4 is 27487790692, two bytes less than the other order gives. 2^50 MiB would be 2^70
    // bytes, so the conversion must not wrap. With half a GiB of memory the floor beats the
    // ceiling.
    const std::vector<Case> cases = {
        {"0 gives 1 GiB", 0, 32 * GIB, GIB},
        {"a large setting gives four fifths", 1000000, 32 * GIB, 4 * (32 * GIB / 5)},
        {"a setting past 2^44 MiB gives the ceiling", 1ULL << 50, 32 * GIB, 4 * (32 * GIB / 5)},
        {"a setting in range", 4096, 32 * GIB, 4 * GIB},
        {"none: a quarter of the memory", std::nullopt, 32 * GIB, 8 * GIB},
        {"none: at most 16 GiB", std::nullopt, 256 * GIB, 16 * GIB},
        {"none, memory unknown: 2 GiB", std::nullopt, std::nullopt, 2 * GIB},
        {"memory unknown: the fixed ceiling", 1000000, std::nullopt, 6'871'947'672ULL},
        {"a small computer: the ceiling is never below 1 GiB", std::nullopt, GIB / 2, GIB},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(cache_budget_bytes(c.setting_mb, c.memory), c.expected);
    }
}

}  // namespace
}  // namespace moriv::app::settings_apply
