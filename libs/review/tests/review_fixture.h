/*
 * Builds game trees and hand-filled analyses in memory. A game starts with its root, moves are
 * hung below a parent key, and each new key can serve as the next parent. Analyses are filled
 * separately: a root verdict first, then candidates added one at a time under their moves.
 */
#pragma once
// Small games with recorded analyses for the review tests.
#include <string>
#include <vector>

#include "moriv/game/game.h"
#include "moriv/review/analyses.h"

namespace moriv::review::testing {

inline game::Game make_game(std::uint8_t size = 9) {
    game::GameSettings settings;
    settings.width = size;
    settings.height = size;
    // The uint8_t is promoted to int here, so 9 becomes the text "9" and not the character with
    // code 9.
    const std::string sz = std::to_string(size);
    return game::Game(settings, ::moriv::sgf::PropertyList{
                                    ::moriv::sgf::Property{"SZ", ::moriv::sgf::ValueList{sz}}});
}

// Plays "B" or "W" at an SGF point ("cc") under the parent, as its last child.
inline game::NodeKey play(game::Game& g, game::NodeKey parent, const char* colour, const char* at) {
    return g.insert_child(
        parent, 1000,
        ::moriv::sgf::PropertyList{::moriv::sgf::Property{colour, ::moriv::sgf::ValueList{at}}});
}

// A main line of moves; the result holds the root first.
inline std::vector<game::NodeKey> main_line(game::Game& g, const std::vector<const char*>& moves) {
    std::vector<game::NodeKey> keys = {g.root()};
    bool black = true;
    for (const char* m : moves) {
        // The last key is the parent, so each move continues the one before: {"cc", "gg"} gives
        // root, B at cc, W at gg.
        keys.push_back(play(g, keys.back(), black ? "B" : "W", m));
        black = !black;
    }
    return keys;
}

inline NodeAnalysis with_root(double winrate, double lead, std::uint32_t visits = 100) {
    NodeAnalysis a;
    RootInfo r;
    r.winrate = winrate;
    r.score_lead = lead;
    r.visits = visits;
    a.root = r;
    a.complete = true;
    // Requested and reached visits are equal, matching the complete flag.
    a.visits_requested = visits;
    a.source = source::ENGINE;
    return a;
}

inline Candidate candidate(std::uint8_t x,
                           std::uint8_t y,
                           std::uint32_t order,
                           double lead,
                           double winrate = 0.5,
                           std::uint32_t visits = 50) {
    Candidate c;
    c.mv = CandidateMove::at({x, y});
    c.order = order;
    c.score_lead = lead;
    c.winrate = winrate;
    c.visits = visits;
    return c;
}

inline void add(NodeAnalysis& a, Candidate c) {
    // A second candidate with the same move replaces the first.
    a.candidates[c.mv] = std::move(c);
}

}  // namespace moriv::review::testing
