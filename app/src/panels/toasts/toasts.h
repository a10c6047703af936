#pragma once
// The corner notices: the newest three of the application's notices framed in a column at
// the bottom right of the window, each with Dismiss and its action's button, a "+n more"
// button above them for the rest, and the expiry of plain notices 8 seconds after they were
// first seen (not counting the time the pointer rests on one).
//
// Thread contract: UI thread only, inside the frame.
#include <vector>

#include <imgui.h>

#include "notices.h"

namespace moriv::app::panels::toasts {

inline constexpr double LIFETIME_SECONDS = 8.0;
inline constexpr double REPAINT_SECONDS = 0.25;
inline constexpr float COLUMN_WIDTH = 360.0F;
inline constexpr float CORNER_OFFSET = 12.0F;
inline constexpr float GAP = 6.0F;
inline constexpr std::size_t DRAWN_AT_MOST = 3;

// Stamps every notice not yet seen with `now`, then removes the plain ones (not errors,
// without an action) first seen 8 or more seconds before `now`. Keeps the order.
void expire(Notices& notices, double now);

struct Shown {
    // What the user chose this frame, in order; the caller performs them.
    std::vector<NoticeAction> actions;
    // Notices are up: draw again after REPAINT_SECONDS so their clock keeps running.
    bool repaint = false;
};

// One frame of the display at the UI clock's `now` (seconds): expiry, the column, and the
// removal a Dismiss or an action's button asked for. "+n more" chooses show_logs.
Shown show(Notices& notices, double now);

}  // namespace moriv::app::panels::toasts
