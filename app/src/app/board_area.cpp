#include "app/board_area.h"

namespace moriv::app::board_area {

board::BoardView view_of(const OpenDocument& doc,
                         const board::ViewOptions& options,
                         const board::AnalysisInput* analysis,
                         const board::AnalysisDisplay& display,
                         const board::BoardStyle& style) {
    return board::build_view(doc.game(), doc.current, options, analysis, display, style,
                             std::nullopt);
}

std::optional<board::BoardPaint> build_paint(const board::BoardView& view, const Region& region) {
    const game::Board& position = *view.position;
    auto geometry =
        board::fit_board(region.min, region.max, position.width(), position.height(), view.options);
    if (!geometry)
        return std::nullopt;
    board::BoardPaint req;
    req.geometry = *geometry;
    req.board = &position;
    req.coordinates = view.options.coordinates;
    req.last_move = view.last_move;
    req.last_move_number = view.last_move_number;
    if (view.options.numbers != board::MoveNumbers::Off) {
        req.numbers = &view.numbers;
        req.numbers_shown =
            view.options.numbers == board::MoveNumbers::All || view.options.numbers_last > 0;
    }
    if (!view.dead_stones.empty())
        req.dead_stones = &view.dead_stones;
    if (view.overlay)
        req.overlay = &*view.overlay;
    return req;
}

board::BoardResponse show(const board::BoardView& view, const Region& region) {
    board::BoardResponse response;
    const auto req = build_paint(view, region);
    if (!req)
        return response;
    board::paint_view(*ImGui::GetWindowDrawList(), *req, view);
    if (ImGui::IsWindowHovered())
        response.hovered = board::point_at(req->geometry, ImGui::GetIO().MousePos);
    if (response.hovered && ImGui::IsMouseClicked(ImGuiMouseButton_Left))
        response.clicked = response.hovered;
    return response;
}

}  // namespace moriv::app::board_area
