#pragma once
// The board painter: a position turned into shapes on the toolkit's draw list (the board's
// shadow and surface, grid, star points, coordinates, stones with their shadows and the
// last-move marker).
//
// Thread contract: UI thread only (draws into an ImDrawList).
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <imgui.h>

#include "moriv/game/board.h"
#include "moriv/game/point.h"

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

// Where a board lies on screen: its rectangle, the cell size and the centre of point (0, 0).
struct BoardGeometry {
    ImVec2 min;
    ImVec2 max;
    float cell = 0;
    ImVec2 origin;
    std::uint8_t columns = 19;
    std::uint8_t rows = 19;

    ImVec2 center(game::Point p) const {
        return ImVec2(origin.x + cell * static_cast<float>(p.x),
                      origin.y + cell * static_cast<float>(p.y));
    }
};

// The largest board of columns × rows that fits in the area, centred, with room for the
// coordinates around the grid when they are shown.
BoardGeometry fit_board(
    ImVec2 area_min, ImVec2 area_max, std::uint8_t columns, std::uint8_t rows, bool coordinates);

// Star points of a square 9, 13 or 19 board; none otherwise.
std::vector<game::Point> star_points(std::uint8_t columns, std::uint8_t rows);

// The column label ("A".."Z" without I) and row label (rows counted from the bottom).
std::string column_label(std::uint8_t x);
std::string row_label(std::uint8_t y, std::uint8_t rows);

struct BoardPaint {
    BoardGeometry geometry;
    const game::Board* board = nullptr;
    BoardStyle style;
    bool coordinates = true;
    std::optional<game::Point> last_move;
};

void paint_board(ImDrawList& painter, const BoardPaint& request);

}  // namespace moriv::app::board
