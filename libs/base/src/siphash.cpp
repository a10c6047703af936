/*
 * Computes the keyed 64-bit SipHash-1-3, either over a stream of writes or in one call. Input
 * gathers byte by byte into a 64-bit tail, each full word is mixed into four state words with one
 * round, and finishing adds the leftover bytes and three more rounds. The typed writes all reduce
 * to the byte form, so only the byte sequence matters, not how it was split.
 */
#include "moriv/base/siphash.h"

#include <bit>
#include <cstring>

namespace moriv {

namespace {

constexpr std::uint64_t rotl(std::uint64_t x, int b) {
    return std::rotl(x, b);
}

// The statement order is part of the algorithm; moving a step changes every hash.
void sip_round(std::uint64_t& v0, std::uint64_t& v1, std::uint64_t& v2, std::uint64_t& v3) {
    v0 += v1;
    v1 = rotl(v1, 13);
    v1 ^= v0;
    v0 = rotl(v0, 32);
    v2 += v3;
    v3 = rotl(v3, 16);
    v3 ^= v2;
    v0 += v3;
    v3 = rotl(v3, 21);
    v3 ^= v0;
    v2 += v1;
    v1 = rotl(v1, 17);
    v1 ^= v2;
    v2 = rotl(v2, 32);
}

}  // namespace

SipHasher13::SipHasher13(std::uint64_t k0, std::uint64_t k1)
    : v0_(k0 ^ 0x736f6d6570736575ULL),
      v1_(k1 ^ 0x646f72616e646f6dULL),
      v2_(k0 ^ 0x6c7967656e657261ULL),
      v3_(k1 ^ 0x7465646279746573ULL) {}

void SipHasher13::compress(std::uint64_t m) {
    v3_ ^= m;
    sip_round(v0_, v1_, v2_, v3_);
    v0_ ^= m;
}

void SipHasher13::write(std::span<const std::byte> bytes) {
    for (const std::byte b : bytes) {
        // The first byte goes lowest, and length_ % 8 is the next free place: after 10 bytes, the
        // next one shifts by 16.
        const unsigned shift = static_cast<unsigned>(length_ % 8) * 8;
        tail_ |= static_cast<std::uint64_t>(b) << shift;
        ++length_;
        if (length_ % 8 == 0) {
            compress(tail_);
            tail_ = 0;
        }
    }
}

void SipHasher13::write(std::string_view bytes) {
    write(std::as_bytes(std::span<const char>(bytes.data(), bytes.size())));
}

// Bytes are taken low end first by shifting, so the hash is the same on machines of either byte
// order.
void SipHasher13::write_u64(std::uint64_t v) {
    std::byte b[8];
    for (int i = 0; i < 8; ++i)
        b[i] = static_cast<std::byte>((v >> (8 * i)) & 0xFF);
    write(b);
}

void SipHasher13::write_u32(std::uint32_t v) {
    std::byte b[4];
    for (int i = 0; i < 4; ++i)
        b[i] = static_cast<std::byte>((v >> (8 * i)) & 0xFF);
    write(b);
}

void SipHasher13::write_u8(std::uint8_t v) {
    const std::byte b[1] = {static_cast<std::byte>(v)};
    write(b);
}

// Hashes the bit pattern, so 0.0 and -0.0 differ although they compare equal.
void SipHasher13::write_f32(float v) {
    write_u32(std::bit_cast<std::uint32_t>(v));
}

// Works on copies of the state, so more can be written afterwards and finish called again.
std::uint64_t SipHasher13::finish() const {
    std::uint64_t v0 = v0_;
    std::uint64_t v1 = v1_;
    std::uint64_t v2 = v2_;
    std::uint64_t v3 = v3_;
    // At most seven bytes wait in the tail, leaving the top byte free for the length modulo 256.
    // This tells apart inputs that differ only in trailing zero bytes.
    const std::uint64_t last = tail_ | (length_ << 56);
    v3 ^= last;
    sip_round(v0, v1, v2, v3);
    v0 ^= last;
    v2 ^= 0xFF;
    for (int i = 0; i < 3; ++i)
        sip_round(v0, v1, v2, v3);
    return v0 ^ v1 ^ v2 ^ v3;
}

std::uint64_t siphash13(std::uint64_t k0, std::uint64_t k1, std::span<const std::byte> bytes) {
    SipHasher13 h(k0, k1);
    h.write(bytes);
    return h.finish();
}

std::uint64_t siphash13(std::uint64_t k0, std::uint64_t k1, std::string_view bytes) {
    SipHasher13 h(k0, k1);
    h.write(bytes);
    return h.finish();
}

}  // namespace moriv
