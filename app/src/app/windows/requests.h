#pragma once
// The per-frame step that shows the auxiliary windows and questions of the application in one
// fixed order (a step whose window is closed and whose state holds nothing pending does
// nothing), and the road every record takes when it would replace the open game.
//
// Order: Settings, the restore question, Layouts, Game Info, Re-analyze, New Game, Open from
// URL, the replace question, the discard question, "Replace your layout?", Keyboard Shortcuts,
// Logs, then the file browser. Two questions standing at once are both drawn, the later one
// over the earlier.
//
// Thread contract: UI thread only, once per frame after the areas. Saves and loads run as
// background tasks; nothing here waits.
#include <filesystem>

#include "app/save_outcome.h"
#include "app/windows/state.h"
#include "document.h"

namespace moriv::app {
struct App;
struct FrameIo;
}  // namespace moriv::app

namespace moriv::app::windows {

void apply_requests(App& app, FrameIo& io);

// Whether the open document has analysis its file does not hold.
bool analysis_unsaved(App& app);

// The one road of a game that would replace the open one: opened at once when the open game
// has no unsaved edits (and it is no salvaged paste), else set aside behind "Replace this
// game?" (a newer offer takes the place of an older one).
void offer(App& app, PendingReplacement replacement);

// A record read from a file: offered as that file (the file browser, Open Recent, the command
// line and the hand-over all come this way).
void offer_record(App& app, document::LoadedRecord record, const std::filesystem::path& path);

// How many nodes a tree holds and how many moves its main line has.
ReplaceSource count_game(ReplaceSource source, const game::Game& game);

// A save's outcome while "Save first" waits for it: written, the replacement opens; missed
// edits or failed, the question is asked again.
void after_save(App& app, SaveOutcome outcome);

}  // namespace moriv::app::windows
