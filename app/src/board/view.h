#pragma once
// The board view: the switches a board area keeps, what a board body is handed to paint (a
// view prepared from the open document), and what it answers.
//
// Thread contract: values; any thread.
#include <cstdint>
#include <memory>
#include <optional>

#include "moriv/game/board.h"
#include "moriv/game/point.h"

namespace moriv::app::board {

// The board area's own switches.
struct ViewOptions {
    bool coordinates = true;
    bool mirrored = false;   // shown mirrored left to right
    std::uint8_t turns = 0;  // clockwise quarter turns after the mirror, 0-3
    bool operator==(const ViewOptions&) const = default;
};

// The Coordinates command.
inline void toggle_coordinates(ViewOptions& options) {
    options.coordinates = !options.coordinates;
}

// What the board body paints: the position at the current node and how to show it.
struct BoardView {
    std::shared_ptr<const game::Board> position;  // never empty
    std::optional<game::Point> last_move;
    ViewOptions options;
};

// What the board body answers: the point under the pointer and the point clicked this frame.
struct BoardResponse {
    std::optional<game::Point> hovered;
    std::optional<game::Point> clicked;
    bool operator==(const BoardResponse&) const = default;
};

}  // namespace moriv::app::board
