#pragma once
// The text of the hint that shows at the top of the window while Focus Mode begins. Where it
// stands, how long it lasts and how it fades are the frame's; this draws only the text.
//
// Thread contract: UI thread only, inside the toolkit's frame.
#include <string>

#include <imgui.h>

namespace moriv::app::frame {

// What a label drawn by a small body answers: its rectangle and whether the pointer is on it.
struct LabelResponse {
    ImVec2 min;
    ImVec2 max;
    bool hovered = false;
};

// One label showing the hint with the toolkit's default label settings.
LabelResponse focus_hint_body(std::string text);

}  // namespace moriv::app::frame
