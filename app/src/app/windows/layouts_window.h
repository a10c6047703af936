#pragma once
// The Layouts window (Layout › Save Layout…): saves the arrangement on screen under a name,
// uses, exports or deletes a saved one, and imports or exports layout files. A deleted layout
// is offered back by a notice whose Undo puts it back where it was.
//
// Thread contract: UI thread only, inside the toolkit's frame.
#include <cstddef>
#include <optional>

#include "settings/settings.h"

namespace moriv::app {
struct App;
}

namespace moriv::app::windows::layouts {

// What one frame of the window hands back.
struct LayoutsOutcome {
    // The saved layout deleted this frame and the index it had.
    std::optional<std::pair<settings::SavedLayout, std::size_t>> deleted;
    // A saved layout was used or a file imported: the arrangement on screen was replaced.
    bool arrangement_changed = false;
};

// Opens the window (the Save Layout… command).
void open(App& app);

// Layout › Import Layout… and Export Layout…: through the desktop's file dialog, whose answer
// comes on a later frame; the outcome is shown as a notice (a failure as a warning).
void import_command(App& app);
void export_command(App& app);

// The window's body for one frame, drawn in the current window: the name row, import and
// export, the saved layouts, and the error line.
LayoutsOutcome show_window(App& app);

// Once per frame: the window while it is open (closing it clears the flag), a notice with
// Undo for a layout it deleted, and the deleted layouts whose Undo was pressed put back.
void show(App& app);

}  // namespace moriv::app::windows::layouts
