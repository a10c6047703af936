#include "moriv/review/merge.h"

#include <algorithm>

namespace moriv::review {

namespace {

std::vector<CandidateMove> parse_line(const std::vector<std::string>& texts,
                                      std::uint8_t width,
                                      std::uint8_t height) {
    std::vector<CandidateMove> out;
    out.reserve(texts.size());
    for (const auto& t : texts) {
        if (const auto m = game::point::parse_move(t, width, height))
            out.push_back(*m);
    }
    return out;
}

std::optional<Candidate> from_move_info(const engine::MoveInfo& info,
                                        std::uint8_t width,
                                        std::uint8_t height,
                                        std::uint32_t order) {
    const auto mv = game::point::parse_move(info.move, width, height);
    if (!mv)
        return std::nullopt;
    Candidate c;
    c.mv = *mv;
    c.prior = info.prior;
    c.winrate = info.winrate;
    c.score_lead = info.score_lead;
    c.visits = info.visits;
    c.order = order;
    c.pv = parse_line(info.pv, width, height);
    return c;
}

bool older(const NodeAnalysis& analysis, const engine::Response& response) {
    return analysis.root && response.root_info &&
           analysis.root->visits > response.root_info->visits;
}

}  // namespace

void merge_candidate(CandidateMap& candidates, const Candidate& candidate) {
    const auto it = candidates.find(candidate.mv);
    if (it == candidates.end()) {
        candidates.emplace(candidate.mv, candidate);
        return;
    }
    Candidate& old = it->second;
    old.order = std::min(old.order, candidate.order);
    if (candidate.visits > old.visits) {
        if (candidate.prior)
            old.prior = candidate.prior;
        if (!candidate.pv.empty())
            old.pv = candidate.pv;
        old.winrate = candidate.winrate;
        old.score_lead = candidate.score_lead;
        old.visits = candidate.visits;
    } else {
        if (old.pv.empty())
            old.pv = candidate.pv;
        if (!old.prior)
            old.prior = candidate.prior;
    }
}

void replace_candidates(NodeAnalysis& analysis,
                        const engine::Response& response,
                        std::uint8_t width,
                        std::uint8_t height,
                        bool with_planes) {
    for (auto& [mv, c] : analysis.candidates)
        c.order = UNRANKED;
    for (const auto& info : response.move_infos) {
        if (auto c = from_move_info(info, width, height, info.order)) {
            merge_candidate(analysis.candidates, *c);
        }
    }
    if (!with_planes)
        return;
    const std::size_t w = static_cast<std::size_t>(width) * height;
    analysis.ownership.reset();
    if (response.ownership && response.ownership->size() == w)
        analysis.ownership = response.ownership;
    analysis.policy.reset();
    if (response.policy && response.policy->size() == w + 1)
        analysis.policy = response.policy;
}

void take_planes(NodeAnalysis& analysis,
                 const engine::Response& response,
                 std::uint8_t width,
                 std::uint8_t height) {
    if (older(analysis, response))
        return;
    const std::size_t w = static_cast<std::size_t>(width) * height;
    if (response.ownership && response.ownership->size() == w)
        analysis.ownership = response.ownership;
    if (response.policy && response.policy->size() == w + 1)
        analysis.policy = response.policy;
}

Candidate candidate_from_child(const CandidateMove& mv,
                               const RootInfo& root,
                               std::span<const engine::MoveInfo> move_infos,
                               std::optional<double> prior,
                               std::uint8_t width,
                               std::uint8_t height) {
    Candidate c;
    c.mv = mv;
    c.pv.push_back(mv);
    if (!move_infos.empty()) {
        const auto rest = parse_line(move_infos.front().pv, width, height);
        c.pv.insert(c.pv.end(), rest.begin(), rest.end());
    }
    c.winrate = root.winrate;
    c.score_lead = root.score_lead;
    c.visits = root.visits;
    c.prior = prior;
    c.order = UNRANKED;
    return c;
}

std::optional<std::pair<game::NodeKey, Candidate>> merge_analysis(Analyses& analyses,
                                                                  const MergeInput& input) {
    const engine::Response& response = *input.response;
    NodeAnalysis& a = analysis_entry(analyses, input.node);
    a.source = input.source;
    return std::visit(
        [&](const auto& kind) -> std::optional<std::pair<game::NodeKey, Candidate>> {
            using K = std::decay_t<decltype(kind)>;
            if constexpr (std::is_same_v<K, merge_kind::Position>) {
                a.visits_requested = std::max(a.visits_requested, input.visits);
                const bool is_older = older(a, response);
                replace_candidates(a, response, input.width, input.height, !is_older);
                if (response.root_info && !is_older)
                    a.root = *response.root_info;
                if (!input.during_search)
                    a.complete = true;
                if (is_older || !input.parent || !a.root)
                    return std::nullopt;
                const auto& [parent, mv] = *input.parent;
                std::optional<double> prior;
                if (const NodeAnalysis* p = analysis_of(analyses, parent)) {
                    if (const Candidate* c = candidate_for_move(*p, mv))
                        prior = c->prior;
                }
                return std::make_pair(parent,
                                      candidate_from_child(mv, *a.root, response.move_infos, prior,
                                                           input.width, input.height));
            } else if constexpr (std::is_same_v<K, merge_kind::AfterMove>) {
                if (response.root_info) {
                    std::optional<double> prior;
                    if (const Candidate* c = candidate_for_move(a, kind.mv))
                        prior = c->prior;
                    merge_candidate(a.candidates, candidate_from_child(kind.mv, *response.root_info,
                                                                       response.move_infos, prior,
                                                                       input.width, input.height));
                }
                return std::nullopt;
            } else if constexpr (std::is_same_v<K, merge_kind::AddUnranked>) {
                for (const auto& info : response.move_infos) {
                    if (auto c = from_move_info(info, input.width, input.height, UNRANKED)) {
                        merge_candidate(a.candidates, *c);
                    }
                }
                take_planes(a, response, input.width, input.height);
                return std::nullopt;
            } else {
                replace_candidates(a, response, input.width, input.height, false);
                take_planes(a, response, input.width, input.height);
                return std::nullopt;
            }
        },
        input.kind);
}

void merge_parent_candidate(Analyses& analyses, game::NodeKey parent, const Candidate& candidate) {
    merge_candidate(analysis_entry(analyses, parent).candidates, candidate);
}

std::optional<std::pair<game::NodeKey, CandidateMove>> parent_move(const game::Game& game,
                                                                   game::NodeKey node) {
    const auto parent = game.parent(node);
    if (!parent || !game.is_attached(*parent))
        return std::nullopt;
    const auto mv = game.node_move(node);
    if (!mv)
        return std::nullopt;
    return std::make_pair(*parent, mv->vertex);
}

bool merge_line(LineStore& store,
                game::NodeKey node,
                const std::vector<CandidateMove>& moves,
                const engine::Response& response,
                bool during_search,
                std::uint32_t visits,
                std::uint8_t width,
                std::uint8_t height) {
    NodeAnalysis* slot = line_entry(store, node, moves);
    if (slot == nullptr)
        return false;
    Analyses scratch;
    scratch.emplace(node, std::move(*slot));
    MergeInput in;
    in.node = node;
    in.response = &response;
    in.visits = visits;
    in.width = width;
    in.height = height;
    in.during_search = during_search;
    (void)merge_analysis(scratch, in);
    *slot = std::move(scratch.at(node));
    if (!during_search) {
        LineKey key{node, moves};
        store.pending.erase(key);
        store.done.insert(std::move(key));
    }
    return true;
}

std::vector<game::NodeKey> record_analysis(const game::Game& game,
                                           Analyses& analyses,
                                           game::NodeKey node,
                                           const engine::Response& response,
                                           std::uint8_t source_byte,
                                           std::uint32_t visits) {
    if (!game.is_attached(node))
        return {};
    MergeInput in;
    in.node = node;
    in.response = &response;
    in.visits = visits;
    in.parent = parent_move(game, node);
    in.width = game.width();
    in.height = game.height();
    in.source = source_byte;
    std::vector<game::NodeKey> changed = {node};
    if (auto pc = merge_analysis(analyses, in)) {
        merge_parent_candidate(analyses, pc->first, pc->second);
        changed.push_back(pc->first);
    }
    return changed;
}

}  // namespace moriv::review
