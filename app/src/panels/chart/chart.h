#pragma once
// The Chart area's panel: the chart of the line on the board (render.h) and, while no move
// of the line has a value for the plotted measure, a note in its middle that says why. Takes
// everything it draws as explicit inputs and answers what the user did as a value, in node
// keys: the node to go to, the node under the pointer (for the boards' hover preview), the
// findings strip's rectangle (a right click there opens the findings filter), and whether the
// note's button was pressed.
//
// Thread contract: UI thread only, inside the toolkit's frame, in a window.
#include <optional>
#include <span>
#include <string>
#include <unordered_set>

#include <imgui.h>

#include "moriv/game/game.h"
#include "moriv/review/classes.h"

#include "area_options.h"
#include "panels/chart/activity.h"
#include "panels/chart/colour.h"
#include "panels/chart/geometry.h"
#include "panels/chart/series.h"

namespace moriv::app::panels::chart {

// What the empty chart says while the engine is not at work on the line, and the label of
// the button under it (none: no button).
struct EmptyNote {
    std::string text;
    std::optional<std::string> button;
};

struct ChartInput {
    const ChartSeries& series;
    const areas::ChartView& view;
    std::span<const Rgba> class_colours;  // one per mistake class, worst first
    const review::MistakeClasses& classes;
    game::NodeKey current;                             // the board's node
    const std::unordered_set<game::NodeKey>& pending;  // positions with queries in flight
    bool animations = true;
    activity::Style style = activity::Style::Rainbow;
    std::optional<EmptyNote> idle_note;  // none: the chart's own words
    std::uint64_t series_revision = 0;   // moves when the series changes; 0: unknown
    // Where the board's node likely stands in the series (its move number, which is its place
    // on a line of moves from the root), looked at before the whole series is searched.
    std::uint32_t current_guess = 0;
    // The engine's opinion is held back: this note stands in place of the whole chart (its
    // curve, its marks, its phases and its hover values), which is not drawn.
    std::optional<std::string> hidden = std::nullopt;
    std::uint64_t marks_revision = 0;  // moves when the series' marks change; 0: unknown
};

struct ChartOutcome {
    std::optional<game::NodeKey> go_to;
    std::optional<game::NodeKey> hovered;
    std::optional<Rect> strip;
    bool note_button = false;  // the empty note's button was pressed this frame
    bool repaint = false;      // a moving wash is on screen: draw again within a frame interval

    friend bool operator==(const ChartOutcome&, const ChartOutcome&) = default;
};

// The board's line index: the node's place in the series, else the last index (0 when empty).
// `guess` is looked at first.
std::size_t current_index(const ChartSeries& series, game::NodeKey node, std::uint32_t guess = 0);

// Whether any node of the line has a value for the measure.
bool has_values(const ChartSeries& series, areas::ChartMeasure measure);

// Draws the chart of one area in the rectangle min … max; `id` is the area's own.
ChartOutcome show(ImVec2 min, ImVec2 max, ImGuiID id, const ChartInput& input);

}  // namespace moriv::app::panels::chart
