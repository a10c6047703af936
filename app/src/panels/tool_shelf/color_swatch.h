#pragma once
// A clickable swatch of an opaque colour that opens the colour picker under itself; screen
// readers read it by what the colour is for ("Board colour"), never as its code: the code is
// the text field's beside it.
//
// Thread contract: UI thread only, inside the toolkit's frame.
#include <string_view>

#include "moriv/game/drawing.h"

namespace moriv::app::panels::widgets {

struct SwatchResponse {
    bool clicked = false;  // the swatch was clicked (the picker opened or closed)
    bool changed = false;  // the picker changed the colour this frame
};

// The swatch under `id`, of the toolkit's frame height and twice as wide; a click opens the
// picker in a popup under it, or closes the open one. The picker edits `colour` in place.
SwatchResponse color_swatch(const char* id, game::Rgb& colour, std::string_view purpose);

}  // namespace moriv::app::panels::widgets
