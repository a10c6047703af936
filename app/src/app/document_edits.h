#pragma once

// The SGF Properties edits of the open document: the values still being typed in the
// properties areas applied to the game one change at a time, each its own undo step, and the
// field editor closed with its pending values dropped. Undo and Redo run the first, so that a
// field being typed is never lost nor undone together with older steps.
//
// Thread contract: UI thread only.
namespace moriv::app {
struct App;
}

namespace moriv::app::document {

// Applies every pending change of the properties areas to their node, in key order, each as
// one undo step marking the document changed. A change the game refuses becomes a warning
// and the others are still applied; one that changes nothing adds no step. Nothing happens
// when the node has left the game.
void apply_property_edits(App& app);

// Closes the field editor still holding the keyboard (one another part opened since is left
// alone) and drops the pending values; the areas stay on their node.
void close_editor(App& app);

}  // namespace moriv::app::document
