#pragma once
// The editors an area can be switched to from its Panel submenu.
#include <vector>

#include "editor.h"

namespace moriv::app::area_menu {

// The editors the Panel submenu offers, in its order (every editor but Coach).
std::vector<areas::Editor> panel_editors();

}  // namespace moriv::app::area_menu
