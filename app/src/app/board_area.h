#pragma once
// The board area's body: the open game's position at the current node.
//
// Thread contract: UI thread only.
#include <memory>

#include <imgui.h>

#include "app/app.h"
#include "board/paint.h"

namespace moriv::app::board_area {

// The screen rectangle the body draws in.
struct Region {
    ImVec2 min;
    ImVec2 max;
};

// What the body paints, built from App (no toolkit calls).
board::BoardPaint build_paint(const App& app,
                              const Region& region,
                              std::shared_ptr<const game::Board>& keep_alive);

// Paints the board into the current window's draw list.
void show(const App& app, const Region& region);

}  // namespace moriv::app::board_area
