#pragma once
// Numbers in the language's digits, separators and grouping, and numbers typed back in the
// same convention. The language is always passed in (callers take i18n::current_langid); the
// locale data is asked only through localize_digits.
//
// Thread contract: any thread. Each thread keeps its own cache of the locale's formatters, so
// nothing here takes a lock.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <unicode/locid.h>

namespace moriv::app::i18n::numbers {

// The locale whose number conventions a language uses: the pseudo-locale "en-XA" writes like
// "en"; a text that is not a locale becomes the root locale "und".
icu::Locale number_locale(std::string_view lang);

// `value` with exactly `decimals` digits after the separator, correctly rounded (an exact tie
// goes to the even digit), grouped: 1234.5 with 1 decimal reads "1,234.5" in "en" and
// "1.234,5" in "de". A negative value that rounds to zero keeps its sign ("-0.0"). Not-a-number
// and the infinities read "NaN", "inf" and "-inf".
std::string format_number(std::string_view lang, double value, std::uint8_t decimals);

// A plain decimal text ("-1234.50": optional minus, digits, optional point and digits) in the
// language's form, with its fraction digits kept as written. None for any other text or when
// the locale data has no formatter.
std::optional<std::string> localize_digits(std::string_view lang,
                                           std::string_view plain,
                                           bool grouping);

// The options of a number placed into a message (Fluent's NUMBER function).
struct NumberOptions {
    std::optional<std::uint32_t> minimum_fraction_digits;
    std::optional<std::uint32_t> maximum_fraction_digits;
    bool use_grouping = true;
};

// How a message bundle of language `lang` writes a number value: the shortest text that reads
// back as the value (or exactly the maximum fraction digits when set), trailing zeros dropped
// down to the minimum, then localised. None for a value that is not finite or a precision
// above 65,535, so that the message formatter writes its own text.
std::optional<std::string> number_formatter(std::string_view lang,
                                            double value,
                                            const NumberOptions& options);

// A number typed in the language's convention: the language's decimal separator or a point,
// white space ignored, U+2212 read as a minus, an optional exponent; "inf" and "nan" in any
// case. Grouping separators that are not white space make the text unreadable ("1,234" in
// English gives none).
std::optional<double> parse_number(std::string_view lang, std::string_view text);

// A number of points (komi, scores) in the language: no decimals for a whole number, one for
// halves, otherwise two (6.5, 7, 0.75).
std::string points_text(std::string_view lang, double points);

// points_text in the active language.
std::string points_text(double points);

}  // namespace moriv::app::i18n::numbers
