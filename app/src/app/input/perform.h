#pragma once
// Running one command against an ActionContext through its row's board handler
// (app/input/commands.h), and what those handlers walk and edit: the navigation steps, undo and
// redo by step number, and the edit operations the board, the engine control and the panels
// share: playing a move or a line, applying an edit, dead stones, the count and the result.
//
// Thread contract: UI thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "moriv/game/command.h"
#include "moriv/game/score.h"

#include "board/action_context.h"
#include "input/actions.h"

namespace moriv::app::input::actions {

// What is left of a command once its board handler ran: nothing, or its row's App handler,
// which runs after the batch's action context is finished.
enum class BoardResult : std::uint8_t { Done, ToApp };

// Runs the command's board handler on the context; a command with none (its work is all the
// App's) is ToApp at once.
BoardResult perform(Action action, ActionContext& ctx);

// Moves the cursor to the node; none leaves it where it is.
void move_to(ActionContext& ctx, std::optional<game::NodeKey> node);

// The node one step forward: toward the preferred child when the cursor is above it, else
// the first child.
std::optional<game::NodeKey> forward_step(const ActionContext& ctx);

// The first node with two or more children from one step forward on.
std::optional<game::NodeKey> next_fork(const ActionContext& ctx);

// The nearest node behind this one with two or more children.
std::optional<game::NodeKey> previous_fork(const game::Game& game, game::NodeKey node);

// The nearest node with a comment down the first children (next) or back toward the root.
std::optional<game::NodeKey> next_comment(const game::Game& game, game::NodeKey node);
std::optional<game::NodeKey> previous_comment(const game::Game& game, game::NodeKey node);

// The end of the line, through the preferred child when the cursor is on its way there.
void go_to_line_end(ActionContext& ctx);

// Undo and Redo take the newer step of the record's history and the layout history (both
// number their steps from one counter): the record's is taken here, the layout's is ToApp.
BoardResult undo_or_layout(ActionContext& ctx);
BoardResult redo_or_layout(ActionContext& ctx);

// Plays the move for the side to move at the cursor (a handicap stone while those remain).
void play_move(ActionContext& ctx, game::Move move);

// Plays the moves one after the other; stops at the first refusal with one notice. Answers
// the cursor after the last move played or followed.
game::NodeKey play_line(ActionContext& ctx, const std::vector<game::Move>& moves);

// Applies the edit at the cursor (joined: into the last undo step); answers whether it was.
bool apply_command(ActionContext& ctx, game::Command command, bool joined);

// A tree edit: the cursor stays while its node still hangs under the root.
void tree_edit(ActionContext& ctx, game::Command command);

// Sets (none: clears) the dead stones of the cursor's node.
void set_dead_stones(ActionContext& ctx, std::optional<std::vector<game::Point>> dead);

// The Count tool's click: the stones at the point (its chain alone, or every stone of its
// colour reachable through its colour and empty points) become dead, or alive again when the
// point was dead.
void toggle_dead_group(ActionContext& ctx, game::Point point, bool chain_only);

// Counts the cursor's position and writes the result into the record.
void set_result(ActionContext& ctx);

// The count of the node's position with its dead stones, by the chosen method or, with none
// chosen, by the record's rules.
game::Score final_score(const game::Game& game, game::NodeKey node, CountingChoice counting);

// The main-line node at the node's move number (the main line's last when it is shorter);
// none when the node is on the main line.
std::optional<game::NodeKey> main_line_node(const game::Game& game, game::NodeKey node);

// Steps that many moves forward (negative: back), stopping where no node follows.
void step_moves(ActionContext& ctx, int count);

// The child that plays this move with this colour; none when no child does.
std::optional<game::NodeKey> child_with_move(const game::Game& game,
                                             game::NodeKey node,
                                             game::Color colour,
                                             game::Move move);

// The first child that plays this move with either colour.
std::optional<game::NodeKey> find_child_move(const game::Game& game,
                                             game::NodeKey node,
                                             game::Move move);

// The previous (forward false) or next variation at the nearest fork at or behind the node.
std::optional<game::NodeKey> branch_step(const game::Game& game, game::NodeKey node, bool forward);

// The words of a refused edit ("Illegal move: point is occupied").
std::string refusal_text(const game::CommandError& error);

}  // namespace moriv::app::input::actions

namespace moriv::app::input::board_edits {

// Clear Marks, Clear Drawings, Clear Regions: one undoable edit of the cursor's node each;
// marks and drawings record nothing when the node has none.
void clear_marks(ActionContext& ctx);
void clear_drawings(ActionContext& ctx);
void clear_regions(ActionContext& ctx);

}  // namespace moriv::app::input::board_edits
