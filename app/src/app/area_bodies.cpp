#include "app/area_bodies.h"

#include "app/app.h"
#include "app/board_area.h"

namespace moriv::app::area_bodies {

AreaOutcome board(App& app, const BodyRegion& region) {
    return board_area::show(board_area::view_of(app.doc, app.board_view),
                            board_area::Region{region.min, region.max});
}

// TODO: the blank area's hint.
AreaOutcome blank(App&, const BodyRegion&) {
    return NoOutcome{};
}

}  // namespace moriv::app::area_bodies
