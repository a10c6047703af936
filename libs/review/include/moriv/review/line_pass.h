#pragma once
// One pass over a line's moves, shared by everything that shows the line's losses and
// findings: each move's loss and class, measured as the findings measure it, and the findings
// lists taken from those measures instead of a walk of the line's analyses of their own. A
// record of a hundred thousand moves was walked once by the chart, the summary, the menus and
// the Moves table each when it arrived.
//
// Thread contract: `line_pass` and the functions over a LinePass are pure; a LinePass is an
// immutable value holding node keys only. A LineCache is plain state for one thread (the UI
// thread in the program): its answers are shared pointers, which stay valid after the cache
// has moved on to another line.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "moriv/game/game.h"
#include "moriv/review/analyses.h"
#include "moriv/review/classes.h"
#include "moriv/review/findings.h"

namespace moriv::review {

// The move into one node of the line; `measured` when both its positions carry root values
// (what `finding_at` asks), and the other fields only then.
struct LineMove {
    double loss = 0.0;
    double winrate_loss = 0.0;
    std::uint64_t class_index = 0;
    std::uint32_t move_number = 0;
    std::uint32_t visits = 0;  // the smaller count of its two positions
    game::Move mv;
    bool measured = false;
    // The position before the move holds candidates: without any it is no highlight, and
    // the highlights need not look its analysis up again.
    bool before_candidates = false;
};

struct LinePass {
    std::shared_ptr<const std::vector<game::NodeKey>> line;  // root first
    std::vector<LineMove> moves;                             // one per node of the line
    std::vector<std::size_t> measured;  // the places of the measured moves, in order
    MistakeClasses classes;
    bool analysed = false;  // every node of the line carries root values
};

// The pass over `line` (root first, each node the parent of the next) under `classes`.
LinePass line_pass(const game::Game& game,
                   const Analyses& analyses,
                   std::shared_ptr<const std::vector<game::NodeKey>> line,
                   const MistakeClasses& classes);

// The measured move at `place` as a finding (`finding_at`'s answer without margin).
Finding finding_of(const LinePass& pass, std::size_t place, bool highlight = false);

// The same answers as the functions of findings.h over the pass's line and classes.
std::vector<Finding> move_losses(const LinePass& pass, std::uint8_t player);
ClassFindings class_findings(const LinePass& pass,
                             const FindingSettings& settings,
                             std::uint8_t player);
std::vector<Finding> findings_of_class(const LinePass& pass,
                                       std::uint64_t class_index,
                                       std::uint8_t player);
// The highlights of the pass's line, as `highlights` gives them; they read the candidates and
// the policy of the positions before its measured moves, which the pass does not hold.
std::vector<Finding> highlights(const LinePass& pass,
                                const game::Game& game,
                                const Analyses& analyses,
                                const FindingSettings& settings,
                                std::uint8_t player);
// The findings list for the filter, as `findings` gives it for a focus on the line.
std::vector<Finding> findings(const LinePass& pass,
                              const game::Game& game,
                              const Analyses& analyses,
                              const FindingSettings& settings,
                              const FindingsFilter& filter);

// The pass and the findings lists of the last two lines asked for (the board's line and the
// focus line are most often one), made again when the line's end, the revision the caller
// gives (which must move with every edit and every analysis) or the classes change.
class LineCache {
public:
    std::shared_ptr<const LinePass> pass(const game::Game& game,
                                         const Analyses& analyses,
                                         game::NodeKey line_end,
                                         std::uint64_t revision,
                                         const MistakeClasses& classes);

    std::shared_ptr<const std::vector<Finding>> findings(const game::Game& game,
                                                         const Analyses& analyses,
                                                         game::NodeKey line_end,
                                                         std::uint64_t revision,
                                                         const MistakeClasses& classes,
                                                         const FindingSettings& settings,
                                                         const FindingsFilter& filter);

    // How many passes and findings lists were made (tests).
    std::size_t passes() const { return passes_; }

    std::size_t lists() const { return lists_; }

private:
    struct Found {
        FindingSettings settings;
        FindingsFilter filter;
        std::shared_ptr<const std::vector<Finding>> list;
    };

    struct Entry {
        game::NodeKey end;
        std::uint64_t revision = 0;
        std::shared_ptr<const LinePass> pass;
        std::vector<Found> found;
    };

    Entry& entry(const game::Game& game,
                 const Analyses& analyses,
                 game::NodeKey line_end,
                 std::uint64_t revision,
                 const MistakeClasses& classes);

    std::vector<Entry> entries_;  // the latest first
    std::size_t passes_ = 0;
    std::size_t lists_ = 0;
    static constexpr std::size_t LINES_KEPT = 2;
    static constexpr std::size_t LISTS_KEPT = 4;
};

}  // namespace moriv::review
