#include "panels/chart/reduce.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>

namespace moriv::app::panels::chart {

namespace {

// Keeps, of entries handed over in line order with their pixel column and K values, what the
// column needs: every entry of a column of at most 2 + 2·K, else the column's first and last
// and, for each of the K values, the first entry of its lowest and of its highest, in line
// order. Entries go out through `emit` as each column closes, so nothing of a long line is
// stored but one column's few entries.
template <std::size_t K, typename Entry>
class ColumnKeeper {
public:
    template <typename Emit>
    void add(long long column, const Entry& entry, const std::array<float, K>& values, Emit& emit) {
        if (count_ > 0 && column != column_)
            close(emit);
        if (count_ == 0) {
            column_ = column;
            first_ = entry;
            lo_ = values;
            hi_ = values;
            lowest_.fill(Pick{0, entry});
            highest_.fill(Pick{0, entry});
        } else {
            for (std::size_t d = 0; d < K; ++d) {
                if (values[d] < lo_[d]) {
                    lo_[d] = values[d];
                    lowest_[d] = Pick{count_, entry};
                }
                if (values[d] > hi_[d]) {
                    hi_[d] = values[d];
                    highest_[d] = Pick{count_, entry};
                }
            }
        }
        if (count_ < SMALL)
            few_[count_] = entry;
        last_ = entry;
        ++count_;
    }

    // How many columns were closed before the open one.
    std::uint64_t closed() const { return closed_; }

    // Whether the open column holds as many entries as it keeps whole: more of its values
    // within its lowest and highest then change nothing it keeps but their number (and the
    // last, which a later entry of the column must then take).
    bool crowded() const { return count_ >= SMALL; }

    // Whether the column is crowded with its lowest and highest values at or beyond lo and hi.
    bool holds_past(const std::array<float, K>& lo, const std::array<float, K>& hi) const {
        if (!crowded())
            return false;
        for (std::size_t d = 0; d < K; ++d) {
            if (!(lo_[d] <= lo[d] && hi[d] <= hi_[d]))
                return false;
        }
        return true;
    }

    // Counts `n` entries of the open column that change nothing else (see `crowded`).
    void add_inner(std::size_t n) { count_ += n; }

    // Hands over what the open column keeps; the next entry starts a column.
    template <typename Emit>
    void close(Emit& emit) {
        ++closed_;
        if (count_ <= SMALL) {
            for (std::size_t k = 0; k < count_; ++k)
                emit(few_[k]);
            count_ = 0;
            return;
        }
        std::array<Pick, SMALL> picks{};
        picks[0] = Pick{0, first_};
        picks[1] = Pick{count_ - 1, last_};
        for (std::size_t d = 0; d < K; ++d) {
            picks[2 + 2 * d] = lowest_[d];
            picks[3 + 2 * d] = highest_[d];
        }
        std::sort(picks.begin(), picks.end(),
                  [](const Pick& a, const Pick& b) { return a.place < b.place; });
        for (std::size_t k = 0; k < SMALL; ++k) {
            if (k == 0 || picks[k].place != picks[k - 1].place)
                emit(picks[k].entry);
        }
        count_ = 0;
    }

private:
    static constexpr std::size_t SMALL = 2 + 2 * K;

    struct Pick {
        std::size_t place = 0;  // within the column
        Entry entry{};
    };

    long long column_ = 0;
    std::size_t count_ = 0;
    std::uint64_t closed_ = 0;
    Entry first_{};
    Entry last_{};
    std::array<float, K> lo_{};
    std::array<float, K> hi_{};
    std::array<Pick, K> lowest_{};
    std::array<Pick, K> highest_{};
    std::array<Entry, SMALL> few_{};
};

// The indices 0 … n − 1 that `ColumnKeeper` keeps; `column_of(i)` is the pixel column of
// entry i, `values_of(i)` its K values.
template <std::size_t K, typename ColumnOf, typename ValuesOf>
std::vector<std::size_t> kept_indices(std::size_t n, ColumnOf column_of, ValuesOf values_of) {
    std::vector<std::size_t> out;
    const auto emit = [&](std::size_t i) {
        out.push_back(i);
    };
    ColumnKeeper<K, std::size_t> keeper;
    for (std::size_t i = 0; i < n; ++i)
        keeper.add(column_of(i), i, values_of(i), emit);
    keeper.close(emit);
    return out;
}

// A line position below which every position at or after one in `column` is in that column
// too: the column's right edge in line positions, less a twentieth of a column and a margin
// far beyond the float rounding of the mapping to the screen. Minus infinity when the mapping
// is degenerate (nothing then is taken for granted).
float column_stays_until(const render::PlotFrame& frame, long long column, float pixel) {
    const float span = frame.end - frame.start;
    const float width = frame.right - frame.left;
    if (frame.count < 2 || !(span > 0.0F) || !(width > 0.0F) || !(pixel >= 1e-3F) ||
        !std::isfinite(span) || column >= (1LL << 24) || column < -(1LL << 24))
        return -std::numeric_limits<float>::infinity();
    const float per_column = pixel / width * span;
    const float edge = frame.start + static_cast<float>(column + 1) * per_column;
    const float margin =
        0.05F * per_column + 1e-5F * (std::fabs(edge) + std::fabs(frame.start) + span);
    return std::isfinite(edge) ? edge - margin : -std::numeric_limits<float>::infinity();
}

// The first and last index of the values from two moves before the window to two after it.
std::pair<std::size_t, std::size_t> visible_stretch(std::size_t n, render::ViewRange window) {
    const auto index = [&](float v) {
        if (!std::isfinite(v) || v <= 0.0F)
            return std::size_t{0};
        return static_cast<std::size_t>(std::min(v, static_cast<float>(n - 1)));
    };
    const std::size_t lo = index(std::floor(window.start) - 2.0F);
    return {lo, std::max(lo, index(std::ceil(window.end) + 2.0F))};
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
    if (values.empty())
        return {};
    const auto [lo, hi] = visible_stretch(values.size(), window);
    return smooth_runs(values.subspan(lo, hi - lo + 1), samples, lo);
}

std::vector<Polyline> reduced_curve(std::span<const std::optional<float>> values,
                                    float limit,
                                    std::uint32_t samples,
                                    const render::PlotFrame& frame,
                                    float pixel) {
    std::vector<Polyline> out;
    if (values.empty())
        return out;
    const auto stretch = visible_stretch(values.size(), render::ViewRange{frame.start, frame.end});
    const std::size_t lo = stretch.first;
    const auto emit = [&](const Vec2& p) {
        out.back().push_back(p);
    };
    ColumnKeeper<1, Vec2> keeper;
    long long column = 0;
    float same_until = -std::numeric_limits<float>::infinity();

    // The value of the last level piece whose every point went into the open column: a level
    // piece of the same value (the very same bits) gives the very same points again.
    struct Level {
        std::uint64_t column = std::numeric_limits<std::uint64_t>::max();  // of `keeper.closed()`
        std::uint32_t bits = 0;
    } seen;

    smooth_each(
        stretch.second - lo + 1,
        [&](std::size_t k) -> std::optional<float> {
            const std::optional<float>& v = values[lo + k];
            if (!v || !std::isfinite(*v))
                return std::nullopt;
            return std::clamp(*v, -limit, limit);
        },
        samples, lo,
        [&]() {
            if (!out.empty())
                keeper.close(emit);
            out.emplace_back();
        },
        [&](Vec2 p) {
            // A run's points go right, and their column with them: the column is found again
            // only near where the next one begins.
            if (!(p.x < same_until)) {
                column = pixel_column(frame, p.x, pixel);
                same_until = column_stays_until(frame, column, pixel);
            }
            keeper.add(column, p, {p.y}, emit);
        },
        [&](float x, float r0, float r1) {
            // A piece and the value after it inside the open column, in a long line's crowded
            // columns, are most often within what the column already reaches: their points are
            // then only counted. A piece never leaves its two values but for the float rounding
            // of its weights and sums (its tangents within twice their difference), which the
            // margin covers many times over.
            if (!(x + 1.0F < same_until))
                return false;
            const std::uint64_t open = keeper.closed();
            const auto bits = std::bit_cast<std::uint32_t>(r0);
            const bool level = bits == std::bit_cast<std::uint32_t>(r1);
            const float margin = 6e-5F * (std::fabs(r0) + std::fabs(r1)) + 1e-30F;
            if ((level && seen.column == open && seen.bits == bits && keeper.crowded()) ||
                keeper.holds_past({std::min(r0, r1) - margin}, {std::max(r0, r1) + margin})) {
                keeper.add_inner(samples);
                return true;
            }
            if (level)
                seen = Level{open, bits};
            return false;
        });
    if (!out.empty())
        keeper.close(emit);
    return out;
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
