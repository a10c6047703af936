/*
 * Copies the board at one node of a game record into a feed game, with the point of that node's
 * move.
 */
#include "feed/position.h"

namespace moriv::app::feed {

FeedGame position_fields(const game::Game& record, game::NodeKey node) {
    FeedGame out;
    const auto board = record.position(node);
    out.width = board->width();
    out.height = board->height();
    out.stones.reserve(static_cast<std::size_t>(out.width) * out.height);
    // Rows form the outer loop, giving index width × y + x: on a 19-wide board, column 3 of row 2
    // is character 41.
    for (std::uint8_t y = 0; y < out.height; ++y) {
        for (std::uint8_t x = 0; x < out.width; ++x) {
            const std::uint8_t s = board->at(game::Point{x, y});
            out.stones += s == 1 ? 'X' : s == 2 ? 'O' : '.';
        }
    }
    if (const auto move = record.node_move(node)) {
        if (const auto p = move->vertex.point())
            out.last = std::array<std::uint8_t, 2>{p->x, p->y};
    }
    return out;
}

}  // namespace moriv::app::feed
