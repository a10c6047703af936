#pragma once
// A small 19×19 line for the chart's tests: moves added one by one, each with an analysis of
// the lead and win rate wanted.
#include <cstdint>
#include <optional>
#include <vector>

#include "moriv/game/game.h"
#include "moriv/game/record.h"
#include "moriv/game/rules.h"
#include "moriv/review/analyses.h"

namespace moriv::app::panels::chart::testing {

struct ChartLine {
    game::Game game;
    std::vector<game::NodeKey> line;
    review::Analyses analyses;

    explicit ChartLine(std::uint8_t size = 19, double komi = 6.5)
        : game(game::new_game(size, size, game::Rules(), komi)) {
        line.push_back(game.root());
    }

    // Adds a node under the last one with these properties ("B" "dd", "W" "", "AB" "cc").
    game::NodeKey add(const char* key, const char* value) {
        line.push_back(game.insert_child(line.back(), 1000,
                                         ::moriv::sgf::PropertyList{::moriv::sgf::Property{
                                             key, ::moriv::sgf::ValueList{value}}}));
        return line.back();
    }

    // Analyses line index i with Black's lead and win rate.
    review::NodeAnalysis& analyse(std::size_t i,
                                  double lead,
                                  double winrate = 0.5,
                                  std::uint32_t visits = 500,
                                  std::optional<double> stdev = std::nullopt) {
        review::NodeAnalysis& a = analyses[line[i]];
        review::RootInfo r;
        r.score_lead = lead;
        r.winrate = winrate;
        r.visits = visits;
        r.score_stdev = stdev;
        a.root = r;
        a.complete = true;
        a.source = review::source::ENGINE;
        return a;
    }

    // Alternating moves along the first row and below, `count` of them, Black first.
    void moves(std::size_t count) {
        static constexpr const char* LETTERS = "abcdefghijklmnopqrs";
        for (std::size_t k = 0; k < count; ++k) {
            const char at[3] = {LETTERS[k % 19], LETTERS[(k / 19) % 19], 0};
            add(k % 2 == 0 ? "B" : "W", at);
        }
    }
};

}  // namespace moriv::app::panels::chart::testing
