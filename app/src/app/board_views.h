#pragma once
// Which board switches a command or a board's own work changes: the view of a given board
// area, and the view board commands act on (the main window's first board area, else the
// stored default when no board area is open).
//
// Thread contract: UI thread only.
#include "moriv/docking/window.h"

#include "board/view.h"

namespace moriv::app {

struct App;

namespace board_views {

// The view board commands act on.
board::ViewOptions& current(App& app);

// Gives the board area its new switches; nothing when the area is gone.
void set_view(App& app, const moriv::docking::AreaRef& area, const board::ViewOptions& view);

}  // namespace board_views
}  // namespace moriv::app
