#pragma once
// The game tree's right-click menu. On a disc: the tree edits for that node under a heading
// naming it (fold or unfold, promote, delete the other variations, cut, copy and paste of the
// branch, delete the branch); on empty space a placeholder line. Then the panel's own options
// (which rings are coloured, the orientation) and the area's own items. Items that cannot act
// on the node are greyed, never hidden, so the menu keeps one shape. The menu changes
// nothing: a chosen item becomes the frame's `TreeAction`, which the Tree area applies;
// `apply_edit` is the area's step for the three edits.
//
// Thread contract: UI thread only; the drawing functions run inside the open popup.
#include <functional>
#include <optional>

#include "moriv/base/result.h"
#include "moriv/game/command.h"
#include "moriv/game/game.h"
#include "moriv/game/history.h"

#include "area_options.h"
#include "panels/tree/panel.h"
#include "ui/premul_colour.h"

namespace moriv::app::panels::tree {

// The whole menu for `node` (none: opened on empty space). Writes `action` only when an item
// is chosen; `area_menu`, when given, draws the area's own items after the panel's options.
void context_menu(const TreeInput& input,
                  std::optional<game::NodeKey> node,
                  TreeAction& action,
                  const std::function<void()>& area_menu);

// The node's part: its heading and edits, or the placeholder when the node is none or no
// longer in the game. A chosen item closes the menu and is answered.
std::optional<TreeAction> node_menu(const TreeInput& input, std::optional<game::NodeKey> node);

// The two ring check boxes over copies of the flags; the new pair when either changed.
std::optional<areas::TreeOptions> color_menu(areas::TreeOptions current);

// The Orientation submenu; the entry chosen (which closes the menu), else none.
std::optional<areas::TreeOrientation> orientation_submenu(areas::TreeOrientation current,
                                                          ui::Rgba accent);

// One tree edit as one undo step, with `current` as the history's cursor. Answers the node to
// show afterwards: `current` while it is still in the game, else the node the history gives
// (the deleted branch held it). A refusal changes nothing and is answered as it came.
Result<game::NodeKey, game::CommandError> apply_edit(game::Game& game,
                                                     game::History& history,
                                                     game::NodeKey current,
                                                     game::NodeKey node,
                                                     EditKind kind);

}  // namespace moriv::app::panels::tree
