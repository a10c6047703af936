#include "app/area_bodies.h"

#include "app/app.h"
#include "app/board_area.h"

namespace moriv::app::area_bodies {

AreaOutcome board(App& app, const BodyRegion& region) {
    // TODO: the open document's Review (its analyses, mistake classes and generation) to hand
    // view_of as the analysis input; until then the board shows no engine layers.
    return board_area::show(board_area::view_of(app.doc, app.board_view),
                            board_area::Region{region.min, region.max});
}

// TODO: the blank area's hint.
AreaOutcome blank(App&, const BodyRegion&) {
    return NoOutcome{};
}

}  // namespace moriv::app::area_bodies
