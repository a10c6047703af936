#include "app/board_area.h"

namespace moriv::app::board_area {

board::BoardView view_of(const OpenDocument& doc, const board::ViewOptions& options) {
    board::BoardView view;
    view.position = doc.game().position(doc.current);
    if (auto mv = doc.game().node_move(doc.current))
        view.last_move = mv->point();
    view.options = options;
    return view;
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
    return req;
}

board::BoardResponse show(const board::BoardView& view, const Region& region) {
    board::BoardResponse response;
    const auto req = build_paint(view, region);
    if (!req)
        return response;
    board::paint_board(*ImGui::GetWindowDrawList(), *req);
    if (ImGui::IsWindowHovered())
        response.hovered = board::point_at(req->geometry, ImGui::GetIO().MousePos);
    if (response.hovered && ImGui::IsMouseClicked(ImGuiMouseButton_Left))
        response.clicked = response.hovered;
    return response;
}

}  // namespace moriv::app::board_area
