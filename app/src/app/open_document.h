#pragma once
// OpenDocument: the game on the board with its undo history, where the user stands in it, and
// the document it came from (its source, its name, its saved state).
//
// Who owns the game. The open document owns the one copy of the game, and every reader goes
// through `game()`. When analysis joins, the review takes the game over (a review is made from
// the game it is handed and edits it in place) and this document keeps the review in its place:
// `game()` then answers the review's game. There is never a second copy to keep in step, and
// nothing outside this type stores a reference to the game across frames.
//
// Thread contract: UI thread only. Background work gets copies (the record text, the path).
#include <cstdint>
#include <optional>

#include "moriv/game/game.h"
#include "moriv/game/history.h"
#include "moriv/game/record.h"
#include "moriv/game/rules.h"

#include "board/layers.h"
#include "document.h"

namespace moriv::app {

class OpenDocument {
    // Declared first: the cursor below starts at its root.
    game::Game game_ = game::new_game(19, 19, game::Rules(), 6.5);
    // TODO: the review's place (see the ownership rule above).

public:
    OpenDocument() = default;

    const game::Game& game() const { return game_; }

    game::Game& game() { return game_; }

    // Replaces the game (a record opened); the cursor goes to the root and the history empties.
    void replace_game(game::Game game) {
        game_ = std::move(game);
        history = game::History{};
        current = game_.root();
        line_node.reset();
        // Node keys name nodes of one game only: the boards' overlays go with it.
        board_overlays.clear();
    }

    // The undo and redo steps of the game's edits.
    game::History history;
    // The node the board shows.
    game::NodeKey current = game_.root();
    // The deepest node walked on the current line; stepping forward follows it.
    std::optional<game::NodeKey> line_node;
    // The document's source, name and saved state.
    document::Document document = document::new_document();
    // The number of the latest save request; a save's result names the request it answers.
    std::uint64_t save_requests = 0;
    // Advanced when the game or its analysis changes; a save remembers it so that its result can
    // tell analysis that arrived while it ran. Nothing advances it until analysis arrives.
    std::uint64_t change_counter = 0;
    // The engine overlays of the board areas, per area, for this game's nodes.
    board::OverlayCache board_overlays;
    // "--move": where the record named at launch opens, until it has opened.
    std::optional<std::uint32_t> open_at_move;
};

// Whether the open game has edits that no file holds.
inline bool has_unsaved_edits(const OpenDocument& doc) {
    return doc.document.unsaved_edits;
}

}  // namespace moriv::app
