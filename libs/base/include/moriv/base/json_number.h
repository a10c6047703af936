#pragma once
// A real number in JSON written by hand: the shortest text that reads back as the same value
// of its type, always with a fraction or an exponent ("7.0", not "7") so that a reader takes
// it for a real, and null for infinity and NaN, which JSON cannot hold.
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <type_traits>

namespace moriv::text {

template <typename F>
requires std::is_floating_point_v<F>

void append_json_real(std::string& out, F v) {
    if (!std::isfinite(v)) {
        out += "null";
        return;
    }
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    const std::string_view text(buf, static_cast<std::size_t>(r.ptr - buf));
    out += text;
    if (text.find_first_of(".e") == std::string_view::npos)
        out += ".0";
}

}  // namespace moriv::text
