#pragma once
// Moving through the open game: stepping along the line, jumping to its ends, and going to the
// neighbouring variations. The remembered line node keeps a walked line while going back up it.
//
// Thread contract: UI thread only.
#include "moriv/game/game.h"

#include "app/open_document.h"

namespace moriv::app::navigation {

// Goes to a node: the remembered line node stays while the target lies on its way; otherwise
// the target becomes it.
void go_to(OpenDocument& doc, game::NodeKey target);

// Steps `count` moves forward (along the remembered line, else first children) or back.
void step(OpenDocument& doc, int count);

void go_start(OpenDocument& doc);

// The end of the line: along the remembered line when the current node is on it.
void go_end(OpenDocument& doc);

void next_sibling(OpenDocument& doc);
void previous_sibling(OpenDocument& doc);

}  // namespace moriv::app::navigation
