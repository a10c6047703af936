#pragma once
// The program's own file dialog, for desktops without the FileChooser portal: a modal window
// with the folder's entries (folders, and the files the chosen filter keeps), a name box, the
// filter list, and a question before a save replaces an existing file.
//
// The decisions sit in plain functions (where it starts, what the entries are, what accepting
// a name does) so that they are tested without the toolkit; `show_builtin` draws.
//
// Thread contract: UI thread only. Listing a folder reads the file system at once: the dialog
// lists one folder when it opens and on each change of folder or filter, never per frame.
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "file_browser/entries.h"
#include "platform/file_dialogs.h"

namespace moriv::app::file_dialogs {

struct BuiltInDialog {
    DialogRequest request;
    std::filesystem::path folder;
    std::size_t filter = 0;  // index into request.filters
    std::vector<file_browser::BrowserEntry> entries;
    std::optional<std::string> listing_error;
    std::string name;  // the name box
    // A folder entered from the keyboard: its first row takes the focus as it is drawn.
    bool focus_first_row = false;
    // The file a save would replace, while the question is up.
    std::optional<std::filesystem::path> replace;
    bool opened = false;     // the toolkit's popup was opened
    bool focus_name = true;  // the name box takes the keyboard focus
};

// Where the dialog starts: the request's folder when it is an existing folder, else the home
// folder, else the root.
std::filesystem::path builtin_start_folder(const std::optional<std::filesystem::path>& asked);

// A new dialog for the request, listing its start folder; the name box holds the proposed
// name.
BuiltInDialog open_builtin(DialogRequest request);

// Lists `dialog.folder` again, keeping the folders and the files the current filter keeps.
void relist(BuiltInDialog& dialog);

// Whether the filter keeps the file name (no filter, or one without extensions, keeps all).
bool filter_keeps(const std::vector<FileFilter>& filters, std::size_t index, std::string_view name);

namespace accept {
struct Nothing {};  // no name, or nothing to choose

struct Enter {  // the name is a folder: go into it
    std::filesystem::path folder;
};

struct AskReplace {  // a save over an existing file: ask first
    std::filesystem::path path;
};

struct Choose {  // the answer
    std::filesystem::path path;
};
}  // namespace accept

using AcceptStep = std::variant<accept::Nothing, accept::Enter, accept::AskReplace, accept::Choose>;

// What accepting the name box does. The name is taken relative to the dialog's folder (an
// absolute path stands for itself); a folder is entered; an open dialog chooses only an
// existing file; a save dialog gets the filter's first extension when the name has no
// extension at all, and asks before it replaces an existing file.
AcceptStep accept_name(const BuiltInDialog& dialog);

// Draws the dialog for a frame; the answer once it closes (the chosen path, or none when
// cancelled), none while it stays open.
std::optional<std::optional<std::filesystem::path>> show_builtin(BuiltInDialog& dialog);

}  // namespace moriv::app::file_dialogs
