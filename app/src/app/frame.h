#pragma once
// One frame of the main window, in its fixed order: background results, key commands, the
// quit guard, the areas, the notices, then the settings bookkeeping.
//
// Thread contract: UI thread only, between the toolkit's NewFrame and Render.
#include "app/app.h"

namespace moriv::app::frame {

void update(App& app, FrameIo& io);

// The corner notices (panels::toasts::show), the actions chosen on them run, and a frame
// asked for 250 ms later while any is up.
void show_toasts(App& app, FrameIo& io);

// The settings sync's step (settings_sync::sync) at the given instant.
void sync_settings(App& app, std::chrono::steady_clock::time_point now);

// The paste Open from URL asked for when it opened: once it has arrived (within
// `windows::open_from_url::PASTE_WAIT_SECONDS` of the asking, `now` in seconds of the
// interface clock), a blank address field takes it when it is a link; anything else, or a
// field already typed into, is left alone. A paste that comes later is dropped.
void prefill_address_from_paste(windows::open_from_url::OpenFromUrlState& state, double now);

// Asks the menu bar to open its top-level menu at `index` (0 the leftmost) when it is next
// drawn, closing any other; false, asking nothing, when the bar has no menu there.
bool open_menu_by_index(App& app, std::size_t index);

}  // namespace moriv::app::frame
