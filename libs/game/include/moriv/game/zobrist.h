#pragma once
// The keys of position hashes: one 64-bit key per point and colour, for boards up to 52 x 52.
#include <array>
#include <cstddef>
#include <cstdint>

#include "moriv/game/point.h"

namespace moriv::game {

// Side of the key grid: the range of SGF point letters.
inline constexpr std::size_t ZOBRIST_SIDE = 52;
inline constexpr std::size_t ZOBRIST_KEY_COUNT = ZOBRIST_SIDE * ZOBRIST_SIDE * 2;  // 5408
inline constexpr std::uint64_t ZOBRIST_SEED = 0x5eed0f5eed0f5eULL;

// Process-wide and immutable: entry k is output k + 1 of SplitMix64 started at ZOBRIST_SEED.
// The key of a black stone on (x, y) is entry (x + 52 y) * 2, of a white stone the next one.
class ZobristTable {
public:
    // The one table (a constant built at compile time; safe from any thread).
    static const ZobristTable& get();

    std::uint64_t entry(std::size_t k) const { return keys_[k]; }

    // Requires x and y below 52.
    std::uint64_t key(Point p, Color c) const {
        return keys_[(static_cast<std::size_t>(p.x) + ZOBRIST_SIDE * p.y) * 2 +
                     static_cast<std::size_t>(c)];
    }

    constexpr ZobristTable();

private:
    std::array<std::uint64_t, ZOBRIST_KEY_COUNT> keys_{};
};

constexpr ZobristTable::ZobristTable() {
    std::uint64_t state = ZOBRIST_SEED;
    for (auto& k : keys_) {
        state += 0x9e3779b97f4a7c15ULL;
        std::uint64_t z = state;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        k = z ^ (z >> 31);
    }
}

}  // namespace moriv::game
