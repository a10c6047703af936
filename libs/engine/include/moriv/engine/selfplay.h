#pragma once
// The self-play records a contributing engine prints, one per move: the table of their keys,
// a reader, and their conversion into a Response so that the live game can hand the
// engine's view of each move to the code that takes analysis answers.
//
// Pure values and functions; safe on any thread.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "moriv/base/result.h"
#include "moriv/engine/response.h"
#include "moriv/game/rules.h"

namespace moriv::engine {

inline constexpr std::array<std::string_view, 16> SELFPLAY_KEYS = {
    "gameId",        "blackPlayer",   "whitePlayer",       "boardXSize", "boardYSize", "rules",
    "initialStones", "initialPlayer", "initialTurnNumber", "moves",      "turnNumber", "move",
    "rootInfo",      "moveInfos",     "ownership",         "policy"};

struct SelfplayMove {
    std::string game_id;
    std::string black_player;
    std::string white_player;
    std::uint32_t board_x_size = 19;
    std::uint32_t board_y_size = 19;
    double komi = 7.5;
    game::KataRules rules;
    std::vector<Stone> initial_stones;
    std::optional<std::string> initial_player;
    std::uint32_t initial_turn_number = 0;
    std::vector<Stone> moves;
    std::uint32_t turn_number = 0;
    std::optional<Stone> move;
    RootInfo root_info;
    std::vector<MoveInfo> move_infos;
    std::optional<std::vector<float>> ownership;
    std::optional<std::vector<float>> policy;
};

namespace protocol {

// Reads one record line; keys outside the table are skipped with their values. The
// "rules" object holds "komi" beside the seven rule keys.
Result<SelfplayMove, ReadError> read_selfplay_move(std::string_view line);

// A Response with copies of the record's root values, candidates, ownership and policy, the
// record's turn number, an empty id and nothing else.
Response response_from_selfplay(const SelfplayMove& record);

}  // namespace protocol
}  // namespace moriv::engine
