#pragma once
// Point lists the icon painters draw curves from: the arc of the undo and redo arrows and the
// outline of a cog.
//
// Thread contract: pure functions; any thread.
#include <vector>

#include <imgui.h>

namespace moriv::app::ui::icons {

// The arc of the undo and redo arrows, in units of s about the origin: for each step i of
// first … last (inclusive), the angle a = π/2 − i·π/12 and the point
// origin + s·(k·(0.2 + 0.55·cos a), 0.15 + 0.55·sin a). Steps 0 to 12 give the half circle from
// straight below its centre round the side to straight above it; k = −1 is its mirror image.
std::vector<ImVec2> arc_points(ImVec2 origin, float s, float k, int first, int last);

// The outline of a cog's teeth first … end − 1, four points each: tooth i at e = i·step gives
// the angles e − 0.3·step, e − 0.14·step, e + 0.14·step, e + 0.3·step at the radii 0.62·s,
// 0.9·s, 0.9·s and 0.62·s about the centre.
std::vector<ImVec2> cog_points(ImVec2 centre, float s, float step, int first, int end);

}  // namespace moriv::app::ui::icons
