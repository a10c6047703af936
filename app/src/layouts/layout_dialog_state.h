#pragma once
// What an open layout dialog is for, kept by its asker until the dialog answers.
#include <cstdint>
#include <optional>
#include <string>

#include "moriv/docking/tree.h"

namespace moriv::app::layouts {

// Who asked: the Layout menu's commands show the outcome as a notice, the Layouts window in
// its error line.
enum class DialogOrigin : std::uint8_t { Command, Window };

// What an open layout dialog's answer is for: an import, or the export of this tree under
// this name (none: the chosen file's name without its extension).
struct PendingLayoutDialog {
    DialogOrigin origin = DialogOrigin::Command;
    bool import = true;
    std::optional<std::string> name;
    moriv::docking::DockTree tree;
};

}  // namespace moriv::app::layouts
