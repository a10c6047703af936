#pragma once
// Where a pop-up beside the pointer opens so that it lies inside the window: above the pointer
// when there is room there, else below it; to its right when there is room, else to its left;
// and never past the window's edges when it is larger than the room on either side.
//
// Thread contract: a pure function; any thread.
#include <imgui.h>

namespace moriv::app::panels::widgets {

// Where a pop-up opens: the point `at` and the pivot of the pop-up that lies on it (0 its left
// or top edge, 1 its right or bottom edge), as the toolkit's next-window position takes them.
struct PopupPlace {
    ImVec2 at;
    ImVec2 pivot;
};

// The place of a pop-up of about `size` opened at `pointer` inside a window of `display` (from
// 0, 0), kept `gap` points from the pointer on both axes. With the pivot the pop-up's own size
// decides its corner, so a size known only roughly still puts it against the pointer.
PopupPlace popup_place(ImVec2 pointer, ImVec2 size, ImVec2 display, ImVec2 gap);

}  // namespace moriv::app::panels::widgets
