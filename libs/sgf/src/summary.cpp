/*
 * Reduces a game's root node to a flat summary of trimmed texts, komi, handicap, board size and
 * move count. summarize reads the root's properties and then walks the tree; summarize_bytes
 * detects the format, imports the bytes and hands over the first game of the collection. An
 * unreadable number or size leaves its field unset or at its default, while a failed import or an
 * empty collection comes back as an error.
 */
#include "moriv/sgf/summary.h"

#include <limits>

#include "moriv/sgf/values.h"

namespace moriv::sgf::import {

namespace {

// The first value of the first property with that identifier, trimmed; none when missing,
// without values or empty once trimmed.
std::optional<std::string> text_of(const SgfNode& root, std::string_view id) {
    for (const auto& p : root.properties) {
        if (p.identifier != id)
            continue;
        if (p.values.empty())
            return std::nullopt;
        const std::string_view t = trim_space(p.values.front());
        if (t.empty())
            return std::nullopt;
        return std::string(t);
    }
    return std::nullopt;
}

}  // namespace

RecordSummary summarize(const SgfNode& root) {
    RecordSummary s;
    s.black = text_of(root, "PB");
    s.black_rank = text_of(root, "BR");
    s.white = text_of(root, "PW");
    s.white_rank = text_of(root, "WR");
    s.date = text_of(root, "DT");
    s.result = text_of(root, "RE");
    s.komi = node_komi(root);
    // An HA that is no whole number, is negative or does not fit 32 bits leaves the handicap
    // unset.
    if (auto ha = node_first(root, "HA")) {
        if (auto n = parse_number(*ha);
            n && *n >= 0 &&
            *n <= static_cast<std::int64_t>(std::numeric_limits<std::uint32_t>::max())) {
            s.handicap = static_cast<std::uint32_t>(*n);
        }
    }
    BoardSize size{19, 19};
    if (auto sz = node_first(root, "SZ")) {
        if (auto parsed = parse_size(*sz))
            size = *parsed;
    }
    s.width = size.width;
    s.height = size.height;
    // Follows first children, so other variations add nothing. A node holding both B and W counts
    // once; setup stones do not count.
    for (const SgfNode* node = &root; node != nullptr;
         node = node->children.empty() ? nullptr : &node->children.front()) {
        if (node_has(*node, "B") || node_has(*node, "W"))
            ++s.move_count;
    }
    return s;
}

Result<RecordSummary, ImportError> summarize_bytes(std::string_view bytes,
                                                   std::optional<std::string_view> extension) {
    const RecordFormat format = detect_format(bytes, extension);
    auto imported = import(bytes, format);
    if (!imported)
        return fail(imported.error());
    if (imported->collection.empty())
        return fail(ImportError{Malformed{malformed::NoGame{}}});
    return summarize(imported->collection.front());
}

}  // namespace moriv::sgf::import
