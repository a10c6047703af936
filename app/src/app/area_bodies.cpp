#include "app/area_bodies.h"

#include "moriv/review/review.h"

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
    // The engine's layers come from the open document's review; its change counter advances
    // with every analysis taken in, so the per-area overlay is rebuilt only when it must be.
    // TODO: the settings' board style and analysis display in place of their defaults.
    const review::Review& rv = app.doc.review();
    const board::AnalysisInput analysis{rv.analyses, rv.config.classes, app.doc.change_counter,
                                        true};
    board::BoardResponse response = board_area::frame_step(
        app, id, board_area::view_of(app.doc, working, &analysis, {}, {}, id),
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
