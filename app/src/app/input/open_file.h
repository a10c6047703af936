#pragma once
// File › Open and the engine pickers: the in-app file browser of a kind (a game record, the
// KataGo executable, a KataGo model), opened at a sensible start folder with its places, its
// listing started at once.
//
// Thread contract: UI thread only; `start_folder` only reads the file system.
#include <filesystem>
#include <optional>
#include <span>

#include "file_browser/entries.h"

namespace moriv::app {
struct App;
}

namespace moriv::app::input {

// The first candidate that is an existing folder: the kind's current file (its folder, or the
// file itself when it is a folder), then the further candidates in order, then the home
// folder; the root "/" when none is.
std::filesystem::path start_folder(const std::optional<std::filesystem::path>& current_file,
                                   std::span<const std::optional<std::filesystem::path>> further,
                                   const std::optional<std::filesystem::path>& home);

// The start folder of the browser of the kind, from what the App knows:
// - Record: the open game's file (or the file it was read from), the folder the program was
//   started in (forgotten once a record is opened or saved), the newest record folder;
// - Executable and Model: the path in force, the newest folder of the kind, the data folder's
//   "engines" or "models" folder.
// Only the newest recent folder is tried. Home is $HOME.
std::filesystem::path browse_start_folder(const App& app, file_browser::BrowserKind kind);

// Opens the browser of the kind at its start folder (replacing one that is open) and starts
// listing it. Its Recent places are the kind's recent folders; for records, with none kept
// yet, the folder the last save dialog chose.
void open_file(App& app, file_browser::BrowserKind kind);

}  // namespace moriv::app::input
