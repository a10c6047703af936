#pragma once
// The maker's server's answers: a page of a player's finished games read field by field into
// fixed records (refused whole, with the reader's message, when a field is missing or of the
// wrong type), and those records turned into what the program keeps.
//
// Thread contract: pure functions.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "moriv/base/result.h"
#include "moriv/servers/records.h"

namespace moriv::servers::zorv {

struct RowPlayer {
    std::int64_t id = 0;
    std::string username;
    double ranking = 0;
    bool professional = false;
    bool operator==(const RowPlayer&) const = default;
};

struct RowPlayers {
    RowPlayer black;
    RowPlayer white;
    bool operator==(const RowPlayers&) const = default;
};

struct GameRow {
    std::int64_t id = 0;
    RowPlayers players;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint8_t handicap = 0;
    std::string komi;
    std::string outcome;
    bool black_lost = false;
    bool white_lost = false;
    bool annulled = false;
    std::optional<std::string> ended;
    bool operator==(const GameRow&) const = default;
};

struct GamesResponse {
    std::optional<std::string> next;
    std::vector<GameRow> results;
    bool operator==(const GamesResponse&) const = default;
};

struct OmniPlayer {
    std::int64_t id = 0;
    std::string username;
    double ranking = 0;
    bool professional = false;
    bool operator==(const OmniPlayer&) const = default;
};

struct OmniSearchResponse {
    std::vector<OmniPlayer> players;
    bool operator==(const OmniSearchResponse&) const = default;
};

// Each reader takes a record as an object (unknown members skipped) or as the array of its
// fields in order; the text of a refusal names the field and what was found.
Result<GamesResponse, std::string> read_games_response(const nlohmann::json& v);
Result<GameRow, std::string> read_game_row(const nlohmann::json& v);
Result<RowPlayers, std::string> read_row_players(const nlohmann::json& v);
Result<RowPlayer, std::string> read_row_player(const nlohmann::json& v);
Result<OmniSearchResponse, std::string> read_omni_response(const nlohmann::json& v);
Result<OmniPlayer, std::string> read_omni_player(const nlohmann::json& v);

// 30 is 1 dan, 29 is 1 kyu; professionals 1p-9p from 37 up. Exact for every ranking.
std::string rank_text(double ranking, bool professional);
// None for a board that is not square or is wider than 25.
std::optional<GameSummary> summary_of_row(const GameRow& row);
std::optional<std::string> player_name_in_row(const GameRow& row, std::string_view player_id);
// The "page" value of a next-page address's query, when it is digits.
std::optional<std::string> next_page(std::string_view address);

}  // namespace moriv::servers::zorv
