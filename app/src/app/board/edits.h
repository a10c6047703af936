#pragma once
// Board edits on the open document, through the application (UI thread).
#include "moriv/game/game.h"

#include "board/edits.h"

namespace moriv::app {
struct App;
}

namespace moriv::app::board_edits {

// Commits a region edit at the node as one undo step through the board area's context,
// reports a refusal, and goes to the resulting node (the given one when nothing was
// accepted).
void apply_region(App& app, game::NodeKey node, const RegionEdit& edit);

}  // namespace moriv::app::board_edits
