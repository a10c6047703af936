#include "app/bodies/engine_stats.h"

#include <chrono>

#include "app/app.h"
#include "app/engine_status_ui.h"
#include "panels/engine_stats/rows.h"

namespace moriv::app::panels::engine_stats {

void body(App& app, ImVec2 min, ImVec2 /*max*/) {
    (void)engine_status_ui::refresh_stats(app, std::chrono::steady_clock::now());
    const engine_status_ui::EngineStatsView view = engine_status_ui::board_stats_status(app);
    ImGui::SetCursorScreenPos(ImVec2(min.x + 8, min.y + 8));
    draw_area(app.status_panels.engine.stats.history, view);
}

}  // namespace moriv::app::panels::engine_stats
