/*
 * Reads the date text of game records and words it, along with the weekday names, through ICU.
 * Text passes through parse_iso_date, whose result picks both the cache key and the skeleton; the
 * date then becomes an instant at noon UTC, which a formatter fixed to UTC turns into UTF-8. Text
 * that fails on the way comes back unchanged. Formatters and weekday names are kept per thread, so
 * neither cache takes a lock.
 */
#include "i18n/dates.h"

#include <map>
#include <memory>
#include <tuple>

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include "i18n/i18n.h"

namespace moriv::app::i18n::render {
namespace {

// Monday first, to match the index that weekday_names_for counts with.
constexpr std::array<const char*, 7> ENGLISH_WEEKDAYS = {"Mon", "Tue", "Wed", "Thu",
                                                         "Fri", "Sat", "Sun"};

// Building a formatter loads locale data; lists format a date per row in every frame, so each
// thread keeps what it built, by language and precision.
using DateKey = std::tuple<std::string, bool, bool>;
// The two flags say whether a month and a day are present, so "2024-03" and "2024-03-17" use
// separate formatters. The language is part of the key, so a change of language needs no clearing.
thread_local std::map<DateKey, std::unique_ptr<icu::DateFormat>> DATE_FORMATS;
thread_local std::map<std::string, std::array<std::string, 7>> WEEKDAYS;

bool leap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int days_in_month(int y, int m) {
    static constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Month m indexes the table directly and must be 1 to 12; parse_iso_date checks that first.
    return m == 2 && leap(y) ? 29 : DAYS[m - 1];
}

// Days from 1970-01-01 to the date (proleptic Gregorian calendar).
std::int64_t days_from_civil(int y, int m, int d) {
    // Years are counted from March, which puts the leap day at the very end. For 2024-03-17: era
    // 5, yoe 24, doy 16, doe 8782, so 5 * 146097 + 8782 - 719468 = 19799.
    y -= m <= 2 ? 1 : 0;
    // Integer division truncates toward zero, so a negative year is shifted to round down: January
    // of year 0 becomes y = -1, era -1, yoe 399.
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return static_cast<std::int64_t>(era) * 146097 + doe - 719468;
}

// Noon UTC of the date, so that no zone rule can move it to another day.
UDate utc_noon(int y, int m, int d) {
    return static_cast<UDate>((days_from_civil(y, m, d) * 86400 + 12 * 3600) * 1000);
}

bool digits(std::string_view s, std::size_t n) {
    if (s.size() != n)
        return false;
    for (char c : s) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

// Expects text that digits() has accepted; with four digits at most, the int cannot overflow.
int number(std::string_view s) {
    int v = 0;
    for (char c : s)
        v = v * 10 + (c - '0');
    return v;
}

std::unique_ptr<icu::DateFormat> make_format(std::string_view language, const char* skeleton) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale = icu::Locale::forLanguageTag(std::string(language).c_str(), status);
    if (U_FAILURE(status) || locale.isBogus())
        return nullptr;
    std::unique_ptr<icu::DateFormat> f(
        icu::DateFormat::createInstanceForSkeleton(icu::UnicodeString(skeleton), locale, status));
    if (U_FAILURE(status) || !f)
        return nullptr;
    // The formatter takes ownership of the zone. It must stay UTC to agree with utc_noon: at
    // UTC+13 the same instant would already be the next day.
    f->adoptTimeZone(icu::TimeZone::createTimeZone("Etc/UTC"));
    return f;
}

std::string format(const icu::DateFormat& f, UDate when) {
    icu::UnicodeString out;
    f.format(when, out);
    std::string text;
    out.toUTF8String(text);
    return text;
}

}  // namespace

std::optional<RecordDate> parse_iso_date(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\n' ||
                             text.front() == '\r'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\n' ||
                             text.back() == '\r'))
        text.remove_suffix(1);
    text = text.substr(0, text.find_first_of("T,"));
    std::string_view pieces[3];
    std::size_t count = 0;
    for (;;) {
        const std::size_t dash = text.find('-');
        // Tested before the store, so a fourth piece never writes past the array. A trailing dash,
        // as in "2024-", yields an empty second piece, which digits() refuses below.
        if (count == 3)
            return std::nullopt;  // a fourth piece
        pieces[count++] = text.substr(0, dash);
        if (dash == std::string_view::npos)
            break;
        text.remove_prefix(dash + 1);
    }
    if (!digits(pieces[0], 4))
        return std::nullopt;
    RecordDate out;
    out.year = static_cast<std::uint16_t>(number(pieces[0]));
    if (count >= 2) {
        if (!digits(pieces[1], 2))
            return std::nullopt;
        const int m = number(pieces[1]);
        if (m < 1 || m > 12)
            return std::nullopt;
        out.month = static_cast<std::uint8_t>(m);
    }
    if (count == 3) {
        if (!digits(pieces[2], 2))
            return std::nullopt;
        const int d = number(pieces[2]);
        // Three pieces mean the month branch above has run, so out.month holds a value here.
        // "2023-02-29" stops at this check, "2024-02-29" passes.
        if (d < 1 || d > days_in_month(out.year, *out.month))
            return std::nullopt;
        out.day = static_cast<std::uint8_t>(d);
    }
    return out;
}

std::string format_record_date_in(std::string_view language, std::string_view text) {
    const auto date = parse_iso_date(text);
    if (!date)
        return std::string(text);
    const DateKey key{std::string(language), date->month.has_value(), date->day.has_value()};
    auto it = DATE_FORMATS.find(key);
    if (it == DATE_FORMATS.end()) {
        // One length for every precision: the month by its name, the day as a number.
        const char* skeleton = date->day ? "yMMMd" : date->month ? "yMMMM" : "y";
        // A failed build is not cached, so the next call for this key tries again.
        auto made = make_format(language, skeleton);
        if (!made)
            return std::string(text);
        it = DATE_FORMATS.emplace(key, std::move(made)).first;
    }
    // A missing month or day becomes 1 just to form an instant; the skeleton leaves that field out
    // of the text.
    return format(*it->second,
                  utc_noon(date->year, date->month.value_or(1), date->day.value_or(1)));
}

std::string format_record_date(std::string_view text) {
    return format_record_date_in(current_langid(), text);
}

std::array<std::string, 7> weekday_names_for(std::string_view language) {
    const std::string key(language);
    if (auto it = WEEKDAYS.find(key); it != WEEKDAYS.end())
        return it->second;
    std::array<std::string, 7> names;
    // When this fails, the English names are stored under the language, so later calls on this
    // thread do not try again.
    const auto f = make_format(language, "EEE");
    for (int i = 0; i < 7; ++i) {
        // 2024-01-01 was a Monday.
        names[static_cast<std::size_t>(i)] = f ? format(*f, utc_noon(2024, 1, 1 + i))
                                               : ENGLISH_WEEKDAYS[static_cast<std::size_t>(i)];
    }
    WEEKDAYS.emplace(key, names);
    return names;
}

std::array<std::string, 7> weekday_names() {
    return weekday_names_for(current_langid());
}

}  // namespace moriv::app::i18n::render
