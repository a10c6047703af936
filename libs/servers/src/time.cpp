/*
 * Calendar dates and timestamps are converted to and from Unix seconds with integer arithmetic
 * alone, without the system's time zone. The readers cut fields out of the text, turn them into
 * numbers with number(), check the day with valid_day and only then call day_seconds, because
 * days_from_civil itself checks nothing. date_text goes the other way through date_parts. Text
 * that does not fit the expected form gives an empty optional.
 */
#include "moriv/servers/time.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <vector>

namespace moriv::servers::time {
namespace {

constexpr std::int64_t DAY = 86400;

// Division rounded toward minus infinity.
constexpr std::int64_t floor_div(std::int64_t a, std::int64_t b) {
    // C++ division truncates toward zero: -1 / 86400 is 0, yet the second before the epoch belongs
    // to day -1. A remainder with differing signs therefore takes one off.
    const std::int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// A run of ASCII digits (at least one, nothing else) as a number; none on overflow.
std::optional<int> number(std::string_view text) {
    if (text.empty())
        return std::nullopt;
    // from_chars would accept a leading minus, so the digits are checked first and "-5" gives
    // none. A value too large for int is caught below through ec.
    for (char c : text) {
        if (!is_digit(c))
            return std::nullopt;
    }
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// `at` must not lie beyond the end of the text, since substr throws there; callers check the
// length first.
std::optional<int> field(std::string_view text, std::size_t at, std::size_t length) {
    return number(text.substr(at, length));
}

bool valid_day(int year, int month, int day) {
    return month >= 1 && month <= 12 && day >= 1 &&
           static_cast<unsigned>(day) <= days_in_month(year, static_cast<unsigned>(month));
}

std::int64_t day_seconds(int year, int month, int day) {
    return days_from_civil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * DAY;
}

bool is_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && is_space(text[i]))
            ++i;
        const std::size_t start = i;
        while (i < text.size() && !is_space(text[i]))
            ++i;
        if (i > start)
            out.push_back(text.substr(start, i - start));
    }
    return out;
}

}  // namespace

bool is_leap_year(std::int64_t year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

unsigned days_in_month(std::int64_t year, unsigned month) {
    static constexpr std::array<unsigned, 12> DAYS = {31, 28, 31, 30, 31, 30,
                                                      31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    if (month == 2 && is_leap_year(year))
        return 29;
    return DAYS[month - 1];
}

std::int64_t days_from_civil(std::int32_t year, unsigned month, unsigned day) {
    // The year is taken to begin in March, which puts the leap day at its very end. January and
    // February therefore belong to the year before.
    const std::int64_t y = static_cast<std::int64_t>(year) - (month <= 2 ? 1 : 0);
    const std::int64_t era = floor_div(y, 400);
    const std::int64_t yoe = y - era * 400;
    const std::int64_t mp = (static_cast<std::int64_t>(month) + 9) % 12;
    // With March as month 0, (153 * mp + 2) / 5 gives the days before each month: 0, 31, 61, 92
    // and so on.
    const std::int64_t doy = (153 * mp + 2) / 5 + static_cast<std::int64_t>(day) - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era of 400 years has 146097 days, and 719468 days lie between 0000-03-01 and the epoch.
    // For 1970-01-01, era is 4, yoe 369, doy 306 and doe 135080, so 584388 + 135080 - 719468 is 0.
    return era * 146097 + doe - 719468;
}

CivilDate date_parts(std::int64_t unix_seconds) {
    // The day count of any 64-bit second count is below 2^47, so none of this overflows.
    const std::int64_t days = floor_div(unix_seconds, DAY) + 719468;
    const std::int64_t era = floor_div(days, 146097);
    const std::int64_t doe = days - era * 146097;
    // Leap days are taken out before dividing by 365: doe 135080 gives 135080 - 92 + 3 - 0 =
    // 134991, so yoe is 369. The last term matters on the final day of an era only: doe 146096
    // would otherwise reach 146000 / 365 = 400, one year too far.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const std::int64_t day = doy - (153 * mp + 2) / 5 + 1;
    const std::int64_t month = mp < 10 ? mp + 3 : mp - 9;
    const std::int64_t year = yoe + era * 400 + (month <= 2 ? 1 : 0);
    return {year, static_cast<std::uint8_t>(month), static_cast<std::uint8_t>(day)};
}

std::string date_text(std::int64_t unix_seconds) {
    const CivilDate d = date_parts(unix_seconds);
    char buf[40];
    // The sign stands before the four digits: year -5 is "-0005".
    const unsigned long long magnitude = d.year < 0 ? 0ULL - static_cast<unsigned long long>(d.year)
                                                    : static_cast<unsigned long long>(d.year);
    std::snprintf(buf, sizeof buf, "%s%04llu-%02u-%02u", d.year < 0 ? "-" : "", magnitude,
                  static_cast<unsigned>(d.month), static_cast<unsigned>(d.day));
    return buf;
}

std::optional<std::int64_t> parse(std::string_view text) {
    if (text.size() < 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' ||
        text[13] != ':' || text[16] != ':')
        return std::nullopt;
    if (text.size() == 20) {
        if (text[19] != 'Z')
            return std::nullopt;
    } else {
        // The shortest form with a fraction has one digit, hence 22. The digits between "." and
        // "Z" are checked and then dropped, so a time ending in "01.9Z" equals the one ending in
        // "01Z".
        if (text[19] != '.' || text.back() != 'Z' || text.size() < 22)
            return std::nullopt;
        for (char c : text.substr(20, text.size() - 21)) {
            if (!is_digit(c))
                return std::nullopt;
        }
    }
    const auto year = field(text, 0, 4);
    const auto month = field(text, 5, 2);
    const auto day = field(text, 8, 2);
    const auto hour = field(text, 11, 2);
    const auto minute = field(text, 14, 2);
    const auto second = field(text, 17, 2);
    if (!year || !month || !day || !hour || !minute || !second)
        return std::nullopt;
    // Second 60 is let through for leap seconds; 23:59:60 gives the same number as 00:00:00 of the
    // next day.
    if (!valid_day(*year, *month, *day) || *hour > 23 || *minute > 59 || *second > 60)
        return std::nullopt;
    return day_seconds(*year, *month, *day) + *hour * 3600 + *minute * 60 + *second;
}

std::optional<std::int64_t> parse_date(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    const auto year = field(text, 0, 4);
    const auto month = field(text, 5, 2);
    const auto day = field(text, 8, 2);
    if (!year || !month || !day || !valid_day(*year, *month, *day))
        return std::nullopt;
    return day_seconds(*year, *month, *day);
}

// Reads text such as "1/2/24 3:05 PM", month first, with the short year counted from 2000. No zone
// offset is applied, so the fields are taken as UTC.
std::optional<std::int64_t> kgs_row_time(std::string_view text) {
    const std::vector<std::string_view> w = words(text);
    if (w.size() != 3)
        return std::nullopt;
    const std::string_view date = w[0];
    const std::size_t slash1 = date.find('/');
    const std::size_t slash2 =
        slash1 == std::string_view::npos ? slash1 : date.find('/', slash1 + 1);
    if (slash2 == std::string_view::npos || date.find('/', slash2 + 1) != std::string_view::npos)
        return std::nullopt;
    const auto month = number(date.substr(0, slash1));
    const auto day = number(date.substr(slash1 + 1, slash2 - slash1 - 1));
    const auto short_year = number(date.substr(slash2 + 1));
    const std::size_t colon = w[1].find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    const auto hour = number(w[1].substr(0, colon));
    const auto minute = number(w[1].substr(colon + 1));
    const bool am = w[2] == "AM";
    if (!am && w[2] != "PM")
        return std::nullopt;
    if (!month || !day || !short_year || !hour || !minute || *short_year > 99)
        return std::nullopt;
    const int year = 2000 + *short_year;
    if (!valid_day(year, *month, *day) || *hour < 1 || *hour > 12 || *minute >= 60)
        return std::nullopt;
    // On the 12-hour clock 12 AM is hour 0 and 12 PM is hour 12, so neither may simply be kept or
    // raised by 12. 3:05 PM becomes hour 15 and adds 54300 seconds to the day.
    const int hour_of_day = am ? (*hour == 12 ? 0 : *hour) : (*hour == 12 ? 12 : *hour + 12);
    return day_seconds(year, *month, *day) + hour_of_day * 3600 + *minute * 60;
}

}  // namespace moriv::servers::time
