#pragma once
// What the Comment, Game Info, Players and Blank bodies and the Layouts window keep between
// frames: the Comment boxes' texts and node, and the Layouts window's open flag, its file
// dialogs and the layouts it deleted (for their notices' Undo).
//
// Thread contract: UI thread only (part of App).
#include "panels/comment/panel.h"
#include "windows/layouts/state.h"

namespace moriv::app::editor_bodies {

struct EditorBodiesState {
    // One for all Comment areas.
    panels::comment::CommentEditorState comment;
    windows::layouts::LayoutsWindowState layouts;
};

}  // namespace moriv::app::editor_bodies
