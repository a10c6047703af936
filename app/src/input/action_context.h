#pragma once
// The commands act on the board's action context: one record for commands, key bindings,
// pointer edits and the area bodies (board/action_context.h).
#include "board/action_context.h"

namespace moriv::app::input {

using moriv::app::ActionContext;

}  // namespace moriv::app::input
