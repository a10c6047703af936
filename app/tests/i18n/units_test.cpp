/*
 * Checks the texts made from lists, sizes, counts, scores, durations and rates, mostly as tables
 * of a finished text beside the expected one. The calls run while a table is being initialised, so
 * the language in force at that point decides separators and decimal signs. Tests that set no
 * language count on English being active; the others create a ScopedLanguages before they format
 * anything.
 */
#include "i18n/units.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "i18n/board_values.h"
#include "scoped_languages.h"

namespace moriv::app::i18n {
namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double INF = std::numeric_limits<double>::infinity();

TEST(Render, JoinsWithTheLanguagesSeparators) {
    // An empty list gives an empty text, and a single item gets no separator.
    EXPECT_EQ(render::list(std::vector<std::string>{}), "");
    EXPECT_EQ(render::list({"one"}), "one");
    EXPECT_EQ(render::list({"a", "b", "c"}), "a, b, c");
    const std::string_view borrowed[] = {"x", "y"};
    EXPECT_EQ(render::list(std::span<const std::string_view>(borrowed)), "x, y");
    EXPECT_EQ(render::details({"19×19", "komi 6.5"}), "19×19 · komi 6.5");
    // Clauses are parted by semicolons, so an item with a comma inside stays recognisable as one
    // item.
    EXPECT_EQ(render::clauses({"a, b", "c"}), "a, b; c");
    EXPECT_EQ(render::sentences({"One.", "Two."}), "One. Two.");
}

TEST(Units, SizesCountsAndVisits) {
    struct Case {
        std::string text;
        const char* expected;
    };

    // The unit is chosen before rounding: 999,999 bytes are below a million, so they stay in kB
    // and 999.999 is then written as 1,000.0. format_size steps by 1000 and format_byte_size by
    // 1024, its flag adding "/s". The second argument of format_visits_short is where shortening
    // begins: with 10,000, 9,999 is written in full, 12,345 as 12.3k, and 123,456 without a
    // decimal.
    const Case cases[] = {
        {format_size(999), "999 B"},
        {format_size(1000), "1.0 kB"},
        {format_size(999'999), "1,000.0 kB"},
        {format_size(1'500'000'000'000'000ULL), "1,500.0 TB"},
        {format_byte_size(1023, false), "1,023 B"},
        {format_byte_size(1024, false), "1.0 KiB"},
        {format_byte_size(1'048'575, false), "1,024.0 KiB"},
        {format_byte_size(5ULL << 30, true), "5.0 GiB/s"},
        {format_byte_size(3ULL << 20, true), "3.0 MiB/s"},
        {format_count(999), "999"},
        {format_count(1500), "1.5K"},
        {format_count(999'999), "1,000.0K"},
        {format_count(175'400'000), "175.4M"},
        {format_count(10'000'000'000ULL), "10.0B"},
        {format_visits_short(9'999, 10'000), "9,999"},
        {format_visits_short(12'345, 10'000), "12.3k"},
        {format_visits_short(123'456, 10'000), "123k"},
        {format_visits_short(1'234'567, 10'000), "1.2M"},
        {format_percent(12.345, 1), "12.3%"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.text, c.expected);
}

// A lead that rounds to 0.0 is "Even" for either side. The spread is left out when it is zero,
// negative, infinite, NaN or absent, so the lead is still shown without it.
TEST(Units, LeadsAndSignedScores) {
    struct Case {
        std::string text;
        const char* expected;
    };

    // Ties depend on the stored binary value: -1.25 is exact and goes to the even digit, W+1.2,
    // while 0.05 is stored slightly above itself and gives 0.1. A signed value that rounds to zero
    // loses its sign, so -0.04 is "0.0". format_signed writes a hyphen where format_signed_score
    // writes the catalogue's minus.
    const Case cases[] = {
        {format_lead(0.04), "Even"},
        {format_lead(-0.049), "Even"},
        {format_lead(0.05), "B+0.1"},
        {format_lead(-3.46), "W+3.5"},
        {format_lead_stdev(3.5, 7.2), "B+3.5 ±7.2"},
        {format_lead_stdev(-1.25, 2.0), "W+1.2 ±2.0"},
        {format_lead_stdev(0.01, 4.0), "Even ±4.0"},
        {format_lead_stdev(3.5, 0.0), "B+3.5"},
        {format_lead_stdev(3.5, -1.0), "B+3.5"},
        {format_lead_stdev(3.5, INF), "B+3.5"},
        {format_lead_stdev(3.5, NaN), "B+3.5"},
        {format_lead_stdev(3.5, std::nullopt), "B+3.5"},
        {format_signed(0.0), "0.0"},
        {format_signed(-0.0), "0.0"},
        {format_signed(-0.04), "0.0"},
        {format_signed(0.04), "0.0"},
        {format_signed(-0.05), "-0.1"},
        {format_signed(-2.5), "-2.5"},
        {format_signed(1234.56), "+1,234.6"},
        {format_signed_score(-0.04), "0.0"},
        {format_signed_score(-1.26), "\u22121.3"},
        {format_signed_score(2.0), "+2.0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.text, c.expected);
}

// Each language's catalogue chooses its minus sign (Japanese the true minus, as its tables'
// other figures); an overlay with anything but the two signs a number form writes falls back to
// the true minus.
TEST(Units, SignedScoresTakeTheMinusSignOfTheLanguage) {
    struct Case {
        const char* language;
        const char* loss;
    };

    const Case cases[] = {{"en", "\u22121.3"}, {"de", "\u22121,3"}, {"es", "\u22121,3"},
                          {"ja", "\u22121.3"}, {"ko", "-1.3"},      {"zh-Hans", "-1.3"},
                          {"zh-Hant", "-1.3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        const testing::ScopedLanguages languages({}, {c.language});
        EXPECT_EQ(format_signed_score(-1.26), c.loss);
        // The search is by bytes: "\xe2" is the first byte of the true minus in UTF-8, so either
        // sign would be found. A loss that rounds to zero must carry neither.
        EXPECT_EQ(format_signed_score(-0.04).find_first_of("-\xe2"), std::string::npos);
    }
    const testing::ScopedLanguages odd({{"en", "units-minus-sign = { \"~\" }\n"}}, {"en"});
    EXPECT_EQ(format_signed_score(-1.26), "\u22121.3");
}

TEST(Units, DurationsClocksAndRates) {
    struct Case {
        std::string text;
        const char* expected;
    };

    // Durations choose their unit before rounding, so 0.9996 s becomes 1,000ms and 59.96 s becomes
    // 60.0s. From an hour up the seconds are dropped: 3725 s is 1h 2m. Clocks cut off fractions
    // instead, 59.9 giving 0:59, and 3907 s splits into 1 h, 5 min and 7 s. A rate is rounded
    // first: 0.4 becomes zero and reads "Idle", while 0.5 becomes 1/s.
    const Case cases[] = {
        {format_duration(0.25), "250ms"},
        {format_duration(0.9996), "1,000ms"},
        {format_duration(NaN), "0ms"},
        {format_duration(12.34), "12.3s"},
        {format_duration(59.96), "60.0s"},
        {format_duration(125), "2m 05s"},
        {format_duration(3725), "1h 2m"},
        {format_duration(36'000 + 59), "10h 0m"},
        {format_clock(-5), "0:00"},
        {format_clock(NaN), "0:00"},
        {format_clock(59.9), "0:59"},
        {format_clock(307), "5:07"},
        {format_clock(3600), "1:00:00"},
        {format_clock(3907), "1:05:07"},
        {format_visit_rate(0.4), "Idle"},
        {format_visit_rate(NaN), "Idle"},
        // Infinities saturate instead of overflowing a whole number.
        {format_duration(INF), "99,999h 59m"},
        {format_duration(-INF), "0ms"},
        {format_clock(INF), "99,999:59:59"},
        {format_clock(-INF), "0:00"},
        {format_visit_rate(INF), "1,000,000,000,000,000/s"},
        {format_visit_rate(-INF), "Idle"},
        {format_visit_rate(0.5), "1/s"},
        {format_visit_rate(1234.2), "1,234/s"},
        {pass_text(), "pass"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.text, c.expected);
}

TEST(Units, FollowTheActiveLanguage) {
    // The overlay replaces just two German messages; units and number forms still come from the
    // shipped catalogue and the language.
    testing::ScopedLanguages de(
        {{"de", "units-pass = Passen\nunits-visits-per-second = { $n } pro Sekunde\n"}}, {"de"});
    EXPECT_EQ(format_size(1000), "1,0 kB");
    EXPECT_EQ(format_count(1500), "1,5K");
    EXPECT_EQ(format_lead(-3.46), "W+3,5");
    // A number argument is written by the bundle that has the message.
    EXPECT_EQ(format_visit_rate(1234.2), "1.234 pro Sekunde");
    EXPECT_EQ(pass_text(), "Passen");
    // Separators German does not translate come from English.
    EXPECT_EQ(render::list({"a", "b"}), "a, b");
    EXPECT_EQ(render::clauses({"a", "b"}), "a; b");
}

}  // namespace
}  // namespace moriv::app::i18n
