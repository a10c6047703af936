#pragma once
// The Comment boxes bound to a node of a game: loading them from the node, the edits still
// pending between them and the node, and one edit written through an undo history. The note
// keeps a review program's words: they stay in C after the marker and are shown apart.
//
// Thread contract: pure functions of their arguments; UI thread in practice (the state is the
// panel's).
#include <cstdint>
#include <string>
#include <vector>

#include "moriv/base/result.h"
#include "moriv/game/command.h"
#include "moriv/game/game.h"
#include "moriv/game/history.h"

#include "panels/comment/panel.h"

namespace moriv::app::panels::comment {

// The node's N as stored; empty for a node not in the tree or without one.
std::string stored_name(const game::Game& game, game::NodeKey node);

// Loads the boxes from the node: the user's part of its C and its N as stored. A node not in
// the tree loads empty texts.
void load_comment(CommentEditorState& state,
                  const game::Game& game,
                  game::NodeKey node,
                  std::uint64_t revision,
                  std::uint64_t document);

// The review's words of the node's comment, one piece a line; empty for a node not in the
// tree or a comment without them.
std::string review_words(const game::Game& game, game::NodeKey node);

// The edits still pending between the boxes and the state's node: at most a Note edit, then
// a Title edit. Empty when the node is not in the tree.
std::vector<CommentEdit> collect_comment_edits(const CommentEditorState& state,
                                               const game::Game& game);

// Applies one edit to the node through the history. Answers whether the game changed; a node
// not in the tree, or a command the game refuses, is the refusal, and changes nothing.
Result<bool, game::CommandError> apply_comment_edit(game::Game& game,
                                                    game::History& history,
                                                    game::NodeKey node,
                                                    const CommentEdit& edit);

}  // namespace moriv::app::panels::comment
