#include "panels/graph/physics.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace moriv::app::panels::graph::physics {

namespace {

float length(Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

}  // namespace

float rest_length(const GraphNode& node) {
    return node.kind == GraphNodeKind::LineStone ? 30.0F : 70.0F;
}

void sync(Bodies& state, const std::vector<GraphNode>& nodes) {
    if (state.paths.size() == nodes.size() && state.bodies.size() == nodes.size()) {
        bool same = true;
        for (std::size_t i = 0; i < nodes.size() && same; ++i)
            same = nodes[i].path == state.paths[i];
        if (same)
            return;
    }
    std::unordered_map<MovePath, Body, MovePathHash> old;
    for (std::size_t i = 0; i < state.paths.size() && i < state.bodies.size(); ++i)
        old.emplace(std::move(state.paths[i]), state.bodies[i]);
    state.paths.clear();
    state.bodies.clear();
    std::vector<std::size_t> child_count(nodes.size(), 0);
    std::vector<std::size_t> spawned(nodes.size(), 0);
    for (const GraphNode& node : nodes) {
        if (node.parent && *node.parent < nodes.size())
            ++child_count[*node.parent];
    }
    for (const GraphNode& node : nodes) {
        Body body;
        if (auto it = old.find(node.path); it != old.end()) {
            body = it->second;
            old.erase(it);
        } else if (node.parent && *node.parent < state.bodies.size()) {
            const std::size_t p = *node.parent;
            const Vec2 pp = state.bodies[p].pos;
            float a = 0.0F;
            if (const auto g = nodes[p].parent; g && *g < state.bodies.size()) {
                const Vec2 gp = state.bodies[*g].pos;
                const Vec2 d{pp.x - gp.x, pp.y - gp.y};
                if (length(d) > 0.001F)
                    a = std::atan2(d.y, d.x);
            }
            const float n = static_cast<float>(child_count[p]);
            const float k = static_cast<float>(spawned[p]++);
            const float theta = a + 0.5F * (k - std::max(n - 1.0F, 0.0F) / 2.0F);
            const float rest = rest_length(node);
            body.pos = Vec2{pp.x + rest * std::cos(theta), pp.y + rest * std::sin(theta)};
        }
        state.paths.push_back(node.path);
        state.bodies.push_back(body);
    }
    state.alpha = std::max(state.alpha, 0.3F);
}

std::vector<float> charges(const std::vector<GraphNode>& nodes,
                           const std::vector<std::uint32_t>& in_degrees) {
    std::vector<float> out(nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const std::size_t depth = nodes[i].path.size();
        const float w = depth == 0   ? 2.0F
                        : depth == 1 ? 2.0F
                        : depth == 2 ? 1.4F
                        : depth == 3 ? 1.0F
                                     : 0.6F;
        const std::uint32_t in = i < in_degrees.size() ? in_degrees[i] : 0;
        const float factor =
            in > 65536 ? 3.0F
                       : std::min(1.0F + 0.6F * static_cast<float>(in > 0 ? in - 1 : 0), 3.0F);
        out[i] = factor * w;
    }
    return out;
}

void step(Bodies& state,
          const GraphTree& tree,
          const std::vector<float>& radii,
          const std::vector<std::optional<Vec2>>& targets) {
    const std::size_t n = tree.nodes.size();
    if (state.bodies.size() != n)
        return;
    state.alpha += (state.alpha_target - state.alpha) * 0.0228F;
    const float alpha = state.alpha;
    std::vector<std::pair<std::size_t, std::size_t>> edges;
    for (std::size_t i = 0; i < n; ++i) {
        if (const auto p = tree.nodes[i].parent; p && *p < n)
            edges.emplace_back(*p, i);
    }
    for (const auto& [u, l] : tree.links) {
        if (u < n && l < n)
            edges.emplace_back(u, l);
    }
    std::vector<std::uint32_t> degree(n, 0);
    std::vector<std::uint32_t> in_degree(n, 0);
    for (const auto& [u, l] : edges) {
        degree[u] = std::min<std::uint32_t>(degree[u] + 1, 65535);
        degree[l] = std::min<std::uint32_t>(degree[l] + 1, 65535);
        ++in_degree[l];
    }
    const std::vector<float> charge = charges(tree.nodes, in_degree);
    const auto radius = [&](std::size_t i) {
        return i < radii.size() ? radii[i] : 0.0F;
    };
    std::vector<Vec2> f(n);
    std::vector<Body>& b = state.bodies;

    for (const auto& [u, l] : edges) {
        const Vec2 d{(b[l].pos.x + b[l].vel.x) - (b[u].pos.x + b[u].vel.x),
                     (b[l].pos.y + b[l].vel.y) - (b[u].pos.y + b[u].vel.y)};
        const float len = std::max(length(d), 0.001F);
        float strength = 0.4F;
        float bias = 1.0F;
        if (u != 0) {
            const float du = static_cast<float>(degree[u]);
            const float dl = static_cast<float>(degree[l]);
            strength = 0.6F / std::min(du, dl);
            bias = du / (du + dl);
        }
        const float k = (len - rest_length(tree.nodes[l])) / len * alpha * strength;
        f[l].x -= bias * k * d.x;
        f[l].y -= bias * k * d.y;
        f[u].x += (1.0F - bias) * k * d.x;
        f[u].y += (1.0F - bias) * k * d.y;
    }
    for (std::size_t i = 0; i < n; ++i) {
        const auto p = tree.nodes[i].parent;
        if (!p || *p >= n)
            continue;
        const auto g = tree.nodes[*p].parent;
        if (!g || *g >= n)
            continue;
        const Vec2 d{b[*p].pos.x - b[*g].pos.x, b[*p].pos.y - b[*g].pos.y};
        const float sq = d.x * d.x + d.y * d.y;
        if (sq > 1e-6F) {
            const float len = std::sqrt(sq);
            const float rest = rest_length(tree.nodes[i]);
            const Vec2 aim{b[*p].pos.x + rest * d.x / len, b[*p].pos.y + rest * d.y / len};
            f[i].x += (aim.x - b[i].pos.x) * 0.15F * alpha;
            f[i].y += (aim.y - b[i].pos.y) * 0.15F * alpha;
        }
    }
    if (targets.empty()) {
        std::vector<float> depth_x(n, 0.0F);
        for (std::size_t i = 1; i < n; ++i) {
            const auto p = tree.nodes[i].parent;
            const float base = p && *p < i ? depth_x[*p] : 0.0F;
            depth_x[i] = base + (tree.nodes[i].kind == GraphNodeKind::LineStone ? 75.0F : 175.0F);
        }
        for (std::size_t i = 0; i < n; ++i)
            f[i].x += (depth_x[i] - b[i].pos.x) * 0.2F * alpha;
    } else {
        for (std::size_t i = 0; i < n && i < targets.size(); ++i) {
            if (const auto& t = targets[i]) {
                f[i].x += (t->x - b[i].pos.x) * 0.04F * alpha;
                f[i].y += (t->y - b[i].pos.y) * 0.04F * alpha;
            }
        }
    }
    // Repulsion and collision over every pair, on plain arrays: this loop is the step's cost.
    std::vector<float> px(n);
    std::vector<float> py(n);
    std::vector<float> rad(n);
    std::vector<float> fx(n);
    std::vector<float> fy(n);
    for (std::size_t i = 0; i < n; ++i) {
        px[i] = b[i].pos.x;
        py[i] = b[i].pos.y;
        rad[i] = radius(i);
        fx[i] = f[i].x;
        fy[i] = f[i].y;
    }
    const float strength = 80.0F * 0.5F * alpha;
    for (std::size_t i = 0; i < n; ++i) {
        const float xi = px[i];
        const float yi = py[i];
        const float ci = charge[i];
        const float ri = rad[i];
        float ax = 0.0F;
        float ay = 0.0F;
        for (std::size_t j = i + 1; j < n; ++j) {
            float dx = xi - px[j];
            float dy = yi - py[j];
            if (dx * dx + dy * dy < 1e-6F) {
                // Coincident bodies part along a direction fixed by their indices.
                const double theta = 17.0 * static_cast<double>(j) + 31.0 * static_cast<double>(i);
                dx = static_cast<float>(std::cos(theta)) * 0.1F;
                dy = static_cast<float>(std::sin(theta)) * 0.1F;
            }
            const float q = std::max(dx * dx + dy * dy, 25.0F);
            float k = (ci + charge[j]) * strength / q;
            const float r = ri + rad[j] + 16.0F;
            const float sq = std::sqrt(q);
            if (r > sq)
                k += (r - sq) * 0.25F / sq;
            ax += dx * k;
            ay += dy * k;
            fx[j] -= dx * k;
            fy[j] -= dy * k;
        }
        fx[i] += ax;
        fy[i] += ay;
    }
    for (std::size_t i = 0; i < n; ++i)
        f[i] = Vec2{fx[i], fy[i]};
    for (std::size_t i = 0; i < n; ++i) {
        Body& body = b[i];
        if (body.pinned) {
            body.vel = Vec2{};
            continue;
        }
        body.vel = Vec2{(f[i].x + body.vel.x) * 0.6F, (f[i].y + body.vel.y) * 0.6F};
        body.pos = Vec2{body.pos.x + body.vel.x, body.pos.y + body.vel.y};
        if (i == 0)
            body.pos = Vec2{body.pos.x * 0.8F, body.pos.y * 0.8F};
    }
}

Bodies rebase(const Bodies& old, const MovePath& prefix, Vec2 shift) {
    Bodies out;
    out.alpha = old.alpha;
    out.alpha_target = old.alpha_target;
    for (std::size_t i = 0; i < old.paths.size() && i < old.bodies.size(); ++i) {
        const MovePath& path = old.paths[i];
        if (path.size() < prefix.size() || !std::equal(prefix.begin(), prefix.end(), path.begin()))
            continue;
        out.paths.emplace_back(path.begin() + static_cast<std::ptrdiff_t>(prefix.size()),
                               path.end());
        Body body = old.bodies[i];
        body.pos = Vec2{body.pos.x - shift.x, body.pos.y - shift.y};
        out.bodies.push_back(body);
    }
    return out;
}

bool at_rest(const Bodies& state) {
    return state.alpha_target == 0.0F && state.alpha < 0.001F;
}

}  // namespace moriv::app::panels::graph::physics
