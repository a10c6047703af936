#include "app/panels/graph/board_preview.h"

#include "app/app.h"
#include "panels/graph/view.h"
#include "ui/premul_colour.h"

namespace moriv::app::panels::graph {

std::optional<PreviewBoard> preview_board(const App& app) {
    const auto& preview = app.graph.preview;
    if (!preview || preview->base != app.doc.current)
        return std::nullopt;
    const game::Game& g = app.doc.game();
    game::Board board = *g.position(app.doc.current);
    game::Color colour = g.to_play(app.doc.current);
    std::vector<LevelStone> placed;
    std::uint32_t level = 0;
    for (const PathMove& m : preview->line.line) {
        ++level;
        if (m.play == 1) {
            const game::Point p{m.x, m.y};
            if (!board.on_board(p))
                break;
            // A preview shows the engine's line as it is, even where the rules would refuse it.
            board = game::board::force_play(board, colour, p);
            placed.push_back(LevelStone{p, level});
        }
        colour = game::opponent(colour);
    }
    PreviewBoard out;
    for (const LevelStone& s : placed) {
        if (board.at(s.point) != 0)
            out.stones.push_back(s);
    }
    out.board = std::make_shared<const game::Board>(std::move(board));
    return out;
}

std::size_t paint_level_rings(ImDrawList& draw_list,
                              const game::BoardGeometry& geometry,
                              const std::vector<LevelStone>& stones) {
    const float s = geometry.cell;
    const float w = 0.13F * s;
    const float r = 0.48F * s - 0.5F * w;
    std::size_t drawn = 0;
    for (const LevelStone& stone : stones) {
        const auto colour = level_colour(stone.level);
        if (!colour)
            continue;
        const game::Vec2 c = game::geometry::point_center(geometry, stone.point);
        draw_list.AddCircle(ImVec2(c.x, c.y), r, ui::to_draw(*colour), 32, w);
        ++drawn;
    }
    return drawn;
}

}  // namespace moriv::app::panels::graph
