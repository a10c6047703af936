#include "board/paint.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace moriv::app::board {
namespace {

namespace geometry = game::geometry;

// The rectangle's corners in the toolkit's values.
ImVec2 rect_min(const game::BoardGeometry& g) {
    return ImVec2(g.rect.min_x, g.rect.min_y);
}

ImVec2 rect_max(const game::BoardGeometry& g) {
    return ImVec2(g.rect.max_x, g.rect.max_y);
}

// Whether the displayed grid runs across the board's rows (a quarter turn either way).
bool turned_across(const game::BoardGeometry& g) {
    return (g.turns & 1U) != 0;
}

void board_shadow(ImDrawList& dl, const game::BoardGeometry& g) {
    const float s = g.cell;
    const float radius = geometry::corner_radius(g);
    const float offset = std::clamp(0.12F * s, 1.0F, 6.0F);
    const float blur = std::clamp(0.45F * s, 4.0F, 24.0F);
    const ImVec2 min = rect_min(g);
    const ImVec2 max = rect_max(g);
    // The toolkit has no blurred shadow; a few widening translucent layers stand in for it,
    // drawn only outside the board so a translucent board shows none through it.
    const int layers = 6;
    for (int i = layers; i >= 1; --i) {
        const float grow = blur * static_cast<float>(i) / layers;
        const ImU32 col = IM_COL32(0, 0, 0, static_cast<int>(90.0F / layers));
        ImVec2 a(min.x + offset - grow * 0.5F, min.y + offset - grow * 0.5F);
        ImVec2 b(max.x + offset + grow * 0.5F, max.y + offset + grow * 0.5F);
        dl.PushClipRect(ImVec2(min.x, max.y), ImVec2(b.x + 1, b.y + 1), true);
        dl.AddRectFilled(a, b, col, radius + grow * 0.5F);
        dl.PopClipRect();
        dl.PushClipRect(ImVec2(max.x, min.y), ImVec2(b.x + 1, max.y), true);
        dl.AddRectFilled(a, b, col, radius + grow * 0.5F);
        dl.PopClipRect();
    }
}

void grid_lines(ImDrawList& dl, const game::BoardGeometry& g, const BoardStyle& style) {
    const float width = std::max(0.035F * g.cell, 1.0F);
    const auto last_x = static_cast<std::uint8_t>(g.columns - 1);
    const auto last_y = static_cast<std::uint8_t>(g.rows - 1);
    for (std::uint8_t x = 0; x < g.columns; ++x)
        dl.AddLine(point_center(g, {x, 0}), point_center(g, {x, last_y}), style.grid, width);
    for (std::uint8_t y = 0; y < g.rows; ++y)
        dl.AddLine(point_center(g, {0, y}), point_center(g, {last_x, y}), style.grid, width);
}

void centred_text(ImDrawList& dl, float size, ImVec2 at, ImU32 col, const std::string& text) {
    ImFont* font = ImGui::GetFont();
    const ImVec2 extent = font->CalcTextSizeA(size, 1e9F, 0, text.c_str());
    dl.AddText(font, size, ImVec2(at.x - extent.x * 0.5F, at.y - extent.y * 0.5F), col,
               text.c_str());
}

// The label of the board line shown at a displayed column (along the top and bottom edges) or
// a displayed row (along the left and right edges).
std::string edge_label(const game::BoardGeometry& g, bool along_top, std::uint8_t at) {
    const game::Point p =
        along_top ? geometry::orient_point(g, at, 0) : geometry::orient_point(g, 0, at);
    const bool letter = along_top != turned_across(g);
    return letter ? column_label(p.x) : row_label(p.y, g.rows);
}

void coordinates(ImDrawList& dl, const game::BoardGeometry& g, const BoardStyle& style) {
    const float s = g.cell;
    const float size = std::max(0.32F * s, 8.0F);
    // The labels sit in the middle of the margin between the grid and the board's edge.
    const std::uint8_t across = turned_across(g) ? g.rows : g.columns;
    const std::uint8_t down = turned_across(g) ? g.columns : g.rows;
    const float grid_left = g.origin.x - s / 2;
    const float grid_top = g.origin.y - s / 2;
    const float grid_right = grid_left + static_cast<float>(across) * s;
    const float grid_bottom = grid_top + static_cast<float>(down) * s;
    const float top = (grid_top + g.rect.min_y) / 2;
    const float bottom = (grid_bottom + g.rect.max_y) / 2;
    const float left = (grid_left + g.rect.min_x) / 2;
    const float right = (grid_right + g.rect.max_x) / 2;
    for (std::uint8_t u = 0; u < across; ++u) {
        const float cx = g.origin.x + static_cast<float>(u) * s;
        const std::string label = edge_label(g, true, u);
        centred_text(dl, size, ImVec2(cx, top), style.coordinates, label);
        centred_text(dl, size, ImVec2(cx, bottom), style.coordinates, label);
    }
    for (std::uint8_t v = 0; v < down; ++v) {
        const float cy = g.origin.y + static_cast<float>(v) * s;
        const std::string label = edge_label(g, false, v);
        centred_text(dl, size, ImVec2(left, cy), style.coordinates, label);
        centred_text(dl, size, ImVec2(right, cy), style.coordinates, label);
    }
}

void stones(ImDrawList& dl,
            const game::BoardGeometry& g,
            const BoardStyle& style,
            const game::Board& b) {
    const float s = g.cell;
    const float r = 0.5F * s;
    const float rim = std::max(0.03F * s, 0.75F);
    const game::StoneShadow shadow = geometry::stone_shadow(g);
    const float d = shadow.offset;
    // The toolkit has no blur either: a fainter, wider ring stands in for the shadow's edge.
    const float halo = r + std::min(0.08F * r, shadow.blur);
    // All shadows lie under all stones.
    for (std::uint8_t y = 0; y < g.rows; ++y) {
        for (std::uint8_t x = 0; x < g.columns; ++x) {
            if (b.at({x, y}) == 0)
                continue;
            const ImVec2 c = point_center(g, {x, y});
            dl.AddCircleFilled(ImVec2(c.x + d, c.y + d), r, IM_COL32(0, 0, 0, 60), 32);
            dl.AddCircleFilled(ImVec2(c.x + d, c.y + d), halo, IM_COL32(0, 0, 0, 20), 32);
        }
    }
    for (std::uint8_t y = 0; y < g.rows; ++y) {
        for (std::uint8_t x = 0; x < g.columns; ++x) {
            const auto colour = game::color_of_stone(b.at({x, y}));
            if (!colour)
                continue;
            const ImVec2 c = point_center(g, {x, y});
            const ImU32 fill =
                *colour == game::Color::Black ? style.black_stone : style.white_stone;
            dl.AddCircleFilled(c, r, fill, 32);
            dl.AddCircle(c, r, style.rim, 32, rim);
        }
    }
}

void last_move_marker(ImDrawList& dl,
                      const game::BoardGeometry& g,
                      const BoardStyle& style,
                      const game::Board& b,
                      game::Point p) {
    const ImU32 contrast =
        b.at(p) == game::stone_value(game::Color::Black) ? style.white_stone : style.black_stone;
    dl.AddCircle(point_center(g, p), 0.48F * 0.45F * g.cell, contrast, 32, 0.06F * g.cell);
}

}  // namespace

std::optional<game::BoardGeometry> fit_board(ImVec2 area_min,
                                             ImVec2 area_max,
                                             std::uint8_t columns,
                                             std::uint8_t rows,
                                             const ViewOptions& options) {
    // A quarter turn shows the rows across, so the grid to fit is rows wide.
    const bool across = (options.turns & 1U) != 0;
    auto g =
        game::geometry::fit(game::Rect{area_min.x, area_min.y, area_max.x, area_max.y},
                            across ? rows : columns, across ? columns : rows, options.coordinates);
    if (!g)
        return std::nullopt;
    g->columns = columns;
    g->rows = rows;
    g->mirrored = options.mirrored;
    g->turns = static_cast<std::uint8_t>(options.turns & 3U);
    return g;
}

ImVec2 point_center(const game::BoardGeometry& g, game::Point p) {
    return to_im(geometry::point_center(g, p));
}

std::optional<game::Point> point_at(const game::BoardGeometry& g, ImVec2 pos) {
    return geometry::point_at(g, from_im(pos));
}

std::string column_label(std::uint8_t x) {
    if (x >= game::COLUMN_LETTERS.size())
        return std::to_string(x + 1);
    return std::string(1, game::COLUMN_LETTERS[x]);
}

std::string row_label(std::uint8_t y, std::uint8_t rows) {
    return std::to_string(rows - y);
}

void paint_board(ImDrawList& dl, const BoardPaint& req) {
    const game::BoardGeometry& g = req.geometry;
    board_shadow(dl, g);
    dl.AddRectFilled(rect_min(g), rect_max(g), req.style.board, geometry::corner_radius(g));
    grid_lines(dl, g, req.style);
    for (const auto& p : geometry::star_points(g))
        dl.AddCircleFilled(point_center(g, p), std::max(0.09F * g.cell, 1.5F), req.style.star, 16);
    if (req.coordinates)
        coordinates(dl, g, req.style);
    if (req.board != nullptr) {
        stones(dl, g, req.style, *req.board);
        if (req.last_move && req.board->on_board(*req.last_move))
            last_move_marker(dl, g, req.style, *req.board, *req.last_move);
    }
}

}  // namespace moriv::app::board
