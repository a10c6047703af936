#pragma once
// Watching a training game on the main board: the open document becomes a copy of one live
// game and then takes each move KataGo plays in it, with the search result of the move, until
// the game ends (its result is written into the record) or the two part ways.
//
// While a document follows a live game it makes no recovery copy: the game is KataGo's, and
// its record is uploaded when it ends.
//
// Thread contract: UI thread only.
#include <string_view>

#include "app/app.h"
#include "training/live_game.h"

namespace moriv::app::training {

// Offers the live game `id` to the main view as a record to open (the usual question when the
// open game has unsaved edits). Nothing when there is no such game, when it is already
// followed or a record already waits to replace the open one. An ended game opens from its
// uploaded record file, through the loading task.
void open_live_game(App& app, std::string_view id);
// The followed game took moves: the main view takes them too, or following ends when the two
// no longer match.
void follow_moves(App& app, const LiveGame& game, const live_game::Applied& applied);
// The followed game's result: written as RE on the main view's root; following ends.
void follow_result(App& app, const LiveGame& game);
// Whether the open document follows the live game `id`.
bool follows(const App& app, std::string_view id);

}  // namespace moriv::app::training
