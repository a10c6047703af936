/*
 * Turns a node of a game and an analysis request into the query sent to the engine. position works
 * out what depends on the game alone: starting stones, moves, rules, komi, board size and the side
 * to move. The build that takes a Position then adds the request's extra moves, limits and
 * restrictions, and the build that takes a game runs the two in turn. buildable is asked before
 * the tree is walked, and its error is handed back unchanged.
 */
#include "moriv/engine/query.h"

#include "moriv/game/board.h"

namespace moriv::engine::query {
namespace {

std::string letter(game::Color c) {
    return std::string(game::color_letter(c));
}

// A node counts when it places or clears stones or merely names the player to move. A list of
// moves cannot express any of these, so position has to start afresh from such a node.
bool counts_as_setup(const game::Node& n) {
    return !n.black_setup().empty() || !n.white_setup().empty() || !n.cleared_setup().empty() ||
           n.player_to_move().has_value();
}

std::vector<Stone> stones_of(const game::Board& b) {
    return initial_stones(b, b.height());
}

}  // namespace

// Walks the board row by row from y = 0, so equal boards give equal lists. The height is used only
// for the point texts.
std::vector<Stone> initial_stones(const game::Board& b, std::uint8_t height) {
    std::vector<Stone> out;
    for (std::uint8_t y = 0; y < b.height(); ++y) {
        for (std::uint8_t x = 0; x < b.width(); ++x) {
            game::Point p{x, y};
            auto c = game::color_of_stone(b.at(p));
            if (!c)
                continue;
            // Setup can leave a group standing without liberties; its stones are kept out of the
            // list.
            if (game::board::liberties(b, p) == 0)
                continue;
            out.push_back(Stone{letter(*c), game::point::vertex_text(p, height)});
        }
    }
    return out;
}

std::vector<std::string> move_texts(const std::vector<CandidateMove>& moves, std::uint8_t height) {
    std::vector<std::string> out;
    out.reserve(moves.size());
    for (const auto& m : moves)
        out.push_back(game::point::move_text(m, height));
    return out;
}

Result<void, QueryError> buildable(const game::Game& game, game::NodeKey node) {
    if (!game.is_attached(node))
        return fail(QueryError{QueryError::Kind::NodeNotInGame, 0, 0});
    // Both sides may be at most 25: 25x25 passes, while 26x19 is refused with its size in the
    // error.
    if (game.width() >= 26 || game.height() >= 26)
        return fail(QueryError{QueryError::Kind::BoardTooBig, game.width(), game.height()});
    return {};
}

Result<Position, QueryError> position(const game::Game& game, game::NodeKey node) {
    if (auto ok = buildable(game, node); !ok)
        return fail(ok.error());
    const std::uint8_t width = game.width();
    const std::uint8_t height = game.height();

    const auto path = game.path_to(node);
    Position position;
    Query& q = position.query;
    // The moves after the last setup node below the root, whose position the query starts
    // from, or else every move from the root. A long line's list is built in one pass that
    // reads each node once, with each point's text made once. The room left is for a request's
    // moves, which most requests have none or one of.
    q.moves.reserve(path.size() + 1);
    const std::string black = letter(game::Color::Black);
    const std::string white = letter(game::Color::White);
    // Holds each point's text once made, row by row; an empty string means not made yet. On a
    // 19x19 board the point x = 2, y = 3 sits at 3 * 19 + 2 = 59.
    std::vector<std::string> point_texts(std::size_t{width} * height);
    std::optional<std::size_t> setup_at;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const game::Node& n = game.entry(path[i]);
        // The root is left out because its setup is handled after the loop. At a later setup node
        // the moves so far are dropped, and the node's own move is skipped with them, as the
        // position taken at that node stands for both. With setup at indexes 3 and 7 of a ten-node
        // path, only nodes 8 and 9 can add moves.
        if (i > 0 && counts_as_setup(n)) {
            setup_at = i;
            q.moves.clear();
            continue;
        }
        const auto m = n.move();
        if (!m)
            continue;
        Stone& stone = q.moves.emplace_back();
        stone.player = m->color == game::Color::Black ? black : white;
        const auto p = m->vertex.point();
        // Passes and points off the board bypass the stored texts. Without the test on x, a point
        // just past the right edge would share the slot of the next row's first point.
        if (p && p->x < width && p->y < height) {
            std::string& text = point_texts[std::size_t{p->y} * width + p->x];
            if (text.empty())
                text = game::point::vertex_text(*p, height);
            stone.point = text;
        } else {
            stone.point = game::point::move_text(m->vertex, height);
        }
    }
    if (setup_at) {
        q.initial_stones = stones_of(*game.position(path[*setup_at]));
        q.initial_player = letter(game.to_play(path[*setup_at]));
    } else {
        // The starting board is made from the root's setup stones alone. If the root also holds a
        // move, the loop has already put it in q.moves, so it must not be on this board too.
        const game::Node& root = game.entry(path.front());
        game::Board b = game::board::empty(width, height);
        for (auto p : root.black_setup()) {
            if (b.on_board(p))
                b.put(p, game::stone_value(game::Color::Black));
        }
        for (auto p : root.white_setup()) {
            if (b.on_board(p))
                b.put(p, game::stone_value(game::Color::White));
        }
        q.initial_stones = stones_of(b);
        bool empty = true;
        for (auto v : b.points())
            empty &= v == 0;
        // The first player is left unsaid only for a plain start: an empty board, a handicap of at
        // most 1 and no player named at the root. An empty board with a handicap of 2 still states
        // it.
        if (!(empty && game.handicap() <= 1 && !root.player_to_move())) {
            q.initial_player = letter(game.to_play(path.front()));
        }
    }
    q.rules = protocol::query_rules(game.rules());
    q.komi = game.komi();
    q.board_x_size = width;
    q.board_y_size = height;
    position.to_play = game.to_play(node);
    return position;
}

Query build(Position position, std::string id, const AnalysisRequest& request) {
    Query q = std::move(position.query);
    q.id = std::move(id);
    const std::uint8_t width = q.board_x_size;
    const std::uint8_t height = q.board_y_size;
    // The side to move after the moves added so far. It starts as the side to play at the node and
    // flips with each extra move, so it is back where it began after two.
    game::Color c = position.to_play;
    auto push_extra = [&](const CandidateMove& m) {
        q.moves.push_back(Stone{letter(c), game::point::move_text(m, height)});
        c = game::opponent(c);
    };
    if (request.first_move)
        push_extra(*request.first_move);
    for (const auto& m : request.moves)
        push_extra(m);

    // Has to follow the extra moves: the turn number equals the count of moves, so just the final
    // position is analysed. Thirty moves and a first_move give turn 31.
    q.analyze_turns = {static_cast<std::uint32_t>(q.moves.size())};
    q.max_visits = request.max_visits;
    q.report_during_search_every = request.report_every;
    // With a first_move, both ownership switches are turned off whatever the request asked for.
    q.include_ownership = request.include_ownership && !request.first_move;
    q.include_moves_ownership = request.include_moves_ownership && !request.first_move;
    q.include_policy = request.include_policy;
    q.include_pv_visits = request.include_pv_visits;

    if (auto* avoid = std::get_if<restriction::Avoid>(&request.restriction)) {
        // The restriction is for the side to move after the extra moves, and a depth of 1 limits
        // it to the very next move.
        q.avoid_moves.push_back(MoveRestriction{letter(c), move_texts(avoid->moves, height), 1});
    } else if (auto* regions = std::get_if<restriction::Regions>(&request.restriction)) {
        // With no region on either list nothing is restricted, and no avoid entry is added.
        if (!regions->include.empty() || !regions->exclude.empty()) {
            auto normalise = [](const std::vector<game::Region>& list) {
                std::vector<game::Region> out;
                out.reserve(list.size());
                for (const auto& r : list)
                    out.push_back(game::region::spanning({r.x0, r.y0}, {r.x1, r.y1}));
                return out;
            };
            auto include = normalise(regions->include);
            auto exclude = normalise(regions->exclude);
            std::vector<std::string> refused;
            // The query takes points, not rectangles, so every point that the regions do not allow
            // is listed by name.
            for (std::uint8_t y = 0; y < height; ++y) {
                for (std::uint8_t x = 0; x < width; ++x) {
                    game::Point p{x, y};
                    if (!game::region::allowed(include, exclude, p)) {
                        refused.push_back(game::point::vertex_text(p, height));
                    }
                }
            }
            // Unlike a list of moves to avoid, the regions bind both colours, each with the same
            // points.
            q.avoid_moves.push_back(MoveRestriction{"B", refused, 1});
            q.avoid_moves.push_back(MoveRestriction{"W", refused, 1});
        }
    }

    OverrideSettings o;
    o.max_time = request.max_time;
    o.wide_root_noise = request.wide_root_noise;
    // Fixed to Black's view, so a win rate reads the same whichever side is to move.
    o.report_analysis_winrates_as = "BLACK";
    q.override_settings = std::move(o);
    return q;
}

Result<Query, QueryError> build(const game::Game& game,
                                game::NodeKey node,
                                std::string id,
                                const AnalysisRequest& request) {
    auto found = position(game, node);
    if (!found)
        return fail(found.error());
    return build(std::move(*found), std::move(id), request);
}

}  // namespace moriv::engine::query
