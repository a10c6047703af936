/*
 * Traces the border of a set of board points as closed loops, paints those loops with rounded
 * corners, and separately counts the distinct chains a set of points touches. Tracing works on
 * whole numbers: point (x, y) is the unit square from (x, y) to (x + 1, y + 1), and only
 * group_outlines shifts and scales this to the screen. Edges are directed so that the covered
 * square lies on the right of the direction of travel, and the turning rule in build depends on
 * that.
 */
#include "board/outline.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace moriv::app::board {
namespace outline {
namespace {

int sign(std::int32_t v) {
    return (v > 0) - (v < 0);
}

}  // namespace

// A vertex is a corner when the direction of travel changes there. Indices wrap around because the
// loop is closed; adding n before subtracting 1 keeps the unsigned index from underflowing at 0.
bool is_corner(const Loop& loop, std::size_t i) {
    const std::size_t n = loop.size();
    const Vertex& prev = loop[(i + n - 1) % n];
    const Vertex& at = loop[i];
    const Vertex& next = loop[(i + 1) % n];
    return sign(at.x - prev.x) != sign(next.x - at.x) || sign(at.y - prev.y) != sign(next.y - at.y);
}

std::vector<Loop> build(const std::vector<game::Point>& points) {
    // The set drops duplicate points and fixes the order, so the result does not depend on how the
    // input was arranged.
    std::set<Vertex> cells;
    for (const game::Point p : points)
        cells.insert(Vertex{p.x, p.y});
    // The edge map: start vertex to the ends of its edges, in insertion order.
    std::map<Vertex, std::vector<Vertex>> edges;
    auto add = [&](Vertex a, Vertex b) {
        edges[a].push_back(b);
    };
    for (const Vertex c : cells) {
        const std::int32_t x = c.x;
        const std::int32_t y = c.y;
        // A side becomes an edge only where the neighbour is absent, so sides shared by two
        // squares vanish. The point (3,3) alone gives (3,3), (4,3), (4,4), (3,4), clockwise on
        // screen; the border of a hole runs the other way.
        if (!cells.contains(Vertex{x, y - 1}))
            add({x, y}, {x + 1, y});
        if (!cells.contains(Vertex{x + 1, y}))
            add({x + 1, y}, {x + 1, y + 1});
        if (!cells.contains(Vertex{x, y + 1}))
            add({x + 1, y + 1}, {x, y + 1});
        if (!cells.contains(Vertex{x - 1, y}))
            add({x, y + 1}, {x, y});
    }
    std::vector<Loop> out;
    // Each pass uses up the edges of one loop, so separate groups and holes come out as loops of
    // their own.
    while (!edges.empty()) {
        const Vertex start = edges.begin()->first;
        Loop loop{start};
        Vertex at = start;
        Vertex step{0, 0};
        bool first = true;
        while (true) {
            auto found = edges.find(at);
            if (found == edges.end())
                break;
            std::vector<Vertex>& ends = found->second;
            std::size_t pick = 0;
            // Two edges leave a vertex where two squares meet only diagonally. For (0,0) and
            // (1,1), arriving at (1,1) from (1,0) has step (0,1); the right turn (-1,0) leads to
            // (0,1) and stays with the first square, so the two get separate outlines.
            if (!first && ends.size() > 1) {
                // A right-hand turn on screen: the direction (-dy, dx) of the arriving step.
                for (std::size_t k = 0; k < ends.size(); ++k) {
                    if (sign(ends[k].x - at.x) == sign(-step.y) &&
                        sign(ends[k].y - at.y) == sign(step.x)) {
                        pick = k;
                        break;
                    }
                }
            }
            const Vertex next = ends[pick];
            // The edge is consumed as it is walked, so it cannot be used twice, and an emptied
            // entry has to go or the outer loop would never end. `ends` refers into that entry and
            // is not to be used after the erase.
            ends.erase(ends.begin() + static_cast<std::ptrdiff_t>(pick));
            if (ends.empty())
                edges.erase(found);
            step = Vertex{next.x - at.x, next.y - at.y};
            first = false;
            at = next;
            // The start is not stored a second time; a loop closes from its last vertex to its
            // first.
            if (at == start)
                break;
            loop.push_back(at);
        }
        // Drops vertices in the middle of straight runs: two squares side by side go from six
        // vertices to four. The corners go to a separate list because is_corner needs the
        // untouched neighbours.
        if (loop.size() >= 4) {
            Loop corners;
            for (std::size_t i = 0; i < loop.size(); ++i) {
                if (is_corner(loop, i))
                    corners.push_back(loop[i]);
            }
            loop = std::move(corners);
        }
        out.push_back(std::move(loop));
    }
    return out;
}

}  // namespace outline

void group_outlines(ImDrawList& dl,
                    const game::BoardGeometry& g,
                    const std::vector<game::Point>& points) {
    const float s = g.cell;
    // The upper limit of 0.4 of a cell wins over the 2-pixel minimum. A side is at least one cell
    // long, so the roundings at its two ends take up at most 0.8 of it and never cross.
    const float r = std::min(0.4F * s, std::max(0.3F * s, 2.0F));
    const float w = std::clamp(0.1F * s, 2.0F, 4.0F);
    const ImU32 col = IM_COL32(0x1E, 0x88, 0xE5, 255);
    auto screen = [&](outline::Vertex v) {
        // Board points lie at the centres of the unit squares, so vertex (3,3) is drawn at (2.5,
        // 2.5).
        const game::Vec2 p = game::geometry::to_screen(
            g, game::Vec2{static_cast<float>(v.x) - 0.5F, static_cast<float>(v.y) - 0.5F});
        return ImVec2(p.x, p.y);
    };
    auto towards = [](ImVec2 from, ImVec2 to) {
        const ImVec2 d(to.x - from.x, to.y - from.y);
        const float length = std::hypot(d.x, d.y);
        return length > 0.0F ? ImVec2(d.x / length, d.y / length) : d;
    };
    for (const outline::Loop& loop : outline::build(points)) {
        const std::size_t n = loop.size();
        if (n < 2)
            continue;
        std::vector<ImVec2> path;
        path.reserve(n * 5);
        for (std::size_t i = 0; i < n; ++i) {
            const ImVec2 c = screen(loop[i]);
            const ImVec2 d1 = towards(c, screen(loop[(i + n - 1) % n]));
            const ImVec2 d2 = towards(c, screen(loop[(i + 1) % n]));
            const ImVec2 v(c.x + r * d1.x, c.y + r * d1.y);
            const ImVec2 u(c.x + r * d2.x, c.y + r * d2.y);
            // Five samples of a quadratic curve from v to u with the corner c as its control
            // point; at t = 0.5 the weights are 0.25, 0.5 and 0.25. The straight sides need no
            // points of their own, since the closed polyline joins one corner's u to the next
            // corner's v.
            for (const float t : {0.0F, 0.25F, 0.5F, 0.75F, 1.0F}) {
                const float a = (1 - t) * (1 - t);
                const float b = 2 * t * (1 - t);
                const float e = t * t;
                path.emplace_back(a * v.x + b * c.x + e * u.x, a * v.y + b * c.y + e * u.y);
            }
        }
        dl.AddPolyline(path.data(), static_cast<int>(path.size()), col, ImDrawFlags_Closed, w);
    }
}

std::size_t chain_set(const game::Board& board, const std::vector<game::Point>& points) {
    std::set<game::Point> covered;
    std::size_t count = 0;
    for (const game::Point p : points) {
        // A point of a chain already counted is skipped, so several points on one chain add 1 in
        // total.
        if (!board.on_board(p) || covered.contains(p))
            continue;
        const std::vector<game::Point> chain = game::board::chain_at(board, p);
        if (chain.empty())
            continue;
        covered.insert(chain.begin(), chain.end());
        ++count;
    }
    return count;
}

}  // namespace moriv::app::board
