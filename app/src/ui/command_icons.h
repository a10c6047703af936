#pragma once
// The command icons, codes 67 to 119 of `Icon`: the pictograms of the menus, the command
// strip and the help's command buttons, drawn from a few lines, rings and paths each.
//
// Thread contract: UI thread only, inside the frame.
#include "ui/icon_pen.h"
#include "ui/icons.h"

namespace moriv::app::ui::command_icons {

// Adds the shapes of one command icon with the pen; any other code adds nothing.
void paint(const detail::Pen& pen, Icon icon);

}  // namespace moriv::app::ui::command_icons
