#include "app/bodies/comment.h"

#include <optional>
#include <string>
#include <utility>

#include "moriv/base/text.h"
#include "moriv/game/node_properties.h"
#include "moriv/review/comment.h"

#include "app/app.h"
#include "app/bodies/editor_state.h"
#include "app/panels/record_panels.h"
#include "board/edits.h"

namespace moriv::app::editor_bodies {
namespace {

namespace rc = moriv::review::comment;

std::string stored_comment(const game::Game& game, game::NodeKey node) {
    const game::Node* n = game.attached_node(node);
    if (n == nullptr)
        return {};
    return game::comment_of(*n).value_or(std::string());
}

std::string stored_name(const game::Game& game, game::NodeKey node) {
    const game::Node* n = game.attached_node(node);
    if (n == nullptr)
        return {};
    return game::name_of(*n).value_or(std::string());
}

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

void load_comment(CommentEditorState& state,
                  const game::Game& game,
                  game::NodeKey node,
                  std::uint64_t revision,
                  std::uint64_t document) {
    state.note = rc::split_marker(stored_comment(game, node));
    state.title = stored_name(game, node);
    state.node = node;
    state.revision = revision;
    state.document = document;
    ++state.loads;
}

std::string review_words(const game::Game& game, game::NodeKey node) {
    std::string out;
    for (const std::string& piece : rc::review_parts(stored_comment(game, node))) {
        if (!out.empty())
            out += '\n';
        out += piece;
    }
    return out;
}

std::vector<CommentEdit> collect_comment_edits(const CommentEditorState& state,
                                               const game::Game& game) {
    std::vector<CommentEdit> out;
    if (game.attached_node(state.node) == nullptr)
        return out;
    const std::string c = stored_comment(game, state.node);
    // Compared as the comments they would write, so that white space the note only gains
    // around its words, or the review's pieces, make no edit.
    if (rc::join_marker(c, state.note) != rc::join_marker(c, rc::trimmed(rc::split_marker(c))))
        out.push_back(CommentEdit{CommentEdit::Kind::Note, state.note});
    if (text::trim(state.title) != stored_name(game, state.node))
        out.push_back(CommentEdit{CommentEdit::Kind::Title, state.title});
    return out;
}

Result<bool, game::CommandError> apply_comment_edit(game::Game& game,
                                                    game::History& history,
                                                    game::NodeKey node,
                                                    const CommentEdit& edit) {
    const game::Node* n = game.attached_node(node);
    if (n == nullptr)
        return fail(game::CommandError::of(game::CommandError::Kind::NoSuchNode));
    game::Command command;
    switch (edit.kind) {
        case CommentEdit::Kind::Note: {
            const std::optional<std::string> before = game::comment_of(*n);
            std::optional<std::string> after = rc::join_marker(before.value_or(""), edit.text);
            if (!after && (!before || before->empty()))
                return false;
            if (after == before)
                return false;
            command = game::command::SetComment{node, std::move(after)};
            break;
        }
        case CommentEdit::Kind::Title: {
            const std::string title(text::trim(edit.text));
            if (title == game::name_of(*n).value_or(std::string()))
                return false;
            if (title.empty()) {
                command = game::command::RemoveProperty{node, "N"};
            } else {
                command = game::command::SetProperty{node, "N", {title}};
            }
            break;
        }
    }
    auto applied = game::history::apply(history, game, node, std::move(command));
    if (!applied)
        return fail(applied.error());
    return true;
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
    const std::string name = stored_name(doc.game(), state.node);
    const std::string words = review_words(doc.game(), state.node);
    const auto edit = panels::comment::show(region.min, region.max, id, state, {name, words});
    if (edit) {
        apply_and_record(app, *edit);
        // The record now holds what the boxes hold: nothing to reload.
        state.revision = comment_document_revision(app);
    }
}

}  // namespace moriv::app::editor_bodies
