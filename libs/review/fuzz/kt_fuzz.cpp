// Reads bytes as a node's KT values: damaged values must give an error, never a crash.
// An input starting with 'J' is the main part's JSON itself, wrapped here in gzip and base64
// so that the JSON reader is reached; any other input is the three values as written, split
// at NUL bytes, a fourth piece being the root's KTV.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <zlib.h>

#include "moriv/review/sgf/import.h"

namespace {

std::string gzip_base64(std::string_view data) {
    z_stream zs{};
    if (deflateInit2(&zs, 1, Z_DEFLATED, 16 + 15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    std::vector<unsigned char> out(deflateBound(&zs, static_cast<uLong>(data.size())) + 32);
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    zs.avail_in = static_cast<uInt>(data.size());
    zs.next_out = out.data();
    zs.avail_out = static_cast<uInt>(out.size());
    deflate(&zs, Z_FINISH);
    out.resize(out.size() - zs.avail_out);
    deflateEnd(&zs);
    static constexpr char A[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string s;
    for (std::size_t i = 0; i < out.size(); i += 3) {
        const std::uint32_t v =
            (static_cast<std::uint32_t>(out[i]) << 16) |
            (i + 1 < out.size() ? static_cast<std::uint32_t>(out[i + 1]) << 8 : 0u) |
            (i + 2 < out.size() ? out[i + 2] : 0u);
        s += A[(v >> 18) & 63];
        s += A[(v >> 12) & 63];
        s += i + 1 < out.size() ? A[(v >> 6) & 63] : '=';
        s += i + 2 < out.size() ? A[v & 63] : '=';
    }
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace msgf = ::moriv::sgf;
    std::vector<std::string> parts(1);
    std::optional<std::string> version;
    if (size > 0 && data[0] == 'J') {
        const std::string_view json(reinterpret_cast<const char*>(data + 1), size - 1);
        parts = {gzip_base64(""), gzip_base64(""), gzip_base64(json)};
    } else {
        for (std::size_t i = 0; i < size; ++i) {
            if (data[i] == 0 && parts.size() < 4) {
                parts.emplace_back();
            } else {
                parts.back().push_back(static_cast<char>(data[i]));
            }
        }
        if (parts.size() == 4) {
            version = parts.back();
            parts.pop_back();
        }
    }
    msgf::PropertyList node{msgf::Property{"KT", msgf::ValueList(parts)}};
    for (const std::uint8_t side : {std::uint8_t{9}, std::uint8_t{19}}) {
        auto r = moriv::review::sgf::katrain::read(
            node, side, side, version ? std::optional<std::string_view>(*version) : std::nullopt);
        (void)r;
    }
    return 0;
}
