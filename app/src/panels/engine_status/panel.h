#pragma once
// The engine status icon at the right end of the menu bar, the caption under it, and the
// popover that opens from it: the status line, the banner with its buttons and the engine's
// recent output, a summary of the statistics and the link to the engine's settings.
//
// Thread contract: UI thread only, inside the frame.
#include <functional>
#include <optional>
#include <vector>

#include <imgui.h>

#include "panels/engine_status/texts.h"
#include "ui/premul_colour.h"

namespace moriv::app::panels::engine_status {

inline constexpr const char* POPOVER_ID = "engine_status_popover";
// The toolkit's name of the caption's window: the corner notices keep clear of it.
inline constexpr const char* CAPTION_WINDOW = "engine_status_caption";
inline constexpr float ICON_SIZE = 22.0F;
inline constexpr float POPOVER_WIDTH = 320.0F;

// The icon's side in pixels: ICON_SIZE points at the interface scale in force.
float icon_side();

// The colour of a tone from the interface style.
ui::Rgba tone_colour(Tone tone);

// The outline of a rounded rectangle from the top edge's centre, clockwise, back to it.
std::vector<ImVec2> ring_path(ImVec2 min, ImVec2 max, float radius);
// The outline's points followed by its points once more from the second on, so that a stretch
// can run past the start.
std::vector<ImVec2> arc_points(const std::vector<ImVec2>& points);
// The part of the outline from share `start` (wrapped into 0..1) to `end` of its length.
std::vector<ImVec2> outline_stretch(const std::vector<ImVec2>& points, float start, float end);

// Whether the icon was clicked this frame.
struct IconResponse {
    bool clicked = false;
    ImVec2 min;
    ImVec2 max;
};

// Draws the icon at the cursor, `side` pixels wide (0: icon_side()), with its activity ring and
// hover hint (left out with `hint` false: while the popover under it is up, the hint would cover
// it). Asks for another frame while the ring spins.
IconResponse show(const IndicatorText& indicator, bool& repaint, float side = 0, bool hint = true);

// The colour a caption's text takes for its tone: the warning colour while the engine is busy,
// the style's text colour when it is ready, the error colour when it failed or is absent. The
// caption under the icon and the popover's first line both use it. It is darkened or lightened
// just enough to read at the readable contrast on the style's window, popup and menu bar fills
// and on the panels' fill, whatever the theme.
ui::Rgba caption_colour(Tone tone);

// The caption under the icon, its right edge on the icon's and its top 2 points below the bar;
// nothing when the indicator has no text.
void caption(const IndicatorText& indicator, ImVec2 icon_min, ImVec2 icon_max, float bar_bottom);

// The caption's one label in its tone's colour; it never wraps, however narrow the place.
// The rectangle of the label.
struct CaptionResponse {
    ImVec2 min;
    ImVec2 max;
    bool hovered = false;
};

CaptionResponse caption_body(const IndicatorText& indicator);

// The popover's content; the action chosen this frame, if any. `summary` draws the statistics
// summary, or is empty.
std::optional<BannerAction> detail(const IndicatorText& indicator,
                                   const std::optional<Banner>& banner,
                                   const std::function<void()>& summary);

// The popover's body: the detail block with exactly these values; the action chosen, if any.
std::optional<BannerAction> popover_body(const IndicatorText& indicator,
                                         const std::optional<Banner>& banner,
                                         const std::function<void()>& extra_lines);

}  // namespace moriv::app::panels::engine_status
