#pragma once
// Importing and exporting layout files through the desktop's file dialogs. The dialog answers
// on a later frame: `ask_import` and `ask_export` open it and keep what the answer is for;
// `dialog_answer` carries the answer out in the frame it arrives. The chosen file is read or
// written by `import_path` and `export_to`, which the tests call with a path of their own.
//
// Thread contract: UI thread only.
#include <filesystem>
#include <optional>
#include <string>

#include "moriv/base/result.h"
#include "moriv/docking/tree.h"

#include "layouts/layout_dialog_state.h"

namespace moriv::app {
struct App;
}

namespace moriv::app::layouts {

// Opens the open dialog for a layout file; false when another dialog is still open.
bool ask_import(App& app, DialogOrigin origin);

// Opens the save dialog, proposing "layout.json", for `tree` under `name`; false when another
// dialog is still open.
bool ask_export(App& app,
                DialogOrigin origin,
                std::optional<std::string> name,
                moriv::docking::DockTree tree);

// The answer of a layout dialog (none: cancelled): a chosen path makes its folder the
// settings' last folder, then the file is imported or written and the outcome shown (a
// cancel clears the window's error line of an import and says nothing).
void dialog_answer(App& app,
                   const PendingLayoutDialog& pending,
                   const std::optional<std::filesystem::path>& chosen);

// The chosen file read as a layout file (a regular file only, never waiting on it) and kept
// among the saved layouts under a name no saved layout has (the file's own, numbered when
// taken), then put in place as one step of the layout history. The name kept, or the message
// to show (files-layouts-read-failed, files-layouts-too-large, or the reader's).
Result<std::string, std::string> import_path(App& app, const std::filesystem::path& chosen);

// The tree written to the chosen file under `name` (none: the file's name without its
// extension, files-layouts-default-name when it has none). The path written or the message.
Result<std::filesystem::path, std::string> export_to(App& app,
                                                     const std::filesystem::path& chosen,
                                                     const std::optional<std::string>& name,
                                                     const moriv::docking::DockTree& tree);

}  // namespace moriv::app::layouts
