/*
 * Readers that turn the importers' text into numbers, with failures described in words that quote
 * the input. The integer reader returns a bare reason as a string, while the floating-point reader
 * wraps its reason in an AnalysisReadError headed by the caller's label. Neither keeps state
 * between calls.
 */
#include "import_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "moriv/base/text.h"
#include "moriv/review/sgf/import.h"

namespace moriv::review::sgf {

namespace detail {

std::string quoted(std::string_view text) {
    return text::debug_quoted(text);
}

Result<std::uint32_t, std::string> parse_u32(std::string_view text) {
    std::string_view s = text;
    if (!s.empty() && s.front() == '+')
        s.remove_prefix(1);
    if (s.empty()) {
        if (text.empty())
            return fail(std::string("cannot parse integer from empty string"));
        return fail(std::string("invalid digit found in string"));
    }
    std::uint64_t v = 0;
    for (const char c : s) {
        if (c < '0' || c > '9')
            return fail(std::string("invalid digit found in string"));
    }
    // The digits were all checked above, so a long run ending in a letter is reported as an
    // invalid digit, not as too large. Testing after each digit keeps v far below 64-bit overflow:
    // "4294967296" is refused at its tenth digit.
    for (const char c : s) {
        v = v * 10 + static_cast<std::uint64_t>(c - '0');
        if (v > 0xFFFFFFFFull)
            return fail(std::string("number too large to fit in target type"));
    }
    return static_cast<std::uint32_t>(v);
}

}  // namespace detail

Result<double, AnalysisReadError> parse_number(std::string_view text, std::string_view label) {
    std::string_view s = moriv::text::trim(text);
    auto bad = [&](std::string_view why) {
        return AnalysisReadError::message(std::string(label) + " " + detail::quoted(text) + ": " +
                                          std::string(why));
    };
    if (s.empty())
        return fail(bad("cannot parse float from empty string"));
    std::string_view body = s;
    bool negative = false;
    if (body.front() == '+' || body.front() == '-') {
        negative = body.front() == '-';
        body.remove_prefix(1);
    }
    // std::from_chars takes a minus sign itself, so without this test "+-5" would be read as -5.
    if (body.empty() || body.front() == '+' || body.front() == '-') {
        return fail(bad("invalid float literal"));
    }
    double v = 0.0;
    const auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), v);
    // This comes before the range test because from_chars also reports where an out-of-range
    // number ends: "1e999x" is a bad literal, not an overflow.
    if (end != body.data() + body.size())
        return fail(bad("invalid float literal"));
    if (ec == std::errc::result_out_of_range) {
        // Too large a magnitude overflows to an infinity; too small rounds to zero.
        const std::string copy(body);
        v = std::strtod(copy.c_str(), nullptr);
    } else if (ec != std::errc()) {
        return fail(bad("invalid float literal"));
    }
    if (negative)
        v = -v;
    // Besides overflow, this catches the spelled-out "inf" and "nan", which from_chars accepts.
    if (!std::isfinite(v)) {
        return fail(AnalysisReadError::message(std::string(label) +
                                               " is not finite: " + detail::quoted(text)));
    }
    return v;
}

}  // namespace moriv::review::sgf
