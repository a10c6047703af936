#pragma once
// Games for the record panels' tests: a line of alternating moves of any length with an
// analysis of every position, and a text measure that needs no font.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <imgui.h>

#include "moriv/game/game.h"
#include "moriv/game/record.h"
#include "moriv/game/rules.h"
#include "moriv/review/analyses.h"
#include "moriv/sgf/node.h"

#include "ui/access.h"

namespace moriv::app::testing {

inline game::NodeKey play(game::Game& g, game::NodeKey parent, game::Color c, game::Point p) {
    return g.insert_child(
        parent, 1000,
        sgf::PropertyList{sgf::Property{c == game::Color::Black ? "B" : "W",
                                        sgf::ValueList{game::point::sgf_text(p)}}});
}

// The n-th point of a walk over the board that never repeats within 361 moves.
inline game::Point walk_point(std::size_t i) {
    const auto k = static_cast<std::uint8_t>(i % 361);
    return game::Point{static_cast<std::uint8_t>(k % 19), static_cast<std::uint8_t>(k / 19)};
}

inline review::NodeAnalysis analysis(double lead,
                                     const std::vector<review::Candidate>& candidates = {}) {
    review::NodeAnalysis a;
    review::RootInfo r;
    r.winrate = 0.5;
    r.score_lead = lead;
    r.visits = 400;
    a.root = r;
    a.complete = true;
    a.source = review::source::ENGINE;
    for (auto& c : candidates)
        a.candidates[c.mv] = c;
    return a;
}

inline review::Candidate candidate(game::Vertex mv,
                                   std::uint32_t order,
                                   double lead,
                                   std::uint32_t visits,
                                   std::optional<double> prior = std::nullopt) {
    review::Candidate c;
    c.mv = mv;
    c.order = order;
    c.score_lead = lead;
    c.winrate = 0.55;
    c.visits = visits;
    c.prior = prior;
    return c;
}

// A line of `moves` alternating moves from Black on a 19×19 board. Past 361 moves the walk
// starts over, which the game places anyway (the tests only read the line).
struct Line {
    game::Game game = game::new_game(19, 19, game::Rules(), 6.5);
    std::vector<game::NodeKey> nodes;  // root first
    review::Analyses analyses;

    explicit Line(std::size_t moves) {
        nodes.push_back(game.root());
        for (std::size_t i = 0; i < moves; ++i)
            nodes.push_back(play(game, nodes.back(),
                                 i % 2 == 0 ? game::Color::Black : game::Color::White,
                                 walk_point(i * 7 + 3)));
    }
};

// Half a point per byte per point of font size: widths are easy to reason about.
inline float half_measure(std::string_view text, float size) {
    return static_cast<float>(text.size()) * size * 0.5F;
}

// The accessibility nodes of a role in the last frame.
inline std::vector<access::Node> nodes_of(access::Role role) {
    std::vector<access::Node> out;
    for (const access::Node& n : access::last_frame()) {
        if (n.role == role)
            out.push_back(n);
    }
    return out;
}

// The name of the node a screen reader reads as the focus in the last frame; "" for none.
inline std::string focused_name() {
    std::string name;
    for (const access::Node& n : access::last_frame()) {
        if (n.focused.value_or(false))
            name = n.name;
    }
    return name;
}

inline ImVec2 centre_of(const access::Node& n) {
    return ImVec2(n.bounds->x + n.bounds->width * 0.5F, n.bounds->y + n.bounds->height * 0.5F);
}

}  // namespace moriv::app::testing
