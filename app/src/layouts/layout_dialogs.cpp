/*
 * Carries a layout between a JSON file the user picks and the running application. Import parses
 * the file, adds its tree to the saved layouts and switches to it; export writes the tree in use
 * now. Both have three outcomes: nullopt when there is no dialog to call or nothing was chosen, an
 * error text, or the resulting name or path.
 */
#include "layouts/layout_dialogs.h"

#include "moriv/base/atomic_file.h"
#include "moriv/base/text.h"
#include "moriv/docking/tree.h"

#include "app/app.h"
#include "i18n/i18n.h"
#include "layouts/experience.h"
#include "layouts/layout_files.h"

namespace moriv::app::layouts {
namespace {

namespace dk = moriv::docking;

std::vector<FileFilter> layout_filters() {
    return {FileFilter{i18n::tr("files-layouts-filter"), {"json"}}};
}

// The folder of a chosen path becomes the one the dialogs start in next time.
void remember_folder(App& app, const std::filesystem::path& chosen) {
    settings::set_last_directory(app.shell.settings.ui, chosen.parent_path());
}

}  // namespace

std::optional<Result<std::string, std::string>> import_file(App& app, const FileDialog& dialog) {
    if (!dialog.pick_file)
        return std::nullopt;
    const auto chosen = dialog.pick_file(app.shell.settings.ui.last_directory, layout_filters());
    if (!chosen)
        return std::nullopt;
    // Runs before the read, so the next dialog starts in this folder even when the import then
    // fails.
    remember_folder(app, *chosen);
    // One byte past the limit is read so that a file over it is told apart from one at it.
    auto bytes = files::read_file(*chosen, dk::MAX_LAYOUT_FILE_BYTES + 1);
    if (!bytes) {
        if (bytes.error().reason == files::ReadError::Reason::TooLarge)
            return Result<std::string, std::string>(fail(i18n::tr("files-layouts-too-large")));
        return Result<std::string, std::string>(fail(
            i18n::tr("files-layouts-read-failed", {{"error", files::reason_text(bytes.error())}})));
    }
    auto parsed = parse_layout_file(*bytes);
    if (!parsed)
        return Result<std::string, std::string>(fail(std::move(parsed).error()));
    // Up to here only the remembered folder has changed, so a file that does not read or parse
    // leaves the saved layouts as they were.
    settings::UiSection& ui = app.shell.settings.ui;
    const std::string name = imported_name(ui.saved_layouts, parsed->name);
    save_current(ui, parsed->tree, name);
    // The index takes the new layout to be the last entry: with three saved before, index 3 is
    // used. This holds only while save_current appends under the name it is given.
    experience::use_layout(app, ui.saved_layouts.size() - 1);
    return Result<std::string, std::string>(name);
}

std::optional<Result<std::filesystem::path, std::string>> export_current(App& app,
                                                                         const FileDialog& dialog) {
    if (!dialog.pick_save_path)
        return std::nullopt;
    const auto chosen = dialog.pick_save_path(app.shell.settings.ui.last_directory,
                                              layout_filters(), "layout.json");
    if (!chosen)
        return std::nullopt;
    remember_folder(app, *chosen);
    // The stem drops only the last extension: board.v2.json is exported under the name board.v2.
    std::string name = text::sanitize_utf8(text::path_to_utf8(chosen->stem()));
    if (chosen->filename().empty())
        name = i18n::tr("files-layouts-default-name");
    if (auto written = write_layout_file(*chosen, name, app.docking.layout); !written)
        return Result<std::filesystem::path, std::string>(fail(std::move(written).error()));
    return Result<std::filesystem::path, std::string>(*chosen);
}

}  // namespace moriv::app::layouts
