/*
 * Checks the conversions between Unix seconds, calendar dates and the date texts that servers
 * send. The day count is tested against fixed numbers first, because the helper at() builds the
 * expected values of the later tests from it. The parsers share one table shape in which no value
 * means a refused text, and they are strict: a form only close to the right one is refused and not
 * guessed at.
 */
#include "moriv/servers/time.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include <gtest/gtest.h>

namespace moriv::servers::time {
namespace {

// Unix seconds of a UTC moment, from the day count.
std::int64_t at(
    int year, unsigned month, unsigned day, int hour = 0, int minute = 0, int second = 0) {
    // For 2024-03-01 12:34:56 this is 19783 * 86400 + 45296 = 1709296496. A day before 1970 has a
    // negative count, and the time of day is still added forward from its midnight.
    return days_from_civil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
}

// `expected` is in Unix seconds, and none means that the parser must refuse the text.
struct Case {
    const char* name;
    std::string_view text;
    std::optional<std::int64_t> expected;
};

TEST(CivilDays, KnownDaysAndRoundTripAcrossCenturies) {
    EXPECT_EQ(days_from_civil(1970, 1, 1), 0);
    EXPECT_EQ(days_from_civil(1969, 12, 31), -1);
    // 30 years of 365 days are 10950, the leap days of 1972 to 1996 add 7, and January and
    // February of 2000 add 31 + 29: 11017.
    EXPECT_EQ(days_from_civil(2000, 3, 1), 11017);
    EXPECT_EQ(days_from_civil(2024, 3, 1), 19783);
    // Every day from 1600 to 2400 goes there and back, and the days follow one another.
    std::int64_t previous = days_from_civil(1599, 12, 31);
    // The range takes in 1700, 1800, 1900, 2100, 2200 and 2300, which are no leap years, and 1600,
    // 2000 and 2400, which are.
    for (int y = 1600; y <= 2400; ++y) {
        for (unsigned m = 1; m <= 12; ++m) {
            for (unsigned d = 1; d <= days_in_month(y, m); ++d) {
                const std::int64_t n = days_from_civil(y, m, d);
                // Also ties days_in_month to the day count: a month one day too long or too short
                // would repeat or skip a number at its end.
                ASSERT_EQ(n, previous + 1) << y << "-" << m << "-" << d;
                previous = n;
                // Uses the last second of the day, so the division must round down. For 1969-12-31
                // that second is -1, which rounding toward zero would put into 1970.
                const CivilDate back = date_parts(n * 86400 + 86399);
                ASSERT_EQ(back, (CivilDate{y, static_cast<std::uint8_t>(m),
                                           static_cast<std::uint8_t>(d)}));
            }
        }
    }
}

TEST(DateText, UtcDateOfEveryMoment) {
    EXPECT_EQ(date_text(0), "1970-01-01");
    EXPECT_EQ(date_text(-1), "1969-12-31");
    // -86400 is the first second of 1969-12-31, and one second less belongs to the 30th.
    EXPECT_EQ(date_text(-86400), "1969-12-31");
    EXPECT_EQ(date_text(-86401), "1969-12-30");
    // 23:30 UTC is already the next morning east of UTC; the date stays the UTC one.
    EXPECT_EQ(date_text(at(2024, 3, 1, 23, 30)), "2024-03-01");
    EXPECT_EQ(date_text(at(2024, 2, 29)), "2024-02-29");
    // A year below 1000 is filled up with zeros to four digits.
    EXPECT_EQ(date_text(at(12, 5, 6)), "0012-05-06");
    // The extremes of a 64-bit second count (a file's time may be anything).
    EXPECT_EQ(date_text(std::numeric_limits<std::int64_t>::max()), "292277026596-12-04");
    // The years at both ends need more than 32 bits, and one before year 0 is written with a minus
    // sign.
    EXPECT_EQ(date_text(std::numeric_limits<std::int64_t>::min()), "-292277022657-01-27");
}

TEST(ParseIso, AcceptsZuluFormsAndRefusesTheRest) {
    const std::int64_t noon = at(2024, 3, 1, 12, 34, 56);
    // A fraction is dropped and not rounded, so .999999999 still gives second 56, but a point
    // needs a digit behind it. Second 60 is accepted and runs over: 23:59:60 on January 1 is
    // midnight of January 2. The signed field "+1" has the right width and is refused because its
    // plus is no digit.
    const Case cases[] = {
        {"plain", "2024-03-01T12:34:56Z", noon},
        {"fraction ignored", "2024-03-01T12:34:56.789Z", noon},
        {"long fraction", "2024-03-01T12:34:56.999999999Z", noon},
        {"leap day", "2024-02-29T00:00:00Z", at(2024, 2, 29)},
        {"leap second", "2024-01-01T23:59:60Z", at(2024, 1, 2)},
        {"empty fraction", "2024-03-01T12:34:56.Z", std::nullopt},
        {"offset", "2024-03-01T12:34:56+00:00", std::nullopt},
        {"space for T", "2024-03-01 12:34:56Z", std::nullopt},
        {"lower z", "2024-03-01T12:34:56z", std::nullopt},
        {"no zone", "2024-03-01T12:34:56", std::nullopt},
        {"not leap year", "2023-02-29T00:00:00Z", std::nullopt},
        {"hour 24", "2024-03-01T24:00:00Z", std::nullopt},
        {"minute 60", "2024-03-01T12:60:00Z", std::nullopt},
        {"second 61", "2024-03-01T12:00:61Z", std::nullopt},
        {"month 13", "2024-13-01T12:00:00Z", std::nullopt},
        {"day 0", "2024-03-00T12:00:00Z", std::nullopt},
        {"signed field", "2024-03-+1T12:00:00Z", std::nullopt},
        {"letters in fraction", "2024-03-01T12:34:56.7aZ", std::nullopt},
        {"empty", "", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(parse(c.text), c.expected);
    }
}

TEST(ParseDate, PlainDatesOnly) {
    // Month and day need both digits, and the day must exist in that month and year. Nothing may
    // follow the date.
    const Case cases[] = {
        {"leap day", "2024-02-29", at(2024, 2, 29)},
        {"epoch", "1970-01-01", 0},
        {"short month", "2024-2-29", std::nullopt},
        {"day 30 of February", "2024-02-30", std::nullopt},
        {"with time", "2024-02-29T00:00:00Z", std::nullopt},
        {"slashes", "2024/02/29", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(parse_date(c.text), c.expected);
    }
}

TEST(KgsRowTime, TwelveHourClockOfThisCentury) {
    // Month comes before day, and a two-digit year is one of 20xx, so 99 means 2099. Hour 12 is
    // the special one: 12:30 PM stays 12:30, while 12:05 AM becomes 0:05. Other PM hours gain 12,
    // so 7:05 PM is 19:05. Hours outside 1 to 12 are refused, as is a lower-case pm.
    const Case cases[] = {
        {"half past noon", "1/1/24 12:30 PM", at(2024, 1, 1, 12, 30)},
        {"just after midnight", "1/1/24 12:05 AM", at(2024, 1, 1, 0, 5)},
        {"evening", "3/15/24 7:05 PM", at(2024, 3, 15, 19, 5)},
        {"last year of the century", "12/31/99 12:00 AM", at(2099, 12, 31)},
        {"runs of white space", "  3/15/24 \t 7:05   PM ", at(2024, 3, 15, 19, 5)},
        {"month 13", "13/1/24 1:00 PM", std::nullopt},
        {"hour 0", "1/1/24 0:30 AM", std::nullopt},
        {"hour 13", "1/1/24 13:30 PM", std::nullopt},
        {"minute 60", "1/1/24 1:60 PM", std::nullopt},
        {"lower case", "1/1/24 1:00 pm", std::nullopt},
        {"four-digit year", "1/1/2024 1:00 PM", std::nullopt},
        {"fourth word", "1/1/24 1:00 PM UTC", std::nullopt},
        {"no colon", "1/1/24 100 PM", std::nullopt},
        {"three slashes", "1/1/2/4 1:00 PM", std::nullopt},
        {"one slash", "1/24 1:00 PM", std::nullopt},
        {"not a leap year", "2/29/23 1:00 PM", std::nullopt},
        {"empty", "", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(kgs_row_time(c.text), c.expected);
    }
}

}  // namespace
}  // namespace moriv::servers::time
