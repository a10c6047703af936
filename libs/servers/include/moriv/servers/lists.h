#pragma once
// One page of a followed player's games on any server, newest first: the request each server
// takes, the checks of ids and cursors before anything is sent, and the cursor of the next
// older page.
//
// Thread contract: `list_games` is an Asio coroutine for the runtime's workers; several may
// run at once, sharing only the client.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <asio/awaitable.hpp>
#include <nlohmann/json.hpp>

#include "moriv/base/result.h"
#include "moriv/servers/client.h"
#include "moriv/servers/records.h"

namespace moriv::servers {

struct GamesPage {
    std::vector<GameSummary> games;
    std::optional<std::string> next;  // the cursor of the next older page; none on the last
    std::optional<std::string> name;  // the player's name as this page writes it
    bool operator==(const GamesPage&) const = default;
};

namespace client {

// ASCII letters, digits and "-._~" kept; every other byte "%XX" (a blank is %20, never "+").
std::string percent_encode(std::string_view text);

asio::awaitable<Result<GamesPage, Error>> list_games(std::shared_ptr<const ServerClient> client,
                                                     PlayerRef player,
                                                     std::optional<std::string> cursor);

}  // namespace client

namespace tencent {
asio::awaitable<Result<nlohmann::json, Error>> list_games(
    std::shared_ptr<const ServerClient> client,
    std::string name,
    std::string cursor,
    std::string id,
    std::uint32_t page_size);
}  // namespace tencent

namespace yike {
asio::awaitable<Result<nlohmann::json, Error>> list_games(
    std::shared_ptr<const ServerClient> client, std::string id, std::string page);
}  // namespace yike

}  // namespace moriv::servers
