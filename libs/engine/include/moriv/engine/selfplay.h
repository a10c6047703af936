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

// The record's "rules" object: the komi beside the seven rule keys, flattened into one object.
struct SelfplayRules {
    double komi = 7.5;
    game::KataRules rules;
    bool operator==(const SelfplayRules&) const = default;
};

// One move of a training game. The board sizes, players and vertices are held as written;
// whoever builds a game from the record checks them.
struct SelfplayMove {
    std::string game_id;
    std::string black_player;
    std::string white_player;
    std::uint8_t board_x_size = 19;
    std::uint8_t board_y_size = 19;
    SelfplayRules rules;
    std::vector<Stone> initial_stones;
    std::string initial_player;
    std::uint32_t initial_turn_number = 0;
    // The moves from the start position; the first `turn_number` of them precede `move`.
    std::vector<Stone> moves;
    std::uint32_t turn_number = 0;
    Stone move;
    RootInfo root_info;
    std::vector<MoveInfo> move_infos;
    std::optional<std::vector<float>> ownership;
    std::optional<std::vector<float>> policy;
    bool operator==(const SelfplayMove&) const = default;
};

namespace protocol {

// Reads one record line, strictly: the whole line one JSON object (white space may follow),
// keys matched exactly and never repeated, "initialStones", "initialTurnNumber", "moveInfos",
// "ownership" and "policy" optional (null is absent for the last two), every other key of the
// table required, integers without sign, fraction or exponent and within their type. Keys
// outside the table are skipped with their values. The refusal's message names the field; it
// is for tests, never for the user.
Result<SelfplayMove, ReadError> read_selfplay_move(std::string_view line);

// A Response with copies of the record's root values, candidates, ownership and policy, the
// record's turn number, an empty id and nothing else.
Response response_from_selfplay(const SelfplayMove& record);

}  // namespace protocol
}  // namespace moriv::engine
