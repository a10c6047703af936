#pragma once
// Drawing the areas of one window through Dear ImGui, the corner grips and gaps the user
// drags, the gesture's per-frame input step and its previews.
//
// Thread contract: UI thread only, inside an ImGui frame. This header does not include
// ImGui; only the implementation does.
//
// ImGui 1.86 has a single viewport, so pop-out windows are drawn embedded in the main
// window: the application calls show() for a pop-out inside an ImGui window of its own
// and records that window's geometry with the main window's coordinate space. A separate
// OS window per pop-out (its own ImGui context) needs only a different caller of show()
// and update() and a geometry record with a space of its own.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "moriv/docking/dock.h"
#include "moriv/docking/gesture.h"
#include "moriv/docking/host.h"
#include "moriv/docking/ops.h"

struct ImDrawList;

namespace moriv::docking {

namespace draw {
// The toolkit identifier of an area: its child drawing surface and its per-area
// interface state. Equal values give equal identifiers.
std::uint32_t area_id(Window window, DockNodeKey key);
// The identifier of a pop-out window's viewport.
std::uint32_t popout_id(Window window);

inline constexpr float AREA_CORNER_RADIUS = 6;
inline constexpr float GRAB_RADIUS = 4;  // the grab strip's half width is this plus 1

// A corner zone: the corner point, then the points along the horizontal and the
// vertical edge.
struct Triangle {
    Vec2 corner;
    Vec2 along_x;
    Vec2 along_y;
};

// Top-left, top-right, bottom-right, bottom-left.
std::array<Triangle, 4> corner_zones(Rect rect);
// The first zone (0 top-left .. 3 bottom-left) that holds the point, edges included.
std::optional<int> corner_at(Rect rect, Vec2 point);
// The parts of the four corners outside quarter circles of the radius; empty when the
// radius comes to nothing.
std::vector<std::vector<Vec2>> corner_masks(Rect rect, float radius);
// Each channel, alpha included, times k, rounded and kept within 0 to 255.
Rgba multiply(Rgba colour, float k);

// The identifiers the drawing hashes its widgets from.
std::uint32_t restore_id(Window window, DockNodeKey maximised);
std::uint32_t corner_zone_id(Window window, DockNodeKey key);
std::uint32_t border_id(DockNodeKey split);

// Draws every area of the window into the current ImGui window's remaining content
// region. Nothing for a pop-out number that names no open window.
void show(Dock& dock, Window window);

// ---- previews (on the foreground painting layer) ----
void paint_split_preview(ImDrawList& painter,
                         Rect rect,
                         Orientation orientation,
                         float fraction,
                         bool new_first,
                         Rgba colour);
void outline_rect(ImDrawList& painter, Rect rect, Rgba colour);
void paint_gesture_preview(ImDrawList& painter,
                           const GestureOutcome& outcome,
                           Rgba accent,
                           Vec2 pointer,
                           Rect window_rect);
// The pop-out preview box: 180 × 130 with its top-left 90, 65 before the pointer, moved
// to stay inside the window rectangle (never left of or above its top-left).
Rect popout_preview_box(Vec2 pointer, Rect window_rect);
// The painting layer of the window's previews, above every area.
ImDrawList& preview_painter(Window window);

// One frame of the gesture in the window: the gesture layer, the frame's input, the step
// and the preview. Call after show() for the window and after its geometry is recorded.
void gesture_frame(Dock& dock, Window window);
// Paints the gesture's preview when it belongs to this window.
void paint_preview(Dock& dock, Window window, Rect dock_rect, Rgba colour);

}  // namespace draw

}  // namespace moriv::docking
