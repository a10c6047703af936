#include "i18n/numbers.h"

#include <charconv>
#include <cmath>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>

#include <unicode/numberformatter.h>
#include <unicode/unistr.h>

#include "i18n/i18n.h"

namespace moriv::app::i18n::numbers {
namespace {

// Beyond this a fraction-digit request is refused (only a translated NUMBER call can ask).
constexpr std::uint32_t MAX_PRECISION = 65'535;

// Formatters are costly to create next to formatting one number, and the interface writes its
// numbers anew every frame: each thread keeps the ones it made, keyed by language, grouping and
// the count of fraction digits, for the life of the thread.
using FormatterKey = std::tuple<std::string, bool, std::uint32_t>;
thread_local std::map<FormatterKey, std::unique_ptr<icu::number::LocalizedNumberFormatter>>
    FORMATTERS;

constexpr std::size_t WRITTEN_KEPT = 8192;

const icu::number::LocalizedNumberFormatter* formatter(std::string_view lang,
                                                       bool grouping,
                                                       std::uint32_t fraction) {
    FormatterKey key{std::string(lang), grouping, fraction};
    if (auto it = FORMATTERS.find(key); it != FORMATTERS.end())
        return it->second.get();
    const icu::Locale locale = number_locale(lang);
    if (locale.isBogus())
        return nullptr;
    auto made = std::make_unique<icu::number::LocalizedNumberFormatter>(
        icu::number::NumberFormatter::withLocale(locale)
            .grouping(grouping ? UNUM_GROUPING_AUTO : UNUM_GROUPING_OFF)
            .precision(icu::number::Precision::fixedFraction(static_cast<std::int32_t>(fraction))));
    const auto* out = made.get();
    FORMATTERS.emplace(std::move(key), std::move(made));
    return out;
}

// `value` in plain digits with exactly `decimals` after a point (none for 0), rounded from the
// exact binary value; none for a precision the buffer cannot hold.
std::string plain_fixed(double value, std::uint32_t decimals) {
    std::string buf(static_cast<std::size_t>(decimals) + 330, '\0');
    auto r = std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::fixed,
                           static_cast<int>(decimals));
    buf.resize(static_cast<std::size_t>(r.ptr - buf.data()));
    return buf;
}

// The shortest plain text that reads back as `value`, never in exponent form.
std::string plain_shortest(double value) {
    char buf[400];
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    return std::string(buf, r.ptr);
}

bool is_plain_decimal(std::string_view s, std::uint32_t& fraction) {
    std::size_t i = 0;
    if (i < s.size() && s[i] == '-')
        ++i;
    const std::size_t int_start = i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9')
        ++i;
    if (i == int_start)
        return false;
    fraction = 0;
    if (i < s.size() && s[i] == '.') {
        const std::size_t frac_start = ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9')
            ++i;
        if (i == frac_start)
            return false;
        fraction = static_cast<std::uint32_t>(i - frac_start);
    }
    return i == s.size();
}

// The Unicode White_Space characters, as UTF-8 sequences of the code points above ASCII.
constexpr std::string_view WIDE_SPACES[] = {"\u0085", "\u00A0", "\u1680", "\u2000", "\u2001",
                                            "\u2002", "\u2003", "\u2004", "\u2005", "\u2006",
                                            "\u2007", "\u2008", "\u2009", "\u200A", "\u2028",
                                            "\u2029", "\u202F", "\u205F", "\u3000"};

void replace_all(std::string& s, std::string_view from, std::string_view to) {
    if (from.empty())
        return;
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
}

bool ieq(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const char x = (a[i] >= 'A' && a[i] <= 'Z') ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        if (x != b[i])
            return false;
    }
    return true;
}

// Reads [+-] digits [. digits] [e [+-] digits], digits on at least one side of the point.
std::optional<double> read_decimal(std::string_view s) {
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    const std::string_view body = s.substr(i);
    for (std::string_view word : {"inf", "infinity"}) {
        if (ieq(body, word))
            return negative ? -HUGE_VAL : HUGE_VAL;
    }
    if (ieq(body, "nan"))
        return negative ? -std::nan("") : std::nan("");
    std::size_t digits = 0;
    std::size_t j = i;
    while (j < s.size() && s[j] >= '0' && s[j] <= '9')
        ++j, ++digits;
    if (j < s.size() && s[j] == '.') {
        ++j;
        while (j < s.size() && s[j] >= '0' && s[j] <= '9')
            ++j, ++digits;
    }
    if (digits == 0)
        return std::nullopt;
    if (j < s.size() && (s[j] == 'e' || s[j] == 'E')) {
        ++j;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            ++j;
        const std::size_t exp_start = j;
        while (j < s.size() && s[j] >= '0' && s[j] <= '9')
            ++j;
        if (j == exp_start)
            return std::nullopt;
    }
    if (j != s.size())
        return std::nullopt;
    double out = 0;
    auto r = std::from_chars(s.data() + i, s.data() + s.size(), out, std::chars_format::general);
    if (r.ptr != s.data() + s.size() && r.ec != std::errc::result_out_of_range)
        return std::nullopt;
    if (r.ec == std::errc::result_out_of_range) {
        // Too large or too small for a double: read it as the C library does (±inf or 0).
        out = std::strtod(std::string(s.substr(i)).c_str(), nullptr);
    }
    return negative ? -out : out;
}

}  // namespace

icu::Locale number_locale(std::string_view lang) {
    if (lang == "en-XA")
        return icu::Locale("en");
    UErrorCode st = U_ZERO_ERROR;
    icu::Locale loc = icu::Locale::forLanguageTag(std::string(lang), st);
    if (U_FAILURE(st) || loc.isBogus())
        return icu::Locale::getRoot();
    return loc;
}

std::optional<std::string> localize_digits(std::string_view lang,
                                           std::string_view plain,
                                           bool grouping) {
    std::uint32_t fraction = 0;
    if (!is_plain_decimal(plain, fraction))
        return std::nullopt;
    // The texts already written, by language, grouping and plain text: the tables write the
    // same few hundred figures ("-0.5", "12.0%") over and over, and the locale's formatter
    // takes a microsecond or more each time. Forgotten whole when it grows large.
    thread_local std::unordered_map<std::string, std::string> written;
    std::string key;
    key.reserve(lang.size() + plain.size() + 2);
    key.append(lang).push_back(grouping ? '\x1f' : '\x1e');
    key.append(plain);
    if (const auto it = written.find(key); it != written.end())
        return it->second;
    const auto* f = formatter(lang, grouping, fraction);
    if (f == nullptr)
        return std::nullopt;
    UErrorCode st = U_ZERO_ERROR;
    icu::UnicodeString text =
        f->formatDecimal(icu::StringPiece(plain.data(), static_cast<std::int32_t>(plain.size())),
                         st)
            .toString(st);
    if (U_FAILURE(st))
        return std::nullopt;
    std::string out;
    text.toUTF8String(out);
    if (written.size() >= WRITTEN_KEPT)
        written.clear();
    written.emplace(std::move(key), out);
    return out;
}

std::string format_number(std::string_view lang, double value, std::uint8_t decimals) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-inf" : "inf";
    std::string plain = plain_fixed(value, decimals);
    if (auto local = localize_digits(lang, plain, true))
        return std::move(*local);
    return plain;
}

std::optional<std::string> number_formatter(std::string_view lang,
                                            double value,
                                            const NumberOptions& options) {
    if (!std::isfinite(value))
        return std::nullopt;
    const std::uint32_t minimum = options.minimum_fraction_digits.value_or(0);
    std::string text;
    if (options.maximum_fraction_digits) {
        const std::uint32_t precision = std::max(*options.maximum_fraction_digits, minimum);
        if (precision > MAX_PRECISION)
            return std::nullopt;
        text = plain_fixed(value, precision);
    } else {
        if (minimum > MAX_PRECISION)
            return std::nullopt;
        text = plain_shortest(value);
    }
    if (const auto dot = text.find('.'); dot != std::string::npos) {
        const std::size_t keep = dot + 1 + minimum;
        while (text.size() > keep && text.back() == '0')
            text.pop_back();
        if (text.back() == '.')
            text.pop_back();
    }
    if (minimum > 0) {
        auto dot = text.find('.');
        if (dot == std::string::npos) {
            text += '.';
            dot = text.size() - 1;
        }
        const std::size_t have = text.size() - dot - 1;
        if (have < minimum)
            text.append(minimum - have, '0');
    }
    return localize_digits(lang, text, options.use_grouping);
}

std::optional<double> parse_number(std::string_view lang, std::string_view text) {
    std::string separator = ".";
    if (auto half = localize_digits(lang, "0.5", false)) {
        std::string_view s = *half;
        while (!s.empty() && s.front() == '0')
            s.remove_prefix(1);
        while (!s.empty() && s.back() == '5')
            s.remove_suffix(1);
        if (!s.empty())
            separator = std::string(s);
    }
    std::string typed(text);
    if (separator != ".")
        replace_all(typed, separator, ".");
    for (auto wide : WIDE_SPACES)
        replace_all(typed, wide, "");
    replace_all(typed, "\u2212", "-");
    std::string compact;
    for (char c : typed) {
        if (c != ' ' && c != '\t' && c != '\n' && c != '\v' && c != '\f' && c != '\r')
            compact += c;
    }
    return read_decimal(compact);
}

std::string points_text(std::string_view lang, double points) {
    std::uint8_t decimals = 2;
    if (std::isfinite(points)) {
        if (std::trunc(points) == points)
            decimals = 0;
        else if (std::trunc(2 * points) == 2 * points)
            decimals = 1;
    }
    return format_number(lang, points, decimals);
}

std::string points_text(double points) {
    return points_text(current_langid(), points);
}

}  // namespace moriv::app::i18n::numbers
