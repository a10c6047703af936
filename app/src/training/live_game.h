#pragma once
// The training games KataGo plays while it contributes, each kept as a small game record of
// its own, advanced by the move records it prints, with the search result of every turn; and
// the list of them: the games being played first, then the last few that ended.
//
// Thread contract: UI thread only (the controller owns the list; the games' position caches
// guard themselves).
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "moriv/engine/response.h"
#include "moriv/engine/selfplay.h"
#include "moriv/game/game.h"
#include "moriv/game/point.h"
#include "moriv/game/record.h"
#include "moriv/review/review.h"

#include "feed/feed.h"

namespace moriv::app::training {

struct LiveGame {
    std::string id;  // the record's gameId
    std::string black, white;
    game::Game game = game::new_game(19, 19, game::Rules{}, 7.5);
    std::vector<game::NodeKey> line;  // root first, then every move known
    std::optional<std::string> result;
    std::optional<std::filesystem::path> sgf_path;  // known once the game finished
    bool rating = false;
    std::map<std::uint32_t, moriv::engine::Response> turns;  // analysis by turn number
    std::uint64_t sequence = 0;  // the record count when the game last had a record
    bool players_differ = false;
    bool abandoned = false;  // the run ended, or the game was given up, before it did

    bool being_played() const { return !sgf_path && !abandoned; }

    // Finished (its record is known) or abandoned.
    bool ended() const { return !being_played(); }
};

// The most ended or abandoned games kept after the games being played.
inline constexpr std::size_t KEPT_ENDED_GAMES = 8;

namespace live_game {

// The moves a record added, and the index in `line` of the node they hang from.
struct Applied {
    std::vector<game::Move> moves;
    std::size_t from = 0;
};

// The game a move record opens; none when its board size, set-up stones or moves are not
// usable.
std::optional<LiveGame> create(const moriv::engine::SelfplayMove& record);
// Advances the game to the record's turn. An older turn only fills a missing analysis. None
// when the record does not fit; moves added before the one that failed stay.
std::optional<Applied> apply(LiveGame& live, const moriv::engine::SelfplayMove& record);
// The games being played first, in their order, then the first eight others.
void tidy(std::vector<LiveGame>& games);
// The game being played whose last record is the oldest (the earlier one on a tie).
LiveGame* least_recent(std::vector<LiveGame>& games);
// A copy of the game for the main view, with the keys of its main line; none when the copy
// does not read back with as many nodes as the live game's line.
std::optional<std::pair<game::Game, std::vector<game::NodeKey>>> copy_game(const LiveGame& live);
// Records one turn's analysis for a node of the main view's review.
void record_turn_analysis(review::Review& review,
                          game::NodeKey node,
                          const moriv::engine::Response& analysis);

// What the screensaver shows of one game, and of the whole list in its order.
feed::FeedGame feed_game(const LiveGame& live);
std::vector<feed::FeedGame> feed_games(const std::vector<LiveGame>& games);

}  // namespace live_game
}  // namespace moriv::app::training
