#include "board/paint.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace moriv::app::board {
namespace {

float clampf(float v, float lo, float hi) {
    return std::max(lo, std::min(hi, v));
}

void board_shadow(ImDrawList& dl, const BoardGeometry& g) {
    const float s = g.cell;
    const float radius = clampf(0.3F * s, 2, 6);
    const float offset = clampf(0.12F * s, 1, 6);
    const float blur = clampf(0.45F * s, 4, 24);
    // The toolkit has no blurred shadow; a few widening translucent layers stand in for it,
    // drawn only outside the board so a translucent board shows none through it.
    const int layers = 6;
    for (int i = layers; i >= 1; --i) {
        const float grow = blur * static_cast<float>(i) / layers;
        const ImU32 col = IM_COL32(0, 0, 0, static_cast<int>(90.0F / layers));
        ImVec2 a(g.min.x + offset - grow * 0.5F, g.min.y + offset - grow * 0.5F);
        ImVec2 b(g.max.x + offset + grow * 0.5F, g.max.y + offset + grow * 0.5F);
        dl.PushClipRect(ImVec2(g.min.x, g.max.y), ImVec2(b.x + 1, b.y + 1), true);
        dl.AddRectFilled(a, b, col, radius + grow * 0.5F);
        dl.PopClipRect();
        dl.PushClipRect(ImVec2(g.max.x, g.min.y), ImVec2(b.x + 1, g.max.y), true);
        dl.AddRectFilled(a, b, col, radius + grow * 0.5F);
        dl.PopClipRect();
    }
}

void grid_lines(ImDrawList& dl, const BoardGeometry& g, const BoardStyle& style) {
    const float width = std::max(0.035F * g.cell, 1.0F);
    for (std::uint8_t x = 0; x < g.columns; ++x) {
        dl.AddLine(g.center({x, 0}), g.center({x, static_cast<std::uint8_t>(g.rows - 1)}),
                   style.grid, width);
    }
    for (std::uint8_t y = 0; y < g.rows; ++y) {
        dl.AddLine(g.center({0, y}), g.center({static_cast<std::uint8_t>(g.columns - 1), y}),
                   style.grid, width);
    }
}

void centred_text(ImDrawList& dl, float size, ImVec2 at, ImU32 col, const std::string& text) {
    ImFont* font = ImGui::GetFont();
    const ImVec2 extent = font->CalcTextSizeA(size, 1e9F, 0, text.c_str());
    dl.AddText(font, size, ImVec2(at.x - extent.x * 0.5F, at.y - extent.y * 0.5F), col,
               text.c_str());
}

void coordinates(ImDrawList& dl, const BoardGeometry& g, const BoardStyle& style) {
    const float s = g.cell;
    const float size = std::max(0.32F * s, 8.0F);
    const float top = (g.origin.y - s / 2 + g.min.y) / 2;
    const float bottom = (static_cast<float>(g.rows - 1) * s + g.origin.y + s / 2 + g.max.y) / 2;
    const float left = (g.origin.x - s / 2 + g.min.x) / 2;
    const float right = (static_cast<float>(g.columns - 1) * s + g.origin.x + s / 2 + g.max.x) / 2;
    for (std::uint8_t x = 0; x < g.columns; ++x) {
        const float cx = g.center({x, 0}).x;
        centred_text(dl, size, ImVec2(cx, top), style.coordinates, column_label(x));
        centred_text(dl, size, ImVec2(cx, bottom), style.coordinates, column_label(x));
    }
    for (std::uint8_t y = 0; y < g.rows; ++y) {
        const float cy = g.center({0, y}).y;
        centred_text(dl, size, ImVec2(left, cy), style.coordinates, row_label(y, g.rows));
        centred_text(dl, size, ImVec2(right, cy), style.coordinates, row_label(y, g.rows));
    }
}

void stones(ImDrawList& dl, const BoardGeometry& g, const BoardStyle& style, const game::Board& b) {
    const float s = g.cell;
    const float r = 0.5F * s;
    const float rim = std::max(0.03F * s, 0.75F);
    const float d = clampf(0.18F * 0.48F * s, 1, 6);
    // All shadows lie under all stones.
    for (std::uint8_t y = 0; y < g.rows; ++y) {
        for (std::uint8_t x = 0; x < g.columns; ++x) {
            if (b.at({x, y}) == 0)
                continue;
            const ImVec2 c = g.center({x, y});
            dl.AddCircleFilled(ImVec2(c.x + d, c.y + d), r, IM_COL32(0, 0, 0, 60), 32);
            dl.AddCircleFilled(ImVec2(c.x + d, c.y + d), r * 1.08F, IM_COL32(0, 0, 0, 20), 32);
        }
    }
    for (std::uint8_t y = 0; y < g.rows; ++y) {
        for (std::uint8_t x = 0; x < g.columns; ++x) {
            const auto colour = game::color_of_stone(b.at({x, y}));
            if (!colour)
                continue;
            const ImVec2 c = g.center({x, y});
            const ImU32 fill =
                *colour == game::Color::Black ? style.black_stone : style.white_stone;
            dl.AddCircleFilled(c, r, fill, 32);
            dl.AddCircle(c, r, style.rim, 32, rim);
        }
    }
}

void last_move_marker(ImDrawList& dl,
                      const BoardGeometry& g,
                      const BoardStyle& style,
                      const game::Board& b,
                      game::Point p) {
    const ImU32 contrast =
        b.at(p) == game::stone_value(game::Color::Black) ? style.white_stone : style.black_stone;
    dl.AddCircle(g.center(p), 0.48F * 0.45F * g.cell, contrast, 32, 0.06F * g.cell);
}

}  // namespace

BoardGeometry fit_board(
    ImVec2 area_min, ImVec2 area_max, std::uint8_t columns, std::uint8_t rows, bool coords) {
    const float margin_cells = coords ? 1.0F : 0.6F;  // from the outer lines to the board's edge
    const float w = area_max.x - area_min.x;
    const float h = area_max.y - area_min.y;
    const float across = static_cast<float>(columns - 1) + 2 * margin_cells;
    const float down = static_cast<float>(rows - 1) + 2 * margin_cells;
    const float cell = std::max(1.0F, std::min(w / across, h / down) * 0.98F);
    const float bw = cell * across;
    const float bh = cell * down;
    BoardGeometry g;
    g.cell = cell;
    g.columns = columns;
    g.rows = rows;
    g.min = ImVec2(std::floor(area_min.x + (w - bw) / 2), std::floor(area_min.y + (h - bh) / 2));
    g.max = ImVec2(g.min.x + bw, g.min.y + bh);
    g.origin = ImVec2(g.min.x + margin_cells * cell, g.min.y + margin_cells * cell);
    return g;
}

std::vector<game::Point> star_points(std::uint8_t columns, std::uint8_t rows) {
    if (columns != rows)
        return {};
    std::vector<std::uint8_t> lines;
    if (columns == 9)
        lines = {2, 4, 6};
    if (columns == 13)
        lines = {3, 6, 9};
    if (columns == 19)
        lines = {3, 9, 15};
    std::vector<game::Point> out;
    for (auto y : lines) {
        for (auto x : lines) {
            // 9×9 has five: the corners' points and the centre.
            if (columns == 9 && ((x == 4) != (y == 4)))
                continue;
            out.push_back({x, y});
        }
    }
    return out;
}

std::string column_label(std::uint8_t x) {
    const char c = static_cast<char>('A' + x + (x >= 8 ? 1 : 0));  // the letter I is skipped
    return std::string(1, c);
}

std::string row_label(std::uint8_t y, std::uint8_t rows) {
    return std::to_string(rows - y);
}

void paint_board(ImDrawList& dl, const BoardPaint& req) {
    const BoardGeometry& g = req.geometry;
    const float radius = clampf(0.3F * g.cell, 2, 6);
    board_shadow(dl, g);
    dl.AddRectFilled(g.min, g.max, req.style.board, radius);
    grid_lines(dl, g, req.style);
    for (const auto& p : star_points(g.columns, g.rows)) {
        dl.AddCircleFilled(g.center(p), std::max(0.09F * g.cell, 1.5F), req.style.star, 16);
    }
    if (req.coordinates)
        coordinates(dl, g, req.style);
    if (req.board != nullptr) {
        stones(dl, g, req.style, *req.board);
        if (req.last_move && req.board->on_board(*req.last_move)) {
            last_move_marker(dl, g, req.style, *req.board, *req.last_move);
        }
    }
}

}  // namespace moriv::app::board
