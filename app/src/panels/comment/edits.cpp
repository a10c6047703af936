/*
 * Moves text between the comment boxes and a node's C and N properties. Loading takes the user's
 * part of the comment into the state; collecting compares the boxes with what the node stores now
 * and lists the differences; applying turns one such edit into a game command run through the undo
 * history. Applying reads the node afresh, so an edit that no longer changes anything answers
 * false and adds no command.
 */
#include "panels/comment/edits.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "moriv/base/text.h"
#include "moriv/game/node_properties.h"
#include "moriv/review/comment.h"

namespace moriv::app::panels::comment {
namespace {

namespace rc = moriv::review::comment;

std::string stored_comment(const game::Game& game, game::NodeKey node) {
    const game::Node* n = game.attached_node(node);
    if (n == nullptr)
        return {};
    return game::comment_of(*n).value_or(std::string());
}

}  // namespace

std::string stored_name(const game::Game& game, game::NodeKey node) {
    const game::Node* n = game.attached_node(node);
    if (n == nullptr)
        return {};
    return game::name_of(*n).value_or(std::string());
}

// Raises `loads` on each call; the panel puts that count in its boxes' identifiers, so a fresh
// load is not mistaken for the box the toolkit was already editing.
void load_comment(CommentEditorState& state,
                  const game::Game& game,
                  game::NodeKey node,
                  std::uint64_t revision,
                  std::uint64_t document) {
    state.note = rc::split_marker(stored_comment(game, node));
    state.hidden = 0;
    if (state.note.size() > NOTE_LIMIT) {
        // The cut steps back to the start of a UTF-8 character, so the shown part can be a few
        // bytes under the limit. `hidden` counts characters, not bytes.
        const std::size_t shown = fitting(state.note, NOTE_LIMIT);
        state.hidden = characters(std::string_view(state.note).substr(shown));
        state.note.resize(shown);
        state.note.shrink_to_fit();
    }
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
    // Stored texts read as empty for a node not in the tree, so without this check any text in the
    // boxes would count as a pending edit.
    if (game.attached_node(state.node) == nullptr)
        return out;
    // A note shown in part yields no Note edit, since writing it back would drop the hidden rest.
    const std::string c = stored_comment(game, state.node);
    // Compared as the comments they would write, so that white space the note only gains
    // around its words, or the review's pieces, make no edit.
    if (state.hidden == 0 &&
        rc::join_marker(c, state.note) != rc::join_marker(c, rc::trimmed(rc::split_marker(c))))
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
            const std::optional<std::string> after =
                rc::join_marker(before.value_or(""), edit.text);
            if (!after && (!before || before->empty()))
                return false;
            if (after == before)
                return false;
            // Only the stretch that differs: the step of undo then holds what a key changed,
            // not the comment it changed.
            const std::string_view from = before ? std::string_view(*before) : std::string_view();
            const std::string_view to = after ? std::string_view(*after) : std::string_view();
            // From "abcd" to "abXd", head is 2 and tail is 1, so one byte at offset 2 is replaced
            // by "X".
            const std::size_t head = static_cast<std::size_t>(
                std::mismatch(from.begin(), from.end(), to.begin(), to.end()).first - from.begin());
            // The tail may not overlap the head: from "aa" to "aaa" head is 2 and tail must stay
            // 0, or the erased length would wrap below zero.
            std::size_t tail = 0;
            while (tail < from.size() - head && tail < to.size() - head &&
                   from[from.size() - 1 - tail] == to[to.size() - 1 - tail])
                ++tail;
            // The new text is copied because `to` views `after`, which is gone when the command is
            // applied below the switch.
            command =
                game::command::EditComment{node, head, from.size() - head - tail,
                                           std::string(to.substr(head, to.size() - head - tail))};
            break;
        }
        case CommentEdit::Kind::Title: {
            const std::string title(text::trim(edit.text));
            if (title == game::name_of(*n).value_or(std::string()))
                return false;
            // An emptied title removes N instead of storing an empty one; the comparison above has
            // already returned when there was no name to remove.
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

}  // namespace moriv::app::panels::comment
