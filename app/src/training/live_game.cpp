/*
 * Turns KataGo's self-play move records into small game trees and hands them on as copies,
 * analyses and feed entries. A game's first record goes through create, which builds the board and
 * then calls apply; later records need apply alone. Both keep one rule: line holds the root and
 * then one node per known move, so line.size() - 1 is the number of moves and a turn number is the
 * index of the node its move hangs from. copy_game and feed_game rely on that rule.
 */
#include "training/live_game.h"

#include <algorithm>

#include "moriv/game/command.h"
#include "moriv/review/merge.h"

#include "feed/position.h"
#include "i18n/i18n.h"
#include "training/training_game.h"

namespace moriv::app::training::live_game {
namespace {

using moriv::engine::SelfplayMove;
using moriv::engine::Stone;

inline constexpr std::uint8_t SMALLEST_SIDE = 2;
inline constexpr std::uint8_t LARGEST_SIDE = 25;

std::optional<game::Color> player_of(std::string_view player) {
    if (player == "B" || player == "b")
        return game::Color::Black;
    if (player == "W" || player == "w")
        return game::Color::White;
    return std::nullopt;
}

// None for an unknown player letter, a point that does not parse on this board's size, or a pass
// where pass_allowed is false. Set-up stones are read without passes, so create can dereference
// the vertex's point directly.
std::optional<game::Move> move_of(const Stone& stone, const game::Game& g, bool pass_allowed) {
    const auto colour = player_of(stone.player);
    if (!colour)
        return std::nullopt;
    const auto vertex = game::point::parse_move(stone.point, g.width(), g.height());
    if (!vertex || (vertex->is_pass() && !pass_allowed))
        return std::nullopt;
    return game::Move{*colour, *vertex};
}

moriv::engine::Response analysis_of(const SelfplayMove& record) {
    return moriv::engine::protocol::response_from_selfplay(record);
}

bool edit(game::Game& g, game::Command command) {
    return game::execute(g, std::move(command)).has_value();
}

}  // namespace

std::optional<LiveGame> create(const SelfplayMove& record) {
    const auto side_ok = [](std::uint8_t s) {
        return s >= SMALLEST_SIDE && s <= LARGEST_SIDE;
    };
    if (!side_ok(record.board_x_size) || !side_ok(record.board_y_size))
        return std::nullopt;
    LiveGame live;
    live.game = game::new_game(record.board_x_size, record.board_y_size,
                               game::Rules::custom(record.rules.rules), record.rules.komi);
    std::vector<std::pair<game::Point, std::uint8_t>> setup;
    for (const Stone& stone : record.initial_stones) {
        const auto move = move_of(stone, live.game, false);
        if (!move)
            return std::nullopt;
        setup.emplace_back(*move->vertex.point(), move->color == game::Color::Black ? 1 : 2);
    }
    const game::NodeKey root = live.game.root();
    if (!edit(live.game, game::command::SetProperty{root, "PB", {record.black_player}}) ||
        !edit(live.game, game::command::SetProperty{root, "PW", {record.white_player}}))
        return std::nullopt;
    if (!setup.empty() && !edit(live.game, game::command::SetSetupPoints{root, std::move(setup)}))
        return std::nullopt;
    // Only White is written down; any other initial player leaves PL unset.
    if ((record.initial_player == "W" || record.initial_player == "w") &&
        !edit(live.game, game::command::SetProperty{root, "PL", {"W"}}))
        return std::nullopt;
    live.id = record.game_id;
    live.black = record.black_player;
    live.white = record.white_player;
    live.line = {root};
    live.players_differ = record.black_player != record.white_player;
    // apply counts known moves from line, so the root must be in it by now: on an empty line,
    // size() - 1 would wrap around to a huge number.
    if (!apply(live, record))
        return std::nullopt;
    return live;
}

std::optional<Applied> apply(LiveGame& live, const SelfplayMove& record) {
    const std::uint32_t turn = record.turn_number;
    const std::size_t known = live.line.size() - 1;
    // The move of this turn is already in line. try_emplace keeps an analysis stored earlier for
    // the turn, and the empty move list tells the caller that the game did not grow.
    if (turn < known) {
        live.turns.try_emplace(turn, analysis_of(record));
        return Applied{{}, known};
    }
    if (record.moves.size() < turn)
        return std::nullopt;
    Applied applied{{}, known};
    // Catches up on turns that had no record of their own. With known 1 and turn 3 it takes
    // moves[1] and moves[2], the record's own move follows, and line grows from 2 nodes to 5. All
    // of them are parsed before the first is added, so an unreadable point leaves the game as it
    // was.
    for (std::size_t i = known; i < turn; ++i) {
        const auto move = move_of(record.moves[i], live.game, true);
        if (!move)
            return std::nullopt;
        applied.moves.push_back(*move);
    }
    const auto last = move_of(record.move, live.game, true);
    if (!last)
        return std::nullopt;
    applied.moves.push_back(*last);
    for (const game::Move& move : applied.moves) {
        const auto added = live_game_position(live.game, live.line.back(), move.color, move.vertex);
        if (!added)
            return std::nullopt;
        live.line.push_back(*added);
    }
    live.turns.insert_or_assign(turn, analysis_of(record));
    return applied;
}

// Moves and erases elements, so a LiveGame pointer taken before the call may afterwards point to
// another game or to none. With 3 games being played and 10 others, 11 remain.
void tidy(std::vector<LiveGame>& games) {
    std::stable_partition(games.begin(), games.end(),
                          [](const LiveGame& g) { return g.being_played(); });
    const auto others = std::find_if(games.begin(), games.end(),
                                     [](const LiveGame& g) { return !g.being_played(); });
    const auto count = static_cast<std::size_t>(games.end() - others);
    if (count > KEPT_ENDED_GAMES)
        games.erase(others + static_cast<std::ptrdiff_t>(KEPT_ENDED_GAMES), games.end());
}

LiveGame* least_recent(std::vector<LiveGame>& games) {
    LiveGame* best = nullptr;
    for (auto& g : games)
        if (g.being_played() && (best == nullptr || g.sequence < best->sequence))
            best = &g;
    return best;
}

// The copy is read back from SGF text, so it is a tree with its own keys. The equal length lets a
// caller pair keys[i] with line[i].
std::optional<std::pair<game::Game, std::vector<game::NodeKey>>> copy_game(const LiveGame& live) {
    auto copy = game::from_sgf_tree(game::to_sgf(live.game));
    if (!copy)
        return std::nullopt;
    std::vector<game::NodeKey> keys = copy.value().main_line();
    if (keys.size() != live.line.size())
        return std::nullopt;
    return std::make_pair(std::move(copy).value(), std::move(keys));
}

void record_turn_analysis(review::Review& review,
                          game::NodeKey node,
                          const moriv::engine::Response& analysis) {
    const std::uint32_t visits = analysis.root_info ? analysis.root_info->visits : 0;
    (void)review::record_analysis(review.game, review.analyses, node, analysis,
                                  review::source::CONTRIBUTE, visits);
}

feed::FeedGame feed_game(const LiveGame& live) {
    feed::FeedGame out = feed::position_fields(live.game, live.line.back());
    out.id = live.id;
    out.label = i18n::tr("training-move", {{"number", static_cast<double>(live.line.size() - 1)}});
    // The map is sorted by turn, so rbegin is the highest turn, whatever order the records came
    // in. When that analysis has no root info, no earlier winrate is used instead.
    if (!live.turns.empty()) {
        const auto& latest = live.turns.rbegin()->second;
        if (latest.root_info)
            out.winrate = latest.root_info->winrate;
    }
    out.ended = live.sgf_path.has_value() || live.abandoned;
    out.result = live.result;
    return out;
}

std::vector<feed::FeedGame> feed_games(const std::vector<LiveGame>& games) {
    std::vector<feed::FeedGame> out;
    out.reserve(games.size());
    for (const auto& g : games)
        out.push_back(feed_game(g));
    return out;
}

}  // namespace moriv::app::training::live_game
