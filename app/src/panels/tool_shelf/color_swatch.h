#pragma once
// A clickable swatch of an opaque colour that opens the colour picker under itself; screen
// readers read it as its colour code ("#e04040").
//
// Thread contract: UI thread only, inside the toolkit's frame.
#include "moriv/game/drawing.h"

namespace moriv::app::panels::widgets {

struct SwatchResponse {
    bool clicked = false;  // the swatch was clicked (the picker opened or closed)
    bool changed = false;  // the picker changed the colour this frame
};

// The swatch under `id`, of the toolkit's frame height and twice as wide; a click opens the
// picker in a popup under it, or closes the open one. The picker edits `colour` in place.
SwatchResponse color_swatch(const char* id, game::Rgb& colour);

}  // namespace moriv::app::panels::widgets
