#include "moriv/review/modes.h"

#include <algorithm>
#include <limits>

#include "moriv/game/board.h"
#include "moriv/review/findings.h"

namespace moriv::review {

std::optional<GuessVerdict> guess_verdict(const game::Game& game,
                                          const Analyses& analyses,
                                          game::NodeKey focus,
                                          const MistakeClasses& classes,
                                          const CandidateMove& guess) {
    const NodeAnalysis* a = analysis_of(analyses, focus);
    if (a == nullptr)
        return std::nullopt;
    const auto list = classified_candidates(*a, game.to_play(focus), classes);
    if (list.empty() || list.front().order == UNRANKED)
        return std::nullopt;
    const auto find = [&](const CandidateMove& mv) {
        return std::find_if(list.begin(), list.end(),
                            [&](const ClassifiedCandidate& c) { return c.mv == mv; });
    };
    const auto g = find(guess);
    if (g == list.end())
        return std::nullopt;
    GuessVerdict v;
    if (const auto child = game.first_child(focus)) {
        if (const auto mv = game.node_move(*child)) {
            const auto p = find(mv->vertex);
            if (p != list.end()) {
                v.played = p->mv;
                v.played_behind = p->behind_best;
            }
        }
    }
    v.guess_behind = g->behind_best;
    v.guess_class = classes::classify(classes.thresholds, g->behind_best);
    v.visits = std::min(g->visits, list.front().visits);
    v.guess = guess;
    v.best = list.front().mv;
    return v;
}

namespace {

// The level of each node of the line, as the rounds of Analyze Whole Game count it.
std::vector<std::uint32_t> line_levels(const Analyses& analyses,
                                       const std::vector<game::NodeKey>& line,
                                       std::uint32_t step) {
    // A node's level is its root visits, except where it has answered a target: KataGo ends a
    // search a little past its target (4-8 %), or short of it when a time limit or the end of
    // the game stops it. Counted by their visits, such nodes never stand level: each round
    // would ask the ones a visit behind for the difference and the line would crawl up a visit
    // or two a round, or ask a node that cannot go further for ever. A node that answered its
    // target counts at the target, unless it holds a whole step more (a deeper search of it).
    std::vector<std::uint32_t> visits;
    visits.reserve(line.size());
    for (const auto node : line) {
        const NodeAnalysis* a = analysis_of(analyses, node);
        const RootInfo* r = root_of(analyses, node);
        std::uint32_t level = r == nullptr ? 0 : r->visits;
        if (r != nullptr && a->complete && a->visits_requested > 0 &&
            (level < a->visits_requested || level - a->visits_requested < step))
            level = a->visits_requested;
        visits.push_back(level);
    }
    return visits;
}

}  // namespace

WholeGameProgress whole_game_progress(const Analyses& analyses,
                                      const std::vector<game::NodeKey>& line,
                                      std::uint32_t fast_visits,
                                      std::uint32_t full_visits) {
    const std::uint64_t step = std::max<std::uint32_t>(fast_visits, 1);
    const std::uint64_t rounds = std::max<std::uint64_t>(1, (full_visits + step - 1) / step);
    WholeGameProgress out;
    out.total = rounds * line.size();
    for (const std::uint32_t level :
         line_levels(analyses, line, static_cast<std::uint32_t>(step))) {
        // The last round may be short of a whole step: reaching the full visits completes it.
        out.done += level >= full_visits ? rounds : std::min<std::uint64_t>(rounds, level / step);
    }
    return out;
}

std::optional<WholeGameStep> whole_game_step(const Analyses& analyses,
                                             const std::vector<game::NodeKey>& line,
                                             std::uint32_t fast_visits,
                                             std::uint32_t full_visits) {
    if (line.empty())
        return std::nullopt;
    const std::uint32_t step = std::max<std::uint32_t>(fast_visits, 1);
    const std::vector<std::uint32_t> visits = line_levels(analyses, line, step);
    const std::uint32_t lo = *std::min_element(visits.begin(), visits.end());
    const std::uint32_t hi = *std::max_element(visits.begin(), visits.end());
    if (lo >= full_visits)
        return std::nullopt;
    auto add = [](std::uint32_t a, std::uint32_t b) {
        return a > std::numeric_limits<std::uint32_t>::max() - b
                   ? std::numeric_limits<std::uint32_t>::max()
                   : a + b;
    };
    WholeGameStep out;
    out.target = lo < hi ? std::min(add(lo, step), hi) : std::min(add(hi, step), full_visits);
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (visits[i] < out.target)
            out.nodes.push_back(line[i]);
    }
    return out;
}

Alternatives alternatives(const game::Game& game, const Analyses& analyses, game::NodeKey node) {
    Alternatives out;
    const NodeAnalysis* a = analysis_of(analyses, node);
    if (a == nullptr)
        return out;
    std::uint64_t total = 0;
    for (const auto& [mv, c] : a->candidates)
        total += c.visits;
    if (total <= 99)
        return out;
    for (const auto& [mv, c] : a->candidates) {
        if (c.visits >= total / 100)
            out.avoid.push_back(mv);
    }
    if (out.avoid.empty())
        return out;
    const auto board = game.position(node);
    const auto points = board->points();
    const auto empty = static_cast<std::size_t>(std::count(points.begin(), points.end(), 0));
    if (out.avoid.size() >= empty) {
        out.avoid.clear();
        out.nothing_to_do = true;
    }
    return out;
}

}  // namespace moriv::review
