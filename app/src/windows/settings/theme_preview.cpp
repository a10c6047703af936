#include "windows/settings/theme_preview.h"

#include <iterator>
#include <vector>

#include "moriv/docking/draw.h"
#include "moriv/game/board.h"

#include "board/paint.h"
#include "ui/area_draw.h"
#include "ui/interface_style.h"

namespace moriv::app::windows::theme_preview {
namespace {

constexpr board::LastMoveMark MARKS[] = {board::LastMoveMark::Ring, board::LastMoveMark::CornerFlag,
                                         board::LastMoveMark::Number, board::LastMoveMark::None};

// A small position painted into the rectangle as a board shows it, without coordinates.
void picture(ImDrawList& painter,
             ImVec2 min,
             ImVec2 max,
             const board::BoardStyle& style,
             const game::Board& position,
             std::optional<game::Point> last_move,
             std::optional<std::uint32_t> last_move_number = std::nullopt) {
    board::ViewOptions plain;
    plain.coordinates = false;
    const auto geometry = board::fit_board(min, max, position.width(), position.height(), plain);
    if (!geometry)
        return;
    board::paint_position(painter, *geometry, style, position, last_move, last_move_number);
}

}  // namespace

board::BoardStyle previewed_style(board::BoardStyle style, const ThemePreview& preview) {
    switch (preview.kind) {
        case ThemeKind::Board:
            if (preview.index < std::size(BOARD_THEMES))
                settings_sync::put_board_theme(style, BOARD_THEMES[preview.index]);
            break;
        case ThemeKind::Stones:
            if (preview.index < std::size(STONE_THEMES))
                settings_sync::put_stone_theme(style, STONE_THEMES[preview.index]);
            break;
        case ThemeKind::LastMove:
            if (preview.index < std::size(MARKS))
                style.last_move_mark = MARKS[preview.index];
            break;
    }
    return style;
}

bool apply_pending(const std::optional<ThemePreview>& requested,
                   std::optional<ThemePreview>& applied,
                   const settings::Settings& settings,
                   board::BoardStyle& style) {
    if (!requested && !applied)
        return false;
    // The settings' style is taken afresh every frame a preview shows, so that a setting
    // changed meanwhile shows under the preview, and previews never pile up.
    board::BoardStyle next = settings_sync::board_style(settings);
    if (requested)
        next = previewed_style(std::move(next), *requested);
    applied = requested;
    const bool changed =
        next.board != style.board || next.grid != style.grid || next.star != style.star ||
        next.coordinates != style.coordinates || next.black_stone != style.black_stone ||
        next.white_stone != style.white_stone || next.rim != style.rim ||
        next.black_owner != style.black_owner || next.white_owner != style.white_owner ||
        next.policy != style.policy || next.stone_look != style.stone_look ||
        next.last_move_mark != style.last_move_mark || next.class_colours != style.class_colours;
    style = std::move(next);
    return changed;
}

void board_picture(ImDrawList& painter, ImVec2 min, ImVec2 max, const board::BoardStyle& style) {
    picture(painter, min, max, style, game::Board(3, 3), std::nullopt);
}

void stones_picture(ImDrawList& painter, ImVec2 min, ImVec2 max, const board::BoardStyle& style) {
    game::Board position(2, 1);
    position.put({0, 0}, 1);
    position.put({1, 0}, 2);
    picture(painter, min, max, style, position, std::nullopt);
}

void last_move_picture(ImDrawList& painter,
                       ImVec2 min,
                       ImVec2 max,
                       const board::BoardStyle& style) {
    // The stone is the game's first move, so the Number mark has a number to write.
    game::Board position(1, 1);
    position.put({0, 0}, 1);
    picture(painter, min, max, style, position, game::Point{0, 0}, 1);
}

void paint_background(ImDrawList& painter,
                      ImVec2 min,
                      ImVec2 max,
                      ImVec2 reference_min,
                      ImVec2 reference_max,
                      const settings::Background& background,
                      ImU32 fallback,
                      std::optional<ImU32> border,
                      background::TextureCache* pictures) {
    const auto masks = moriv::docking::draw::corner_masks(
        moriv::docking::Rect{min.x, min.y, max.x, max.y}, area_draw::AREA_ROUNDING);
    if (masks.empty())
        return;
    std::vector<ImVec2> points;
    for (const auto& mask : masks) {
        points.clear();
        for (const moriv::docking::Vec2& p : mask)
            points.emplace_back(p.x, p.y);
        area_draw::paint_background_polygon(painter, points, reference_min, reference_max,
                                            background, fallback, pictures);
    }
    if (border)
        painter.AddRect(min, max, *border, area_draw::AREA_ROUNDING, 0, 1.0F);
}

}  // namespace moriv::app::windows::theme_preview
