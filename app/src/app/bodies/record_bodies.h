#pragma once
// The Game Info and Players area bodies. Game Info shows the record's header in the form the
// Game Info window uses (one form for both), and Apply writes it as one undo step; Players
// shows both sides at the node on the board.
//
// Thread contract: UI thread only, inside the area's drawing surface.
#include "app/area_bodies.h"

namespace moriv::app::editor_bodies {

void game_info(App& app,
               const area_bodies::BodyRegion& region,
               ImGuiID id,
               const areas::Area& area,
               area_bodies::AreaChanges& changes);

void players(App& app,
             const area_bodies::BodyRegion& region,
             ImGuiID id,
             const areas::Area& area,
             area_bodies::AreaChanges& changes);

}  // namespace moriv::app::editor_bodies
