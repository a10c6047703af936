#pragma once
// The tool in hand has two faces: the command a menu or a key chose (the command state's
// tool, which the menus check and the automation reads) and the board tool that clicks and
// drags act on (the board input's). `follow` keeps them one: whichever side changed since the
// last call is copied to the other, the Count tool's tool to give back included.
//
// Thread contract: UI thread only (the mappings are pure).
#include <optional>

#include "board/tool.h"
#include "input/actions.h"

namespace moriv::app {
struct App;
}

namespace moriv::app::board_tools {

// The board tool a tool command puts in hand; none for any other command.
std::optional<board::Tool> tool_of(input::actions::Action action);

// The command that puts the tool in hand.
input::actions::Action action_of(const board::Tool& tool);

// Copies the side that changed since the last call onto the other.
void follow(App& app);

}  // namespace moriv::app::board_tools
