// The UTF-8 check with AVX2, for processors that have it: each byte is classified by three
// table look-ups (the high and low half of the byte before it, the high half of the byte
// itself), each answering a set of the faults the pair could show; a pair is at fault where
// all three sets share one. Continuation bytes that a lead byte two or three back asks for
// are matched against the lead bytes in one more step. 32 bytes a step, with no branch on
// the bytes' values but the skip over ASCII.
#include "bytes.h"

#if defined(MORIV_SGF_AVX2)

#include <array>
#include <cstddef>
#include <cstring>

#include <immintrin.h>

namespace moriv::sgf::bytes::detail {

namespace {

// The faults a pair of bytes can show (a byte and the one before it), one bit each.
constexpr int TOO_SHORT = 1 << 0;   // a lead byte not followed by a continuation byte
constexpr int TOO_LONG = 1 << 1;    // a continuation byte after ASCII
constexpr int OVERLONG_3 = 1 << 2;  // E0 followed by 80..9F
constexpr int TOO_LARGE = 1 << 3;   // F4 followed by 90..BF, or F5 on
constexpr int SURROGATE = 1 << 4;   // ED followed by A0..BF
constexpr int OVERLONG_2 = 1 << 5;  // C0 or C1
// F5 on followed by 80..8F; F0 followed by 80..8F (one bit: the high half tells them apart).
constexpr int TOO_LARGE_1000 = 1 << 6;
constexpr int OVERLONG_4 = 1 << 6;
constexpr int TWO_CONTS = 1 << 7;  // two continuation bytes (a fault unless asked for)
constexpr int CARRY = TOO_SHORT | TOO_LONG | TWO_CONTS;

// A table of sixteen bytes, twice over: the byte shuffle looks up each 128-bit half of a
// register in its own half of the table.
struct alignas(32) Table {
    unsigned char bytes[32];
};

constexpr Table table(const std::array<int, 16>& v) noexcept {
    Table t{};
    for (std::size_t i = 0; i < 16; ++i) {
        t.bytes[i] = static_cast<unsigned char>(v[i]);
        t.bytes[i + 16] = static_cast<unsigned char>(v[i]);
    }
    return t;
}

// `input` moved up by N bytes, the last N bytes of `prev` shifted in below it.
template <int N>
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i before(__m256i input,
                                                                  __m256i prev) noexcept {
    const __m256i joined = _mm256_permute2x128_si256(prev, input, 0x21);
    return _mm256_alignr_epi8(input, joined, 16 - N);
}

// By the high half of the byte before.
constexpr Table FIRST_HIGH = table(
    {TOO_LONG, TOO_LONG, TOO_LONG, TOO_LONG, TOO_LONG, TOO_LONG, TOO_LONG, TOO_LONG, TWO_CONTS,
     TWO_CONTS, TWO_CONTS, TWO_CONTS, TOO_SHORT | OVERLONG_2, TOO_SHORT,
     TOO_SHORT | OVERLONG_3 | SURROGATE, TOO_SHORT | TOO_LARGE | TOO_LARGE_1000 | OVERLONG_4});
// By the low half of the byte before.
constexpr int LARGE = CARRY | TOO_LARGE | TOO_LARGE_1000;
constexpr Table FIRST_LOW = table({CARRY | OVERLONG_3 | OVERLONG_2 | OVERLONG_4, CARRY | OVERLONG_2,
                                   CARRY, CARRY, CARRY | TOO_LARGE, LARGE, LARGE, LARGE, LARGE,
                                   LARGE, LARGE, LARGE, LARGE, LARGE | SURROGATE, LARGE, LARGE});
// By the high half of the byte itself.
constexpr int CONT = TOO_LONG | OVERLONG_2 | TWO_CONTS;
constexpr Table SECOND_HIGH =
    table({TOO_SHORT, TOO_SHORT, TOO_SHORT, TOO_SHORT, TOO_SHORT, TOO_SHORT, TOO_SHORT, TOO_SHORT,
           CONT | OVERLONG_3 | TOO_LARGE_1000 | OVERLONG_4, CONT | OVERLONG_3 | TOO_LARGE,
           CONT | SURROGATE | TOO_LARGE, CONT | SURROGATE | TOO_LARGE, TOO_SHORT, TOO_SHORT,
           TOO_SHORT, TOO_SHORT});

// The three tables in registers. They are constants read from memory, not built byte by byte
// on each call: an unoptimised build would otherwise pay 96 byte inserts for every check.
struct Tables {
    __m256i first_high;
    __m256i first_low;
    __m256i second_high;
};

[[gnu::target("avx2"), gnu::always_inline]] inline __m256i load(const Table& t) noexcept {
    return _mm256_load_si256(reinterpret_cast<const __m256i*>(t.bytes));
}

[[gnu::target("avx2"), gnu::always_inline]] inline Tables make_tables() noexcept {
    return Tables{load(FIRST_HIGH), load(FIRST_LOW), load(SECOND_HIGH)};
}

// Nonzero bytes where `input`, following `prev`, breaks UTF-8.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i block_errors(const Tables& t,
                                                                        __m256i input,
                                                                        __m256i prev) noexcept {
    const __m256i nibble = _mm256_set1_epi8(0x0F);
    const __m256i prev1 = before<1>(input, prev);
    const __m256i first_high =
        _mm256_shuffle_epi8(t.first_high, _mm256_and_si256(_mm256_srli_epi16(prev1, 4), nibble));
    const __m256i first_low = _mm256_shuffle_epi8(t.first_low, _mm256_and_si256(prev1, nibble));
    const __m256i second_high =
        _mm256_shuffle_epi8(t.second_high, _mm256_and_si256(_mm256_srli_epi16(input, 4), nibble));
    const __m256i pair = _mm256_and_si256(_mm256_and_si256(first_high, first_low), second_high);
    // The third and fourth bytes of a character: E0 on two back, F0 on three back. Their
    // high bit cancels TWO_CONTS where it is asked for and is a fault where it is missing.
    const __m256i third = _mm256_subs_epu8(before<2>(input, prev), _mm256_set1_epi8(0x60));
    const __m256i fourth =
        _mm256_subs_epu8(before<3>(input, prev), _mm256_set1_epi8(static_cast<char>(0x70)));
    const __m256i asked =
        _mm256_and_si256(_mm256_or_si256(third, fourth), _mm256_set1_epi8(static_cast<char>(0x80)));
    return _mm256_xor_si256(asked, pair);
}

}  // namespace

bool avx2_present() noexcept {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
}

[[gnu::target("avx2")]] bool utf8_valid_avx2(const unsigned char* p, std::size_t n) noexcept {
    const Tables t = make_tables();
    const __m256i zero = _mm256_setzero_si256();
    __m256i prev = zero;
    __m256i errors = zero;
    std::size_t i = 0;
    while (i + 32 <= n) {
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i));
        // ASCII after ASCII needs no check.
        if (_mm256_movemask_epi8(_mm256_or_si256(v, prev)) != 0) {
            errors = _mm256_or_si256(errors, block_errors(t, v, prev));
        }
        prev = v;
        i += 32;
    }
    if (i < n && n >= 32) {
        // The last 32 bytes again, from where they start: a byte's faults hang on it and the
        // three bytes before it only, so the bytes checked twice add nothing, and the three
        // before the block stand at the top of the block that goes with it. A copy into a
        // padded block would cost a stalled load (its bytes stored one by one, read at once),
        // which for values of a line or two was a third of the check.
        const std::size_t start = n - 32;
        __m256i before_start = zero;
        before_start = _mm256_insert_epi8(before_start, static_cast<char>(p[start - 1]), 31);
        if (start >= 2) {
            before_start = _mm256_insert_epi8(before_start, static_cast<char>(p[start - 2]), 30);
        }
        if (start >= 3) {
            before_start = _mm256_insert_epi8(before_start, static_cast<char>(p[start - 3]), 29);
        }
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + start));
        errors = _mm256_or_si256(errors, block_errors(t, v, before_start));
        prev = v;
    } else if (i < n) {
        // The last bytes in a block of their own, padded with ASCII.
        alignas(32) unsigned char last[32] = {};
        std::memcpy(last, p + i, n - i);
        const __m256i v = _mm256_load_si256(reinterpret_cast<const __m256i*>(last));
        errors = _mm256_or_si256(errors, block_errors(t, v, prev));
        prev = v;
    }
    // A character cut short at the very end: the ASCII after it is where its continuation
    // bytes should be.
    errors = _mm256_or_si256(errors, block_errors(t, zero, prev));
    return _mm256_testz_si256(errors, errors) != 0;
}

}  // namespace moriv::sgf::bytes::detail

#endif
