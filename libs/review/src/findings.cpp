#include "moriv/review/findings.h"

#include <algorithm>
#include <limits>

namespace moriv::review {

double player_sign(game::Color c) {
    return c == game::Color::Black ? 1.0 : -1.0;
}

namespace {

bool colour_wanted(game::Color c, std::uint8_t player) {
    return player == PLAYER_EITHER || static_cast<std::uint8_t>(c) == player;
}

bool same_play(const CandidateMove& a, const CandidateMove& b) {
    return a == b;
}

}  // namespace

// ---- single moves ----

std::optional<double> move_loss(const game::Game& game,
                                const Analyses& analyses,
                                game::NodeKey node) {
    const auto mv = game.node_move(node);
    if (!mv)
        return std::nullopt;
    const auto parent = game.parent(node);
    if (!parent)
        return std::nullopt;
    const RootInfo* before = root_of(analyses, *parent);
    const RootInfo* after = root_of(analyses, node);
    if (before == nullptr || after == nullptr)
        return std::nullopt;
    return (before->score_lead - after->score_lead) * player_sign(mv->color);
}

std::optional<double> winrate_loss(const game::Game& game,
                                   const Analyses& analyses,
                                   game::NodeKey node) {
    const auto mv = game.node_move(node);
    if (!mv)
        return std::nullopt;
    const auto parent = game.parent(node);
    if (!parent)
        return std::nullopt;
    const RootInfo* before = root_of(analyses, *parent);
    const RootInfo* after = root_of(analyses, node);
    if (before == nullptr || after == nullptr)
        return std::nullopt;
    return (before->winrate - after->winrate) * player_sign(mv->color);
}

namespace {

// How many policy values lie above the played move's, counted no further than `cap`; none
// when the position has no policy value for the move.
std::optional<std::uint64_t> played_policy_rank(std::uint32_t width,
                                                const NodeAnalysis& before,
                                                const game::Move& mv,
                                                std::uint64_t cap) {
    if (!before.policy || before.policy->empty())
        return std::nullopt;
    const auto& policy = *before.policy;
    std::size_t index = policy.size() - 1;
    if (const auto p = mv.point())
        index = static_cast<std::size_t>(p->y) * width + p->x;
    if (index >= policy.size())
        return std::nullopt;
    const float played = policy[index];
    std::uint64_t above = 0;
    for (const float v : policy) {
        if (above >= cap)
            break;
        above += v > played ? 1 : 0;
    }
    return above;
}

}  // namespace

std::optional<std::uint64_t> policy_rank(const game::Game& game,
                                         const Analyses& analyses,
                                         game::NodeKey node) {
    const auto mv = game.node_move(node);
    if (!mv)
        return std::nullopt;
    const auto parent = game.parent(node);
    if (!parent)
        return std::nullopt;
    const NodeAnalysis* a = analysis_of(analyses, *parent);
    if (a == nullptr)
        return std::nullopt;
    return played_policy_rank(game.width(), *a, *mv, std::numeric_limits<std::uint64_t>::max());
}

std::optional<double> two_ply_gain(const game::Game& game,
                                   const Analyses& analyses,
                                   game::NodeKey node) {
    const auto mv = game.node_move(node);
    if (!mv)
        return std::nullopt;
    const auto parent = game.parent(node);
    if (!parent)
        return std::nullopt;
    const auto grandparent = game.parent(*parent);
    if (!grandparent)
        return std::nullopt;
    const RootInfo* now = root_of(analyses, node);
    const RootInfo* then = root_of(analyses, *grandparent);
    if (now == nullptr || then == nullptr)
        return std::nullopt;
    return (now->score_lead - then->score_lead) * player_sign(mv->color);
}

// ---- candidates ----

std::vector<ClassifiedCandidate> classified_candidates(const NodeAnalysis& analysis,
                                                       game::Color player,
                                                       const MistakeClasses& classes) {
    std::vector<ClassifiedCandidate> out;
    if (!analysis.root)
        return out;
    const auto ranked = ranked_candidates(analysis);
    if (ranked.empty())
        return out;
    const double sign = player_sign(player);
    const double best = ranked.front()->score_lead;
    const RootInfo& root = *analysis.root;
    out.reserve(ranked.size());
    for (const Candidate* c : ranked) {
        ClassifiedCandidate k;
        k.prior = c->prior;
        k.pv = c->pv;
        k.loss = (root.score_lead - c->score_lead) * sign;
        k.behind_best = (best - c->score_lead) * sign;
        k.winrate_loss = (root.winrate - c->winrate) * sign;
        k.score = c->score_lead * sign;
        k.winrate = player == game::Color::Black ? c->winrate : 1.0 - c->winrate;
        k.class_index = classes::classify(classes.thresholds, k.loss);
        k.visits = c->visits;
        k.order = c->order;
        k.mv = c->mv;
        out.push_back(std::move(k));
    }
    return out;
}

std::vector<ClassifiedCandidate> node_candidates(const Analyses& analyses,
                                                 game::NodeKey node,
                                                 game::Color player,
                                                 const MistakeClasses& classes) {
    const NodeAnalysis* a = analysis_of(analyses, node);
    if (a == nullptr)
        return {};
    return classified_candidates(*a, player, classes);
}

// ---- findings ----

std::optional<Finding> finding_at(const game::Game& game,
                                  const Analyses& analyses,
                                  std::span<const double> thresholds,
                                  game::NodeKey node,
                                  bool highlight,
                                  std::optional<double> margin) {
    const auto loss = move_loss(game, analyses, node);
    const auto wr_loss = winrate_loss(game, analyses, node);
    if (!loss || !wr_loss)
        return std::nullopt;
    const auto parent = game.parent(node);
    Finding f;
    f.margin = margin;
    f.node = node;
    f.loss = *loss;
    f.winrate_loss = *wr_loss;
    f.class_index = classes::classify(thresholds, *loss);
    f.move_number = game.entry(node).move_number();
    f.visits = std::min(root_of(analyses, node)->visits, root_of(analyses, *parent)->visits);
    f.mv = *game.node_move(node);
    f.highlight = highlight;
    return f;
}

std::vector<Finding> move_losses(const game::Game& game,
                                 const Analyses& analyses,
                                 std::span<const game::NodeKey> path,
                                 std::span<const double> thresholds,
                                 std::uint8_t player) {
    std::vector<Finding> out;
    for (const game::NodeKey node : path) {
        const auto mv = game.node_move(node);
        if (!mv || !colour_wanted(mv->color, player))
            continue;
        if (auto f = finding_at(game, analyses, thresholds, node, false, std::nullopt)) {
            out.push_back(*f);
        }
    }
    return out;
}

std::vector<Finding> findings_of_class(const game::Game& game,
                                       const Analyses& analyses,
                                       std::span<const game::NodeKey> path,
                                       const MistakeClasses& classes,
                                       std::uint64_t class_index,
                                       std::uint8_t player) {
    auto all = move_losses(game, analyses, path, classes.thresholds, player);
    std::erase_if(all, [&](const Finding& f) { return f.class_index != class_index; });
    return all;
}

ClassFindings class_findings(const game::Game& game,
                             const Analyses& analyses,
                             std::span<const game::NodeKey> path,
                             const MistakeClasses& classes,
                             const FindingSettings& settings,
                             std::uint8_t player) {
    const auto losses = move_losses(game, analyses, path, classes.thresholds, player);
    const std::size_t n = classes.thresholds.size();
    const std::uint64_t floor =
        n == 0 ? 0 : std::min<std::uint64_t>(n - 1, settings.findings_floor_class);
    ClassFindings out;
    for (std::uint64_t i = 0;; ++i) {
        const double threshold = i < n ? classes.thresholds[i] : 0.0;
        std::vector<Finding> list;
        for (const auto& f : losses) {
            if (f.loss >= threshold)
                list.push_back(f);
        }
        if (i >= floor || list.size() >= settings.findings_target) {
            out.findings = std::move(list);
            out.threshold = threshold;
            out.class_index = i;
            return out;
        }
    }
}

HighlightTest highlight_test(std::uint32_t width,
                             const NodeAnalysis& before,
                             const game::Move& mv,
                             const FindingSettings& settings) {
    HighlightTest out;
    if (!before.root)
        return out;
    // The first two of the ranking, which is all the test reads of it.
    const Candidate* top = nullptr;
    const Candidate* second = nullptr;
    for (const auto& [key, c] : before.candidates) {
        if (top == nullptr || ranks_before(c, *top)) {
            second = top;
            top = &c;
        } else if (second == nullptr || ranks_before(c, *second)) {
            second = &c;
        }
    }
    if (top == nullptr || !same_play(top->mv, mv.vertex))
        return out;
    bool margin_ok = false;
    std::optional<double> d;
    if (second != nullptr) {
        d = (top->score_lead - second->score_lead) * player_sign(mv.color);
        margin_ok = *d >= settings.highlight_margin;
    }
    if (margin_ok) {
        out.highlight = true;
        out.margin = d;
        return out;
    }
    // Hard to find: at least `highlight_prior_rank` moves the policy liked more.
    const auto rank = played_policy_rank(width, before, mv, settings.highlight_prior_rank);
    out.highlight = rank && *rank >= settings.highlight_prior_rank;
    return out;
}

std::vector<Finding> highlights(const game::Game& game,
                                const Analyses& analyses,
                                std::span<const game::NodeKey> path,
                                const MistakeClasses& classes,
                                const FindingSettings& settings,
                                std::uint8_t player) {
    std::vector<Finding> out;
    for (const game::NodeKey node : path) {
        const auto mv = game.node_move(node);
        if (!mv || !colour_wanted(mv->color, player))
            continue;
        const auto parent = game.parent(node);
        if (!parent)
            continue;
        const NodeAnalysis* a = analysis_of(analyses, *parent);
        if (a == nullptr)
            continue;
        const HighlightTest test = highlight_test(game.width(), *a, *mv, settings);
        if (!test.highlight)
            continue;
        if (auto f = finding_at(game, analyses, classes.thresholds, node, true, test.margin)) {
            out.push_back(*f);
        }
    }
    return out;
}

std::vector<DecidedRun> loss_runs(std::span<const std::optional<double>> values,
                                  double threshold,
                                  std::uint64_t min_len) {
    std::vector<DecidedRun> out;
    std::optional<DecidedRun> run;
    auto close = [&](std::uint64_t last) {
        if (!run)
            return;
        run->last = last;
        if (last - run->first + 1 >= min_len)
            out.push_back(*run);
        run.reset();
    };
    for (std::uint64_t i = 0; i < values.size(); ++i) {
        std::optional<std::uint8_t> side;
        if (values[i]) {
            if (*values[i] >= threshold) {
                side = 0;
            } else if (*values[i] <= 1.0 - threshold) {
                side = 1;
            }
        }
        if (run && side && *side == run->side)
            continue;
        if (run)
            close(i - 1);
        if (side)
            run = DecidedRun{i, i, *side};
    }
    if (run && !values.empty())
        close(values.size() - 1);
    return out;
}

// ---- the focus line ----

std::vector<game::NodeKey> focus_line(const game::Game& game, game::NodeKey focus) {
    return game.path_to(game.line_end(focus));
}

std::vector<Finding> findings(const game::Game& game,
                              const Analyses& analyses,
                              game::NodeKey focus,
                              const MistakeClasses& classes,
                              const FindingSettings& settings,
                              const FindingsFilter& filter) {
    const auto path = focus_line(game, focus);
    if (filter.kind == FindingsKind::Class) {
        return findings_of_class(game, analyses, path, classes, filter.class_index, filter.player);
    }
    std::vector<Finding> out;
    if (filter.kind == FindingsKind::Mistakes || filter.kind == FindingsKind::All) {
        out = class_findings(game, analyses, path, classes, settings, filter.player).findings;
    }
    if (filter.kind == FindingsKind::Highlights || filter.kind == FindingsKind::All) {
        auto h = highlights(game, analyses, path, classes, settings, filter.player);
        out.insert(out.end(), h.begin(), h.end());
    }
    std::stable_sort(out.begin(), out.end(), [](const Finding& a, const Finding& b) {
        if (a.move_number != b.move_number)
            return a.move_number < b.move_number;
        return !a.highlight && b.highlight;
    });
    return out;
}

std::optional<game::NodeKey> step_finding(const game::Game& game,
                                          const Analyses& analyses,
                                          game::NodeKey focus,
                                          const MistakeClasses& classes,
                                          const FindingSettings& settings,
                                          game::NodeKey node,
                                          const FindingsFilter& filter,
                                          bool forward) {
    const auto path = focus_line(game, focus);
    const auto at = std::find(path.begin(), path.end(), node);
    if (at == path.end())
        return std::nullopt;
    std::set<game::NodeKey> marked;
    for (const auto& f : findings(game, analyses, focus, classes, settings, filter)) {
        marked.insert(f.node);
    }
    if (forward) {
        for (auto it = at + 1; it != path.end(); ++it) {
            if (marked.count(*it) != 0)
                return *it;
        }
        return std::nullopt;
    }
    for (auto it = at; it != path.begin();) {
        --it;
        if (marked.count(*it) != 0)
            return *it;
    }
    return std::nullopt;
}

bool filter_narrows(const FindingsFilter& filter) {
    return !(filter.kind == FindingsKind::All && filter.player == PLAYER_EITHER);
}

std::optional<std::set<game::NodeKey>> filter_nodes(const game::Game& game,
                                                    const Analyses& analyses,
                                                    game::NodeKey focus,
                                                    const MistakeClasses& classes,
                                                    const FindingSettings& settings,
                                                    const FindingsFilter& filter) {
    if (!filter_narrows(filter))
        return std::nullopt;
    std::set<game::NodeKey> out;
    if (filter.kind == FindingsKind::All) {
        for (const game::NodeKey node : focus_line(game, focus)) {
            const auto mv = game.node_move(node);
            if (mv && static_cast<std::uint8_t>(mv->color) == filter.player)
                out.insert(node);
        }
        return out;
    }
    for (const auto& f : findings(game, analyses, focus, classes, settings, filter)) {
        out.insert(f.node);
    }
    return out;
}

std::vector<game::NodeKey> findings_wanting_visits(const Analyses& analyses,
                                                   const game::Game& game,
                                                   std::span<const Finding> found,
                                                   std::uint32_t target) {
    std::vector<game::NodeKey> out;
    std::set<game::NodeKey> seen;
    auto consider = [&](game::NodeKey node) {
        const NodeAnalysis* a = analysis_of(analyses, node);
        const bool wanted = a != nullptr ? a->visits_requested < target : target != 0;
        if (wanted && seen.insert(node).second)
            out.push_back(node);
    };
    for (const auto& f : found) {
        consider(f.node);
        if (const auto parent = game.parent(f.node))
            consider(*parent);
    }
    return out;
}

}  // namespace moriv::review
