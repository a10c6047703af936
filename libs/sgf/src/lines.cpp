/*
 * Records the offsets of all line feeds in a text once, then turns a byte offset into a line
 * number counted from 1 by binary search.
 */
#include "moriv/sgf/lines.h"

#include <algorithm>
#include <cstring>

namespace moriv::sgf {

LineIndex::LineIndex(std::string_view text) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    for (const char* p = begin; p < end;) {
        const void* found = std::memchr(p, '\n', static_cast<std::size_t>(end - p));
        if (found == nullptr)
            break;
        const char* feed = static_cast<const char*>(found);
        feeds_.push_back(static_cast<std::uint64_t>(feed - begin));
        p = feed + 1;
    }
}

std::uint64_t LineIndex::line_of(std::uint64_t offset) const noexcept {
    // Feeds at offsets below `offset` come before it.
    const auto before = std::lower_bound(feeds_.begin(), feeds_.end(), offset);
    return 1 + static_cast<std::uint64_t>(before - feeds_.begin());
}

}  // namespace moriv::sgf
