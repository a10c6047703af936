#pragma once
// What the Layouts window keeps between frames: its open flag, the name box's text, the error
// line, the platform's file dialogs it imports and exports through, and the layouts it
// deleted, each offered back by a notice until that notice goes.
//
// Thread contract: UI thread only (part of App).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "layouts/layout_dialogs.h"
#include "settings.h"

namespace moriv::app::windows::layouts {

// A saved layout taken out of the list, with the place it had and the notice that offers it
// back.
struct DeletedLayout {
    settings::SavedLayout layout;
    std::size_t index = 0;
    std::uint64_t undo = 0;  // the notice's undo token
    bool operator==(const DeletedLayout&) const = default;
};

struct LayoutsWindowState {
    bool open = false;
    // The name box's text; not cleared by saving.
    std::string name;
    // The failure of the last import or export; a successful or cancelled import, and a
    // successful export, clear it.
    std::optional<std::string> error;
    // The platform's open and save dialogs. Without them an import or export is a cancelled
    // one (the program's desktop layer hands them in).
    app::layouts::FileDialog dialog;
    std::vector<DeletedLayout> deleted;
};

}  // namespace moriv::app::windows::layouts
