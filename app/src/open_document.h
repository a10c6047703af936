#pragma once
// OpenDocument: the game on the board with its undo history, where the user stands in it, and
// the document it came from (its source, its name, its saved state).
//
// Who owns the game. The review owns the one copy of the game (a review is made from the game it
// is handed and edits it in place), and this document keeps the review: every reader goes
// through `game()`, which answers the review's game. There is never a second copy to keep in
// step, and nothing outside this type stores a reference to the game across frames. The
// review's header brings the runtime's with it, so it is only named here.
//
// Thread contract: UI thread only. Background work gets copies (the record text, the path).
#include <cstdint>
#include <memory>
#include <optional>
#include <set>

#include "moriv/game/game.h"
#include "moriv/game/history.h"
#include "moriv/game/record.h"
#include "moriv/game/rules.h"
#include "moriv/review/line_pass.h"

#include "board/layers.h"
#include "document.h"

namespace moriv::review {
struct Review;
}

namespace moriv::app {

class OpenDocument {
    // The review owns the game; it is never empty (its scheduler may be, until an engine or
    // the stand-by engine is installed).
    std::unique_ptr<review::Review> review_;

public:
    OpenDocument();
    OpenDocument(const OpenDocument&) = delete;
    OpenDocument& operator=(const OpenDocument&) = delete;
    ~OpenDocument();

    const game::Game& game() const;
    game::Game& game();

    const review::Review& review() const { return *review_; }

    review::Review& review() { return *review_; }

    // Installs a new review (a record opened); the cursor goes to the root, the history
    // empties.
    void replace_review(std::unique_ptr<review::Review> review);

    // The undo and redo steps of the game's edits.
    game::History history;
    // Advanced each time a review is installed: node keys of one game name other nodes in the
    // next, so what is kept by node key also keeps this number.
    std::uint64_t review_generation = 0;
    // The node the board shows.
    game::NodeKey current;
    // The deepest node walked on the current line; stepping forward follows it.
    std::optional<game::NodeKey> line_node;
    // The document's source, name and saved state.
    document::Document document = document::new_document();
    // The number of the latest save request; a save's result names the request it answers.
    std::uint64_t save_requests = 0;
    // Advanced when the game or its analysis changes; a save remembers it so that its result can
    // tell analysis that arrived while it ran. Nothing advances it until analysis arrives.
    std::uint64_t change_counter = 0;
    // Advanced by each edit of the record that the undo history does not hold (a followed live
    // game's moves and result); analysis arriving leaves it. With the history it tells every
    // state of the record apart (panels::record_revision).
    std::uint64_t record_edits = 0;
    // The engine overlays of the board areas, per area, for this game's nodes.
    board::OverlayCache board_overlays;
    // Nodes whose stored analysis could not be read when the record opened: a save keeps their
    // analysis properties as the file had them.
    std::set<game::NodeKey> unreadable_analysis;
    // "--move": where the record named at launch opens, until it has opened.
    std::optional<std::uint32_t> open_at_move;
    // The one pass over a line's losses and findings that the chart, the summary, the menus and
    // the Moves table share (panels::line_pass); kept by the line's end and pass_revision.
    mutable review::LineCache lines;
};

// Whether the open game has edits that no file holds.
inline bool has_unsaved_edits(const OpenDocument& doc) {
    return doc.document.unsaved_edits;
}

}  // namespace moriv::app
