/*
 * Steps a label to its successor, looks for one not in use and normalises typed text. next_label
 * tries its cases in order, a single ASCII letter, the fixed series, then a decimal number, and
 * hands back what none of them takes. free_label calls it repeatedly and reads an unchanged result
 * as the end of the line. typed_label stands apart and does its work on ICU's UTF-16 strings.
 */
#include "board/labels.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace moriv::app::labels {
namespace {

// The walk steps by UTF-8 sequence, so every entry of a series must be a single code point with
// nothing between entries.
constexpr std::string_view KATAKANA_IROHA =
    "イロハニホヘトチリヌルヲワカヨタレソツネナラムウヰノオクヤマケフコエテアサキユメミシヱヒモセ"
    "ス";
constexpr std::string_view HIRAGANA_IROHA =
    "いろはにほへとちりぬるをわかよたれそつねならむうゐのおくやまけふこえてあさきゆめみしゑひもせ"
    "す";
constexpr std::string_view HANGUL = "가나다라마바사아자차카타파하";

// The length of the UTF-8 sequence a lead byte opens (1 for anything that is not a lead).
std::size_t sequence_length(unsigned char lead) {
    // The tests run from the highest range down because each checks only a lower bound: 0xE3 fails
    // the first and gives 3.
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

// The character after `label` in the series when `label` is exactly one of its characters.
std::optional<std::string> next_in_series(std::string_view series, std::string_view label) {
    std::size_t at = 0;
    while (at < series.size()) {
        const std::size_t len = sequence_length(static_cast<unsigned char>(series[at]));
        // Only whole characters are compared, so a label of two characters matches nowhere.
        if (series.substr(at, len) == label) {
            std::size_t next = at + len;
            if (next >= series.size())
                next = 0;
            const std::size_t next_len = sequence_length(static_cast<unsigned char>(series[next]));
            return std::string(series.substr(next, next_len));
        }
        at += len;
    }
    return std::nullopt;
}

bool ascii_letter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

std::string next_label(std::string_view label) {
    if (label.empty())
        return {};
    if (label.size() == 1 && ascii_letter(label[0])) {
        const char c = label[0];
        if (c == 'Z')
            return "A";
        if (c == 'z')
            return "a";
        return std::string(1, static_cast<char>(c + 1));
    }
    for (std::string_view series : {KATAKANA_IROHA, HIRAGANA_IROHA, HANGUL}) {
        if (auto next = next_in_series(series, label))
            return *next;
    }
    // The empty label has already returned, so all_of cannot hold vacuously here. "007" gives "8";
    // digits too large for 32 bits make from_chars fail and come back as they were.
    if (std::all_of(label.begin(), label.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        std::uint32_t value = 0;
        const auto [end, error] = std::from_chars(label.data(), label.data() + label.size(), value);
        if (error == std::errc{} && end == label.data() + label.size()) {
            if (value == std::numeric_limits<std::uint32_t>::max())
                return std::to_string(value);
            return std::to_string(value + 1);
        }
    }
    return std::string(label);
}

// With n used texts the loop tries up to n + 1 different labels, so one of them must be free: from
// "A" with "A" and "B" used, the third try returns "C".
std::string free_label(std::string_view start, std::span<const std::string> used) {
    std::string current(start);
    // Each step either returns or moves to a label not seen before in a finite series, or
    // counts up; the bound keeps a long run of numbers from going on for ever.
    for (std::size_t step = 0; step <= used.size(); ++step) {
        if (std::find(used.begin(), used.end(), current) == used.end())
            return current;
        std::string next = next_label(current);
        if (next == current || next == start)
            return std::string(start);
        current = std::move(next);
    }
    return std::string(start);
}

std::optional<std::string> typed_label(std::string_view text, bool lower) {
    icu::UnicodeString u = icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())));
    std::int32_t begin = 0;
    std::int32_t end = u.length();
    while (begin < end && u_isUWhiteSpace(u.char32At(begin)))
        begin = u.moveIndex32(begin, 1);
    while (end > begin && u_isUWhiteSpace(u.char32At(u.moveIndex32(end, -1))))
        end = u.moveIndex32(end, -1);
    if (begin == end)
        return std::nullopt;
    icu::UnicodeString kept = u.tempSubStringBetween(begin, end);
    // Trimming came first, so a tab at either end is dropped, while one in the middle rejects the
    // whole text.
    for (std::int32_t i = 0; i < kept.length(); i = kept.moveIndex32(i, 1)) {
        const UChar32 c = kept.char32At(i);
        if (c < 0x20 || (c >= 0x7F && c <= 0x9F))
            return std::nullopt;
    }
    if (lower) {
        // The root locale keeps the mapping independent of the user's language; under Turkish
        // rules "i" would become a dotted capital.
        kept.toLower(icu::Locale::getRoot());
    } else {
        kept.toUpper(icu::Locale::getRoot());
    }
    std::string out;
    kept.toUTF8String(out);
    return out;
}

}  // namespace moriv::app::labels
