#pragma once
// The texts that label a played move with what the engine thought of it: the move's name, the
// points it lost, its share of the engine's visits and the move the engine preferred.
//
// Thread contract: any thread (the catalogue locks itself); a pure function of its inputs.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "moriv/game/point.h"
#include "moriv/review/analysis.h"

namespace moriv::app::i18n {

struct MoveLabel {
    // Index into the mistake classes (0 is the worst); none without a score change.
    std::optional<std::size_t> class_index;
    // The move's point in the coordinate style in effect, or the pass word.
    std::string move_text;
    // The points gained with a true minus for a loss ("−2.3"); none without analysis.
    std::optional<std::string> score_change_text;
    // The move's share of the visits of the position before ("12.5%", "—" with no visits);
    // none when the engine did not consider the move.
    std::optional<std::string> visit_share_text;
    // The engine's first choice before the move, when it is another move, and its text.
    std::optional<game::Vertex> best_move;
    std::optional<std::string> best_move_text;
    game::Move played;
};

// Labels `played` from the analyses of the positions before and after it (either may be
// null), for a board `height` rows high, with the mistake thresholds in points, worst first.
// The score change is the difference of the two root leads when both are there, else the
// loss of the played move among the candidates before it.
MoveLabel move_label(const review::NodeAnalysis* before,
                     const review::NodeAnalysis* after,
                     const game::Move& played,
                     std::uint8_t height,
                     std::span<const double> thresholds);

}  // namespace moriv::app::i18n
