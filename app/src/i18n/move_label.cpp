#include "i18n/move_label.h"

#include <vector>

#include "moriv/review/classes.h"
#include "moriv/review/findings.h"

#include "i18n/board_values.h"
#include "i18n/coordinates.h"
#include "i18n/units.h"

namespace moriv::app::i18n {
namespace {

std::string vertex_text(const game::Vertex& v, std::uint8_t height) {
    if (auto p = v.point())
        return coordinates::vertex_name(coordinates::style(), p->x, p->y, height);
    return pass_text();
}

}  // namespace

MoveLabel move_label(const review::NodeAnalysis* before,
                     const review::NodeAnalysis* after,
                     const game::Move& played,
                     std::uint8_t height,
                     std::span<const double> thresholds) {
    MoveLabel out;
    out.played = played;
    out.move_text = vertex_text(played.vertex, height);

    std::optional<double> candidate_loss;
    std::optional<std::uint32_t> candidate_visits;
    std::uint64_t visit_sum = 0;
    if (before != nullptr) {
        const review::MistakeClasses classes{
            std::vector<double>(thresholds.begin(), thresholds.end()), {}};
        for (const auto& c : review::classified_candidates(*before, played.color, classes)) {
            visit_sum += c.visits;
            if (!candidate_loss && c.mv == played.vertex) {
                candidate_loss = c.loss;
                candidate_visits = c.visits;
            }
        }
    }

    std::optional<double> lost;
    if (before != nullptr && after != nullptr && before->root && after->root) {
        const double change = before->root->score_lead - after->root->score_lead;
        lost = played.color == game::Color::White ? -change : change;
    } else if (candidate_loss) {
        lost = candidate_loss;
    }
    if (lost) {
        out.score_change_text = format_signed_score(-*lost);
        out.class_index = static_cast<std::size_t>(review::classes::classify(thresholds, *lost));
    }
    if (candidate_visits) {
        out.visit_share_text = visit_sum == 0
                                   ? std::string("\u2014")
                                   : format_percent(static_cast<double>(*candidate_visits) * 100.0 /
                                                        static_cast<double>(visit_sum),
                                                    1);
    }
    if (before != nullptr) {
        if (const auto* best = review::best_candidate(*before); best && best->mv != played.vertex) {
            out.best_move = best->mv;
            out.best_move_text = vertex_text(best->mv, height);
        }
    }
    return out;
}

}  // namespace moriv::app::i18n
