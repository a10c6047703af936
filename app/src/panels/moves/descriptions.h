#pragma once
// What the record tables say of a move besides its point: the name of the shape or opening it
// makes, with a small diagram of the board around it (the window of points, the stones there
// after the move, and which of them the shape's name covers), and the cache that keeps these
// descriptions per position and move until the game changes.
//
// Thread contract: the diagram is a pure function (any thread); the cache is plain state of
// the UI thread.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "moriv/game/board.h"
#include "moriv/game/game.h"
#include "moriv/game/shapes.h"

namespace moriv::app::panels::moves {

struct ShapeDiagram {
    game::ShapeName description;
    // The window, inclusive.
    std::uint8_t first_column = 0;
    std::uint8_t last_column = 0;
    std::uint8_t first_row = 0;
    std::uint8_t last_row = 0;
    // Row by row from the first row: the stone on each point of the window after the move
    // (none: empty), the move's own point holding the mover's colour.
    std::vector<std::optional<game::Color>> cells;
    // Where the shape's stones are, in the same order.
    std::vector<bool> marks;
    std::size_t move_index = 0;
    // The window reaches the left, top, right and bottom edge.
    std::array<bool, 4> edges{};
};

// The diagram of `mover` playing `move` in the position; none when the shape catalogue has
// nothing to say of the move.
std::optional<ShapeDiagram> shape_diagram(const game::Board& position,
                                          game::Color mover,
                                          game::Vertex move,
                                          const game::Rules& rules);

// The stones that a shape's preview outlines: the points of `points` that hold a stone in the
// position after `move` (a pass or a refused move: the position as it is).
std::vector<game::Point> stones_after(const game::Board& position,
                                      game::Color mover,
                                      game::Vertex move,
                                      const game::Rules& rules,
                                      std::span<const game::Point> points);

// The descriptions of moves, keyed by the position they start from (a node, and the moves
// played after it), the mover and the move. Emptied whenever the document's revision moves,
// and when it holds ENTRY_LIMIT descriptions: a game's every move fits many times over, while
// the rows of a line of a million moves no longer keep a million diagrams alive.
class DescriptionCache {
public:
    std::optional<ShapeDiagram> describe(const game::Game& game,
                                         std::uint64_t revision,
                                         game::NodeKey node,
                                         const std::vector<game::Vertex>& line,
                                         game::Color mover,
                                         game::Vertex move);

    // How many descriptions were worked out since the cache was made (tests).
    std::size_t built() const { return built_; }

    static constexpr std::size_t ENTRY_LIMIT = 20'000;

private:
    struct Key {
        game::NodeKey node;
        std::vector<game::Vertex> line;
        game::Color mover = game::Color::Black;
        game::Vertex move;
        bool operator==(const Key&) const = default;
    };

    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };

    std::unordered_map<Key, std::optional<ShapeDiagram>, KeyHash> entries_;
    std::optional<std::uint64_t> revision_;
    std::size_t built_ = 0;
};

}  // namespace moriv::app::panels::moves
