#pragma once
// Where a panel sits: a map of the window in the advanced experience level's standard layout,
// laid out by the docking library itself, every area named and the areas that show the page's
// panel lit in the accent. Both halves of the Panels chapter show it (the record panels' map
// at full size, the analysis panels' under a miniature menu bar at half size).
//
// A figure byte below 20 carries the panel kind in the help book's own one-byte code of the
// panels (the four Darodavuz arrangements first), which is not the order of the editor list.
//
// Thread contract: `place_editor`, `place_byte` and `lit` are pure; `place_scene` draws, UI
// thread only.
#include <cstdint>
#include <optional>

#include "editor.h"

namespace moriv::app::help::examples::panels {

// The bytes 0 to 19 of both panel families name a panel kind.
inline constexpr std::uint8_t PLACE_BYTES = 20;

// The panel kind a place figure's byte names; none for 10 (no panel has it) and for bytes
// past 19.
std::optional<areas::Editor> place_editor(std::uint8_t byte);

// The byte a page puts in its place figure for the kind.
std::uint8_t place_byte(areas::Editor editor);

// Whether an area showing `shown` is lit on the map of `wanted`: the same kind, and for a
// Darodavuz map the same arrangement.
bool lit(areas::Editor shown, areas::Editor wanted);

// How the map is drawn: its height, whether a miniature menu bar stands over the areas, and
// the scale the layout is laid out at (one point of the real window is `scale` points here).
struct PlaceLook {
    float height = 190;
    bool menu_bar = false;
    float scale = 1;
};

// The map at the cursor, at the full available width, in the figure frame.
void place_scene(areas::Editor editor, const PlaceLook& look);

}  // namespace moriv::app::help::examples::panels
