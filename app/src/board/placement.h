#pragma once
// Where a board sits in its area, and the small helpers of the board view that work on the
// game: the rectangle a board may fill (the area's margin taken off, kept clear of the corner
// strip of board buttons), the translucent corner panel that holds those buttons, and the move
// that put the stone now on a point.
//
// Thread contract: board_rect, note_room, notices_room, notices_refuge and move_of_stone are
// pure; corner_panel draws, UI thread only.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include <imgui.h>

#include "moriv/game/game.h"
#include "moriv/game/geometry.h"

#include "board/view.h"

namespace moriv::app::board {

// The rectangle a board of columns × rows is fitted into inside the area: the margin
// (percent, at most 25) taken off each side, and, with the buttons shown, shrunk so that the
// board does not run under the corner strip (at `points` pixels a point).
game::Rect board_rect(game::Rect area,
                      const ViewOptions& view,
                      std::uint8_t columns,
                      std::uint8_t rows,
                      float points = 1.0F);

// Where a line of text at the area's foot (what the engine is doing, what play hides) goes so
// that it covers no point or coordinate: the room of the area under the board (`board`, its
// rectangle with the coordinates) when a line `size` high fits there; else the room above it,
// beside the board buttons' `strip`, when the line's height fits there; else the room to the
// board's right, else to its left; each of these at least `least_width` wide (the line wraps
// in it);
// else the whole area, the line then over the board's foot. The line is bottom-centred in the
// room answered.
game::Rect note_room(game::Rect area,
                     game::Rect board,
                     std::optional<game::Rect> strip,
                     ImVec2 size,
                     float least_width);

// Where a stack of notices `size` big goes in a board area so that it covers neither the
// board nor the line at its foot (`note`, where one is drawn): note_room's answer around the
// two, at least as wide as the stack; none where the area has no such room.
std::optional<game::Rect> notices_room(game::Rect area,
                                       game::Rect board,
                                       std::optional<game::Rect> note,
                                       std::optional<game::Rect> strip,
                                       ImVec2 size);

// Where a stack of notices stands when no board area has room for it: in one of the `spare`
// areas (those the player only glances at, such as a graph or the chart; never one they type
// or steer in), at its lower right corner `inset` inside it, below every `kept` rectangle that
// reaches into that area (a caption hanging from the menu bar). In each area the stack is
// `widest` wide, or as wide as the area where that is narrower but still `least`, and
// `height_at` that width high; of the areas that hold it, the one whose lower right corner is
// nearest the window's (the largest x + y). None where no spare area holds it.
std::optional<game::Rect> notices_refuge(std::span<const game::Rect> spare,
                                         std::span<const game::Rect> kept,
                                         float widest,
                                         float least,
                                         const std::function<float(float)>& height_at,
                                         float inset);

// The corner strip of an area: 30 × 123 points in an area wider than tall, else 123 × 30, 6
// inside its top-right corner, at `points` pixels a point (the interface scale: the buttons in
// it grow with the text).
game::Rect corner_strip(game::Rect area, float points = 1.0F);

// What lies in the corner panel: its rectangle, whether it runs top to bottom, and the
// opacity its content fades with.
struct CornerPanel {
    ImVec2 min;
    ImVec2 max;
    bool vertical = false;
    float opacity = 0.5F;
};

// Draws the panel (opaque while the pointer is over it, else half faded) in the theme's panel
// colour at 80 %, or dark grey, and calls `content` with the inner rectangle (4 points in from
// the panel's edges). The strip is the one of the interface scale in force. Returns the panel.
CornerPanel corner_panel(ImDrawList& painter,
                         game::Rect area,
                         ImVec2 pointer,
                         std::optional<ImU32> theme_panel,
                         const std::function<void(const CornerPanel& inner)>& content);

// The node whose move placed the stone now on the point; none for an empty point or a stone
// that was set up (or whose latest move there was the other colour's).
std::optional<game::NodeKey> move_of_stone(const game::Game& game,
                                           game::NodeKey current,
                                           game::Point p);

}  // namespace moriv::app::board
