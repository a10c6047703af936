#pragma once
// The Candidates area's body: the candidates the board shows at the board's node, as rows
// with their texts and shape names, drawn in the area's rectangle; then what the user did: the
// candidate pointed at (shown alone on the boards), a click that pins it until the next click
// anywhere or a move elsewhere, the stones of a pointed shape, and a double-click that plays
// the candidate. While guess mode is on the lines about the guess stand over the table, and
// while a guess is open or a game against the engine runs a text stands in place of it.
//
// Thread contract: UI thread only, inside the area's drawing surface.
#include <imgui.h>

#include "area_options.h"
#include "panels/candidates/panel.h"

namespace moriv::app {
struct App;
}

namespace moriv::app::panels::candidates {

// The note the Candidates and Summary areas show while the engine cannot analyse (none while
// it starts or works): its state in words, with no button (the board's message asks).
std::optional<move_info::EngineNote> engine_note(const App& app);

move_info::CandidatesResponse body(
    App& app, ImVec2 min, ImVec2 max, const areas::CandidatesOptions& options, ImGuiID id);

}  // namespace moriv::app::panels::candidates
