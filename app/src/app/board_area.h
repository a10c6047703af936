#pragma once
// The board area's body: the open document's position at the current node, painted in the
// area's rectangle; it answers the point under the pointer and the point clicked.
//
// Thread contract: UI thread only.
#include <imgui.h>

#include "app/open_document.h"
#include "board/layers.h"
#include "board/paint.h"
#include "board/view.h"

namespace moriv::app::board_area {

// The screen rectangle the body draws in.
struct Region {
    ImVec2 min;
    ImVec2 max;
};

// The view the body is handed, prepared from the open document and, when given, the analyses of
// its game (no toolkit calls).
board::BoardView view_of(const OpenDocument& doc,
                         const board::ViewOptions& options,
                         const board::AnalysisInput* analysis = nullptr,
                         const board::AnalysisDisplay& display = {},
                         const board::BoardStyle& style = {});

// The board request for a view in a region (it borrows from the view); none when the region has no
// room for a board.
std::optional<board::BoardPaint> build_paint(const board::BoardView& view, const Region& region);

// Paints the board into the current window's draw list and answers the pointer: the point
// under it while the current window is hovered, and that point when the left button was
// clicked this frame.
board::BoardResponse show(const board::BoardView& view, const Region& region);

}  // namespace moriv::app::board_area
