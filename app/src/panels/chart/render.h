#pragma once
// The chart panel: one plotted measure over the moves of the line, the findings strip under
// it, the cursor, the wash over positions under analysis, and the pointer: click or drag to go
// to a move, click a mark to go to the position it was played from, wheel to zoom about the
// pointer, sideways scroll to pan, double click for the whole line, and a card beside the
// pointer describing the move under it.
//
// The pure half (the window of moves kept between frames, the layout, the pending runs, the
// curve's screen points) is exposed for tests; `show` draws and answers.
//
// Thread contract: `show` runs on the UI thread inside the toolkit's frame, in a window; the
// rest are pure functions.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <unordered_set>
#include <vector>

#include <imgui.h>

#include "moriv/game/game.h"
#include "moriv/review/classes.h"

#include "area_options.h"
#include "panels/chart/activity.h"
#include "panels/chart/colour.h"
#include "panels/chart/geometry.h"
#include "panels/chart/reduce.h"
#include "panels/chart/scale.h"
#include "panels/chart/series.h"
#include "ui/kept_shapes.h"

namespace moriv::app::panels::chart::render {

// The visible window an area remembers between frames, with the line length and the current
// index it was stored with.
struct ChartZoom {
    float start = 0;
    float end = 0;
    std::uint32_t count = 0;
    std::uint32_t index = 0;

    friend bool operator==(const ChartZoom&, const ChartZoom&) = default;
};

// This frame's window: the whole line for a fresh chart or one that showed its whole line;
// otherwise the stored window clamped to the line and moved to show the current index when
// that changed and left the window.
ViewRange window_for(const std::optional<ChartZoom>& stored,
                     std::uint32_t count,
                     std::uint32_t current);

// Where the plot and the strip go in an area.
struct ChartLayout {
    PlotFrame plot;
    std::optional<PlotFrame> strip;  // present when the findings strip is drawn
    float b0 = 0;                    // bottom of the strip, or of the plot without one
    bool move_labels = false;        // room for the move numbers under the plot
    float clip_margin = 0;           // drawing reaches this far past the plot's sides

    friend bool operator==(const ChartLayout&, const ChartLayout&) = default;
};

// None when nothing is drawn (an empty line, or a plot under 10 points high or 20 wide).
std::optional<ChartLayout> layout(const Rect& area,
                                  const ChartSeries& series,
                                  const areas::ChartView& view,
                                  ViewRange window);

// The line indices, in line order, whose node is in the pending set.
std::vector<std::size_t> pending_indices(const ChartSeries& series,
                                         const std::unordered_set<game::NodeKey>& pending);

// Consecutive indices grouped into (first, last) runs.
std::vector<std::pair<std::size_t, std::size_t>> index_runs(std::span<const std::size_t> indices);

// The screen points of a polyline in chart units.
std::vector<ImVec2> curve_points(
    const PlotFrame& frame, Measure measure, const Polyline& line, float scale, float points);

// A quad from a to d, each corner in its colour, without anti-aliased edges: the vertices and
// indices the toolkit's filled quad gives with the list's anti-aliased fill off, written
// directly (a long line's shading is thousands of them a frame).
void quad_corners(ImDrawList& list,
                  const std::array<ImVec2, 4>& corners,
                  const std::array<ImU32, 4>& colours);
// The same in one colour; nothing for a fully transparent one.
void plain_quad(ImDrawList& list, ImVec2 a, ImVec2 b, ImVec2 c, ImVec2 d, ImU32 colour);

// The score scale of the visible stretch: entries floor(start) … ceil(end), within the line.
float visible_score_scale(const ChartSeries& series, ViewRange window);
// The same with the largest magnitude of those entries.
ScoreRange visible_score_range(const ChartSeries& series, ViewRange window);

// The line indices where the score first leaves the scale in a new direction (+1 above, -1
// below), within the window.
std::vector<std::pair<std::size_t, int>> off_scale_marks(const ChartSeries& series,
                                                         float scale,
                                                         ViewRange window);

// The findings marks of the given line indices in the strip, in their order, each
// tessellated where it stands.
void paint_marks(ImDrawList& list,
                 const PlotFrame& strip,
                 const ChartSeries& series,
                 std::span<const std::size_t> indices,
                 std::span<const Rgba> colours);

// Whether a mark's triangles that later marks paint over are kept (`Drawn`) or left out
// (`Hidden`, the same pixels from fewer vertices: on a long line each mark is mostly under
// the filled marks a pixel or two after it).
enum class CoveredParts : std::uint8_t { Drawn, Hidden };

// The same marks kept in `out` under `key`, to be replayed into `list` (whose flags, texture
// and clip they are drawn for): each look (kind, size, colour) drawn once and moved to every
// mark of it, as `paint_marks` would draw them but for the rounding of the move.
void keep_marks(ui::KeptShapes& out,
                const ImDrawList& list,
                const PlotFrame& strip,
                const ChartSeries& series,
                std::span<const std::size_t> indices,
                std::span<const Rgba> colours,
                std::uint64_t key,
                CoveredParts covered = CoveredParts::Drawn);

// The chart's fixed colours (premultiplied).
inline constexpr Rgba PLOT_BACKGROUND = opaque(84, 84, 90);
inline constexpr Rgba STRIP_BACKGROUND = opaque(30, 30, 34);
inline constexpr Rgba STRIP_DIVIDER = opaque(58, 58, 58);
inline constexpr Rgba BLACK_AHEAD = Rgba{0, 0, 0, 165};
inline constexpr Rgba WHITE_AHEAD = Rgba{150, 150, 150, 150};
inline constexpr Rgba DECIDED_WASH = Rgba{49, 34, 63, 71};
inline constexpr Rgba SCORE_BAND = Rgba{12, 24, 42, 46};
inline constexpr Rgba GRID_MIDDLE = opaque(140, 140, 146);
inline constexpr Rgba GRID = opaque(98, 98, 104);
inline constexpr Rgba CORNER_LIGHT = Rgba{140, 140, 140, 179};
inline constexpr Rgba CORNER_DARK = opaque(40, 40, 40);
inline constexpr Rgba CURVE = opaque(64, 136, 236);
inline constexpr Rgba TEXT = opaque(150, 150, 150);
inline constexpr Rgba CURSOR_SHADOW = Rgba{0, 0, 0, 200};
inline constexpr Rgba WHITE = opaque(255, 255, 255);
inline constexpr Rgba HOVER_SHADOW = Rgba{0, 0, 0, 90};
inline constexpr Rgba HOVER_LINE = Rgba{120, 120, 120, 120};
inline constexpr Rgba DECIDED_TEXT = opaque(176, 120, 224);
inline constexpr float TEXT_SIZE = 10.5F;

// The colour of the value axis's and the move axis's labels, which stand beside the plot on
// the panel's fill: TEXT, moved just far enough to be read against that fill in the theme in
// force (the light theme's panel is nearly as light as TEXT).
Rgba axis_label_colour();

struct RenderOptions {
    review::MistakeClasses classes = review::classes::defaults();
    areas::ChartView view;
    bool animations = true;
    activity::Style style = activity::Style::Rainbow;
    // Moves whenever the series changes (0: unknown). With one, the reduced curves, the scale
    // and the marks in view are kept between frames until it, the measure, the window or the
    // plot's size changes; without, they are found again each frame.
    std::uint64_t series_revision = 0;
    // Moves whenever the series' findings marks change (0: unknown). With one, the marks in
    // view and as drawn are kept across series of the same marks, for the same plot.
    std::uint64_t marks_revision = 0;
};

// How many times the charts recorded their findings marks to keep them, since the program
// started (tests).
std::size_t marks_recorded();

struct ChartResponse {
    std::optional<std::size_t> clicked;  // line index to go to
    std::optional<std::size_t> hovered;  // line index under the pointer
    std::optional<Rect> strip;           // the findings strip, when drawn
    bool animating = false;              // a moving wash was painted: repaint soon

    friend bool operator==(const ChartResponse&, const ChartResponse&) = default;
};

// Draws the chart in `area` (the whole rectangle senses the pointer) and answers. `id` keeps
// the area's window of moves apart from other chart areas'. `class_colours`: one per mistake
// class, worst first; `current`: the board's line index (the last when it is not on the line).
ChartResponse show(const Rect& area,
                   ImGuiID id,
                   const ChartSeries& series,
                   std::span<const Rgba> class_colours,
                   std::size_t current,
                   Measure measure,
                   const std::unordered_set<game::NodeKey>& pending,
                   const RenderOptions& options);

}  // namespace moriv::app::panels::chart::render
