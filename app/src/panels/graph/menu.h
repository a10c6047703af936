#pragma once
// The map's own rows of an area's right-click menu (its levels, threshold, line length, the
// arrangement's switches and Reset View, within the limits tree.h names) and the faint note at
// the panel's upper left.
//
// Thread contract: UI thread only, inside a toolkit frame (the note is a pure function).
#include <cstdint>
#include <optional>
#include <string>

#include "area_options.h"
#include "panels/graph/view.h"

namespace moriv::app::panels::graph {

// Whether the map is shown: hidden while the user guesses (0) or plays the engine (1), or
// shown (2).
enum class Visibility : std::uint8_t { HiddenGuess = 0, HiddenPlay = 1, Shown = 2 };

// Draws the rows editing `view`; true when Reset View was clicked this frame.
bool settings_menu(areas::ForceView& view, GraphLayout layout);

// The note for the map: why it is hidden, or on a map of the root alone why nothing shows.
std::optional<std::string> note_text(Visibility visibility,
                                     bool root_only,
                                     const std::optional<std::string>& reason);

}  // namespace moriv::app::panels::graph
