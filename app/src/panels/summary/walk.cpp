#include "panels/summary/walk.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "moriv/review/findings.h"
#include "moriv/review/review.h"

namespace moriv::app::panels::summary {

FindingsWalk findings_walk(const review::Review& review,
                           const review::FindingsFilter& filter,
                           game::NodeKey current) {
    std::optional<FoundCache> none;
    return findings_walk(review, filter, current, none, 0, 0);
}

FindingsWalk findings_walk(const review::Review& review,
                           const review::FindingsFilter& filter,
                           game::NodeKey current,
                           std::optional<FoundCache>& cache,
                           std::uint64_t revision,
                           std::uint64_t analysis,
                           SharedLine shared) {
    const game::Game& g = review.game;
    const game::NodeKey line_end = g.line_end(current);
    const bool fresh = cache && cache->review == &review && cache->revision == revision &&
                       cache->analysis == analysis && cache->filter == filter &&
                       cache->classes == review.config.classes &&
                       cache->settings == review.config.findings && cache->line_end == line_end;
    if (!fresh) {
        FoundCache next{
            &review,  revision, analysis, filter, review.config.classes, review.config.findings,
            line_end, true,     {},       {}};
        review::LineCache own;
        review::LineCache& lines = shared.lines != nullptr ? *shared.lines : own;
        const auto pass =
            lines.pass(g, review.analyses, line_end, shared.revision, review.config.classes);
        const auto found = lines.findings(g, review.analyses, line_end, shared.revision,
                                          review.config.classes, review.config.findings, filter);
        next.line = pass->line;
        next.places = position_places(g, *next.line, *found);
        next.known = pass->analysed;
        cache = std::move(next);
    }
    FindingsWalk out;
    out.line = cache->line;
    out.positions = cache->places;
    // The board's node is on its own line: first looked for where it last stood and beside it,
    // then from the end, where a long game's board usually stands.
    const std::vector<game::NodeKey>& line = *out.line;
    const std::size_t hint = cache->board_hint;
    for (const std::size_t at : {hint, hint + 1, hint - 1}) {
        if (at < line.size() && line[at] == current) {
            out.board = at;
            break;
        }
    }
    for (std::size_t i = line.size(); !out.board && i > 0; --i) {
        if (line[i - 1] == current)
            out.board = i - 1;
    }
    if (out.board)
        cache->board_hint = *out.board;
    out.state.total = static_cast<std::uint32_t>(out.positions.size());
    for (std::size_t k = 0; k < out.positions.size() && out.board; ++k) {
        if (out.positions[k] == *out.board) {
            out.state.at = static_cast<std::uint32_t>(k + 1);
            break;
        }
    }
    out.state.known = cache->known;
    return out;
}

std::vector<std::size_t> places_on(std::span<const game::NodeKey> line,
                                   std::span<const game::NodeKey> nodes) {
    std::vector<std::size_t> out;
    if (nodes.empty() || line.empty())
        return out;
    // The nodes in a table of their own, open addressed, at most half full: a line's node is
    // first tried on one bit of a filter of 16 bits a node, and only the few that pass are
    // looked for in the table. Nothing is allocated per node.
    const std::size_t size = std::bit_ceil(2 * nodes.size());
    const std::size_t bits = std::max<std::size_t>(64, std::bit_ceil(16 * nodes.size()));
    const auto hash = [](game::NodeKey k) {
        const std::uint64_t word = (static_cast<std::uint64_t>(k.version) << 32) | k.index;
        return static_cast<std::size_t>((word * 0x9E3779B97F4A7C15ULL) >> 17);
    };

    struct Slot {
        game::NodeKey key;
        std::size_t place = 0;
        bool used = false;
    };

    std::vector<Slot> table(size);
    std::vector<std::uint64_t> filter(bits / 64, 0);
    const auto slot_of = [&](game::NodeKey k) -> Slot& {
        std::size_t at = hash(k) & (size - 1);
        while (table[at].used && table[at].key != k)
            at = (at + 1) & (size - 1);
        return table[at];
    };
    for (const game::NodeKey n : nodes) {
        Slot& slot = slot_of(n);
        slot = Slot{n, line.size(), true};
        const std::size_t bit = hash(n) & (bits - 1);
        filter[bit / 64] |= std::uint64_t{1} << (bit % 64);
    }
    for (std::size_t i = 0; i < line.size(); ++i) {
        const std::size_t bit = hash(line[i]) & (bits - 1);
        if ((filter[bit / 64] & (std::uint64_t{1} << (bit % 64))) == 0)
            continue;
        if (Slot& slot = slot_of(line[i]); slot.used && slot.place > i)
            slot.place = i;
    }
    for (const game::NodeKey n : nodes) {
        if (const std::size_t at = slot_of(n).place; at < line.size())
            out.push_back(at);
    }
    return out;
}

std::vector<std::size_t> places_along(std::span<const game::NodeKey> path,
                                      std::span<const game::NodeKey> nodes) {
    std::vector<std::size_t> out;
    out.reserve(nodes.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < path.size() && k < nodes.size(); ++i) {
        // A node may come twice in a row (a mistake that is also a highlight).
        while (k < nodes.size() && nodes[k] == path[i]) {
            out.push_back(i);
            ++k;
        }
    }
    // A node out of the path's order, or off it.
    if (k < nodes.size())
        return places_on(path, nodes);
    return out;
}

std::vector<std::size_t> position_places(const game::Game& game,
                                         std::span<const game::NodeKey> line,
                                         std::span<const review::Finding> found) {
    std::vector<std::size_t> out;
    out.reserve(found.size());
    // Where the last finding stood, and how far its place lay from its move number: along a
    // line of moves the next one's place is its move number that far on, and is looked at
    // first, then searched for onwards.
    std::size_t from = 0;
    std::size_t offset = 0;
    for (const review::Finding& f : found) {
        std::size_t at = f.move_number + offset;
        if (at < from || at >= line.size() || line[at] != f.node) {
            at = from;
            while (at < line.size() && line[at] != f.node)
                ++at;
        }
        // Off the line, out of its order or its first node: placed by their positions.
        if (at == 0 || at >= line.size()) {
            std::vector<game::NodeKey> positions;
            for (const review::Finding& each : found) {
                if (const auto parent = game.parent(each.node))
                    positions.push_back(*parent);
            }
            return places_along(line, positions);
        }
        // The position before a move on the line is the line's node before it.
        out.push_back(at - 1);
        from = at;
        offset = at - f.move_number;
    }
    return out;
}

std::optional<game::NodeKey> walk_step(const FindingsWalk& walk, bool forward) {
    if (walk.positions.empty())
        return std::nullopt;
    if (!walk.board)
        return (*walk.line)[forward ? walk.positions.front() : walk.positions.back()];
    const std::size_t b = *walk.board;
    if (forward) {
        for (const std::size_t p : walk.positions) {
            if (p > b)
                return (*walk.line)[p];
        }
        return std::nullopt;
    }
    for (auto it = walk.positions.rbegin(); it != walk.positions.rend(); ++it) {
        if (*it < b)
            return (*walk.line)[*it];
    }
    return std::nullopt;
}

std::optional<game::NodeKey> walk_to(const FindingsWalk& walk, std::uint32_t place) {
    if (place < 1 || place > walk.positions.size())
        return std::nullopt;
    return (*walk.line)[walk.positions[place - 1]];
}

}  // namespace moriv::app::panels::summary
