/*
 * Holds the low-level encodings for packing analysis data into text: base85 over bytes, varints,
 * half floats, 12-bit integers and single bits. Writers append to or return byte vectors.
 * WireReader walks a byte span from the front, and the varint and half-float readers are built on
 * it, passing its EndsEarly error up unchanged. Multi-byte values are stored low byte first,
 * except inside base85 groups, where the first byte is the highest. Writer and reader of a format
 * must change together.
 */
#include "moriv/review/sgf/wire.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>

namespace moriv::review::sgf::wire {

namespace {

// Outside the digit range 0 to 84, so it can't be mistaken for a real digit.
constexpr std::uint8_t INVALID_DIGIT = 0xFF;

constexpr std::array<std::uint8_t, 128> make_digit_table() {
    std::array<std::uint8_t, 128> table{};
    // Marked invalid first, because the zero that the array starts with is itself a valid digit.
    for (auto& d : table)
        d = INVALID_DIGIT;
    for (std::size_t i = 0; i < BASE85_ALPHABET.size(); ++i) {
        table[static_cast<std::size_t>(BASE85_ALPHABET[i])] = static_cast<std::uint8_t>(i);
    }
    return table;
}

constexpr std::array<std::uint8_t, 128> DIGITS = make_digit_table();

bool is_blank(unsigned char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
}

}  // namespace

std::string_view display(WireError e) {
    switch (e) {
        case WireError::EndsEarly:
            return "ends early";
        case WireError::VarintTooLong:
            return "a varint runs past 64 bits";
        case WireError::NotBase85:
            return "not base85";
    }
    // Reached when e holds a value that matches no case above.
    return "not base85";
}

// Like the other two members here, checks the length before touching rest_, so a failed read
// consumes nothing.
Result<std::uint8_t, WireError> WireReader::read_u8() {
    if (rest_.empty())
        return fail(WireError::EndsEarly);
    const std::uint8_t b = rest_[0];
    rest_ = rest_.subspan(1);
    return b;
}

Result<std::uint16_t, WireError> WireReader::read_u16() {
    if (rest_.size() < 2)
        return fail(WireError::EndsEarly);
    // Low byte first: 0x34 0x12 reads as 0x1234.
    const auto v = static_cast<std::uint16_t>(rest_[0] | (rest_[1] << 8));
    rest_ = rest_.subspan(2);
    return v;
}

Result<std::span<const std::uint8_t>, WireError> WireReader::take(std::size_t n) {
    if (rest_.size() < n)
        return fail(WireError::EndsEarly);
    // A view into the reader's bytes, not a copy, so it is valid only as long as they are.
    auto out = rest_.first(n);
    rest_ = rest_.subspan(n);
    return out;
}

// ---- base85 ----

std::string base85_encode(std::span<const std::uint8_t> bytes) {
    std::string out;
    // Four bytes make five letters, and a tail of 1 to 3 bytes makes one letter more than it has
    // bytes.
    const std::size_t full = bytes.size() / 4;
    const std::size_t tail = bytes.size() % 4;
    out.reserve(full * 5 + (tail == 0 ? 0 : tail + 1));
    for (std::size_t g = 0; g * 4 < bytes.size(); ++g) {
        const std::size_t k = std::min<std::size_t>(4, bytes.size() - g * 4);
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            value <<= 8;
            // The missing bytes of a short group count as zero, but the shift still happens, so
            // the real bytes stay at the top.
            if (i < k)
                value |= bytes[g * 4 + i];
        }
        char letters[5];
        // Filled from the end, since the remainder yields the lowest digit first.
        for (int i = 4; i >= 0; --i) {
            letters[i] = BASE85_ALPHABET[value % 85];
            value /= 85;
        }
        out.append(letters, k == 4 ? 5 : k + 1);
    }
    return out;
}

Result<std::vector<std::uint8_t>, WireError> base85_decode(std::string_view text) {
    std::vector<std::uint8_t> out;
    out.reserve(text.size() / 5 * 4 + 4);
    std::uint8_t group[5];
    std::size_t have = 0;
    // Missing digits are taken as 84, the highest, to make up for the letters the encoder cut off.
    // The byte 0x01 encodes as digits 0 and 27; padded with 84 they give 0x010661EB, whose top
    // byte is 0x01 again, where zeros would give a value below 0x01000000.
    auto flush = [&](std::size_t digits) -> bool {
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < 5; ++i)
            value = value * 85 + (i < digits ? group[i] : 84);
        // Five digits reach 85^5 - 1 = 4437053124, more than 32 bits hold, hence the 64-bit sum
        // and this test.
        if (value > 0xFFFFFFFFull)
            return false;
        const std::size_t bytes = digits == 5 ? 4 : digits - 1;
        for (std::size_t i = 0; i < bytes; ++i) {
            out.push_back(static_cast<std::uint8_t>(value >> (24 - 8 * i)));
        }
        return true;
    };
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        // Blanks may stand anywhere, even inside a group, so wrapped text decodes.
        if (is_blank(c))
            continue;
        // The range test must come first: it keeps the index within the 128 entries of the table.
        if (c >= 128 || DIGITS[c] == INVALID_DIGIT)
            return fail(WireError::NotBase85);
        group[have++] = DIGITS[c];
        if (have == 5) {
            if (!flush(5))
                return fail(WireError::NotBase85);
            have = 0;
        }
    }
    // One letter has 85 values and can't carry a byte, so no encoder output ends this way.
    if (have == 1)
        return fail(WireError::NotBase85);
    if (have > 1 && !flush(have))
        return fail(WireError::NotBase85);
    return out;
}

// ---- varints ----

void write_varint(std::vector<std::uint8_t>& out, std::uint64_t value) {
    // Seven bits a byte, lowest first, with the high bit set while more follow: 300 becomes 0xAC
    // 0x02. Zero still writes one byte.
    while (value >= 0x80) {
        out.push_back(static_cast<std::uint8_t>((value & 0x7F) | 0x80));
        value >>= 7;
    }
    out.push_back(static_cast<std::uint8_t>(value));
}

void write_zigzag(std::vector<std::uint8_t>& out, std::int64_t value) {
    // Folds the sign into the lowest bit so that small negatives stay short: 0, -1, 1, -2 become
    // 0, 1, 2, 3. The left shift is done unsigned to avoid signed overflow.
    const auto u =
        (static_cast<std::uint64_t>(value) << 1) ^ static_cast<std::uint64_t>(value >> 63);
    write_varint(out, u);
}

Result<std::uint64_t, WireError> read_varint(WireReader& reader) {
    std::uint64_t value = 0;
    // A failure partway leaves the bytes already read consumed, unlike the single reads of
    // WireReader.
    for (int i = 0; i < 10; ++i) {
        auto b = reader.read_u8();
        if (!b)
            return fail(b.error());
        // Nine bytes carry 63 bits, so the tenth has room for one; a larger value, or a
        // continuation bit, would pass 64 bits.
        if (i == 9) {
            if (*b > 1)
                return fail(WireError::VarintTooLong);
            return value | (static_cast<std::uint64_t>(*b) << 63);
        }
        value |= static_cast<std::uint64_t>(*b & 0x7F) << (7 * i);
        if ((*b & 0x80) == 0)
            return value;
    }
    return value;  // not reached: the tenth byte always returns
}

Result<std::int64_t, WireError> read_zigzag(WireReader& reader) {
    auto u = read_varint(reader);
    if (!u)
        return fail(u.error());
    // An odd u makes the mask all ones, an even one zero: u = 3 gives 1 with its bits flipped,
    // which is -2.
    const std::uint64_t v = (*u >> 1) ^ (0 - (*u & 1));
    return static_cast<std::int64_t>(v);
}

// ---- half floats ----

std::uint16_t f32_to_f16(float value) {
    const auto f = std::bit_cast<std::uint32_t>(value);
    const auto sign = static_cast<std::uint32_t>((f >> 16) & 0x8000u);
    const std::uint32_t exp = (f >> 23) & 0xFFu;
    const std::uint32_t mant = f & 0x7FFFFFu;
    if (exp == 0xFF) {
        // The 0x7E00 sets the top mantissa bit, so a NaN whose payload is shifted out doesn't turn
        // into infinity.
        if (mant != 0)
            return static_cast<std::uint16_t>(sign | 0x7E00u | (mant >> 13));
        return static_cast<std::uint16_t>(sign | 0x7C00u);
    }
    // Moves the exponent from bias 127 to bias 15; 1.0 gives e = 15 and ends as 0x3C00.
    const int e = static_cast<int>(exp) - 127 + 15;
    if (e >= 31)
        return static_cast<std::uint16_t>(sign | 0x7C00u);
    if (e >= 1) {
        std::uint32_t half = sign | (static_cast<std::uint32_t>(e) << 10) | (mant >> 13);
        // The 13 dropped bits decide the rounding, to nearest with ties to even. 65520 lies
        // halfway above 0x7BFF, which is odd, so it carries into 0x7C00, infinity.
        const std::uint32_t rest = mant & 0x1FFFu;
        if (rest > 0x1000u || (rest == 0x1000u && (half & 1u) != 0))
            ++half;  // may carry to inf
        return static_cast<std::uint16_t>(half);
    }
    if (exp == 0)
        return static_cast<std::uint16_t>(sign);  // float subnormals are far below half's
    // Below the normal range the leading 1 must be written out, then shifted into place: 2^-24 has
    // e = -9 and shift 23, and becomes 1, the smallest subnormal.
    const std::uint32_t m = mant | 0x800000u;
    const int shift = 14 - e;
    // Below 2^-25, half of the smallest subnormal, the value rounds to zero with its sign kept.
    if (shift > 24)
        return static_cast<std::uint16_t>(sign);
    std::uint32_t half = sign | (m >> shift);
    const std::uint32_t rest = m & ((1u << shift) - 1u);
    const std::uint32_t halfway = 1u << (shift - 1);
    // A carry out of the mantissa gives 0x0400, the smallest normal, which is the right result.
    if (rest > halfway || (rest == halfway && (half & 1u) != 0))
        ++half;
    return static_cast<std::uint16_t>(half);
}

float f16_to_f32(std::uint16_t half) {
    const std::uint32_t sign = static_cast<std::uint32_t>(half & 0x8000u) << 16;
    const std::uint32_t exp = (half >> 10) & 0x1Fu;
    const std::uint32_t mant = half & 0x3FFu;
    // Covers zero and subnormals, which count in steps of 2^-24. The sign is applied last so that
    // -0.0 survives.
    if (exp == 0) {
        const float magnitude = std::ldexp(static_cast<float>(mant), -24);
        return sign != 0 ? -magnitude : magnitude;
    }
    if (exp == 31)
        return std::bit_cast<float>(sign | 0x7F800000u | (mant << 13));
    return std::bit_cast<float>(sign | ((exp - 15 + 127) << 23) | (mant << 13));
}

void push_f16(std::vector<std::uint8_t>& out, float value) {
    const std::uint16_t h = f32_to_f16(value);
    // Low byte first, as read_u16 expects.
    out.push_back(static_cast<std::uint8_t>(h & 0xFF));
    out.push_back(static_cast<std::uint8_t>(h >> 8));
}

Result<float, WireError> read_f16(WireReader& reader) {
    auto v = reader.read_u16();
    if (!v)
        return fail(v.error());
    return f16_to_f32(*v);
}

// ---- 12-bit pairs ----

std::vector<std::uint8_t> pack_i12(std::span<const std::int16_t> values) {
    std::vector<std::uint8_t> out;
    out.reserve(i12_size(values.size()));
    // Values outside 12 bits are clamped, not wrapped; the mask then keeps two's complement, so -1
    // becomes 0xFFF.
    auto twelve = [](std::int16_t v) {
        const int clamped = std::clamp<int>(v, -2048, 2047);
        return static_cast<std::uint32_t>(clamped) & 0xFFFu;
    };
    std::size_t i = 0;
    for (; i + 1 < values.size(); i += 2) {
        const std::uint32_t a = twelve(values[i]);
        const std::uint32_t b = twelve(values[i + 1]);
        // The middle byte is shared: the pair 0x123, 0x456 is stored as 0x23 0x61 0x45.
        out.push_back(static_cast<std::uint8_t>(a & 0xFF));
        out.push_back(static_cast<std::uint8_t>((a >> 8) | ((b & 0xF) << 4)));
        out.push_back(static_cast<std::uint8_t>(b >> 4));
    }
    // An odd last value takes two bytes, with the upper four bits of the second left zero.
    if (i < values.size()) {
        const std::uint32_t a = twelve(values[i]);
        out.push_back(static_cast<std::uint8_t>(a & 0xFF));
        out.push_back(static_cast<std::uint8_t>(a >> 8));
    }
    return out;
}

std::vector<std::int16_t> unpack_i12(std::span<const std::uint8_t> bytes, std::size_t count) {
    // Stops when the bytes run out, so the result may be shorter than count; callers that need the
    // full number must check its size.
    std::vector<std::int16_t> out;
    out.reserve(count);
    // Bit 11 is the sign: 0xFFF is 4095 - 4096 = -1.
    auto extend = [](std::uint32_t v) {
        return static_cast<std::int16_t>((v & 0x800u) != 0 ? static_cast<int>(v) - 4096
                                                           : static_cast<int>(v));
    };
    std::size_t i = 0;
    while (out.size() < count && i + 3 <= bytes.size()) {
        const std::uint32_t a = bytes[i] | ((bytes[i + 1] & 0xFu) << 8);
        const std::uint32_t b =
            (bytes[i + 1] >> 4) | (static_cast<std::uint32_t>(bytes[i + 2]) << 4);
        out.push_back(extend(a));
        if (out.size() < count)
            out.push_back(extend(b));
        i += 3;
    }
    if (out.size() < count && i + 2 <= bytes.size()) {
        out.push_back(extend(bytes[i] | ((bytes[i + 1] & 0xFu) << 8)));
    }
    return out;
}

// ---- sign bits ----

std::vector<std::uint8_t> sign_bits(std::span<const float> values) {
    std::vector<std::uint8_t> out((values.size() + 7) / 8, 0);
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Zero, -0.0 and NaN leave the bit clear. Bits fill from the lowest, so value 10 sits in
        // byte 1, bit 2.
        if (values[i] < 0.0f)
            out[i / 8] = static_cast<std::uint8_t>(out[i / 8] | (1u << (i % 8)));
    }
    return out;
}

std::vector<std::uint8_t> unpack_bits(std::span<const std::uint8_t> bits,
                                      std::size_t first,
                                      std::size_t end) {
    std::vector<std::uint8_t> out;
    if (end <= first)
        return out;
    out.reserve(end - first);
    // Writes one byte of 0 or 1 for each bit in [first, end). The range isn't checked against
    // bits, which must reach as far as end.
    for (std::size_t i = first; i < end; ++i) {
        out.push_back(static_cast<std::uint8_t>((bits[i / 8] >> (i % 8)) & 1u));
    }
    return out;
}

}  // namespace moriv::review::sgf::wire
