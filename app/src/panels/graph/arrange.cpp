#include "panels/graph/arrange.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace moriv::app::panels::graph {

namespace {

// Each node's children: parent links first, then the tree's links.
std::vector<std::vector<std::size_t>> child_lists(const GraphTree& tree) {
    const std::size_t n = tree.nodes.size();
    std::vector<std::vector<std::size_t>> children(n);
    for (std::size_t i = 0; i < n; ++i) {
        if (const auto p = tree.nodes[i].parent; p && *p < n)
            children[*p].push_back(i);
    }
    for (const auto& [u, l] : tree.links) {
        if (u < n && l < n)
            children[u].push_back(l);
    }
    return children;
}

// Total order on floats (NaN sorts after every number), for sorting keys.
bool total_less(float a, float b) {
    if (std::isnan(a) || std::isnan(b))
        return !std::isnan(a) && std::isnan(b);
    return a < b;
}

}  // namespace

namespace arrange {

std::vector<std::uint32_t> columns(const GraphTree& tree) {
    const std::size_t n = tree.nodes.size();
    std::vector<std::optional<std::uint32_t>> col(n);
    if (n > 0) {
        const auto children = child_lists(tree);
        col[0] = 0;
        std::vector<std::size_t> frontier{0};
        for (std::uint32_t s = 1; !frontier.empty(); ++s) {
            std::vector<std::size_t> next;
            for (const std::size_t at : frontier) {
                for (const std::size_t c : children[at]) {
                    if (!col[c]) {
                        col[c] = s;
                        next.push_back(c);
                    }
                }
            }
            frontier = std::move(next);
        }
    }
    std::vector<std::uint32_t> out(n);
    for (std::size_t i = 0; i < n; ++i)
        out[i] = col[i] ? *col[i] : static_cast<std::uint32_t>(tree.nodes[i].path.size());
    return out;
}

void place_layer(const std::vector<float>& radii,
                 const std::vector<std::size_t>& layer,
                 const std::vector<std::vector<std::size_t>>& neighbours,
                 std::vector<float>& y) {
    if (layer.empty())
        return;
    std::vector<float> displacement(layer.size(), 0.0F);
    for (std::size_t k = 0; k < layer.size(); ++k) {
        const std::size_t node = layer[k];
        std::optional<float> desired;
        if (!neighbours[node].empty()) {
            float sum = 0.0F;
            for (const std::size_t m : neighbours[node])
                sum += y[m];
            desired = sum / static_cast<float>(neighbours[node].size());
        }
        float placed = 0.0F;
        if (k == 0) {
            placed = desired.value_or(0.0F);
        } else {
            const std::size_t prev = layer[k - 1];
            const float lowest = y[prev] + radii[prev] + radii[node] + 8.0F;
            if (!desired)
                placed = lowest;
            else if (std::isnan(lowest))
                placed = *desired;
            else
                placed = std::max(*desired, lowest);
        }
        y[node] = placed;
        displacement[k] = desired ? placed - *desired : 0.0F;
    }
    float mean = 0.0F;
    for (const float d : displacement)
        mean += d;
    mean /= static_cast<float>(layer.size());
    for (const std::size_t node : layer)
        y[node] -= mean;
}

std::vector<float> rows(const GraphTree& tree,
                        const std::vector<float>& radii,
                        const std::vector<std::uint32_t>& columns) {
    const std::size_t n = tree.nodes.size();
    std::vector<float> y(n, 0.0F);
    if (n == 0)
        return y;
    const std::uint32_t v = *std::max_element(columns.begin(), columns.end());
    std::vector<std::vector<std::size_t>> layers(v + 1);
    for (std::size_t i = 0; i < n; ++i)
        layers[columns[i]].push_back(i);
    std::vector<std::vector<std::size_t>> up(n);
    std::vector<std::vector<std::size_t>> down(n);
    const auto add_edge = [&](std::size_t u, std::size_t l) {
        if (u < n && l < n && columns[u] < columns[l]) {
            up[l].push_back(u);
            down[u].push_back(l);
        }
    };
    for (std::size_t i = 0; i < n; ++i) {
        if (const auto p = tree.nodes[i].parent)
            add_edge(*p, i);
    }
    for (const auto& [u, l] : tree.links)
        add_edge(u, l);

    std::vector<float> position(n, 0.0F);
    const auto renumber = [&](const std::vector<std::size_t>& layer) {
        for (std::size_t k = 0; k < layer.size(); ++k)
            position[layer[k]] = static_cast<float>(k);
    };
    for (const auto& layer : layers)
        renumber(layer);
    const auto sweep = [&](std::vector<std::size_t>& layer,
                           const std::vector<std::vector<std::size_t>>& lists) {
        std::vector<std::pair<float, std::size_t>> keyed;
        for (const std::size_t node : layer) {
            float key = position[node];
            if (!lists[node].empty()) {
                float sum = 0.0F;
                for (const std::size_t m : lists[node])
                    sum += position[m];
                key = sum / static_cast<float>(lists[node].size());
            }
            keyed.emplace_back(key, node);
        }
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto& a, const auto& b) { return total_less(a.first, b.first); });
        for (std::size_t k = 0; k < keyed.size(); ++k)
            layer[k] = keyed[k].second;
        renumber(layer);
    };
    for (int pass = 0; pass < 2; ++pass) {
        for (std::uint32_t c = 1; c <= v; ++c)
            sweep(layers[c], up);
        for (std::uint32_t c = v; c-- > 0;)
            sweep(layers[c], down);
    }
    for (std::uint32_t c = 1; c <= v; ++c)
        place_layer(radii, layers[c], up, y);
    for (int pass = 0; pass < 2; ++pass) {
        for (std::uint32_t c = v; c-- > 0;)
            place_layer(radii, layers[c], down, y);
        for (std::uint32_t c = 1; c <= v; ++c)
            place_layer(radii, layers[c], up, y);
    }
    const float root = y[0];
    for (float& value : y)
        value -= root;
    return y;
}

std::vector<Vec2> layered(const GraphTree& tree, const std::vector<float>& radii) {
    const auto col = columns(tree);
    const auto y = rows(tree, radii, col);
    std::vector<Vec2> out(tree.nodes.size());
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = Vec2{static_cast<float>(col[i]) * 80.0F, y[i]};
    return out;
}

std::vector<Vec2> radial(const GraphTree& tree, const std::vector<float>& radii) {
    const std::size_t n = tree.nodes.size();
    if (n <= 1)
        return std::vector<Vec2>(n);
    const auto col = columns(tree);
    const auto y = rows(tree, radii, col);
    const float rmax = radii.empty() ? 0.0F : *std::max_element(radii.begin(), radii.end());
    const float lo = *std::min_element(y.begin(), y.end());
    const float hi = *std::max_element(y.begin(), y.end());
    const float span = hi - lo + 2.0F * rmax + 8.0F;
    constexpr float TAU = 2.0F * std::numbers::pi_v<float>;
    std::vector<float> angle(n);
    for (std::size_t i = 0; i < n; ++i)
        angle[i] = (y[i] - lo) / span * TAU;
    const std::uint32_t v = *std::max_element(col.begin(), col.end());
    std::vector<float> ring(v + 1, 0.0F);
    for (std::uint32_t c = 1; c <= v; ++c) {
        std::vector<float> a;
        for (std::size_t i = 0; i < n; ++i) {
            if (col[i] == c)
                a.push_back(angle[i]);
        }
        std::sort(a.begin(), a.end(), total_less);
        float gap = TAU;
        if (a.size() >= 2) {
            gap = a.front() - a.back() + TAU;
            for (std::size_t k = 1; k < a.size(); ++k)
                gap = std::min(gap, a[k] - a[k - 1]);
            gap = std::max(gap, 0.001F);
        }
        ring[c] = std::max(ring[c - 1] + 60.0F,
                           std::min((2.0F * rmax + 8.0F) / gap, ring[c - 1] + 360.0F));
    }
    std::vector<Vec2> out(n);
    for (std::size_t i = 1; i < n; ++i) {
        const float a = angle[i] - std::numbers::pi_v<float> / 2.0F;
        out[i] = Vec2{ring[col[i]] * std::cos(a), ring[col[i]] * std::sin(a)};
    }
    return out;
}

std::vector<Vec2> board(const GraphTree& tree, std::uint8_t width, std::uint8_t height) {
    const std::size_t n = tree.nodes.size();
    std::vector<Vec2> out(n);
    std::vector<std::pair<std::pair<std::int32_t, std::int32_t>, std::uint32_t>> seen;
    const auto whole = [](float f) -> std::int32_t {
        if (std::isnan(f))
            return 0;
        const double r = std::round(static_cast<double>(f));
        return static_cast<std::int32_t>(
            std::clamp(r, static_cast<double>(std::numeric_limits<std::int32_t>::min()),
                       static_cast<double>(std::numeric_limits<std::int32_t>::max())));
    };
    const float cx = (static_cast<float>(width) - 1.0F) / 2.0F;
    const float cy = (static_cast<float>(height) - 1.0F) / 2.0F;
    for (std::size_t i = 0; i < n; ++i) {
        const GraphNode& node = tree.nodes[i];
        Vec2 base;
        if (node.is_stone()) {
            base = Vec2{(static_cast<float>(node.move.x) - cx) * BOARD_CELL,
                        (static_cast<float>(node.move.y) - cy) * BOARD_CELL};
        } else if (node.parent && *node.parent < i) {
            base = out[*node.parent];
            base.y += 22.0F;
        }
        const std::pair<std::int32_t, std::int32_t> key{whole(base.x), whole(base.y)};
        std::uint32_t count = 0;
        auto it =
            std::find_if(seen.begin(), seen.end(), [&](const auto& e) { return e.first == key; });
        if (it == seen.end()) {
            seen.emplace_back(key, 1);
        } else {
            count = it->second++;
        }
        const float k = static_cast<float>(count);
        const float r = std::sqrt(k) * 9.68F;
        out[i] = Vec2{base.x + r * std::cos(2.4F * k), base.y + r * std::sin(2.4F * k)};
    }
    return out;
}

}  // namespace arrange

std::vector<Vec2> curve_points(const std::array<Vec2, 4>& p,
                               int first,
                               int last,
                               std::optional<Vec2> end) {
    std::vector<Vec2> out;
    for (int k = first; k <= last; ++k) {
        const float t = static_cast<float>(k) / 16.0F;
        const float u = 1.0F - t;
        const float a = u * u * u;
        const float b = 3.0F * t * u * u;
        const float c = 3.0F * t * t * u;
        const float d = t * t * t;
        out.push_back(Vec2{a * p[0].x + b * p[1].x + c * p[2].x + d * p[3].x,
                           a * p[0].y + b * p[1].y + c * p[2].y + d * p[3].y});
    }
    if (end)
        out.push_back(*end);
    return out;
}

std::vector<std::size_t> link_order(const std::vector<std::uint8_t>& classes) {
    std::vector<std::size_t> order(classes.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return classes[a] < classes[b]; });
    return order;
}

std::vector<std::size_t> node_order(const GraphTree& tree) {
    std::vector<std::size_t> order(tree.nodes.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return tree.nodes[a].path.size() > tree.nodes[b].path.size();
    });
    return order;
}

}  // namespace moriv::app::panels::graph
