#pragma once
// The body of a window whose listing is longer than the window: the listing goes into a
// vertical scroll area that fills the space left, so that it scrolls while the window's frame
// and whatever the caller drew above it stay in place. The area shows a scroll bar only when
// its content is taller than the space.
//
// Thread contract: UI thread only, inside the toolkit's frame.
#include <functional>

namespace moriv::app::panels::widgets {

// Runs `content` inside the scroll area named `id` (an id within the caller's id stack), then
// sets `drawn`: the owner reports it as whether the window's content was drawn this frame.
void scrolled_body(const char* id, const std::function<void()>& content, bool& drawn);

}  // namespace moriv::app::panels::widgets
