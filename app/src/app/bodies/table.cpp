/*
 * Gives the panels' differing functions one common signature and finds the right one for a kind of
 * area. The adapters pass on the region's corners and the area's own options, then drop the
 * panel's answer or turn it into a request in the frame's changes. The table's position is the
 * editor's value, and the build stops when a row is missing or out of place, so the lookup is a
 * plain index without a search.
 */
#include "app/bodies/table.h"

#include <iterator>
#include <string>
#include <utility>

#include "app/bodies/board.h"
#include "app/bodies/candidates.h"
#include "app/bodies/chart.h"
#include "app/bodies/chart_strip.h"
#include "app/bodies/coach.h"
#include "app/bodies/comment.h"
#include "app/bodies/engine_stats.h"
#include "app/bodies/graph.h"
#include "app/bodies/move_controls.h"
#include "app/bodies/moves.h"
#include "app/bodies/node_props.h"
#include "app/bodies/record_bodies.h"
#include "app/bodies/summary.h"
#include "app/bodies/tool_shelf.h"
#include "app/bodies/tree.h"
#include "app/panels/area_menu/area_menu.h"
#include "areas.h"
#include "i18n/i18n.h"
#include "ui/access.h"

namespace moriv::app::bodies {
namespace {

using namespace moriv::app::areas;
namespace ab = area_bodies;

// The panels' bodies, each given its area's own options; what they answer is applied inside.
void moves_body(App& app, const ab::BodyRegion& r, ImGuiID id, const Area& area, ab::AreaChanges&) {
    (void)panels::moves::body(app, r.min, r.max, area.moves, id);
}

void candidates_body(
    App& app, const ab::BodyRegion& r, ImGuiID id, const Area& area, ab::AreaChanges&) {
    (void)panels::candidates::body(app, r.min, r.max, area.candidates, id);
}

// The menu's rows are drawn while the tree is, before the tree writes its own requests into
// `changes`, so they write to a record of their own, merged after the tree's body returns.
void tree_body(
    App& app, const ab::BodyRegion& r, ImGuiID id, const Area& area, ab::AreaChanges& changes) {
    // The area's own rows end the tree's menu; what they ask joins what the tree asked.
    ab::AreaChanges from_menu;
    const auto menu = [&]() {
        area_menu::board_area_menu(area, area_menu::context_of(app), from_menu);
    };
    (void)panels::tree::body(app, r.min, r.max, area.tree_orientation, area.tree, id, changes,
                             menu);
    ab::fill_unset_requests(changes, std::move(from_menu));
}

void chart_body(
    App& app, const ab::BodyRegion& r, ImGuiID id, const Area& area, ab::AreaChanges& changes) {
    const areas::ChartView view = panels::chart_strip::body(app, r.min, r.max, area.chart, id);
    // A request is written just when the view differs from the area's, so an untouched chart asks
    // for nothing.
    if (!(view == area.chart))
        changes.chart = view;
}

// The layout is a template argument because a table row holds a body alone: each instance has the
// common signature with its layout already chosen.
template <GraphLayout Layout>
void graph_body(App& app, const ab::BodyRegion& r, ImGuiID id, const Area& area, ab::AreaChanges&) {
    (void)panels::graph::body(app, r.min, r.max, Layout, area.force, id);
}

void summary_body(App& app, const ab::BodyRegion& r, ImGuiID id, const Area&, ab::AreaChanges&) {
    (void)panels::summary::body(app, r.min, r.max, id);
}

void move_controls_body(
    App& app, const ab::BodyRegion& r, ImGuiID id, const Area&, ab::AreaChanges&) {
    (void)panels::move_controls::body(app, r.min, r.max, id);
}

void engine_stats_body(App& app, const ab::BodyRegion& r, ImGuiID, const Area&, ab::AreaChanges&) {
    panels::engine_stats::body(app, r.min, r.max);
}

void properties_body(App& app, const ab::BodyRegion& r, ImGuiID id, const Area&, ab::AreaChanges&) {
    panels::node_props::body(app, r.min, r.max, id);
}

// A faint line of text in the middle of the region.
void centred_hint(const ab::BodyRegion& region, const std::string& text) {
    ImDrawList* draw = ImGui::GetWindowDrawList();
    const ImVec2 size = ImGui::CalcTextSize(text.c_str());
    // In a region from x 100 to 500, a text 120 wide starts at (100 + 500 - 120) * 0.5 = 240, with
    // 140 free on either side.
    const ImVec2 at((region.min.x + region.max.x - size.x) * 0.5F,
                    (region.min.y + region.max.y - size.y) * 0.5F);
    draw->AddText(at, ImGui::GetColorU32(ImGuiCol_TextDisabled), text.c_str());
    // Text put straight into the draw list is no ImGui item, so it is reported by hand with the
    // bounds it was drawn at.
    if (access::listening())
        access::add(access::Role::Text, text, {}, access::Bounds{at.x, at.y, size.x, size.y});
}

// A blank area: the hint that the right-click menu chooses what it shows.
void blank_body(App&, const ab::BodyRegion& r, ImGuiID, const Area&, ab::AreaChanges&) {
    centred_hint(r, i18n::tr("board-blank-hint"));
}

struct BodyEntry {
    Editor editor;
    ab::Body body;
};

// One body per editor, in the editors' order.
constexpr BodyEntry BODIES[] = {
    {Editor::Board, board_area::body},
    {Editor::Moves, moves_body},
    {Editor::Candidates, candidates_body},
    {Editor::Comment, editor_bodies::comment},
    {Editor::Tree, tree_body},
    {Editor::Chart, chart_body},
    {Editor::GraphForce, graph_body<GraphLayout::Force>},
    {Editor::GraphLayered, graph_body<GraphLayout::Layered>},
    {Editor::GraphRadial, graph_body<GraphLayout::Radial>},
    {Editor::GraphBoard, graph_body<GraphLayout::Board>},
    {Editor::Coach, coach::body},
    {Editor::Tools, tool_shelf::tools_body},
    {Editor::Summary, summary_body},
    {Editor::Properties, properties_body},
    {Editor::GameInfo, editor_bodies::game_info},
    {Editor::EngineStats, engine_stats_body},
    {Editor::MoveControls, move_controls_body},
    {Editor::Players, editor_bodies::players},
    {Editor::Blank, blank_body},
};

// With the rows of Moves and Candidates swapped, this would fail at i = 1, where the row's editor
// would be 2.
constexpr bool bodies_in_editor_order() {
    for (std::size_t i = 0; i < std::size(BODIES); ++i) {
        if (static_cast<std::size_t>(BODIES[i].editor) != i)
            return false;
    }
    return true;
}

// The order check walks the rows there are, so a table short of its last rows would pass it; the
// count catches that.
static_assert(std::size(BODIES) == EDITOR_COUNT, "one body per area kind");
static_assert(bodies_in_editor_order(), "body i is the body of editor i");

}  // namespace

// `editor` must be one of the table's editors, as its value is the index: Candidates is 2, the
// third row.
area_bodies::Body body_of(areas::Editor editor) {
    return BODIES[static_cast<std::size_t>(editor)].body;
}

}  // namespace moriv::app::bodies
