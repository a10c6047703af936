/*
 * Puts one known position and its analysis layers together when an AnalysedGame is constructed.
 * The free helpers make the nodes and analysis values, and the constructor joins them through the
 * node keys that the insertions return. The moves therefore have to be in place before the
 * analyses are stored. Tests read expected places from the same point constants that filled the
 * arrays.
 */
#pragma once
// A 19×19 game of four moves with a main-line continuation and a variation, and an analysis
// of every node: the board tests paint its layers.
#include <string>
#include <vector>

#include "moriv/game/game.h"
#include "moriv/game/record.h"
#include "moriv/game/rules.h"
#include "moriv/review/analyses.h"
#include "moriv/review/classes.h"

namespace moriv::app::board::testing {

// The colour is the SGF property name and the point is two letters, column then row, counted from
// a = 0: "pd" is (15, 3). The returned key is the parent for the next call.
inline game::NodeKey play(game::Game& g, game::NodeKey parent, const char* colour, const char* at) {
    return g.insert_child(
        parent, 1000,
        ::moriv::sgf::PropertyList{::moriv::sgf::Property{colour, ::moriv::sgf::ValueList{at}}});
}

inline review::NodeAnalysis rooted(double lead, std::uint32_t visits = 500) {
    review::NodeAnalysis a;
    review::RootInfo r;
    r.winrate = 0.5;
    r.score_lead = lead;
    r.visits = visits;
    a.root = r;
    a.complete = true;
    a.source = review::source::ENGINE;
    return a;
}

inline review::Candidate candidate(game::Point p,
                                   std::uint32_t order,
                                   double lead,
                                   std::uint32_t visits) {
    review::Candidate c;
    c.mv = review::CandidateMove::at(p);
    c.order = order;
    c.score_lead = lead;
    c.winrate = 0.5;
    c.visits = visits;
    return c;
}

struct AnalysedGame {
    game::Game game = game::new_game(19, 19, game::Rules(), 6.5);
    std::vector<game::NodeKey> line;  // root, then the four moves
    game::NodeKey shown;              // the last of them, Black to play
    review::Analyses analyses;
    review::MistakeClasses classes = review::classes::defaults();

    // Where the layers land on the shown position.
    static constexpr game::Point FIRST_CHOICE{2, 5};
    static constexpr game::Point SECOND{13, 7};
    static constexpr game::Point LOW{16, 9};
    static constexpr game::Point NEXT{10, 12};
    static constexpr game::Point VARIATION{12, 12};
    static constexpr game::Point BLACK_OWNED{0, 0};
    static constexpr game::Point POLICY{5, 5};
    static constexpr game::Point DEAD_BLACK{3, 3};
    static constexpr game::Point LAST{15, 3};

    AnalysedGame() {
        line.push_back(game.root());
        line.push_back(play(game, line.back(), "B", "dd"));  // (3, 3)
        line.push_back(play(game, line.back(), "W", "pp"));  // (15, 15)
        line.push_back(play(game, line.back(), "B", "dp"));  // (3, 15)
        line.push_back(play(game, line.back(), "W", "pd"));  // (15, 3)
        shown = line.back();
        play(game, shown, "B", "km");  // the next move, (10, 12)
        play(game, shown, "B", "mm");  // a variation, (12, 12)
        // One lead for the root and one for each of the four moves, matched by index with line. A
        // longer line needs more values here, or the loop reads past the array.
        const double leads[] = {0.0, 0.5, 3.5, 1.0, 1.0};
        for (std::size_t i = 0; i < line.size(); ++i)
            analyses[line[i]] = rooted(leads[i]);

        review::NodeAnalysis& a = analyses[shown];
        // The first choice's lead equals the root lead of 1.0 at this node; the others trail it by
        // 2.5, 0.5 and 1.0. LOW has just 5 visits, so a minimum-visits setting can hide it.
        const review::Candidate list[] = {candidate(FIRST_CHOICE, 0, 1.0, 200),
                                          candidate(SECOND, 1, -1.5, 100),
                                          candidate(LOW, 2, 0.5, 5), candidate(NEXT, 3, 0.0, 50)};
        for (const review::Candidate& c : list)
            a.candidates[c.mv] = c;
        std::vector<float> ownership(19 * 19, 0.0F);
        // Points are stored row by row, so DEAD_BLACK (3, 3) is entry 3 * 19 + 3 = 60. Its
        // negative value lies under the black stone from "dd", the opposite sign to BLACK_OWNED.
        ownership[BLACK_OWNED.y * 19 + BLACK_OWNED.x] = 0.9F;
        ownership[DEAD_BLACK.y * 19 + DEAD_BLACK.x] = -0.9F;
        a.ownership = ownership;
        // One entry more than there are points; that last entry stays 0 here.
        std::vector<float> policy(19 * 19 + 1, 0.0F);
        policy[POLICY.y * 19 + POLICY.x] = 0.5F;
        policy[6 * 19 + 6] = 0.0005F;
        a.policy = policy;
    }
};

}  // namespace moriv::app::board::testing
