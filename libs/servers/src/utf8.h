#pragma once
// UTF-8 made valid: every byte that starts no well-formed sequence becomes U+FFFD, as web
// addresses and server answers are read as code points.
#include <cstdint>
#include <string>
#include <string_view>

namespace moriv::servers::detail {

// The length of the well-formed sequence that starts at in[i], 0 when none does.
inline std::size_t sequence_at(std::string_view in, std::size_t i) {
    const auto b = static_cast<unsigned char>(in[i]);
    if (b < 0x80)
        return 1;
    std::size_t len = 0;
    std::uint32_t cp = 0;
    if (b >= 0xC2 && b <= 0xDF) {
        len = 2;
        cp = b & 0x1Fu;
    } else if (b >= 0xE0 && b <= 0xEF) {
        len = 3;
        cp = b & 0x0Fu;
    } else if (b >= 0xF0 && b <= 0xF4) {
        len = 4;
        cp = b & 0x07u;
    }
    if (len == 0 || i + len > in.size())
        return 0;
    for (std::size_t k = 1; k < len; ++k) {
        const auto t = static_cast<unsigned char>(in[i + k]);
        if ((t & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (t & 0x3Fu);
    }
    const std::uint32_t least = len == 2 ? 0x80 : len == 3 ? 0x800 : 0x10000;
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return len;
}

inline std::string valid_utf8(std::string_view in) {
    std::string out;
    out.reserve(in.size());
    std::size_t i = 0;
    while (i < in.size()) {
        const std::size_t len = sequence_at(in, i);
        if (len != 0) {
            out.append(in.substr(i, len));
            i += len;
        } else {
            out += "\xEF\xBF\xBD";
            ++i;
        }
    }
    return out;
}

inline bool is_valid_utf8(std::string_view in) {
    for (std::size_t i = 0; i < in.size();) {
        const std::size_t len = sequence_at(in, i);
        if (len == 0)
            return false;
        i += len;
    }
    return true;
}

}  // namespace moriv::servers::detail
