#pragma once
// What the reader needs of the character set choice beyond the public decoding functions.
#include <optional>
#include <string_view>

namespace moriv::sgf::encoding::detail {

// The text to read in place when `bytes` are read as UTF-8 provided they are valid UTF-8
// (marks dropped), or nothing when the marks or the label choose another set whatever the
// bytes are. The text is not checked: a reader that finds it ill-formed decodes `bytes`.
std::optional<std::string_view> utf8_if_valid(std::string_view bytes);

}  // namespace moriv::sgf::encoding::detail
