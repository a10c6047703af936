#pragma once
// Primitive codecs of our stored-analysis format: base85 text, varints, half floats,
// packed 12-bit values and sign bits. Multi-byte fields are little-endian, except inside
// base85 groups, which are big-endian.
//
// Thread contract: stateless free functions.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "moriv/base/result.h"

namespace moriv::review::sgf::wire {

enum class WireError : std::uint8_t { EndsEarly, VarintTooLong, NotBase85 };

// "ends early", "a varint runs past 64 bits", "not base85".
std::string_view display(WireError e);

// A read cursor over borrowed bytes. A failed read leaves the cursor where it stopped;
// callers abandon the whole decode on the first failure.
class WireReader {
public:
    explicit WireReader(std::span<const std::uint8_t> bytes) : rest_(bytes) {}

    std::size_t remaining() const { return rest_.size(); }

    bool empty() const { return rest_.empty(); }

    std::span<const std::uint8_t> rest() const { return rest_; }

    Result<std::uint8_t, WireError> read_u8();
    Result<std::uint16_t, WireError> read_u16();
    // The next n bytes, consumed.
    Result<std::span<const std::uint8_t>, WireError> take(std::size_t n);

private:
    std::span<const std::uint8_t> rest_;
};

// The 85 letters, in digit order.
inline constexpr std::string_view BASE85_ALPHABET =
    "!#$%&*+,-./0123456789<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ^_`abcdefghijklmnopqrstuvwxyz{|}~";

std::string base85_encode(std::span<const std::uint8_t> bytes);
// Skips ASCII white space; fails with NotBase85.
Result<std::vector<std::uint8_t>, WireError> base85_decode(std::string_view text);

void write_varint(std::vector<std::uint8_t>& out, std::uint64_t value);
void write_zigzag(std::vector<std::uint8_t>& out, std::int64_t value);
Result<std::uint64_t, WireError> read_varint(WireReader& reader);
Result<std::int64_t, WireError> read_zigzag(WireReader& reader);

// IEEE 754 half precision, rounded to nearest, ties to even.
std::uint16_t f32_to_f16(float value);
// Exact widening.
float f16_to_f32(std::uint16_t half);
void push_f16(std::vector<std::uint8_t>& out, float value);
Result<float, WireError> read_f16(WireReader& reader);

// Values clamped to -2048..2047, two to three bytes, a lone last value in two.
std::vector<std::uint8_t> pack_i12(std::span<const std::int16_t> values);
// Bytes sized exactly 3 * (count / 2) + 2 * (count % 2) by the caller.
std::vector<std::int16_t> unpack_i12(std::span<const std::uint8_t> bytes, std::size_t count);

// Bytes used by `count` packed values.
constexpr std::size_t i12_size(std::size_t count) {
    return 3 * (count / 2) + 2 * (count % 2);
}

// Bit i set for each value strictly below zero, least significant bit first.
std::vector<std::uint8_t> sign_bits(std::span<const float> values);
// One byte (0 or 1) per index in [first, end); indexes must lie inside the bytes.
std::vector<std::uint8_t> unpack_bits(std::span<const std::uint8_t> bits,
                                      std::size_t first,
                                      std::size_t end);

}  // namespace moriv::review::sgf::wire
