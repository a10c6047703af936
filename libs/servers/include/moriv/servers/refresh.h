#pragma once
// How a followed player's list learns of new games and reaches back to older ones, and the
// download of one listed game's record.
//
// A refresh reads the newest pages until it meets a game the list already holds, at most ten
// pages. When ten pages bring no known game, the list has a hole behind them: the refresh then
// hands back those pages to replace the list, with the cursor behind the tenth page as the
// place to go on from, so that paging back fetches the games in between.
//
// Thread contract: Asio coroutines for the runtime's workers, sharing only the client.
#include <cstddef>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <asio/awaitable.hpp>

#include "moriv/base/result.h"
#include "moriv/servers/client.h"
#include "moriv/servers/lists.h"
#include "moriv/servers/records.h"

namespace moriv::servers {

inline constexpr std::size_t REFRESH_PAGES = 10;

// What to do with a source's cursor of older games: keep it, or set it (none: no older games).
struct OlderCursor {
    bool keep = true;
    std::optional<std::string> cursor;
    bool operator==(const OlderCursor&) const = default;
};

struct RefreshOutcome {
    std::vector<GameSummary> games;   // newer than every listed game, newest first
    std::optional<std::string> name;  // the first page's name of the player
    OlderCursor older;
    // The games take the listed ones' place (no known game within the pages read).
    bool replaces = false;
    bool operator==(const RefreshOutcome&) const = default;
};

struct FetchedRecord {
    std::string sgf;
    std::string file_name;  // "zorv-123.sgf", "kgs-alice-bob.sgf", …
    bool operator==(const FetchedRecord&) const = default;
};

namespace refresh {

// One list request with no cursor when nothing is known; else pages until a known id.
asio::awaitable<Result<RefreshOutcome, Error>> refresh(std::shared_ptr<const ServerClient> client,
                                                       PlayerRef player,
                                                       std::set<std::string> known);

// The page of older games at the cursor.
asio::awaitable<Result<GamesPage, Error>> older_page(std::shared_ptr<const ServerClient> client,
                                                     PlayerRef player,
                                                     std::string cursor);

}  // namespace refresh

namespace client {

// The record of a listed game of `server`, by its locator (checked before anything is sent).
asio::awaitable<Result<FetchedRecord, Error>> fetch_record(
    std::shared_ptr<const ServerClient> client, Server server, GameSummary game);

}  // namespace client
}  // namespace moriv::servers
