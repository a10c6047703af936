#pragma once
// Records of every kind a line of moves meets, for the tests that read a line once from the pass
// over it and once node by node: a variation off the main line with passes and a setup node,
// gaps never analysed and empty analyses, positions with candidates and no root values, the
// played move among the candidates, missing from them or their first, candidates without
// visits, spreads and ownership lists here and there; and an edit of each after a first pass.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "moriv/game/game.h"
#include "moriv/game/record.h"
#include "moriv/game/rules.h"
#include "moriv/review/analyses.h"

#include "record_fixture.h"

namespace moriv::app::testing {

struct LineRecord {
    std::string name;
    game::Game game = game::new_game(19, 19, game::Rules(), 6.5);
    review::Analyses analyses;
    game::NodeKey end;

    std::vector<game::NodeKey> line() const { return game.path_to(end); }
};

// The analysis of the line's position `i`, whose next move (none at the line's end) is `next`;
// `gaps` leaves every fifth position unanalysed and a few empty.
inline void analyse_position(LineRecord& r,
                             game::NodeKey node,
                             std::size_t i,
                             const std::optional<game::Move>& next,
                             bool gaps) {
    if (gaps && i % 5 == 3)
        return;
    if (gaps && i % 11 == 7) {
        r.analyses[node] = review::NodeAnalysis{};  // the empty state
        return;
    }
    const double lead = static_cast<double>(static_cast<int>((i * 37) % 29) - 14) * 0.75;
    review::NodeAnalysis a = analysis(lead);
    a.root->winrate = static_cast<double>(i % 10) * 0.1 + 0.04;
    a.root->visits = i % 4 == 0 ? 150 : 400;
    if (i % 3 == 0)
        a.root->score_stdev = 2.5 + static_cast<double>(i % 7);
    if (gaps && i % 6 == 2)
        a.root.reset();  // candidates without root values
    if (i % 5 == 1)
        a.ownership = std::vector<float>(i % 10 == 1 ? 361 : 300, i % 3 == 0 ? 0.5F : -0.4F);
    const game::Vertex played = next ? next->vertex : game::Vertex::pass();
    const game::Vertex other = game::Vertex::at(walk_point(i * 13 + 100));
    const auto visits = static_cast<std::uint32_t>(i % 9 + 1);
    switch (i % 5) {
        case 0:  // no candidates
            break;
        case 1:  // the played move is the engine's first
            a.candidates[played] = candidate(played, 0, lead, visits * 3);
            a.candidates[other] = candidate(other, 1, lead - 1.0, visits);
            break;
        case 2:  // another first choice; the played move has its share
            a.candidates[other] = candidate(other, 0, lead + 2.0, 40);
            a.candidates[played] = candidate(played, 1, lead, visits);
            break;
        case 3:  // the played move is not among them; the first is a pass
            a.candidates[game::Vertex::pass()] = candidate(game::Vertex::pass(), 0, lead, 7);
            break;
        default:  // candidates without visits
            a.candidates[other] = candidate(other, 0, lead, 0);
            a.candidates[played] = candidate(played, 1, lead, 0);
            break;
    }
    r.analyses[node] = std::move(a);
}

inline void analyse_line(LineRecord& r, bool gaps) {
    const std::vector<game::NodeKey> line = r.line();
    for (std::size_t i = 0; i < line.size(); ++i)
        analyse_position(r, line[i], i,
                         i + 1 < line.size() ? r.game.node_move(line[i + 1]) : std::nullopt, gaps);
}

inline game::NodeKey add_node(game::Game& g,
                              game::NodeKey parent,
                              const char* key,
                              const char* value) {
    return g.insert_child(parent, 1000,
                          sgf::PropertyList{sgf::Property{key, sgf::ValueList{value}}});
}

inline std::vector<LineRecord> line_records() {
    std::vector<LineRecord> out;
    {
        LineRecord& r = out.emplace_back();
        r.name = "a variation with passes and a setup node";
        std::vector<game::NodeKey> main{r.game.root()};
        for (std::size_t k = 0; k < 12; ++k)
            main.push_back(play(r.game, main.back(),
                                k % 2 == 0 ? game::Color::Black : game::Color::White,
                                walk_point(k * 5 + 1)));
        game::NodeKey at = add_node(r.game, main[5], "B", "");  // a pass off the main line
        at = add_node(r.game, at, "AB", "cc");
        at = add_node(r.game, at, "W", "dd");
        for (std::size_t k = 0; k < 14; ++k)
            at = k % 6 == 4 ? add_node(r.game, at, k % 2 == 0 ? "B" : "W", "")
                            : play(r.game, at, k % 2 == 0 ? game::Color::Black : game::Color::White,
                                   walk_point(k * 3 + 200));
        r.end = at;
        analyse_line(r, false);
        // The main line past the variation is analysed too: the line must not read it.
        for (std::size_t i = 6; i < main.size(); ++i)
            r.analyses[main[i]] = analysis(50.0);
    }
    {
        LineRecord& r = out.emplace_back();
        r.name = "gaps never analysed, empty analyses, candidates without root values";
        game::NodeKey at = r.game.root();
        for (std::size_t k = 0; k < 60; ++k)
            at = play(r.game, at, k % 2 == 0 ? game::Color::Black : game::Color::White,
                      walk_point(k * 7 + 3));
        r.end = at;
        analyse_line(r, true);
    }
    {
        LineRecord& r = out.emplace_back();
        r.name = "a line that ends on a node of the main line's middle";
        game::NodeKey at = r.game.root();
        std::vector<game::NodeKey> nodes{at};
        for (std::size_t k = 0; k < 20; ++k)
            nodes.push_back(at = play(r.game, at,
                                      k % 2 == 0 ? game::Color::Black : game::Color::White,
                                      walk_point(k * 11 + 4)));
        r.end = nodes[9];
        analyse_line(r, false);
    }
    {
        LineRecord& r = out.emplace_back();
        r.name = "the root alone";
        r.end = r.game.root();
        analyse_line(r, false);
    }
    return out;
}

// The edits of a record after a first pass: another first child above the line's third move
// (the line leaves the main line there), new root values at one position, the candidates of
// another taken away and one position's analysis dropped; false for a line too short for them.
inline bool edit_record(LineRecord& r) {
    const std::vector<game::NodeKey> line = r.line();
    if (line.size() < 8)
        return false;
    (void)r.game.insert_child(line[2], 0,
                              sgf::PropertyList{sgf::Property{"W", sgf::ValueList{"ss"}}});
    review::NodeAnalysis& moved = r.analyses[line[5]];
    moved.root = analysis(-9.5).root;
    moved.root->score_stdev = 4.0;
    r.analyses[line[6]].candidates.clear();
    r.analyses.erase(line[7]);
    return true;
}

}  // namespace moriv::app::testing
