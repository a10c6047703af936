/*
 * Paints signed per-point changes as squares on a board, and a two-entry legend in its lower left
 * corner. Both draw with the same two colour constants, so a square and its swatch match. The
 * squares scale with the board's cell, the legend with the interface scale. The legend's text
 * colour is worked out against the box colour from key_box, so the two belong together when a
 * caller picks the legend's fill and text.
 */
#include "board/maps.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

#include "board/paint.h"
#include "board_style.h"
#include "fonts/fonts.h"
#include "i18n/i18n.h"
#include "ui/contrast.h"
#include "widgets/text.h"

namespace moriv::app::board::maps {

std::size_t paint_map(ImDrawList& dl,
                      const game::BoardGeometry& g,
                      std::span<const float> values,
                      std::uint8_t width,
                      std::optional<game::Point> excluded,
                      std::optional<game::Point> marked) {
    const float s = g.cell;
    std::size_t painted = 0;
    if (width > 0) {
        for (std::size_t i = 0; i < values.size(); ++i) {
            const float v = values[i];
            // A NaN would get past the threshold below, because comparing it yields false, and
            // then reach the cast to int, which is undefined for it. An infinity would show as a
            // full-strength change.
            if (!std::isfinite(v))
                continue;
            const game::Point p{static_cast<std::uint8_t>(i % width),
                                static_cast<std::uint8_t>(i / width)};
            const float a = std::min(std::abs(v), 1.0F);
            if (a < 0.1F || (excluded && *excluded == p) || p.x >= g.columns || p.y >= g.rows)
                continue;
            // A change of 0.1 gives alpha 79 and a change of 1 or more gives 216, so even the
            // faintest square stays visible and the strongest lets the board show through.
            const int alpha =
                static_cast<int>(std::clamp((0.6F * a + 0.25F) * 255.0F, 0.0F, 255.0F));
            const ImU32 colour =
                colour::rgb_at_alpha(v > 0.0F ? BETTER_OTHER : BETTER_PLAYED, alpha);
            // The side runs from 0.405 of a cell at 0.1 to 0.9 at full strength, which leaves a
            // gap between neighbouring squares.
            const float side = (0.55F * a + 0.35F) * s;
            const ImVec2 c = point_center(g, p);
            dl.AddRectFilled(ImVec2(c.x - side / 2, c.y - side / 2),
                             ImVec2(c.x + side / 2, c.y + side / 2), colour,
                             std::round(0.12F * side));
            ++painted;
        }
    }
    // Drawn after the squares so that the ring lies on top of them; it is not part of the returned
    // count.
    if (marked && marked->x < g.columns && marked->y < g.rows) {
        const ImVec2 c = point_center(g, *marked);
        dl.AddCircle(c, 0.42F * s, IM_COL32(0, 0, 0, 150), 0, 2.0F);
        play_marker(dl, ImVec2(c.x, c.y + 0.16F * s), s);
    }
    return painted;
}

ui::Rgba key_box(ui::Rgba panel) {
    return ui::scaled(panel, 0.8F);
}

ui::Rgba key_text(ui::Rgba text, ui::Rgba panel, ui::Rgba board) {
    // The box is translucent, so contrast is judged against its blend with the board, not against
    // the panel colour itself.
    return ui::readable_on(text, ui::over_background(key_box(panel), board));
}

void influence_key(ImDrawList& dl,
                   const game::BoardGeometry& g,
                   const std::string& other_move,
                   const std::string& played_move,
                   ImU32 panel,
                   ImU32 text) {
    // A legend of the panel, not a mark of the board: it grows with the interface scale.
    const float s = panels::widgets::points();
    const float font_size = 12.0F * s;
    ImFont* font = fonts::for_size(ImGui::GetIO(), font_size);

    struct Entry {
        ImU32 swatch;
        std::string text;
        ImVec2 size;
    };

    std::vector<Entry> entries;
    for (const auto& [swatch, vertex] :
         {std::pair{BETTER_OTHER, &other_move}, std::pair{BETTER_PLAYED, &played_move}}) {
        Entry e{swatch, i18n::tr("board-influence-better", {{"vertex", *vertex}}), {}};
        e.size = font->CalcTextSizeA(font_size, FLT_MAX, 0, e.text.c_str());
        entries.push_back(std::move(e));
    }
    // The 18 units are the left margin, the gap between the two entries and the right margin, 6
    // each. Together with 14 per entry (a 10-unit swatch and 4 of space) this matches the steps x
    // takes below; change both together.
    float box_width = 18.0F * s;
    float tallest = 10.0F * s;
    for (const Entry& e : entries) {
        box_width += e.size.x + 14.0F * s;
        tallest = std::max(tallest, e.size.y);
    }
    const float box_height = tallest + 6.0F * s;
    // The box is anchored by its bottom edge, so taller text makes it grow upwards.
    const ImVec2 lo(g.rect.min_x + 6.0F * s, g.rect.max_y - 6.0F * s - box_height);
    dl.AddRectFilled(lo, ImVec2(lo.x + box_width, lo.y + box_height), panel, 4.0F * s);
    const float middle = lo.y + box_height / 2;
    float x = lo.x + 6.0F * s;
    for (const Entry& e : entries) {
        dl.AddRectFilled(ImVec2(x, middle - 5.0F * s), ImVec2(x + 10.0F * s, middle + 5.0F * s),
                         e.swatch, 2.0F * s);
        if (!e.text.empty())
            dl.AddText(font, font_size, ImVec2(x + 14.0F * s, middle - e.size.y / 2), text,
                       e.text.c_str());
        x += (14.0F + 6.0F) * s + e.size.x;
    }
}

}  // namespace moriv::app::board::maps
