#include "panels/summary/walk.h"

#include <unordered_map>

#include "moriv/review/findings.h"
#include "moriv/review/review.h"

namespace moriv::app::panels::summary {

FindingsWalk findings_walk(const review::Review& review,
                           const review::FindingsFilter& filter,
                           game::NodeKey current) {
    FindingsWalk out;
    const game::Game& g = review.game;
    out.line = review::focus_line(g, current);
    std::unordered_map<game::NodeKey, std::size_t> place;
    place.reserve(out.line.size());
    for (std::size_t i = 0; i < out.line.size(); ++i)
        place.emplace(out.line[i], i);
    if (auto it = place.find(current); it != place.end())
        out.board = it->second;
    const auto found = review::findings(g, review.analyses, current, review.config.classes,
                                        review.config.findings, filter);
    for (const review::Finding& f : found) {
        const auto parent = g.parent(f.node);
        if (!parent)
            continue;
        if (auto it = place.find(*parent); it != place.end())
            out.positions.push_back(it->second);
    }
    out.state.total = static_cast<std::uint32_t>(out.positions.size());
    for (std::size_t k = 0; k < out.positions.size() && out.board; ++k) {
        if (out.positions[k] == *out.board) {
            out.state.at = static_cast<std::uint32_t>(k + 1);
            break;
        }
    }
    out.state.known = true;
    for (const game::NodeKey n : out.line) {
        const auto a = review.analyses.find(n);
        if (a == review.analyses.end() || !a->second.root) {
            out.state.known = false;
            break;
        }
    }
    return out;
}

std::optional<game::NodeKey> walk_step(const FindingsWalk& walk, bool forward) {
    if (walk.positions.empty())
        return std::nullopt;
    if (!walk.board)
        return walk.line[forward ? walk.positions.front() : walk.positions.back()];
    const std::size_t b = *walk.board;
    if (forward) {
        for (const std::size_t p : walk.positions) {
            if (p > b)
                return walk.line[p];
        }
        return std::nullopt;
    }
    for (auto it = walk.positions.rbegin(); it != walk.positions.rend(); ++it) {
        if (*it < b)
            return walk.line[*it];
    }
    return std::nullopt;
}

std::optional<game::NodeKey> walk_to(const FindingsWalk& walk, std::uint32_t place) {
    if (place < 1 || place > walk.positions.size())
        return std::nullopt;
    return walk.line[walk.positions[place - 1]];
}

}  // namespace moriv::app::panels::summary
