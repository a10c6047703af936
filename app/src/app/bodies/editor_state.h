#pragma once
// What the Comment, Game Info, Players and Blank bodies and the Layouts window keep between
// frames: the Comment boxes' texts and node, and the Layouts window's open flag, its file
// dialogs and the layouts it deleted (for their notices' Undo).
//
// Thread contract: UI thread only (part of App).
#include <cstdint>
#include <optional>

#include "moriv/game/game.h"

#include "panels/comment/panel.h"
#include "panels/players/panel.h"
#include "windows/layouts/state.h"

namespace moriv::app::editor_bodies {

struct EditorBodiesState {
    // One for all Comment areas.
    panels::comment::CommentEditorState comment;
    windows::layouts::LayoutsWindowState layouts;

    // What the Players areas show, for the node and the record's revision it was read at:
    // a side's clock is the nearest move of its colour that gives one, found from the memo of
    // every node's nearest clock (a record without clocks was walked to its root for each
    // colour at each step).
    struct PlayersShown {
        std::uint64_t revision = 0;
        game::NodeKey node;
        panels::players::PlayersInput input;
    };

    std::optional<PlayersShown> players;
    panels::players::ClockMemo clocks;
};

}  // namespace moriv::app::editor_bodies
