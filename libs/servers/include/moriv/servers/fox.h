#pragma once
// FoxWQ and Tencent answers, which share one shape: the result check, the game-list rows,
// the next cursor, the listed player's nickname, and the record text of one game.
//
// Thread contract: pure functions.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "moriv/base/result.h"
#include "moriv/servers/error.h"
#include "moriv/servers/records.h"

namespace moriv::servers::fox {

// A JSON integer in the signed 64-bit range, or a string of an optional sign and digits
// within it; anything else is none.
std::optional<std::int64_t> parse_number_field(const nlohmann::json& v);
// A JSON number as its decimal text, a string as it is; anything else is none.
std::optional<std::string> number_text(const nlohmann::json& v);

Result<void, Error> check_result(const nlohmann::json& answer);
// "0" for none; digits pass; anything else is Malformed "cursor is not digits".
Result<std::string, Error> check_cursor(const std::optional<std::string>& cursor);
std::string result_margin(std::optional<std::int64_t> reason, std::optional<std::int64_t> point);
std::optional<GameSummary> parse_row(const nlohmann::json& row);
std::vector<nlohmann::json> chess_list(const nlohmann::json& answer);

struct Page {
    std::vector<GameSummary> games;
    std::optional<std::string> next;
    std::optional<std::string> nick;
};

Page read_page(const nlohmann::json& answer, std::string_view player_id, std::string_view cursor);

// The record text of a record answer, CA[UTF-8] at every root, and its file name
// "<word>-<id>.sgf".
Result<std::pair<std::string, std::string>, Error> record_text(const nlohmann::json& answer,
                                                               std::string_view word,
                                                               std::string_view id);

}  // namespace moriv::servers::fox
