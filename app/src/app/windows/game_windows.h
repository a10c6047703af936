#pragma once
// The game dialogs as the App keeps them: the New Game, Game Info and Re-analyze windows'
// states, the entry points the commands call to open them, the frame step that draws them,
// and what their answers do to the open document.
//
// Thread contract: UI thread only. The re-analysis queues queries on the engine's scheduler;
// nothing here waits.
#include "windows/game_info/window.h"
#include "windows/new_game/window.h"
#include "windows/reanalyze/window.h"

namespace moriv::app {
struct App;
}

namespace moriv::app::windows {

struct GameWindows {
    new_game::NewGameState new_game;
    game_info::GameInfoState game_info;
    reanalyze::ReanalyzeState reanalyze;
};

}  // namespace moriv::app::windows

namespace moriv::app::windows::game_windows {

// The commands New… (Ctrl+N), Game Info… (Ctrl+I) and Re-analyze Game… call these.
void open_new_game(App& app);
void open_game_info(App& app);
void open_reanalyze(App& app);

// Once per frame, after the areas: Game Info, Re-analyze, then New Game, each while open, and
// what their answers ask for.
void show(App& app);

// Writes Game Info changes into the record as one undoable step; false when the game refused
// them (a warning says why and the form keeps its edits).
bool apply_game_info(App& app, const game_info::GameInfoChanges& changes);

// Writes edits the Game Info form still holds into the record (before a save, and before the
// open record is replaced), the same way as Apply. Only into the game the form was loaded
// for: a form of another game is refused (and logged), and a form without edits writes
// nothing, so a step undone since is not done again.
void flush_game_info(App& app);

// Before the form is drawn (the window or an area's editor): a form of another game is
// dropped, and the form loads from the open record (GameInfoForm::sync) as its own.
void sync_game_info(App& app);

// Whenever another game takes the open one's place (every road goes through
// engine::replace_game, which calls this): the Game Info form starts again from the new
// record, so that nothing typed for the old one is offered for, or written into, the new one.
void forget_game_info(App& app);

// Queues the matching moves of the open game for analysis again and says how many.
void start_reanalyze(App& app, const reanalyze::ReanalyzeRequest& request);

// Opens a game made by the New Game window as an untitled document; the form is dropped.
void open_new_game_record(App& app, game::Game game);

}  // namespace moriv::app::windows::game_windows
