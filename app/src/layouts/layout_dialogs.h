#pragma once
// Importing and exporting layout files through the platform's file dialogs, which the
// application hands in as two callbacks: the layout commands and the Layouts window use these.
//
// Thread contract: UI thread only (the dialogs are modal and block the frame until they close).
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "moriv/base/result.h"

namespace moriv::app {
struct App;
}

namespace moriv::app::layouts {

// A filter of a file dialog: its display name and its extensions (without dots).
struct FileFilter {
    std::string name;
    std::vector<std::string> extensions;
};

// The platform's dialogs: each takes the folder to start in (optional) and the filters; the
// save dialog also takes the proposed file name. Each gives the chosen path, or none when the
// user cancelled.
struct FileDialog {
    std::function<std::optional<std::filesystem::path>(
        const std::optional<std::filesystem::path>& start, const std::vector<FileFilter>& filters)>
        pick_file;
    std::function<std::optional<std::filesystem::path>(
        const std::optional<std::filesystem::path>& start,
        const std::vector<FileFilter>& filters,
        std::string_view proposed)>
        pick_save_path;
};

// Layout › Import Layout…: the chosen file read as a layout file and kept among the saved
// layouts under a name no saved layout has (the file's own, numbered when taken), then put in
// place as one step of the layout history. None when the dialog was cancelled; else the name
// kept, or the message to show (files-layouts-read-failed, files-layouts-too-large, or the
// reader's). A chosen path makes its folder the settings' last folder.
std::optional<Result<std::string, std::string>> import_file(App& app, const FileDialog& dialog);

// Layout › Export Layout…: a copy of the main window's arrangement written to the chosen file,
// named by the file's name without its extension (files-layouts-default-name when it has
// none). None when cancelled; else the path written or the message to show.
std::optional<Result<std::filesystem::path, std::string>> export_current(App& app,
                                                                         const FileDialog& dialog);

}  // namespace moriv::app::layouts
