#include "app/bodies/chart_strip.h"

#include "moriv/review/review.h"

#include "app/app.h"
#include "app/bodies/chart.h"
#include "app/opinion.h"
#include "board_style.h"
#include "panels/chart/chart.h"
#include "panels/chart/texts.h"
#include "panels/chart_strip/strip.h"

namespace moriv::app::panels::chart_strip {
namespace {

// The board style's class colours, so that a class has the same colour as on the board.
std::vector<ui::Rgba> class_colours(const board::BoardStyle& style) {
    std::vector<ui::Rgba> out;
    for (const ImU32 c : style.class_colours)
        out.push_back(ui::from_straight(c));
    return out;
}

// The card's figures for the node on the board; none while the engine's opinion is held back.
std::optional<std::pair<std::string, std::string>> eval_of(App& app) {
    if (opinion::hidden(app) != opinion::Hidden::Visible)
        return std::nullopt;
    const chart::ChartSeries& series = chart::refresh_series(app);
    // Looked for at its move number first, as the chart does: a long game's frame does not
    // search its whole line; a node off the line has no place (the caption's end).
    const game::NodeKey node = app.doc.current;
    const std::size_t at =
        chart::current_index(series, node, app.doc.game().entry(node).move_number());
    const bool on_line = at < series.nodes.size() && series.nodes[at] == node;
    return chart::render::point_caption(series, on_line ? at : series.nodes.size());
}

}  // namespace

areas::ChartView body(App& app, ImVec2 min, ImVec2 max, const areas::ChartView& view, ImGuiID id) {
    const review::Review& rv = app.doc.review();
    ChartStripInput input;
    input.filter = app.record_panels.findings_filter;
    input.eval = eval_of(app);
    input.eval_hidden = opinion::hidden_text(app).value_or(std::string());
    input.class_colors = class_colours(app.sync.board_style);
    input.classes = rv.config.classes;
    input.floor_class = app.shell.settings.analysis.findings_floor_class;
    input.view = view;
    const StripOutcome strip = show(id, min, max, input);
    areas::ChartView out = strip.view;
    // The chart's rows of the right-click menu are drawn by the area's menu.
    (void)chart::body(app, strip.plot_min, strip.plot_max, out, id);
    return out;
}

}  // namespace moriv::app::panels::chart_strip
