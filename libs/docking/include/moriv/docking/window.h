#pragma once
// Windows of the docking layout: the main window and the numbered pop-out windows, the
// geometry recorded for each, and where a stored pop-out window may be placed again.
//
// Thread contract: UI thread only.
#include <cstdint>
#include <optional>
#include <vector>

#include "moriv/docking/tree.h"

namespace moriv::docking {

// A window: none for the main window, else the pop-out window's number.
using Window = std::optional<std::uint64_t>;

// One area of one window.
struct AreaRef {
    Window window;
    DockNodeKey key;
    bool operator==(const AreaRef&) const = default;
};

inline constexpr float NEW_POPOUT_WIDTH = 720;
inline constexpr float NEW_POPOUT_HEIGHT = 520;
// A pop-out window opened at the pointer sits this many pixels left of and above it.
inline constexpr float POPOUT_POINTER_OFFSET = 24;

// A window of its own showing a tree.
struct PopoutWindow {
    DockTree tree;
    std::optional<float> position_x;  // physical pixels; used only when both are present
    std::optional<float> position_y;
    std::uint64_t number = 0;        // unique among open windows, never 0, never reused
    float width = NEW_POPOUT_WIDTH;  // content size in points
    float height = NEW_POPOUT_HEIGHT;
};

// Where a window lies on the screen, as the frame loop last recorded it.
struct WindowGeometry {
    // The window whose coordinates this one uses: itself, or the main window for a
    // window drawn inside it. Windows with equal spaces share coordinates.
    std::optional<Window> space;
    bool placement_known = false;
    Vec2 origin;      // top-left of the content, physical pixels
    float scale = 1;  // physical pixels per point
    Rect dock_rect;   // points
};

// The monitors as the window system reports them.
struct Screens {
    std::vector<Rect> rects;            // physical pixels
    std::optional<float> scale_factor;  // the screens' own scale, when they report one
};

// A pop-out window's pending placement: the position (physical pixels) at which the OS was
// asked to open its window, and whether the window was checked against it. A window manager
// may put a new window elsewhere; the first frame that knows the window's place moves it there
// once, and never again.
struct PopoutPlacement {
    bool applied = false;
    float x = 0;
    float y = 0;
};

namespace window {

// Where a stored pop-out position may be used again: none when there is no stored
// position, or when the point 24 pixels right of and below it lies on no screen (with
// screens reported). Gives the position in points and the stored position.
struct SavedPosition {
    Vec2 points;
    Vec2 stored;
};

std::optional<SavedPosition> saved_position(bool use_screen_scale,
                                            std::optional<Vec2> stored,
                                            const Screens& screens,
                                            float pixels_per_point);

}  // namespace window
}  // namespace moriv::docking
