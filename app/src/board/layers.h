#pragma once
// The board's engine layers as data: which candidates a board shows at a node, the ownership,
// policy and dead-stone overlay of a position (kept per board area until the node, the wanted
// lists, the analyses or the look of the shading change), the loss dots of the line, the branches
// leaving a node and the move numbers, and the one builder that prepares a whole `BoardView` from a
// game, a node and the analyses gathered for it.
//
// Thread contract: UI thread (the cache is plain state owned by its caller); the functions
// are pure over their arguments.
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "moriv/game/game.h"
#include "moriv/review/analyses.h"
#include "moriv/review/classes.h"
#include "moriv/review/findings.h"

#include "board/view.h"
#include "board_style.h"

namespace moriv::app::board {

// The dead-stone crosses: a stone is crossed once its owner's value, from its own colour's
// side, is below -DEAD_STONE_MARGIN, and only over a search of DEAD_STONE_VISITS visits or
// more (the first estimates swing too much); a cross already drawn at the node stays until the
// value rises above -DEAD_STONE_KEEP, so that it does not blink while a fight is read.
inline constexpr float DEAD_STONE_MARGIN = 0.55F;
inline constexpr float DEAD_STONE_KEEP = 0.40F;
inline constexpr std::uint64_t DEAD_STONE_VISITS = 40;
// The least policy weight a point needs to be drawn in the policy layer.
inline constexpr float POLICY_FLOOR = 0.001F;

// The analyses a board reads, and whether the engine's opinion may be shown (not while the
// user plays the engine or a guess is open). `generation` grows whenever analyses merge.
struct AnalysisInput {
    const review::Analyses& analyses;
    const review::MistakeClasses& classes;
    std::uint64_t generation = 0;
    bool opinion_visible = true;
};

// Which overlay lists a board wants.
struct OverlayWants {
    bool ownership = false;
    bool policy = false;
    bool dead_stones = false;

    bool any() const { return ownership || policy || dead_stones; }

    bool operator==(const OverlayWants&) const = default;
};

OverlayWants overlay_wants(const ViewOptions& view, bool opinion_visible);

// What the ownership shading of an overlay was painted with: a change of the settings'
// threshold or opacity, or of the board theme's shades, paints it again.
struct ShadeLook {
    float threshold = 0;
    std::uint8_t max_alpha = 0;
    ImU32 black = 0;
    ImU32 white = 0;

    bool operator==(const ShadeLook&) const = default;
};

ShadeLook shade_look(const AnalysisDisplay& display, const BoardStyle& style);

// One board area's cached overlay: the lists, and what they were computed for.
struct AreaOverlay {
    PointOverlay overlay;
    game::NodeKey node;
    std::uint64_t generation = 0;
    OverlayWants wants;
    ShadeLook look;
};

// The overlays of a document's board areas, keyed by the area's identifier. Node keys name
// nodes of one game only, so whoever replaces the game clears the cache.
class OverlayCache {
public:
    // The area's overlay for the node, computed again when the node, the wanted lists, the
    // generation or the shading's look differ from the entry's; none when no list is wanted (the
    // entry is then left alone) or every list is empty.
    const PointOverlay* overlay_for(std::uint64_t area,
                                    const game::Game& game,
                                    game::NodeKey node,
                                    const AnalysisInput& analysis,
                                    OverlayWants wants,
                                    const AnalysisDisplay& display,
                                    const BoardStyle& style);

    void clear() { entries_.clear(); }

    std::size_t size() const { return entries_.size(); }

private:
    std::unordered_map<std::uint64_t, AreaOverlay> entries_;
};

// The ownership shading of a position: values in row order over a board of `width` x `height`.
std::vector<ShadedPoint> ownership_shading(const std::vector<float>& values,
                                           std::uint8_t width,
                                           std::uint8_t height,
                                           const AnalysisDisplay& display,
                                           const BoardStyle& style);

// The overlay of one analysed position. `remembered_dead` are the stones crossed the last time
// this node was shown: they stay dead until their value rises above -DEAD_STONE_KEEP.
PointOverlay build_overlay(const review::NodeAnalysis& analysis,
                           const game::Board& position,
                           OverlayWants wants,
                           const AnalysisDisplay& display,
                           const BoardStyle& style,
                           const std::vector<game::Point>& remembered_dead);

// The candidates passing the display limits, in order; the next move always stays.
std::vector<review::ClassifiedCandidate> filter_candidates(
    std::vector<review::ClassifiedCandidate> list,
    std::uint64_t visits_total,
    const AnalysisDisplay& display,
    std::optional<game::Vertex> next_move);

// Keeps only the candidates that play exactly the move (a pass or a point).
void keep_candidate_move(std::vector<review::ClassifiedCandidate>& candidates, game::Vertex move);

// The candidates a board shows at a node, with the visits of all the node's candidates.
struct NodeCandidates {
    std::vector<review::ClassifiedCandidate> candidates;
    std::uint64_t visits_total = 0;
};

NodeCandidates node_candidates(const game::Game& game,
                               game::NodeKey node,
                               const AnalysisInput& analysis,
                               const ViewOptions& view,
                               const AnalysisDisplay& display);

// The loss dots of the line up to the node: the latest move at each point whose stone still
// stands, sized by its loss (or the reply's two-move gain) and classed.
std::vector<LossDot> loss_dots(const game::Game& game,
                               game::NodeKey node,
                               const game::Board& position,
                               const review::Analyses& analyses,
                               const review::MistakeClasses& classes);

// The branches leaving a node (only with two or more children): the main line unlettered, the
// others A, B, … Z, AA, …; children on occupied or marked points are left out, and so is each
// child after the first on one point (its letter is still counted).
std::vector<NextMoveHint> next_move_hints(const game::Game& game,
                                          game::NodeKey node,
                                          const game::Board& position);

// The letter of the k-th lettered branch (0: "A", 26: "AA").
std::string branch_letter(std::size_t k);

// The numbers of the last `limit` moves up to the node whose stones still stand.
std::vector<std::pair<game::Point, std::uint32_t>> move_numbers(const game::Game& game,
                                                                game::NodeKey node,
                                                                const game::Board& position,
                                                                std::uint64_t limit);

// The points of the node's marks and labels.
std::vector<game::Point> mark_points(const game::Game& game, game::NodeKey node);

// Where one board's overlay is kept: the cache and the area's identifier.
struct OverlaySlot {
    OverlayCache& cache;
    std::uint64_t area = 0;
};

// The whole view of a node: position, last move, numbers, territory marks, and, when analyses
// are given, the engine's layers the options switch on.
BoardView build_view(const game::Game& game,
                     game::NodeKey node,
                     const ViewOptions& options,
                     const AnalysisInput* analysis,
                     const AnalysisDisplay& display,
                     const BoardStyle& style,
                     std::optional<OverlaySlot> slot);

}  // namespace moriv::app::board
