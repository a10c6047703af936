/*
 * Works out where things sit in a board area and which move put a stone on a point. The strip
 * rectangle from corner_strip is shared: board_rect keeps the board out of it and corner_panel
 * draws in it, so both must be given the same area and scale. note_room tries the sides of the
 * board in a fixed order, and notices_room reuses it with a larger obstacle, reading the whole
 * area coming back as failure. notices_refuge searches other areas instead, and move_of_stone
 * walks the game tree from the current node towards the root.
 */
#include "board/placement.h"

#include <algorithm>
#include <cmath>

#include "board_style.h"
#include "widgets/text.h"

namespace moriv::app::board {

game::Rect corner_strip(game::Rect area, float points) {
    const float w = area.max_x - area.min_x;
    const float h = area.max_y - area.min_y;
    // A square area is not wide, so it gets the flat 123 × 30 strip. board_rect and corner_panel
    // repeat this strict comparison and must keep agreeing with it.
    const bool wide = w > h;
    const float strip_w = (wide ? 30.0F : 123.0F) * points;
    const float strip_h = (wide ? 123.0F : 30.0F) * points;
    const float right = area.max_x - 6.0F * points;
    const float top = area.min_y + 6.0F * points;
    return game::Rect{right - strip_w, top, right, top + strip_h};
}

game::Rect note_room(game::Rect area,
                     game::Rect board,
                     std::optional<game::Rect> strip,
                     ImVec2 size,
                     float least_width) {
    // The room kept between the line's box and the board.
    constexpr float CLEAR = 4.0F;
    if (area.max_y - board.max_y >= size.y + 2 * CLEAR)
        return game::Rect{area.min_x, board.max_y + CLEAR, area.max_x, area.max_y};
    // Above the board, left of the buttons' strip where it reaches down into that room.
    const float above_right = strip && strip->max_y > area.min_y && strip->min_y < board.min_y
                                  ? strip->min_x - CLEAR
                                  : area.max_x;
    if (board.min_y - area.min_y >= size.y + 2 * CLEAR && above_right - area.min_x >= least_width)
        return game::Rect{area.min_x, area.min_y, above_right, board.min_y - CLEAR};
    const float right = area.max_x - board.max_x - CLEAR;
    const float left = board.min_x - area.min_x - CLEAR;
    // The wider side wins, and a tie goes to the right. When the right side is wide enough but
    // narrower than the left, the left passes its own test below.
    if (right >= least_width && right >= left)
        return game::Rect{board.max_x + CLEAR, area.min_y, area.max_x, area.max_y};
    if (left >= least_width)
        return game::Rect{area.min_x, area.min_y, board.min_x - CLEAR, area.max_y};
    // Handing back the area unchanged is also the sign by which notices_room recognises that no
    // side had room.
    return area;
}

std::optional<game::Rect> notices_room(game::Rect area,
                                       game::Rect board,
                                       std::optional<game::Rect> note,
                                       std::optional<game::Rect> strip,
                                       ImVec2 size) {
    // Board and note are merged into one bounding box, so a single call to note_room keeps clear
    // of both.
    game::Rect kept = board;
    if (note) {
        kept.min_x = std::min(kept.min_x, note->min_x);
        kept.min_y = std::min(kept.min_y, note->min_y);
        kept.max_x = std::max(kept.max_x, note->max_x);
        kept.max_y = std::max(kept.max_y, note->max_y);
    }
    const game::Rect room = note_room(area, kept, strip, size, size.x);
    // note_room does not test the width below the board nor the height beside it, so both are
    // measured again here against the whole stack.
    if (room == area || room.max_x - room.min_x < size.x || room.max_y - room.min_y < size.y)
        return std::nullopt;
    return room;
}

std::optional<game::Rect> notices_refuge(std::span<const game::Rect> spare,
                                         std::span<const game::Rect> kept,
                                         float widest,
                                         float least,
                                         const std::function<float(float)>& height_at,
                                         float inset) {
    std::optional<game::Rect> best;
    // The area is taken by value because its top edge is moved down below; the caller's rectangles
    // stay as they are.
    for (game::Rect area : spare) {
        // Each overlapping rectangle pushes the top down to its lower edge, giving up the full
        // width above it. The test uses the already trimmed area, so a rectangle that now lies
        // wholly above no longer counts.
        for (const game::Rect& k : kept)
            if (k.min_x < area.max_x && k.max_x > area.min_x && k.min_y < area.max_y &&
                k.max_y > area.min_y)
                area.min_y = std::max(area.min_y, k.max_y);
        const float width = std::min(widest, area.max_x - area.min_x - 2 * inset);
        if (width < least)
            continue;
        // The height is asked for only once the width is settled, since a narrower stack may wrap
        // to more lines.
        const float height = height_at(width);
        if (area.max_y - area.min_y < height + 2 * inset)
            continue;
        // The best rectangle is stored already inset on both axes, so 2 × inset is added back to
        // compare area corners. With an inset of 8, a corner at (800, 600) is stored as (792,
        // 592), and 1384 + 16 gives 1400 again. On a tie the earlier area stays.
        if (!best || area.max_x + area.max_y > best->max_x + best->max_y + 2 * inset)
            best = game::Rect{area.max_x - inset - width, area.max_y - inset - height,
                              area.max_x - inset, area.max_y - inset};
    }
    return best;
}

game::Rect board_rect(game::Rect area,
                      const ViewOptions& view,
                      std::uint8_t columns,
                      std::uint8_t rows,
                      float points) {
    const float m = static_cast<float>(std::min<std::uint8_t>(view.margin, 25)) / 100.0F;
    const float w = area.max_x - area.min_x;
    const float h = area.max_y - area.min_y;
    game::Rect out{area.min_x + m * w, area.min_y + m * h, area.max_x - m * w, area.max_y - m * h};
    const float iw = out.max_x - out.min_x;
    const float ih = out.max_y - out.min_y;
    // Zero columns or rows would lead to a division by zero further down, and a NaN size would
    // slip past the <= 0 tests, hence the separate finiteness checks.
    if (!view.buttons || columns == 0 || rows == 0 || !std::isfinite(iw) || !std::isfinite(ih) ||
        iw <= 0 || ih <= 0)
        return out;
    // An odd number of quarter turns lays the board on its side, so a board of 19 columns and 13
    // rows is measured as 13 across and 19 down.
    const bool across = (view.turns & 1U) != 0;
    const float c = across ? rows : columns;
    const float r = across ? columns : rows;
    // Coordinates take one extra cell on each side. A 19 × 19 board in a 420 pixel square then
    // gets cells of 420 / 21 = 20, and its full width is 19 × 20 + 2 × 20 = 420.
    const float cell =
        view.coordinates ? std::min(iw / (c + 2), ih / (r + 2)) : std::min(iw / c, ih / r);
    if (!std::isfinite(cell) || cell <= 0)
        return out;
    const float k = view.coordinates ? cell : 0.0F;
    const float bw = c * cell + 2 * k;
    const float bh = r * cell + 2 * k;
    const float left = out.min_x + (iw - bw) / 2;
    const float top = out.min_y + (ih - bh) / 2;
    const game::Rect strip = corner_strip(area, points);
    // The test uses the board as it would lie centred, not the whole free rectangle, so a board
    // that misses the strip anyway keeps its full size. Touching edges count as overlap.
    const bool overlaps = top + bh >= strip.min_y && left <= strip.max_x &&
                          left + bw >= strip.min_x && top <= strip.max_y;
    if (overlaps) {
        // Only the side the strip runs along is cut: the right in a wide area, otherwise the top.
        // In an area ending at x = 1000, at one pixel a point, the strip starts at 964 and the
        // board's room ends at 958 at most. The min and max keep a margin that is already larger.
        if (w > h)
            out.max_x = std::min(out.max_x, strip.min_x - 6.0F * points);
        else
            out.min_y = std::max(out.min_y, strip.max_y + 6.0F * points);
    }
    return out;
}

CornerPanel corner_panel(ImDrawList& dl,
                         game::Rect area,
                         ImVec2 pointer,
                         std::optional<ImU32> theme_panel,
                         const std::function<void(const CornerPanel& inner)>& content) {
    const float points = panels::widgets::points();
    const game::Rect strip = corner_strip(area, points);
    CornerPanel panel;
    panel.min = ImVec2(strip.min_x, strip.min_y);
    panel.max = ImVec2(strip.max_x, strip.max_y);
    panel.vertical = (area.max_x - area.min_x) > (area.max_y - area.min_y);
    const bool over = pointer.x >= panel.min.x && pointer.x < panel.max.x &&
                      pointer.y >= panel.min.y && pointer.y < panel.max.y;
    panel.opacity = over ? 1.0F : 0.5F;
    ImU32 fill = IM_COL32(0x2d, 0x2d, 0x2d, 0xcc);
    if (theme_panel) {
        // All four channels are scaled, alpha included, so a channel of 200 becomes 160.
        auto ch = [&](int shift) {
            return static_cast<int>(std::lround(colour::channel(*theme_panel, shift) * 0.8));
        };
        fill = IM_COL32(ch(IM_COL32_R_SHIFT), ch(IM_COL32_G_SHIFT), ch(IM_COL32_B_SHIFT),
                        ch(IM_COL32_A_SHIFT));
    }
    dl.AddRectFilled(panel.min, panel.max, colour::at_opacity(fill, panel.opacity), 4.0F * points);
    // An empty std::function throws when called, so a panel without content stops at its
    // background.
    if (content) {
        // The copy carries the orientation and opacity along; only its rectangle shrinks, and the
        // caller still gets the outer one back.
        CornerPanel inner = panel;
        const float inset = 4.0F * points;
        inner.min = ImVec2(panel.min.x + inset, panel.min.y + inset);
        inner.max = ImVec2(panel.max.x - inset, panel.max.y - inset);
        content(inner);
    }
    return panel;
}

std::optional<game::NodeKey> move_of_stone(const game::Game& game,
                                           game::NodeKey current,
                                           game::Point p) {
    const auto position = game.position(current);
    const auto stone = game::color_of_stone(position->at(p));
    if (!stone)
        return std::nullopt;
    std::optional<game::NodeKey> at = current;
    while (at) {
        const game::Node& entry = game.entry(*at);
        // The move nearest to the current node decides. If it has the other colour, the stone
        // standing there cannot be its stone: for example, Black played here and was captured, and
        // a white stone was set up later. Searching further back would only find older moves, so
        // the walk ends.
        if (const auto mv = entry.move(); mv && mv->point() == p) {
            if (mv->color == *stone)
                return at;
            return std::nullopt;
        }
        at = entry.parent();
    }
    return std::nullopt;
}

}  // namespace moriv::app::board
