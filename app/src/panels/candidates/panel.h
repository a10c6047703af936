#pragma once
// The Candidates panel: whose turn it is, then the engine's candidate moves for the position
// on the board as a table (or the reason there is none), and its right-click menu. It keeps
// nothing between frames: the caller hands it the rows and the view each frame and acts on
// what it answers.
//
// Thread contract: UI thread only, inside the toolkit's frame.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "moriv/game/game.h"

#include "area_options.h"
#include "panels/candidates/table_layout.h"
#include "panels/shape_help/shape_help.h"
#include "widgets/colour.h"

namespace moriv::app::panels::move_info {

// An engine state note shown when there are no candidates: its text and, when the note offers
// one, a button (its label and the action byte it answers).
struct EngineNote {
    std::string text;
    std::optional<std::uint8_t> action;
    std::string action_label;
    bool operator==(const EngineNote&) const = default;
};

// The side to play and the free handicap still to place at a node.
struct Turn {
    bool white_to_play = false;
    std::uint32_t handicap = 0;
    std::uint32_t handicap_left = 0;
    std::uint8_t board_width = 19;
    std::uint8_t board_height = 19;
    bool operator==(const Turn&) const = default;
};

Turn turn_at(const game::Game& game, game::NodeKey node);

struct CandidatesView {
    std::optional<std::string> heading;
    std::optional<std::string> note;
    std::optional<std::string> message;  // stands in place of the table
    std::optional<EngineNote> engine_note;
    Turn turn;
    std::vector<widgets::Colour> class_colors;
    // The candidate whose row is lit as if pointed at (pinned, or pointed at on a board).
    std::optional<game::Vertex> pinned;
    bool show_shape_names = true;
    bool shape_help = true;
    // The theme's accent colour; none: the best row takes rgba(20, 32, 50, 71).
    std::optional<widgets::Colour> accent;
};

struct CandidatesResponse {
    std::optional<game::Vertex> hovered;
    std::optional<game::Vertex> clicked;
    std::optional<game::Vertex> double_clicked;
    std::optional<game::Vertex> shape_hovered;
    std::optional<std::uint8_t> action;  // the engine note's button
    // A shape name clicked with shape help on, where it was drawn.
    std::optional<shape_help::ClickedName> shape_help;
    bool operator==(const CandidatesResponse&) const = default;
};

// Draws the panel at the cursor of the current window. `rows` absent: the board hides its
// candidates; empty: the engine has suggested nothing yet.
CandidatesResponse show(const CandidatesView& view,
                        const std::optional<std::vector<CandidateRow>>& rows);

// The background of a row, premultiplied: grey under the pointer (or for the pinned move),
// the accent × 0.28 for the best row, the stripe on odd rows, else transparent.
widgets::Colour row_fill(bool pointed,
                         bool best,
                         std::size_t index,
                         std::optional<widgets::Colour> accent,
                         widgets::Colour stripe);

// Draws an engine note at the cursor: its text and, when it has one, its button; the note's
// action when the button was pressed this frame.
std::optional<std::uint8_t> engine_note(const EngineNote& note);

// The right-click menu's body; true when an option changed.
bool menu(areas::CandidatesOptions& options);

}  // namespace moriv::app::panels::move_info
