#include "panels/engine_status/summary.h"

#include "panels/engine_stats/rows.h"
#include "ui/interface_style.h"

namespace moriv::app::panels::engine_status {

void summary_rows(const engine_status_ui::EngineStatsView& view,
                  const app::engine_stats::StatsHistory& history,
                  std::size_t positions_analyzed) {
    engine_stats::draw_rows("engine_status_summary",
                            engine_stats::summary_rows(history, view, positions_analyzed),
                            settings_sync::chrome_in_force().accent);
}

}  // namespace moriv::app::panels::engine_status
