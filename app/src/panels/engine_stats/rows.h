#pragma once
// The engine statistics as rows of label, value and trend: the Engine Stats area's grid and
// the short summary of the engine status popover. Building the rows is plain data (tested
// without the toolkit); drawing them is one grid of three columns.
//
// Thread contract: UI thread only (the catalogue and the toolkit).
#include <optional>
#include <string>
#include <vector>

#include <imgui.h>

#include "engine_stats.h"
#include "panels/engine_stats/view.h"
#include "ui/premul_colour.h"

namespace moriv::app::panels::engine_stats {

struct StatsRow {
    std::string label_id;
    bool heading = false;
    std::optional<std::string> value;  // none: shown as an em dash
    std::optional<std::vector<float>> trend;
};

// The Engine Stats area's rows, in order; the Unparsed lines row only once a line was not a
// valid response.
std::vector<StatsRow> area_rows(const app::engine_stats::StatsHistory& history,
                                const engine_status_ui::EngineStatsView& view);

// The popover's summary; the Restarts row only after a restart.
std::vector<StatsRow> summary_rows(const app::engine_stats::StatsHistory& history,
                                   const engine_status_ui::EngineStatsView& view,
                                   std::size_t positions_analyzed);

// Draws the rows as the grid `id`: label, value (or "—") and the trend line 90 x 14 points
// scaled to its largest value.
void draw_rows(const char* id, const std::vector<StatsRow>& rows, ui::Rgba trend_colour);

// The Engine Stats area's grid at the cursor, its trends in the theme's accent.
void draw_area(const app::engine_stats::StatsHistory& history,
               const engine_status_ui::EngineStatsView& view);

}  // namespace moriv::app::panels::engine_stats
