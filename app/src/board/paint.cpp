#include "board/paint.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <variant>

#include "board/lit_stones.h"
#include "fonts/fonts.h"
#include "i18n/board_values.h"
#include "i18n/coordinates.h"
#include "ui/area_draw.h"
#include "ui/kept_shapes.h"

namespace moriv::app::board {
namespace {

namespace geometry = game::geometry;

constexpr ImU32 FIRST_CHOICE = IM_COL32(50, 135, 245, 255);
constexpr ImU32 NO_CLASS_COLOUR = IM_COL32(160, 160, 160, 255);
constexpr ImU32 LOW_VISITS_DOT = IM_COL32(70, 70, 70, 255);
constexpr ImU32 FIGURES = IM_COL32(0, 0, 0, 255);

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

bool contains(const std::vector<game::Point>& points, game::Point p) {
    return std::find(points.begin(), points.end(), p) != points.end();
}

ImU32 stone_colour(const BoardStyle& style, game::Color c) {
    return c == game::Color::Black ? style.black_stone : style.white_stone;
}

// The white stone colour on a black stone, the black stone colour elsewhere.
ImU32 contrast(const BoardStyle& style, const game::Board& b, game::Point p) {
    return b.on_board(p) && b.at(p) == game::stone_value(game::Color::Black) ? style.white_stone
                                                                             : style.black_stone;
}

ImU32 class_colour(const BoardStyle& style, std::uint64_t index) {
    if (style.class_colours.empty())
        return NO_CLASS_COLOUR;
    const std::size_t i = std::min<std::size_t>(index, style.class_colours.size() - 1);
    return style.class_colours[i];
}

float stone_radius(const game::BoardGeometry& g, const BoardStyle& style, bool drop_shadows) {
    if (!drop_shadows || style.stone_look == StoneLook::Flat)
        return 0.48F * g.cell;
    return 0.5F * g.cell;
}

// The interface's smallest text in pixels, at the zoom in force: the board's figures and
// coordinates grow with the interface and are never drawn smaller.
float smallest_text() {
    return fonts::small_size(ImGui::GetFontSize(), fonts::SMALL_TEXT_SIZES[1]);
}

void centred_text(ImDrawList& dl, float size, ImVec2 at, ImU32 col, const std::string& text) {
    ImFont* font = ImGui::GetFont();
    const ImVec2 extent = font->CalcTextSizeA(size, FLT_MAX, 0, text.c_str());
    dl.AddText(font, size, ImVec2(at.x - extent.x * 0.5F, at.y - extent.y * 0.5F), col,
               text.c_str());
}

// Text anchored by its corner: dx -1 right edge at x, +1 left edge at x; dy likewise.
void anchored_text(ImDrawList& dl, float size, ImVec2 at, int dx, int dy, const std::string& s) {
    ImFont* font = ImGui::GetFont();
    const ImVec2 extent = font->CalcTextSizeA(size, FLT_MAX, 0, s.c_str());
    const float x = dx < 0 ? at.x - extent.x : at.x;
    const float y = dy < 0 ? at.y - extent.y : at.y;
    dl.AddText(font, size, ImVec2(x, y), FIGURES, s.c_str());
}

void cross_at(ImDrawList& dl, const game::BoardGeometry& g, game::Point p, ImU32 col) {
    const ImVec2 c = point_center(g, p);
    const float h = 0.52F * 0.48F * g.cell;
    const float width = std::max(0.09F * g.cell, 1.5F);
    dl.AddLine(ImVec2(c.x - h, c.y - h), ImVec2(c.x + h, c.y + h), col, width);
    dl.AddLine(ImVec2(c.x - h, c.y + h), ImVec2(c.x + h, c.y - h), col, width);
}

// The label of the board line shown at a displayed column (along the top and bottom edges) or
// a displayed row (along the left and right edges).
std::string edge_label(const game::BoardGeometry& g, bool along_top, std::uint8_t at) {
    const game::Point p =
        along_top ? geometry::orient_point(g, at, 0) : geometry::orient_point(g, 0, at);
    // The labels read in the coordinate style in effect, as every point name on screen does.
    const bool letter = along_top != turned_across(g);
    const auto style = i18n::coordinates::style();
    return letter ? i18n::coordinates::column_label(style, p.x)
                  : i18n::coordinates::row_label(style, g.rows, p.y);
}

void dead_stones_layer(ImDrawList& dl, const BoardPaint& req) {
    const game::BoardGeometry& g = req.geometry;
    const float r = req.style.stone_look == StoneLook::Flat ? 0.48F * g.cell : 0.5F * g.cell;
    const float rim = std::max(0.03F * g.cell, 0.75F);
    for (const game::Point p : *req.dead_stones) {
        if (!req.board->on_board(p))
            continue;
        const auto c = game::color_of_stone(req.board->at(p));
        if (!c)
            continue;
        const ImVec2 at = point_center(g, p);
        dl.AddCircleFilled(at, r, IM_COL32(0x87, 0x87, 0x87, 255));
        dl.AddCircleFilled(at, r, colour::at_opacity(stone_colour(req.style, *c), 0.6F));
        dl.AddCircle(at, r, req.style.rim, 0, rim);
    }
}

void territory_layer(ImDrawList& dl, const BoardPaint& req) {
    const game::BoardGeometry& g = req.geometry;
    const float half = 0.16F * g.cell;
    const std::vector<game::Point> none;
    const std::vector<game::Point>& dead = req.dead_stones ? *req.dead_stones : none;
    const std::pair<const std::vector<game::Point>*, game::Color> sides[] = {
        {&req.territory->first, game::Color::Black}, {&req.territory->second, game::Color::White}};
    for (const auto& [list, side] : sides) {
        for (const game::Point p : *list) {
            if (contains(dead, p))
                continue;
            const ImVec2 c = point_center(g, p);
            const ImVec2 a(c.x - half, c.y - half);
            const ImVec2 b(c.x + half, c.y + half);
            dl.AddRectFilled(a, b, colour::at_opacity(stone_colour(req.style, side), 0.85F));
            dl.AddRect(a, b, req.style.rim, 0.0F, 0, 1.0F);
        }
    }
}

void dead_crosses(ImDrawList& dl, const BoardPaint& req) {
    for (const game::Point p : *req.dead_stones) {
        ImU32 col = contrast(req.style, *req.board, p);
        if (req.territory != nullptr && !contains(req.territory->first, p) &&
            !contains(req.territory->second, p)) {
            const bool black =
                req.board->on_board(p) && req.board->at(p) == game::stone_value(game::Color::Black);
            col = black ? IM_COL32(0xcd, 0xcd, 0xcd, 255) : IM_COL32(0x5f, 0x5f, 0x5f, 255);
        }
        cross_at(dl, req.geometry, p, col);
    }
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
    return i18n::coordinates::gtp_column_label(x);
}

std::string row_label(std::uint8_t y, std::uint8_t rows) {
    return i18n::coordinates::gtp_row_label(rows, y);
}

float fit_font(ImFont* font, const std::string& text, float size, float limit) {
    const float width = font->CalcTextSizeA(size, FLT_MAX, 0, text.c_str()).x;
    if (width <= limit || width <= 0.0F)
        return size;
    return std::max(size * limit / width, 1.0F);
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

void board_surface(ImDrawList& dl,
                   const game::BoardGeometry& g,
                   const BoardStyle& style,
                   float opacity) {
    dl.AddRectFilled(rect_min(g), rect_max(g), colour::at_opacity(style.board, opacity),
                     geometry::corner_radius(g));
}

void background_image(ImDrawList& dl,
                      const game::BoardGeometry& g,
                      const background::LoadedPicture& picture) {
    const ImVec2 min = rect_min(g);
    const ImVec2 max = rect_max(g);
    area_draw::PictureRange range{ImVec2(0, 0), ImVec2(1, 1)};
    if (picture.tile)
        range = area_draw::picture_range(ImVec2(max.x - min.x, max.y - min.y),
                                         picture.texture.width, picture.texture.height, true);
    if (!(max.x > min.x && max.y > min.y) || !(picture.opacity > 0.0F))
        return;
    dl.AddImageRounded(area_draw::texture_id(picture.texture), min, max, range.min, range.max,
                       area_draw::picture_tint(picture.opacity), geometry::corner_radius(g));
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

void star_points(ImDrawList& dl, const game::BoardGeometry& g, const BoardStyle& style) {
    for (const auto& p : geometry::star_points(g))
        dl.AddCircleFilled(point_center(g, p), std::max(0.09F * g.cell, 1.5F), style.star, 16);
}

void coordinates(ImDrawList& dl, const game::BoardGeometry& g, const BoardStyle& style) {
    const float s = g.cell;
    const float size = std::max(0.32F * s, smallest_text());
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

namespace {

// The points taken (each casts a shadow), and the stones of each side, lit where the side has
// a texture and flat where it has none.
struct StoneCounts {
    std::size_t taken = 0;
    std::array<std::size_t, 2> lit{0, 0};
    std::array<std::size_t, 2> flat{0, 0};
};

StoneCounts stone_counts(const game::Board& b, const std::array<ImTextureID, 2>& lit) {
    const std::span<const std::uint8_t> points = b.points();
    StoneCounts counts;
    counts.taken = static_cast<std::size_t>(
        points.size() - static_cast<std::size_t>(std::count(points.begin(), points.end(), 0)));
    for (const game::Color side : {game::Color::Black, game::Color::White}) {
        const std::size_t k = side == game::Color::White ? 1 : 0;
        const auto count = static_cast<std::size_t>(
            std::count(points.begin(), points.end(), game::stone_value(side)));
        (lit[k] != nullptr ? counts.lit : counts.flat)[k] = count;
    }
    return counts;
}

// The textures of the lit stones of each side, none where the stones are flat.
std::array<ImTextureID, 2> lit_textures(app::stones::StoneTextures* textures,
                                        const BoardStyle& style,
                                        bool drop_shadows) {
    if (textures == nullptr || !drop_shadows || style.stone_look == StoneLook::Flat)
        return {nullptr, nullptr};
    return {textures->texture(style.stone_look, false, style.black_stone),
            textures->texture(style.stone_look, true, style.white_stone)};
}

// The picture over the square of half side `half` about `at`, in the tint.
void picture_at(ImDrawList& dl, ImTextureID id, ImVec2 at, float half, ImU32 tint) {
    dl.AddImage(id, ImVec2(at.x - half, at.y - half), ImVec2(at.x + half, at.y + half),
                ImVec2(0, 0), ImVec2(1, 1), tint);
}

// The window's picture of the shape between the radii, or none.
ImTextureID shape_picture(app::stones::StoneTextures* textures,
                          app::stones::ShapeKind kind,
                          float inner,
                          float outer) {
    if (textures == nullptr || !(outer > 0.0F))
        return nullptr;
    return textures->shape_texture(kind, inner / outer);
}

// Calls `f` with the centre and value of every stone of the value, or of every stone for 0,
// row by row.
template <class F>
void each_stone(const game::BoardGeometry& g, const game::Board& b, std::uint8_t value, F&& f) {
    for (std::uint8_t y = 0; y < g.rows; ++y) {
        for (std::uint8_t x = 0; x < g.columns; ++x) {
            const std::uint8_t v = b.at({x, y});
            if (v != 0 && (value == 0 || v == value))
                f(point_center(g, {x, y}), v);
        }
    }
}

}  // namespace

void stones(ImDrawList& dl,
            const game::BoardGeometry& g,
            const BoardStyle& style,
            const game::Board& b,
            bool drop_shadows) {
    const float r = stone_radius(g, style, drop_shadows);
    const float rim = std::max(0.03F * g.cell, 0.75F);
    // Every stone's discs and rings are alike but for their place: each is tessellated once,
    // about the origin, and moved to each stone (a full board is hundreds of circles a frame).
    const auto shape = [&dl](const std::function<void(ImDrawList&)>& draw) {
        return ui::KeptShapes::shape_of(dl, draw);
    };
    const auto put = [&dl](const ui::KeptShapes::Shape& s, ImVec2 at) {
        ui::KeptShapes::draw(dl, s, at);
    };
    // Shaded stones for the worn and glossy looks on a board with shadows; flat discs for the
    // flat look, on small boards, and wherever the window has no texture for the stone.
    app::stones::StoneTextures* textures = app::stones::current_textures();
    const std::array<ImTextureID, 2> lit = lit_textures(textures, style, drop_shadows);
    const auto [taken, lit_stones, flat_stones] = stone_counts(b, lit);
    const std::size_t all_lit = lit_stones[0] + lit_stones[1];
    const std::size_t all_flat = flat_stones[0] + flat_stones[1];
    // The shapes the stones need, then room in the list for all their copies at once: a full
    // board after an empty one would otherwise grow the list step by step, each step copying
    // all it holds.
    const ImU32 lit_rim = colour::at_opacity(style.rim, 0.4F);
    std::optional<ui::KeptShapes::Shape> faint;
    std::optional<ui::KeptShapes::Shape> dark;
    std::optional<ui::KeptShapes::Shape> lit_ring;
    std::array<std::optional<ui::KeptShapes::Shape>, 2> discs;
    std::optional<ui::KeptShapes::Shape> flat_ring;
    std::size_t vertices = 0;
    std::size_t indices = 0;
    const auto copies = [&](const ui::KeptShapes::Shape& s, std::size_t count) {
        vertices += count * s.vertices.size();
        indices += count * s.indices.size();
    };
    const auto quads = [&](std::size_t count) {
        vertices += 4 * count;
        indices += 6 * count;
    };
    const game::StoneShadow shadow = drop_shadows ? geometry::stone_shadow(g) : game::StoneShadow{};
    // The toolkit has no blur: a fainter, wider disc stands in for the shadow's soft edge.
    const float halo = r + std::min(0.08F * r, shadow.blur);
    // Where the window makes them, the shadow's two discs and the lit stones' rim are pictures
    // of their own, each a quad as the stones are, for the hundreds of triangles each disc or
    // ring is otherwise (its edge smoothed by a fringe of its own).
    const bool shadows = drop_shadows && taken > 0;
    // The toolkit draws a circle half a pixel inside its radius, its edge smoothed across that
    // line; the pictures' edges lie where its would.
    const float shadow_side = halo - 0.5F;
    const float rim_side = r - 0.5F;
    ImTextureID shadow_picture =
        shadows ? shape_picture(textures, app::stones::ShapeKind::Shadow, r - 0.5F, shadow_side)
                : nullptr;
    ImTextureID rim_picture =
        all_lit > 0 ? shape_picture(textures, app::stones::ShapeKind::Rim, rim_side - rim, rim_side)
                    : nullptr;
    // Each lit stone's image a quad, and each picture of a shadow or rim.
    quads(all_lit + (shadow_picture != nullptr ? taken : 0) +
          (rim_picture != nullptr ? all_lit : 0));
    if (shadows && shadow_picture == nullptr) {
        faint = shape(
            [&](ImDrawList& l) { l.AddCircleFilled(ImVec2(0, 0), halo, IM_COL32(0, 0, 0, 20)); });
        dark = shape(
            [&](ImDrawList& l) { l.AddCircleFilled(ImVec2(0, 0), r, IM_COL32(0, 0, 0, 60)); });
        copies(*faint, taken);
        copies(*dark, taken);
    }
    if (all_lit > 0 && rim_picture == nullptr) {
        lit_ring = shape(
            [&](ImDrawList& l) { l.AddCircle(ImVec2(0, 0), r - rim / 2.0F, lit_rim, 0, rim); });
        copies(*lit_ring, all_lit);
    }
    for (const game::Color side : {game::Color::Black, game::Color::White}) {
        const std::size_t k = side == game::Color::White ? 1 : 0;
        if (flat_stones[k] == 0)
            continue;
        discs[k] = shape(
            [&](ImDrawList& l) { l.AddCircleFilled(ImVec2(0, 0), r, stone_colour(style, side)); });
        copies(*discs[k], flat_stones[k]);
    }
    if (all_flat > 0) {
        flat_ring = shape([&](ImDrawList& l) { l.AddCircle(ImVec2(0, 0), r, style.rim, 0, rim); });
        copies(*flat_ring, all_flat);
    }
    ui::KeptShapes::make_room(dl, vertices, indices);
    if (shadows) {
        // All shadows lie under all stones.
        each_stone(g, b, 0, [&](ImVec2 c, std::uint8_t) {
            const ImVec2 at(c.x + shadow.offset, c.y + shadow.offset);
            if (shadow_picture == nullptr) {
                put(*faint, at);
                put(*dark, at);
                return;
            }
            picture_at(dl, shadow_picture, at, shadow_side, IM_COL32(0, 0, 0, 255));
        });
    }
    // Stones never overlap, so their order changes no pixel: the images of one texture go one
    // after another (one draw command for each run), then the rims and any flat stones.
    for (const game::Color side : {game::Color::Black, game::Color::White}) {
        if (ImTextureID id = lit[side == game::Color::White ? 1 : 0]; id != nullptr) {
            each_stone(g, b, game::stone_value(side),
                       [&](ImVec2 at, std::uint8_t) { picture_at(dl, id, at, r, IM_COL32_WHITE); });
        }
    }
    // The lit stones' rim, the flat stones' discs and their rim.
    each_stone(g, b, 0, [&](ImVec2 at, std::uint8_t v) {
        const std::size_t side = v == game::stone_value(game::Color::White) ? 1 : 0;
        if (lit[side] == nullptr) {
            put(*discs[side], at);
            put(*flat_ring, at);
        } else if (rim_picture != nullptr) {
            picture_at(dl, rim_picture, at, rim_side, lit_rim);
        } else {
            put(*lit_ring, at);
        }
    });
}

void numbered_stone(ImDrawList& dl,
                    const game::BoardGeometry& g,
                    const BoardStyle& style,
                    game::Color colour,
                    game::Point p,
                    std::uint32_t number) {
    const float s = g.cell;
    const bool flat = style.stone_look == StoneLook::Flat;
    const float r = flat ? 0.48F * s : 0.5F * s;
    const float w = std::max(0.09F * s, 2.0F);
    const ImVec2 c = point_center(g, p);
    const bool white = colour == game::Color::White;
    const ImU32 own = stone_colour(style, colour);
    const ImU32 other = stone_colour(style, white ? game::Color::Black : game::Color::White);
    if (flat || !app::stones::lit_stone_texture(dl, c, r, style.stone_look, white, own, 0.0F, 0))
        dl.AddCircleFilled(c, r, own);
    dl.AddCircle(c, r - w / 2.0F, other, 0, w);
    const std::string text = std::to_string(number);
    centred_text(dl, fit_font(ImGui::GetFont(), text, std::max(0.45F * s, 9.0F), (r - w) * 1.7F), c,
                 other, text);
}

namespace {

double luminance(ImU32 c) {
    const auto channel = [c](int shift) {
        return static_cast<double>((c >> shift) & 0xFFU);
    };
    return (0.2126 * channel(IM_COL32_R_SHIFT) + 0.7152 * channel(IM_COL32_G_SHIFT) +
            0.0722 * channel(IM_COL32_B_SHIFT)) /
           255.0;
}

}  // namespace

ImU32 contrast_colour(ImU32 colour, ImU32 background, ImU32 fallback) {
    constexpr double ENOUGH = 0.35;
    const double lc = luminance(colour);
    const double lb = luminance(background);
    const double lf = luminance(fallback);
    if (std::abs(lc - lb) >= ENOUGH)
        return colour;
    if (lf == lc)
        return fallback | IM_COL32_A_MASK;
    // Towards the fallback's side of the background, until the difference is enough.
    const double wanted = lb <= lf ? ENOUGH : -ENOUGH;
    const double t = std::clamp((wanted - (lc - lb)) / (lf - lc), 0.0, 1.0);
    const auto mix = [&](int shift) {
        const double a = static_cast<double>((colour >> shift) & 0xFFU);
        const double b = static_cast<double>((fallback >> shift) & 0xFFU);
        return static_cast<int>(std::lround(a + (b - a) * t));
    };
    return IM_COL32(mix(IM_COL32_R_SHIFT), mix(IM_COL32_G_SHIFT), mix(IM_COL32_B_SHIFT), 255);
}

void numbers(ImDrawList& dl,
             const game::BoardGeometry& g,
             const BoardStyle& style,
             const game::Board& b,
             const std::vector<std::pair<game::Point, std::uint32_t>>& list,
             int number_style) {
    static constexpr ImU32 FIRST_FIVE[] = {
        IM_COL32(0xe0, 0x30, 0xa9, 255), IM_COL32(0x71, 0x2c, 0xaf, 255),
        IM_COL32(0x35, 0x46, 0xa1, 255), IM_COL32(0x02, 0x6b, 0x09, 255),
        IM_COL32(0x90, 0x8b, 0x00, 255)};
    const float size =
        number_style == 0 ? std::max(0.4F * g.cell, 8.0F) : std::max(0.5F * g.cell, 9.0F);
    for (const auto& [p, n] : list) {
        ImU32 col = contrast(style, b, p);
        if (number_style == 2 && n >= 1 && n <= 5) {
            const std::uint8_t under = b.on_board(p) ? b.at(p) : 0;
            const ImU32 background =
                under == game::stone_value(game::Color::Black)   ? style.black_stone
                : under == game::stone_value(game::Color::White) ? style.white_stone
                                                                 : style.board;
            col = contrast_colour(FIRST_FIVE[n - 1], background, col);
        }
        centred_text(dl, size, point_center(g, p), col, std::to_string(n));
    }
}

void last_move_marker(ImDrawList& dl,
                      const game::BoardGeometry& g,
                      const BoardStyle& style,
                      const game::Board& b,
                      game::Point p,
                      NumberInfo info) {
    const float s = g.cell;
    const ImVec2 c = point_center(g, p);
    auto ring_mark = [&]() {
        dl.AddCircle(c, 0.48F * 0.45F * s, contrast(style, b, p), 0, 0.06F * s);
    };
    switch (style.last_move_mark) {
        case LastMoveMark::Ring:
            ring_mark();
            return;
        case LastMoveMark::CornerFlag: {
            const float o = 0.48F * s + std::max(0.03F * s, 0.75F);
            const bool white = b.at(p) == game::stone_value(game::Color::White);
            const ImU32 col =
                white ? IM_COL32(0x28, 0x6e, 0xe6, 255) : IM_COL32(0xde, 0x28, 0x28, 255);
            dl.AddTriangleFilled(ImVec2(c.x - o, c.y - o), ImVec2(c.x + 0.1F * o, c.y - o),
                                 ImVec2(c.x - o, c.y + 0.1F * o), col);
            return;
        }
        case LastMoveMark::Number:
            if (!info.present)
                ring_mark();
            else if (!info.numbers_shown)
                numbers(dl, g, style, b, {{p, info.number}}, 0);
            return;
        case LastMoveMark::None:
            return;
    }
}

void crosses(ImDrawList& dl,
             const game::BoardGeometry& g,
             const BoardStyle& style,
             const game::Board& b,
             const std::vector<game::Point>& points) {
    for (const game::Point p : points)
        cross_at(dl, g, p, contrast(style, b, p));
}

void shade_drawings(ImDrawList& dl,
                    const game::BoardGeometry& g,
                    const std::vector<game::Drawing>& drawings) {
    for (const game::Drawing& d : drawings) {
        const auto* shade = std::get_if<game::shape::Shade>(&d.shape);
        if (shade == nullptr)
            continue;
        const ImVec2 a = to_im(geometry::to_screen(g, {shade->corner.x, shade->corner.y}));
        const ImVec2 b = to_im(geometry::to_screen(g, {shade->opposite.x, shade->opposite.y}));
        dl.AddRectFilled(ImVec2(std::min(a.x, b.x), std::min(a.y, b.y)),
                         ImVec2(std::max(a.x, b.x), std::max(a.y, b.y)),
                         IM_COL32(d.color.r, d.color.g, d.color.b, 135));
    }
}

void overlay_cells(ImDrawList& dl, const game::BoardGeometry& g, const PointOverlay& overlay) {
    const float half = 0.5F * g.cell;
    for (const ShadedPoint& cell : overlay.cells) {
        const ImVec2 c = point_center(g, cell.point);
        dl.AddRectFilled(ImVec2(c.x - half, c.y - half), ImVec2(c.x + half, c.y + half),
                         cell.colour);
    }
}

void overlay_weights(ImDrawList& dl,
                     const game::BoardGeometry& g,
                     const BoardStyle& style,
                     const PointOverlay& overlay) {
    const float m = std::isfinite(overlay.max_weight) && overlay.max_weight > 0.001F
                        ? overlay.max_weight
                        : 0.001F;
    for (const WeightedPoint& wp : overlay.weights) {
        if (!std::isfinite(wp.weight) || wp.weight < 0.001F)
            continue;
        const float k = std::sqrt(std::min(1.0F, wp.weight / m));
        const float side = (0.68F * k + 0.18F) * g.cell;
        const long alpha = std::clamp(std::lround(150.0F * k + 40.0F), 0L, 255L);
        const float rounding = static_cast<float>(std::clamp(std::lround(0.2F * side), 0L, 255L));
        const ImVec2 c = point_center(g, wp.point);
        dl.AddRectFilled(ImVec2(c.x - side / 2, c.y - side / 2),
                         ImVec2(c.x + side / 2, c.y + side / 2),
                         colour::rgb_at_alpha(style.policy, alpha), rounding);
    }
}

void ring(ImDrawList& dl, const game::BoardGeometry& g, game::Point p) {
    const float s = g.cell;
    const ImVec2 c = point_center(g, p);
    const float f = std::clamp(0.08F * s, 2.0F, 4.0F);
    const float inner = 0.48F * s + f / 2;
    const float outer = inner + 0.16F * s;
    constexpr int SEGMENTS = 48;
    const ImU32 in_col = IM_COL32(50, 135, 245, 153);
    const ImU32 out_col = IM_COL32(50, 135, 245, 0);
    const ImVec2 uv = ImGui::GetFontTexUvWhitePixel();
    dl.PrimReserve(SEGMENTS * 6, SEGMENTS * 2);
    const auto base = static_cast<ImDrawIdx>(dl._VtxCurrentIdx);
    for (int i = 0; i < SEGMENTS; ++i) {
        const float angle = static_cast<float>(i) * 2.0F * 3.14159265358979F / SEGMENTS;
        const float cx = std::cos(angle);
        const float sy = std::sin(angle);
        dl.PrimWriteVtx(ImVec2(c.x + cx * inner, c.y + sy * inner), uv, in_col);
        dl.PrimWriteVtx(ImVec2(c.x + cx * outer, c.y + sy * outer), uv, out_col);
    }
    for (int k = 0; k < SEGMENTS; ++k) {
        const auto i0 = static_cast<ImDrawIdx>(base + 2 * k);
        const auto o0 = static_cast<ImDrawIdx>(i0 + 1);
        const auto i1 = static_cast<ImDrawIdx>(base + 2 * ((k + 1) % SEGMENTS));
        const auto o1 = static_cast<ImDrawIdx>(i1 + 1);
        dl.PrimWriteIdx(i0);
        dl.PrimWriteIdx(o0);
        dl.PrimWriteIdx(i1);
        dl.PrimWriteIdx(i1);
        dl.PrimWriteIdx(o0);
        dl.PrimWriteIdx(o1);
    }
    dl.AddCircle(c, inner, IM_COL32(0x32, 0x87, 0xf5, 255), 0, f);
}

void play_marker(ImDrawList& dl, ImVec2 centre, float size) {
    const float h = 0.13F * size;
    const float e = 2.0F * h / std::sqrt(3.0F);
    const ImVec2 corners[] = {ImVec2(centre.x, centre.y - e),
                              ImVec2(centre.x + h, centre.y + e / 2),
                              ImVec2(centre.x - h, centre.y + e / 2)};
    dl.AddPolyline(corners, 3, IM_COL32(0, 0, 0, 255), ImDrawFlags_Closed,
                   std::max(0.05F * size, 2.0F));
}

void variation_letters(ImDrawList& dl,
                       const game::BoardGeometry& g,
                       const BoardStyle& style,
                       const std::vector<NextMoveHint>& hints,
                       const std::vector<game::Point>& excluded) {
    for (const NextMoveHint& hint : hints) {
        if (contains(excluded, hint.point))
            continue;
        const ImVec2 c = point_center(g, hint.point);
        dl.AddCircleFilled(c, 0.48F * 0.8F * g.cell,
                           colour::at_opacity(stone_colour(style, hint.colour), 0.55F));
        if (hint.label) {
            const game::Color other =
                hint.colour == game::Color::Black ? game::Color::White : game::Color::Black;
            centred_text(dl, std::max(0.5F * g.cell, 9.0F), c, stone_colour(style, other),
                         *hint.label);
        }
    }
}

namespace {

bool plays_at(const review::ClassifiedCandidate& c, game::Point p) {
    return c.mv.point() && *c.mv.point() == p;
}

void paint_loss_dots(ImDrawList& dl, const BoardPaint& req, const CandidateOverlay& ov) {
    if (!ov.eval_dots)
        return;
    const game::BoardGeometry& g = req.geometry;
    for (const LossDot& dot : ov.loss_dots) {
        const ImVec2 c = point_center(g, dot.point);
        dl.AddCircleFilled(c, dot.radius * g.cell, class_colour(req.style, dot.class_index));
        dl.AddCircle(c, dot.radius * g.cell, req.style.rim, 0, 1.0F);
    }
}

// The next move, unless a mark stands there or a candidate's marker carries it.
void next_move_marker(ImDrawList& dl, const BoardPaint& req, const CandidateOverlay& ov) {
    if (!ov.next_move || contains(ov.marked, ov.next_move->point))
        return;
    const game::Point p = ov.next_move->point;
    const float s = req.geometry.cell;
    const bool empty = req.board == nullptr || !req.board->on_board(p) || req.board->at(p) == 0;
    const bool candidate_there =
        std::any_of(ov.candidates.begin(), ov.candidates.end(),
                    [&](const review::ClassifiedCandidate& c) { return plays_at(c, p); });
    if (empty && !candidate_there) {
        const ImVec2 c = point_center(req.geometry, p);
        dl.AddCircle(c, 0.44F * s, stone_colour(req.style, ov.next_move->colour), 0, 0.08F * s);
        play_marker(dl, ImVec2(c.x, c.y + 0.16F * s), s);
    }
}

// The mean visits of the candidates drawn as full markers, which fade the others.
double full_marker_mean(const CandidateOverlay& ov) {
    double visit_total = 0.0;
    std::size_t counted = 0;
    for (const review::ClassifiedCandidate& c : ov.candidates) {
        if (!c.mv.point())
            continue;
        const bool at_next = ov.next_move && plays_at(c, ov.next_move->point);
        if (c.visits >= ov.low_visits || c.order == 0 || at_next) {
            visit_total += c.visits;
            ++counted;
        }
    }
    return counted == 0 ? 0.0 : visit_total / static_cast<double>(counted);
}

// A corner's text, kept until every marker is drawn so that no marker covers it.
struct CornerText {
    ImVec2 at;
    int dx;
    int dy;
    std::string text;
};

// Lines through the middle of a marker: text, the play marker, or the letter.
enum class LineKind { Text, PlayMarker, Letter };

struct MarkerLine {
    LineKind kind;
    std::string text;
};

// What the steps of one candidate's marker share.
struct MarkerPaint {
    ImDrawList& dl;
    const BoardStyle& style;
    const CandidateOverlay& ov;
    float s = 0.0F;
    float radius = 0.0F;
    double mean = 0.0;
    float min_opacity = 0.0F;
    ImFont* font = nullptr;
};

// A candidate of few visits is a small dot, more opaque the more visits it has.
void low_visits_dot(const MarkerPaint& m, const review::ClassifiedCandidate& c, ImVec2 centre) {
    const double low = m.ov.low_visits;
    const long alpha =
        low >= 2 ? std::lround(static_cast<double>(c.visits) / low * 150.0 + 40.0) : 190L;
    m.dl.AddCircleFilled(centre, 0.1F * m.s, colour::rgb_at_alpha(LOW_VISITS_DOT, alpha));
}

// The marker's disc, faded by its visits against the mean, and its rim; the next move's rim is
// its stone's colour.
void marker_disc(const MarkerPaint& m,
                 const review::ClassifiedCandidate& c,
                 ImVec2 centre,
                 bool next_candidate) {
    const float a =
        m.mean <= 0.0 ? 1.0F
                      : static_cast<float>(std::min(static_cast<double>(c.visits) / m.mean, 1.0)) *
                                (1.0F - m.min_opacity) +
                            m.min_opacity;
    const BoardStyle& style = m.style;
    const ImU32 fill = c.order == 0 ? FIRST_CHOICE : class_colour(style, c.class_index);
    // The backdrop hides the grid under the marker.
    const float w = 1.0F - std::pow(1.0F - a, 3.0F);
    m.dl.AddCircleFilled(
        centre, m.radius,
        colour::with_alpha(style.board, static_cast<int>(std::lround(
                                            colour::channel(style.board, IM_COL32_A_SHIFT) * w))));
    m.dl.AddCircleFilled(centre, m.radius, colour::at_opacity(fill, a));
    if (next_candidate) {
        m.dl.AddCircle(centre, 0.44F * m.s,
                       colour::at_opacity(stone_colour(style, m.ov.next_move->colour), a), 0,
                       0.08F * m.s);
    } else {
        m.dl.AddCircle(centre, m.radius, colour::at_opacity(style.rim, a), 0, 0.03F * m.s);
    }
}

// The branch starting here lends the marker its letter.
std::optional<std::string> letter_of_branch(const CandidateOverlay& ov,
                                            game::Point p,
                                            std::vector<game::Point>& lettered) {
    if (!ov.variation_letters)
        return std::nullopt;
    for (const NextMoveHint& hint : ov.hints) {
        if (hint.point == p) {
            lettered.push_back(p);
            return hint.label;
        }
    }
    return std::nullopt;
}

void add_corner_texts(const MarkerPaint& m,
                      const review::ClassifiedCandidate& c,
                      ImVec2 centre,
                      std::vector<CornerText>& corners) {
    const CandidateOverlay& ov = m.ov;
    const float corner_offset = m.radius / std::sqrt(2.0F) + 0.02F * m.s;
    const std::pair<TextField, std::pair<int, int>> corner_slots[] = {
        {ov.text.top_left, {-1, -1}},
        {ov.text.top_right, {1, -1}},
        {ov.text.bottom_left, {-1, 1}},
        {ov.text.bottom_right, {1, 1}}};
    for (const auto& [field, dir] : corner_slots) {
        std::string text = i18n::format_board_value(c, field, ov.visit_sum);
        if (text.empty())
            continue;
        corners.push_back({ImVec2(centre.x + static_cast<float>(dir.first) * corner_offset,
                                  centre.y + static_cast<float>(dir.second) * corner_offset),
                           -dir.first, dir.second, std::move(text)});
    }
}

// Up to three lines: the chosen texts, the play marker on the next move's second line, and a
// letter in place of all but the first text.
std::vector<MarkerLine> marker_lines(const CandidateOverlay& ov,
                                     const review::ClassifiedCandidate& c,
                                     bool next_candidate,
                                     const std::optional<std::string>& letter) {
    std::vector<MarkerLine> lines;
    const TextField slots[] = {ov.text.line1, ov.text.line2, ov.text.line3};
    for (int i = 0; i < 3 && lines.size() < 3; ++i) {
        if (i == 1 && next_candidate) {
            lines.push_back({LineKind::PlayMarker, {}});
            continue;
        }
        if (letter.has_value() && i > 0)
            continue;
        std::string text = i18n::format_board_value(c, slots[i], ov.visit_sum);
        if (!text.empty())
            lines.push_back({LineKind::Text, std::move(text)});
    }
    if (letter && lines.size() < 3)
        lines.push_back({LineKind::Letter, *letter});
    return lines;
}

// Where the lines of a marker of n lines lie, as offsets of their centres below the marker's
// centre in units of the cell.
constexpr float LINE_OFFSETS[3][3] = {
    {0.0F, 0.0F, 0.0F}, {-0.14F, 0.19F, 0.0F}, {-0.21F, 0.02F, 0.24F}};

// The size a line of n lines asks for at place i, in units of the cell.
float wanted_line_size(LineKind kind, std::size_t n, std::size_t i) {
    if (kind == LineKind::Letter || (n == 2 && i == 0))
        return 0.34F;
    if (n == 1)
        return 0.36F;
    if (n == 2)
        return 0.27F;
    return i == 0 ? 0.29F : 0.24F;
}

// The largest size up to `wanted` at which the text stands inside the disc: as wide as the
// disc's chord at the height of its glyphs (which reach 0.35 of the size either side of the
// line's centre), and no higher than halfway to the neighbouring lines' centres.
float size_in_disc(
    ImFont* font, const std::string& text, float wanted, float offset, float radius, float room) {
    const float per_size = font->CalcTextSizeA(1.0F, FLT_MAX, 0, text.c_str()).x;
    const auto fits = [&](float size) {
        const float rise = size * 0.35F + std::fabs(offset);
        const float chord = 2.0F * 0.95F * std::sqrt(std::max(radius * radius - rise * rise, 0.0F));
        return size * per_size <= chord && size * 0.35F <= room;
    };
    if (fits(wanted))
        return wanted;
    // Both bounds only tighten as the size grows, so the fitting sizes are an interval from 0.
    float lo = 0.0F;
    float hi = wanted;
    for (int step = 0; step < 24; ++step) {
        const float mid = 0.5F * (lo + hi);
        (fits(mid) ? lo : hi) = mid;
    }
    return std::max(lo, 1.0F);
}

// The lines' sizes at their places: each as large as its place asks, never below the smallest
// text, unless the disc cannot hold it even then.
std::vector<float> line_sizes(const MarkerPaint& m, const std::vector<MarkerLine>& lines) {
    const std::size_t n = lines.size();
    const float least = smallest_text();
    std::vector<float> sizes(n, 0.0F);
    for (std::size_t i = 0; i < n; ++i) {
        if (lines[i].kind == LineKind::PlayMarker)
            continue;
        const float offset = LINE_OFFSETS[n - 1][i] * m.s;
        float room = FLT_MAX;
        if (i > 0)
            room = std::min(room, 0.5F * (LINE_OFFSETS[n - 1][i] - LINE_OFFSETS[n - 1][i - 1]));
        if (i + 1 < n)
            room = std::min(room, 0.5F * (LINE_OFFSETS[n - 1][i + 1] - LINE_OFFSETS[n - 1][i]));
        const float wanted = std::max(wanted_line_size(lines[i].kind, n, i) * m.s, least);
        sizes[i] = size_in_disc(m.font, lines[i].text, wanted, offset, m.radius,
                                room == FLT_MAX ? FLT_MAX : room * m.s);
    }
    return sizes;
}

// The lines stacked about the centre, each as large as its place allows inside the disc. Where
// the disc is too small for all of them at the smallest text (a small board at a large
// interface scale), the later figures are left out, down to one: fewer figures that can be
// read beat more that run over the disc or into each other.
void paint_marker_lines(const MarkerPaint& m, ImVec2 centre, std::vector<MarkerLine> lines) {
    const float least = smallest_text();
    std::vector<float> sizes = line_sizes(m, lines);
    while (true) {
        std::size_t texts = 0;
        std::optional<std::size_t> last_text;
        bool all_fit = true;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].kind != LineKind::Text)
                continue;
            ++texts;
            last_text = i;
            all_fit = all_fit && sizes[i] >= least - 0.01F;
        }
        if (all_fit || texts < 2)
            break;
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(*last_text));
        sizes = line_sizes(m, lines);
    }
    const std::size_t n = lines.size();
    for (std::size_t i = 0; i < n; ++i) {
        const ImVec2 at(centre.x, centre.y + LINE_OFFSETS[n - 1][i] * m.s);
        if (lines[i].kind == LineKind::PlayMarker)
            play_marker(m.dl, at, m.s);
        else
            centred_text(m.dl, sizes[i], at, FIGURES, lines[i].text);
    }
}

// One candidate's marker: a dot for few visits, else the disc with its lines, its corner texts
// kept for later.
void candidate_marker(const MarkerPaint& m,
                      const game::BoardGeometry& g,
                      const review::ClassifiedCandidate& c,
                      std::vector<CornerText>& corners,
                      std::vector<game::Point>& lettered) {
    const CandidateOverlay& ov = m.ov;
    if (!c.mv.point() || contains(ov.marked, *c.mv.point()))
        return;
    const game::Point p = *c.mv.point();
    const ImVec2 centre = point_center(g, p);
    const bool next_candidate = ov.next_move && ov.next_move->point == p;
    if (!next_candidate && c.visits < ov.low_visits && c.order != 0) {
        low_visits_dot(m, c, centre);
        return;
    }
    marker_disc(m, c, centre, next_candidate);
    const std::optional<std::string> letter = letter_of_branch(ov, p, lettered);
    add_corner_texts(m, c, centre, corners);
    paint_marker_lines(m, centre, marker_lines(ov, c, next_candidate, letter));
}

}  // namespace

std::vector<game::Point> loss_markers(ImDrawList& dl,
                                      const BoardPaint& req,
                                      const CandidateOverlay& ov) {
    const game::BoardGeometry& g = req.geometry;
    const float s = g.cell;
    std::vector<game::Point> lettered;
    paint_loss_dots(dl, req, ov);
    next_move_marker(dl, req, ov);
    // Each ring is a picture of its own where the window makes them: two triangles for the
    // hundreds of a smoothed stroke, in a list that changes every frame while the halos move.
    // The picture's edge lies where the stroke's would, half a pixel inside its radius.
    const float ring_radius = 0.55F * s;
    const float ring_width = 0.06F * s;
    const float ring_side = ring_radius + ring_width / 2.0F - 0.5F;
    ImTextureID ring_picture = ov.rings.empty() ? nullptr
                                                : shape_picture(app::stones::current_textures(),
                                                                app::stones::ShapeKind::Rim,
                                                                ring_side - ring_width, ring_side);
    for (const Ring& r : ov.rings) {
        if (ring_picture != nullptr)
            picture_at(dl, ring_picture, point_center(g, r.point), ring_side, r.colour);
        else
            dl.AddCircle(point_center(g, r.point), ring_radius, r.colour, 0, ring_width);
    }

    // Candidates: faded by their visits against the mean of the full markers.
    const MarkerPaint m{dl,
                        req.style,
                        ov,
                        s,
                        0.48F * s,
                        full_marker_mean(ov),
                        std::clamp(ov.min_opacity, 0.0F, 1.0F),
                        ImGui::GetFont()};
    std::vector<CornerText> corners;
    for (const review::ClassifiedCandidate& c : ov.candidates)
        candidate_marker(m, g, c, corners, lettered);

    const float corner_size = std::max(0.2F * s, 7.0F);
    for (const CornerText& t : corners)
        anchored_text(dl, corner_size, t.at, t.dx, t.dy, t.text);

    if (ov.next_move)
        lettered.push_back(ov.next_move->point);
    return lettered;
}

const review::ClassifiedCandidate* previewed_candidate(const CandidateOverlay& ov,
                                                       game::Point p,
                                                       bool next_move_shown) {
    const bool next_here = next_move_shown && ov.next_move && ov.next_move->point == p;
    for (const review::ClassifiedCandidate& c : ov.candidates) {
        if (!c.mv.point() || *c.mv.point() != p || c.pv.empty())
            continue;
        if (next_here || c.order == 0 || c.visits >= ov.low_visits)
            return &c;
    }
    return nullptr;
}

void paint_board(ImDrawList& dl, const BoardPaint& req) {
    const game::BoardGeometry& g = req.geometry;
    board_shadow(dl, g);
    if (req.background_picture)
        background_image(dl, g, *req.background_picture);
    else
        board_surface(dl, g, req.style, req.background_opacity);
    if (req.overlay != nullptr)
        overlay_cells(dl, g, *req.overlay);
    if (req.drawings != nullptr)
        shade_drawings(dl, g, *req.drawings);
    grid_lines(dl, g, req.style);
    star_points(dl, g, req.style);
    if (req.coordinates)
        coordinates(dl, g, req.style);
    if (req.overlay != nullptr)
        overlay_weights(dl, g, req.style, *req.overlay);
    if (req.board != nullptr) {
        const game::Board& b = *req.board;
        stones(dl, g, req.style, b, true);
        if (req.dead_stones != nullptr)
            dead_stones_layer(dl, req);
        if (req.territory != nullptr)
            territory_layer(dl, req);
        if (req.dead_stones != nullptr)
            dead_crosses(dl, req);
        if (req.numbers != nullptr)
            numbers(dl, g, req.style, b, *req.numbers, 0);
        if (req.last_move_marker && req.last_move && b.on_board(*req.last_move))
            last_move_marker(dl, g, req.style, b, *req.last_move,
                             NumberInfo{true, req.last_move_number, req.numbers_shown});
        if (req.overlay != nullptr)
            crosses(dl, g, req.style, b, req.overlay->crosses);
    }
}

void paint_position(ImDrawList& dl,
                    const game::BoardGeometry& g,
                    const BoardStyle& style,
                    const game::Board& b,
                    std::optional<game::Point> last_move,
                    std::optional<std::uint32_t> last_move_number) {
    const bool shadows = g.cell >= 8.0F;
    if (shadows)
        board_shadow(dl, g);
    board_surface(dl, g, style, 1.0F);
    grid_lines(dl, g, style);
    star_points(dl, g, style);
    stones(dl, g, style, b, shadows);
    if (last_move && b.on_board(*last_move))
        last_move_marker(
            dl, g, style, b, *last_move,
            NumberInfo{last_move_number.has_value(), last_move_number.value_or(0), false});
}

void paint_base_board(ImDrawList& dl,
                      const game::BoardGeometry& g,
                      const BoardStyle& style,
                      float background_opacity,
                      bool coordinates_shown,
                      const BaseBoard& content) {
    board_surface(dl, g, style, background_opacity);
    if (!content.shaded.empty()) {
        PointOverlay cells;
        cells.cells = content.shaded;
        overlay_cells(dl, g, cells);
    }
    grid_lines(dl, g, style);
    star_points(dl, g, style);
    if (coordinates_shown)
        coordinates(dl, g, style);
    if (content.board == nullptr)
        return;
    stones(dl, g, style, *content.board, true);
    crosses(dl, g, style, *content.board, content.crosses);
    numbers(dl, g, style, *content.board, content.numbers, content.number_style);
}

void paint_view(ImDrawList& dl, const BoardPaint& req, const BoardView& view) {
    paint_board(dl, req);
    std::vector<game::Point> lettered;
    if (view.candidates)
        lettered = loss_markers(dl, req, *view.candidates);
    if (view.options.variation_letters)
        variation_letters(dl, req.geometry, req.style, view.hints, lettered);
}

}  // namespace moriv::app::board
