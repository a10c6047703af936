/*
 * Turns a list of panel kinds into help rows, looking up each kind's message in a table indexed by
 * the kind's numeric value and skipping kinds whose entry is null.
 */
#include "help/pages/panel_names.h"

#include <array>

#include "areas.h"
#include "i18n/i18n.h"

namespace moriv::app::help::pages::layout {
namespace {

// The line on each kind, in Editor order; none for the Coach.
constexpr std::array<const char*, areas::EDITOR_COUNT> LINES{
    "help-layout-areas-panel-board",
    "help-layout-areas-panel-moves",
    "help-layout-areas-panel-candidates",
    "help-layout-areas-panel-comment",
    "help-layout-areas-panel-tree",
    "help-layout-areas-panel-chart",
    "help-layout-areas-panel-graph-force",
    "help-layout-areas-panel-graph-layered",
    "help-layout-areas-panel-graph-radial",
    "help-layout-areas-panel-graph-board",
    nullptr,
    "help-layout-areas-panel-tools",
    "help-layout-areas-panel-summary",
    "help-layout-areas-panel-properties",
    "help-layout-areas-panel-game-info",
    "help-layout-areas-panel-engine-stats",
    "help-layout-areas-panel-move-controls",
    "help-layout-areas-panel-players",
    "help-layout-areas-panel-blank"};

}  // namespace

std::vector<HelpTerm> area_panel_names(std::span<const areas::Editor> editors) {
    std::vector<HelpTerm> out;
    out.reserve(editors.size());
    for (const areas::Editor e : editors) {
        // The value indexes the table directly, with no bounds check, so it must be below
        // EDITOR_COUNT and LINES must keep Editor's order. If the count grows without a new line,
        // the last entry is null and that kind loses its row silently, while a line too many fails
        // to compile.
        const char* line = LINES[static_cast<std::size_t>(e)];
        if (line == nullptr)
            continue;
        out.push_back({areas::name(e), i18n::tr(line), std::nullopt, 255});
    }
    return out;
}

}  // namespace moriv::app::help::pages::layout
