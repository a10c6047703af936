#pragma once
// The review report: per player accuracy, mean and weighted loss, match rates and class
// counts over the main line; and one row of figures per node of a line.
//
// Thread contract: pure functions over a Game and its analyses; no state.
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "moriv/game/game.h"
#include "moriv/review/analyses.h"
#include "moriv/review/classes.h"
#include "moriv/review/line_pass.h"

namespace moriv::review {

struct PlayerSummary {
    std::uint64_t moves = 0;
    double accuracy = 0.0;    // 100 x 0.75 ^ weighted_loss
    double complexity = 0.0;  // mean, 0..1
    double mean_loss = 0.0;   // points
    double weighted_loss = 0.0;
    double best_rate = 0.0;  // share of moves that were the engine's first choice
    double top_rate = 0.0;   // share among its top choices with a small loss

    bool operator==(const PlayerSummary&) const = default;
};

struct ReviewReport {
    std::optional<PlayerSummary> black;
    std::optional<PlayerSummary> white;
    // (Black, White) per class, from the mildest class to the worst: entry k counts class
    // n - 1 - k of n.
    std::vector<std::pair<std::uint64_t, std::uint64_t>> class_counts;
    // Colour byte (0 Black, 1 White) to that player's losses in main-line order, clamped at 0.
    std::map<std::uint8_t, std::vector<double>> losses;

    bool operator==(const ReviewReport&) const = default;
};

struct MoveRow {
    std::optional<double> loss;
    std::optional<double> winrate_loss;
    std::optional<double> score_lead;  // Black's side
    std::optional<double> winrate;     // Black's side
    std::optional<double> score_stdev;
    std::optional<std::uint64_t> class_index;
    game::NodeKey node;
    std::uint32_t move_number = 0;
    std::uint32_t visits = 0;
    game::Move mv;
    std::optional<CandidateMove> best;  // the first candidate of the parent, for the mover

    bool operator==(const MoveRow&) const = default;
};

namespace report {

// Counts main-line moves whose numbers lie in [ceil(P x from), ceil(P x to)), P the number of
// board points; callers pass 0 and 1e9 to count every move.
ReviewReport build(const game::Game& game,
                   const Analyses& analyses,
                   const MistakeClasses& classes,
                   double from,
                   double to);

// What the position before each measured move whose position before holds candidates says of
// it (how hard it was; whether the move was the engine's first or one of its top choices), by
// the move's place on a pass's line: a report made again from a pass that read a few places
// again (LinePass::reread) looks only those up, not every position's candidates.
struct JudgedMemo {
    struct Entry {
        std::size_t place = 0;
        double complexity = 0.0;
        bool best = false;
        bool top = false;
    };

    std::uint64_t pass = 0;      // the serial of the pass the entries are of
    std::vector<Entry> entries;  // by place
};

// The same over the pass's line and under its classes, the losses read from the pass; the
// report of the main line when the pass is of it. With a memo, the positions' judgements are
// taken from it where they stand, and it is left holding those of this pass.
ReviewReport build(const LinePass& pass,
                   const game::Game& game,
                   const Analyses& analyses,
                   double from,
                   double to,
                   JudgedMemo* memo = nullptr);

// One row per listed node that has a move, in list order.
std::vector<MoveRow> move_rows(const game::Game& game,
                               const Analyses& analyses,
                               std::span<const game::NodeKey> nodes,
                               const MistakeClasses& classes);

}  // namespace report

}  // namespace moriv::review
