#pragma once
// Byte-level helpers shared by the reader, the writer and the UTF-8 check: word-at-a-time
// and 16-byte (SSE2) byte tests, the length of one UTF-8 sequence and a whole-text check.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

// Every x86-64 processor has SSE2, so it needs no flag; elsewhere the word-at-a-time loops
// below do the same work eight bytes at a time.
#if defined(__SSE2__)
#include <emmintrin.h>
#define MORIV_SGF_SSE2 1
#endif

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

// The first byte from `i` on that equals one of `a`, `b`, `c` or, when `wide` is set, has
// its high bit set; `n` when none does. Sixteen bytes at a time where SSE2 is present, then
// eight at a time, then one by one.
inline std::size_t find_any(const unsigned char* p,
                            std::size_t i,
                            std::size_t n,
                            unsigned char a,
                            unsigned char b,
                            unsigned char c,
                            bool wide) noexcept {
#if defined(MORIV_SGF_SSE2)
    const __m128i va = _mm_set1_epi8(static_cast<char>(a));
    const __m128i vb = _mm_set1_epi8(static_cast<char>(b));
    const __m128i vc = _mm_set1_epi8(static_cast<char>(c));
    while (i + 16 <= n) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        const __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, va), _mm_cmpeq_epi8(v, vb)),
                                         _mm_cmpeq_epi8(v, vc));
        unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(hit));
        if (wide) {
            mask |= static_cast<unsigned>(_mm_movemask_epi8(v));
        }
        if (mask != 0) {
            return i + static_cast<std::size_t>(std::countr_zero(mask));
        }
        i += 16;
    }
#endif
    while (i + 8 <= n) {
        std::uint64_t word = 0;
        std::memcpy(&word, p + i, 8);
        std::uint64_t marks = byte_marks(word, a) | byte_marks(word, b) | byte_marks(word, c);
        if (wide) {
            marks |= word & HIGHS;
        }
        if (marks != 0) {
            return i + static_cast<std::size_t>(std::countr_zero(marks) / 8);
        }
        i += 8;
    }
    while (i < n && p[i] != a && p[i] != b && p[i] != c && (!wide || p[i] < 0x80)) {
        ++i;
    }
    return i;
}

// find_any(p, i, n, a, b, c, false), and whether a byte before the one it answers has its
// high bit set: the reader checks a value's text as UTF-8 only when it holds such a byte.
inline std::size_t find_any_noting_wide(const unsigned char* p,
                                        std::size_t i,
                                        std::size_t n,
                                        unsigned char a,
                                        unsigned char b,
                                        unsigned char c,
                                        bool& wide) noexcept {
#if defined(MORIV_SGF_SSE2)
    const __m128i va = _mm_set1_epi8(static_cast<char>(a));
    const __m128i vb = _mm_set1_epi8(static_cast<char>(b));
    const __m128i vc = _mm_set1_epi8(static_cast<char>(c));
    unsigned highs = 0;
    while (i + 16 <= n) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        const __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, va), _mm_cmpeq_epi8(v, vb)),
                                         _mm_cmpeq_epi8(v, vc));
        const auto mask = static_cast<unsigned>(_mm_movemask_epi8(hit));
        const auto high = static_cast<unsigned>(_mm_movemask_epi8(v));
        if (mask != 0) {
            const int k = std::countr_zero(mask);
            highs |= high & ((1u << k) - 1u);
            wide = wide || highs != 0;
            return i + static_cast<std::size_t>(k);
        }
        highs |= high;
        i += 16;
    }
    wide = wide || highs != 0;
#endif
    while (i + 8 <= n) {
        std::uint64_t word = 0;
        std::memcpy(&word, p + i, 8);
        const std::uint64_t marks = byte_marks(word, a) | byte_marks(word, b) | byte_marks(word, c);
        if (marks != 0) {
            // The lowest mark is a high bit: the bits below it cover the bytes before it.
            const int k = std::countr_zero(marks);
            wide = wide || (word & HIGHS & ((std::uint64_t{1} << k) - 1u)) != 0;
            return i + static_cast<std::size_t>(k / 8);
        }
        wide = wide || (word & HIGHS) != 0;
        i += 8;
    }
    while (i < n && p[i] != a && p[i] != b && p[i] != c) {
        wide = wide || p[i] >= 0x80;
        ++i;
    }
    return i;
}

// The end of an SGF value whose text begins at `i` (after its "["): the position of the first
// "]" that no "\" escapes, in one pass that steps over escapes inside the block it has
// loaded instead of starting a new search after each. Answers `n` when there is no such "]",
// and when a "\" stands last or escapes a byte beyond ASCII (a value the caller leaves to
// a slower reading). Sets `wide` when a byte before the answer is beyond ASCII, and `special`
// to the position of the value's first escape or carriage return (left as it was when the
// value holds none).
[[gnu::always_inline]] inline std::size_t find_value_end(const unsigned char* p,
                                                         std::size_t i,
                                                         std::size_t n,
                                                         bool& wide,
                                                         std::size_t& special) noexcept {
    const std::size_t none = special;
    // A "\" or carriage return at `j`: steps past it (and past the byte a "\" escapes), or
    // answers false when the value is to be refused.
    const auto step = [&](std::size_t j) {
        if (special == none) {
            special = j;
        }
        if (p[j] != '\\') {
            i = j + 1;
            return true;
        }
        if (j + 1 >= n || p[j + 1] >= 0x80) {
            return false;
        }
        i = j + 2;
        return true;
    };
#if defined(MORIV_SGF_SSE2)
    const __m128i close = _mm_set1_epi8(']');
    const __m128i slash = _mm_set1_epi8('\\');
    const __m128i cr = _mm_set1_epi8('\r');
    unsigned highs = 0;
    while (i + 16 <= n) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        const auto ends = static_cast<unsigned>(_mm_movemask_epi8(
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, close), _mm_cmpeq_epi8(v, slash)),
                         _mm_cmpeq_epi8(v, cr))));
        const auto high = static_cast<unsigned>(_mm_movemask_epi8(v));
        if (ends == 0) {
            highs |= high;
            i += 16;
            continue;
        }
        const int k = std::countr_zero(ends);
        highs |= high & ((1u << k) - 1u);
        const std::size_t j = i + static_cast<std::size_t>(k);
        if (p[j] == ']') {
            wide = wide || highs != 0;
            return j;
        }
        if (!step(j)) {
            wide = wide || highs != 0;
            return n;
        }
    }
    wide = wide || highs != 0;
#endif
    while (i < n) {
        const unsigned char c = p[i];
        if (c == ']') {
            return i;
        }
        if (c == '\\' || c == '\r') {
            if (!step(i)) {
                return n;
            }
            continue;
        }
        wide = wide || c >= 0x80;
        ++i;
    }
    return n;
}

// Writes the text of the SGF value bytes p[i, end) to `out` with its escapes and line breaks
// resolved as the lexer resolves them ("\" and the byte it escapes become that byte, an
// escaped line break goes with the other byte of its pair, a carriage return alone or before
// a line feed becomes a line feed), and answers its size (at most end - i). Every escape in
// the bytes is whole (a "\" is never last), as find_value_end found them; `n` is the length
// of the text, which may be read past `end`. `out` has room for end - i + 16 bytes: the copy
// stores sixteen bytes a step whole and keeps the ones before the next escape.
inline std::size_t unescape_value(
    const unsigned char* p, std::size_t i, std::size_t end, std::size_t n, char* out) noexcept {
    char* o = out;
    // The escape or carriage return at `i`, written to `o`.
    const auto resolve = [&] {
        if (p[i] == '\\') {
            const unsigned char e = p[i + 1];
            i += 2;
            if (e == '\n' || e == '\r') {
                const unsigned char pair = e == '\n' ? '\r' : '\n';
                if (i < end && p[i] == pair) {
                    ++i;
                }
            } else {
                *o++ = static_cast<char>(e);
            }
            return;
        }
        *o++ = '\n';
        ++i;
        if (i < end && p[i] == '\n') {
            ++i;
        }
    };
#if defined(MORIV_SGF_SSE2)
    const __m128i slash = _mm_set1_epi8('\\');
    const __m128i cr = _mm_set1_epi8('\r');
    while (i < end && i + 16 <= n) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(o), v);
        auto marks = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, slash), _mm_cmpeq_epi8(v, cr))));
        // The value's end stops the step like an escape.
        if (end - i < 16) {
            marks |= 1u << (end - i);
        }
        if (marks == 0) {
            i += 16;
            o += 16;
            continue;
        }
        const auto k = static_cast<std::size_t>(std::countr_zero(marks));
        i += k;
        o += k;
        if (i < end) {
            resolve();
        }
    }
#endif
    while (i < end) {
        if (p[i] == '\\' || p[i] == '\r') {
            resolve();
        } else {
            *o++ = static_cast<char>(p[i++]);
        }
    }
    return static_cast<std::size_t>(o - out);
}

// The first byte from `i` on with its high bit set (not ASCII), or `n`.
inline std::size_t find_wide(const unsigned char* p, std::size_t i, std::size_t n) noexcept {
#if defined(MORIV_SGF_SSE2)
    // Two loads a step: long ASCII stretches are the common case of a whole file.
    while (i + 32 <= n) {
        const __m128i v0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        const __m128i v1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i + 16));
        const auto mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(v0, v1)));
        if (mask != 0) {
            const auto low = static_cast<unsigned>(_mm_movemask_epi8(v0));
            return low != 0 ? i + static_cast<std::size_t>(std::countr_zero(low))
                            : i + 16 +
                                  static_cast<std::size_t>(std::countr_zero(
                                      static_cast<unsigned>(_mm_movemask_epi8(v1))));
        }
        i += 32;
    }
    while (i + 16 <= n) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        const auto mask = static_cast<unsigned>(_mm_movemask_epi8(v));
        if (mask != 0) {
            return i + static_cast<std::size_t>(std::countr_zero(mask));
        }
        i += 16;
    }
#endif
    while (i + 8 <= n) {
        std::uint64_t word = 0;
        std::memcpy(&word, p + i, 8);
        const std::uint64_t marks = word & HIGHS;
        if (marks != 0) {
            return i + static_cast<std::size_t>(std::countr_zero(marks) / 8);
        }
        i += 8;
    }
    while (i < n && p[i] < 0x80) {
        ++i;
    }
    return i;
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

// The end of the run of well-formed UTF-8 characters beyond ASCII that begins at `i` (where
// b[i] >= 0x80): the first ASCII byte after it, or `n`. At an ill-formed sequence `bad` is set
// and its position answered. Two- and three-byte characters (accented letters, CJK text) are
// checked on one four-byte load each.
inline std::size_t utf8_run_end(const unsigned char* b,
                                std::size_t i,
                                std::size_t n,
                                bool& bad) noexcept {
    while (i < n && b[i] >= 0x80) {
        if (i + 4 <= n) {
            std::uint32_t w = 0;
            std::memcpy(&w, b + i, 4);
            if ((w & 0x00C0C0F0u) == 0x008080E0u) {
                // 1110xxxx 10xxxxxx 10xxxxxx: not overlong (E0 needs A0 on) and no
                // surrogate (ED needs 9F at most).
                const std::uint32_t lead = w & 0xFFu;
                const std::uint32_t second = (w >> 8) & 0xFFu;
                if ((lead == 0xE0u && second < 0xA0u) || (lead == 0xEDu && second > 0x9Fu)) {
                    bad = true;
                    return i;
                }
                i += 3;
                continue;
            }
            if ((w & 0xC0E0u) == 0x80C0u && (w & 0x1Eu) != 0) {
                i += 2;  // 110xxxxx 10xxxxxx, not C0 or C1
                continue;
            }
        }
        const std::size_t length = utf8_sequence_length(b + i, n - i);
        if (length == 0) {
            bad = true;
            return i;
        }
        i += length;
    }
    return i;
}

#if defined(MORIV_SGF_SSE2)
namespace detail {

// The bytes of block `v` that break UTF-8, given the block before it (`prev`): nonzero
// lanes mark a byte that is not allowed where it stands. Each byte is compared with the
// three before it (shifted in from `prev`): it must be a continuation byte exactly where a
// lead byte before it asks for one, lead bytes C0, C1 and F5 to FF never occur, and the
// second byte after E0, ED, F0 and F4 must keep the character off overlong forms,
// surrogates and code points past U+10FFFF.
[[gnu::always_inline]] inline __m128i utf8_block_errors(__m128i v, __m128i prev) noexcept {
    const __m128i prev1 = _mm_or_si128(_mm_slli_si128(v, 1), _mm_srli_si128(prev, 15));
    const __m128i prev2 = _mm_or_si128(_mm_slli_si128(v, 2), _mm_srli_si128(prev, 14));
    const __m128i prev3 = _mm_or_si128(_mm_slli_si128(v, 3), _mm_srli_si128(prev, 13));
    const auto byte = [](int b) {
        return _mm_set1_epi8(static_cast<char>(b));
    };
    // Saturating subtraction leaves a nonzero lane where the byte is above the bound: a lead
    // byte of two (C0 on), three (E0 on) or four (F0 on) bytes, one, two or three back.
    const __m128i needed = _mm_or_si128(
        _mm_or_si128(_mm_subs_epu8(prev1, byte(0xBF)), _mm_subs_epu8(prev2, byte(0xDF))),
        _mm_subs_epu8(prev3, byte(0xEF)));
    const __m128i zero = _mm_setzero_si128();
    const __m128i not_needed = _mm_cmpeq_epi8(needed, zero);
    // 80 to BF are the signed bytes below -64.
    const __m128i continuation = _mm_cmplt_epi8(v, byte(0xC0));
    // A continuation byte where none is asked for, or none where one is.
    __m128i errors = _mm_cmpeq_epi8(not_needed, continuation);
    // Never a byte of UTF-8: C0, C1, and F5 on.
    errors = _mm_or_si128(errors, _mm_cmpeq_epi8(_mm_and_si128(v, byte(0xFE)), byte(0xC0)));
    errors = _mm_or_si128(errors, _mm_subs_epu8(v, byte(0xF4)));
    // The second byte's range after E0, ED, F0 and F4 (continuation bytes compare in order
    // as signed bytes; a byte that is no continuation is an error above already).
    errors = _mm_or_si128(
        errors, _mm_and_si128(_mm_cmpeq_epi8(prev1, byte(0xE0)), _mm_cmplt_epi8(v, byte(0xA0))));
    errors = _mm_or_si128(
        errors, _mm_and_si128(_mm_cmpeq_epi8(prev1, byte(0xED)), _mm_cmpgt_epi8(v, byte(0x9F))));
    errors = _mm_or_si128(
        errors, _mm_and_si128(_mm_cmpeq_epi8(prev1, byte(0xF0)), _mm_cmplt_epi8(v, byte(0x90))));
    errors = _mm_or_si128(
        errors, _mm_and_si128(_mm_cmpeq_epi8(prev1, byte(0xF4)), _mm_cmpgt_epi8(v, byte(0x8F))));
    return errors;
}

}  // namespace detail
#endif

#if defined(MORIV_SGF_SSE2) && (defined(__GNUC__) || defined(__clang__))
#define MORIV_SGF_AVX2 1

namespace detail {

// Whether this processor (and its system) runs AVX2 code.
bool avx2_present() noexcept;

// utf8_valid with AVX2, 32 bytes a step by table look-ups (utf8_avx2.cpp). Only where
// avx2_present().
bool utf8_valid_avx2(const unsigned char* p, std::size_t n) noexcept;

inline bool use_avx2() noexcept {
    static const bool PRESENT = avx2_present();
    return PRESENT;
}

}  // namespace detail
#endif

namespace detail {

// utf8_valid without AVX2: sixteen bytes a step where SSE2 is present, all of them checked
// at once; elsewhere ASCII eight bytes a step and the rest character by character.
inline bool utf8_valid_portable(const unsigned char* p, std::size_t n) noexcept {
#if defined(MORIV_SGF_SSE2)
    const __m128i zero = _mm_setzero_si128();
    __m128i prev = zero;
    __m128i errors = zero;
    std::size_t i = 0;
    while (i + 16 <= n) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        // ASCII after ASCII needs no check.
        if (_mm_movemask_epi8(_mm_or_si128(v, prev)) != 0) {
            errors = _mm_or_si128(errors, detail::utf8_block_errors(v, prev));
        }
        prev = v;
        i += 16;
    }
    if (i < n) {
        // The last bytes in a block of their own, padded with ASCII.
        alignas(16) unsigned char last[16] = {};
        std::memcpy(last, p + i, n - i);
        const __m128i v = _mm_load_si128(reinterpret_cast<const __m128i*>(last));
        errors = _mm_or_si128(errors, detail::utf8_block_errors(v, prev));
        prev = v;
    }
    // A character cut short at the very end: the ASCII after it is where its continuation
    // bytes should be.
    errors = _mm_or_si128(errors, detail::utf8_block_errors(zero, prev));
    return _mm_movemask_epi8(_mm_cmpeq_epi8(errors, zero)) == 0xFFFF;
#else
    std::size_t i = 0;
    while (true) {
        i = find_wide(p, i, n);
        if (i >= n) {
            return true;
        }
        bool bad = false;
        i = utf8_run_end(p, i, n, bad);
        if (bad) {
            return false;
        }
    }
#endif
}

}  // namespace detail

// Whether the `n` bytes at `p` are well-formed UTF-8 (no overlong forms, surrogates or code
// points past U+10FFFF, no sequence cut short at the end).
inline bool utf8_valid(const unsigned char* p, std::size_t n) noexcept {
#if defined(MORIV_SGF_AVX2)
    if (detail::use_avx2()) {
        return detail::utf8_valid_avx2(p, n);
    }
#endif
    return detail::utf8_valid_portable(p, n);
}

}  // namespace moriv::sgf::bytes
