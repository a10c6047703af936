#pragma once
// Positions written as text for the scorer's tests, and the scorer's answers as text.
//   .  empty        X  black stone     O  white stone
//   ,  empty point carrying a dead mark
//   x  dead black   o  dead white
#include <string>
#include <string_view>
#include <vector>

#include "moriv/goscorer/goscorer.h"

namespace moriv::goscorer::testing {

struct Position {
    StoneGrid stones;
    DeadGrid dead;
};

inline Position parse(const std::vector<std::string_view>& rows) {
    Position pos;
    for (std::string_view row : rows) {
        std::vector<std::uint8_t> stones;
        std::vector<bool> dead;
        for (char c : row) {
            switch (c) {
                case 'X':
                    stones.push_back(1);
                    dead.push_back(false);
                    break;
                case 'O':
                    stones.push_back(2);
                    dead.push_back(false);
                    break;
                case 'x':
                    stones.push_back(1);
                    dead.push_back(true);
                    break;
                case 'o':
                    stones.push_back(2);
                    dead.push_back(true);
                    break;
                case ',':
                    stones.push_back(0);
                    dead.push_back(true);
                    break;
                default:
                    stones.push_back(0);
                    dead.push_back(false);
                    break;
            }
        }
        pos.stones.push_back(std::move(stones));
        pos.dead.push_back(std::move(dead));
    }
    return pos;
}

// Territory owner per point: B, W or '.'; rows joined by '\n'.
inline std::string territory_text(const ScoreGrid& grid) {
    std::string out;
    for (const auto& row : grid) {
        for (const PointScore& s : row)
            out += s.territory == 1 ? 'B' : s.territory == 2 ? 'W' : '.';
        out += '\n';
    }
    return out;
}

// Seki colour per point: b, w or '.'.
inline std::string seki_text(const ScoreGrid& grid) {
    std::string out;
    for (const auto& row : grid) {
        for (const PointScore& s : row)
            out += s.seki == 1 ? 'b' : s.seki == 2 ? 'w' : '.';
        out += '\n';
    }
    return out;
}

// Eye value per point (0, 1, 2), '-' where the point is in no region.
inline std::string eye_text(const ScoreGrid& grid) {
    std::string out;
    for (const auto& row : grid) {
        for (const PointScore& s : row)
            out += s.dame ? '-' : static_cast<char>('0' + s.eye_value);
        out += '\n';
    }
    return out;
}

// F where the first false eye pass marked the point, U where it stays unscorable, f where
// only the first pass marked it.
inline std::string false_eye_text(const ScoreGrid& grid) {
    std::string out;
    for (const auto& row : grid) {
        for (const PointScore& s : row) {
            out += s.unscorable_false_eye ? 'U' : s.false_eye ? 'f' : '.';
        }
        out += '\n';
    }
    return out;
}

inline std::string area_text(const ColorGrid& grid) {
    std::string out;
    for (const auto& row : grid) {
        for (Color c : row)
            out += c == 1 ? 'B' : c == 2 ? 'W' : '.';
        out += '\n';
    }
    return out;
}

}  // namespace moriv::goscorer::testing
