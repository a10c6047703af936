#pragma once
// The chart's pure geometry: the smoothed polylines of a measure (monotone cubic pieces that
// never overshoot and never bridge a move without a value), their split where they cross the
// even level, the present area counts of a range, and the findings strip's marks: where each
// sits, how big it is, which one the pointer snaps to. Curves are in chart units (x in line
// indices, y in the measure's values); marks in screen points.
//
// Thread contract: pure functions; any thread.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "panels/chart/colour.h"
#include "panels/chart/scale.h"
#include "panels/chart/series.h"

namespace moriv::app::panels::chart {

struct Vec2 {
    float x = 0;
    float y = 0;

    friend bool operator==(const Vec2&, const Vec2&) = default;
};

using Polyline = std::vector<Vec2>;

// A rectangle in screen points.
struct Rect {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    friend bool operator==(const Rect&, const Rect&) = default;
};

struct LevelSegment {
    Vec2 from;
    Vec2 to;
    bool above = false;

    friend bool operator==(const LevelSegment&, const LevelSegment&) = default;
};

// One polyline per run of consecutive present values, `samples` points per move between two
// values (a run of m values gives (m - 1)·samples + 1 points through every value). `offset` is
// the line index of the first value.
std::vector<Polyline> smooth_runs(std::span<const std::optional<float>> values,
                                  std::uint32_t samples,
                                  std::size_t offset = 0);
// The differences of consecutive values of a run.
std::vector<float> run_secants(std::span<const float> run);
// The limited tangents at each value of a run (monotonised central).
std::vector<float> run_tangents(std::span<const float> run, std::span<const float> secants);

// The limited tangent at a value between the secant `a` before it and `b` after it: none at a
// turn, never steeper than either side nor than a quarter of their sum.
inline float limited_tangent(float a, float b) {
    const float sa = std::signbit(a) ? -1.0F : 1.0F;
    const float sb = std::signbit(b) ? -1.0F : 1.0F;
    return (sa + sb) * std::min({std::fabs(a), std::fabs(b), std::fabs(a + b) / 4.0F});
}

// The points of one piece of a smoothed run, `samples` of them from its first value on:
// the Hermite weights of each sample, which every piece shares, found once. The limited
// tangents keep every piece between its two values (but for the float rounding of its weights
// and sums), and its tangents within twice their difference.
class PieceSampler {
public:
    explicit PieceSampler(std::uint32_t samples)
        : weights_(samples > 1 ? samples : 0), s_(static_cast<float>(samples)) {
        for (std::uint32_t l = 0; l < weights_.size(); ++l) {
            const float u = static_cast<float>(l) / s_;
            const float u2 = u * u;
            const float u3 = u2 * u;
            weights_[l] = {2 * u3 - 3 * u2 + 1, u3 - 2 * u2 + u, -2 * u3 + 3 * u2, u3 - u2};
        }
    }

    // Whether pieces are smoothed at all (else a run is a line through its values).
    bool smooths() const { return !weights_.empty(); }

    // The piece from r0 at line position xk to r1 at the next, with the value before it (none
    // at the run's start) and after it (none at its end) for the tangents at its two ends.
    template <typename Point>
    void piece(float xk,
               std::optional<float> before,
               float r0,
               float r1,
               std::optional<float> after,
               Point&& point) const {
        const float t0 = before ? limited_tangent(r0 - *before, r1 - r0) : r1 - r0;
        const float t1 = after ? limited_tangent(r1 - r0, *after - r1) : r1 - r0;
        for (std::uint32_t l = 0; l < weights_.size(); ++l) {
            const auto& [h00, h10, h01, h11] = weights_[l];
            const float u = static_cast<float>(l) / s_;
            point(Vec2{xk + u, h00 * r0 + h10 * t0 + h01 * r1 + h11 * t1});
        }
    }

private:
    std::vector<std::array<float, 4>> weights_;
    float s_;
};

// The points `smooth_runs` gives for `count` values, handed over one by one in line order
// instead of stored: `run_start()` before each run's first point, then `point(Vec2)` for each
// of its points. `value(i)` is the value at i, none for a gap. Each piece of the curve needs
// only the values beside it, so a long line is smoothed without a copy of its runs.
template <typename Value, typename RunStart, typename Point>
void smooth_each(std::size_t count,
                 Value&& value,
                 std::uint32_t samples,
                 std::size_t offset,
                 RunStart&& run_start,
                 Point&& point) {
    const PieceSampler sampler(samples);
    std::size_t i = 0;
    while (i < count) {
        const std::optional<float> first = value(i);
        if (!first) {
            ++i;
            continue;
        }
        const float x0 = static_cast<float>(offset + i);
        run_start();
        std::optional<float> second = i + 1 < count ? value(i + 1) : std::nullopt;
        if (!second || !sampler.smooths()) {
            // A lone value, or a line through the values themselves.
            point(Vec2{x0, *first});
            std::size_t k = 1;
            for (; second; ++k) {
                point(Vec2{x0 + static_cast<float>(k), *second});
                second = i + k + 1 < count ? value(i + k + 1) : std::nullopt;
            }
            i += k;
            continue;
        }
        std::optional<float> before;
        float r0 = *first;
        float r1 = *second;
        for (std::size_t k = 0;; ++k) {
            const std::size_t at = i + k + 2;
            const std::optional<float> r2 = at < count ? value(at) : std::nullopt;
            const float xk = x0 + static_cast<float>(k);
            sampler.piece(xk, before, r0, r1, r2, point);
            if (!r2) {
                point(Vec2{x0 + static_cast<float>(k + 1), r1});
                i = at;
                break;
            }
            before = r0;
            r0 = r1;
            r1 = *r2;
        }
    }
}

// The polylines cut where they cross `level`, each piece tagged with its side.
std::vector<LevelSegment> split_at_level(std::span<const Polyline> lines, float level);

// (line index, count) of the present area counts with first ≤ index < end.
std::vector<std::pair<std::size_t, AreaCount>> present_areas(
    std::span<const std::optional<AreaCount>> areas, std::size_t first, std::size_t end);

// The points per move the chart smooths with for a plot width and a visible move count.
std::uint32_t samples_per_move(float plot_width, float visible_moves);

namespace render {

// One point per (line index, value) entry of a bar list within the visible span.
std::vector<Vec2> bar_points(float left,
                             float right,
                             std::uint32_t count,
                             float first,
                             float last,
                             float base,
                             float scale,
                             float top,
                             float bottom,
                             std::span<const std::pair<std::uint32_t, float>> entries);

// The centre of the mark of line index i on the given side's row of the strip.
Vec2 mark_position(const PlotFrame& strip, std::size_t i, std::uint8_t side);

// A mark's radius: a highlight 3.5; a loss bigger for worse classes (5 down to 2).
float mark_radius(const ChartMark& mark);
// A class's colour from the list (the last one past its end), gray without a list.
Rgba class_colour(std::span<const Rgba> colours, std::uint8_t class_index);
// A mark's colour: gold for a highlight, else its class colour.
Rgba mark_colour(const ChartMark& mark, std::span<const Rgba> colours);

inline constexpr Rgba HIGHLIGHT_GOLD = opaque(230, 190, 60);
inline constexpr Rgba NO_CLASS_GRAY = opaque(160, 160, 160);
inline constexpr Rgba MARK_OUTLINE = opaque(84, 84, 90);
inline constexpr Rgba GLOW = Rgba{41, 97, 97, 115};
inline constexpr float GLOW_RADIUS = 7.5F;

// The visible mark nearest the pointer (ties: the first in line order); none when no mark
// lies in the window.
std::optional<std::size_t> mark_at(const PlotFrame& strip, const ChartSeries& series, Vec2 pointer);

// Where the glow goes: behind the mark of the move played from the current position, when
// that mark is in view.
std::optional<Vec2> glow_position(const PlotFrame& strip,
                                  const ChartSeries& series,
                                  std::size_t current);

}  // namespace render
}  // namespace moriv::app::panels::chart
