#include "i18n/numbers.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "i18n/i18n.h"
#include "scoped_languages.h"

namespace moriv::app::i18n::numbers {
namespace {

TEST(FormatNumber, SeparatorsAndRoundingByLanguage) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();

    struct Case {
        const char* lang;
        double value;
        std::uint8_t decimals;
        const char* text;
    };

    const Case cases[] = {
        {"en", 1234.5, 1, "1,234.5"},
        {"de", 1234.5, 1, "1.234,5"},
        {"fr", 1234.5, 1, "1\u202F234,5"},
        {"de-CH", 1234.5, 1, "1\u2019234.5"},
        {"en-XA", 1234.5, 1, "1,234.5"},
        {"ja", 1234.5, 1, "1,234.5"},
        {"ko", 1234.5, 1, "1,234.5"},
        {"zh-Hans", 1234.5, 1, "1,234.5"},
        {"zh-Hant", 1234.5, 1, "1,234.5"},
        {"en", 1234567.0, 0, "1,234,567"},
        {"en", 0.5, 2, "0.50"},
        {"de", 0.5, 2, "0,50"},
        {"en", -0.04, 1, "-0.0"},
        {"de", -1234.5, 0, "-1.234"},  // the exact tie goes to the even digit
        {"en", 2.5, 0, "2"},
        {"en", 3.5, 0, "4"},
        {"en", 0.125, 2, "0.12"},
        {"en", nan, 1, "NaN"},
        {"de", inf, 1, "inf"},
        {"en", -inf, 0, "-inf"},
        {"not a locale!", 1234.5, 1, "1,234.5"},  // the root locale's conventions
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.lang) + " " + std::to_string(c.value));
        EXPECT_EQ(format_number(c.lang, c.value, c.decimals), c.text);
    }
}

TEST(LocalizeDigits, KeepsTheWrittenFractionAndRefusesOtherText) {
    EXPECT_EQ(localize_digits("de", "1234.50", true), "1.234,50");
    EXPECT_EQ(localize_digits("de", "1234.50", false), "1234,50");
    EXPECT_EQ(localize_digits("en", "-0.0", true), "-0.0");
    for (const char* bad : {"", "NaN", "inf", "1.", ".5", "1e3", "+1", "1,5", "- 1"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(localize_digits("en", bad, true), std::nullopt);
    }
}

// The texts once written are kept by language, grouping and text: asked again in turn, each
// asks for its own form, and a cache grown past its size starts afresh with the same answers.
TEST(LocalizeDigits, AKeptTextIsEachLanguagesAndGroupingsOwn) {
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(localize_digits("de", "1234.5", true), "1.234,5");
        EXPECT_EQ(localize_digits("en", "1234.5", true), "1,234.5");
        EXPECT_EQ(localize_digits("de", "1234.5", false), "1234,5");
    }
    for (int i = 0; i < 9000; ++i)
        ASSERT_EQ(localize_digits("en", std::to_string(i) + ".5", false), std::to_string(i) + ".5");
    EXPECT_EQ(localize_digits("de", "1234.5", true), "1.234,5");
}

TEST(NumberFormatter, FluentNumberOptions) {
    struct Case {
        const char* lang;
        double value;
        NumberOptions options;
        std::optional<std::string> text;
    };

    const auto opts = [](std::optional<std::uint32_t> min, std::optional<std::uint32_t> max,
                         bool grouping = true) {
        return NumberOptions{min, max, grouping};
    };
    const Case cases[] = {
        {"en", 1234567, opts({}, {}), "1,234,567"},
        {"de", 1234, opts({}, {}), "1.234"},
        {"en", 1234567, opts({}, {}, false), "1234567"},
        {"en", 0.1, opts({}, {}), "0.1"},
        {"en", 1e21, opts({}, {}, false), "1000000000000000000000"},
        {"en", 3, opts(2, {}), "3.00"},
        {"en", 3, opts(1, {}), "3.0"},
        {"en", 1.5, opts(2, {}), "1.50"},
        {"en", 1.5, opts({}, 2), "1.5"},
        {"en", 2, opts({}, 2), "2"},
        {"en", 1.256, opts({}, 2), "1.26"},
        {"de", 1.256, opts(3, 1), "1,256"},  // the minimum wins over a smaller maximum
        {"en", std::numeric_limits<double>::infinity(), opts({}, {}), std::nullopt},
        {"en", 1.0, opts({}, 70000), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.lang) + " " + std::to_string(c.value));
        EXPECT_EQ(number_formatter(c.lang, c.value, c.options), c.text);
    }
}

TEST(NumberFormatter, NumbersPlacedIntoMessages) {
    testing::ScopedLanguages langs({{"en",
                                     "t-plain = { $n }\n"
                                     "t-ungrouped = { NUMBER($n, useGrouping: \"false\") }\n"
                                     "t-two = { NUMBER($n, minimumFractionDigits: 2) }\n"
                                     "t-literal = { 1.50 }\n"},
                                    {"de", "t-plain = { $n }\n"}},
                                   {"en"});
    EXPECT_EQ(tr("t-plain", {{"n", 1234567.0}}), "1,234,567");
    EXPECT_EQ(tr("t-ungrouped", {{"n", 1234567.0}}), "1234567");
    EXPECT_EQ(tr("t-two", {{"n", 3.0}}), "3.00");
    EXPECT_EQ(tr("t-two", {{"n", std::string("three")}}), "three");
    EXPECT_EQ(tr("t-literal"), "1.50");
    set_locales({"de"});
    EXPECT_EQ(tr("t-plain", {{"n", 1234.0}}), "1.234");
    // A message German lacks is formatted by the English bundle, in English digits.
    EXPECT_EQ(tr("t-two", {{"n", 3.0}}), "3.00");
}

TEST(ParseNumber, TypedTextInTheLanguage) {
    struct Case {
        const char* lang;
        const char* typed;
        std::optional<double> value;
    };

    const Case cases[] = {
        {"de", "1,5", 1.5},
        {"de", "1.5", 1.5},
        {"de", "1.234,5", std::nullopt},
        {"en", "1,234", std::nullopt},
        {"en", " 1 000 ", 1000.0},
        {"fr", "1\u202F234,5", 1234.5},
        {"en", "\u22123", -3.0},
        {"en", "", std::nullopt},
        {"en", ".", std::nullopt},
        {"en", "2e3", 2000.0},
        {"en", "+5.", 5.0},
        {"en", ".5", 0.5},
        {"en", "-1.5E-1", -0.15},
        {"en", "1e", std::nullopt},
        {"en", "0x10", std::nullopt},
        {"en", "abc", std::nullopt},
        {"en", "1.2.3", std::nullopt},
        {"en", "INF", std::numeric_limits<double>::infinity()},
        {"en", "-Infinity", -std::numeric_limits<double>::infinity()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.lang) + " [" + c.typed + "]");
        EXPECT_EQ(parse_number(c.lang, c.typed), c.value);
    }
    auto nan = parse_number("en", "NaN");
    ASSERT_TRUE(nan);
    EXPECT_TRUE(std::isnan(*nan));
}

TEST(PointsText, WholeHalvesAndTheRest) {
    struct Case {
        const char* lang;
        double points;
        const char* text;
    };

    const Case cases[] = {
        {"en", 6.5, "6.5"},   {"en", 7, "7"},      {"en", 0.75, "0.75"},  {"de", 6.5, "6,5"},
        {"en", -0.5, "-0.5"}, {"de", 0.1, "0,10"}, {"en", 1234, "1,234"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.lang) + " " + std::to_string(c.points));
        EXPECT_EQ(points_text(c.lang, c.points), c.text);
    }
    EXPECT_EQ(points_text("en", std::numeric_limits<double>::quiet_NaN()), "NaN");
}

TEST(FormatDecimal, FewestDecimalsThatReadBack) {
    EXPECT_EQ(format_decimal(0.5, 0, 3), "0.5");
    EXPECT_EQ(format_decimal(1.0, 0, 3), "1");
    EXPECT_EQ(format_decimal(1.0, 2, 3), "1.00");
    EXPECT_EQ(format_decimal(3.14159, 0, 3), "3.142");
    EXPECT_EQ(format_decimal(0.1, 0, 40), "0.1");
    EXPECT_EQ(format_decimal(2.0, 5, 1), "2.0");  // the minimum is capped at the maximum
    EXPECT_EQ(format_decimal(12345.25, 0, 3), "12345.25");
    testing::ScopedLanguages de({{"de", "x = y\n"}}, {"de"});
    EXPECT_EQ(format_decimal(1234.25, 0, 3), "1234,25");
}

}  // namespace
}  // namespace moriv::app::i18n::numbers
