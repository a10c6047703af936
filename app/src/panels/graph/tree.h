#pragma once
// The map of the engine's lines for the position on the board: the candidates there, the
// replies to each, the candidates after those, and past the last branching level the line the
// engine expected, as small line stones. Built afresh every frame from the Review's analyses
// (never recomputed here) and then merged, so that one stone on one point is one node whatever
// route reaches it. The queries answer what a pointer resting on a node or link lights.
//
// Thread contract: pure values and functions; any thread.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "moriv/game/point.h"
#include "moriv/review/analysis.h"
#include "moriv/review/classes.h"

#include "area_options.h"

namespace moriv::app::panels::graph {

// One move of a path: a play flag (0 pass, 1 a stone), and the point (zero for a pass). The
// colour is implied: moves alternate from the player to move at the position on the board.
struct PathMove {
    std::uint8_t play = 0;
    std::uint8_t x = 0;
    std::uint8_t y = 0;
    bool operator==(const PathMove&) const = default;
};

// The moves from the position on the board to a node; empty is the position itself.
using MovePath = std::vector<PathMove>;

PathMove path_move(const game::Vertex& v);
game::Vertex vertex_of(const PathMove& m);

// A stable hash of a path (SipHash-1-3 under the zero key).
struct MovePathHash {
    std::size_t operator()(const MovePath& path) const;
};

// Colour byte of no colour: the root at the start of a game.
inline constexpr std::uint8_t NO_MOVER = 2;

struct GraphLevel {
    unsigned width = 0;      // at most this many candidates at a node of this level
    double threshold = 0.0;  // points (≤ 0): later candidates must lose at most −threshold
};

// The most candidates the menu offers at each level; wider levels read from a layout are
// narrowed to these so that the map, its requests and the force step stay bounded.
inline constexpr unsigned MAX_FIRST = 10;
inline constexpr unsigned MAX_LATER = 5;

// The lowest and highest value a count row of the map's menu keeps to.
struct CountLimits {
    int lowest;
    int highest;
};

// The menu's limits (a new map's values are the `areas::ForceView` record's). A second or
// third level of 0 ends the branching there; a line runs at least three moves.
inline constexpr CountLimits FIRST_LEVEL_LIMITS{1, static_cast<int>(MAX_FIRST)};
inline constexpr CountLimits SECOND_LEVEL_LIMITS{0, static_cast<int>(MAX_LATER)};
inline constexpr CountLimits THIRD_LEVEL_LIMITS{0, static_cast<int>(MAX_LATER)};
inline constexpr CountLimits LINE_LENGTH_LIMITS{3, 5};
// Points, in steps of 0.1: a candidate losing more than the threshold is left out.
inline constexpr float THRESHOLD_LOWEST = -10.0F;
inline constexpr float THRESHOLD_HIGHEST = 0.0F;

struct GraphParams {
    std::vector<GraphLevel> levels;  // 0 to 3, the first level first
    review::MistakeClasses classes;
    std::size_t tail = 0;  // line stones after a node that is not branched
    const review::NodeAnalysis* root_analysis = nullptr;
    std::uint8_t root_mover = NO_MOVER;  // the move that reached the position, if any
    PathMove root_move;
    game::Color to_move = game::Color::Black;
};

// The levels and tail of an area's options: first, second and third up to the first zero,
// each (capped at 10, 5 and 5) with the `loss` threshold; tail = line clamped to 3..5 less the
// number of levels, 0 when negative.
void apply_view(GraphParams& params, const areas::ForceView& view);

enum class GraphNodeKind : std::uint8_t { Root = 0, Candidate = 1, LineStone = 2 };

struct GraphNode {
    std::optional<std::size_t> parent;
    std::optional<std::size_t> first_child;
    MovePath path;
    GraphNodeKind kind = GraphNodeKind::Root;
    bool engine_first = false;
    float visit_share = 0.0F;
    std::size_t class_index = 0;
    double loss = 0.0;
    std::uint8_t mover = NO_MOVER;
    PathMove move;

    // Plays a stone (not a pass, not the root at the start of a game).
    bool is_stone() const { return mover != NO_MOVER && move.play == 1; }
};

struct GraphTree {
    std::vector<GraphNode> nodes;                            // root at 0
    std::vector<std::pair<std::size_t, std::size_t>> links;  // (upper, lower) added by merging
    std::vector<MovePath> requests;  // branching positions whose analysis was missing
    std::unordered_map<MovePath, std::size_t, MovePathHash> path_index;  // after merge
    std::size_t depth = 0;
    bool waiting = false;
};

// Gives the analysis of the position a path reaches from the position on the board, or null.
using Resolver = std::function<const review::NodeAnalysis*(const MovePath&)>;

namespace tree {

GraphTree build(const GraphParams& params, const Resolver& resolve);
GraphTree merge(GraphTree built);

// Root to node, both included.
std::vector<std::size_t> ancestors(const GraphTree& tree, std::size_t node);
// The node and its first-child chain: at most depth − f nodes after it.
std::vector<std::size_t> continuation(const GraphTree& tree, std::size_t node, std::size_t f);
// The whole line through a node.
std::vector<std::size_t> line_of(const GraphTree& tree, std::size_t node);
// The line lit by a link from upper down to lower.
std::vector<std::size_t> line_through_link(const GraphTree& tree,
                                           std::size_t upper,
                                           std::size_t lower);
// How many distinct downward routes from the root reach each node (saturating).
std::vector<std::uint32_t> line_counts(const GraphTree& tree);
// Steps upward from the node to each node above it; none for nodes not above it.
std::vector<std::optional<std::uint32_t>> steps_up(const GraphTree& tree, std::size_t node);
// The moves of a list of node indices: the root and nodes without a mover skipped.
MovePath moves_of(const GraphTree& tree, const std::vector<std::size_t>& list);

}  // namespace tree
}  // namespace moriv::app::panels::graph
