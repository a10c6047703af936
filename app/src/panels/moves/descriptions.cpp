/*
 * Draws the board around a move that the shape catalogue can describe, and remembers the result.
 * The cache replays a line of moves from a node's position and hands the board it reaches to the
 * diagram builder. That builder asks for the description on the board before the move but reads
 * the stones from the board after it. The cache serves one revision at a time, so a call with
 * another revision drops everything kept.
 */
#include "panels/moves/descriptions.h"

#include <algorithm>
#include <functional>

namespace moriv::app::panels::moves {
namespace {

// A window side that comes this close to an edge is widened to it: a diagram that stops a few
// lines short of the edge hides what the shape means there.
constexpr int EDGE_SNAP = 4;

struct Span {
    std::uint8_t lo = 0;
    std::uint8_t hi = 0;
    bool low_edge = false;
    bool high_edge = false;
};

// Both ends are clamped to the board before they are snapped. On a side of 19, stones from 5 to 14
// with margin 1 give 4 to 15: the low end stays, as 4 is not under 4, while the high end is 3
// short of 18 and becomes 18.
Span span_of(int smallest, int largest, int margin, int size) {
    Span s;
    const int lo = std::max(0, smallest - margin);
    s.low_edge = lo < EDGE_SNAP;
    s.lo = static_cast<std::uint8_t>(s.low_edge ? 0 : lo);
    int hi = std::min(size - 1, largest + margin);
    if (size - 1 - hi < EDGE_SNAP)
        hi = size - 1;
    s.hi = static_cast<std::uint8_t>(hi);
    // Tested after the widening, so it holds whether the window reached the edge or was snapped to
    // it.
    s.high_edge = hi == size - 1;
    return s;
}

game::Board after_move(const game::Board& position,
                       game::Color mover,
                       game::Vertex move,
                       const game::Rules& rules) {
    if (auto p = move.point()) {
        if (auto next = game::board::play(position, mover, *p, rules, {}))
            return std::move(next).value();
    }
    return position;
}

}  // namespace

std::optional<ShapeDiagram> shape_diagram(const game::Board& position,
                                          game::Color mover,
                                          game::Vertex move,
                                          const game::Rules& rules) {
    auto description = game::shapes::describe(position, mover, move);
    if (!description)
        return std::nullopt;
    const auto point = move.point();
    if (!point)
        return std::nullopt;  // a pass has no board around it to draw
    const game::Board after = after_move(position, mover, move, rules);
    const bool entries = !description->pattern_points.empty();
    // A description with pattern points gets a tighter border of one line, others get two.
    const int margin = entries ? 1 : 2;
    int x0 = point->x;
    int x1 = point->x;
    int y0 = point->y;
    int y1 = point->y;
    // The box starts as the move's own point and can only grow, so the move is always inside the
    // window.
    for (const game::Point& s : description->stones) {
        x0 = std::min<int>(x0, s.x);
        x1 = std::max<int>(x1, s.x);
        y0 = std::min<int>(y0, s.y);
        y1 = std::max<int>(y1, s.y);
    }
    const Span columns = span_of(x0, x1, margin, position.width());
    const Span rows = span_of(y0, y1, margin, position.height());
    ShapeDiagram d;
    d.first_column = columns.lo;
    d.last_column = columns.hi;
    d.first_row = rows.lo;
    d.last_row = rows.hi;
    d.edges = {columns.low_edge, rows.low_edge, columns.high_edge, rows.high_edge};
    for (int y = rows.lo; y <= rows.hi; ++y) {
        for (int x = columns.lo; x <= columns.hi; ++x) {
            const game::Point p{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)};
            // The mover's colour is set here rather than read from the board, so the point shows a
            // stone even when the move was refused.
            if (p == *point) {
                d.move_index = d.cells.size();
                d.cells.emplace_back(mover);
            } else {
                d.cells.push_back(game::color_of_stone(after.at(p)));
            }
            const auto& stones = description->stones;
            d.marks.push_back(entries &&
                              std::find(stones.begin(), stones.end(), p) != stones.end());
        }
    }
    d.description = std::move(*description);
    return d;
}

std::vector<game::Point> stones_after(const game::Board& position,
                                      game::Color mover,
                                      game::Vertex move,
                                      const game::Rules& rules,
                                      std::span<const game::Point> points) {
    return game::board::stones_among(after_move(position, mover, move, rules), points, {});
}

std::size_t DescriptionCache::KeyHash::operator()(const Key& k) const {
    std::size_t h = std::hash<game::NodeKey>{}(k.node);
    auto mix = [&h](std::size_t v) {
        h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    };
    // A pass hashes to 0 and the added 1 keeps point (0, 0) apart from it; point (3, 2) gives 1 +
    // 768 + 131072 = 131841.
    auto vertex = [](const game::Vertex& v) -> std::size_t {
        if (auto p = v.point())
            return 1U + (static_cast<std::size_t>(p->x) << 8) +
                   (static_cast<std::size_t>(p->y) << 16);
        return 0;
    };
    for (const game::Vertex& v : k.line)
        mix(vertex(v));
    mix(static_cast<std::size_t>(k.mover));
    mix(vertex(k.move));
    return h;
}

std::optional<ShapeDiagram> DescriptionCache::describe(const game::Game& game,
                                                       std::uint64_t revision,
                                                       game::NodeKey node,
                                                       const std::vector<game::Vertex>& line,
                                                       game::Color mover,
                                                       game::Vertex move) {
    if (revision_ != revision) {
        entries_.clear();
        revision_ = revision;
    }
    Key key{node, line, mover, move};
    // A stored "no description" is a hit too, so such moves are not looked up in the catalogue
    // again.
    if (auto it = entries_.find(key); it != entries_.end())
        return it->second;
    game::Board position = *game.position(node);
    game::Color next = game.to_play(node);
    // The turn changes after every vertex, a pass included.
    for (const game::Vertex& v : line) {
        position = after_move(position, next, v, game.rules());
        next = game::opponent(next);
    }
    auto diagram = shape_diagram(position, mover, move, game.rules());
    ++built_;
    // Checked before inserting, so the map never exceeds the limit; it is emptied whole, with no
    // order of age kept.
    if (entries_.size() >= ENTRY_LIMIT)
        entries_.clear();
    entries_.emplace(std::move(key), diagram);
    return diagram;
}

}  // namespace moriv::app::panels::moves
