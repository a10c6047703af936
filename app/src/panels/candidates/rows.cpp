/*
 * Turns classified engine candidates into the table's finished texts, so that whatever draws them
 * has no numbers left to format. rows_for_node gathers a node's candidates and its visit total and
 * hands both to candidate_rows, which fills one row per candidate. A caller holding its own list
 * can call candidate_rows directly with its own total.
 */
#include "panels/candidates/rows.h"

#include "i18n/board_values.h"
#include "i18n/i18n.h"
#include "i18n/units.h"

namespace moriv::app::panels::move_info {
namespace {

constexpr std::string_view MISSING = "—";

std::string move_text(const game::Vertex& move, std::uint8_t height) {
    if (auto p = move.point())
        return vertex_name(*p, height);
    return i18n::tr("units-pass");
}

}  // namespace

std::vector<CandidateRow> candidate_rows(std::span<const review::ClassifiedCandidate> candidates,
                                         std::size_t first_index,
                                         std::uint8_t board_height,
                                         std::uint64_t total) {
    std::vector<CandidateRow> rows;
    rows.reserve(candidates.size());
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const review::ClassifiedCandidate& c = candidates[i];
        CandidateRow row;
        // Cells are reached by column kind, so their order follows the enum and not the order of
        // these assignments.
        auto cell = [&row](CandidateColumn kind) -> std::string& {
            return row.cells[static_cast<std::size_t>(kind)];
        };
        cell(CandidateColumn::Move) = move_text(c.mv, board_height);
        cell(CandidateColumn::Change) = i18n::format_signed_score(-c.loss);
        cell(CandidateColumn::WinRate) = i18n::format_fixed(c.winrate * 100.0, 1);
        cell(CandidateColumn::Lead) = i18n::format_signed_score(c.score);
        // The share is of the total passed in, not of the rows listed: 150 visits out of 600 give
        // 25.0. A total of 0 would divide by zero, hence the dash.
        cell(CandidateColumn::VisitShare) =
            total == 0 ? std::string(MISSING)
                       : i18n::format_percent(
                             static_cast<double>(c.visits) * 100.0 / static_cast<double>(total), 1);
        cell(CandidateColumn::Visits) = i18n::format_visits_short(c.visits, VISITS_SHORT_FROM);
        cell(CandidateColumn::Prior) =
            c.prior ? i18n::format_fixed(*c.prior * 100.0, 1) : std::string(MISSING);
        // Built after the cells because it reuses the move and lead texts. The visits go in as the
        // full number, not the shortened cell text.
        row.spoken =
            i18n::tr("board-candidate-spoken",
                     {{"move", i18n::FluentValue(cell(CandidateColumn::Move))},
                      {"winrate", i18n::FluentValue(i18n::format_percent(c.winrate * 100.0, 1))},
                      {"lead", i18n::FluentValue(cell(CandidateColumn::Lead))},
                      {"visits", i18n::FluentValue(static_cast<double>(c.visits))}});
        row.move = c.mv;
        row.class_index = c.class_index;
        // A later part of a longer list, say with first_index 20, therefore has no best row.
        row.best = first_index + i == 0;
        rows.push_back(std::move(row));
    }
    return rows;
}

// Summed in 64 bits, over the node's whole analysis.
std::uint64_t visit_total(const review::Analyses& analyses, game::NodeKey node) {
    const review::NodeAnalysis* analysis = review::analysis_of(analyses, node);
    if (analysis == nullptr)
        return 0;
    std::uint64_t sum = 0;
    for (const auto& [move, candidate] : analysis->candidates)
        sum += candidate.visits;
    return sum;
}

std::vector<CandidateRow> rows_for_node(const game::Game& game,
                                        const review::Analyses& analyses,
                                        game::NodeKey node,
                                        const review::MistakeClasses& classes) {
    const auto candidates = review::node_candidates(analyses, node, game.to_play(node), classes);
    return candidate_rows(candidates, 0, game.height(), visit_total(analyses, node));
}

}  // namespace moriv::app::panels::move_info
