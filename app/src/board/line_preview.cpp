/*
 * Replays a line of moves on a copy of a node's position, one board per move, and stops at the
 * first move the rules refuse, so the result holds the moves before it.
 */
#include "board/line_preview.h"

namespace moriv::app::board::line_preview {

LinePreview position_after_line(const game::Game& game,
                                game::NodeKey node,
                                std::span<const game::Vertex> line) {
    const std::shared_ptr<const game::Board> start = game.position(node);
    LinePreview out{*start, {}, {}};
    game::Color colour = game.to_play(node);
    const game::PositionHashes no_earlier;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const game::Vertex v = line[i];
        if (const std::optional<game::Point> p = v.point()) {
            auto played = game::board::play(out.position, colour, *p, game.rules(), no_earlier);
            if (!played)
                break;
            out.position = std::move(*played);
            // The number is the place in the line, not a count of stones: for a stone, a pass and
            // a stone, the stones are numbered 1 and 3.
            out.numbered.emplace_back(*p, static_cast<std::uint32_t>(i + 1));
        } else {
            out.position = game::board::clone(out.position);
        }
        out.moves.push_back(game::Move{colour, v});
        colour = game::opponent(colour);
    }
    return out;
}

}  // namespace moriv::app::board::line_preview
