#pragma once
// The sample reviewed game most help figures draw over: a 9 × 9 game of 24 moves with one
// side line of three moves after move 14, a few comments and node names in the interface
// language, and an analysis of each of its 28 nodes made up from a fixed table of score
// leads, so that the real board painter, chart and panels run on believable data without an
// engine.
//
// Thread contract: built and read on the UI thread (it formats messages of the catalogue).
#include <cstdint>
#include <string>
#include <vector>

#include "moriv/game/game.h"
#include "moriv/review/analyses.h"

namespace moriv::app::help::examples::demo {

// The player names of the sample record.
inline constexpr const char* BLACK_NAME = "Aoi";
inline constexpr const char* WHITE_NAME = "Ren";

struct Demo {
    game::Game game;
    std::vector<game::NodeKey> main_line;  // the root and the 24 moves: key i after i moves
    std::vector<game::NodeKey> variation;  // the side line's three moves, 15 to 17
    moriv::review::Analyses analyses;      // one for each of the 28 nodes above

    // Builds the record with the texts of the interface language in force and its analyses
    // (a copy of the last one built when the texts are the same). The record is fixed data:
    // one that does not parse or load stops the program.
    static Demo create();

    // The main-line node after i moves; past the last move, the last one.
    game::NodeKey node_at(std::size_t i) const;
};

// The record text the game is built from, with these texts for the comments and names.
struct DemoTexts {
    std::string comment_slow;
    std::string title_turning_point;
    std::string comment_turning_point;
    std::string comment_blunder;
    std::string title_better;
    bool operator==(const DemoTexts&) const = default;
};

std::string record_text(const DemoTexts& texts);

// The win rate the sample analysis gives a score lead (Black's side): 1 / (1 + e^(−x / 3.5)).
double win_rate_of_lead(double lead);

}  // namespace moriv::app::help::examples::demo
