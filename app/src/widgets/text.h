#pragma once
// Text in the panels' tables: measured on one line at a given size of the interface font, and
// drawn at an anchor (left or right edge, vertically centred).
//
// Thread contract: UI thread only, inside the toolkit's frame.
#include <functional>
#include <string>
#include <string_view>

#include <imgui.h>

#include "widgets/colour.h"

namespace moriv::app::panels::widgets {

// The interface scale in force: the pixels a point of the panels' own drawing takes (1 at
// 100 %, and without a toolkit context). The tables, the charts' labels and the legends lay
// themselves out in points and draw at this many pixels a point, as the toolkit's own widgets
// do.
float points();

// The single-line width in points of a text at a font size in points. Layout code takes one
// of these, so that it can be tested without a toolkit.
using Measure = std::function<float(std::string_view text, float size)>;

// The interface font's measure: the text drawn at the size × points(), its width in points.
Measure font_measure();

// The width a labelled column needs for the text on one line in the font at its size: the
// text's width + 16, at least `minimum` (a minimum that is not a number is no minimum).
float text_column_width(std::string_view text, ImFont* font, float size, float minimum);

enum class Anchor : std::uint8_t { LeftCentre, RightCentre };

// Draws the text at `size` points (size × points() pixels) with its left or right edge at x
// and its middle at y (in pixels).
void anchored_text(
    ImDrawList& list, float size, ImVec2 at, Anchor anchor, Colour colour, std::string_view text);

// The text colours of the style: strong (the move itself), ordinary, weak (headings, missing
// figures) and the faint background of striped rows.
struct TableColours {
    Colour strong;
    Colour text;
    Colour weak;
    Colour stripe;
    bool operator==(const TableColours&) const = default;
};

TableColours table_colours();

// The fill of the table row under the pointer (or pinned by it): a dark grey, unless the
// theme's text would not read on it (a light theme), then the theme's hovered-header colour
// over its window.
Colour pointed_row_fill();

// The tooltip of the last item, from the catalogue's text (drawn as given, never formatted).
void item_tooltip(std::string_view text);

// A check box with its tooltip, reported to the accessibility record; true when it changed.
bool option_checkbox(const std::string& label, const std::string& tooltip, bool& value);

// The text at `size` points as it is shown in `width` pixels: whole when it fits, else cut
// between two words with an ellipsis after the last whole word that fits beside it; a first
// word too long alone is cut between two characters, with the ellipsis. A word is never
// shown broken without a sign that it was cut.
std::string fitting(std::string_view text, float size, float width);

// The text in the current font as it is shown in `width` pixels: whole when it fits, else its
// beginning and its end (a file's extension, a mark after it) with an ellipsis for the middle;
// empty when not even the ellipsis fits. Characters are never cut.
std::string fitting_middle(std::string_view text, float width);

// A name in a table's cell from `min` to `max` at a font size in points: as much of it as fits, its
// left edge at the cell's, vertically centred, underlined while `hovered` when it is a link.
// A name that was cut shows whole in a tooltip while the pointer rests on it.
void cell_name(ImDrawList& list,
               ImVec2 min,
               ImVec2 max,
               float size,
               Colour colour,
               std::string_view text,
               bool link,
               bool hovered);

}  // namespace moriv::app::panels::widgets
