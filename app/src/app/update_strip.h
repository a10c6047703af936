#pragma once
// The strip across the top of the window while an update is offered, one row per offer: a
// newer KataGo build or a new recommended model (Install…, Ignore this build, Dismiss), then a
// newer Moriv.AI and how far its download has come (Update and restart, Download, Ignore this
// version, Dismiss, Restart now).
//
// Thread contract: UI thread only, once per frame inside the frame's toolkit calls.
#include <imgui.h>

#include "app/app.h"

namespace moriv::app::update_strip {

// Draws the strip at `pos`, `width` points wide, when an offer exists; answers the height it
// took (0 without an offer).
float show(App& app, ImVec2 pos, float width);

// The engine row's line: the faster build for a GPU of this computer with its download size,
// else the offered build and model as one list.
std::string engine_line(const moriv::engine::install::PendingUpdate& offer,
                        const engine_setup::SetupState& setup);

// The install Install… asked for, once the metered-connection probe has answered: at once on
// a connection known to be unmetered for a build without licence terms, otherwise through the
// First Run window, which asks for the confirmation or the terms. The offer stays until its
// install has finished; a refused start says why in a notice.
void install_offered_update(App& app);

// The strip's line for the offer in the update's state.
std::string line(const updates::AppUpdateOffer& offer, const self_update::SelfUpdateState& state);

}  // namespace moriv::app::update_strip
