#pragma once
// Dead stones read from the engine's ownership estimate, and the loss map: where a move gave
// away ownership, summed over the nine regions of the board.
//
// Thread contract: pure functions.
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "moriv/game/board.h"
#include "moriv/game/point.h"

namespace moriv::review {

namespace territory {

// The stones of every chain whose mean ownership, from its own colour's side, is below
// -threshold; chains in the order their first point is met. None when the vector does not
// fit the board.
std::optional<std::vector<game::Point>> from_ownership(const game::Board& board,
                                                       std::span<const float> ownership,
                                                       float threshold);

}  // namespace territory

struct LossMap {
    std::vector<float> deltas;
    std::vector<std::pair<double, std::uint8_t>> regions;  // (sum, region), largest |sum| first
    double total = 0.0;

    bool operator==(const LossMap&) const = default;
};

namespace lossmap {

// The region (0..8: corners, sides, centre by thirds) of a point.
std::uint8_t region_of(std::uint8_t x, std::uint8_t y, std::uint8_t width, std::uint8_t height);

// first - second per point (negated with `flip`), summed by region; regions whose |sum| is at
// least `minimum` are listed. None when either vector does not fit the board.
std::optional<LossMap> build(std::span<const float> first,
                             std::span<const float> second,
                             std::uint8_t width,
                             std::uint8_t height,
                             bool flip,
                             double minimum);

}  // namespace lossmap

}  // namespace moriv::review
