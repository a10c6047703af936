/*
 * Brings a player's game list up to date and fetches the record of a single game. refresh reads
 * pages from the newest on until it meets a game the caller already has, and older_page goes
 * further back from a cursor kept from before. fetch_record takes the locator of a listed game,
 * checks it, builds the server's address from it and returns the record with a file name.
 */
#include "moriv/servers/refresh.h"

#include <utility>

#include "moriv/servers/fox.h"
#include "moriv/servers/kgs.h"
#include "moriv/servers/time.h"
#include "moriv/servers/yike.h"

namespace moriv::servers {
namespace refresh {

asio::awaitable<Result<RefreshOutcome, Error>> refresh(std::shared_ptr<const ServerClient> client,
                                                       PlayerRef player,
                                                       std::set<std::string> known) {
    // With no known game there is nothing to stop at, so one page is enough; its next cursor lets
    // older_page fetch the rest on demand.
    if (known.empty()) {
        auto page = co_await client::list_games(client, player, std::nullopt);
        if (!page)
            co_return fail(std::move(page).error());
        co_return RefreshOutcome{std::move(page->games), std::move(page->name),
                                 OlderCursor{false, std::move(page->next)}, false};
    }
    RefreshOutcome out;
    std::optional<std::string> cursor;
    // REFRESH_PAGES bounds the requests of one refresh. An error on a later page fails the whole
    // refresh, and the games gathered so far are dropped.
    for (std::size_t n = 1; n <= REFRESH_PAGES; ++n) {
        auto page = co_await client::list_games(client, player, cursor);
        if (!page)
            co_return fail(std::move(page).error());
        if (n == 1)
            out.name = std::move(page->name);
        for (GameSummary& game : page->games) {
            // The first known game ends the search, and what follows it is not looked at; this
            // relies on lists running from new to old. With 7 known, a page of 9, 8, 7, 6 yields 9
            // and 8. out.older is not set on this path.
            if (known.contains(game.id))
                co_return out;
            out.games.push_back(std::move(game));
        }
        if (!page->next)
            co_return out;
        if (n == REFRESH_PAGES) {
            // No known game within the pages read: they replace the list, and paging back goes
            // on behind the last of them, where the games between lie.
            out.replaces = true;
            out.older = OlderCursor{false, std::move(page->next)};
            co_return out;
        }
        cursor = std::move(page->next);
    }
    // Reached only if REFRESH_PAGES is 0, since the last round of the loop returns.
    co_return out;
}

asio::awaitable<Result<GamesPage, Error>> older_page(std::shared_ptr<const ServerClient> client,
                                                     PlayerRef player,
                                                     std::string cursor) {
    co_return co_await client::list_games(std::move(client), std::move(player), std::move(cursor));
}

}  // namespace refresh

namespace client {
namespace {

using Json = nlohmann::json;

// Serves both Fox and Tencent. word is a view that is used after the co_await, so its text must
// outlive the coroutine; both callers pass literals.
asio::awaitable<Result<FetchedRecord, Error>> fox_record(std::shared_ptr<const ServerClient> c,
                                                         std::string address,
                                                         std::string_view word,
                                                         std::string locator) {
    auto doc = co_await read_json(std::move(c), std::move(address), false, false);
    if (!doc)
        co_return fail(std::move(doc).error());
    if (auto ok = fox::check_result(*doc); !ok)
        co_return fail(std::move(ok).error());
    auto text = fox::record_text(*doc, word, locator);
    if (!text)
        co_return fail(std::move(text).error());
    co_return FetchedRecord{std::move(text->first), std::move(text->second)};
}

}  // namespace

asio::awaitable<Result<FetchedRecord, Error>> fetch_record(
    std::shared_ptr<const ServerClient> client, Server server, GameSummary game) {
    // game is held by value in the coroutine's frame, so this reference stays good across the
    // co_awaits below.
    const std::string& locator = game.locator;
    // KGS comes before the digit check because its locator is a path. It has a check of its own,
    // made before the locator goes into the address.
    if (server == Server::Kgs) {
        if (!kgs::record_path(locator))
            co_return fail(malformed("locator is not a KGS record path"));
        auto body = co_await get(client, client->origins.kgs_files + "/games/" + locator + ".sgf",
                                 false, false);
        if (!body)
            co_return fail(std::move(body).error());
        // Only the part after the last slash names the file: "a/b/c" gives "kgs-c.sgf", and a
        // locator without a slash is used whole.
        const std::size_t slash = locator.rfind('/');
        const std::string last = slash == std::string::npos ? locator : locator.substr(slash + 1);
        co_return FetchedRecord{std::move(*body), "kgs-" + last + ".sgf"};
    }
    // From here on the locator is digits only, so it can go into addresses and file names as it
    // is.
    if (!is_digits(locator))
        co_return fail(malformed("locator is not digits"));
    switch (server) {
        case Server::Zorv: {
            auto body = co_await get(
                client, client->origins.zorv + "/api/v1/games/" + locator + "/sgf", false, false);
            if (!body)
                co_return fail(std::move(body).error());
            co_return FetchedRecord{std::move(*body), "zorv-" + locator + ".sgf"};
        }
        case Server::Fox:
            co_return co_await fox_record(
                client,
                client->origins.fox_games +
                    "/yehuDiamond/chessbook_local/YHWQFetchChess?chessid=" + locator,
                "fox", locator);
        case Server::Tencent:
            co_return co_await fox_record(
                client,
                client->origins.tencent_records +
                    "/cgi-bin/CommonMobileCGI/TXWQFetchChess?chessid=" + locator,
                "tencent", locator);
        case Server::Yike: {
            auto doc = co_await read_json(
                client, client->origins.yike + "/usersgf/detail?id=" + locator + "&type=1", false,
                false);
            if (!doc)
                co_return fail(std::move(doc).error());
            if (auto ok = yike::check_status(*doc); !ok)
                co_return fail(std::move(ok).error());
            const Json* sgf = nullptr;
            // Each type and key is tested before the next [] depends on it. sgf points into doc,
            // so doc has to live until record_sgf has read the text.
            if (doc->is_object() && doc->contains("Result") && (*doc)["Result"].is_object() &&
                (*doc)["Result"].contains("Sgf") && (*doc)["Result"]["Sgf"].is_string())
                sgf = &(*doc)["Result"]["Sgf"];
            if (sgf == nullptr)
                co_return fail(malformed("no Sgf field"));
            std::optional<std::string> date;
            // The names, result and date come from the list's summary, not from this answer. A
            // game without an end time is passed on with no date.
            if (game.ended)
                date = time::date_text(*game.ended);
            auto text = yike::record_sgf(sgf->get_ref<const std::string&>(), game.black.name,
                                         game.white.name, game.result, date);
            if (!text)
                co_return fail(std::move(text).error());
            co_return FetchedRecord{std::move(*text), "yike-" + locator + ".sgf"};
        }
        // KGS has returned above, so this case only completes the switch.
        case Server::Kgs:
            break;
    }
    co_return fail(malformed("no such server"));
}

}  // namespace client
}  // namespace moriv::servers
