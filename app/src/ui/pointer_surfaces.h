#pragma once
// What the pointer shows over a frame's widgets, and the backdrop under an open context menu.
// Each OS window runs both near the end of its own frame, in its own toolkit context; the
// window layer turns the cursor the frame chose into that OS window's cursor (made once per
// window).
//
// Thread contract: UI thread only, inside a frame of `ctx` (between NewFrame and Render), with
// `ctx` current.
#include <imgui.h>

namespace moriv::app::frame {

// The pointing hand over what can be clicked: unless this frame already chose a cursor other
// than the arrow, the widget under the pointer sets the hand when it is enabled, senses clicks
// and is no pointer surface of this frame (`ui_state::keep_own_cursor`: the canvases that
// choose their own cursor, and the widgets that sense drags, never get it). The window's
// scroll bars sense drags.
void apply_pointer_surfaces(ImGuiContext* ctx);

// While a context menu is open, an empty area over the whole window's content, under the menu
// and over every other window. It takes no pointer: the toolkit already keeps the windows under
// an open popup from being hovered, and a secondary click on another area must still reach it
// (it opens that area's menu in place of the open one). At most once per frame of the window.
void context_menu_backdrop(ImGuiContext* ctx);

}  // namespace moriv::app::frame
