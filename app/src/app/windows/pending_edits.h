#pragma once

// The edits an editor still holds, put into the open game before it is saved, before another
// record replaces it and before quitting, so that nothing typed is lost or saved half.
//
// Thread contract: UI thread only.
namespace moriv::app {
struct App;
}

namespace moriv::app::windows {

// Applies, in this order: the comment area's title and note still being typed (edit
// commands), the SGF Properties fields still being typed (each its own undo step; a refused
// one warns), and the fields the Game Info form changed (one undoable step with its notice).
// What equals the game as it stands makes no step and no notice.
void commit_pending_edits(App& app);

}  // namespace moriv::app::windows
