#pragma once
// Drop targets of the corner gestures, and the outcome types a gesture decides on.
//
// Thread contract: UI thread only; every function here is pure geometry.
#include <cstddef>
#include <optional>
#include <variant>

#include "moriv/docking/tree.h"
#include "moriv/docking/window.h"

namespace moriv::docking {

// Where a dragged panel docks: beside the node span_key, whose rectangle is span_rect.
struct DockTarget {
    Rect span_rect;
    DockNodeKey span_key;
    float fraction = 0.5f;
    float size = 0;  // the new area's extent along the split axis, points
    Orientation orientation = Orientation::Vertical;
    bool new_first = false;
    bool operator==(const DockTarget&) const = default;
};

// Free: move, split, join, swap or pop out by where the pointer is and the keys held.
// Horizontal / Vertical: the split commands, which only split the area itself.
enum class GestureKind { Free, Horizontal, Vertical };

struct GestureSource {
    AreaRef area;
    bool by_drag = false;  // the button is held; otherwise a click applies it
    GestureKind kind = GestureKind::Free;
    bool operator==(const GestureSource&) const = default;
};

// The keys as they were when the primary button was let go.
struct Modifiers {
    bool shift = false;
    bool command = false;
};

namespace outcome {
struct None {
    bool operator==(const None&) const = default;
};

struct Swap {
    AreaRef target;
    Rect target_rect;
    bool same_window = false;
    std::optional<Rect> source_rect;  // same window only
    bool operator==(const Swap&) const = default;
};

struct Split {
    AreaRef target;
    Rect target_rect;
    float fraction = 0.5f;
    Orientation orientation = Orientation::Vertical;
    bool new_first = false;
    bool operator==(const Split&) const = default;
};

struct Dock {
    Window window;
    DockTarget target;
    bool operator==(const Dock&) const = default;
};

struct Join {
    DockNodeKey target;
    Rect target_rect;
    DockSide side = DockSide::Left;
    bool operator==(const Join&) const = default;
};

struct PopOut {
    std::optional<Vec2> screen_position;
    Rect source_rect;
    bool operator==(const PopOut&) const = default;
};
}  // namespace outcome

// What letting go now would do.
using GestureOutcome = std::variant<outcome::None,
                                    outcome::Swap,
                                    outcome::Split,
                                    outcome::Dock,
                                    outcome::Join,
                                    outcome::PopOut>;

inline constexpr float DROP_STRIP_SHARE = 0.25f;
inline constexpr float DROP_STRIP_MAX = 40;
inline constexpr float EDGE_BAND_SHARE = 0.3f;
inline constexpr float EDGE_BAND_MAX = 60;
inline constexpr float EDGE_TOLERANCE = 0.5f;

namespace dock {

// The strip of `target` along its side that faces `from` (a quarter of its extent, at
// most 40 points).
Rect edge_zone(Rect from, Rect target);
// Which of `levels` spans an edge drop at `distance` from the edge selects.
std::size_t span_index(std::size_t levels, float distance, float extent);
// The fraction at which the new half measures `size`, within [0.05, 0.95].
float dock_fraction(float size, float length, bool new_first);
// The side of a on which b's centre lies.
DockSide side_of(Rect a, Rect b);
// The dock target under p in tree laid out in dock_rect. source is the dragged area when
// it lies in this tree (it is taken out before the target is measured). `points` is the
// layout's pixels per point (see tree::layout).
std::optional<DockTarget> drop_target(const DockTree& tree,
                                      Rect dock_rect,
                                      Vec2 p,
                                      std::optional<DockNodeKey> source,
                                      float source_width,
                                      float source_height,
                                      float points = 1.0f);

}  // namespace dock

}  // namespace moriv::docking
