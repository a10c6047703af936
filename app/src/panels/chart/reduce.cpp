#include "panels/chart/reduce.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace moriv::app::panels::chart {

namespace {

// The indices 0 … n − 1 to keep: every index of a column of at most 2 + 2·K entries, else the
// column's first and last and, for each of the K values, the first index of its lowest and of
// its highest. `column_of(i)` is the pixel column of entry i, `values_of(i)` its K values.
template <std::size_t K, typename ColumnOf, typename ValuesOf>
std::vector<std::size_t> kept_indices(std::size_t n, ColumnOf column_of, ValuesOf values_of) {
    std::vector<std::size_t> out;
    std::vector<long long> columns(n);
    for (std::size_t i = 0; i < n; ++i)
        columns[i] = column_of(i);
    std::size_t i = 0;
    while (i < n) {
        std::size_t j = i + 1;
        while (j < n && columns[j] == columns[i])
            ++j;
        if (j - i <= 2 + 2 * K) {
            for (std::size_t k = i; k < j; ++k)
                out.push_back(k);
            i = j;
            continue;
        }
        std::array<std::size_t, 2 + 2 * K> picks{};
        picks[0] = i;
        picks[1] = j - 1;
        std::array<float, K> lo = values_of(i);
        std::array<float, K> hi = lo;
        for (std::size_t d = 0; d < K; ++d) {
            picks[2 + 2 * d] = i;
            picks[3 + 2 * d] = i;
        }
        for (std::size_t k = i + 1; k < j; ++k) {
            const std::array<float, K> v = values_of(k);
            for (std::size_t d = 0; d < K; ++d) {
                if (v[d] < lo[d]) {
                    lo[d] = v[d];
                    picks[2 + 2 * d] = k;
                }
                if (v[d] > hi[d]) {
                    hi[d] = v[d];
                    picks[3 + 2 * d] = k;
                }
            }
        }
        std::sort(picks.begin(), picks.end());
        const auto last = std::unique(picks.begin(), picks.end());
        out.insert(out.end(), picks.begin(), last);
        i = j;
    }
    return out;
}

}  // namespace

long long pixel_column(const render::PlotFrame& frame, float position, float pixel) {
    const float x = render::x_at(frame, position);
    const float c = std::floor((x - frame.left) / std::max(pixel, 1e-3F));
    // Far outside the plot every column is the same: nothing there is drawn.
    constexpr float FAR = 1e9F;
    return static_cast<long long>(std::clamp(std::isfinite(c) ? c : 0.0F, -FAR, FAR));
}

std::vector<Polyline> smooth_visible(std::span<const std::optional<float>> values,
                                     std::uint32_t samples,
                                     render::ViewRange window) {
    const std::size_t n = values.size();
    if (n == 0)
        return {};
    const auto index = [&](float v) {
        if (!std::isfinite(v) || v <= 0.0F)
            return std::size_t{0};
        return static_cast<std::size_t>(std::min(v, static_cast<float>(n - 1)));
    };
    const std::size_t lo = index(std::floor(window.start) - 2.0F);
    const std::size_t hi = std::max(lo, index(std::ceil(window.end) + 2.0F));
    return smooth_runs(values.subspan(lo, hi - lo + 1), samples, lo);
}

std::vector<Polyline> reduce_runs(std::span<const Polyline> runs,
                                  const render::PlotFrame& frame,
                                  float pixel) {
    std::vector<Polyline> out;
    out.reserve(runs.size());
    for (const Polyline& run : runs) {
        const auto keep = kept_indices<1>(
            run.size(), [&](std::size_t i) { return pixel_column(frame, run[i].x, pixel); },
            [&](std::size_t i) { return std::array<float, 1>{run[i].y}; });
        Polyline line;
        line.reserve(keep.size());
        for (const std::size_t k : keep)
            line.push_back(run[k]);
        out.push_back(std::move(line));
    }
    return out;
}

std::vector<AreaStretch> reduce_areas(std::span<const std::optional<AreaCount>> areas,
                                      const render::PlotFrame& frame,
                                      float pixel) {
    std::vector<AreaStretch> out;
    const std::size_t n = areas.size();
    // The nodes from one before the window to one after it: a piece reaching into view needs
    // both its ends.
    const auto index = [&](float v) {
        if (!std::isfinite(v) || v <= 0.0F || n == 0)
            return std::size_t{0};
        return static_cast<std::size_t>(std::min(v, static_cast<float>(n - 1)));
    };
    const std::size_t lo = index(std::floor(frame.start) - 1.0F);
    const std::size_t end = n == 0 ? 0 : index(std::ceil(frame.end) + 1.0F) + 1;
    std::size_t i = lo;
    while (i < end) {
        if (!areas[i]) {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < end && areas[j])
            ++j;
        const auto keep = kept_indices<2>(
            j - i,
            [&](std::size_t k) { return pixel_column(frame, static_cast<float>(i + k), pixel); },
            [&](std::size_t k) {
                return std::array<float, 2>{areas[i + k]->black, areas[i + k]->white};
            });
        AreaStretch s;
        s.indices.reserve(keep.size());
        s.counts.reserve(keep.size());
        for (const std::size_t k : keep) {
            s.indices.push_back(i + k);
            s.counts.push_back(*areas[i + k]);
        }
        out.push_back(std::move(s));
        i = j;
    }
    return out;
}

}  // namespace moriv::app::panels::chart
