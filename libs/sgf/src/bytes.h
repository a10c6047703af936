#pragma once
// Byte-level helpers shared by the reader, the writer and the UTF-8 check: word-at-a-time
// byte tests and the length of one UTF-8 sequence.
#include <cstddef>
#include <cstdint>

namespace moriv::sgf::bytes {

inline constexpr std::uint64_t ONES = 0x0101010101010101ull;
// The high bit of every byte of a word: a word of ASCII has none of them set.
inline constexpr std::uint64_t HIGHS = 0x8080808080808080ull;

// Marks the bytes of `word` equal to `byte` with their high bit. The classic zero-byte test
// after an XOR: it may also mark bytes after a true match, never before, so the lowest mark is
// exact.
inline std::uint64_t byte_marks(std::uint64_t word, unsigned char byte) {
    const std::uint64_t v = word ^ (ONES * byte);
    return (v - ONES) & ~v & HIGHS;
}

// The length of the well-formed UTF-8 sequence at b[0] (a byte of 0x80 or more) within the
// `left` bytes from there, or 0 when it is not one (overlong forms, surrogates and code
// points past U+10FFFF are not).
inline std::size_t utf8_sequence_length(const unsigned char* b, std::size_t left) {
    const unsigned char c = b[0];
    std::size_t need = 0;
    unsigned char lo = 0x80;
    unsigned char hi = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
        need = 1;
    } else if (c >= 0xE0 && c <= 0xEF) {
        need = 2;
        lo = c == 0xE0 ? 0xA0 : 0x80;
        hi = c == 0xED ? 0x9F : 0xBF;
    } else if (c >= 0xF0 && c <= 0xF4) {
        need = 3;
        lo = c == 0xF0 ? 0x90 : 0x80;
        hi = c == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (left <= need || b[1] < lo || b[1] > hi) {
        return 0;
    }
    for (std::size_t k = 2; k <= need; ++k) {
        if (b[k] < 0x80 || b[k] > 0xBF) {
            return 0;
        }
    }
    return need + 1;
}

}  // namespace moriv::sgf::bytes
