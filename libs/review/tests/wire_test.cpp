/*
 * Checks the byte and text forms in both directions: base85, varints, half floats, packed 12-bit
 * integers and sign bits. Round trips are paired with fixed bytes, because an encoder and decoder
 * sharing the same mistake would still agree with each other. Readers take their bytes from the
 * front of a WireReader and report bad input as an error value.
 */
#include "moriv/review/sgf/wire.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace moriv::review::sgf::wire {
namespace {

std::vector<std::uint8_t> bytes_of(std::string_view s) {
    return std::vector<std::uint8_t>(s.begin(), s.end());
}

TEST(Base85, KnownTextsAndRoundTrip) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        std::string text;
    };

    // A short last group of n bytes is written as n + 1 letters: three bytes give four, one byte
    // gives two.
    const Case cases[] = {
        {"abc", bytes_of("abc"), "F@Kg"},
        {"four_zeros", {0, 0, 0, 0}, "!!!!!"},
        {"one", {1}, "!B"},
        {"empty", {}, ""},
        {"max_group", {0xFF, 0xFF, 0xFF, 0xFF}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = base85_encode(c.bytes);
        // The text is compared when the case gives one or has no bytes; otherwise the round trip
        // alone is checked.
        if (!c.text.empty() || c.bytes.empty()) {
            EXPECT_EQ(text, c.text);
        }
        auto back = base85_decode(text);
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, c.bytes);
    }
    // Every length up to a few groups survives.
    std::vector<std::uint8_t> data;
    // Lengths 1 to 23 cover each size of short last group behind zero to five full ones. The cast
    // wraps the values: 250, then 287 - 256 = 31.
    for (int i = 0; i < 23; ++i) {
        data.push_back(static_cast<std::uint8_t>(i * 37 + 250));
        auto back = base85_decode(base85_encode(data));
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, data);
    }
}

TEST(Base85, BlanksAreSkippedAndForeignBytesRefused) {
    // The blanks fall inside a group, so skipping them must not end it.
    auto spaced = base85_decode(" F@\n K\tg\r\f");
    ASSERT_TRUE(spaced);
    EXPECT_EQ(*spaced, bytes_of("abc"));
    // Brackets, backslash and colon have a meaning in SGF values, so a text without them needs no
    // escaping there. The last entry is a two-byte UTF-8 letter.
    for (const char* bad :
         {"F@\"g", "F@[g", "F@]g", "F@\\g", "F@:g", "F@;g", "F@'g", "F@(g", "F@\xC3\xA9g"}) {
        SCOPED_TRACE(bad);
        auto r = base85_decode(bad);
        ASSERT_FALSE(r);
        EXPECT_EQ(display(r.error()), "not base85");
    }
}

TEST(Base85, GroupLimitsAndLoneLetter) {
    // One letter carries less than 8 bits, so it cannot stand for a byte.
    EXPECT_FALSE(base85_decode("!!!!!!"));  // a full group and one letter
    auto seven = base85_decode("!!!!!!!");
    ASSERT_TRUE(seven);
    // Five letters give four bytes and the remaining two give one.
    EXPECT_EQ(seven->size(), 5u);
    auto max = base85_decode("|>`1!");  // 4,294,967,295
    ASSERT_TRUE(max);
    EXPECT_EQ(*max, (std::vector<std::uint8_t>{0xFF, 0xFF, 0xFF, 0xFF}));
    // Five letters can express 85^5 = 4,437,053,125 values, more than 32 bits hold, so the highest
    // groups must be refused instead of wrapping.
    EXPECT_FALSE(base85_decode("~~~~~"));
    EXPECT_FALSE(base85_decode("|>`1#"));
}

TEST(Varint, LimitsAndErrors) {
    // Nine bytes carry 9 * 7 = 63 bits, which leaves a single bit for the tenth.
    std::vector<std::uint8_t> max(9, 0xFF);
    max.push_back(0x01);
    WireReader r(max);
    auto v = read_varint(r);
    ASSERT_TRUE(v);
    EXPECT_EQ(*v, std::numeric_limits<std::uint64_t>::max());
    EXPECT_TRUE(r.empty());

    std::vector<std::uint8_t> written;
    write_varint(written, std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(written, max);

    // 0x02 would set a 65th bit, and 0x81 asks for an eleventh byte.
    for (std::uint8_t last : {std::uint8_t{0x02}, std::uint8_t{0x81}}) {
        std::vector<std::uint8_t> bad(9, 0xFF);
        bad.push_back(last);
        WireReader br(bad);
        auto e = read_varint(br);
        ASSERT_FALSE(e);
        EXPECT_EQ(display(e.error()), "a varint runs past 64 bits");
    }
    const std::vector<std::uint8_t> cut = {0x80};
    WireReader cr(cut);
    auto e = read_varint(cr);
    ASSERT_FALSE(e);
    EXPECT_EQ(display(e.error()), "ends early");

    // Overlong forms are accepted.
    const std::vector<std::uint8_t> overlong = {0x81, 0x80, 0x00};
    WireReader orr(overlong);
    EXPECT_EQ(*read_varint(orr), 1u);
}

TEST(Varint, ZigzagMapsSignsAndKeepsExtremes) {
    std::vector<std::uint8_t> out;
    write_zigzag(out, -1);
    EXPECT_EQ(out, std::vector<std::uint8_t>{0x01});
    // Zigzag takes 0, -1, 1, -2, 2 to 0, 1, 2, 3, 4, and the minimum to 2^64 - 1. All values share
    // one buffer, so each read must also stop exactly where the next value begins.
    const std::int64_t values[] = {0,
                                   -1,
                                   1,
                                   -2,
                                   2,
                                   std::numeric_limits<std::int64_t>::min(),
                                   std::numeric_limits<std::int64_t>::max()};
    out.clear();
    for (auto v : values)
        write_zigzag(out, v);
    WireReader r(out);
    for (auto v : values) {
        auto got = read_zigzag(r);
        ASSERT_TRUE(got);
        EXPECT_EQ(*got, v);
    }
}

TEST(HalfFloat, ConversionMatchesIeee) {
    struct Case {
        float in;
        std::uint16_t half;
    };

    // 65520 lies halfway between 65504, the largest finite half, and 65536; the tie goes to even
    // and carries into infinity.
    const Case cases[] = {
        {1.0f, 0x3C00},
        {-2.0f, 0xC000},
        {0.0f, 0x0000},
        {-0.0f, 0x8000},
        {65504.0f, 0x7BFF},
        {65520.0f, 0x7C00},  // rounds up to infinity
        {1e10f, 0x7C00},
        {std::ldexp(1.0f, -24), 0x0001},
        {std::ldexp(1.0f, -25), 0x0000},  // a tie rounds to even (zero)
        {std::ldexp(1.5f, -25), 0x0001},
        {1.0f + std::ldexp(1.0f, -11), 0x3C00},      // tie, even stays
        {1.0f + 3 * std::ldexp(1.0f, -11), 0x3C02},  // tie, odd rounds up
        {std::numeric_limits<float>::infinity(), 0x7C00},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(f32_to_f16(c.in), c.half);
    }
    // The mask keeps the exponent and the top fraction bit, which mark a quiet NaN; sign and
    // payload are left open.
    EXPECT_EQ(f32_to_f16(std::numeric_limits<float>::quiet_NaN()) & 0x7E00, 0x7E00);
    // Widening is exact for every pattern that is a number.
    for (std::uint32_t h = 0; h < 0x10000; ++h) {
        const float f = f16_to_f32(static_cast<std::uint16_t>(h));
        if (std::isnan(f))
            continue;
        ASSERT_EQ(f32_to_f16(f), h) << h;
    }
    std::vector<std::uint8_t> out;
    push_f16(out, 1.0f);
    // The low byte of 0x3C00 comes first.
    EXPECT_EQ(out, (std::vector<std::uint8_t>{0x00, 0x3C}));
    WireReader one(std::span<const std::uint8_t>(out.data(), 1));
    auto e = read_f16(one);
    ASSERT_FALSE(e);
    EXPECT_EQ(e.error(), WireError::EndsEarly);
}

TEST(Packed12, PairsLoneValuesAndClamping) {
    // 0x001 and 0xFFF share the middle byte: its low half holds the top of the first value, its
    // high half the bottom of the second.
    EXPECT_EQ(pack_i12(std::vector<std::int16_t>{1, -1}),
              (std::vector<std::uint8_t>{0x01, 0xF0, 0xFF}));
    EXPECT_EQ(pack_i12(std::vector<std::int16_t>{-2048}), (std::vector<std::uint8_t>{0x00, 0x08}));
    // Out-of-range values are clamped, since cutting off bits would turn 3000 into -1096. Five
    // values take two pairs of three bytes and two bytes for the last, 8 in all.
    const std::vector<std::int16_t> in = {-32768, 3000, 5, -7, 2047};
    const auto packed = pack_i12(in);
    EXPECT_EQ(packed.size(), i12_size(in.size()));
    EXPECT_EQ(unpack_i12(packed, in.size()), (std::vector<std::int16_t>{-2048, 2047, 5, -7, 2047}));
}

TEST(SignBits, SetForNegativesOnly) {
    // Negative zero has its sign bit set but is not below zero, so it stays clear. Entries 0 and 3
    // give 1 + 8 = 0x09, lowest bit first.
    const std::vector<float> v = {-1.0f, 0.5f, -0.0f, -2.0f};
    EXPECT_EQ(sign_bits(v), std::vector<std::uint8_t>{0x09});
    const auto bits = sign_bits(v);
    EXPECT_EQ(unpack_bits(bits, 0, 4), (std::vector<std::uint8_t>{1, 0, 0, 1}));
    // The last argument is the end position, not a count: 3 to 4 is one bit.
    EXPECT_EQ(unpack_bits(bits, 3, 4), (std::vector<std::uint8_t>{1}));
}

}  // namespace
}  // namespace moriv::review::sgf::wire
