/*
 * Connects the chart figure to the application's own menu and chart renderer, passing the figure's
 * values through so that both behave as in a real area. The menu edits the filter or the view it
 * is given, and the figure passes that view to the next drawing of the chart.
 */
#include "help/examples/chart_menu.h"

#include <unordered_set>
#include <vector>

#include <imgui.h>

#include "panels/chart_strip/strip.h"
#include "panels/menu_bar/rows.h"
#include "settings/settings.h"
#include "ui/interface_style.h"
#include "ui/premul_colour.h"

namespace moriv::app::help::examples::panels::analysis {

void strip_menu(bool on_strip,
                moriv::review::FindingsFilter& filter,
                const moriv::review::MistakeClasses& classes,
                areas::ChartView& options) {
    // The application's own menu look (a hovered row filled with the accent, its text white),
    // for this popup's rows only.
    app::panels::menu_bar::push_menu_look(ui::to_draw(settings_sync::chrome_in_force().accent));
    // Called between the push and the pop of the menu look; the pop has to be reached on either
    // branch, or the look would leak into later widgets.
    app::panels::menu_bar::min_width(200);
    if (on_strip)
        app::panels::menu_bar::findings_menu(filter, classes);
    else
        app::panels::chart_strip::menu(options);
    app::panels::menu_bar::pop_menu_look();
}

app::panels::chart::render::ChartResponse chart_panel(
    ImVec2 min,
    ImVec2 max,
    ImGuiID id,
    const app::panels::chart::ChartSeries& series,
    const FigureEnv& env,
    const areas::ChartView& view,
    std::size_t current,
    areas::ChartMeasure measure,
    const std::unordered_set<game::NodeKey>& searching) {
    std::vector<ui::Rgba> colours;
    // The class order is kept, since the renderer receives the colours as a plain list.
    for (const ImU32 c : env.board_style.class_colours)
        colours.push_back(ui::from_straight(c));
    app::panels::chart::render::RenderOptions options;
    options.classes = env.mistake_classes;
    options.view = view;
    // Without settings the renderer's own defaults for animation stay in place.
    if (env.settings != nullptr) {
        options.animations = env.settings->display.animations;
        options.style = env.settings->display.animation_style;
    }
    return app::panels::chart::render::show({min.x, min.y, max.x, max.y}, id, series, colours,
                                            current, measure, searching, options);
}

}  // namespace moriv::app::help::examples::panels::analysis
