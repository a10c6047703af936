#pragma once
// Building one analysis query from a node of a game: the position before the analysed turn
// as initial stones plus the moves leading to the node, rules, komi and size, what to report,
// and optional extra moves and move restrictions.
//
// Pure functions of the game and the request; call them on the thread that owns the game.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "moriv/base/result.h"
#include "moriv/engine/backend.h"
#include "moriv/engine/protocol.h"
#include "moriv/engine/scheduler_types.h"
#include "moriv/game/board.h"
#include "moriv/game/game.h"
#include "moriv/game/point.h"

namespace moriv::engine {

namespace restriction {
struct None {
    bool operator==(const None&) const = default;
};

// Moves the player to move (after the extra moves) must leave aside.
struct Avoid {
    std::vector<CandidateMove> moves;
    bool operator==(const Avoid&) const = default;
};

// Only the points the include regions allow and the exclude regions do not take.
struct Regions {
    std::vector<game::Region> include;
    std::vector<game::Region> exclude;
    bool operator==(const Regions&) const = default;
};
}  // namespace restriction

using Restriction = std::variant<restriction::None, restriction::Avoid, restriction::Regions>;

// What the caller wants of one query.
struct AnalysisRequest {
    std::optional<double> max_time;
    std::optional<double> wide_root_noise;
    std::optional<double> report_every;
    std::vector<CandidateMove> moves;
    Restriction restriction;
    std::optional<std::uint32_t> max_visits;
    bool include_ownership = false;
    bool include_moves_ownership = false;
    std::optional<bool> include_policy;
    std::optional<bool> include_pv_visits;
    std::optional<CandidateMove> first_move;
    bool operator==(const AnalysisRequest&) const = default;
};

namespace query {

// The query for `node`. Fails for a node that does not hang under the root, and for a board
// wider or taller than 25 (KataGo's letters name no more columns).
Result<Query, QueryError> build(const game::Game& game,
                                game::NodeKey node,
                                std::string id,
                                const AnalysisRequest& request);

// The part of a node's query that no request changes: the moves down to the node, the initial
// stones and player, the rules, the komi and the size; and the player to move at the node. A
// long line's is most of a query's cost, so the queries of one node can share it.
struct Position {
    Query query;
    game::Color to_play = game::Color::Black;
};

// The position of the node's query; fails as `build` does.
Result<Position, QueryError> position(const game::Game& game, game::NodeKey node);

// The query `build` gives for the node of `position`.
Query build(Position position, std::string id, const AnalysisRequest& request);

// Whether `build` can give the node's query, and the error it gives when not, without building
// it.
Result<void, QueryError> buildable(const game::Game& game, game::NodeKey node);

// The stones of a position in point order (rows from the top, each left to right) as colour
// letter and vertex for a board of `height`; a chain without liberties is left out.
std::vector<Stone> initial_stones(const game::Board& board, std::uint8_t height);

// The texts of moves: "pass" or a vertex, for a board of this height.
std::vector<std::string> move_texts(const std::vector<CandidateMove>& moves, std::uint8_t height);

}  // namespace query
}  // namespace moriv::engine
