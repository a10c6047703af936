#include "moriv/review/findings.h"

#include <algorithm>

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
    if (a == nullptr || !a->policy || a->policy->empty())
        return std::nullopt;
    const auto& policy = *a->policy;
    std::size_t index = policy.size() - 1;
    if (const auto p = mv->point())
        index = static_cast<std::size_t>(p->y) * game.width() + p->x;
    if (index >= policy.size())
        return std::nullopt;
    const float played = policy[index];
    return static_cast<std::uint64_t>(
        std::count_if(policy.begin(), policy.end(), [&](float v) { return v > played; }));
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
        if (a == nullptr || !a->root)
            continue;
        const auto ranked = ranked_candidates(*a);
        if (ranked.empty())
            continue;
        const Candidate* top = ranked.front();
        if (!same_play(top->mv, mv->vertex))
            continue;
        std::optional<double> d;
        bool margin_ok = false;
        if (ranked.size() >= 2) {
            d = (top->score_lead - ranked[1]->score_lead) * player_sign(mv->color);
            margin_ok = *d >= settings.highlight_margin;
        }
        const auto rank = policy_rank(game, analyses, node);
        const bool qualifies =
            rank ? (margin_ok || *rank >= settings.highlight_prior_rank) : margin_ok;
        if (!qualifies)
            continue;
        if (auto f = finding_at(game, analyses, classes.thresholds, node, true,
                                margin_ok ? d : std::nullopt)) {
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
