#include "panels/graph/line_board.h"

#include "panels/graph/view.h"
#include "ui/premul_colour.h"

namespace moriv::app::panels::graph {

PreviewBoard line_board(const game::Board& position, game::Color to_play, const MovePath& line) {
    game::Board board = position;
    game::Color colour = to_play;
    std::vector<LevelStone> placed;
    std::uint32_t level = 0;
    for (const PathMove& m : line) {
        ++level;
        if (m.play == 1) {
            const game::Point p{m.x, m.y};
            if (!board.on_board(p))
                break;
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
