#pragma once
// Opening and saving the open document through the background runtime.
//
// Thread contract: UI thread only; the tasks they start run on the runtime and report back
// as AppEvents.
#include <filesystem>

#include "app/app.h"
#include "events/app_event.h"

namespace moriv::app::files {

// Opens the record named at launch on the UI thread, while the App is built: the loaded record
// is offered as any opened file (it becomes the open document unless unsaved edits ask
// first), or its failure becomes a notice over an empty board.
void open_at_startup(App& app, const std::filesystem::path& path);

// Starts the "load" task for a file; its RecordLoaded arrives in a later frame.
void spawn_record_load(App& app, const OpenRequest& request);

// The work of the "load" task: reads the whole file, loads it and prepares the game with
// `prepare_opening`.
std::variant<document::LoadedRecord, document::LoadFailure> load_job(
    const std::filesystem::path& path);

// What the "load" task does to a loaded game before it reaches the UI thread: builds the board
// it opens on (its main line's end), which stays with the game when it is moved.
void prepare_opening(const game::Game& game);

// Starts the "save" task chained after the pending save and keeps its handle as the new
// pending save.
void start_save(App& app, const std::filesystem::path& path);

// Starts the "save" task that writes the open game to `path` with every analysis property
// removed; chained like every write. The document keeps its own path and saved state.
void start_save_without_analysis(App& app, const std::filesystem::path& path);

// The Save command: the document's own file; a game without one needs Save As.
void save(App& app);

// Makes a loaded record the open document (current node: the main line's end).
void open_loaded(App& app, document::LoadedRecord record, const std::filesystem::path& path);

// The open game as record text.
std::string game_text(const OpenDocument& doc);

// The open record as a save writes it, copied here on the UI thread: its text is
// `document::record_text` of the copy, on any thread.
document::RecordCopy record_copy(const App& app);

}  // namespace moriv::app::files
