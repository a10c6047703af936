#pragma once
// Standard base64 (RFC 4648: the "+/" alphabet, "=" padding present), for the signatures of
// the engine's catalogues and the analysis parts of KaTrain records.
//
// Example: decode("TWFu") gives the bytes of "Man"; decode("TWE") fails with "invalid length";
// encode of "Ma" is "TWE=".
//
// Thread contract: pure functions; any thread.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "moriv/base/result.h"

namespace moriv::base64 {

// What the bits that the padding leaves over may hold. Zero only (MustBeZero) gives every
// text one decoding, as a signature needs; some writers leave them set, and Ignored reads
// them as zero.
enum class UnusedBits : std::uint8_t { MustBeZero, Ignored };

// The bytes of a padded text, or the decoder's message: "invalid length", "invalid symbol at
// offset N" (another alphabet, white space, a "=" out of place) or "invalid last symbol at
// offset N" (set unused bits under MustBeZero).
Result<std::vector<std::uint8_t>, std::string> decode(std::string_view text,
                                                      UnusedBits unused = UnusedBits::MustBeZero);

// The padded text of `bytes`.
std::string encode(std::span<const std::uint8_t> bytes);

}  // namespace moriv::base64
