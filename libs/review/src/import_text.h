#pragma once
// Small text readers shared by the importers.
#include <cstdint>
#include <string>
#include <string_view>

#include "moriv/base/result.h"

namespace moriv::review::sgf::detail {

// The text in double quotes, with quotes, backslashes and control characters escaped.
std::string quoted(std::string_view text);

// An unsigned 32-bit decimal (optional leading plus, digits only), or the reason:
// "cannot parse integer from empty string", "invalid digit found in string" or
// "number too large to fit in target type".
Result<std::uint32_t, std::string> parse_u32(std::string_view text);

// ASCII white space split.
template <typename F>
void for_each_token(std::string_view text, F&& f) {
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' ||
                                   text[i] == '\r' || text[i] == '\f' || text[i] == '\v')) {
            ++i;
        }
        std::size_t j = i;
        while (j < text.size() && !(text[j] == ' ' || text[j] == '\t' || text[j] == '\n' ||
                                    text[j] == '\r' || text[j] == '\f' || text[j] == '\v')) {
            ++j;
        }
        if (j > i)
            f(text.substr(i, j - i));
        i = j;
    }
}

}  // namespace moriv::review::sgf::detail
