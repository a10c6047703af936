// The byte scans of the reader and the writer: sixteen bytes at a time, then eight, then one
// by one, so a hit must be found wherever it falls against those steps.
#include "bytes.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "moriv/sgf/encoding.h"

namespace moriv::sgf {
namespace {

// What find_any must give, byte by byte.
std::size_t slow_find(const std::string& s, std::size_t from, std::string_view set, bool wide) {
    for (std::size_t i = from; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (set.find(static_cast<char>(c)) != std::string_view::npos || (wide && c >= 0x80)) {
            return i;
        }
    }
    return s.size();
}

TEST(ByteScans, FindEachMarkedByteAtEveryPlaceOfEveryLength) {
    const auto* const none = "no hit";
    for (const char mark : {']', '\\', '\r', '\x80', '\xff', static_cast<char>(0)}) {
        for (std::size_t length = 0; length <= 50; ++length) {
            for (std::size_t at = 0; at <= length; ++at) {
                // `at == length`: no mark at all. A second mark later must not win.
                std::string s(length, 'a');
                if (at < length) {
                    s[at] = mark;
                    if (at + 3 < length) {
                        s[at + 3] = ']';
                    }
                }
                for (std::size_t from = 0; from <= std::min<std::size_t>(length, 3); ++from) {
                    const auto* b = reinterpret_cast<const unsigned char*>(s.data());
                    for (const bool wide : {false, true}) {
                        EXPECT_EQ(bytes::find_any(b, from, s.size(), ']', '\\', '\r', wide),
                                  slow_find(s, from, "]\\\r", wide))
                            << "length " << length << " at " << at << " from " << from << " mark "
                            << int(static_cast<unsigned char>(mark)) << " wide " << wide
                            << (at == length ? none : "");
                    }
                    EXPECT_EQ(bytes::find_wide(b, from, s.size()), slow_find(s, from, "", true))
                        << "length " << length << " at " << at << " from " << from;
                }
            }
        }
    }
}

// Each form of the whole-text check this processor runs.
std::vector<std::pair<const char*, bool (*)(const unsigned char*, std::size_t) noexcept>>
utf8_checks() {
    std::vector<std::pair<const char*, bool (*)(const unsigned char*, std::size_t) noexcept>>
        checks = {{"portable", &bytes::detail::utf8_valid_portable}};
#if defined(MORIV_SGF_AVX2)
    if (bytes::detail::avx2_present()) {
        checks.emplace_back("avx2", &bytes::detail::utf8_valid_avx2);
    }
#endif
    return checks;
}

TEST(ByteScans, Utf8CheckSeesABrokenSequenceWhereverItFalls) {
    // One good and several bad sequences, each put at every offset of an ASCII text long
    // enough for the 32- and 16-byte steps.
    const struct {
        std::string_view bytes;
        bool valid;
    } cases[] = {
        {"\xE5\x9B\xB2", true},           // 囲
        {"\xF0\x9F\x80\x84", true},       // a four-byte character
        {"\xE5\x9B", false},              // cut short
        {"\xC0\xAF", false},              // overlong
        {"\xED\xA0\x80", false},          // a surrogate
        {"\xF4\x90\x80\x80", false},      // past U+10FFFF
        {"\x80", false},                  // a lone continuation byte
        {"\xE5\x9B\xB2\xE5\x9B", false},  // good, then cut short inside the run
    };

    for (const auto& c : cases) {
        for (std::size_t at = 0; at <= 70; ++at) {
            for (const std::size_t tail : {std::size_t{0}, std::size_t{1}, std::size_t{40}}) {
                const std::string s =
                    std::string(at, 'x') + std::string(c.bytes) + std::string(tail, 'y');
                EXPECT_EQ(encoding::is_utf8(s), c.valid)
                    << "offset " << at << " tail " << tail << " case " << c.bytes.size();
                for (const auto& [name, check] : utf8_checks()) {
                    EXPECT_EQ(check(reinterpret_cast<const unsigned char*>(s.data()), s.size()),
                              c.valid)
                        << name << " offset " << at << " tail " << tail << " case "
                        << c.bytes.size();
                }
            }
        }
    }
}

// The character-by-character check the whole-text check must agree with.
bool slow_utf8(const std::string& s) {
    const auto* b = reinterpret_cast<const unsigned char*>(s.data());
    for (std::size_t i = 0; i < s.size();) {
        if (b[i] < 0x80) {
            ++i;
            continue;
        }
        const std::size_t length = bytes::utf8_sequence_length(b + i, s.size() - i);
        if (length == 0) {
            return false;
        }
        i += length;
    }
    return true;
}

TEST(ByteScans, Utf8CheckAgreesWithTheCharacterCheckOnEveryShortSequenceAcrossBlocks) {
    // Every sequence of one or two bytes and every three-byte one after E0 to F4, and all
    // four-byte leads with a sample of what follows, each where it crosses the 16-byte step
    // and at the very end.
    std::vector<std::string> sequences;
    for (int a = 0x80; a < 0x100; ++a) {
        sequences.push_back(std::string(1, static_cast<char>(a)));
        for (int b = 0; b < 0x100; ++b) {
            sequences.push_back({static_cast<char>(a), static_cast<char>(b)});
        }
    }
    for (int a = 0xE0; a <= 0xF4; ++a) {
        for (int b = 0x70; b < 0xD0; ++b) {
            for (int c = 0x70; c < 0xD0; c += 0x0F) {
                sequences.push_back(
                    {static_cast<char>(a), static_cast<char>(b), static_cast<char>(c)});
                sequences.push_back({static_cast<char>(a), static_cast<char>(b),
                                     static_cast<char>(c), static_cast<char>(0x80 + (b & 0x3F))});
            }
        }
    }
    std::size_t wrong = 0;
    const auto checks = utf8_checks();
    for (const std::string& seq : sequences) {
        for (const int at : {0, 13, 14, 15, 29, 30, 31, 61, 62, 63}) {
            for (const bool end : {false, true}) {
                const std::string s =
                    std::string(static_cast<std::size_t>(at), 'x') + seq + (end ? "" : "yz");
                const bool expected = slow_utf8(s);
                const auto* b = reinterpret_cast<const unsigned char*>(s.data());
                for (const auto& [name, check] : checks) {
                    if (check(b, s.size()) != expected && ++wrong <= 10) {
                        ADD_FAILURE() << name << " offset " << at << " bytes " << std::hex
                                      << int(static_cast<unsigned char>(seq[0])) << " size "
                                      << seq.size() << " expected " << expected;
                    }
                }
                if (encoding::is_utf8(s) != expected && ++wrong <= 10) {
                    ADD_FAILURE() << "offset " << at << " bytes " << std::hex
                                  << int(static_cast<unsigned char>(seq[0])) << " size "
                                  << seq.size() << " expected " << expected;
                }
            }
        }
    }
    EXPECT_EQ(wrong, 0u);
}

TEST(ByteScans, TheScanThatNotesWideBytesCountsOnlyTheBytesBeforeItsHit) {
    for (std::size_t length = 1; length <= 40; ++length) {
        for (std::size_t hit = 0; hit <= length; ++hit) {
            for (std::size_t wide_at = 0; wide_at < length; ++wide_at) {
                std::string s(length, 'a');
                s[wide_at] = '\xE5';
                if (hit < length && hit != wide_at) {
                    s[hit] = ']';
                }
                const auto* b = reinterpret_cast<const unsigned char*>(s.data());
                bool wide = false;
                const std::size_t found =
                    bytes::find_any_noting_wide(b, 0, s.size(), ']', '\\', '\r', wide);
                const std::size_t expected = slow_find(s, 0, "]\\\r", false);
                EXPECT_EQ(found, expected) << length << " " << hit << " " << wide_at;
                EXPECT_EQ(wide, wide_at < expected) << length << " " << hit << " " << wide_at;
            }
        }
    }
}

}  // namespace
}  // namespace moriv::sgf
