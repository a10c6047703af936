#pragma once
// The application's docking state: the main window's area tree, the pop-out windows with their
// own trees, and the docking library's state between frames.
//
// Thread contract: UI thread only.
#include <vector>

#include "moriv/docking/ops.h"
#include "moriv/docking/tree.h"
#include "moriv/docking/window.h"

#include "areas.h"

namespace moriv::app {

struct Docking {
    // TODO: kept in the settings' ui section (and so in settings.json) once layouts persist;
    // until then every start opens the single board area.
    moriv::docking::DockTree layout = areas::single_board_layout();
    std::vector<moriv::docking::PopoutWindow> popouts;
    moriv::docking::DockUi ui;
};

}  // namespace moriv::app
