/*
 * Plays the previewed line out afresh on each call, starting with the current node's side to play.
 */
#include "app/panels/graph/board_preview.h"

#include "app/app.h"

namespace moriv::app::panels::graph {

std::optional<PreviewBoard> preview_board(const App& app) {
    const auto& preview = app.graph.preview;
    // A line based on another node doesn't fit this position.
    if (!preview || preview->base != app.doc.current)
        return std::nullopt;
    const game::Game& g = app.doc.game();
    return line_board(*g.position(app.doc.current), g.to_play(app.doc.current), preview->line.line);
}

}  // namespace moriv::app::panels::graph
