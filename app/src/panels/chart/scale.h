#pragma once
// The chart's arithmetic: the half-range of the score axis and its tick values, the move
// numbers along the bottom, the visible window of moves (clamped, zoomed about the pointer,
// following the current move), the line index under the pointer, and the mapping of a line
// position and a value to the screen.
//
// Thread contract: pure functions; any thread.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "area_options.h"

namespace moriv::app::panels::chart {

// What the chart plots.
using Measure = areas::ChartMeasure;

namespace render {

// Where a plot (or the findings strip) lies and which moves it shows: the rectangle in
// points, the line's node count and the visible window in line indices.
struct PlotFrame {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
    std::uint32_t count = 0;
    float start = 0;
    float end = 0;

    friend bool operator==(const PlotFrame&, const PlotFrame&) = default;
};

// A visible window in line indices, fractional.
struct ViewRange {
    float start = 0;
    float end = 0;

    friend bool operator==(const ViewRange&, const ViewRange&) = default;
};

// The largest half-range of the score axis. Imported analysis can carry absurd leads (3e38);
// a scale past this would flatten every real curve and give the ticks no sensible step, so
// it is capped here, far beyond any lead a board can hold.
inline constexpr float MAX_SCORE_SCALE = 10000.0F;
// Bounds on the tick lists, whatever the inputs.
inline constexpr std::size_t MAX_SCORE_TICKS = 64;
inline constexpr std::size_t MAX_MOVE_TICKS = 512;

// The least lead, in points, the Points axis reaches each way before its margin, and the
// fewest moves a zoomed chart shows across (a shorter line shows whole).
inline constexpr float MIN_SCORE_REACH = 10.0F;
inline constexpr float MIN_VIEW_MOVES = 10.0F;

// The half-range of the Points axis: 1.1 × max(the 95th-percentile magnitude,
// MIN_SCORE_REACH), 11 without values, never above MAX_SCORE_SCALE. Absent and non-finite entries
// are left out.
float score_scale(std::span<const std::optional<float>> scores);

// The score scale of the values and the largest of their magnitudes, found together: an
// infinite lead makes it infinite, NaNs and absent entries are left out (0 without any).
struct ScoreRange {
    float scale = 11.0F;
    float largest = 0.0F;

    friend bool operator==(const ScoreRange&, const ScoreRange&) = default;
};

ScoreRange score_range(std::span<const std::optional<float>> scores);

// The same of values given as plain floats, NaN where a move has none.
ScoreRange plain_score_range(std::span<const float> scores);

// Each value as a plain float, NaN where there is none, into `out` (as many as `values`): the
// chart's loops over a long line read these four at a time, where an optional's flag would
// cost a branch a move.
void plain_values(std::span<const std::optional<float>> values, float* out);

// The score ticks of a scale: 0, then ±step, ±2·step … while within the scale.
std::vector<float> score_axis_values(float scale);

// Line indices to label along the bottom, at least `spacing` points apart.
std::vector<std::uint32_t> move_ticks(float first, float last, float width, float spacing);

// The window clamped to a line of `count` nodes: at least min(10, count - 1) moves wide, at
// most the line.
ViewRange clamp_view(float start, float end, std::uint32_t count);
// Zoomed by `factor` (above 1: in) about the line position `anchor`, which stays in place.
ViewRange zoom_view(float start, float end, std::uint32_t count, float factor, float anchor);
// Moved so that `index` is in view, at a tenth of the width from the side it left by.
ViewRange follow_view(float start, float end, std::uint32_t count, std::uint32_t index);

// The line index under the pointer's x.
std::uint32_t index_at(const PlotFrame& frame, float x);

// The screen x of a line position (clamped to the line); the middle with fewer than two nodes
// or an empty window.
float x_at(const PlotFrame& frame, float position);

// The screen y of a value of the measure: the score against `scale` (positive up), the win
// rate from the bottom, Black's area against the board's `points`.
float y_at(const PlotFrame& frame, Measure measure, float value, float scale, float points);

}  // namespace render
}  // namespace moriv::app::panels::chart
