#include "panels/chart/scale.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace moriv::app::panels::chart::render {

namespace {

// The smallest 1, 2 or 5 times a power of ten that is at least 0.999 × raw; 1 unless raw is
// positive and finite.
double nice_step(double raw) {
    if (!(raw > 0.0) || !std::isfinite(raw))
        return 1.0;
    const double want = 0.999 * raw;
    for (double k = std::floor(std::log10(raw));; k += 1.0) {
        const double p = std::pow(10.0, k);
        for (const double m : {1.0, 2.0, 5.0}) {
            if (m * p >= want)
                return m * p;
        }
    }
}

float last_sample(std::uint32_t count) {
    return count == 0 ? 0.0F : static_cast<float>(count - 1);
}

}  // namespace

float score_scale(std::span<const std::optional<float>> scores) {
    return score_range(scores).scale;
}

ScoreRange score_range(std::span<const std::optional<float>> scores) {
    // Only the k-th smallest magnitude is wanted: a selection, not a sort. The bits of a
    // magnitude order as the magnitudes do, so a first pass counts their leading bits (with
    // the lowest and highest bits of each count), and only the magnitudes that share the
    // wanted one's leading bits are gathered and selected from, unless they are all one value:
    // one read of a long line, and a short selection, in place of a copy of it.
    constexpr unsigned SHIFT = 20;
    constexpr std::uint32_t ABS = 0x7FFFFFFFU;
    // Infinities and NaNs count at FINITE_END and past it.
    constexpr std::uint32_t FINITE_END = 0x7F800000U >> SHIFT;
    constexpr std::size_t BUCKETS = (ABS >> SHIFT) + 1;
    std::array<std::uint32_t, BUCKETS> counts{};
    std::array<std::uint32_t, BUCKETS> lowest;
    std::array<std::uint32_t, BUCKETS> highest{};
    lowest.fill(ABS);
    for (const auto& v : scores) {
        if (!v)
            continue;
        const std::uint32_t m = std::bit_cast<std::uint32_t>(*v) & ABS;
        const std::uint32_t b = m >> SHIFT;
        ++counts[b];
        lowest[b] = std::min(lowest[b], m);
        highest[b] = std::max(highest[b], m);
    }
    ScoreRange range;
    std::size_t present = 0;
    for (std::uint32_t b = 0; b < FINITE_END; ++b) {
        present += counts[b];
        if (counts[b] > 0)
            range.largest = std::bit_cast<float>(highest[b]);
    }
    // The infinities count with the NaNs, below them.
    constexpr std::uint32_t INFINITE = 0x7F800000U;
    if (counts[FINITE_END] > 0 && lowest[FINITE_END] == INFINITE)
        range.largest = std::bit_cast<float>(INFINITE);
    if (present == 0)
        return range;
    const float n = static_cast<float>(present);
    const float k = std::ceil(0.95F * n);
    if (k < 1.0F || k > n)
        return range;
    std::size_t rank = static_cast<std::size_t>(k) - 1;
    std::uint32_t bucket = 0;
    while (rank >= counts[bucket])
        rank -= counts[bucket++];
    float at = std::bit_cast<float>(lowest[bucket]);
    if (lowest[bucket] != highest[bucket]) {
        std::vector<float> mags;
        mags.reserve(counts[bucket]);
        for (const auto& v : scores) {
            if (v && (std::bit_cast<std::uint32_t>(*v) & ABS) >> SHIFT == bucket)
                mags.push_back(std::fabs(*v));
        }
        const auto nth = mags.begin() + static_cast<std::ptrdiff_t>(rank);
        std::nth_element(mags.begin(), nth, mags.end());
        at = *nth;
    }
    const float s = 1.1F * std::max(at, MIN_SCORE_REACH);
    // 1.1 × a lead near the float maximum overflows to infinity.
    range.scale = std::isfinite(s) ? std::min(s, MAX_SCORE_SCALE) : MAX_SCORE_SCALE;
    return range;
}

std::vector<float> score_axis_values(float scale) {
    const double s = std::isfinite(scale) ? std::min<double>(scale, MAX_SCORE_SCALE)
                                          : static_cast<double>(MAX_SCORE_SCALE);
    const double step = nice_step(s / 2.0);
    std::vector<float> out{0.0F};
    for (double v = step; v <= s + 0.001 && out.size() + 2 <= MAX_SCORE_TICKS; v += step) {
        out.push_back(static_cast<float>(v));
        out.push_back(static_cast<float>(-v));
    }
    return out;
}

std::vector<std::uint32_t> move_ticks(float first, float last, float width, float spacing) {
    const double lo = std::isfinite(first) ? std::max<double>(first, 0.0) : 0.0;
    if (!(static_cast<double>(last) - first > 0.0) || !(width > 0.0F))
        return {static_cast<std::uint32_t>(std::min(std::round(lo), 4294967295.0))};
    const double raw = static_cast<double>(spacing) / (static_cast<double>(width) / (last - first));
    const double step = std::max(1.0, std::round(nice_step(raw)));
    const double top =
        std::isfinite(last) ? std::max(std::floor(static_cast<double>(last)), 0.0) : lo;
    std::vector<std::uint32_t> out;
    for (double v = step * std::ceil(lo / step); v <= top && out.size() < MAX_MOVE_TICKS;
         v += step) {
        out.push_back(static_cast<std::uint32_t>(std::min(v, 4294967295.0)));
    }
    return out;
}

ViewRange clamp_view(float start, float end, std::uint32_t count) {
    const float n = last_sample(count);
    const float span = end - start;
    const float width =
        std::isfinite(span) ? std::min(n, std::max(std::min(n, MIN_VIEW_MOVES), span)) : n;
    if (!std::isfinite(start))
        return ViewRange{0.0F, width};
    const float s = std::clamp(start, 0.0F, n - width);
    return ViewRange{s, s + width};
}

ViewRange zoom_view(float start, float end, std::uint32_t count, float factor, float anchor) {
    const float w = end - start;
    const float r = w > 0.0F ? std::clamp((anchor - start) / w, 0.0F, 1.0F) : 0.5F;
    if (!(factor > 0.0F) || !std::isfinite(factor))
        return clamp_view(start, end, count);
    const float nw = w / factor;
    const float ns = anchor - nw * r;
    return clamp_view(ns, ns + nw, count);
}

ViewRange follow_view(float start, float end, std::uint32_t count, std::uint32_t index) {
    const auto i = static_cast<float>(index);
    if (start <= i && i <= end)
        return ViewRange{start, end};
    const float w = end - start;
    const float ns = i < start ? i - 0.1F * w : i - 0.9F * w;
    return clamp_view(ns, ns + w, count);
}

std::uint32_t index_at(const PlotFrame& frame, float x) {
    const float n = last_sample(frame.count);
    const float start = std::isfinite(frame.start) ? frame.start : 0.0F;
    const float lo = std::min(n, std::max(0.0F, std::ceil(start)));
    const float width = frame.right - frame.left;
    if (frame.count < 2 || !(width > 0.0F))
        return static_cast<std::uint32_t>(lo);
    const float end = std::isfinite(frame.end) ? frame.end : n;
    const float hi = std::min(n, std::max(lo, std::floor(end)));
    const float px = std::isfinite(x) ? x : frame.left;
    const float t = std::clamp((px - frame.left) / width, 0.0F, 1.0F);
    const float at = std::round(start + (end - start) * t);
    return static_cast<std::uint32_t>(std::clamp(std::isfinite(at) ? at : lo, lo, hi));
}

float x_at(const PlotFrame& frame, float position) {
    const float span = frame.end - frame.start;
    if (frame.count < 2 || !(span > 0.0F))
        return (frame.left + frame.right) / 2.0F;
    const float p = std::clamp(position, 0.0F, last_sample(frame.count));
    return frame.left + (p - frame.start) / span * (frame.right - frame.left);
}

float y_at(const PlotFrame& frame, Measure measure, float value, float scale, float points) {
    const float h = frame.bottom - frame.top;
    switch (measure) {
        case Measure::Points: {
            const float k = std::clamp(value / std::max(scale, 0x1p-23F), -1.0F, 1.0F);
            return (frame.top + frame.bottom) / 2.0F - h / 2.0F * k;
        }
        case Measure::Winrate:
            return frame.bottom - h * std::clamp(value, 0.0F, 1.0F);
        case Measure::Territory:
            return frame.bottom - h * std::clamp(value / std::max(points, 1.0F), 0.0F, 1.0F);
    }
    return frame.bottom;
}

}  // namespace moriv::app::panels::chart::render
