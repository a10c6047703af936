#include "help/examples/chart_menu.h"

#include <imgui.h>

#include "panels/chart_strip/strip.h"
#include "panels/menu_bar/rows.h"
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
    app::panels::menu_bar::min_width(200);
    if (on_strip)
        app::panels::menu_bar::findings_menu(filter, classes);
    else
        app::panels::chart_strip::menu(options);
    app::panels::menu_bar::pop_menu_look();
}

}  // namespace moriv::app::help::examples::panels::analysis
