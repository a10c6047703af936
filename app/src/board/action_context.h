#pragma once
// What a command or a board edit acts on, borrowed from the application state for one use:
// the game with its undo history and the cursor, the open document, the board view chosen,
// the notices refusals go to, the marks an edit leaves for the frame, and the tops of the
// layout history for Undo and Redo. Built afresh for each use
// (board_views::action_context); the command runner, the board's pointer handling and the
// area bodies all act through this one record.
//
// Thread contract: UI thread only; it lives no longer than the action it is made for.
#include <cstddef>
#include <cstdint>
#include <optional>

#include "moriv/game/command.h"
#include "moriv/game/game.h"
#include "moriv/game/history.h"
#include "moriv/game/rules.h"

#include "board/view.h"
#include "document.h"
#include "input/keymap.h"

namespace moriv::app {

class Notices;

// What edits leave behind for the frame: the analysis views and the tree panel to rebuild,
// the analysis revision, and whether a key press of this frame was already taken.
struct EditMarks {
    bool views_stale = false;
    bool tree_stale = false;
    std::uint64_t analysis_revision = 0;
    bool key_taken = false;
};

// How a final count is made: one of the two methods, or none to follow the record's rules.
using CountingChoice = std::optional<game::ScoringMethod>;

struct ActionContext {
    // The sequence numbers of the newest layout undo step and of the next layout redo step.
    // Both histories number their steps from one counter, so they compare with the game's.
    std::optional<std::uint64_t> layout_undo_top;
    std::optional<std::uint64_t> layout_redo_top;
    game::Game& game;
    // Where the action starts; an action that moves writes the new node here.
    game::NodeKey& cursor;
    game::History& history;
    document::Document& document;
    board::ViewOptions& view;
    // Set by edits and by the view's switches: the board and the analysis views are made again.
    bool& views_stale;
    Notices& notices;
    // Set when the game tree panel must lay itself out again.
    bool& tree_stale;
    std::uint64_t& analysis_revision;
    std::uint64_t& document_revision;
    // A key press of this frame already taken by a command.
    bool& key_taken;
    const input::keymap::Keymap& keymap;
    // The child to prefer when stepping forward (the deepest node walked on the line):
    // stepping forward and going to the end follow it.
    std::optional<game::NodeKey> preferred_child;
    CountingChoice counting;

    // After an accepted edit: the cursor goes to the node it returned (if any), the document is
    // marked unsaved, the views and the tree are stale and both revisions rise by one.
    void edited(std::optional<game::NodeKey> node) {
        if (node)
            cursor = *node;
        document.unsaved_edits = true;
        views_stale = true;
        tree_stale = true;
        ++analysis_revision;
        ++document_revision;
    }

    // The undo list's length and the number of its last step: every step recorded (or merged
    // into the last) takes a new number, so an apply that leaves both alone recorded nothing.
    struct Steps {
        std::size_t count = 0;
        std::uint64_t last = 0;
        bool operator==(const Steps&) const = default;
    };

    Steps steps() const {
        return {history.undo.size(), history.undo.empty() ? 0 : history.undo.back().sequence};
    }

    // After an accepted apply that began at `before`: an edit (`edited`) when it recorded a
    // step; otherwise nothing changed (a move the tree already had, a value set to what it
    // held) and only the cursor goes to the node answered: going to a move is not an edit.
    void applied(const Steps& before, std::optional<game::NodeKey> node) {
        if (steps() != before) {
            edited(node);
            return;
        }
        if (node)
            cursor = *node;
    }
};

// Applies one command as one undo step: accepted, the context takes the edit (`edited`);
// refused, the refusal becomes one warning notice and nothing changes. Answers whether the
// command was accepted.
bool apply_edit(ActionContext& context, game::Command command);

}  // namespace moriv::app
