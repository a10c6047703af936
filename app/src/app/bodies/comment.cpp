#include "app/bodies/comment.h"

#include <string>

#include "app/app.h"
#include "app/bodies/editor_state.h"
#include "board/edits.h"
#include "i18n/i18n.h"
#include "panels/record_panels.h"

namespace moriv::app::editor_bodies {
namespace {

// An edit that changed the record: the document holds edits no file has, and the other
// areas see the comment moved on.
void comment_changed(App& app) {
    app.doc.document.unsaved_edits = true;
    ++app.areas.bodies.comment_revision;
}

// Applies one edit to the state's node; a refusal is said in a warning, as for every body's
// edits.
void apply_and_record(App& app, const CommentEdit& edit) {
    OpenDocument& doc = app.doc;
    auto applied = apply_comment_edit(doc.game(), doc.history, app.editors.comment.node, edit);
    if (!applied) {
        app.shell.notices.warn(board_edits::command_error_text(applied.error()));
        return;
    }
    if (*applied)
        comment_changed(app);
}

}  // namespace

std::uint64_t comment_document_revision(const App& app) {
    const std::uint64_t record = panels::document_revision(app.doc);
    const std::uint64_t bodies = app.areas.bodies.document_revision;
    return record ^ (bodies + 0x9e3779b97f4a7c15ULL + (record << 6) + (record >> 2));
}

void flush_comment_edits(App& app) {
    CommentEditorState& state = app.editors.comment;
    // Texts loaded from another record belong to nothing open now.
    if (state.document != app.doc.document.id)
        return;
    for (const CommentEdit& edit : collect_comment_edits(state, app.doc.game()))
        apply_and_record(app, edit);
    state.revision = comment_document_revision(app);
}

void comment(App& app,
             const area_bodies::BodyRegion& region,
             ImGuiID id,
             const areas::Area&,
             area_bodies::AreaChanges&) {
    CommentEditorState& state = app.editors.comment;
    OpenDocument& doc = app.doc;
    if (state.document != doc.document.id || state.node != doc.current) {
        flush_comment_edits(app);
        load_comment(state, doc.game(), doc.current, comment_document_revision(app),
                     doc.document.id);
    } else if (state.revision != comment_document_revision(app)) {
        // The record changed elsewhere (an undo, another area's edit): a title being typed is
        // kept on its node first; the note was written as it was typed.
        if (state.title_focused) {
            for (const CommentEdit& edit : collect_comment_edits(state, doc.game())) {
                if (edit.kind == CommentEdit::Kind::Title)
                    apply_and_record(app, edit);
            }
        }
        load_comment(state, doc.game(), doc.current, comment_document_revision(app),
                     doc.document.id);
    }
    const std::string name = panels::comment::stored_name(doc.game(), state.node);
    // The review's words are read out of the comment again only when it may have changed: a
    // long comment is not scanned every frame.
    const std::uint64_t revision = comment_document_revision(app);
    if (state.words_for != std::pair{state.node, revision}) {
        state.words = review_words(doc.game(), state.node);
        state.words_for = {state.node, revision};
    }
    const std::string words = state.words;
    const auto edit = panels::comment::show(region.min, region.max, id, state, {name, words});
    if (state.cut > 0) {
        app.shell.notices.warn(i18n::tr(
            "board-comment-cut", {{"cut", static_cast<double>(state.cut)},
                                  {"limit", static_cast<double>(panels::comment::NOTE_LIMIT)}}));
        state.cut = 0;
    }
    if (edit) {
        apply_and_record(app, *edit);
        // The record now holds what the boxes hold: nothing to reload.
        state.revision = comment_document_revision(app);
    }
}

}  // namespace moriv::app::editor_bodies
