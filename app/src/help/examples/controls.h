#pragma once
// The small controls live figures put around their panels: the command texts of the navigate
// figures (a command's key in the reader's bindings, or its menu name), the hover card of the
// analysis figures, the move stepper of a review figure, and the control rows of the record
// panel figures. Each works on the figure's own state, never on the reader's game or settings.
//
// Thread contract: UI thread only (the texts read the catalogue; the rest draws).
#include <cstddef>
#include <optional>
#include <string>

#include <imgui.h>

#include "moriv/game/game.h"

#include "help/examples/figures.h"
#include "input/actions.h"
#include "input/keymap.h"

namespace moriv::app::help::examples {

namespace navigate {

// The command's key as the reader's first binding of it names it in the figure's chord style;
// its menu name when it has no binding or that binding gives no text. Later bindings are never
// looked at.
std::string key_text(const FigureEnv& env, input::actions::Action action);

// The command's menu name alone: what the search index takes, the same for every binding.
std::string menu_label(input::actions::Action action);

}  // namespace navigate

namespace analysis {

// The body of a hover card over an analysis figure, `width` wide: the title in strong text, the
// description, and a faint line naming the command's key.
void shortcut_card(float width,
                   const std::string& title,
                   const std::string& description,
                   const FigureEnv& env,
                   input::actions::Action action);

}  // namespace analysis

namespace review {

// "‹", "Move n" and "›" in a row; the arrows step the move within 0..last and are greyed at
// the ends. True when the move changed.
bool move_stepper(std::size_t& move, std::size_t last);

}  // namespace review

namespace record {

// A record-panel figure's state: its own copy of the sample game, the node it shows and
// whether the shown node changed this frame (the panels scroll to it).
struct RecordFigureState {
    std::optional<game::Game> game;
    game::NodeKey shown{};
    game::NodeKey move_15{};
    bool node_changed = false;
};

// A fresh state: the sample game's copy showing the position after move 15.
RecordFigureState demo_tree(const demo::Demo& demo);

// "The start of the game" and, while `move_15` is still in the game's tree, "Move 15", in a
// row: each selected (and read as a pressed button) while its node is `shown`. Answers the node
// of the button clicked, also when it was shown already.
std::optional<game::NodeKey> node_buttons(const game::Game& game,
                                          game::NodeKey shown,
                                          game::NodeKey move_15);

// The same buttons on the state's copy: a click shows the node and sets the changed flag
// (again when it was already shown).
void node_buttons(RecordFigureState& state);

// "Reset example" (a fresh state in place of the reader's changes) and the find field bound
// to the find text. True when the figure was reset.
bool tree_controls(RecordFigureState& state, const demo::Demo& demo, std::string& find_text);

}  // namespace record

}  // namespace moriv::app::help::examples
