#pragma once
// What the board's pointer input keeps between frames: the tool in hand and the one to return
// to after the Count tool, the drawing gesture in progress, the open text edit, the label of
// the tool shelf, the press being followed, and the marks edits leave for the frame. Guess
// mode and the game against the engine are the commands' (app/command_state.h).
//
// Gestures that span frames are tied to the node they started on and to the document that
// node belongs to: a node key names a node of one game only, and the next record opened can
// hand out the same key for a different node.
//
// Thread contract: UI thread only.
#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "moriv/game/drawing.h"
#include "moriv/game/game.h"

#include "board/action_context.h"
#include "board/analysis_regions.h"
#include "board/move_tool.h"
#include "board/strokes.h"
#include "board/tool.h"
#include "input/actions.h"

namespace moriv::app::board {

// The four edges of a rectangle a press took hold of: min x, max x, min y, max y. All four
// held: the whole shape moves.
using Grip = std::array<bool, 4>;

inline constexpr Grip GRIP_MOVE = {true, true, true, true};

// The drawing being made or reshaped by a drag.
struct DrawingGesture {
    std::vector<game::DrawPoint> points;  // the pen's samples; the start for the other kinds
    std::optional<game::Drawing> held;    // a copy of the drawing taken hold of
    std::size_t index = 0;                // the held drawing's place in the node's list
    Grip grip{};
    game::NodeKey node;
    std::uint64_t document = 0;  // the id of the document the node belongs to
    game::DrawPoint start;
    game::DrawPoint current;
    bool snap = false;  // positions snap to points (Shift; never for the pen)
    DrawingKind kind = DrawingKind::Pen;
    game::Rgb colour;
    bool operator==(const DrawingGesture&) const = default;
};

// The text box of the Text tool: a new text (no index) or the text drawing it edits.
struct TextEdit {
    std::string text;
    DrawingKind kind = DrawingKind::Text;
    std::optional<std::size_t> index;
    game::NodeKey node;
    std::uint64_t document = 0;
    std::string widget_id;  // derived from "board-text-box"
    game::DrawPoint position;
    game::Rgb colour;
    bool operator==(const TextEdit&) const = default;
};

// The primary press the boards follow: the board area it began on, and whether the toolkit
// has reported it as a drag.
struct PressTrack {
    std::optional<std::uint64_t> area;
    bool dragging = false;
    // Whether the press began a region gesture (a region tool, or Alt or the command key
    // held), and whether it was the second press of a double click.
    bool region = false;
    bool double_click = false;
    // The number of the newest undo step when the press began: a stroke tells from it whether
    // the press's own click edited the node.
    std::optional<std::uint64_t> undo_top;
};

// The frame in which the main window's key routing let an Enter or Space through to the board:
// no menu, question, text field, control with the keyboard focus, other window or command took
// it. Named by the toolkit context of the window the press came to and that context's frame.
struct RoutedActivation {
    const void* context = nullptr;
    int frame = -1;
    bool operator==(const RoutedActivation&) const = default;
};

struct BoardInput {
    Tool tool = tool::Play{};
    Tool tool_after_count = tool::Play{};
    std::optional<DrawingGesture> gesture;
    std::optional<TextEdit> text_edit;
    std::optional<move_tool::MoveDrag> move_drag;
    // A region or exclusion being drawn out on the board.
    std::optional<regions::RegionDrag> region_drag;
    // A drag of a mark, label or setup tool laying along its way.
    std::optional<MarkStroke> mark_stroke;
    std::optional<SetupStroke> setup_stroke;
    // The label in hand on the tool shelf, and the last one placed.
    std::string label_text = "A";
    std::string last_label;
    // The document and node the label in hand was last worked out for.
    std::optional<std::pair<std::uint64_t, game::NodeKey>> label_node;
    // The drawing colour of the tool shelf.
    game::Rgb drawing_colour{0x30, 0x70, 0xe0};
    // The kind of the drawing tool held last: a colour chosen with another tool in hand puts
    // it back in hand.
    DrawingKind last_drawing_kind = DrawingKind::Pen;
    // The command state's tool as last matched with `tool` (board_tools::follow).
    std::optional<input::actions::Action> synced_command_tool;
    input::actions::Action synced_command_before = input::actions::Action::ToolPlay;
    // Nodes where the Count tool marked stones.
    std::set<game::NodeKey> count_nodes;
    PressTrack press;
    RoutedActivation activation;
    // The node and document the board last showed: a change drops a text edit begun
    // elsewhere.
    game::NodeKey shown_node;
    std::uint64_t shown_document = 0;
    EditMarks marks;
};

}  // namespace moriv::app::board
