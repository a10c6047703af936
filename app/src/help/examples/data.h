#pragma once
// Small pure helpers that prepare what several chapters' figures draw: a fixed shuffled order
// of board points, the points of the engine figures' busy spinner, and the key presets a
// settings figure sets beside the user's own.
//
// Thread contract: pure functions; any thread.
#include <cstdint>
#include <utility>
#include <vector>

#include <imgui.h>

#include "moriv/game/point.h"

#include "input/keymap.h"

namespace moriv::app::help::examples {

namespace analysis {

// The sort key of a point in the shuffled order: (31·y + x)·0x9E3779B1, turned left by 13
// bits, XOR 0x9E3779B9, modulo 1000, over 1000 — in unsigned 32-bit arithmetic.
float hashed_point_key(game::Point p);

// Sorts the points by that key, stably: the same order on every run.
void hashed_point_order(std::vector<game::Point>& points);

}  // namespace analysis

namespace engine {

// The spinner's points from index `first` to `last` (inclusive), 6 points from the centre,
// 3π/32 apart, turned by `phase` (radians); none for an empty range.
std::vector<ImVec2> spinner_points(ImVec2 centre, float phase, int first, int last);

}  // namespace engine

namespace settings {

// The presets other than the current one, in list order, at most n.
std::vector<std::uint8_t> other_presets(const std::vector<std::uint8_t>& presets,
                                        std::uint8_t current,
                                        std::size_t n);

// Each preset's key map without the user's own bindings.
std::vector<std::pair<std::uint8_t, input::keymap::Keymap>> preset_keymaps(
    const std::vector<std::uint8_t>& presets);

}  // namespace settings

}  // namespace moriv::app::help::examples
