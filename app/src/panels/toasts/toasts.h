#pragma once
// The corner notices: the newest three of the application's notices framed in a column at
// the bottom right of the window, each with Dismiss and its action's button, a "+n more"
// button above them for the rest, and the expiry of plain notices 8 seconds after they were
// first seen (not counting the time the pointer rests on one).
//
// Thread contract: UI thread only, inside the frame.
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include <imgui.h>

#include "notices.h"
#include "ui/premul_colour.h"

namespace moriv::app::panels::toasts {

inline constexpr double LIFETIME_SECONDS = 8.0;
inline constexpr double REPAINT_SECONDS = 0.25;
inline constexpr float COLUMN_WIDTH = 360.0F;
// The narrowest the column is drawn, where a narrower place keeps it off the panels in use.
inline constexpr float NARROW_WIDTH = 240.0F;
inline constexpr float CORNER_OFFSET = 12.0F;
inline constexpr float GAP = 6.0F;
inline constexpr std::size_t DRAWN_AT_MOST = 3;
// The toolkit's name of the notices' window: the keyboard reaches its buttons by F6, and Tab
// goes round them there.
inline constexpr const char* WINDOW_NAME = "toasts";

// Stamps every notice not yet seen with `now`, then removes the plain ones (not errors,
// without an action) first seen 8 or more seconds before `now`. Keeps the order.
void expire(Notices& notices, double now);

struct Shown {
    // What the user chose this frame, in order; the caller performs them.
    std::vector<NoticeAction> actions;
    // Notices are up: draw again after REPAINT_SECONDS so their clock keeps running.
    bool repaint = false;
};

// How a screen reader is to read a notice as it appears: politely when it has finished
// speaking, or at once.
enum class Politeness : std::uint8_t { Polite = 1, Assertive = 2 };

// The politeness of a notice's toast: assertive for an error, polite for the rest.
Politeness politeness_of(NoticeLevel level);

// The stroke of a notice's toast: the accent in force for Info, amber for Warning, red for
// Error.
ui::Rgba stroke_of(NoticeLevel level);

struct FrameResponse {
    ImVec2 min;
    ImVec2 max;
    bool hovered = false;
};

// One toast at the cursor, `width` wide (the column's, unless a narrower place asks for less):
// a live-region node named `name` (with a listener) whose key is `key` (0: none), the window
// fill and corner radius of the style, a 1.5-point stroke in `stroke` inside its edge, and
// `content` drawn 10 points from its left and right and 8 from its top and bottom, whatever the
// style's own window margins are.
FrameResponse toast_frame(Politeness politeness,
                          ui::Rgba stroke,
                          std::string_view name,
                          const std::function<void()>& content,
                          float width = COLUMN_WIDTH,
                          std::uint32_t key = 0);

// In the frame that draws the notices next, the keyboard goes to the newest one's first button
// (its action's, else Dismiss), with the focus mark; the notices' accessibility nodes are new
// ones, so that a screen reader reads the notice reached whether it was there before or not.
void keyboard_to_newest();

// The width in which every notice drawn now has its words and buttons on one line, at least
// COLUMN_WIDTH.
float one_line_width(const Notices& notices);

// The height the column of the notices held takes at `width`, at the style in force.
float column_height(const Notices& notices, float width = COLUMN_WIDTH);

// One frame of the display at the UI clock's `now` (seconds): expiry, the column, and the
// removal a Dismiss or an action's button asked for. "+n more" chooses show_logs. A notice
// drawn for the first time is announced to a screen reader, once, by its text. The column,
// `width` wide, has its lower right corner at `corner` where one is given, else CORNER_OFFSET
// inside the window's.
Shown show(Notices& notices,
           double now,
           std::optional<ImVec2> corner = std::nullopt,
           float width = COLUMN_WIDTH);

}  // namespace moriv::app::panels::toasts
