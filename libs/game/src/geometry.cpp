#include "moriv/game/geometry.h"

#include <algorithm>
#include <cmath>

namespace moriv::game::geometry {

namespace {

// Board coordinates to displayed grid coordinates: mirror first, then the quarter turns.
Vec2 to_grid(const BoardGeometry& g, Vec2 b) {
    const float c = static_cast<float>(g.columns) - 1.0F;
    const float r = static_cast<float>(g.rows) - 1.0F;
    const float x = g.mirrored ? c - b.x : b.x;
    switch (g.turns & 3U) {
        case 1:
            return {r - b.y, x};
        case 2:
            return {c - x, r - b.y};
        case 3:
            return {b.y, c - x};
        default:
            return {x, b.y};
    }
}

// The inverse of to_grid: undo the turns, then the mirror.
Vec2 from_grid(const BoardGeometry& g, Vec2 grid) {
    const float c = static_cast<float>(g.columns) - 1.0F;
    const float r = static_cast<float>(g.rows) - 1.0F;
    Vec2 unturned;
    switch (g.turns & 3U) {
        case 1:
            unturned = {grid.y, r - grid.x};
            break;
        case 2:
            unturned = {c - grid.x, r - grid.y};
            break;
        case 3:
            unturned = {c - grid.y, grid.x};
            break;
        default:
            unturned = grid;
            break;
    }
    if (g.mirrored)
        unturned.x = c - unturned.x;
    return unturned;
}

// Rounds half away from zero and keeps the result in [lo, hi]; NaN gives lo.
int round_clamped(float v, int lo, int hi) {
    if (!(v == v))
        return lo;
    const float r = std::round(v);
    if (r <= static_cast<float>(lo))
        return lo;
    if (r >= static_cast<float>(hi))
        return hi;
    return static_cast<int>(r);
}

// Within half a cell of the grid's outer lines.
bool inside_border(const BoardGeometry& g, Vec2 b) {
    const float c = static_cast<float>(g.columns) - 1.0F;
    const float r = static_cast<float>(g.rows) - 1.0F;
    return b.x >= -0.5F && b.x <= c + 0.5F && b.y >= -0.5F && b.y <= r + 0.5F;
}

Point snap(const BoardGeometry& g, Vec2 b) {
    const int c = std::max(0, static_cast<int>(g.columns) - 1);
    const int r = std::max(0, static_cast<int>(g.rows) - 1);
    return Point{static_cast<std::uint8_t>(round_clamped(b.x, 0, c)),
                 static_cast<std::uint8_t>(round_clamped(b.y, 0, r))};
}

}  // namespace

std::optional<BoardGeometry> fit(Rect r,
                                 std::uint8_t columns,
                                 std::uint8_t rows,
                                 bool with_margin) {
    if (columns == 0 || rows == 0)
        return std::nullopt;
    const float w = r.max_x - r.min_x;
    const float h = r.max_y - r.min_y;
    if (!std::isfinite(w) || !(w > 0.0F) || !std::isfinite(h) || !(h > 0.0F))
        return std::nullopt;
    const float extra = with_margin ? 2.0F : 0.0F;
    const float cell =
        std::min(w / (static_cast<float>(columns) + extra), h / (static_cast<float>(rows) + extra));
    if (!std::isfinite(cell) || !(cell > 0.0F))
        return std::nullopt;
    const float margin = with_margin ? cell : 0.0F;
    const float board_w = static_cast<float>(columns) * cell + 2.0F * margin;
    const float board_h = static_cast<float>(rows) * cell + 2.0F * margin;
    const float cx = (r.min_x + r.max_x) / 2.0F;
    const float cy = (r.min_y + r.max_y) / 2.0F;
    BoardGeometry g;
    g.rect =
        Rect{cx - board_w / 2.0F, cy - board_h / 2.0F, cx + board_w / 2.0F, cy + board_h / 2.0F};
    g.origin = Vec2{g.rect.min_x + margin + cell / 2.0F, g.rect.min_y + margin + cell / 2.0F};
    g.cell = cell;
    g.columns = columns;
    g.rows = rows;
    g.mirrored = false;
    g.turns = 0;
    return g;
}

Vec2 to_screen(const BoardGeometry& g, Vec2 board) {
    const Vec2 grid = to_grid(g, board);
    return {g.origin.x + grid.x * g.cell, g.origin.y + grid.y * g.cell};
}

Vec2 point_center(const BoardGeometry& g, Point p) {
    return to_screen(g, Vec2{static_cast<float>(p.x), static_cast<float>(p.y)});
}

Vec2 from_screen(const BoardGeometry& g, Vec2 screen) {
    const Vec2 grid{(screen.x - g.origin.x) / g.cell, (screen.y - g.origin.y) / g.cell};
    return from_grid(g, grid);
}

std::optional<Point> point_at(const BoardGeometry& g, Vec2 screen) {
    const Vec2 b = from_screen(g, screen);
    const float x = std::round(b.x);
    const float y = std::round(b.y);
    // Comparisons with NaN are false, so a degenerate geometry gives no point.
    if (!(x >= 0.0F && x < static_cast<float>(g.columns)))
        return std::nullopt;
    if (!(y >= 0.0F && y < static_cast<float>(g.rows)))
        return std::nullopt;
    return Point{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)};
}

Point orient_point(const BoardGeometry& g, std::uint8_t u, std::uint8_t v) {
    const Vec2 b = from_grid(g, Vec2{static_cast<float>(u), static_cast<float>(v)});
    return Point{static_cast<std::uint8_t>(round_clamped(b.x, 0, 255)),
                 static_cast<std::uint8_t>(round_clamped(b.y, 0, 255))};
}

std::optional<Region> region_between(const BoardGeometry& g, Vec2 a, Vec2 b) {
    if (g.columns == 0 || g.rows == 0)
        return std::nullopt;
    const Vec2 ba = from_screen(g, a);
    const Vec2 bb = from_screen(g, b);
    if (!inside_border(g, ba) && !inside_border(g, bb))
        return std::nullopt;
    return region::spanning(snap(g, ba), snap(g, bb));
}

std::vector<Point> points_along(const BoardGeometry& g, Vec2 a, Vec2 b) {
    std::vector<Point> out;
    if (g.columns == 0 || g.rows == 0)
        return out;
    // The cap keeps a stroke across a huge or broken geometry from costing more than a few
    // thousand conversions.
    constexpr double MAX_STEPS = 10000.0;
    const double step = 0.25 * static_cast<double>(g.cell);
    std::size_t n = 0;
    if (step > 0.0) {
        const double dx = static_cast<double>(b.x) - static_cast<double>(a.x);
        const double dy = static_cast<double>(b.y) - static_cast<double>(a.y);
        const double steps = std::ceil(std::hypot(dx, dy) / step);
        // NaN and infinity fail the first test and take the cap.
        n = steps <= MAX_STEPS ? static_cast<std::size_t>(steps)
                               : static_cast<std::size_t>(MAX_STEPS);
    }
    for (std::size_t i = 0; i <= n; ++i) {
        const double t = n == 0 ? 0.0 : static_cast<double>(i) / static_cast<double>(n);
        const Vec2 sample{
            static_cast<float>(static_cast<double>(a.x) * (1.0 - t) + static_cast<double>(b.x) * t),
            static_cast<float>(static_cast<double>(a.y) * (1.0 - t) +
                               static_cast<double>(b.y) * t)};
        const Vec2 board = from_screen(g, sample);
        if (!inside_border(g, board))
            continue;
        const Point p = snap(g, board);
        if (out.empty() || out.back() != p)
            out.push_back(p);
    }
    return out;
}

float corner_radius(const BoardGeometry& g) {
    return std::clamp(0.3F * g.cell, 2.0F, 6.0F);
}

StoneShadow stone_shadow(const BoardGeometry& g) {
    const float r = 0.48F * g.cell;
    return StoneShadow{std::clamp(0.18F * r, 1.0F, 6.0F), std::clamp(0.5F * r, 2.0F, 16.0F)};
}

std::vector<Point> star_points(const BoardGeometry& g) {
    if (g.columns != g.rows)
        return {};
    std::uint8_t near = 0;
    std::size_t count = 0;
    switch (g.columns) {
        case 9:
            near = 2;
            count = 5;
            break;
        case 13:
        case 19:
            near = 3;
            count = 9;
            break;
        default:
            return {};
    }
    // The fixed handicap places: corners, then the centre, then the sides.
    const auto far = static_cast<std::uint8_t>(g.columns - 1 - near);
    const auto mid = static_cast<std::uint8_t>((g.columns - 1) / 2);
    std::vector<Point> out = {{far, near}, {near, far}, {far, far}, {near, near}, {mid, mid}};
    if (count == 9) {
        out.insert(out.end(), {{near, mid}, {far, mid}, {mid, near}, {mid, far}});
    }
    return out;
}

}  // namespace moriv::game::geometry
