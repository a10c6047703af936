#pragma once
// The board painter: a position turned into shapes on the toolkit's draw list (the board's
// shadow and surface, grid, star points, coordinates, stones with their shadows and the
// last-move marker), laid out on the game model's board geometry.
//
// Thread contract: UI thread only (draws into an ImDrawList).
#include <cstdint>
#include <optional>
#include <string>

#include <imgui.h>

#include "moriv/game/board.h"
#include "moriv/game/geometry.h"
#include "moriv/game/point.h"

#include "board/view.h"

namespace moriv::app::board {

// Colours as the toolkit paints them (ImU32, premultiplied where translucent).
struct BoardStyle {
    ImU32 board = IM_COL32(220, 179, 92, 255);
    ImU32 grid = IM_COL32(30, 24, 12, 255);
    ImU32 star = IM_COL32(30, 24, 12, 255);
    ImU32 black_stone = IM_COL32(22, 22, 22, 255);
    ImU32 white_stone = IM_COL32(242, 242, 236, 255);
    ImU32 rim = IM_COL32(0, 0, 0, 255);
    ImU32 coordinates = IM_COL32(60, 43, 20, 255);
};

// The one conversion between the game model's screen values and the toolkit's.
inline ImVec2 to_im(game::Vec2 v) {
    return ImVec2(v.x, v.y);
}

inline game::Vec2 from_im(ImVec2 v) {
    return game::Vec2{v.x, v.y};
}

// The board of columns × rows in the area, centred, with a margin for the coordinates when
// they are shown, mirrored and turned as the options say; none for an area with no room.
std::optional<game::BoardGeometry> fit_board(ImVec2 area_min,
                                             ImVec2 area_max,
                                             std::uint8_t columns,
                                             std::uint8_t rows,
                                             const ViewOptions& options);

// The screen centre of a point, and the point under a screen position.
ImVec2 point_center(const game::BoardGeometry& g, game::Point p);
std::optional<game::Point> point_at(const game::BoardGeometry& g, ImVec2 pos);

// The column label (the game model's letters, without I) and row label (counted from the
// bottom).
std::string column_label(std::uint8_t x);
std::string row_label(std::uint8_t y, std::uint8_t rows);

struct BoardPaint {
    game::BoardGeometry geometry;
    const game::Board* board = nullptr;
    BoardStyle style;
    bool coordinates = true;
    std::optional<game::Point> last_move;
};

void paint_board(ImDrawList& painter, const BoardPaint& request);

}  // namespace moriv::app::board
