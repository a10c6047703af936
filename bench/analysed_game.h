#pragma once
// A 19×19 game of 300 moves analysed throughout (30 candidates, ownership and policy at every
// node, made up but shaped like the engine's), optionally grown to more nodes by side lines of
// 40 moves: the fixture of the benchmarks that draw an analysed game.
#include <cstdint>
#include <string>
#include <vector>

#include "moriv/game/record.h"
#include "moriv/game/rules.h"
#include "moriv/review/analyses.h"
#include "moriv/review/classes.h"

namespace moriv::bench {

inline std::string sgf_point(std::uint8_t x, std::uint8_t y) {
    return std::string{static_cast<char>('a' + x), static_cast<char>('a' + y)};
}

inline game::NodeKey play(
    game::Game& g, game::NodeKey parent, bool black, std::uint8_t x, std::uint8_t y) {
    return g.insert_child(parent, 1000,
                          ::moriv::sgf::PropertyList{::moriv::sgf::Property{
                              black ? "B" : "W", ::moriv::sgf::ValueList{sgf_point(x, y)}}});
}

// A stand-in search result: 30 candidates, ownership and policy, all made up but shaped like
// the engine's.
inline review::NodeAnalysis analysis_of(std::uint32_t seed) {
    review::NodeAnalysis a;
    review::RootInfo root;
    root.visits = 2000;
    root.score_lead = 0.5 * static_cast<double>(seed % 7) - 1.5;
    root.winrate = 0.5;
    a.root = root;
    a.complete = true;
    a.source = review::source::ENGINE;
    std::vector<float> ownership(361);
    std::vector<float> policy(362);
    for (std::uint32_t i = 0; i < 361; ++i) {
        const std::uint32_t h = (i * 2654435761U) ^ (seed * 40503U);
        ownership[i] = static_cast<float>(static_cast<int>(h % 2001) - 1000) / 1000.0F;
        policy[i] = static_cast<float>(h % 97) / 5000.0F;
    }
    a.ownership = ownership;
    a.policy = policy;
    for (std::uint32_t k = 0; k < 30; ++k) {
        review::Candidate c;
        const std::uint32_t i = (seed * 31 + k * 53) % 361;
        c.mv = review::CandidateMove::at(
            game::Point{static_cast<std::uint8_t>(i % 19), static_cast<std::uint8_t>(i / 19)});
        c.order = k;
        c.visits = 1000 / (k + 1);
        c.score_lead = root.score_lead - 0.4 * k;
        c.winrate = 0.5 - 0.01 * k;
        c.prior = 0.02;
        a.candidates[c.mv] = c;
    }
    return a;
}

struct AnalysedGame {
    game::Game game = game::new_game(19, 19, game::Rules(), 6.5);
    std::vector<game::NodeKey> line;
    review::Analyses analyses;
    review::MistakeClasses classes = review::classes::defaults();

    explicit AnalysedGame(std::size_t tree_nodes) {
        line.push_back(game.root());
        for (std::uint32_t i = 0; i < 300; ++i) {
            const std::uint32_t p = (i * 7 + i / 19 * 3) % 361;
            line.push_back(play(game, line.back(), i % 2 == 0, static_cast<std::uint8_t>(p % 19),
                                static_cast<std::uint8_t>(p / 19)));
        }
        for (std::size_t i = 0; i < line.size(); ++i)
            analyses[line[i]] = analysis_of(static_cast<std::uint32_t>(i));
        // Side lines of 40 moves from every main-line node in turn until the tree is full.
        std::size_t count = line.size();
        for (std::size_t from = 0; count < tree_nodes; from = (from + 1) % line.size()) {
            game::NodeKey at = line[from];
            for (std::uint32_t k = 0; k < 40 && count < tree_nodes; ++k, ++count) {
                const std::uint32_t p = (static_cast<std::uint32_t>(from) * 13 + k * 29) % 361;
                at = play(game, at, k % 2 == 0, static_cast<std::uint8_t>(p % 19),
                          static_cast<std::uint8_t>(p / 19));
            }
        }
    }
};

}  // namespace moriv::bench
