#pragma once
// The review chapter's figures: the points they are drawn from.
//
// Thread contract: pure functions; any thread.
#include <vector>

#include <imgui.h>

namespace moriv::app::help::examples::review {

// The accuracy curve in the plot rectangle: 121 points for losses of 0 to 6 points in equal
// steps, the accuracy 100 × 0.75^loss percent, loss along x from left to right and accuracy up
// from the bottom (100 % at the top). The curve runs from the top-left corner down to about
// 17.8 % at the right edge.
std::vector<ImVec2> accuracy_curve(float left, float top, float right, float bottom);

}  // namespace moriv::app::help::examples::review
