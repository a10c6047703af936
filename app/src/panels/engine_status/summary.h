#pragma once
// The statistics summary inside the engine status popover.
//
// Thread contract: UI thread only, inside the popover.
#include <cstddef>

#include "engine_stats.h"
#include "panels/engine_stats/view.h"

namespace moriv::app::panels::engine_status {

void summary_rows(const engine_status_ui::EngineStatsView& view,
                  const app::engine_stats::StatsHistory& history,
                  std::size_t positions_analyzed);

}  // namespace moriv::app::panels::engine_status
