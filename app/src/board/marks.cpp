/*
 * Converts marks, drawings and the notice from board coordinates to screen pixels and adds them to
 * the draw list. Whole points and fractional drawing positions have separate converters, and line
 * widths and most text sizes are fractions of the cell with a floor in pixels, so they stay
 * visible on small boards. Marks choose their colour from the stone beneath them, so the board
 * passed in has to be the position on display. The notice takes two steps: text_label measures and
 * places it, then board_notice paints that result, and both need the same current font.
 */
#include "board/marks.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <variant>

namespace moriv::app::board {
namespace {

namespace geometry = game::geometry;

ImVec2 screen_of(const game::BoardGeometry& g, game::DrawPoint p) {
    const game::Vec2 v = geometry::to_screen(g, game::Vec2{p.x, p.y});
    return ImVec2(v.x, v.y);
}

ImVec2 mark_centre(const game::BoardGeometry& g, game::Point p) {
    const game::Vec2 v = geometry::point_center(g, p);
    return ImVec2(v.x, v.y);
}

ImU32 rgb(game::Rgb c) {
    return IM_COL32(c.r, c.g, c.b, 255);
}

// Characters, not bytes: UTF-8 continuation bytes do not count.
std::size_t characters(const std::string& text) {
    // Continuation bytes have the form 10xxxxxx. The letter é is stored as C3 A9: C3 counts and A9
    // does not, giving 1. A base letter followed by a separate combining accent still counts as 2.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U;
    }));
}

// `at` is the middle of the text, while AddText wants its top left corner, hence the shift by half
// the measured extent.
void centred(ImDrawList& dl, float size, ImVec2 at, ImU32 col, const std::string& text) {
    ImFont* font = ImGui::GetFont();
    const ImVec2 extent = font->CalcTextSizeA(size, FLT_MAX, 0, text.c_str());
    dl.AddText(font, size, ImVec2(at.x - extent.x * 0.5F, at.y - extent.y * 0.5F), col,
               text.c_str());
}

}  // namespace

void mark(ImDrawList& dl,
          const game::BoardGeometry& g,
          const BoardStyle& style,
          const game::Board& board,
          const game::Mark& item,
          float opacity) {
    // Tested first because the stone under the mark is looked up below.
    if (!board.on_board(item.point))
        return;
    const float s = g.cell;
    const float b = 0.3F * s;
    // The 1.5-pixel floor takes over when a cell is smaller than about 21 pixels.
    const float w = std::max(0.07F * s, 1.5F);
    // Only a black stone calls for the light colour; a white stone and an empty point both get the
    // dark one.
    const bool on_black = board.at(item.point) == game::stone_value(game::Color::Black);
    const ImU32 col = colour::at_opacity(on_black ? style.white_stone : style.black_stone, opacity);
    const ImVec2 c = mark_centre(g, item.point);
    switch (item.kind) {
        case game::MarkKind::Triangle: {
            // The three corners lie at distance b from the centre (0.87 and 0.5 approximate the
            // sine and cosine of 60 degrees), so the triangle is equilateral and centred on the
            // point.
            const ImVec2 corners[] = {ImVec2(c.x, c.y - b), ImVec2(c.x + 0.87F * b, c.y + 0.5F * b),
                                      ImVec2(c.x - 0.87F * b, c.y + 0.5F * b)};
            dl.AddPolyline(corners, 3, col, ImDrawFlags_Closed, w);
            return;
        }
        case game::MarkKind::Square: {
            const float h = 0.8F * b;
            dl.AddRect(ImVec2(c.x - h, c.y - h), ImVec2(c.x + h, c.y + h), col, 0.0F, 0, w);
            return;
        }
        case game::MarkKind::Circle:
            dl.AddCircle(c, b, col, 0, w);
            return;
        case game::MarkKind::Cross:
            dl.AddLine(ImVec2(c.x - b, c.y - b), ImVec2(c.x + b, c.y + b), col, w);
            dl.AddLine(ImVec2(c.x - b, c.y + b), ImVec2(c.x + b, c.y - b), col, w);
            return;
        case game::MarkKind::Label: {
            // On an empty point the grid lines would run through the text, so a disc in the
            // board's colour covers them first. On a stone the stone itself is the background.
            if (board.at(item.point) == 0)
                dl.AddCircleFilled(c, 0.42F * s, colour::at_opacity(style.board, opacity));
            const std::size_t n = characters(item.text);
            // Longer labels get a smaller font to stay within the point. With a 40-pixel cell, one
            // character is drawn at 24.8 pixels, two at 20 and three or more at 15.2; the size
            // never drops below 9.
            const float f = n <= 1 ? 0.62F : (n == 2 ? 0.5F : 0.38F);
            centred(dl, std::max(f * s, 9.0F), c, col, item.text);
            return;
        }
    }
}

void node_marks(ImDrawList& dl,
                const game::BoardGeometry& g,
                const BoardStyle& style,
                const game::Board& board,
                const game::Markup& markup) {
    // List order is paint order, so of two marks on one point the later covers the earlier.
    for (const game::Mark& m : markup)
        mark(dl, g, style, board, m, 1.0F);
}

game::Rect label_rect(const game::BoardGeometry& g,
                      game::DrawPoint centre,
                      const std::string& text) {
    const float s = g.cell;
    // The font size and the 700-pixel wrap width have to equal those used for Text in drawings;
    // otherwise the box would no longer fit the text painted in it.
    const float size = std::max(0.55F * s, 9.0F);
    const ImVec2 extent = ImGui::GetFont()->CalcTextSizeA(size, FLT_MAX, 700.0F, text.c_str());
    const ImVec2 c = screen_of(g, centre);
    const float pad = 0.08F * s;
    return game::Rect{c.x - extent.x / 2 - pad, c.y - extent.y / 2 - pad, c.x + extent.x / 2 + pad,
                      c.y + extent.y / 2 + pad};
}

void drawings(ImDrawList& dl,
              const game::BoardGeometry& g,
              const std::vector<game::Drawing>& list,
              float opacity) {
    const float s = g.cell;
    const float w = std::max(0.1F * s, 1.5F);
    for (const game::Drawing& d : list) {
        const ImU32 col = colour::at_opacity(rgb(d.color), opacity);
        // The visitor is called with a const reference, so the type is decayed before it is
        // compared. A return inside it ends this one shape, not the loop over the list.
        std::visit(
            [&](const auto& shape) {
                using T = std::decay_t<decltype(shape)>;
                if constexpr (std::is_same_v<T, game::shape::Pen>) {
                    // A single point has no segment for a polyline to draw, so a tap of the pen
                    // becomes a dot as wide as the stroke. A stroke with no points draws nothing.
                    if (shape.points.size() == 1) {
                        dl.AddCircleFilled(screen_of(g, shape.points.front()), w / 2, col);
                    } else if (shape.points.size() > 1) {
                        std::vector<ImVec2> path;
                        path.reserve(shape.points.size());
                        for (const game::DrawPoint& p : shape.points)
                            path.push_back(screen_of(g, p));
                        dl.AddPolyline(path.data(), static_cast<int>(path.size()), col,
                                       ImDrawFlags_None, w);
                    }
                } else if constexpr (std::is_same_v<T, game::shape::Line>) {
                    dl.AddLine(screen_of(g, shape.from), screen_of(g, shape.to), col, w);
                } else if constexpr (std::is_same_v<T, game::shape::Arrow>) {
                    const ImVec2 a = screen_of(g, shape.tail);
                    const ImVec2 e = screen_of(g, shape.head);
                    const float length = std::hypot(e.x - a.x, e.y - a.y);
                    // Tail and head coincide, so there is no direction, and the division by length
                    // below would fail.
                    if (length <= FLT_EPSILON)
                        return;
                    // The head is four line widths long but never longer than the arrow. With a
                    // 40-pixel cell w is 4 and the head 16; an arrow of 10 pixels gets a head of
                    // 10, which puts q on the tail and leaves no shaft.
                    const float h = std::min(4.0F * w, length);
                    const ImVec2 u((e.x - a.x) / length, (e.y - a.y) / length);
                    const ImVec2 q(e.x - h * u.x, e.y - h * u.y);
                    const ImVec2 n(-u.y, u.x);
                    // The shaft stops at the base of the head. Run on to e, its thick square end
                    // would stick out around the tip, and a translucent arrow would look darker
                    // where the two overlap.
                    dl.AddLine(a, q, col, w);
                    // n is the arrow's direction turned by 90 degrees, so the base corners lie
                    // 0.55 h to either side of q.
                    dl.AddTriangleFilled(e, ImVec2(q.x + 0.55F * h * n.x, q.y + 0.55F * h * n.y),
                                         ImVec2(q.x - 0.55F * h * n.x, q.y - 0.55F * h * n.y), col);
                } else if constexpr (std::is_same_v<T, game::shape::Rectangle>) {
                    const ImVec2 a = screen_of(g, shape.corner);
                    const ImVec2 b = screen_of(g, shape.opposite);
                    // The two stored corners may be any opposite pair, so the upper left and lower
                    // right are worked out on screen.
                    dl.AddRect(ImVec2(std::min(a.x, b.x), std::min(a.y, b.y)),
                               ImVec2(std::max(a.x, b.x), std::max(a.y, b.y)), col, 0.0F, 0, w);
                } else if constexpr (std::is_same_v<T, game::shape::Shade>) {
                    // Painted under the grid with the board.
                } else if constexpr (std::is_same_v<T, game::shape::Text>) {
                    const game::Rect box = label_rect(g, shape.centre, shape.text);
                    // The white box is translucent even at full opacity: 1.0 gives alpha 150 and
                    // 0.5 gives 75. The limits on both sides keep the value within the byte that
                    // IM_COL32 packs.
                    const int alpha = std::min(static_cast<int>(150.0F * opacity), 255);
                    dl.AddRectFilled(ImVec2(box.min_x, box.min_y), ImVec2(box.max_x, box.max_y),
                                     IM_COL32(255, 255, 255, std::max(alpha, 0)),
                                     std::round(0.1F * s));
                    const float size = std::max(0.55F * s, 9.0F);
                    ImFont* font = ImGui::GetFont();
                    const ImVec2 extent =
                        font->CalcTextSizeA(size, FLT_MAX, 700.0F, shape.text.c_str());
                    const ImVec2 c = screen_of(g, shape.centre);
                    dl.AddText(font, size, ImVec2(c.x - extent.x / 2, c.y - extent.y / 2), col,
                               shape.text.c_str(), nullptr, 700.0F);
                }
            },
            d.shape);
    }
}

TextLabel text_label(const game::BoardGeometry& g, const std::string& text) {
    TextLabel out;
    out.text = text;
    // The text follows the cell only between 22 and 40 pixels; outside that range it stays at 11
    // or 20.
    out.size = std::clamp(0.5F * g.cell, 11.0F, 20.0F);
    const ImVec2 extent = ImGui::GetFont()->CalcTextSizeA(out.size, FLT_MAX, 0, text.c_str());
    const float cx = (g.rect.min_x + g.rect.max_x) / 2;
    const float cy = (g.rect.min_y + g.rect.max_y) / 2;
    // The padding is measured in line heights. Text of 100 by 16 pixels gets a box of 119.2 by 24
    // and an inset of (9.6, 4), which are the margins left on each side; changing a factor here
    // means changing the matching inset too.
    const float half_w = extent.x / 2 + 0.6F * extent.y;
    const float half_h = 0.75F * extent.y;
    out.min = ImVec2(cx - half_w, cy - half_h);
    out.max = ImVec2(cx + half_w, cy + half_h);
    out.inset = ImVec2(0.6F * extent.y, 0.25F * extent.y);
    return out;
}

void board_notice(ImDrawList& dl, const BoardStyle& style, bool dark, const TextLabel& label) {
    const ImU32 text_colour = dark ? style.black_stone : style.white_stone;
    const ImU32 box_colour =
        colour::at_opacity(dark ? style.white_stone : style.black_stone, 0.75F);
    // Half the height as the radius turns the short ends into half circles: a box 24 pixels tall
    // gets 12.
    const float rounding = std::clamp(std::round((label.max.y - label.min.y) / 2), 0.0F, 255.0F);
    dl.AddRectFilled(label.min, label.max, box_colour, rounding);
    if (!label.text.empty())
        dl.AddText(ImGui::GetFont(), label.size,
                   ImVec2(label.min.x + label.inset.x, label.min.y + label.inset.y), text_colour,
                   label.text.c_str());
}

}  // namespace moriv::app::board
