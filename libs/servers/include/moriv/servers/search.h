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
#include <vector>

#include <asio/awaitable.hpp>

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

}  // namespace client
}  // namespace moriv::servers
