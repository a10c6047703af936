#pragma once
// The chart's curves at the plot's resolution: a series is smoothed only over the stretch in
// view, and what a pixel column holds beyond its first, lowest, highest and last point is left
// out, so a line of a hundred thousand moves draws as many points as the plot has columns and
// still reaches every extreme the full curve reaches in each column. A column of four points or
// fewer keeps them all: a line shorter than about twice the plot's width draws unchanged.
//
// Thread contract: pure functions; any thread.
#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "panels/chart/geometry.h"
#include "panels/chart/scale.h"
#include "panels/chart/series.h"

namespace moriv::app::panels::chart {

// The pixel column of a line position in the plot, for columns `pixel` points wide.
long long pixel_column(const render::PlotFrame& frame, float position, float pixel);

// `smooth_runs` of the values from two moves before the window to two after it (the
// tangents of every piece in view are those of the whole line), positions in line indices.
std::vector<Polyline> smooth_visible(std::span<const std::optional<float>> values,
                                     std::uint32_t samples,
                                     render::ViewRange window);

// Each run with, per pixel column, only its first, lowest, highest and last points, in line
// order.
std::vector<Polyline> reduce_runs(std::span<const Polyline> runs,
                                  const render::PlotFrame& frame,
                                  float pixel);

// A series' values over the stretch a window's curve reads (two moves before it to two after
// it), as plain floats with NaN where a move has none: read once, for the curve and the scale.
class PlainStretch {
public:
    PlainStretch(std::span<const std::optional<float>> values, render::ViewRange window);

    // The line index of the first value.
    std::size_t first() const { return first_; }

    std::span<const float> values() const { return {data_.get(), size_}; }

private:
    std::size_t first_ = 0;
    std::size_t size_ = 0;
    std::unique_ptr<float[]> data_;
};

// `reduce_runs(smooth_visible(values, samples, window), frame, pixel)` for the frame's window,
// with non-finite values left out (gaps) and the others held within ±limit, found column by
// column over the stretch in view: a column's values are read for their lowest and highest,
// and only the pieces of the curve that may hold a point the column keeps are smoothed.
std::vector<Polyline> reduced_curve(std::span<const std::optional<float>> values,
                                    float limit,
                                    std::uint32_t samples,
                                    const render::PlotFrame& frame,
                                    float pixel);
// The same of the values read for the frame's window.
std::vector<Polyline> reduced_curve(const PlainStretch& values,
                                    float limit,
                                    std::uint32_t samples,
                                    const render::PlotFrame& frame,
                                    float pixel);

// A stretch of consecutive nodes with an area count, reduced the same way over both edges:
// the line indices kept and their counts.
struct AreaStretch {
    std::vector<std::size_t> indices;
    std::vector<AreaCount> counts;

    friend bool operator==(const AreaStretch&, const AreaStretch&) = default;
};

// The stretches of present area counts that reach into the window, each keeping per pixel
// column the first and last node and those of the lowest and highest of either count.
std::vector<AreaStretch> reduce_areas(std::span<const std::optional<AreaCount>> areas,
                                      const render::PlotFrame& frame,
                                      float pixel);

}  // namespace moriv::app::panels::chart
