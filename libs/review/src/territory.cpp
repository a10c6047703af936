/*
 * Turns per-point ownership values into two results: the stones judged dead, and a map of how
 * ownership differs between two predictions, summed over nine regions of the board. Both work on
 * row-major arrays, index y * width + x, and give nullopt when a length doesn't match the board.
 * They share no state.
 */
#include "moriv/review/territory.h"

#include <algorithm>
#include <cmath>

namespace moriv::review {

namespace territory {

std::optional<std::vector<game::Point>> from_ownership(const game::Board& board,
                                                       std::span<const float> ownership,
                                                       float threshold) {
    const std::size_t w = board.width();
    const std::size_t n = w * board.height();
    if (ownership.size() != n)
        return std::nullopt;
    const auto points = board.points();
    std::vector<bool> seen(n, false);
    std::vector<game::Point> dead;
    for (std::size_t i = 0; i < n; ++i) {
        if (points[i] == 0 || seen[i])
            continue;
        const game::Point p{static_cast<std::uint8_t>(i % w), static_cast<std::uint8_t>(i / w)};
        const auto chain = game::board::chain_at(board, p);
        float sum = 0.0f;
        // The chain is marked seen as a whole and judged by its mean, so its stones live or die
        // together and are averaged once.
        for (const auto q : chain) {
            const std::size_t k = board.index(q);
            seen[k] = true;
            sum += ownership[k];
        }
        if (chain.empty())
            continue;
        // Turns the sum to the side of the chain's own colour, stones stored as 1 being the
        // positive side. With a threshold of 0.5, a mean of -0.8 is dead and one of exactly -0.5
        // is not.
        if (points[i] != 1)
            sum = -sum;
        const float mean = sum / static_cast<float>(chain.size());
        if (mean < -threshold)
            dead.insert(dead.end(), chain.begin(), chain.end());
    }
    return dead;
}

}  // namespace territory

namespace lossmap {

namespace {

// Dimensions below 3 lines have empty thirds; every coordinate then counts as the first.
std::uint8_t third(std::uint8_t c, std::uint8_t n) {
    // The remainder goes to the middle: 19 lines give t = 6 and split as 0-5, 6-12 and 13-18.
    const std::uint8_t t = n / 3;
    if (t == 0 || c < t)
        return 0;
    if (c >= n - t)
        return 2;
    return 1;
}

}  // namespace

std::uint8_t region_of(std::uint8_t x, std::uint8_t y, std::uint8_t width, std::uint8_t height) {
    // Row third times 3 plus column third, so 0 to 8; the point (18, 0) on 19x19 falls in region
    // 2.
    return static_cast<std::uint8_t>(3 * third(y, height) + third(x, width));
}

std::optional<LossMap> build(std::span<const float> first,
                             std::span<const float> second,
                             std::uint8_t width,
                             std::uint8_t height,
                             bool flip,
                             double minimum) {
    const std::size_t n = static_cast<std::size_t>(width) * height;
    if (first.size() != n || second.size() != n)
        return std::nullopt;
    LossMap out;
    out.deltas.resize(n);
    double sums[9] = {};
    for (std::size_t i = 0; i < n; ++i) {
        const float d = first[i] - second[i];
        out.deltas[i] = flip ? -d : d;
        const auto x = static_cast<std::uint8_t>(i % width);
        const auto y = static_cast<std::uint8_t>(i / width);
        sums[region_of(x, y, width, height)] += out.deltas[i];
    }
    for (std::uint8_t r = 0; r < 9; ++r) {
        // The total also takes in the regions too small to be listed.
        out.total += sums[r];
        if (std::abs(sums[r]) >= minimum)
            out.regions.emplace_back(sums[r], r);
    }
    // Stable, so regions of equal size stay in index order.
    std::stable_sort(out.regions.begin(), out.regions.end(), [](const auto& a, const auto& b) {
        return std::abs(a.first) > std::abs(b.first);
    });
    return out;
}

}  // namespace lossmap

}  // namespace moriv::review
