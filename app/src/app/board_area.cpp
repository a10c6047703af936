#include "app/board_area.h"

namespace moriv::app::board_area {

board::BoardPaint build_paint(const App& app,
                              const Region& region,
                              std::shared_ptr<const game::Board>& keep_alive) {
    keep_alive = app.game.position(app.current);
    board::BoardPaint req;
    req.geometry = board::fit_board(region.min, region.max, app.game.width(), app.game.height(),
                                    app.coordinates);
    req.board = keep_alive.get();
    req.coordinates = app.coordinates;
    if (auto mv = app.game.node_move(app.current))
        req.last_move = mv->point();
    return req;
}

void show(const App& app, const Region& region) {
    std::shared_ptr<const game::Board> position;
    const board::BoardPaint req = build_paint(app, region, position);
    board::paint_board(*ImGui::GetWindowDrawList(), req);
}

}  // namespace moriv::app::board_area
