#pragma once
// Small analyses for the map's tests: candidates by point, score lead (Black's side), visits
// and principal variation, in engine order.
#include <initializer_list>
#include <map>
#include <vector>

#include "moriv/review/analysis.h"

#include "panels/graph/tree.h"

namespace moriv::app::panels::graph::testing {

struct Cand {
    game::Vertex mv;
    double lead = 0.0;
    std::uint32_t visits = 100;
    std::vector<game::Vertex> pv;  // after the move itself
};

inline game::Vertex at(int x, int y) {
    return game::Vertex::at(
        game::Point{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)});
}

inline review::NodeAnalysis analysis(double root_lead,
                                     std::initializer_list<Cand> cands,
                                     bool complete = true) {
    review::NodeAnalysis a;
    a.root = review::RootInfo{};
    a.root->score_lead = root_lead;
    a.root->visits = 500;
    a.complete = complete;
    a.source = review::source::ENGINE;
    std::uint32_t order = 0;
    for (const Cand& c : cands) {
        review::Candidate k;
        k.mv = c.mv;
        k.score_lead = c.lead;
        k.visits = c.visits;
        k.order = order++;
        k.pv.push_back(c.mv);
        k.pv.insert(k.pv.end(), c.pv.begin(), c.pv.end());
        a.candidates.emplace(c.mv, k);
    }
    return a;
}

// A resolver answering from a map of paths.
struct Store {
    std::map<std::vector<std::uint32_t>, review::NodeAnalysis> by_path;

    static std::vector<std::uint32_t> key(const MovePath& p) {
        std::vector<std::uint32_t> k;
        for (const PathMove& m : p)
            k.push_back((static_cast<std::uint32_t>(m.play) << 16) | (m.x << 8) | m.y);
        return k;
    }

    void put(std::initializer_list<game::Vertex> path, review::NodeAnalysis a) {
        MovePath p;
        for (const game::Vertex& v : path)
            p.push_back(path_move(v));
        by_path[key(p)] = std::move(a);
    }

    Resolver resolver() const {
        return [this](const MovePath& p) -> const review::NodeAnalysis* {
            const auto it = by_path.find(key(p));
            return it == by_path.end() ? nullptr : &it->second;
        };
    }
};

inline GraphParams params(std::vector<unsigned> widths, std::size_t tail, double threshold = -1.2) {
    GraphParams p;
    for (unsigned w : widths)
        p.levels.push_back(GraphLevel{w, threshold});
    p.tail = tail;
    p.to_move = game::Color::Black;
    return p;
}

}  // namespace moriv::app::panels::graph::testing
