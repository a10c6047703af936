#include "app/area_bodies.h"

#include "app/app.h"
#include "app/board_area.h"
#include "areas.h"

namespace moriv::app::area_bodies {

AreaOutcome board(App& app, const BodyRegion& region, const areas::Area& area) {
    // A working copy of the area's switches: the board's own work may change it, and the area
    // takes it back when it differs.
    board::ViewOptions working = area.view;
    // The area's identifier: the area's own child surface makes it unique and stable.
    const auto id = static_cast<std::uint64_t>(ImGui::GetID("board area"));
    // TODO: the open document's Review (its analyses, mistake classes and generation) to hand
    // view_of as the analysis input, and the settings' board style and analysis display; until
    // then the board shows no engine layers.
    board::BoardResponse response = board_area::frame_step(
        app.active_board, id, board_area::view_of(app.doc, working, nullptr, {}, {}, id),
        board_area::Region{region.min, region.max});
    if (working != area.view)
        response.view = working;
    return response;
}

// TODO: the blank area's hint.
AreaOutcome blank(App&, const BodyRegion&, const areas::Area&) {
    return NoOutcome{};
}

}  // namespace moriv::app::area_bodies
