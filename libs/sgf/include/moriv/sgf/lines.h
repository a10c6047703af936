#pragma once
// Line numbers of byte offsets in one text, for warnings and errors by the hundred thousand:
// the text is scanned once, then each lookup is a binary search.
//
// Thread contract: a value; const members may be used from any thread.
#include <cstdint>
#include <string_view>
#include <vector>

namespace moriv::sgf {

class LineIndex {
public:
    // Notes where the text's line feeds are; the text itself is not kept.
    explicit LineIndex(std::string_view text);

    // The 1-based line of a byte offset: 1 plus the line feeds before it (an offset past the
    // end counts the whole text), as line_of_offset gives.
    std::uint64_t line_of(std::uint64_t offset) const noexcept;

private:
    std::vector<std::uint64_t> feeds_;  // offsets of the line feeds, ascending
};

}  // namespace moriv::sgf
