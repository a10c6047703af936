/*
 * Computes an animated colour wash for a rectangle and appends it to a mesh as coloured triangles.
 * color_at asks grid_rows for a lattice of points about ten units apart, and each point takes its
 * colour from hue_color for its position, the time and the style. Rainbow draws its hue from
 * gradient_noise, the waves and pulses follow a sine, and the solid styles ignore time. Nothing is
 * remembered between calls, so the same arguments give the same colours; now supplies the
 * toolkit's clock.
 */
#include "panels/chart/activity.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <imgui.h>

#include "i18n/i18n.h"

namespace moriv::app::panels::chart::activity {

namespace {

// A lattice point's pseudo-random gradient, from an integer hash of its coordinates.
void lattice_gradient(std::int64_t ix, std::int64_t iy, std::int64_t iz, double g[3]) {
    // Unsigned arithmetic wraps, so negative or large coordinates are well defined here where
    // signed overflow would not be. A different multiplier for each axis keeps swapped coordinates
    // from hashing alike.
    std::uint64_t h = static_cast<std::uint64_t>(ix) * 0x9E3779B97F4A7C15ULL;
    h ^= static_cast<std::uint64_t>(iy) * 0xC2B2AE3D27D4EB4FULL;
    h ^= static_cast<std::uint64_t>(iz) * 0x165667B19E3779F9ULL;
    // The low bits of a product depend only on the low bits of its factors. These shifts bring the
    // high bits down before the remainder picks a direction.
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ULL;
    h ^= h >> 32;
    // One of the twelve edge directions of a cube.
    static constexpr double DIRS[12][3] = {{1, 1, 0}, {-1, 1, 0}, {1, -1, 0}, {-1, -1, 0},
                                           {1, 0, 1}, {-1, 0, 1}, {1, 0, -1}, {-1, 0, -1},
                                           {0, 1, 1}, {0, -1, 1}, {0, 1, -1}, {0, -1, -1}};
    const auto& d = DIRS[h % 12];
    g[0] = d[0];
    g[1] = d[1];
    g[2] = d[2];
}

// Runs from 0 to 1 with 0.5 at the middle. Its first and second derivatives are zero at both ends,
// so neighbouring noise cells join without a visible crease.
double fade(double t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

std::uint8_t channel(double v) {
    // Written as a negation so that a NaN also becomes 0; converting an out-of-range double to a
    // byte would be undefined.
    if (!(v > 0.0))
        return 0;
    return static_cast<std::uint8_t>(std::min(v, 255.0));
}

// sRGB encoding of a linear channel in 0 … 1, to a byte.
std::uint8_t srgb_byte(double linear) {
    if (!(linear > 0.0))
        return 0;
    const double c = std::min(linear, 1.0);
    const double s = c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1.0 / 2.4) - 0.055;
    // Adding 0.5 before the cut rounds to the nearest byte: a linear 0.15 encodes to about 0.4236
    // and becomes 108.
    return static_cast<std::uint8_t>(std::clamp(s * 255.0 + 0.5, 0.0, 255.0));
}

// Computes c * a / 255, rounded to nearest, without a division. For 150 at alpha 128, t is 19328
// and the result 75.
std::uint8_t premultiply(std::uint8_t c, std::uint8_t a) {
    const unsigned t = static_cast<unsigned>(c) * a + 128U;
    return static_cast<std::uint8_t>((t + (t >> 8)) >> 8);
}

Rgba with_alpha(std::uint8_t r, std::uint8_t g, std::uint8_t b, float alpha) {
    // A NaN or infinite alpha counts as fully transparent.
    const float a = std::isfinite(alpha) ? alpha : 0.0F;
    const auto a8 = static_cast<std::uint8_t>(std::clamp(a * 255.0F, 0.0F, 255.0F));
    if (a8 == 0)
        return Rgba{0, 0, 0, 0};
    if (a8 == 255)
        return opaque(r, g, b);
    return Rgba{premultiply(r, a8), premultiply(g, a8), premultiply(b, a8), a8};
}

Rgba rainbow(float x, float y, double time, float alpha) {
    // One noise cell spans 45 units. Time moves along the third axis, so the pattern changes shape
    // in place instead of sliding across.
    const double n = gradient_noise(x / 45.0, y / 45.0, 1.92 * time);
    // Maps noise from -1 … 1 to a hue from 0 to 1; a noise of exactly 1 wraps round to hue 0.
    // Noise 0 gives hue 0.5, hence sector 3 with f = 0 and the channels (0.15, 1, 1), a cyan.
    double h = std::fmod((n + 1.0) / 2.0, 1.0);
    if (h < 0)
        h += 1.0;
    // HSV (h, 0.85, 1) taken as linear light.
    const double s = 0.85;
    const double v = 1.0;
    const double h6 = h * 6.0;
    const int sector = static_cast<int>(std::floor(h6)) % 6;
    const double f = h6 - std::floor(h6);
    const double p = v * (1 - s);
    const double q = v * (1 - s * f);
    const double t = v * (1 - s * (1 - f));
    double rgb[3] = {v, t, p};
    switch (sector) {
        case 0:
            rgb[0] = v, rgb[1] = t, rgb[2] = p;
            break;
        case 1:
            rgb[0] = q, rgb[1] = v, rgb[2] = p;
            break;
        case 2:
            rgb[0] = p, rgb[1] = v, rgb[2] = t;
            break;
        case 3:
            rgb[0] = p, rgb[1] = q, rgb[2] = v;
            break;
        case 4:
            rgb[0] = t, rgb[1] = p, rgb[2] = v;
            break;
        default:  // sector 5 (the modulo leaves nothing else)
            rgb[0] = v, rgb[1] = p, rgb[2] = q;
            break;
    }
    const double a = std::isfinite(alpha) ? std::max(static_cast<double>(alpha), 0.0) : 0.0;
    const auto a8 = static_cast<std::uint8_t>(std::clamp(a * 255.0, 0.0, 255.0));
    // The channels are scaled by alpha while still linear and encoded afterwards: a full channel
    // at alpha 0.5 becomes 188, beside an alpha byte of 127.
    return Rgba{srgb_byte(rgb[0] * a), srgb_byte(rgb[1] * a), srgb_byte(rgb[2] * a), a8};
}

}  // namespace

// Must agree with hue_color: a style belongs with the still ones only if its colour there does not
// depend on time.
bool is_still(Style style) {
    switch (style) {
        case Style::Solid:
        case Style::SolidGray:
        case Style::SolidGreen:
            return true;
        case Style::Rainbow:
        case Style::BlueWave:
        case Style::Pulse:
        case Style::GrayWave:
        case Style::GrayPulse:
        case Style::GreenWave:
        case Style::GreenPulse:
            return false;
    }
    return false;
}

std::string style_label(Style style) {
    switch (style) {
        case Style::Rainbow:
            return i18n::tr("board-activity-rainbow");
        case Style::BlueWave:
            return i18n::tr("board-activity-blue-wave");
        case Style::Solid:
            return i18n::tr("board-activity-solid-blue");
        case Style::Pulse:
            return i18n::tr("board-activity-blue-pulse");
        case Style::SolidGray:
            return i18n::tr("board-activity-solid-gray");
        case Style::SolidGreen:
            return i18n::tr("board-activity-solid-green");
        case Style::GrayWave:
            return i18n::tr("board-activity-gray-wave");
        case Style::GrayPulse:
            return i18n::tr("board-activity-gray-pulse");
        case Style::GreenWave:
            return i18n::tr("board-activity-green-wave");
        case Style::GreenPulse:
            return i18n::tr("board-activity-green-pulse");
    }
    return {};
}

double gradient_noise(double x, double y, double z) {
    // Far from the origin (or not a number) the lattice would not fit its integer corners.
    constexpr double FAR = 1e15;
    // The negated comparisons also catch NaN, for which every ordinary comparison is false.
    if (!(std::fabs(x) < FAR) || !(std::fabs(y) < FAR) || !(std::fabs(z) < FAR))
        return 0.0;
    // Floor, not truncation, keeps the offsets within the cell for negative positions: -0.3 lies
    // in cell -1 at offset 0.7.
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const double fz = std::floor(z);
    const auto ix = static_cast<std::int64_t>(fx);
    const auto iy = static_cast<std::int64_t>(fy);
    const auto iz = static_cast<std::int64_t>(fz);
    const double dx = x - fx;
    const double dy = y - fy;
    const double dz = z - fz;
    double corner[8];
    // The bits of c name the corner: bit 0 is x, bit 1 is y, bit 2 is z, so corner 5 is (1, 0, 1).
    for (int c = 0; c < 8; ++c) {
        const int cx = c & 1;
        const int cy = (c >> 1) & 1;
        const int cz = (c >> 2) & 1;
        double g[3];
        lattice_gradient(ix + cx, iy + cy, iz + cz, g);
        // The gradient's dot product with the offset from that corner. It is 0 at the corner
        // itself, so the noise is 0 at every lattice point.
        corner[c] = g[0] * (dx - cx) + g[1] * (dy - cy) + g[2] * (dz - cz);
    }
    const double u = fade(dx);
    const double v = fade(dy);
    const double w = fade(dz);
    const auto lerp = [](double a, double b, double t) {
        return a + (b - a) * t;
    };
    // Each pair differs only in x; the two digits in the name are the y and z of the edge. The
    // blend then runs along y and last along z.
    const double x00 = lerp(corner[0], corner[1], u);
    const double x10 = lerp(corner[2], corner[3], u);
    const double x01 = lerp(corner[4], corner[5], u);
    const double x11 = lerp(corner[6], corner[7], u);
    const double n = lerp(lerp(x00, x10, v), lerp(x01, x11, v), w);
    return std::clamp(n, -1.0, 1.0);
}

// The first switch either returns a colour outright or sets p, a brightness from 0 to 1; the
// second turns p into a shade of the style's colour. Whatever is neither grey nor green there ends
// in the blue return at the bottom.
Rgba hue_color(float x, float y, double time, Style style, float alpha) {
    const double xd = x;
    double p = 0.7;
    switch (style) {
        case Style::Rainbow:
            return rainbow(x, y, time, alpha);
        case Style::SolidGray:
            return with_alpha(150, 150, 150, alpha);
        case Style::SolidGreen:
            return with_alpha(50, 180, 95, alpha);
        case Style::BlueWave:
        case Style::GrayWave:
        case Style::GreenWave:
            // A wave 80 units long that advances 1.5 lengths per second, so its crests travel
            // right at 120 units a second. It does not depend on y.
            p = 0.5 + 0.5 * std::sin(2.0 * std::numbers::pi * (xd / 80.0 - 1.5 * time));
            break;
        case Style::Pulse:
        case Style::GrayPulse:
        case Style::GreenPulse:
            // The same value at every position, repeating about every 1.57 seconds.
            p = 0.5 + 0.5 * std::sin(4.0 * time);
            break;
        case Style::Solid:
            p = 0.7;
            break;
    }
    switch (style) {
        case Style::GrayWave:
        case Style::GrayPulse: {
            const std::uint8_t v = channel(80 + 100 * p);
            return with_alpha(v, v, v, alpha);
        }
        case Style::GreenWave:
        case Style::GreenPulse:
            return with_alpha(channel(20 + 40 * p), channel(110 + 100 * p), channel(40 + 80 * p),
                              alpha);
        case Style::BlueWave:
        case Style::Pulse:
        case Style::Solid:
        case Style::Rainbow:
        case Style::SolidGray:
        case Style::SolidGreen:
            break;
    }
    // For Solid, p = 0.7 gives (58, 151, 235) before alpha.
    return with_alpha(channel(30 + 40 * p), channel(95 + 80 * p), channel(190 + 65 * p), alpha);
}

std::uint32_t cells_across(float length) {
    // Empty, inverted and NaN lengths still give one cell, so grid_rows never divides by zero. A
    // length of 95 gives 10 cells.
    if (!(length > 0.0F))
        return 1;
    // A grid past a few thousand cells a side would only be an absurd rectangle.
    return static_cast<std::uint32_t>(std::clamp(std::ceil(length / 10.0F), 1.0F, 4096.0F));
}

std::vector<std::vector<WashVertex>> grid_rows(const Rect& rect,
                                               double time,
                                               Style style,
                                               float alpha) {
    const std::uint32_t cols = cells_across(rect.right - rect.left);
    const std::uint32_t rows = cells_across(rect.bottom - rect.top);
    std::vector<std::vector<WashVertex>> out(rows + 1);
    for (std::uint32_t j = 0; j <= rows; ++j) {
        // Each position is worked out from the edge and not by adding steps, so rounding errors do
        // not pile up towards the far side.
        const float y =
            rect.top + (rect.bottom - rect.top) * static_cast<float>(j) / static_cast<float>(rows);
        out[j].reserve(cols + 1);
        for (std::uint32_t i = 0; i <= cols; ++i) {
            const float x = rect.left + (rect.right - rect.left) * static_cast<float>(i) /
                                            static_cast<float>(cols);
            // The colour depends on the absolute position, so the pattern stays where it is when
            // the rectangle moves or changes size.
            out[j].push_back(WashVertex{Vec2{x, y}, hue_color(x, y, time, style, alpha)});
        }
    }
    return out;
}

void color_at(WashMesh& mesh, const Rect& rect, double time, Style style, float alpha) {
    const auto grid = grid_rows(rect, time, style, alpha);
    // The grid has at least two rows of at least two points, so neither subtraction can wrap.
    const std::size_t rows = grid.size() - 1;
    const std::size_t cols = grid[0].size() - 1;
    mesh.vertices.reserve(mesh.vertices.size() + rows * cols * 4);
    mesh.indices.reserve(mesh.indices.size() + rows * cols * 6);
    for (std::size_t j = 0; j < rows; ++j) {
        for (std::size_t i = 0; i < cols; ++i) {
            // Indices count from what the mesh already holds, which lets several washes share one
            // mesh.
            const auto v = static_cast<std::uint32_t>(mesh.vertices.size());
            mesh.vertices.push_back(grid[j][i]);
            mesh.vertices.push_back(grid[j][i + 1]);
            mesh.vertices.push_back(grid[j + 1][i + 1]);
            mesh.vertices.push_back(grid[j + 1][i]);
            // Two triangles sharing the diagonal from top left to bottom right. Cells do not share
            // vertices: 3 by 2 cells add 24 vertices and 36 indices.
            for (const std::uint32_t k : {v, v + 1, v + 2, v, v + 2, v + 3})
                mesh.indices.push_back(k);
        }
    }
}

// Seconds on the toolkit's clock, which advances once per frame, so calls within one frame agree.
// It needs a current ImGui context.
double now() {
    return ImGui::GetTime();
}

}  // namespace moriv::app::panels::chart::activity
