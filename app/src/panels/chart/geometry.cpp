#include "panels/chart/geometry.h"

#include <algorithm>
#include <cmath>

namespace moriv::app::panels::chart {

std::vector<float> run_secants(std::span<const float> run) {
    std::vector<float> d;
    if (run.size() < 2)
        return d;
    d.reserve(run.size() - 1);
    for (std::size_t k = 0; k + 1 < run.size(); ++k)
        d.push_back(run[k + 1] - run[k]);
    return d;
}

std::vector<float> run_tangents(std::span<const float> run, std::span<const float> secants) {
    const std::size_t m = run.size();
    std::vector<float> t(m, 0.0F);
    if (m < 2 || secants.size() + 1 != m)
        return t;
    t[0] = secants[0];
    t[m - 1] = secants[m - 2];
    for (std::size_t k = 1; k + 1 < m; ++k)
        t[k] = limited_tangent(secants[k - 1], secants[k]);
    return t;
}

std::vector<Polyline> smooth_runs(std::span<const std::optional<float>> values,
                                  std::uint32_t samples,
                                  std::size_t offset) {
    std::vector<Polyline> out;
    smooth_each(
        values.size(), [&](std::size_t i) { return values[i]; }, samples, offset,
        [&]() { out.emplace_back(); }, [&](Vec2 p) { out.back().push_back(p); });
    return out;
}

std::vector<LevelSegment> split_at_level(std::span<const Polyline> lines, float level) {
    std::vector<LevelSegment> out;
    for (const Polyline& line : lines) {
        for (std::size_t k = 0; k + 1 < line.size(); ++k) {
            const Vec2 p = line[k];
            const Vec2 q = line[k + 1];
            const float a = p.y - level;
            const float b = q.y - level;
            if (a * b < 0.0F) {
                const Vec2 c{p.x + (q.x - p.x) * a / (a - b), level};
                out.push_back(LevelSegment{p, c, a > 0.0F});
                out.push_back(LevelSegment{c, q, b > 0.0F});
            } else if (a == 0.0F && b == 0.0F) {
                continue;
            } else {
                out.push_back(LevelSegment{p, q, a + b > 0.0F});
            }
        }
    }
    return out;
}

std::vector<std::pair<std::size_t, AreaCount>> present_areas(
    std::span<const std::optional<AreaCount>> areas, std::size_t first, std::size_t end) {
    std::vector<std::pair<std::size_t, AreaCount>> out;
    for (std::size_t i = first; i < std::min(end, areas.size()); ++i) {
        if (areas[i])
            out.emplace_back(i, *areas[i]);
    }
    return out;
}

std::uint32_t samples_per_move(float plot_width, float visible_moves) {
    const float raw = std::ceil(plot_width / std::max(visible_moves, 1.0F) / 3.0F);
    if (!(raw >= 2.0F))
        return 2;
    return static_cast<std::uint32_t>(std::min(raw, 16.0F));
}

namespace render {

std::vector<Vec2> bar_points(float left,
                             float right,
                             std::uint32_t count,
                             float first,
                             float last,
                             float base,
                             float scale,
                             float top,
                             float bottom,
                             std::span<const std::pair<std::uint32_t, float>> entries) {
    std::vector<Vec2> out;
    out.reserve(entries.size());
    const float span = last - first;
    for (const auto& [index, value] : entries) {
        float x = (left + right) / 2.0F;
        if (count >= 2 && span > 0.0F) {
            const float i = static_cast<float>(std::min(index, count - 1));
            x = left + (right - left) * (i - first) / span;
        }
        const float k = std::clamp((base - value) / std::max(scale, 1.0F), 0.0F, 1.0F);
        out.push_back(Vec2{x, bottom - (bottom - top) * k});
    }
    return out;
}

Vec2 mark_position(const PlotFrame& strip, std::size_t i, std::uint8_t side) {
    const std::size_t n = strip.count > 0 ? strip.count - 1 : 0;
    const float span = strip.end - strip.start;
    float x = (strip.left + strip.right) / 2.0F;
    if (strip.count >= 2 && span > 0.0F) {
        const float p = static_cast<float>(std::min(i, n));
        x = strip.left + (strip.right - strip.left) * (p - strip.start) / span;
    }
    const float h = strip.bottom - strip.top;
    const float y = strip.top + (side == PLAYER_BLACK ? 0.28F : 0.72F) * h;
    return Vec2{x, y};
}

float mark_radius(const ChartMark& mark) {
    if (mark.kind == MARK_HIGHLIGHT)
        return 3.5F;
    if (mark.class_index <= 5)
        return 2.0F + 0.6F * static_cast<float>(5 - mark.class_index);
    return 2.0F;
}

Rgba class_colour(std::span<const Rgba> colours, std::uint8_t class_index) {
    if (colours.empty())
        return NO_CLASS_GRAY;
    return colours[std::min<std::size_t>(class_index, colours.size() - 1)];
}

Rgba mark_colour(const ChartMark& mark, std::span<const Rgba> colours) {
    return mark.kind == MARK_HIGHLIGHT ? HIGHLIGHT_GOLD : class_colour(colours, mark.class_index);
}

std::optional<std::size_t> mark_at(const PlotFrame& strip,
                                   const ChartSeries& series,
                                   Vec2 pointer) {
    std::optional<std::size_t> best;
    float best_d2 = 0;
    // Nearer than the nearest so far, or as near and earlier in the line.
    const auto consider = [&](std::size_t i) {
        const ChartMark& m = series.marks[i];
        const auto fi = static_cast<float>(i);
        if (m.player == NO_PLAYER || fi < strip.start || fi > strip.end)
            return;
        const Vec2 c = mark_position(strip, i, m.player);
        const float dx = c.x - pointer.x;
        const float dy = c.y - pointer.y;
        const float d2 = dx * dx + dy * dy;
        if (!best || d2 < best_d2 || (d2 == best_d2 && i < *best)) {
            best = i;
            best_d2 = d2;
        }
    };
    // Whether a mark this far across, or farther, can be no nearer than the nearest so far.
    const auto beyond = [&](float across) {
        return best && across > 0.0F && across * across > best_d2;
    };
    const std::size_t count = series.marks.size();
    const float span = strip.end - strip.start;
    const float width = strip.right - strip.left;
    if (strip.count < 2 || !(span > 0.0F) || !(width > 0.0F) || !std::isfinite(pointer.x) ||
        !std::isfinite(pointer.y)) {
        for (std::size_t i = 0; i < count; ++i)
            consider(i);
        return best;
    }
    // The marks stand left to right in line order: from the move under the pointer outwards,
    // each way until the distance across alone passes the nearest found, so that the work
    // is that of the marks near the pointer and not of the whole line.
    const float first = std::max(0.0F, std::ceil(strip.start));
    const float last = std::min(static_cast<float>(count) - 1.0F, std::floor(strip.end));
    if (count == 0 || first > last)
        return std::nullopt;
    const float under = strip.start + (pointer.x - strip.left) / width * span;
    const auto from = static_cast<std::size_t>(std::clamp(std::round(under), first, last));
    const auto to = static_cast<std::size_t>(last);
    for (std::size_t i = from; i <= to; ++i) {
        if (beyond(mark_position(strip, i, PLAYER_BLACK).x - pointer.x))
            break;
        consider(i);
    }
    for (std::size_t i = from; i > 0 && static_cast<float>(i - 1) >= first; --i) {
        if (beyond(pointer.x - mark_position(strip, i - 1, PLAYER_BLACK).x))
            break;
        consider(i - 1);
    }
    return best;
}

std::optional<Vec2> glow_position(const PlotFrame& strip,
                                  const ChartSeries& series,
                                  std::size_t current) {
    const std::size_t j = current + 1;
    if (j >= series.marks.size())
        return std::nullopt;
    const ChartMark& m = series.marks[j];
    const auto fj = static_cast<float>(j);
    if (m.player == NO_PLAYER || fj < strip.start || fj > strip.end)
        return std::nullopt;
    return mark_position(strip, j, m.player);
}

}  // namespace render
}  // namespace moriv::app::panels::chart
