#pragma once

// The rows of Layout › Restore Layout: one per saved layout, in list order; choosing one puts
// a copy of it in place of the main window's areas as one step of the layout history. The
// menu bar draws them inside its submenu.
//
// Thread contract: UI thread only, inside the toolkit's frame.
namespace moriv::app {
struct App;
}

namespace moriv::app::layouts {

// Draws the rows into the open menu; answers whether a layout was put in place.
bool restore_layout_rows(App& app);

}  // namespace moriv::app::layouts
