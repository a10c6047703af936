#pragma once
// SipHash-1-3: a keyed 64-bit hash (one compression round per 8-byte block, three finalisation
// rounds), fast enough for hashing keys of maps and stable across runs, builds and machines,
// unlike std::hash. Input is fed in pieces; the result depends only on the bytes fed, in
// order, not on how they were split.
//
// Thread contract: a hasher is a plain value; use one per thread.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace moriv {

class SipHasher13 {
public:
    // The 128-bit key as two little-endian halves (k0 from key bytes 0..7, k1 from 8..15).
    SipHasher13(std::uint64_t k0, std::uint64_t k1);

    void write(std::span<const std::byte> bytes);
    void write(std::string_view bytes);
    // Fixed-width integers as their little-endian bytes (8, 4 or 1 of them).
    void write_u64(std::uint64_t v);
    void write_u32(std::uint32_t v);
    void write_u8(std::uint8_t v);
    // The float's bit pattern as a 32-bit integer.
    void write_f32(float v);

    // The hash of everything written so far; the hasher can go on being fed afterwards.
    std::uint64_t finish() const;

private:
    void compress(std::uint64_t m);

    std::uint64_t v0_;
    std::uint64_t v1_;
    std::uint64_t v2_;
    std::uint64_t v3_;
    std::uint64_t tail_ = 0;    // the bytes of an unfinished block, little-endian
    std::uint64_t length_ = 0;  // bytes written in all
};

// The hash of one byte string under the key.
std::uint64_t siphash13(std::uint64_t k0, std::uint64_t k1, std::span<const std::byte> bytes);
std::uint64_t siphash13(std::uint64_t k0, std::uint64_t k1, std::string_view bytes);

}  // namespace moriv
