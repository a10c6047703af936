/*
 * Feeds small literal texts to parse_bounded and parse_bounded_ordered and compares the value, or
 * the exact JsonError alternative with its payload, against what is written beside the text. Most
 * tests walk a table of cases, with SCOPED_TRACE naming the failing row. ASSERT guards the result
 * before it is dereferenced or its error is read, so one bad row ends its test. The Recorder
 * watcher turns the reading into a string, which lets the order of events and the point of
 * stopping be compared in one go.
 */
#include "moriv/json/parse.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace moriv::json {
namespace {

// Two levels give "[[]]". Zero levels give an empty string, which holds no JSON value at all.
std::string nested_arrays(std::size_t levels) {
    return std::string(levels, '[') + std::string(levels, ']');
}

std::string repeated(std::string_view part, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i)
        out += part;
    return out;
}

// The limit counts open containers, so a bare scalar passes with limit 0 while "[7]" already needs
// 1.
TEST(ParseBounded, DepthAtTheLimitPassesAndOneMoreFails) {
    struct Case {
        const char* name;
        std::size_t limit;
        std::string at_limit;
        std::string one_more;
    };

    // The later_sibling row shows that closing a container gives its level back: [[1], [2]] never
    // goes past 2, and only the second element of [[1], [[2]]] reaches 3.
    const Case cases[] = {
        {"scalar", 0, "7", "[7]"},
        {"one", 1, "[1, 2]", "[[1]]"},
        {"objects", 2, R"({"a": {"b": 1}})", R"({"a": {"b": {}}})"},
        {"mixed", 4, R"({"a": [{"b": []}]})", R"({"a": [{"b": [[]]}]})"},
        {"later_sibling", 2, R"([[1], [2]])", R"([[1], [[2]]])"},
        {"wide", 512, nested_arrays(512), nested_arrays(513)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto ok = parse_bounded(c.at_limit, c.limit);
        ASSERT_TRUE(ok) << display(ok.error());
        EXPECT_EQ(*ok, nlohmann::json::parse(c.at_limit));
        auto deep = parse_bounded(c.one_more, c.limit);
        ASSERT_FALSE(deep);
        // TooDeep carries the limit that was set, not the depth of the text.
        EXPECT_EQ(deep.error(), JsonError(error::TooDeep{c.limit}));
        auto deep_ordered = parse_bounded_ordered(c.one_more, c.limit);
        ASSERT_FALSE(deep_ordered);
        EXPECT_EQ(deep_ordered.error(), JsonError(error::TooDeep{c.limit}));
    }
}

// The first text is never closed, yet TooDeep is expected rather than a syntax error. The depth
// therefore has to be refused on the way down, at the 513th opening, before the end of the text is
// reached.
TEST(ParseBounded, VeryDeepInputFailsWithoutExhaustingTheStack) {
    for (std::string text :
         {std::string(100'000, '['), nested_arrays(100'000), repeated("{\"a\":", 100'000)}) {
        auto r = parse_bounded(text, 512);
        ASSERT_FALSE(r);
        EXPECT_EQ(r.error(), JsonError(error::TooDeep{512}));
    }
}

TEST(ParseBounded, SyntaxErrorsNameTheByteWhereReadingStopped) {
    struct Case {
        const char* name;
        std::string text;
        std::uint64_t offset;
    };

    // Offsets count bytes from 0, and a text that ends too early gives its own length: the
    // unclosed row has 11 bytes and offset 11. The nul_byte row passes a length of 4, because a
    // plain C string would end at the NUL.
    const Case cases[] = {
        {"empty", "", 0},
        {"trailing_comma", "[1,]", 3},
        {"missing_colon", R"({"a" 1})", 5},
        {"trailing_text", "[1] x", 4},
        {"unclosed", R"({"a": [1, 2)", 11},
        {"bad_literal", "[nul]", 4},
        {"control_in_string", "[\"a\nb\"]", 3},
        {"nul_byte", std::string("[1\0]", 4), 2},
        {"not_utf8_outside_a_string", "\xff", 0},
        {"number_overflow", "[1, 1e999]", 8},  // the last byte of the number
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = parse_bounded(c.text, 64);
        ASSERT_FALSE(r);
        // The pointer refers into r, so it is valid only while r lives.
        const auto* s = std::get_if<error::Syntax>(&r.error());
        ASSERT_NE(s, nullptr) << display(r.error());
        EXPECT_EQ(s->offset, c.offset);
        EXPECT_TRUE(s->message.starts_with("[json.exception.")) << s->message;
        EXPECT_EQ(kind_word(r.error()), "syntax");
    }
}

TEST(ParseBounded, InvalidUtf8InAStringIsItsOwnError) {
    struct Case {
        const char* name;
        std::string text;
        std::uint64_t offset;
    };

    // The offset is the first byte that cannot continue the sequence, not the sequence's start. In
    // truncated_sequence the bytes 7 and 8 are a good beginning, and the closing quote at 9 is
    // where a third byte was due.
    const Case cases[] = {
        {"stray_continuation", "[\"a\x80\"]", 3},
        {"high_byte", "\"\xff\"", 1},
        {"truncated_sequence", "{\"k\": \"\xe6\x97\"}", 9},
        {"overlong", "\"\xc0\xaf\"", 1},
        {"surrogate", "\"\xed\xa0\x80\"", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = parse_bounded(c.text, 64);
        ASSERT_FALSE(r);
        const auto* u = std::get_if<error::InvalidUtf8>(&r.error());
        ASSERT_NE(u, nullptr) << display(r.error());
        EXPECT_EQ(u->offset, c.offset);
        EXPECT_EQ(kind_word(r.error()), "invalid-utf8");
    }
    auto fine = parse_bounded("\"\xe6\x97\xa5 \xf0\x9f\x98\x80\"", 1);
    ASSERT_TRUE(fine);
    EXPECT_EQ(fine->get<std::string>(), "\xe6\x97\xa5 \xf0\x9f\x98\x80");
}

// With a repeated key the last value wins in both forms. The ordered form keeps the place of the
// first "b" but gives it the value 3.
TEST(ParseBounded, PlainObjectsSortTheirKeysAndOrderedOnesKeepTheText) {
    const std::string text = R"({"b": 1, "a": 2, "b": 3})";
    auto plain = parse_bounded(text, 1);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->dump(), R"({"a":2,"b":3})");
    auto ordered = parse_bounded_ordered(text, 1);
    ASSERT_TRUE(ordered);
    EXPECT_EQ(ordered->dump(), R"({"b":3,"a":2})");
}

// Writes down every event with its level, and stops at the key it is told to.
class Recorder : public Watcher {
public:
    std::string log;
    std::string stop_at;

    bool open(bool object, std::size_t level) override {
        log += (object ? "{" : "[") + std::to_string(level) + " ";
        return true;
    }

    bool close(bool object, std::size_t level) override {
        log += (object ? "}" : "]") + std::to_string(level) + " ";
        return true;
    }

    // The name is logged before it is compared, so the key that stops the reading is the last
    // entry in the log.
    bool key(std::string_view name, std::size_t level) override {
        log += std::string(name) + std::to_string(level) + " ";
        return name != stop_at;
    }

    bool scalar(std::size_t level) override {
        log += "v" + std::to_string(level) + " ";
        return true;
    }
};

// A container reports its own level, while keys and scalars report that of the container around
// them. In the first text the 1 inside the array is v2, and a scalar at the top is v0.
TEST(ParseBounded, AWatcherSeesEveryEventWithItsLevelAndMayStopTheReading) {
    Recorder all;
    auto r = parse_bounded(R"({"a": [1, {"b": null}], "c": true})", 8, &all);
    ASSERT_TRUE(r);
    EXPECT_EQ(all.log, "{1 a1 [2 v2 {3 b3 v3 }3 ]2 c1 v1 }1 ");

    Recorder scalar;
    ASSERT_TRUE(parse_bounded("5", 0, &scalar));
    EXPECT_EQ(scalar.log, "v0 ");

    Recorder stopping;
    stopping.stop_at = "b";
    auto stopped = parse_bounded(R"({"a": {"b": 1, "c": 2}})", 8, &stopping);
    ASSERT_FALSE(stopped);
    EXPECT_EQ(stopped.error(), JsonError(error::Stopped{}));
    // After the stop nothing more arrives, not even the close events of the two open objects.
    EXPECT_EQ(stopping.log, "{1 a1 {2 b2 ");

    // The depth check comes first: a container past the limit is never shown to the watcher.
    Recorder limited;
    auto deep = parse_bounded("[[[]]]", 2, &limited);
    ASSERT_FALSE(deep);
    EXPECT_EQ(deep.error(), JsonError(error::TooDeep{2}));
    EXPECT_EQ(limited.log, "[1 [2 ");
}

TEST(JsonError, EveryKindHasTextAndAWord) {
    const JsonError all[] = {error::Syntax{3, "[json.exception.parse_error.101] x"},
                             error::TooDeep{512}, error::InvalidUtf8{1, "ill-formed UTF-8 byte"},
                             error::Stopped{}};
    // A fifth kind of error breaks the build here, as a reminder to extend both arrays below.
    static_assert(std::variant_size_v<JsonError> == 4);
    // Same order as the errors above, since the loop pairs them by index.
    const char* words[] = {"syntax", "too-deep", "invalid-utf8", "stopped"};
    for (std::size_t i = 0; i < std::size(all); ++i) {
        EXPECT_FALSE(display(all[i]).empty());
        EXPECT_EQ(kind_word(all[i]), words[i]);
    }
    EXPECT_EQ(display(error::TooDeep{512}), "nested deeper than 512 levels");
    EXPECT_EQ(display(error::Syntax{3, "m"}), "not JSON at byte 3: m");
}

}  // namespace
}  // namespace moriv::json
