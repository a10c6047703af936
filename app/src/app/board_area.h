#pragma once
// The board area's body: the open game's position at the current node.
#include "app/app.h"
#include "areas.h"
#include "board/paint.h"

namespace moriv::app::board_area {

// What the body paints, built from App (no toolkit calls).
board::BoardPaint build_paint(const App& app, const areas::AreaRect& rect,
                              std::shared_ptr<const game::Board>& keep_alive);

void show(const App& app, const areas::AreaRect& rect);

}  // namespace moriv::app::board_area
