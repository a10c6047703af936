/*
 * Asks for a picture file for a background and later puts the chosen one in its place. The ask
 * functions go through open, which starts the dialog at the picture now in use and records its
 * ticket, purpose and document id as pending. answer gets that record with the chosen path and
 * writes the picture to the background the purpose names. An area can close in between, so its
 * reference and tree identity wait in app.dialogs.picture_area.
 */
#include "app/area_pickers.h"

#include <string>
#include <utility>

#include "moriv/base/log.h"
#include "moriv/base/text.h"

#include "app/app.h"
#include "areas.h"
#include "docking_state.h"
#include "i18n/i18n.h"
#include "windows/settings/image_chooser.h"

namespace moriv::app::area_pickers {
namespace {

namespace dk = moriv::docking;
namespace fs = std::filesystem;
constexpr std::string_view LOG_TARGET = "moriv_app::app::area_pickers";

// The area the key names in its window's tree (and that tree); none when either is gone.
areas::Area* area_of(App& app, const dk::AreaRef& ref, dk::DockTree*& tree) {
    // Set even when the area is not found; when the tree is null, the returned area is null too.
    tree = docking_state::tree_of(app.docking, ref.window);
    if (tree == nullptr)
        return nullptr;
    dk::Area* area = tree->area(ref.key);
    return area == nullptr ? nullptr : area->as<areas::Area>();
}

std::optional<fs::path> picture_of(const settings::Background& background) {
    if (!background.image)
        return std::nullopt;
    return background.image->file;
}

bool open(App& app,
          DialogPurpose purpose,
          const char* title,
          const std::optional<fs::path>& picture) {
    const auto ticket = windows::settings_window::pick_image_file(
        app.dialogs.files, i18n::tr(title), picture, app.shell.settings.ui.last_directory);
    // Without a ticket nothing is recorded, so the pending dialog and its area target stay as they
    // were.
    if (!ticket) {
        moriv::log::info(LOG_TARGET, "another file dialog is still open; no picture is asked");
        return false;
    }
    app.dialogs.pending = PendingDialog{*ticket, purpose, app.doc.document.id};
    // Drops the target of an earlier area pick; ask_area_picture sets its own after this returns.
    app.dialogs.picture_area.reset();
    return true;
}

}  // namespace

bool ask_area_picture(App& app, const dk::AreaRef& ref) {
    dk::DockTree* tree = nullptr;
    const areas::Area* area = area_of(app, ref, tree);
    if (area == nullptr)
        return false;
    // The dialog starts at the picture the area shows: its own, else the shared one.
    const settings::Background& shown =
        area->background ? *area->background : app.shell.settings.display.panel_background;
    if (!open(app, DialogPurpose::AreaPicture, "board-pick-background-image", picture_of(shown)))
        return false;
    // The identity lets answer tell this tree from another one found under the same window
    // reference.
    app.dialogs.picture_area = PictureArea{ref, tree->identity};
    return true;
}

bool ask_board_picture(App& app) {
    return open(app, DialogPurpose::BoardPicture, "board-pick-board-image",
                picture_of(app.shell.settings.display.board_background));
}

bool ask_settings_picture(App& app, bool window) {
    const settings::DisplaySection& d = app.shell.settings.display;
    return open(app, window ? DialogPurpose::WindowPicture : DialogPurpose::PanelPicture,
                "settings-background-pick-image",
                picture_of(window ? d.window_background : d.panel_background));
}

void answer(App& app, const PendingDialog& pending, const std::optional<fs::path>& chosen) {
    // Taken out before any return, so a cancelled or refused pick leaves no target behind.
    const std::optional<PictureArea> target = std::exchange(app.dialogs.picture_area, std::nullopt);
    // Runs before take_picked_image, which is handed the interface settings. A missing or empty
    // path skips this check and is left to that call.
    if (chosen && !chosen->empty() && !windows::settings_window::picture_path_storable(*chosen)) {
        // Stored, the name would make every later save of the settings fail: the background
        // stays as it was.
        app.shell.notices.warn(
            i18n::tr("settings-image-not-utf8", {{"path", text::sanitize_utf8(chosen->native())}}));
        return;
    }
    const auto picture = windows::settings_window::take_picked_image(chosen, app.shell.settings.ui);
    if (!picture)
        return;
    settings::DisplaySection& display = app.shell.settings.display;
    if (pending.purpose == DialogPurpose::WindowPicture ||
        pending.purpose == DialogPurpose::PanelPicture) {
        // The colour shows through the picture's clear parts; tiling and opacity stay.
        settings::Background& b = pending.purpose == DialogPurpose::WindowPicture
                                      ? display.window_background
                                      : display.panel_background;
        b.image = settings::ImageSource{*picture};
        return;
    }
    if (pending.purpose == DialogPurpose::BoardPicture) {
        // The colour, opacity and tiling stay; the picture takes the place of the wood.
        display.board_background.image = settings::ImageSource{*picture};
        return;
    }
    if (pending.purpose != DialogPurpose::AreaPicture || !target)
        return;
    dk::DockTree* tree = nullptr;
    areas::Area* area = area_of(app, target->area, tree);
    // The null test comes first: with no area the tree may be null as well.
    if (area == nullptr || tree->identity != target->tree_identity) {
        moriv::log::info(LOG_TARGET, "the area closed while its picture was chosen; " +
                                         text::path_to_utf8(*picture) + " is not used");
        return;
    }
    // An area without a background of its own starts from a copy of the shared one, so it keeps
    // that colour, opacity and tiling with the new picture. From then on it has its own
    // background, and later changes to the shared one don't reach it.
    settings::Background own = area->background.value_or(display.panel_background);
    own.image = settings::ImageSource{*picture};
    area->background = std::move(own);
    // The area lives in the docking tree, so the docking state is stored into the settings here;
    // the other purposes write to the settings directly.
    docking_state::store(app.docking, app.shell.settings.ui);
}

}  // namespace moriv::app::area_pickers
