#pragma once
// Yike answers: the status check every answer passes first, a game-list row, the player's
// name on a games page, and the record assembled from the record answer.
//
// Thread contract: pure functions.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "moriv/base/result.h"
#include "moriv/servers/error.h"
#include "moriv/servers/records.h"

namespace moriv::servers::yike {

Result<void, Error> check_status(const nlohmann::json& answer);
std::optional<GameSummary> summary_of_row(const nlohmann::json& row);
std::vector<GameSummary> collect_rows(const nlohmann::json& list);
std::optional<std::string> user_name(const nlohmann::json& answer);
// PB, PW, RE and DT the record lacks, added at the first game tree's root (after its ";",
// outside any value); then CA[UTF-8] at every root, as for every record that comes inside
// JSON.
Result<std::string, Error> record_sgf(std::string_view record,
                                      std::string_view black,
                                      std::string_view white,
                                      const std::optional<std::string>& result,
                                      const std::optional<std::string>& date);

}  // namespace moriv::servers::yike
