#pragma once
// Moving through the open game: stepping along the line, jumping to its ends, and going to the
// neighbouring variations. The remembered line node keeps a walked line while going back up it.
//
// Thread contract: UI thread only.
#include <optional>

#include "moriv/game/game.h"

#include "app/app.h"

namespace moriv::app::navigation {

// Goes to a node: the remembered line node stays while the target lies on its way; otherwise
// the target becomes it. The review's focus follows.
void go_to(App& app, game::NodeKey target);

// The node one step forward from `at`: along the remembered line while `at` lies on it, else
// the first child; none at the end of a line.
std::optional<game::NodeKey> step_forward(const OpenDocument& doc, game::NodeKey at);

// Steps `count` moves forward (along the remembered line, else first children) or back.
void step(App& app, int count);

void go_start(App& app);

// The end of the line: along the remembered line when the current node is on it.
void go_end(App& app);

void next_sibling(App& app);
void previous_sibling(App& app);

}  // namespace moriv::app::navigation
