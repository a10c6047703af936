/*
 * Tests the text helpers: UTF-8 checking and repair, JSON strings and reals, trimming, ASCII case,
 * number parsing and path conversion. Most tests walk a table of byte strings, with SCOPED_TRACE
 * naming the failing row. The append functions are run on strings that already have content, to
 * show that they add to the end and don't overwrite.
 */
#include "moriv/base/text.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "moriv/base/json_number.h"
#include "moriv/base/white_space.h"

namespace moriv::text {
namespace {

TEST(Utf8, ValidityAndMaximalSubpartReplacement) {
    struct Case {
        const char* name;
        std::string_view input;
        bool valid;
        std::string_view sanitized;
    };

    // One U+FFFD (EF BF BD) replaces each longest run that could still have begun a valid
    // sequence. E9 BB is such a run, so it gives one; A0 can't follow ED, so ED A0 80 gives three,
    // and C0 never starts a sequence, so C0 AF gives two.
    const Case cases[] = {
        {"ascii", "abc", true, "abc"},
        {"cjk", "\xE9\xBB\x92", true, "\xE9\xBB\x92"},
        {"lone continuation", "a\x80z", false, "a\xEF\xBF\xBDz"},
        {"overlong", "\xC0\xAF", false, "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"surrogate", "\xED\xA0\x80", false, "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"truncated three bytes", "\xE9\xBB", false, "\xEF\xBF\xBD"},
        {"truncated then ascii", "\xE9\xBBx", false, "\xEF\xBF\xBDx"},
        {"past U+10FFFF", "\xF4\x90\x80\x80", false,
         "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(is_valid_utf8(c.input), c.valid);
        EXPECT_EQ(sanitize_utf8(c.input), c.sanitized);
    }
}

TEST(Utf8, AppendEncodesEveryLength) {
    std::string s;
    append_utf8(s, U'A');
    append_utf8(s, U'\u00E9');
    append_utf8(s, U'\u9ED2');
    append_utf8(s, U'\U0001F600');
    // A surrogate has no UTF-8 form, so U+FFFD is appended in its place.
    append_utf8(s, 0xD800);
    EXPECT_EQ(s, "A\xC3\xA9\xE9\xBB\x92\xF0\x9F\x98\x80\xEF\xBF\xBD");
}

TEST(Text, JsonStringEscapesQuotesBackslashAndControlsOnly) {
    struct Case {
        const char* name;
        std::string_view input;
        std::string_view literal;
    };

    // The control-character row passes its length, 3, because its first byte is zero and would
    // otherwise end the string. The mixed row joins raw and ordinary literals, since \xC3 is not
    // an escape inside a raw one.
    const Case cases[] = {
        {"empty", "", R"("")"},
        {"plain", "abc def", R"("abc def")"},
        {"quote", "say \"hi\"", R"("say \"hi\"")"},
        {"backslash", "C:\\go\\", R"("C:\\go\\")"},
        {"named_controls", "\b\t\n\f\r", R"("\b\t\n\f\r")"},
        {"other_controls", std::string_view("\0\x01\x1f", 3), R"("\u0000\u0001\u001f")"},
        {"delete_stays", "\x7f", "\"\x7f\""},
        {"slash_stays", "a/b", R"("a/b")"},
        {"utf8_passes", "\xE9\xBB\x92 \xF0\x9F\x98\x80", "\"\xE9\xBB\x92 \xF0\x9F\x98\x80\""},
        {"mixed", "x\"\n\xC3\xA9\\",
         R"("x\"\n)"
         "\xC3\xA9"
         R"(\\")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(json_string(c.input), c.literal);
        std::string appended = "k:";
        append_json_string(appended, c.input);
        EXPECT_EQ(appended, "k:" + std::string(c.literal));
    }
}

// A real reads back as the same value of its type, always as a real, and JSON's null stands
// for what JSON cannot hold.
TEST(JsonReal, ShortestTextThatReadsBackWithAFractionOrAnExponent) {
    constexpr double inf = std::numeric_limits<double>::infinity();

    struct Case {
        const char* name;
        double value;
        std::string_view text;
    };

    // Whole numbers gain ".0" so that they read back as reals; 1e-300 needs none, as its exponent
    // already marks it.
    const Case doubles[] = {
        {"whole", 7, "7.0"},
        {"negative_whole", -300, "-300.0"},
        {"zero", 0, "0.0"},
        {"sum", 0.1 + 0.2, "0.30000000000000004"},
        {"tiny", 1e-300, "1e-300"},
        {"huge", 1e300, "1e+300"},
        {"nan", std::nan(""), "null"},
        {"infinity", -inf, "null"},
    };
    for (const Case& c : doubles) {
        SCOPED_TRACE(c.name);
        std::string out = "k:";
        append_json_real(out, c.value);
        EXPECT_EQ(out, "k:" + std::string(c.text));
    }
    // A float is written as the float it is, not as the double it widens to.
    std::string out;
    append_json_real(out, 0.1F);
    EXPECT_EQ(out, "0.1");
    // append_json_real adds to what is there, so the "0.1" has to go first.
    out.clear();
    append_json_real(out, static_cast<double>(0.1F));
    EXPECT_EQ(out, "0.10000000149011612");
}

TEST(Text, TrimAndCase) {
    EXPECT_EQ(trim("  a b \r\n"), "a b");

    struct Case {
        std::string_view input, trimmed;
    };

    // Literals are split before a and b because both are hex digits: "\xA0a" would be read as one
    // escape. The no-break space between a and b stays, since trimming works on the ends alone.
    for (const Case& c : {
             Case{"\xC2\xA0"
                  "a\xC2\xA0"
                  "b\xE3\x80\x80",
                  "a\xC2\xA0"
                  "b"},
             Case{"\xE2\x80\x80\xE2\x80\x8A\xE2\x80\xA8\xE2\x80\xA9\xE2\x80\xAF\xE2\x81\x9F"
                  "x\xC2\x85\xE1\x9A\x80",
                  "x"},
             Case{"\xE3\x80\x80\xC2\xA0 ", ""},
             // Near neighbours of the spaces are not spaces: zero-width space, a lone lead byte.
             Case{"\xE2\x80\x8B"
                  "x\xC2",
                  "\xE2\x80\x8B"
                  "x\xC2"},
         }) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(trim_unicode(c.input), c.trimmed);
    }
    // É lies outside ASCII, so its bytes pass through unchanged.
    EXPECT_EQ(to_ascii_lower("UTF-8 É"), "utf-8 É");
    EXPECT_TRUE(iequals_ascii("Shift_JIS", "shift_jis"));
    EXPECT_TRUE(starts_with_ci("HTTPS://x", "https://"));
}

TEST(Text, ParseUnsignedTakesOnlyDigitsWithinTheLimit) {
    EXPECT_EQ(parse_unsigned("42"), 42u);
    EXPECT_EQ(parse_unsigned("+7"), 7u);
    EXPECT_EQ(parse_unsigned("255", 255), 255u);
    EXPECT_EQ(parse_unsigned("18446744073709551615"), UINT64_MAX);
    // "256" fails because of the limit of 255; the others are malformed under any limit. A single
    // leading plus is accepted, as "+7" shows above, but not two, nor one without digits.
    for (std::string_view bad : {"", "+", "-1", " 1", "1 ", "1e3", "++1", "256"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(parse_unsigned(bad, 255));
    }
    // One more than UINT64_MAX must be refused, not wrapped round to 0.
    EXPECT_FALSE(parse_unsigned("18446744073709551616"));
}

TEST(Text, PathsRoundTripUtf8) {
    auto p = utf8_to_path("/tmp/\xE9\xBB\x92.sgf");
    EXPECT_EQ(path_to_utf8(p), "/tmp/\xE9\xBB\x92.sgf");
}

}  // namespace
}  // namespace moriv::text
