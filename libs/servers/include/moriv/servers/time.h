#pragma once
// Moments as Go servers write them, read into Unix seconds, and Unix seconds turned back into
// calendar dates. Everything is UTC on the proleptic Gregorian calendar: no local time zone
// and no UTC offset is ever applied, so a date is always the UTC date of the moment.
//
// Thread contract: pure functions of their arguments, safe on any thread.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace moriv::servers::time {

// A calendar date. The year is 64-bit so that every 64-bit second count has its date (the
// largest lies in the year 292,277,026,596).
struct CivilDate {
    std::int64_t year = 1970;
    std::uint8_t month = 1;  // 1-12
    std::uint8_t day = 1;    // 1-31
    bool operator==(const CivilDate&) const = default;
};

// Whether the year is a leap year of the Gregorian calendar.
bool is_leap_year(std::int64_t year);
// The days of the month (1-12) in the year; 0 for a month out of range.
unsigned days_in_month(std::int64_t year, unsigned month);

// Days since 1970-01-01 of a date (negative before it). The month must be 1-12; the day is
// taken as given (day 0 is the last day of the previous month).
std::int64_t days_from_civil(std::int32_t year, unsigned month, unsigned day);

// The UTC date of a moment; the time of day is dropped (-1 lies on 1969-12-31).
CivilDate date_parts(std::int64_t unix_seconds);

// The UTC date as text: the year with at least four digits, month and day with two, joined by
// "-" (0 gives "1970-01-01", -1 "1969-12-31").
std::string date_text(std::int64_t unix_seconds);

// An ISO moment ending in "Z", with an optional fraction that is ignored:
// "2024-03-01T12:34:56Z", "2024-03-01T12:34:56.789Z". Second 60 is accepted. None for any
// other form, an offset, a lower-case "z", or a field out of range.
std::optional<std::int64_t> parse(std::string_view text);

// A plain date "2024-02-29": 00:00 UTC of that day. None for any other form.
std::optional<std::int64_t> parse_date(std::string_view text);

// A KGS archive time "3/15/24 7:05 PM" (month/day/two-digit year of 2000-2099, a 12-hour
// clock, "AM" or "PM" in capitals), read as UTC. None for any other form.
std::optional<std::int64_t> kgs_row_time(std::string_view text);

}  // namespace moriv::servers::time
