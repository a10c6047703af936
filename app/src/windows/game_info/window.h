#pragma once
// The Game Info window and its form: the record's header as a grid of labelled fields, the
// note, and Apply and Revert. The same form serves the window and the Game Info area.
//
// Thread contract: UI thread only, inside the toolkit's frame.
#include <optional>
#include <string_view>

#include <imgui.h>

#include "moriv/game/node_properties.h"

#include "windows/game_info/form.h"

namespace moriv::app::windows::game_info {

struct GameInfoState {
    GameInfoForm form;
    bool open = false;
};

// Opens the window (the Game Info… command).
void open(GameInfoState& state);

// Draws the form for the record's current information; answers the changes of an Apply in this
// frame. `area` makes the identifiers unique where the form is shown more than once.
std::optional<GameInfoChanges> form(GameInfoForm& f,
                                    const game::GameInfo& info,
                                    std::string_view area = {});

// The form in a child region inset 6 points inside [min, max] under `id`, as the Game Info
// area shows it; answers the changes of an Apply in this frame.
std::optional<GameInfoChanges> area_form(
    GameInfoForm& f, const game::GameInfo& info, ImVec2 min, ImVec2 max, ImGuiID id);

// While open: the window around the form; closing it clears the flag.
std::optional<GameInfoChanges> window(GameInfoState& state, const game::GameInfo& info);

}  // namespace moriv::app::windows::game_info
