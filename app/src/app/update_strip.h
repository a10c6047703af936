#pragma once
// The strip across the top of the window while a newer Moriv.AI is offered: what is offered
// and how far its download has come, with its buttons (Update and restart, Download, Ignore
// this version, Dismiss, Restart now).
//
// Thread contract: UI thread only, once per frame inside the frame's toolkit calls.
#include <imgui.h>

#include "app/app.h"

namespace moriv::app::update_strip {

// Draws the strip at `pos`, `width` points wide, when an offer exists; answers the height it
// took (0 without an offer).
float show(App& app, ImVec2 pos, float width);

// The strip's line for the offer in the update's state.
std::string line(const updates::AppUpdateOffer& offer, const self_update::SelfUpdateState& state);

}  // namespace moriv::app::update_strip
