#pragma once
// The New Game window: the new-game form as a grid of labelled fields, and Create, which turns
// the form into a new record, remembers the choices and hands the record over; Cancel, the
// close control and Escape close it without a game.
//
// Thread contract: UI thread only, inside the toolkit's frame; starts no background work.
#include <optional>
#include <string>

#include "moriv/game/game.h"

#include "settings/values.h"
#include "windows/new_game/form.h"

namespace moriv::app::windows::new_game {

// The window's state, kept for the whole run: the form lives on between openings and is
// dropped only when a game made from it opens.
struct NewGameState {
    std::optional<NewGameForm> form;
    bool open = false;
};

// Opens the window (the New… command).
void open(NewGameState& state);

// Once per frame: draws the window while it is open. A Create replaces `prefs` with the form's
// remembered choices and answers the game made (none when the game model refused the record).
// `today` is used when a form is made.
std::optional<game::Game> window(NewGameState& state,
                                 settings::NewGamePrefs& prefs,
                                 const std::string& today);

// The window's contents: the fields, then Create and Cancel.
struct BodyResponse {
    bool create = false;  // Create was clicked, or a text box was left with Enter
    bool cancel = false;
};

BodyResponse body(NewGameForm& form);

// The grid of fields; answers whether a text box marked to submit was left with Enter.
bool fields(NewGameForm& form);

}  // namespace moriv::app::windows::new_game
