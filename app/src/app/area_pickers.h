#pragma once
// The picture dialogs of an area's menu: Choose File… under an area's Background asks for the
// picture of that area's own background, under a board's Theme › Board for the picture every
// board shows. The dialog answers on a later frame; a chosen picture then goes in with the
// colour, opacity and tiling kept (an area without a background of its own starts from the
// shared panel background), and its folder is remembered; a cancel changes nothing. An area
// that was closed, or a layout put in its place, while the dialog was open takes nothing.
//
// Thread contract: UI thread only.
#include <filesystem>
#include <optional>

#include "moriv/docking/window.h"

#include "app/dialogs_state.h"

namespace moriv::app {
struct App;
}

namespace moriv::app::area_pickers {

// Opens the dialog for the picture of the area's own background. False when none opened
// (another dialog is still open, or the area is not an area of an open window).
bool ask_area_picture(App& app, const docking::AreaRef& area);

// Opens the dialog for the picture of the board background. False when none opened.
bool ask_board_picture(App& app);

// Opens the dialog for the picture of the window background (`window`) or of the panels'
// shared background, from the Settings window's Theme tab. False when none opened.
bool ask_settings_picture(App& app, bool window);

// Carries out the answer of a picture dialog (`pending` is AreaPicture, BoardPicture,
// WindowPicture or PanelPicture; the chosen file, or none for a cancel).
void answer(App& app,
            const PendingDialog& pending,
            const std::optional<std::filesystem::path>& chosen);

}  // namespace moriv::app::area_pickers
