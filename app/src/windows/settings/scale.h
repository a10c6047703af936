#pragma once
// The Display tab's Scale row: a slider over the interface zoom (50% to 300% in steps of 5%)
// that holds still under the pointer while it rescales the interface.
//
// In a Settings window of its own the value is held as a pending value while the pointer is
// pressed on the slider and written to the setting on release (or at once from the keyboard).
// Embedded in the main window, the value is written at once, but from the press to the release
// the window is pinned to the rectangle it had at the press and drawn at the zoom of the press,
// and a change that comes from the rescaling rather than from a pointer movement is undone.
//
// The slider's box (Ctrl+click) takes a percentage, as the slider shows it, and the number
// typed applies when the entry is done (Enter or leaving the box), never at each key; Escape
// leaves the scale as it was.
//
// Thread contract: UI thread only, inside the toolkit's frame.
#include <optional>
#include <string>

#include <imgui.h>

namespace moriv::app::windows::settings_window {

inline constexpr float SCALE_MIN = 0.5F;
inline constexpr float SCALE_MAX = 3.0F;
inline constexpr float SCALE_STEP = 0.05F;

// A stored zoom as the slider shows it: within 0.5..3, and 1 for a value that is not a number.
float shown_scale(float stored);

// The text beside the slider: the value times 100 without decimals and a percent sign.
std::string scale_text(float scale);

// Whether the Settings window is drawn in an OS window of its own (the same test the window
// frame makes).
bool settings_separate();

// The slider of the Scale row on the live `interface_scale`, with the rules above; `name` is
// the row's label.
void scale_control(float& interface_scale, const std::string& name = {});

// What the embedded Settings window keeps while a scale drag lasts (under settings_scale_drag).
struct ScaleDrag {
    std::optional<ImVec4> window_rect;  // x, y, width, height at the press; none: not yet laid out
    bool pointer_known = false;
    ImVec2 last_pointer{0, 0};
    float press_pixels_per_point = 1;
};

// The embedded window's compensation for one frame, asked before it is laid out.
struct ScaleCompensation {
    // The scale to draw the window's vertices at (1 when no drag lasts).
    float draw_scale = 1;
    // The rectangle (x, y, width, height) the window is pinned to while a drag lasts.
    std::optional<ImVec4> pinned;
};

// `display_tab`: the Display tab shows (false ends every drag). Drops the record once no button
// is held; while one is, asks for another frame.
ScaleCompensation scale_compensation(bool display_tab);

// After the embedded window `window_name` was drawn: its vertices and clip rectangles (and
// those of its child windows) scaled by `scale` about its top-left corner. Nothing at 1.
void scale_window_drawing(const char* window_name, float scale);

}  // namespace moriv::app::windows::settings_window
