#pragma once
// The bar under the chart's plot: the three measure buttons, the legend of the washes and
// findings marks, and the figures of the position on the board; as many rows as the area's
// width needs. Each part is measured before it is drawn, so that the rows are arranged right
// in the same frame (the toolkit cannot discard a frame and lay it out again). Also the
// chart's rows of the area's right-click menu.
//
// Thread contract: UI thread only, inside the area's drawing surface.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <imgui.h>

#include "moriv/review/classes.h"

#include "area_options.h"
#include "ui/premul_colour.h"

namespace moriv::app::panels::chart_strip {

enum class StripPart : std::uint8_t { Buttons = 0, Legend = 1, Evaluation = 2 };

struct PlacedPart {
    StripPart part = StripPart::Buttons;
    float x = 0;  // from the row's left end
    bool operator==(const PlacedPart&) const = default;
};

using StripRows = std::vector<std::vector<PlacedPart>>;

inline constexpr float PART_GAP = 12.0F;
inline constexpr float ROW_HEIGHT = 24.0F;
// The least height, in points, that the plot keeps above the strip before the legend takes a
// row of its own: with less, the legend is left out.
inline constexpr float PLOT_ROOM = 56.0F;

// The rows of the parts (in part order, with their widths) in a row `width` wide: all in one
// row when they fit; else the legend alone under the others when those fit; else one row
// each.
StripRows layout_rows(const std::vector<std::pair<StripPart, float>>& parts, float width);

// The strip's height for that many rows: nothing for none.
float strip_height(std::size_t rows);

std::string measure_label(areas::ChartMeasure m);
std::string measure_tooltip(areas::ChartMeasure m);

struct ChartStripInput {
    review::FindingsFilter filter;
    std::optional<std::pair<std::string, std::string>> eval;  // score text, win-rate text
    // Without `eval`: why the figures are held back ("Hidden while you guess" when empty).
    std::string eval_hidden;
    std::vector<ui::Rgba> class_colors;
    review::MistakeClasses classes;
    std::uint64_t floor_class = 3;
    areas::ChartView view;
};

struct StripOutcome {
    ImVec2 plot_min;
    ImVec2 plot_max;
    areas::ChartView view;
};

// Draws the strip at the bottom of the rectangle; answers the rectangle above it and the view
// (a button may have chosen another measure). `id` is the area's identifier.
StripOutcome show(ImGuiID id, ImVec2 min, ImVec2 max, const ChartStripInput& input);

// The strip's text colours in the toolkit context's theme: the evaluation's (`text`) and the
// legend's and the spread's (`weak`), each the theme's own text colour moved just far enough
// to be read against the panels' fill (`background`, over the window's).
struct StripColours {
    ui::Rgba text;
    ui::Rgba weak;
    ui::Rgba background;
};

StripColours strip_colours();

// The chart's rows of the area's context menu, acting on the view.
void menu(areas::ChartView& view);

}  // namespace moriv::app::panels::chart_strip
