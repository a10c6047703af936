#pragma once
// Asking for an experience level (at once when the arrangement on screen can be got back, else
// after the "Replace your layout?" question); putting a level's layout in place as an undoable
// step; Reset Layout; and using a saved layout.
//
// Thread contract: UI thread only (they change the App's docking and settings).
#include <cstddef>
#include <cstdint>

#include "layouts/experience.h"

namespace moriv::app {
struct App;
}

namespace moriv::app::experience {

// Switches at once when the main window's tree equals a standard layout (simple, advanced,
// developer) or a saved layout; otherwise leaves a pending switch whose name box starts with
// files-standard-layout-default-name made unique among the saved layouts (replacing an
// earlier pending switch).
void request_switch(App& app, Experience level);

// Makes the level the chosen one and puts its standard layout in place of the main window's
// tree (pop-out windows stay), as one step of the layout history.
void apply_standard_layout(App& app, Experience level);

// The welcome screen's choice: the level becomes the chosen one and its standard layout takes
// the main window's place directly, with no question and no step of the layout history.
void choose_first(App& app, Experience level);

// Puts back the standard layout of the chosen level (advanced while none is chosen) as one
// step of the layout history.
void reset_layout(App& app);

// Puts a copy of the saved layout at the index in place of the main window's tree as one step
// of the layout history; false when there is no such entry.
bool use_layout(App& app, std::size_t index);

// Layout › Undo and Redo: the layout history's newest step taken back or done again (the
// caller chooses between this history and the game's by their step numbers); nothing when
// the list is empty.
void undo_layout(App& app);
void redo_layout(App& app);

// The answer to the question: save the arrangement under the trimmed name (made unique) and
// switch; switch without saving; or keep everything.
enum class Answer : std::uint8_t { SaveAndSwitch, Switch, Cancel };

// Carries out the answer to the pending switch and ends it; nothing when none is pending.
void answer_pending(App& app, Answer answer);

}  // namespace moriv::app::experience
