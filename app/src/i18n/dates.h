#pragma once
// Dates of game records and the names of weekdays in the active language, from the locale
// data: a record's date at the precision its text gives (a year, a month, a day), and the
// seven weekday headings of a calendar, Monday first.
//
// Thread contract: any thread. Formatters are cached per thread; only the active language is
// read from the catalogue (under its read lock).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace moriv::app::i18n::render {

struct RecordDate {
    std::uint16_t year = 0;
    std::optional<std::uint8_t> month;  // 1 to 12
    std::optional<std::uint8_t> day;    // only with a month
    bool operator==(const RecordDate&) const = default;
};

// "2024", "2024-03" or "2024-03-17", trimmed, up to a "T" or "," (a time or further dates
// behind it); none for any other form or a date the calendar does not have.
std::optional<RecordDate> parse_iso_date(std::string_view text);

// The date in the active language at its own precision ("March 2024", "2024年3月17日"); the
// text unchanged when it does not read as a date or the language has no date data. The day is
// the one written: dates are formatted in UTC, so no time zone shifts them.
std::string format_record_date(std::string_view text);

// The same in a given language.
std::string format_record_date_in(std::string_view language, std::string_view text);

// The short names of the weekdays in the active language, Monday first; "Mon" to "Sun" when
// the language has no weekday data.
std::array<std::string, 7> weekday_names();
std::array<std::string, 7> weekday_names_for(std::string_view language);

}  // namespace moriv::app::i18n::render
