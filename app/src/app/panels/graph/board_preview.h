#pragma once
// What the boards show of the line a map's pointer rests on in this frame (the line's board
// itself is panels/graph/line_board.h).
//
// Thread contract: UI thread only (reads App).
#include <optional>

#include "panels/graph/line_board.h"

namespace moriv::app {
struct App;
}

namespace moriv::app::panels::graph {

// The previewed line of this frame played out on the current node's position; none when no
// map previews a line for the current node.
std::optional<PreviewBoard> preview_board(const App& app);

}  // namespace moriv::app::panels::graph
