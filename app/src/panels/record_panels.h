#pragma once
// What the Moves and Candidates areas keep in the App between frames: the shared rows of the
// Moves table and the descriptions of moves (both rebuilt only when the line or the document
// changes), and the previews the boards read (the move, position or best move pointed at in a
// Moves table; the candidate pointed at or pinned in a Candidates table; the stones of a
// pointed shape).
//
// Thread contract: UI thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "moriv/game/game.h"
#include "moriv/game/point.h"
#include "moriv/review/line_pass.h"

#include "area_options.h"
#include "board_style.h"
#include "panels/moves/descriptions.h"
#include "panels/moves/rows.h"
#include "widgets/colour.h"

namespace moriv::app {
class OpenDocument;
}

namespace moriv::app::panels {

// What the pointer rests on in the Moves areas this frame.
struct MovesPreview {
    std::optional<game::NodeKey> hover_move;      // draw this node's move, numbered
    std::optional<game::NodeKey> hover_position;  // show the stones just after this node
    std::optional<std::pair<game::NodeKey, game::Vertex>> hover_best;  // the engine's choice there
    std::optional<std::vector<game::Point>> preview_stones;            // a pointed shape's stones
    bool operator==(const MovesPreview&) const = default;
};

// The Candidates areas' previews. The hovered candidate stays for its node: a click on a row
// pins it until the next click anywhere or a move to another node.
struct CandidatesPreview {
    std::optional<game::Vertex> mark;  // the candidate the boards show alone
    game::NodeKey hover_node;
    std::optional<game::Vertex> hover_move;
    areas::CandidatesOptions hover_options;
    std::optional<std::vector<game::Point>> preview_stones;
    bool operator==(const CandidatesPreview&) const = default;
};

// Where the board's node stands in the Moves rows, and the next marked move after it, for
// the rows (their stamp), the node and the marks (their build) they were found for: a long
// game's rows are too many to search on every frame.
struct MovesPlace {
    std::uint64_t stamp = 0;
    game::NodeKey current;
    std::size_t findings_build = 0;
    bool marked = false;
    std::optional<std::size_t> row;
    std::optional<game::NodeKey> next_match;
};

struct RecordPanels {
    moves::DescriptionCache descriptions;
    moves::RowsCache moves_rows;
    moves::FindingsCache moves_findings;
    std::optional<MovesPlace> moves_place;
    MovesPreview moves;
    CandidatesPreview candidates;
    // The frame whose first Moves or Candidates body cleared the previews.
    int moves_reset_frame = -1;
    int candidates_reset_frame = -1;
};

// The mistake classes' colours of the board style (the user's, from the settings),
// premultiplied, for the tables' dots.
std::vector<widgets::Colour> class_colours(const board::BoardStyle& style);

// A number that changes whenever the open game may have changed: another record or review, a
// node stored, an edit done, undone or redone. Descriptions of moves live as long as it stays.
std::uint64_t document_revision(const OpenDocument& doc);

// A number that changes with every state of the record itself: document_revision and the
// edits made outside the history. Analysis arriving leaves it.
std::uint64_t record_revision(const OpenDocument& doc);

// The revision the Moves rows are built for: the document's and the analyses' together.
std::uint64_t rows_revision(const OpenDocument& doc);

// The revision the shared pass over a line is kept by: rows_revision and the review's
// generation, so that a newly installed review starts again even where its numbers match.
std::uint64_t pass_revision(const OpenDocument& doc);

// The document's shared pass over the line from the root to `line_end`, under the review's
// classes, made once per line and pass_revision.
std::shared_ptr<const review::LinePass> line_pass(const OpenDocument& doc, game::NodeKey line_end);

// The findings list of that line for the filter (as review::findings for a focus on it).
std::shared_ptr<const std::vector<review::Finding>> line_findings(
    const OpenDocument& doc, game::NodeKey line_end, const review::FindingsFilter& filter);

}  // namespace moriv::app::panels
