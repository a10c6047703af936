#pragma once
// What a command acts on: the record, a board area's current node and view, the record's undo
// history and the tops of the layout history, borrowed from the application for one batch of
// commands. A command moves the current node only by writing the cursor; the caller then
// moves the application there once.
//
// Thread contract: UI thread only; the references live no longer than the batch.
#include <cstdint>
#include <optional>

#include "moriv/game/game.h"
#include "moriv/game/history.h"

#include "board/view.h"
#include "notices.h"

namespace moriv::app::input {

struct ActionContext {
    game::Game& game;
    game::NodeKey cursor;
    game::History& history;
    // The sequence numbers of the newest layout undo step and of the next layout redo step.
    std::optional<std::uint64_t> layout_undo_top;
    std::optional<std::uint64_t> layout_redo_top;
    // The deepest node walked on the line; stepping forward and going to the end follow it.
    std::optional<game::NodeKey> line_node;
    // 0 area counting, 1 territory counting, 2 by the record's rules.
    std::uint8_t count_method = 2;
    // The open document's unsaved-edits flag and the record's two change counters.
    bool& modified;
    std::uint64_t& change_counter;
    std::uint64_t& edit_revision;
    // Set when the board must be prepared again, and when the tree's layout is out of date.
    bool board_changed = false;
    bool tree_stale = false;
    board::ViewOptions& view;
    Notices& notices;
};

}  // namespace moriv::app::input
