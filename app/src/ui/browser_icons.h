#pragma once
// The file browser's pictograms (icon codes 120 to 134): the folder, the three kinds of file
// page, the history and view controls of its tool strip and the places of its side panel. The
// folder is drawn in its own tan and brown; every other icon in the colour passed in.
//
// Thread contract: UI thread only, inside the frame.
#include <vector>

#include <imgui.h>

#include "ui/icons.h"
#include "ui/premul_colour.h"

namespace moriv::app::panels::widgets::browser_icons {

inline constexpr ui::Rgba FOLDER_OUTLINE{120, 92, 48, 255};
inline constexpr ui::Rgba FOLDER_BACK{218, 190, 142, 255};
inline constexpr ui::Rgba FOLDER_BODY{196, 160, 98, 255};

// Adds the icon's shapes about the centre `c` in units of `h` (half the shorter side of the
// icon's rectangle); a code outside 120 to 134 adds nothing.
void paint(ImDrawList& painter, ImVec2 c, float h, ui::Icon icon, ui::Rgba colour);

// The page the three file icons share: a sheet with its upper right corner folded.
void page_outline(ImDrawList& painter, ImVec2 c, float h, ui::Rgba colour);

// `count` + 1 points on the circle, from `start` degrees over `sweep` degrees (angles from the
// right towards the bottom of the screen).
std::vector<ImVec2> arc_points(ImVec2 centre, float radius, float start, float sweep, int count);

}  // namespace moriv::app::panels::widgets::browser_icons
