/*
 * Starts the picture dialog and later takes in its answer. pick_image_file joins the filter and
 * the start folder into one request; take_picked_image checks what came back and records its
 * folder in the UI settings. No state is kept here between the two calls.
 */
#include "windows/settings/image_chooser.h"

#include <system_error>

#include "moriv/base/text.h"

#include "i18n/i18n.h"

namespace moriv::app::windows::settings_window {

namespace fs = std::filesystem;

std::vector<file_dialogs::FileFilter> image_filters() {
    return {file_dialogs::FileFilter{i18n::tr("settings-image-filter"), {"png", "jpg", "jpeg"}}};
}

std::optional<fs::path> image_start_folder(const std::optional<fs::path>& picture,
                                           const std::optional<fs::path>& remembered) {
    if (picture && !picture->empty()) {
        const fs::path folder = picture->parent_path();
        std::error_code ec;
        // With the error code, a failed lookup counts as no folder instead of throwing, and the
        // remembered folder gets its turn.
        if (!folder.empty() && fs::is_directory(folder, ec))
            return folder;
    }
    // Handed on without a check that it still exists.
    if (remembered && !remembered->empty())
        return remembered;
    return std::nullopt;
}

std::optional<std::uint64_t> pick_image_file(file_dialogs::FileDialogs& dialogs,
                                             std::string title,
                                             const std::optional<fs::path>& picture,
                                             const std::optional<fs::path>& remembered) {
    return dialogs.pick_file_titled(std::move(title), image_filters(),
                                    image_start_folder(picture, remembered));
}

bool picture_path_storable(const fs::path& picture) {
    return text::is_valid_utf8(picture.native());
}

std::optional<fs::path> take_picked_image(const std::optional<fs::path>& answer,
                                          ::moriv::app::settings::UiSection& ui) {
    if (!answer || answer->empty() || !picture_path_storable(*answer))
        return std::nullopt;
    // A bare file name has no parent; it is still returned, but the remembered folder stays.
    if (const fs::path folder = answer->parent_path(); !folder.empty())
        ::moriv::app::settings::set_last_directory(ui, folder);
    return answer;
}

}  // namespace moriv::app::windows::settings_window
