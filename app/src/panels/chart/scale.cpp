#include "panels/chart/scale.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>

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

// A quiet NaN: a move without a value among plain floats.
constexpr std::uint32_t NONE_BITS = 0x7FC00000U;

// Whether an optional float holds its value's bits in its first four bytes and its flag in the
// lowest byte of the next four, as the standard libraries lay it out; read so, a long line's
// values convert without a branch each.
bool optional_layout_known() {
    static const bool known = [] {
        static_assert(sizeof(std::optional<float>) == 8);
        const std::array<std::optional<float>, 2> probe{std::optional<float>(-2.5F), std::nullopt};
        std::array<std::uint32_t, 4> words{};
        std::memcpy(words.data(), probe.data(), sizeof words);
        return words[0] == std::bit_cast<std::uint32_t>(-2.5F) && (words[1] & 0xFFU) == 1U &&
               (words[3] & 0xFFU) == 0U;
    }();
    return known;
}

// The lines whose score scale starts from a sample, and its size.
constexpr std::size_t SAMPLED_FROM = 8192;
constexpr std::size_t SAMPLE = 2048;

// Of the magnitudes of values: how many are finite, how many fall below lo, are at most lo
// and at most hi, and the largest (an infinite one's infinite; NaNs left out).
struct MagnitudeCounts {
    std::size_t finite = 0;
    std::size_t below = 0;
    std::size_t to_lo = 0;
    std::size_t to_hi = 0;
    float largest = 0.0F;
};

// Four lanes of counts, with nothing else in the loop.
MagnitudeCounts magnitude_counts(std::span<const float> values, float lo, float hi) {
    constexpr float FINITE = std::numeric_limits<float>::max();
    constexpr std::size_t LANES = 4;
    std::array<std::int32_t, LANES> finite{};
    std::array<std::int32_t, LANES> below{};
    std::array<std::int32_t, LANES> to_lo{};
    std::array<std::int32_t, LANES> to_hi{};
    std::array<float, LANES> largest{};
    const auto count = [&](std::size_t l, float v) {
        const float m = std::fabs(v);
        finite[l] += m <= FINITE ? 1 : 0;
        below[l] += m < lo ? 1 : 0;
        to_lo[l] += m <= lo ? 1 : 0;
        to_hi[l] += m <= hi ? 1 : 0;
        largest[l] = m > largest[l] ? m : largest[l];
    };
    std::size_t i = 0;
    for (; i + LANES <= values.size(); i += LANES) {
        for (std::size_t l = 0; l < LANES; ++l)
            count(l, values[i + l]);
    }
    for (; i < values.size(); ++i)
        count(0, values[i]);
    MagnitudeCounts out;
    for (std::size_t l = 0; l < LANES; ++l) {
        out.finite += static_cast<std::size_t>(finite[l]);
        out.below += static_cast<std::size_t>(below[l]);
        out.to_lo += static_cast<std::size_t>(to_lo[l]);
        out.to_hi += static_cast<std::size_t>(to_hi[l]);
        out.largest = std::max(out.largest, largest[l]);
    }
    return out;
}

// The magnitudes past lo up to hi, sixteen values a look.
std::vector<float> magnitudes_between(std::span<const float> values,
                                      float lo,
                                      float hi,
                                      std::size_t count) {
    std::vector<float> out;
    out.reserve(count);
    const auto take = [&](float v) {
        const float m = std::fabs(v);
        if (lo < m && m <= hi)
            out.push_back(m);
    };
    constexpr std::size_t BLOCK = 16;
    std::size_t i = 0;
    for (; i + BLOCK <= values.size(); i += BLOCK) {
        std::int32_t any = 0;
        for (std::size_t t = 0; t < BLOCK; ++t) {
            const float m = std::fabs(values[i + t]);
            any |= (lo < m ? 1 : 0) & (m <= hi ? 1 : 0);
        }
        if (any == 0)
            continue;
        for (std::size_t t = 0; t < BLOCK; ++t)
            take(values[i + t]);
    }
    for (; i < values.size(); ++i)
        take(values[i]);
    return out;
}

// The magnitude of the given rank (from 0, smallest first) when it lies from lo to hi.
std::optional<float> ranked_between(std::span<const float> values,
                                    const MagnitudeCounts& counts,
                                    float lo,
                                    float hi,
                                    std::size_t rank) {
    if (rank < counts.below || rank >= counts.to_hi)
        return std::nullopt;
    if (rank < counts.to_lo)
        return lo;
    std::vector<float> between = magnitudes_between(values, lo, hi, counts.to_hi - counts.to_lo);
    const auto nth = between.begin() + static_cast<std::ptrdiff_t>(rank - counts.to_lo);
    std::nth_element(between.begin(), nth, between.end());
    return *nth;
}

}  // namespace

float score_scale(std::span<const std::optional<float>> scores) {
    return score_range(scores).scale;
}

ScoreRange score_range(std::span<const std::optional<float>> scores) {
    const auto plain = std::make_unique_for_overwrite<float[]>(scores.size());
    plain_values(scores, plain.get());
    return plain_score_range(std::span<const float>(plain.get(), scores.size()));
}

ScoreRange plain_score_range(std::span<const float> scores) {
    // Only the k-th smallest magnitude is wanted: a selection, not a sort. A sample of a long
    // line gives a narrow band of magnitudes that holds it but for a rare sample; one read of
    // the line counts the magnitudes below the band, at its ends and in it, and only when the
    // wanted one lies inside the band are those gathered and selected from (every magnitude
    // when the band missed it).
    const std::size_t n = scores.size();
    float lo = 0.0F;
    float hi = std::numeric_limits<float>::max();
    if (n >= SAMPLED_FROM) {
        std::vector<float> sample;
        sample.reserve(SAMPLE + 1);
        const std::size_t stride = n / SAMPLE;
        for (std::size_t i = 0; i < n; i += stride) {
            const float m = std::fabs(scores[i]);
            if (m <= std::numeric_limits<float>::max())
                sample.push_back(m);
        }
        if (sample.size() >= SAMPLE / 2) {
            std::sort(sample.begin(), sample.end());
            // Four standard deviations of the wanted rank's place in a sample of this size.
            const double s = static_cast<double>(sample.size());
            const double reach = 4.0 * std::sqrt(s * 0.95 * 0.05) + 2.0;
            const double low_rank = std::floor(0.95 * s - reach);
            const double high_rank = std::ceil(0.95 * s + reach);
            if (low_rank > 0.0)
                lo = sample[static_cast<std::size_t>(low_rank)];
            if (high_rank < s - 1.0)
                hi = sample[static_cast<std::size_t>(high_rank)];
        }
    }
    const MagnitudeCounts counts = magnitude_counts(scores, lo, hi);
    ScoreRange range;
    range.largest = counts.largest;
    if (counts.finite == 0)
        return range;
    const float count = static_cast<float>(counts.finite);
    const float k = std::ceil(0.95F * count);
    if (k < 1.0F || k > count)
        return range;
    const std::size_t rank = static_cast<std::size_t>(k) - 1;
    std::optional<float> at = ranked_between(scores, counts, lo, hi, rank);
    if (!at) {
        constexpr float FINITE = std::numeric_limits<float>::max();
        at = ranked_between(scores, magnitude_counts(scores, 0.0F, FINITE), 0.0F, FINITE, rank);
    }
    const float s = 1.1F * std::max(at.value_or(0.0F), MIN_SCORE_REACH);
    // 1.1 × a lead near the float maximum overflows to infinity.
    range.scale = std::isfinite(s) ? std::min(s, MAX_SCORE_SCALE) : MAX_SCORE_SCALE;
    return range;
}

void plain_values(std::span<const std::optional<float>> values, float* out) {
    const std::size_t n = values.size();
    std::size_t i = 0;
    if (optional_layout_known()) {
        // A value's bits and its flag's word side by side, sixteen values at a time.
        constexpr std::size_t BLOCK = 16;
        for (; i + BLOCK <= n; i += BLOCK) {
            std::array<std::uint32_t, 2 * BLOCK> words;
            std::memcpy(words.data(), values.data() + i, sizeof words);
            std::array<std::uint32_t, BLOCK> bits;
            for (std::size_t t = 0; t < BLOCK; ++t) {
                const std::uint32_t keep = 0U - ((words[2 * t + 1] & 0xFFU) != 0 ? 1U : 0U);
                bits[t] = (words[2 * t] & keep) | (NONE_BITS & ~keep);
            }
            std::memcpy(out + i, bits.data(), sizeof bits);
        }
    }
    for (; i < n; ++i)
        out[i] = values[i] ? *values[i] : std::bit_cast<float>(NONE_BITS);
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
