#pragma once
// One pass over a line's moves, shared by everything that shows the line's losses and
// findings: each move's loss and class, measured as the findings measure it, and the findings
// lists taken from those measures instead of a walk of the line's analyses of their own; and
// each node's own values that the chart and the Moves table show for every node. A record of a
// hundred thousand moves was walked once by the chart, the summary, the menus and the Moves
// table each when it arrived.
//
// Thread contract: `line_pass` and the functions over a LinePass are pure; a LinePass is an
// immutable value holding node keys and values only. A LineCache is plain state for one
// thread (the UI thread in the program): its answers are shared pointers, which stay valid
// after the cache has moved on to another line.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "moriv/game/game.h"
#include "moriv/review/analyses.h"
#include "moriv/review/analysis_facts.h"
#include "moriv/review/classes.h"
#include "moriv/review/findings.h"

namespace moriv::review {

// What the pass keeps of one node of the line, as values (a pass outlives the states of the
// game and the analyses it was read from): the node's own root values and move, where it
// stands against the main line, the played move's figures at the position before it, and the
// move measured when both its positions carry root values (what `finding_at` asks). The
// panels that show every node of a long line read these, not the game and the analyses again.
struct LineMove {
    double loss = 0.0;              // measured
    double winrate_loss = 0.0;      // measured
    double share = 0.0;             // SHARED: of the visits where the move was played, in percent
    float score = 0;                // ROOTED: Black's lead in points
    float winrate = 0;              // ROOTED: Black's chance, 0 … 1
    float score_stdev = 0;          // SPREAD
    std::uint32_t class_index = 0;  // measured
    std::uint32_t move_number = 0;  // MOVED
    std::uint32_t visits = 0;       // measured: the smaller count of its two positions
    game::Move mv;                  // MOVED
    game::Vertex best;              // BEST: the engine's first choice where the move was played
    bool measured = false;
    std::uint8_t flags = 0;

    static constexpr std::uint8_t ROOTED = 1;     // the node's analysis carries root values
    static constexpr std::uint8_t SPREAD = 2;     // and a spread of the lead
    static constexpr std::uint8_t OWNED = 4;      // the node's analysis holds an ownership list
    static constexpr std::uint8_t MOVED = 8;      // the node holds a move
    static constexpr std::uint8_t OFF_MAIN = 16;  // the line left the main line at or before it
    // The position before the node holds candidates: without any the move is no highlight,
    // and the highlights need not look its analysis up again.
    static constexpr std::uint8_t BEFORE_CANDIDATES = 32;
    static constexpr std::uint8_t SHARED = 64;  // the move is among those candidates
    static constexpr std::uint8_t BEST = 128;   // their first is another move

    bool has(std::uint8_t flag) const { return (flags & flag) != 0; }

    std::optional<game::Move> move() const {
        return has(MOVED) ? std::optional<game::Move>(mv) : std::nullopt;
    }
};

// A million-move line holds a million of them.
static_assert(sizeof(LineMove) <= 64);

struct LinePass {
    std::shared_ptr<const std::vector<game::NodeKey>> line;  // root first
    std::vector<LineMove> moves;                             // one per node of the line
    std::vector<std::size_t> measured;  // the places of the measured moves, in order
    MistakeClasses classes;
    bool analysed = false;  // every node of the line carries root values
    // A number naming this pass in the process (never 0), and, for a pass made again at a few
    // places from another (`repass`), that pass's number and those places in order: what is
    // kept of the other pass's moves elsewhere holds for every place but those.
    std::uint64_t serial = 0;
    std::uint64_t base = 0;
    std::vector<std::size_t> reread;
};

// The figures of a move played from the position `before` analyses: its share of the visits
// of the candidates there, in percent, when it is one of them (and they have visits), and the
// engine's first choice there when that is another move. None without candidates.
struct PlayedFigures {
    std::optional<double> share;
    std::optional<game::Vertex> best;
};

PlayedFigures played_figures(const NodeAnalysis& before, const game::Vertex& move);

// The pass over `line` (root first, each node the parent of the next) under `classes`. It
// reads the store's facts while they stand (Analyses::facts), else the analyses themselves.
LinePass line_pass(const game::Game& game,
                   const Analyses& analyses,
                   std::shared_ptr<const std::vector<game::NodeKey>> line,
                   const MistakeClasses& classes);

// The same pass, reading each node's root values and flags from `facts`, which must hold the
// facts of `analyses` as they stand; the candidates are read from `analyses`.
LinePass line_pass(const game::Game& game,
                   const AnalysisFacts& facts,
                   const Analyses& analyses,
                   std::shared_ptr<const std::vector<game::NodeKey>> line,
                   const MistakeClasses& classes);

// `old` made again after the analyses of the nodes `changed` moved, the game and every other
// analysis as they were: only what those nodes measure (their own values and moves, and the
// moves after them) is read again, and `dirty`, when given, receives those places in order.
// Equal to a fresh pass over the same line.
LinePass repass(const LinePass& old,
                const Analyses& analyses,
                std::span<const game::NodeKey> changed,
                std::vector<std::size_t>* dirty = nullptr);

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
// gives (which must move with every edit and every analysis) or the classes change. Where the
// caller says that only some nodes' analyses moved the revision (`analysed`), the lines kept
// are brought up to date by reading those nodes again, not the whole line.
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

    // The analyses of the nodes `changed`, and nothing else, moved the caller's revision from
    // `before` to `after`: the lines kept at `before` are kept at `after`, read again at those
    // nodes the next time they are asked for. A line kept at another revision is left as it is.
    void analysed(std::span<const game::NodeKey> changed,
                  std::uint64_t before,
                  std::uint64_t after);

    // How many passes and findings lists were made whole, and how many made again at a few
    // nodes (tests).
    std::size_t passes() const { return passes_; }

    std::size_t lists() const { return lists_; }

    std::size_t repasses() const { return repasses_; }

private:
    struct Found {
        FindingSettings settings;
        FindingsFilter filter;
        std::shared_ptr<const std::vector<Finding>> list;
        // The list's highlights by their places on the line, with their margins: those away
        // from the nodes read again stand as they were.
        std::vector<std::pair<std::size_t, std::optional<double>>> marked;
    };

    struct Entry {
        game::NodeKey end;
        std::uint64_t revision = 0;
        std::shared_ptr<const LinePass> pass;
        std::vector<Found> found;
        std::vector<game::NodeKey> changed;  // analysed since the pass was made
    };

    // The entry's pass and lists read again at the nodes analysed since they were made.
    void refresh(Entry& e, const game::Game& game, const Analyses& analyses);

    Entry& entry(const game::Game& game,
                 const Analyses& analyses,
                 game::NodeKey line_end,
                 std::uint64_t revision,
                 const MistakeClasses& classes);

    std::vector<Entry> entries_;  // the latest first
    std::size_t passes_ = 0;
    std::size_t lists_ = 0;
    std::size_t repasses_ = 0;
    static constexpr std::size_t LINES_KEPT = 2;
    static constexpr std::size_t LISTS_KEPT = 4;
};

}  // namespace moriv::review
