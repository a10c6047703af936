#pragma once
// Where the save commands meet the file dialogs: Save, Save As and Save Without Analysis ask
// the desktop's save dialog for a path, with a proposed file name, the SGF filter and a start
// folder, and hand the writing to the documents' save tasks. The dialog answers on a later
// frame (`dialog_step`): a path starts the save and becomes the remembered folder
// ("last_directory"); a cancel changes nothing.
//
// Thread contract: UI thread only.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "moriv/game/game.h"

#include "document.h"

namespace moriv::app {
struct App;
}

namespace moriv::app::input {

// Save: the document's own file, or Save As when it has none.
void save(App& app);

// Save As: opens the save dialog; false when none opened (another dialog is still open).
bool save_as(App& app);

// Save Without Analysis: opens the save dialog for a copy of the game without its analysis;
// the document keeps its own file. False when no dialog opened.
bool save_without_analysis(App& app);

// Save and quit on a game without a file: Save As whose answer lets the quit go on (a path)
// or brings the quit question back (a cancel). False when no dialog opened.
bool save_as_then_quit(App& app);

// "Save first" of the replace question on a game without a file: Save As whose saved answer
// lets the waiting record open, and whose cancel asks the question again. False when no dialog
// opened.
bool save_as_before_replace(App& app);

// Once per frame: draws the open dialog and carries out its answer.
void dialog_step(App& app);

// The file the document is saved to, or else the one it was read from; none for a new or
// pasted game.
std::optional<std::filesystem::path> document_file(const document::Document& doc);

// The start folder of the save dialogs: the folder of the document's file (or of the file it
// was read from) when it exists, else the folder the program was started in
// (`launch_start_folder`) while no record has been opened or saved and it still exists, else
// "last_directory" when it is an existing folder, else none (the dialog chooses).
std::optional<std::filesystem::path> save_dialog_dir(const App& app);

// What decides whether the folder the program was started in is a start folder for the file
// dialogs: the current folder, the program's own file, the user's home folder and the
// "SystemRoot" variable; each none when unknown.
struct LaunchPlaces {
    std::optional<std::filesystem::path> current;
    std::optional<std::filesystem::path> executable;
    std::optional<std::filesystem::path> profile;
    std::optional<std::filesystem::path> system_root;
};

// The current folder, unless it is unknown, a root, the executable's folder, the home folder
// or at or below the system folder: a desktop starts programs in those, and nobody keeps
// records there. Paths compare component by component (repeated or trailing separators do not
// matter, letter case does, except in a drive letter).
std::optional<std::filesystem::path> launch_start_folder(const LaunchPlaces& places);

// The places of this process: its current folder, /proc/self/exe, $HOME and $SystemRoot.
LaunchPlaces launch_places();

// The proposed name without extension: the document's file's name (its stem when the
// extension is a record's), a server game's players and server, else the root's players and
// date.
std::string suggested_file_name(const document::Document& doc, const game::Game& game);

// Every control character (below U+0020, U+007F to U+009F) and each of " * / : < > ? \ |
// becomes "-"; then "-", "." and spaces are trimmed from both ends.
std::string sanitize_file_name(std::string_view name);

// "Black vs White 2024-05-01": the players known (both, or one), "game" when neither is
// (the date is then left out), and the date after a space when there is one.
std::string players_name(std::string_view black, std::string_view white, std::string_view date);

// "Players (Server)", "game (Server)", the players alone, or "game".
std::string server_game_name(std::string_view server, std::string_view players);

}  // namespace moriv::app::input
