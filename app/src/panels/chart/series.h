#pragma once
// The values the chart draws for the line on the board, gathered in one pass: per node Black's
// score lead, win rate, spread, the loss and class of the move into it, its area count and
// its findings mark; the stretches where one side held the game; the phase bounds. Built from
// the game and the review's analyses; nothing is recomputed that the review answers.
//
// Thread contract: pure functions; a ChartSeries is an immutable value holding node keys only.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "moriv/game/game.h"
#include "moriv/review/analyses.h"
#include "moriv/review/classes.h"
#include "moriv/review/findings.h"
#include "moriv/review/line_pass.h"

namespace moriv::app::panels::chart {

// Points each side owns at a node; White's with komi added.
struct AreaCount {
    float black = 0;
    float white = 0;

    friend bool operator==(const AreaCount&, const AreaCount&) = default;
};

// Player bytes of marks and colours.
inline constexpr std::uint8_t PLAYER_BLACK = 0;
inline constexpr std::uint8_t PLAYER_WHITE = 1;
inline constexpr std::uint8_t NO_PLAYER = 2;

// Kinds of a mark.
inline constexpr std::uint8_t MARK_LOSS = 0;
inline constexpr std::uint8_t MARK_HIGHLIGHT = 1;

// The findings mark at one node; player NO_PLAYER when the node has no finding.
struct ChartMark {
    float loss = 0;
    std::uint8_t class_index = 0;  // capped at 255
    std::uint8_t kind = MARK_LOSS;
    bool hollow = false;  // judged on fewer visits than the full budget
    std::uint8_t player = NO_PLAYER;

    friend bool operator==(const ChartMark&, const ChartMark&) = default;
};

// first and last line index, both inclusive; side 0 Black, 1 White.
using DecidedRun = review::DecidedRun;

// Every per-node list has one entry per node of the line, root first.
struct ChartSeries {
    std::vector<game::NodeKey> nodes;
    std::vector<std::optional<float>> score;    // Black's lead in points
    std::vector<std::optional<float>> winrate;  // Black's chance, 0 … 1
    std::vector<std::optional<std::uint8_t>> classes;
    // The move's vertex, named only when shown (a million names would cost 40 bytes each).
    std::vector<std::optional<game::Vertex>> vertices;
    std::vector<std::uint8_t> colors;  // 0 Black, 1 White, 2 no move
    std::vector<std::optional<float>> losses;
    std::vector<std::optional<float>> score_stdev;
    std::vector<bool> hidden;  // the move guess mode asks about
    std::vector<std::optional<AreaCount>> areas;
    std::vector<std::optional<float>> black_area;
    std::vector<ChartMark> marks;
    std::vector<DecidedRun> decided;
    std::uint32_t opening_end = 0;
    std::uint32_t endgame_start = 0;
    float komi = 0;
    float points = 0;
    std::uint8_t height = 19;  // the board's, for the vertices' names

    std::size_t size() const { return nodes.size(); }

    friend bool operator==(const ChartSeries&, const ChartSeries&) = default;
};

struct ChartOptions {
    review::FindingsFilter filter;
    review::MistakeClasses classes = review::classes::defaults();
    review::FindingSettings findings_settings;
    std::optional<game::NodeKey> guess_node;
    std::uint32_t visit_target = 0;  // a finding on fewer visits is hollow
    float ownership_threshold = 0.12F;

    friend bool operator==(const ChartOptions&, const ChartOptions&) = default;
};

// The win rate at and above which (or at and below one minus which) a side holds the game,
// and the fewest moves that make a decided stretch.
inline constexpr double DECIDED_LEVEL = 0.95;
inline constexpr std::uint64_t DECIDED_MIN_MOVES = 5;

namespace series {

// A vertex's name in the coordinates in use on a board of `height` rows; empty for a pass.
std::string vertex_text(const game::Vertex& vertex, std::uint8_t height);

// The series of `line` (root first; may be empty). Reads only. Every key of the line must be
// live (a stale key is a programming error).
ChartSeries collect(const game::Game& game,
                    const review::Analyses& analyses,
                    std::span<const game::NodeKey> line,
                    const ChartOptions& options);

// The same series from a pass over the line made under the options' classes, and the findings
// list of the options' filter on it, which other panels share: each node's values are the
// pass's, and only the few positions with an ownership list are looked up again.
ChartSeries collect(const game::Game& game,
                    const review::Analyses& analyses,
                    const review::LinePass& pass,
                    std::span<const review::Finding> found,
                    const ChartOptions& options);

// `s`, collected from the pass that `pass` was made again from (`pass.base`), brought up to
// `pass`, the findings list on it and the options: the values and the area counts are
// written again only at the places the pass read again (`pass.reread`); the marks and the
// decided stretches are found again over the line. Equal to `collect` of the same arguments.
void follow(ChartSeries& s,
            const game::Game& game,
            const review::Analyses& analyses,
            const review::LinePass& pass,
            std::span<const review::Finding> found,
            const ChartOptions& options);

// The series of `line` with every per-node list in place and nothing in it: no values, no
// move colours, no marks (the guess mode's list is left empty).
ChartSeries empty_series(std::span<const game::NodeKey> line);

// Per node: whether its parent is the guess node.
std::vector<bool> hidden_moves(const game::Game& game,
                               std::span<const game::NodeKey> line,
                               std::optional<game::NodeKey> guess_node);

// Per node: the area count of an ownership list of exactly width × height values.
std::vector<std::optional<AreaCount>> area_counts(const game::Game& game,
                                                  const review::Analyses& analyses,
                                                  std::span<const game::NodeKey> line,
                                                  float ownership_threshold);

// Writes one finding into the marks (skipped when its node is not in `index` or its parent
// is the guess node).
void mark_finding(ChartSeries& series,
                  const game::Game& game,
                  const std::unordered_map<game::NodeKey, std::size_t>& index,
                  const review::Finding& finding,
                  const ChartOptions& options);

// The class of a point loss under the thresholds, capped at 255.
std::uint8_t class_of_loss(std::span<const double> thresholds, double loss);

}  // namespace series

}  // namespace moriv::app::panels::chart
