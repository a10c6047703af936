#pragma once
// The board view: the switches a board area keeps (`ViewOptions`), what a board body is handed
// to paint (`BoardView`: the position with the engine's layers, prepared from the open
// document and its analyses) and what it answers (`BoardResponse`).
//
// Thread contract: values; any thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <imgui.h>

#include "moriv/game/board.h"
#include "moriv/game/drawing.h"
#include "moriv/game/geometry.h"
#include "moriv/game/point.h"
#include "moriv/review/findings.h"

#include "board_style.h"

namespace moriv::app::board {

// Which stones carry the number of the move that placed them.
enum class MoveNumbers : std::uint8_t { Off, Last, All };

// The most of each side of an area, in percent, that a board leaves empty around itself.
inline constexpr std::uint8_t MAX_MARGIN = 25;

// The board area's own switches, every board its own.
struct ViewOptions {
    bool coordinates = true;
    bool mirrored = false;   // shown mirrored left to right
    std::uint8_t turns = 0;  // clockwise quarter turns after the mirror, 0-3
    bool buttons = true;     // the floating strip of layer buttons in the upper corner
    bool next_move = true;   // mark where the record continues
    bool hover_pv = false;   // resting on a candidate plays its line out
    bool candidates = true;
    bool eval_dots = false;  // loss dots on the moves of the line
    bool ownership = false;
    bool policy = false;
    bool death_marks = false;  // crosses on stones the engine counts as dead
    bool variation_letters = true;
    MoveNumbers numbers = MoveNumbers::Off;
    std::uint16_t numbers_last = 10;
    std::uint8_t margin =
        0;  // percent of the area left empty on each side (at most MAX_MARGIN counts)
    bool operator==(const ViewOptions&) const = default;
};

// The Coordinates command.
inline void toggle_coordinates(ViewOptions& options) {
    options.coordinates = !options.coordinates;
}

// One ownership-shaded cell: the point and its premultiplied colour.
struct ShadedPoint {
    game::Point point;
    ImU32 colour = 0;
    bool operator==(const ShadedPoint&) const = default;
};

// One policy square: the point and the model's weight for it.
struct WeightedPoint {
    game::Point point;
    float weight = 0.0F;
    bool operator==(const WeightedPoint&) const = default;
};

// The analysis painted under and over the stones: ownership cells, policy squares (scaled by
// the largest weight) and crosses on the stones the engine counts as dead.
struct PointOverlay {
    std::vector<ShadedPoint> cells;
    std::vector<WeightedPoint> weights;
    std::vector<game::Point> crosses;
    float max_weight = 0.0F;

    bool empty() const { return cells.empty() && weights.empty() && crosses.empty(); }

    bool operator==(const PointOverlay&) const = default;
};

// Where the record continues: the point of the next move and its colour.
struct NextMove {
    game::Point point;
    game::Color colour = game::Color::Black;
    bool operator==(const NextMove&) const = default;
};

// A move of the line with its loss dot: the radius in cells and the mistake class.
struct LossDot {
    game::Point point;
    float radius = 0.1F;  // in units of the cell size
    std::uint64_t class_index = 0;
    bool operator==(const LossDot&) const = default;
};

// A branch leaving the node: its point, the colour of its move, and its letter (none for the
// main line).
struct NextMoveHint {
    std::optional<std::string> label;
    game::Point point;
    game::Color colour = game::Color::Black;
    bool operator==(const NextMoveHint&) const = default;
};

// A point ringed in a colour.
struct Ring {
    game::Point point;
    ImU32 colour = 0;
    bool operator==(const Ring&) const = default;
};

// The candidate markers and loss dots of one position.
struct CandidateOverlay {
    std::vector<review::ClassifiedCandidate> candidates;  // in engine order
    std::vector<Ring> rings;
    std::uint64_t visit_sum = 0;  // the visits of all candidates (for the visit share)
    std::uint32_t low_visits = 10;
    float min_opacity = 0.3F;  // 0-1
    CandidateText text;
    std::optional<NextMove> next_move;
    bool eval_dots = false;
    bool variation_letters = false;
    // What the painter would otherwise walk the game for: the loss dots of the line, the points
    // carrying a mark or label, and the branches leaving the node.
    std::vector<LossDot> loss_dots;
    std::vector<game::Point> marked;
    std::vector<NextMoveHint> hints;
};

// What the board body paints: the position at the current node, how to show it, and the
// engine's layers that are switched on (each absent or empty when off or unknown).
struct BoardView {
    std::shared_ptr<const game::Board> position;  // never empty
    std::optional<game::Point> last_move;
    std::uint32_t last_move_number = 0;
    ViewOptions options;
    // Stones numbered with their move (later moves at a point hide earlier ones).
    std::vector<std::pair<game::Point, std::uint32_t>> numbers;
    // The stones the node's territory marks declare dead.
    std::vector<game::Point> dead_stones;
    // The node's drawings (the board paints the shades under the grid).
    std::vector<game::Drawing> drawings;
    std::optional<PointOverlay> overlay;
    std::optional<CandidateOverlay> candidates;
    // The variation letters of the branches, when that layer is on.
    std::vector<NextMoveHint> hints;
};

// What the board body answers: the point under the pointer, the point clicked this frame, the
// candidate move under the pointer, and the area's switches when the board's work changed them.
struct BoardResponse {
    std::optional<game::Point> hovered;
    std::optional<game::Point> clicked;
    std::optional<game::Vertex> hovered_candidate;
    std::optional<ViewOptions> view;
    // Where the board was laid out, its coordinates included; none without room for it.
    std::optional<game::Rect> board;
    bool operator==(const BoardResponse&) const = default;
};

// The board area the board commands and the hover follow: the area under the pointer, else the
// first board area drawn this frame. The frame number says whether it was claimed this frame.
struct ActiveBoard {
    std::optional<std::uint64_t> area;
    std::optional<game::BoardGeometry> geometry;
    bool hover_pv = false;
    int claimed_frame = -1;
    std::optional<game::Vertex> hovered_candidate;
};

}  // namespace moriv::app::board
