#pragma once
// Finding a player on a Go server by what the user typed: the maker's server by account id and
// by its search, FoxWQ by account id or user name, Tencent through the first row of the
// player's games, KGS by its archive page, Yike by user id. A search that finds nobody is no
// error: it answers no hits.
//
// Thread contract: `client::search` is an Asio coroutine for the runtime's workers.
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

struct PlayerHit {
    PlayerRef player;
    std::optional<std::string> rank;  // as the server writes it ("3d"); none when it gives none
    bool operator==(const PlayerHit&) const = default;
};

namespace client {

// The players `query` finds on `server`, in the server's order. Example: on the maker's
// server "12345" is first looked up as an account id (a 404 adds nothing), then searched.
asio::awaitable<Result<std::vector<PlayerHit>, Error>> search(
    std::shared_ptr<const ServerClient> client, Server server, std::string query);

// The readers of each server's answer to a search, the answer as `parse_answer` reads it;
// pure, any thread. A hit always has an id and a name (the query, or on the maker's server the
// id, where the server gives no name).
// The maker's server's /api/v1/players/<id>: that one player, or Malformed with its field.
Result<std::vector<PlayerHit>, Error> read_zorv_player(const nlohmann::json& answer);
// The maker's server's omniSearch: its players in its order, or Malformed with its field.
Result<std::vector<PlayerHit>, Error> read_zorv_search(const nlohmann::json& answer);
// FoxWQ's user panel for the name `query`: one player; none for an account id that is not
// digits; Malformed "no result field", "fox result <n>" for a refusal, "no uid"; Hidden.
Result<std::vector<PlayerHit>, Error> read_fox_search(const nlohmann::json& answer,
                                                      std::string_view query);
// Tencent's first game row of `query`: the side whose nickname is `query`, Black first, as
// one player; none without such a side or its id of digits; the list's refusal as
// `fox::check_result` tells it.
Result<std::vector<PlayerHit>, Error> read_tencent_search(const nlohmann::json& answer,
                                                          std::string_view query);
// Yike's first game page of the user `id`: that user; NotFound when a successful answer holds
// no user; the refusal as `yike::check_status` tells it.
Result<std::vector<PlayerHit>, Error> read_yike_search(const nlohmann::json& answer,
                                                       std::string_view id);

}  // namespace client
}  // namespace moriv::servers
