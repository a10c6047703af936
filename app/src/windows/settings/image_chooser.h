#pragma once
// The picture chooser that every background picker uses: the desktop's open dialog with one
// file type for pictures (png, jpg, jpeg), starting in the folder of the picture shown now or
// else in the remembered folder ("last_directory"), which then becomes the folder of the
// chosen picture.
//
// The dialog answers on a later frame: `pick_image_file` starts it and gives its ticket; the
// caller keeps what the picture is for and hands the dialog's answer to `take_picked_image`.
// A cancel changes nothing, the remembered folder included.
//
// Thread contract: UI thread only.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_dialogs.h"
#include "settings/settings.h"

namespace moriv::app::windows::settings_window {

// The one file type of the picture dialogs: "Images" with png, jpg and jpeg.
std::vector<file_dialogs::FileFilter> image_filters();

// Where the picture dialog starts: the folder holding `picture` when that is an existing
// folder, else the remembered folder when one is set, else none (the dialog chooses).
std::optional<std::filesystem::path> image_start_folder(
    const std::optional<std::filesystem::path>& picture,
    const std::optional<std::filesystem::path>& remembered);

// Opens the picture dialog titled `title` (already translated); its ticket, or none while
// another dialog is still open.
std::optional<std::uint64_t> pick_image_file(
    file_dialogs::FileDialogs& dialogs,
    std::string title,
    const std::optional<std::filesystem::path>& picture,
    const std::optional<std::filesystem::path>& remembered);

// Whether the settings file can hold the picture's path: a path that is not valid UTF-8 would
// make every later save of the settings fail, so it is refused.
bool picture_path_storable(const std::filesystem::path& picture);

// The dialog's answer: the chosen picture, whose folder becomes the remembered one; none for
// a cancel or a path the settings cannot hold (see picture_path_storable), either of which
// leaves the settings as they were.
std::optional<std::filesystem::path> take_picked_image(
    const std::optional<std::filesystem::path>& answer, ::moriv::app::settings::UiSection& ui);

}  // namespace moriv::app::windows::settings_window
