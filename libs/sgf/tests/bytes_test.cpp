// The byte scans of the reader and the writer: sixteen bytes at a time, then eight, then one
// by one, so a hit must be found wherever it falls against those steps.
#include "bytes.h"

#include <string>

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
            }
        }
    }
}

}  // namespace
}  // namespace moriv::sgf
