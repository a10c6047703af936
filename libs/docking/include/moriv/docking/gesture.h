#pragma once
// Corner gestures: where a split goes, which window the pointer is over, what letting go
// would do, and the per-frame step of a pending gesture (without the toolkit: the
// drawing library feeds it the frame's input and paints its preview).
//
// Thread contract: UI thread only.
#include <functional>
#include <optional>
#include <vector>

#include "moriv/docking/dock.h"
#include "moriv/docking/ops.h"

namespace moriv::docking {

inline constexpr Rgba DEFAULT_PREVIEW_COLOUR{71, 114, 179, 255};

namespace gesture {

struct SplitDirection {
    float fraction = 0.5f;
    Orientation orientation = Orientation::Horizontal;
    bool new_first = true;
};

// Which way a split goes: as asked, or by the pointer (across the nearer pair of edges).
enum class SplitPreference { Horizontal, Vertical, ByPointer };

SplitDirection split_direction(Rect rect, Vec2 p, SplitPreference preference);

struct WindowPoint {
    Window window;
    Vec2 point;  // in that window's coordinates
};

// The first of windows whose docking rectangle holds the pointer, converted into that
// window's coordinates when it does not share the current window's.
std::optional<WindowPoint> window_under_pointer(const std::vector<Window>& windows,
                                                const std::map<Window, WindowGeometry>& geometry,
                                                const WindowGeometry& current,
                                                Vec2 pointer);

// What letting go now would do.
GestureOutcome decide(const Dock& dock,
                      const GestureSource& source,
                      std::optional<WindowPoint> target,
                      std::optional<Vec2> screen_position,
                      Modifiers modifiers);

// The input of one frame as the gesture reads it.
struct GestureFrame {
    Modifiers modifiers;
    std::optional<Vec2> pointer;  // the latest pointer position, else the latest interaction's
    bool primary_released = false;
    bool primary_down = false;
    bool escape = false;
    bool layer_clicked = false;    // primary click or keyboard activation on the gesture layer
    bool layer_cancelled = false;  // secondary click or long touch on the layer
    float click_distance = 6;
};

struct StepResult {
    bool crosshair = false;  // the pointer shows a crosshair
    bool applied = false;
};

// One frame of a pending gesture in window w. paint runs where the preview is painted
// (before the gesture may be applied or cancelled).
StepResult step(Dock& dock,
                Window w,
                const GestureFrame& frame,
                const std::function<void()>& paint = {});

// The windows in the order the pointer test tries them: w, the focus order, then the
// main window and the pop-out windows by increasing number; each once.
std::vector<Window> hit_order(const Dock& dock, Window w);

// The stored rectangle of an area, from its window's last layout.
std::optional<Rect> stored_area_rect(const Dock& dock, const AreaRef& area);
// Lays out again every window that has AreaRects, in its stored docking rectangle.
void refresh_layouts(Dock& dock);

}  // namespace gesture
}  // namespace moriv::docking
