#include "app/bodies/chart_strip.h"

#include "moriv/review/review.h"

#include "app/app.h"
#include "app/bodies/chart.h"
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

// The card's figures for the node on the board; none while guessing hides them.
std::optional<std::pair<std::string, std::string>> eval_of(App& app) {
    if (app.commands.guess.on)
        return std::nullopt;
    const chart::ChartSeries& series = chart::refresh_series(app);
    // Looked for first at its move number, where a line of moves from the root holds it, so
    // that a long game's frame does not search its whole line; past the end when it is off it.
    const game::NodeKey current = app.doc.current;
    std::size_t i =
        chart::current_index(series, current, app.doc.game().entry(current).move_number());
    if (i >= series.nodes.size() || series.nodes[i] != current)
        i = series.nodes.size();
    return chart::render::point_caption(series, i);
}

}  // namespace

areas::ChartView body(App& app, ImVec2 min, ImVec2 max, const areas::ChartView& view, ImGuiID id) {
    const review::Review& rv = app.doc.review();
    ChartStripInput input;
    input.filter = app.record_panels.findings_filter;
    input.eval = eval_of(app);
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
