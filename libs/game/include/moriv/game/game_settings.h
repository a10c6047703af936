#pragma once
// How a game is played, as its root says: komi, handicap, board size and rules.
#include <cstdint>
#include <optional>

#include "moriv/game/rules.h"
#include "moriv/sgf/node.h"

namespace moriv::game {

struct GameSettings {
    double komi = 6.5;
    std::uint32_t handicap = 0;
    std::uint8_t width = 19;   // at most 25
    std::uint8_t height = 19;  // at most 25
    Rules rules;

    bool operator==(const GameSettings&) const = default;
};

// Reads SZ (19 x 19 when absent or unreadable), RU (Japanese when absent), HA (0 when absent)
// and KM from a root's properties. Without a readable KM the komi is 0 under a handicap
// (HA[1] included) and the rules' usual komi otherwise. None when a side is over 25 (SZ[26], and
// SZ[53] or SZ[99], past what SGF letters can name).
std::optional<GameSettings> root_settings(const sgf::PropertyList& root_properties);

}  // namespace moriv::game
