#pragma once
// The date box's calendar: one month of days under a header that steps to the previous and
// next month, with the week starting on the active language's first day, today underlined,
// the box's own date selected, and a Today button. Dates are civil dates of the proleptic
// Gregorian calendar, years −9999 to 9999.
//
// Thread contract: the date arithmetic is pure and runs anywhere; `calendar` runs on the UI
// thread inside the toolkit's frame.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace moriv::app::panels::widgets::date_picker {

inline constexpr int MIN_YEAR = -9999;
inline constexpr int MAX_YEAR = 9999;
inline constexpr float CELL = 28.0F;
inline constexpr float GRID_WIDTH = 7 * CELL;

struct CivilDate {
    int year = 1970;
    int month = 1;
    int day = 1;
    bool operator==(const CivilDate&) const = default;
};

bool is_leap_year(int year);
// 28 to 31 days; 0 for a month outside 1..12.
int month_length(int year, int month);
// 1 (Monday) … 7 (Sunday).
int weekday(const CivilDate& date);
// The blank cells before the 1st: the days from the week's first day (0 Monday … 6 Sunday) to
// the month's first weekday.
int leading_blanks(int first_weekday, int week_start);
// The month `months` away, on day 1; none beyond the calendar's years.
std::optional<CivilDate> shifted_month(const CivilDate& month, int months);

// The text's leading full date in ISO 8601 form (YYYY-MM-DD, a valid day), or its leading
// year and month (YYYY-MM) with day 1; none otherwise.
std::optional<CivilDate> leading_date(std::string_view text);
std::optional<CivilDate> leading_month(std::string_view text);
std::string iso_date(const CivilDate& date);

// Today in the system's time zone; in UTC when the zone cannot be found.
CivilDate today_date();

// The first day of the week in the language, 0 (Monday) … 6 (Sunday), from the locale data.
int week_start(std::string_view lang);
// The seven short weekday names, Monday first.
std::array<std::string, 7> weekday_names(std::string_view lang);

// One frame of the calendar for the displayed month (day 1; the previous and next buttons
// change it); the box's text gives the selected date. Answers the date picked this frame.
std::optional<CivilDate> calendar(CivilDate& shown, std::string_view box_text);

}  // namespace moriv::app::panels::widgets::date_picker
