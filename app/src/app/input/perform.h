#pragma once
// Running one command against an ActionContext: navigation, the board view's switches, undo
// and redo, and the record edits a command names are done here at once; everything that
// needs the application as a whole comes back as an AppRequest. Also the edit operations the
// board, the engine control and the panels share: playing a move or a line, applying an edit,
// dead stones, the count and the result.
//
// Thread contract: UI thread only.
#include <optional>
#include <string>
#include <vector>

#include "moriv/game/command.h"
#include "moriv/game/score.h"

#include "board/action_context.h"
#include "input/actions.h"
#include "input/requests.h"

namespace moriv::app::input::actions {

// Runs the command; answers the request the application must run afterwards, if any.
std::optional<AppRequest> perform(Action action, ActionContext& ctx);

// The request a command makes (none for the commands done against the context alone).
std::optional<AppRequest> request_of(Action action);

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
