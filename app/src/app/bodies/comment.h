#pragma once
// The Comment area's body: the boxes of panels::comment bound to the node on the board, and
// the edits they make written through the game's undo history to the node they were typed
// on, also when the board has moved on, the record is saved or another record replaces it.
//
// The note keeps a review program's words: they stay in C after the marker and show under
// "From the review:". Typed letters reach the record as they are typed; consecutive note
// edits of one node merge into one undo step (the history's half-second window), so one Undo
// takes a typed sentence back.
//
// Thread contract: UI thread only; the state is part of App.
#include <cstdint>

#include "app/area_bodies.h"
#include "panels/comment/edits.h"
#include "panels/comment/panel.h"

namespace moriv::app {
struct App;
}

namespace moriv::app::editor_bodies {

using panels::comment::apply_comment_edit;
using panels::comment::collect_comment_edits;
using panels::comment::CommentEdit;
using panels::comment::CommentEditorState;
using panels::comment::load_comment;
using panels::comment::review_words;

// The revision the Comment state compares: it moves with every change of the record (any
// step of its history, another record installed) and with every edit a body records.
std::uint64_t comment_document_revision(const App& app);

// Writes every pending edit to the state's node (each one that changed the game marks the
// document changed and raises comment_revision). Edits of a node that left the tree, or of a
// record no longer open, are dropped. Called when the board leaves the node, and before the
// open record is saved or replaced.
void flush_comment_edits(App& app);

// The Comment area's body (registered for Editor::Comment).
void comment(App& app,
             const area_bodies::BodyRegion& region,
             ImGuiID id,
             const areas::Area& area,
             area_bodies::AreaChanges& changes);

}  // namespace moriv::app::editor_bodies
