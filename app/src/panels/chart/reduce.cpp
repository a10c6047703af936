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

// The first line position after p, at most `limit`, whose column (`column_at`, which never
// falls as the position grows) is past `column`, looked for from where the plot's scale puts
// it: two looks when the scale is right, a few more about a column's edge when its rounding
// differs, and a search that halves its range otherwise.
template <typename ColumnAt>
std::size_t column_end(const render::PlotFrame& frame,
                       float pixel,
                       std::size_t p,
                       long long column,
                       std::size_t limit,
                       ColumnAt&& column_at) {
    if (p + 1 >= limit)
        return limit;
    const double span = static_cast<double>(frame.end) - static_cast<double>(frame.start);
    const double width = static_cast<double>(frame.right) - static_cast<double>(frame.left);
    const double edge = static_cast<double>(frame.start) +
                        static_cast<double>(column + 1) * static_cast<double>(pixel) * span / width;
    std::size_t guess = p + 1;
    if (std::isfinite(edge) && edge > static_cast<double>(p + 1))
        guess =
            edge >= static_cast<double>(limit) ? limit : static_cast<std::size_t>(std::ceil(edge));
    // The answer lies in (inside, beyond]: inside is in the column, beyond past it or the limit.
    std::size_t inside = p;
    std::size_t beyond = limit;
    if (guess < limit && column_at(guess) <= column) {
        inside = guess;
        for (std::size_t step = 1; limit - inside > step; step *= 2) {
            if (column_at(inside + step) > column) {
                beyond = inside + step;
                break;
            }
            inside += step;
        }
    } else {
        beyond = guess;
        for (std::size_t step = 1; beyond - inside > step; step *= 2) {
            if (column_at(beyond - step) <= column) {
                inside = beyond - step;
                break;
            }
            beyond -= step;
        }
    }
    while (beyond - inside > 1) {
        const std::size_t mid = inside + (beyond - inside) / 2;
        if (column_at(mid) <= column)
            inside = mid;
        else
            beyond = mid;
    }
    return beyond;
}

// The lowest and highest of a column's values, and whether every one is finite and within
// ±limit (else they must be read again with care).
struct ColumnSpread {
    float lowest = std::numeric_limits<float>::infinity();
    float highest = -std::numeric_limits<float>::infinity();
    bool plain = true;
};

// Four lanes, so that a column of a long line is read four values at a time, with a sum that
// turns NaN at a value that is not finite.
ColumnSpread column_spread(std::span<const float> values, float limit) {
    constexpr std::size_t LANES = 4;
    ColumnSpread out;
    std::array<float, LANES> lo;
    std::array<float, LANES> hi;
    std::array<float, LANES> poison{};
    lo.fill(out.lowest);
    hi.fill(out.highest);
    std::size_t i = 0;
    for (; i + LANES <= values.size(); i += LANES) {
        for (std::size_t l = 0; l < LANES; ++l) {
            const float v = values[i + l];
            lo[l] = v < lo[l] ? v : lo[l];
            hi[l] = v > hi[l] ? v : hi[l];
            poison[l] += v * 0.0F;
        }
    }
    for (; i < values.size(); ++i) {
        const float v = values[i];
        lo[0] = v < lo[0] ? v : lo[0];
        hi[0] = v > hi[0] ? v : hi[0];
        poison[0] += v * 0.0F;
    }
    float sum = 0.0F;
    for (std::size_t l = 0; l < LANES; ++l) {
        out.lowest = std::min(out.lowest, lo[l]);
        out.highest = std::max(out.highest, hi[l]);
        sum += poison[l];
    }
    out.plain = sum == 0.0F && out.lowest >= -limit && out.highest <= limit;
    return out;
}

// The first index from `from` on whose value `stops` (1, else 0), or the values' size: sixteen
// values a look, with no branch inside a look.
template <typename Stops>
std::size_t next_stop(std::span<const float> values, std::size_t from, Stops stops) {
    constexpr std::size_t BLOCK = 16;
    std::size_t i = from;
    for (; i + BLOCK <= values.size(); i += BLOCK) {
        std::uint32_t any = 0;
        for (std::size_t t = 0; t < BLOCK; ++t)
            any |= stops(values[i + t]);
        if (any != 0)
            break;
    }
    while (i < values.size() && stops(values[i]) == 0)
        ++i;
    return i;
}

// The first index from `from` on whose value is not strictly between low and high.
std::size_t next_unclear(std::span<const float> values, std::size_t from, float low, float high) {
    return next_stop(values, from, [low, high](float v) -> std::uint32_t {
        return (low < v ? 0U : 1U) | (v < high ? 0U : 1U);
    });
}

// The first index from `from` on whose value's bits are not `level`.
std::size_t next_other(std::span<const float> values, std::size_t from, std::uint32_t level) {
    return next_stop(values, from, [level](float v) -> std::uint32_t {
        return std::bit_cast<std::uint32_t>(v) != level ? 1U : 0U;
    });
}

// Hands the keeper the pieces of a run that lie wholly in one column: `values` are the run's
// values there, from the first piece's start to the last piece's end (the column's last value,
// whose points come after); `piece(k, point)` hands over the points of the k-th, `start(k)`
// its first point, which is its first value. Where the column is sure to end crowded, most
// pieces need not be smoothed:
// - one whose two values are both clear of the column's lowest and highest by far more than
//   the smoothing's rounding holds no point the column keeps: it is only counted;
// - a level piece of a value the column already took in level gives the very same heights
//   again, which change nothing it keeps but the last (a later point of the column's);
// - a steep piece (its values apart by more than a thousandth of their size) has every point
//   but its first strictly between its two values, which are points of the column: only the
//   first can be kept. A piece's points past its first come within d/s² of its end values
//   (d their difference, s its points; the limited tangents are at most twice d), and their
//   rounding is some millionths of the values' size.
// Others, and the first piece (it may hold the column's first point), are smoothed, unless
// the column already reaches past their values.
template <typename Emit, typename Piece, typename Start>
void keep_column(ColumnKeeper<1, Vec2>& keeper,
                 Emit& emit,
                 long long column,
                 std::span<const float> values,
                 float lowest,
                 float highest,
                 std::size_t per_piece,
                 Piece&& piece,
                 Start&& start) {
    if (values.size() < 2)
        return;
    const std::size_t pieces = values.size() - 1;
    const auto add = [&](Vec2 at) {
        keeper.add(column, at, {at.y}, emit);
    };
    // Every point of these pieces and the column's last value: more than the keeper keeps whole.
    const bool crowded = pieces * per_piece >= 4;
    // Twice the bound on a piece's rounding past its values, for the column's largest.
    const float margin = 2.4e-4F * std::max(std::fabs(lowest), std::fabs(highest)) + 2e-30F;
    const float low = lowest + margin;
    const float high = highest - margin;
    const auto bits = [](float v) {
        return std::bit_cast<std::uint32_t>(v);
    };
    // The level value the column took in last (a held value is never a NaN).
    constexpr std::uint32_t NONE = 0x7FC00001U;
    std::uint32_t level_met = NONE;
    const auto take = [&](std::size_t k) {
        if (bits(values[k]) == bits(values[k + 1]))
            level_met = bits(values[k]);
        piece(k, add);
    };
    take(0);
    if (!crowded) {
        for (std::size_t k = 1; k < pieces; ++k)
            take(k);
        return;
    }
    // The points only counted, handed to the keeper before the next it takes in.
    std::size_t inner = 0;
    bool clear0 = low < values[1] && values[1] < high;
    for (std::size_t k = 1; k < pieces; ++k) {
        if (clear0) {
            // The pieces up to the next value that is not clear are clear at both ends.
            const std::size_t unclear = next_unclear(values, k + 1, low, high);
            inner += per_piece * (unclear - 1 - k);
            k = unclear - 1;
            if (k >= pieces)
                break;
        }
        if (level_met != NONE && bits(values[k]) == level_met) {
            // Level pieces of the value the column took in level change nothing it keeps.
            const std::size_t other = next_other(values, k + 1, level_met);
            if (other > k + 1) {
                inner += per_piece * (other - 1 - k);
                clear0 = low < values[other - 1] && values[other - 1] < high;
                k = other - 2;
                continue;
            }
        }
        const float r0 = values[k];
        const float r1 = values[k + 1];
        const bool clear1 = low < r1 && r1 < high;
        const bool clear = clear0 && clear1;
        clear0 = clear1;
        if (clear || (bits(r0) == bits(r1) && bits(r0) == level_met)) {
            inner += per_piece;
            continue;
        }
        keeper.add_inner(inner);
        inner = 0;
        const float size = std::fabs(r0) + std::fabs(r1);
        if (std::fabs(r1 - r0) > 1e-3F * size + 1e-30F) {
            add(start(k));
            inner = per_piece - 1;
            continue;
        }
        const float m = 6e-5F * size + 1e-30F;
        if (keeper.holds_past({std::min(r0, r1) - m}, {std::max(r0, r1) + m}))
            inner = per_piece;
        else
            take(k);
    }
    keeper.add_inner(inner);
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

PlainStretch::PlainStretch(std::span<const std::optional<float>> values, render::ViewRange window) {
    if (values.empty())
        return;
    const auto [lo, hi] = visible_stretch(values.size(), window);
    first_ = lo;
    size_ = hi - lo + 1;
    data_ = std::make_unique_for_overwrite<float[]>(size_);
    render::plain_values(values.subspan(lo, size_), data_.get());
}

std::vector<Polyline> reduced_curve(std::span<const std::optional<float>> values,
                                    float limit,
                                    std::uint32_t samples,
                                    const render::PlotFrame& frame,
                                    float pixel) {
    return reduced_curve(PlainStretch(values, render::ViewRange{frame.start, frame.end}), limit,
                         samples, frame, pixel);
}

std::vector<Polyline> reduced_curve(const PlainStretch& values,
                                    float limit,
                                    std::uint32_t samples,
                                    const render::PlotFrame& frame,
                                    float pixel) {
    std::vector<Polyline> out;
    const std::span<const float> plain = values.values();
    if (plain.empty())
        return out;
    const std::size_t start = values.first();
    const std::size_t end = start + plain.size();
    const auto value_at = [&](std::size_t k) {
        return plain[k - start];
    };
    const auto held = [&](std::size_t k) -> std::optional<float> {
        if (k >= end)
            return std::nullopt;
        const float v = value_at(k);
        if (!std::isfinite(v))
            return std::nullopt;
        return std::clamp(v, -limit, limit);
    };
    const PieceSampler sampler(samples);
    const std::size_t per_piece = sampler.smooths() ? samples : 1;
    const auto emit = [&](const Vec2& p) {
        out.back().push_back(p);
    };
    ColumnKeeper<1, Vec2> keeper;
    // The held values of one column's stretch of a run, where they differ from the values.
    std::vector<float> held_values;

    std::size_t p = start;
    while (p < end) {
        if (!held(p)) {
            ++p;
            continue;
        }
        if (!out.empty())
            keeper.close(emit);
        out.emplace_back();
        // The run's positions as the smoothing counts them: from its first, in floats.
        const std::size_t first = p;
        const auto x_of = [&, x0 = static_cast<float>(first)](std::size_t k) {
            return x0 + static_cast<float>(k - first);
        };
        const auto column_at = [&](std::size_t k) {
            return pixel_column(frame, x_of(k), pixel);
        };
        const auto piece = [&](std::size_t k, auto&& point) {
            if (sampler.smooths()) {
                sampler.piece(x_of(k), k > first ? held(k - 1) : std::nullopt, *held(k),
                              *held(k + 1), held(k + 2), point);
            } else {
                point(Vec2{x_of(k), *held(k)});
            }
        };
        // The run column by column: the values of one column are gone over twice, first for
        // their lowest and highest, then for the pieces that may hold a point the column
        // keeps; the others are only counted.
        while (true) {
            const long long column = column_at(p);
            const std::size_t next = column_end(frame, pixel, p, column, end, column_at);
            const std::size_t stop = std::min(next, end);
            // The values as they are; read again with care where one is a gap, not finite or
            // past the limit.
            std::span<const float> column_values = plain.subspan(p - start, stop - p);
            const ColumnSpread spread = column_spread(column_values, limit);
            float lowest = spread.lowest;
            float highest = spread.highest;
            std::size_t e = stop;
            if (!spread.plain) {
                if (held_values.size() < stop - p)
                    held_values.resize(stop - p);
                lowest = std::numeric_limits<float>::infinity();
                highest = -lowest;
                for (e = p; e < stop; ++e) {
                    const std::optional<float> h = held(e);
                    if (!h)
                        break;
                    held_values[e - p] = *h;
                    lowest = std::min(lowest, *h);
                    highest = std::max(highest, *h);
                }
                column_values = std::span<const float>(held_values).first(e - p);
            }
            keep_column(
                keeper, emit, column, column_values, lowest, highest, per_piece,
                [&](std::size_t k, auto&& point) { piece(p + k, point); },
                [&](std::size_t k) {
                    return Vec2{x_of(p + k), column_values[k]};
                });
            if (e == next && next < end && held(next)) {
                // The piece into the next column: each of its points finds its own.
                piece(e - 1, [&](Vec2 at) {
                    keeper.add(pixel_column(frame, at.x, pixel), at, {at.y}, emit);
                });
                p = next;
                continue;
            }
            // The run's last value.
            const Vec2 last{x_of(e - 1), column_values[e - 1 - p]};
            keeper.add(column, last, {last.y}, emit);
            p = e;
            break;
        }
    }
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
        // The column of each node, found again only where the next begins.
        const auto column_at = [&](std::size_t k) {
            return pixel_column(frame, static_cast<float>(k), pixel);
        };
        long long column = 0;
        std::size_t next = i;
        const auto keep = kept_indices<2>(
            j - i,
            [&](std::size_t k) {
                if (i + k >= next) {
                    column = column_at(i + k);
                    next = column_end(frame, pixel, i + k, column, j, column_at);
                }
                return column;
            },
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
