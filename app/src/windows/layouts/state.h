#pragma once
// What the Layouts window keeps between frames: its open flag, the name box's text, the error
// line and what the file dialog opened for an import or export is for. A deleted layout is
// offered back by its notice's Undo, which holds it (notices.h).
//
// Thread contract: UI thread only (part of App).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "layouts/layout_dialog_state.h"
#include "settings/settings.h"

namespace moriv::app::windows::layouts {

struct LayoutsWindowState {
    bool open = false;
    // The name box's text; not cleared by saving.
    std::string name;
    // The failure of the last import or export; a successful or cancelled import, and a
    // successful export, clear it.
    std::optional<std::string> error;
    // What the open file dialog's answer is for, while one is open for a layout file.
    std::optional<app::layouts::PendingLayoutDialog> pending;
};

}  // namespace moriv::app::windows::layouts
