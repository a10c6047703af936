#pragma once
// The Text tool's box on the board: typed into where the text goes, finished with Enter (or
// by leaving the box), and committed as one edit of the node it was opened on. The edit
// belongs to that node and to the document it was opened in: a node key names a node of one
// game only, so an edit whose document was replaced, or whose node is gone, is dropped.
//
// Thread contract: UI thread only.
#include "moriv/game/geometry.h"

#include "board/input_state.h"

namespace moriv::app {
struct App;
}

namespace moriv::app::board_text {

// Commits the edit: a new text drawing, or the edited drawing with its new text (an emptied
// text removes it), at the edit's node as one undo step. Answers whether an edit was made;
// nothing is made when the document is another or the node no longer exists.
bool finish(App& app, const board::TextEdit& edit);

// Draws the box of the open text edit over the board; Enter or leaving the box finishes it.
void text_box(App& app, const game::BoardGeometry& geometry);

// The size of the box's words for a board of `cell` points between lines.
float text_box_font_size(float cell);

}  // namespace moriv::app::board_text
