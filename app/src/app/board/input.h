#pragma once
// The board's pointer input: the drawing gesture of the drawing tools (press, drag and let go
// to draw a stroke, a line, an arrow, a rectangle or a shade, or to take hold of a rectangle
// or shade by an edge, a corner or its inside), the click of every tool (play, set up, erase,
// mark, label, count, remove a drawing, open a text), guess mode's click, and the helpers
// these share: the drawing under a position, adding and replacing drawings as edits, the
// recent drawing colours, marks and labels, the Count tool's group and a position with points
// emptied.
//
// Every point and board position is found through the board's `game::BoardGeometry`, so a
// turned or mirrored board answers where it shows.
//
// Thread contract: UI thread only.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include <imgui.h>

#include "moriv/game/board.h"
#include "moriv/game/command.h"
#include "moriv/game/drawing.h"
#include "moriv/game/geometry.h"

#include "board/action_context.h"
#include "board/input_state.h"
#include "settings/settings.h"

namespace moriv::app {
struct App;
}

namespace moriv::app::board_input {

// How far from an edge of a rectangle a press takes hold of that edge, in board units.
inline constexpr float GRIP_REACH = 0.25F;
// The least distance between two samples of a pen stroke, in board units.
inline constexpr float PEN_STEP = 0.08F;
// How far from a drawing a click of a drawing tool still removes it, in board units.
inline constexpr float REMOVE_REACH = 0.25F;
// How far from a text's centre such a click removes the text, when REMOVE_REACH is less.
inline constexpr float TEXT_REMOVE_REACH = 0.5F;
// The interface identifier the board's text box is derived from (not a message).
inline constexpr std::string_view TEXT_BOX_ID = "board-text-box";

// ---- the drawing gesture ----

// What the board widget reported this frame: a drag started or stopped, and the pointer
// (none when the pointer is elsewhere).
struct PointerFrame {
    bool drag_started = false;
    bool drag_stopped = false;
    std::optional<game::Vec2> pointer;
};

// The toolkit's input state: Shift, the primary button, and where the current press began.
struct PointerInput {
    bool shift = false;
    bool primary_down = false;
    std::optional<game::Vec2> press;
};

// A board position rounded to the nearest point (halves away from zero) and kept on the board.
game::DrawPoint snap_to_point(game::DrawPoint p, std::uint8_t width, std::uint8_t height);

// A drawing a press took hold of: its index in the node's list and the edges held.
struct DrawingGrip {
    std::size_t index = 0;
    board::Grip grip{};
    bool operator==(const DrawingGrip&) const = default;
};

// The rectangle (kind Rect) or shade (kind Shade) under a board position, the latest drawn
// first: near an edge or corner it is held there; a shade is also held as a whole from
// inside. Any other kind finds nothing.
std::optional<DrawingGrip> drawing_at(std::span<const game::Drawing> drawings,
                                      game::DrawPoint at,
                                      board::DrawingKind kind);

// The drawing a gesture makes, or none (a zero-length line, arrow or rectangle; a text; a
// held drawing that is neither a rectangle nor a shade).
std::optional<game::Drawing> gesture_drawing(const board::DrawingGesture& gesture);

// One frame of the drawing gesture on a board area while a drawing tool is in hand: starts a
// gesture when a drag starts, follows the pointer, and on release turns the gesture into one
// edit of the node's drawings. A gesture whose node or document is no longer the one shown
// is dropped without an edit.
void board_pointer(App& app,
                   const game::BoardGeometry& geometry,
                   const PointerFrame& frame,
                   const PointerInput& input);

// Appends the drawing to the cursor's drawings as one undo step.
void add_drawing(ActionContext& context, game::Drawing drawing);

// Puts the drawing at the index as one undo step; nothing when the index is outside the list
// or the drawing there is the same.
void replace_drawing(ActionContext& context, std::size_t index, game::Drawing drawing);

// Records a colour drawn with among the recent colours (newest first, at most four, once
// each), unless the palette has it.
void remember_drawing_color(settings::DisplaySection& display, game::Rgb colour);

// "#rrggbb" in lower case.
std::string colour_text(game::Rgb colour);

// ---- clicks ----

// Whether the board position lies on the drawing, within `tolerance` board units (a shade:
// inside it; a text: within max(tolerance, 0.5) of its anchor).
bool drawing_hit(const game::Drawing& drawing, game::DrawPoint at, float tolerance);

// Sets the mark on the point, or takes it away when the same mark is there, as one edit.
void toggle_mark(ActionContext& context, game::Point p, const game::command::MarkValue& mark);

namespace label_result {
struct Placed {
    bool operator==(const Placed&) const = default;
};

struct EmptyText {
    bool operator==(const EmptyText&) const = default;
};

struct TakenBack {
    std::string text;
    bool operator==(const TakenBack&) const = default;
};
}  // namespace label_result

using LabelResult =
    std::variant<label_result::Placed, label_result::EmptyText, label_result::TakenBack>;

// Takes back the label on the point (answering its text), or places one with the text.
LabelResult toggle_label(ActionContext& context, game::Point p, std::string_view text);

// The labels on the node, in markup order.
std::vector<std::string> node_labels(const game::Game& game, game::NodeKey node);

// The screen rectangle a text drawing takes at its anchor: the text laid out at
// max(0.55 × cell, 9) with a wrap width of 700, grown by 0.08 × cell on every side.
game::Rect label_rect(ImFont* font,
                      const game::BoardGeometry& geometry,
                      game::DrawPoint anchor,
                      const std::string& text);

// The topmost text drawing whose label rectangle holds the screen position (edges
// included): its index and a copy.
std::optional<std::pair<std::size_t, game::Drawing>> text_drawing_at(
    std::span<const game::Drawing> drawings,
    ImFont* font,
    const game::BoardGeometry& geometry,
    game::Vec2 pointer);

// A primary click on the board at the screen position, by the tool in hand (see the table
// in the implementation); Shift changes what some tools do.
void click(App& app, const game::BoardGeometry& geometry, game::Vec2 pointer, bool shift);

// Scores a guess the engine was still judging once its verdict has come in.
void take_pending_guess(App& app);

}  // namespace moriv::app::board_input

namespace moriv::app::board_frame {

// The stones a Count-tool click at the point toggles, and whether it marks them dead (true)
// or alive again (false): the chain (with `chain_only`) or every stone of its colour reachable
// through its colour and empty points; none on an empty point.
std::optional<std::pair<std::vector<game::Point>, bool>> dead_group_toggle(
    const game::Board& board, std::span<const game::Point> marked, game::Point p, bool chain_only);

// A copy of the board with every listed point empty (the third byte of an entry is ignored).
game::Board board_with_points(const game::Board& board,
                              std::span<const std::array<std::uint8_t, 3>> points);

}  // namespace moriv::app::board_frame
