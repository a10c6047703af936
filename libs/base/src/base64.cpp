/*
 * Converts between bytes and padded Base64 text in groups of four symbols for three bytes. Both
 * directions pass each group through a 24-bit integer, first byte highest, and keep no state
 * between groups. Decoding is strict: a bad length, a foreign symbol or misplaced padding ends it
 * with an error instead of partial output.
 */
#include "moriv/base/base64.h"

namespace moriv::base64 {
namespace {

constexpr char ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int digit(char c) {
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

}  // namespace

Result<std::vector<std::uint8_t>, std::string> decode(std::string_view text, UnusedBits unused) {
    // Unpadded text is refused here, which also lets the loop read text[at + 3] without a bounds
    // check. Empty text passes and decodes to no bytes.
    if (text.size() % 4 != 0)
        return fail(std::string("invalid length"));
    std::vector<std::uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t at = 0; at < text.size(); at += 4) {
        const bool last = at + 4 == text.size();
        std::uint32_t bits = 0;
        std::size_t padding = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const char c = text[at + k];
            // Padding only ends the last group: "x=" or "=" in its last two places.
            if (c == '=' && last && k >= 2 && (k == 3 || text[at + 3] == '=')) {
                ++padding;
                // A pad shifts in six zero bits, so the real bytes keep their places whatever the
                // padding.
                bits <<= 6;
                continue;
            }
            const int d = digit(c);
            if (d < 0 || padding > 0)
                return fail("invalid symbol at offset " + std::to_string(at + k));
            bits = (bits << 6) | static_cast<std::uint32_t>(d);
        }
        // One pad leaves two spare bits in the last real symbol, two pads leave four. "TQ==" and
        // "TR==" both hold the byte 0x4D, but R (17) leaves 0001 over, so MustBeZero refuses it at
        // offset 1.
        if (unused == UnusedBits::MustBeZero &&
            ((padding == 1 && (bits & 0xFF) != 0) || (padding == 2 && (bits & 0xFFFF) != 0)))
            return fail("invalid last symbol at offset " + std::to_string(at + 3 - padding));
        out.push_back(static_cast<std::uint8_t>(bits >> 16));
        if (padding < 2)
            out.push_back(static_cast<std::uint8_t>(bits >> 8));
        if (padding < 1)
            out.push_back(static_cast<std::uint8_t>(bits));
    }
    return out;
}

std::string encode(std::span<const std::uint8_t> bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - at);
        std::uint32_t group = static_cast<std::uint32_t>(bytes[at]) << 16;
        if (n > 1)
            group |= static_cast<std::uint32_t>(bytes[at + 1]) << 8;
        if (n > 2)
            group |= bytes[at + 2];
        out += ALPHABET[(group >> 18) & 63];
        out += ALPHABET[(group >> 12) & 63];
        // Missing bytes count as zero bits: the single byte 0x4D gives 19 and 16, hence "TQ==".
        out += n > 1 ? ALPHABET[(group >> 6) & 63] : '=';
        out += n > 2 ? ALPHABET[group & 63] : '=';
    }
    return out;
}

}  // namespace moriv::base64
