#pragma once
// The drawing colours of the tool shelf: the swatch rows of the palette and of the recent
// colours, the pick-colour button, the reset question, and the colour picker each of them
// opens. The pickers keep their hue, saturation and value in the toolkit's per-identifier
// store, so a hue chosen for a grey or black colour survives reopening.
//
// Thread contract: UI thread only, inside the toolkit's frame (`apply_hex` is pure).
#include <string_view>
#include <vector>

#include <imgui.h>

#include "moriv/game/drawing.h"

#include "panels/tool_shelf/colour.h"

namespace moriv::app::tool_shelf {

// One list of swatches lent for a frame.
struct SwatchFrame {
    std::vector<Swatch>& list;
    game::Rgb& colour;  // the drawing colour in force
    // A drawing tool was in hand at the start of the frame: the swatch of the colour in force
    // shows as selected.
    bool drawing_at_start = false;
    // Set when a swatch's menu asked for the reset.
    bool reset_asked = false;
};

// Draws the list in rows of `columns`; a delete asked for in a swatch's menu takes effect
// once the rows are drawn. Answers whether a colour was chosen (a click, or a picker edit of
// the swatch of the colour in force).
bool swatch_rows(SwatchFrame& frame, std::string_view salt, int columns);

// The button that shows the colour in force and opens a picker for any colour; answers
// whether the colour changed. Its right-click menu offers the reset (`reset_asked`).
bool pick_color_button(game::Rgb& colour, bool& reset_asked);

// Once asked for (the request is kept under "reset_drawing_colors" in the current window's
// store until answered): the question. Reset colors restores the default palette, empties
// the recent colours and puts the first default colour in force (answering true); Cancel, a
// click outside or Escape only drop the request. Drawn at the shelf's own level.
bool reset_colors_dialog(bool asked,
                         std::vector<Swatch>& palette,
                         std::vector<Swatch>& recent,
                         game::Rgb& colour);

// The hex box's reading of a changed text: a text that reads sets the colour (answering
// true); any other leaves it.
bool apply_hex(std::string_view text, game::Rgb& colour);

// The picker itself: the saturation-value square, the hue bar, the three number boxes and
// the hex row. Answers whether the colour differs from what it was at the start of the call.
bool color_picker(ImGuiID salt, game::Rgb& colour);

// How a picker's popup is asked to change this frame.
enum class PickerOpen : std::uint8_t { None, Open, Toggle };

// The popup under the last item holding the picker; answers whether the colour changed this
// frame (false while it is closed).
bool picker_popup(const char* popup_id, PickerOpen open, game::Rgb& colour);

}  // namespace moriv::app::tool_shelf
