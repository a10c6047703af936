#pragma once
// Which board switches a command or a board's own work changes: the view of a given board
// area, and the view board commands act on (the main window's first board area, else the
// stored default when no board area is open); and the action context that commands and board
// edits borrow from the application.
//
// Thread contract: UI thread only.
#include "moriv/docking/window.h"
#include "moriv/game/game.h"

#include "board/action_context.h"
#include "board/view.h"

namespace moriv::app {

struct App;

namespace board_views {

// The view board commands act on: the main window's first board area's, else the spare view.
// The mutable one takes the area's record for writing, which has the layout stored again: a
// reader takes the const one.
const board::ViewOptions& current(const App& app);
board::ViewOptions& current(App& app);

// Gives the board area its new switches; nothing when the area is gone.
void set_view(App& app, const moriv::docking::AreaRef& area, const board::ViewOptions& view);

// The context an action borrows, starting from `cursor` (which it may move). Redo steps that
// a later step of either history made stale are dropped first. The board view is the focused
// area's when that is a board area still in its tree (a pop-out's too), else the main
// window's first board area, else the spare view kept for when no board area is open.
ActionContext action_context(App& app, game::NodeKey& cursor);

}  // namespace board_views
}  // namespace moriv::app
