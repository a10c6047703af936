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
// it starts or works). Where the board's message is a sentence of its own (a tuning the player
// cancelled, a network file that is missing) the note says that sentence, with the message's
// button while the board would show it; otherwise the state and its reason, in words only.
std::optional<move_info::EngineNote> engine_note(const App& app);

// Carries out a button pressed in the engine note (its code, as engine_note gave it).
void take_engine_note_action(App& app, std::optional<std::uint8_t> action);

move_info::CandidatesResponse body(
    App& app, ImVec2 min, ImVec2 max, const areas::CandidatesOptions& options, ImGuiID id);

}  // namespace moriv::app::panels::candidates
