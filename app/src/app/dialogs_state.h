#pragma once
// What the App keeps for the desktop's file dialogs and the find bar: the dialog service, what
// the open dialog's answer is for, and the record search.
//
// Thread contract: UI thread only (a member of App).
#include <cstdint>
#include <optional>

#include "moriv/docking/window.h"

#include "panels/find_bar/search.h"
#include "platform/file_dialogs.h"

namespace moriv::app {

// What a file dialog was opened for; its answer is carried out accordingly.
enum class DialogPurpose : std::uint8_t {
    SaveAs,               // save the document to the chosen file, which becomes its own
    SaveWithoutAnalysis,  // write a copy without analysis; the document keeps its file
    SaveAndQuit,          // Save As for the quit question: the quit goes on once it is saved
    SaveBeforeReplace,    // Save As for "Replace this game?": the record opens once it is saved
    Layout,               // a layout file to import or export (the Layouts window keeps which)
    AreaPicture,          // the picture of an area's own background (the area is kept below)
    BoardPicture,         // the picture of the board background every board shows
    WindowPicture,        // the picture of the main window's background
    PanelPicture,         // the picture of the panels' shared background
};

struct PendingDialog {
    std::uint64_t ticket = 0;
    DialogPurpose purpose = DialogPurpose::SaveAs;
    // The document the dialog was opened for: an answer for a document since replaced is
    // dropped rather than written over with another game.
    std::uint64_t document_id = 0;
};

// The area an AreaPicture dialog was opened for, with the identity of its window's tree then,
// so that a key a later layout reuses never names another area.
struct PictureArea {
    docking::AreaRef area;
    std::uint64_t tree_identity = 0;
};

struct DesktopDialogs {
    file_dialogs::FileDialogs files;
    std::optional<PendingDialog> pending;
    std::optional<PictureArea> picture_area;  // while an AreaPicture dialog is open
    search::SearchState search;
};

}  // namespace moriv::app
