/*
 * Fetches one page of a player's game list from the server the player belongs to. The dispatcher
 * at the end picks a coroutine by player.server; it checks the cursor, and on most servers the id,
 * before building an address, awaits the answer and turns it into a GamesPage of games, next
 * cursor and name. A cursor is a page number for Zorv and Yike, while Fox and Tencent share the
 * fox readers and their own cursor check. The raw Tencent and Yike requests stand apart because
 * the player search sends them too.
 */
#include "moriv/servers/lists.h"

#include <charconv>

#include "moriv/servers/fox.h"
#include "moriv/servers/kgs.h"
#include "moriv/servers/yike.h"
#include "moriv/servers/zorv.h"

namespace moriv::servers {

namespace tencent {
// The cursor goes into the address unescaped, so callers pass a checked one or a literal such as
// "0". The name is percent-encoded here and may be any text.
asio::awaitable<Result<nlohmann::json, Error>> list_games(
    std::shared_ptr<const ServerClient> client,
    std::string name,
    std::string cursor,
    std::string id,
    std::uint32_t page_size) {
    // Only digits reach srcuid: an id of "123" is sent as it is, while "ab" or an empty id is sent
    // as nothing and leaves the name to identify the player.
    const std::string srcuid = client::is_digits(id) ? id : std::string();
    std::string address = client->origins.tencent_games +
                          "/cgi-bin/CommonMobileCGI/TXWQFetchChessList?type=7&lastCode=" + cursor +
                          "&username=" + client::percent_encode(name) + "&srcuid=" + srcuid +
                          "&txwqsession=moriv&fetchnum=" + std::to_string(page_size);
    // The address is built in statements of its own, since client is moved here: inside this call,
    // origins might be read through a pointer already emptied.
    co_return co_await client::read_json(std::move(client), std::move(address), false, true);
}
}  // namespace tencent

namespace yike {
// Neither id nor page is escaped, and both land in the path. Callers must have checked that they
// are digits.
asio::awaitable<Result<nlohmann::json, Error>> list_games(
    std::shared_ptr<const ServerClient> client, std::string id, std::string page) {
    std::string address = client->origins.yike + "/reguser/games/" + id + "/1/" + page;
    co_return co_await client::read_json(std::move(client), std::move(address), false, false);
}
}  // namespace yike

namespace client {
namespace {

using Json = nlohmann::json;

// Asks for finished games only, latest end first, 50 to a page. Without a cursor it reads page 1.
asio::awaitable<Result<GamesPage, Error>> zorv_page(std::shared_ptr<const ServerClient> c,
                                                    PlayerRef player,
                                                    std::optional<std::string> cursor) {
    if (!is_digits(player.id))
        co_return fail(malformed("player id is not digits"));
    const std::string page = cursor.value_or("1");
    if (!is_digits(page))
        co_return fail(malformed("cursor is not a page number"));
    std::string address = c->origins.zorv + "/api/v1/players/" + player.id +
                          "/games/?ordering=-ended&page_size=50&ended__isnull=false&page=" + page;
    auto doc = co_await read_json(c, std::move(address), false, false);
    if (!doc)
        co_return fail(std::move(doc).error());
    auto response = zorv::read_games_response(*doc);
    if (!response)
        co_return fail(malformed(std::move(response).error()));
    GamesPage out;
    // Rows that give no summary are dropped, so a page may hold fewer games than the server sent,
    // or none, and still have a next page. The name is taken from the first row that yields one
    // for this id.
    for (const zorv::GameRow& row : response->results) {
        if (!out.name)
            out.name = zorv::player_name_in_row(row, player.id);
        if (auto g = zorv::summary_of_row(row))
            out.games.push_back(std::move(*g));
    }
    // The next cursor is read out of the server's own next field, not counted up from page.
    // Without that field out.next stays empty, which ends the paging.
    if (response->next)
        out.next = zorv::next_page(*response->next);
    co_return out;
}

// Shared by Fox and Tencent, whose answers have the same form. The braces fill GamesPage by
// position: games, next, name.
GamesPage fox_page(const Json& answer, std::string_view id, std::string_view cursor) {
    fox::Page page = fox::read_page(answer, id, cursor);
    return GamesPage{std::move(page.games), std::move(page.next), std::move(page.nick)};
}

asio::awaitable<Result<GamesPage, Error>> fox_list(std::shared_ptr<const ServerClient> c,
                                                   PlayerRef player,
                                                   std::optional<std::string> cursor) {
    if (!is_digits(player.id))
        co_return fail(malformed("player id is not digits"));
    // Also settles what is sent when there is no cursor. The same text goes into the address and
    // into fox_page, so the page is read against the cursor it was asked with.
    auto sent = fox::check_cursor(cursor);
    if (!sent)
        co_return fail(std::move(sent).error());
    std::string address =
        c->origins.fox_games +
        "/yehuDiamond/chessbook_local/YHWQFetchChessList?srcuid=0&dstuid=" + player.id +
        "&type=1&lastcode=" + *sent + "&searchkey=&uin=" + player.id;
    auto doc = co_await read_json(c, std::move(address), false, true);
    if (!doc)
        co_return fail(std::move(doc).error());
    if (auto ok = fox::check_result(*doc); !ok)
        co_return fail(std::move(ok).error());
    co_return fox_page(*doc, player.id, *sent);
}

// Unlike the other lists this one does not turn down an id that is not digits: the request carries
// the name as well and leaves such an id out.
asio::awaitable<Result<GamesPage, Error>> tencent_list(std::shared_ptr<const ServerClient> c,
                                                       PlayerRef player,
                                                       std::optional<std::string> cursor) {
    auto sent = fox::check_cursor(cursor);
    if (!sent)
        co_return fail(std::move(sent).error());
    auto doc = co_await tencent::list_games(c, player.name, *sent, player.id, 100);
    if (!doc)
        co_return fail(std::move(doc).error());
    if (auto ok = fox::check_result(*doc); !ok)
        co_return fail(std::move(ok).error());
    co_return fox_page(*doc, player.id, *sent);
}

// The next cursor is worked out here from the page number, so the cursor has to be parsed as well
// as checked for digits.
asio::awaitable<Result<GamesPage, Error>> yike_list(std::shared_ptr<const ServerClient> c,
                                                    PlayerRef player,
                                                    std::optional<std::string> cursor) {
    // The user id goes into the address's path: it is checked as the other servers' ids are.
    if (!is_digits(player.id))
        co_return fail(malformed("player id is not digits"));
    const std::string page = cursor.value_or("1");
    if (!is_digits(page))
        co_return fail(malformed("cursor is not digits"));
    std::uint64_t number = 0;
    const auto read = std::from_chars(page.data(), page.data() + page.size(), number);
    // Digits alone can still be too large for 64 bits: 18446744073709551616 is the first number
    // that is. It becomes nullopt, and page_error decides on it along with the numbers that did
    // parse.
    const auto parsed =
        read.ec == std::errc() ? std::optional<std::uint64_t>(number) : std::nullopt;
    auto checked = page_error(parsed);
    if (!checked)
        co_return fail(std::move(checked).error());
    auto doc = co_await yike::list_games(c, player.id, page);
    if (!doc)
        co_return fail(std::move(doc).error());
    if (auto ok = yike::check_status(*doc); !ok)
        co_return fail(std::move(ok).error());
    const Json* list = nullptr;
    // The tests run left to right, so each [] touches only an object that has the key. On this
    // non-const document [] would insert a missing key, and it throws on a value such as a string.
    // The pointer leads into doc, which must stay unchanged while list is in use.
    if (doc->is_object() && doc->contains("Result") && (*doc)["Result"].is_object() &&
        (*doc)["Result"].contains("list") && (*doc)["Result"]["list"].is_array())
        list = &(*doc)["Result"]["list"];
    if (list == nullptr)
        co_return fail(malformed("no list field"));
    GamesPage out;
    out.games = yike::collect_rows(*list);
    // Any row at all promises another page, and an empty list ends the paging: page 3 with rows
    // gives "4", and page 4 without rows gives no cursor. The test is on the raw list, not on the
    // rows collect_rows kept.
    if (!list->empty()) {
        // The page after the last number there is would wrap around to 0: such a page is
        // no page of a real list.
        if (*checked == UINT64_MAX)
            co_return fail(malformed("page is not a number"));
        out.next = std::to_string(*checked + 1);
    }
    out.name = yike::user_name(*doc);
    co_return out;
}

}  // namespace

// Works byte by byte, so each byte of a UTF-8 character is escaped by itself: "é" becomes "%C3%A9"
// and a space "%20".
std::string percent_encode(std::string_view text) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string out;
    for (char c : text) {
        // Where char is signed, a byte above 0x7F is negative and its shifted value would index
        // before the start of HEX.
        const auto b = static_cast<unsigned char>(c);
        if ((b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9') ||
            c == '-' || c == '.' || c == '_' || c == '~') {
            out += c;
        } else {
            out += '%';
            out += HEX[b >> 4];
            out += HEX[b & 0xF];
        }
    }
    return out;
}

// A cursor means something only to the server that gave it, so it must come from an earlier page
// of the same player.
asio::awaitable<Result<GamesPage, Error>> list_games(std::shared_ptr<const ServerClient> client,
                                                     PlayerRef player,
                                                     std::optional<std::string> cursor) {
    switch (player.server) {
        case Server::Zorv:
            co_return co_await zorv_page(std::move(client), std::move(player), std::move(cursor));
        case Server::Fox:
            co_return co_await fox_list(std::move(client), std::move(player), std::move(cursor));
        case Server::Tencent:
            co_return co_await tencent_list(std::move(client), std::move(player),
                                            std::move(cursor));
        case Server::Kgs: {
            auto page = co_await kgs::list_archive(std::move(client), player.id, std::move(cursor));
            if (!page)
                co_return fail(std::move(page).error());
            // The listed player's rank stays with the page.
            co_return GamesPage{
                std::move(page->games), std::move(page->next),
                page->player ? std::optional<std::string>(page->player->name) : std::nullopt};
        }
        case Server::Yike:
            co_return co_await yike_list(std::move(client), std::move(player), std::move(cursor));
    }
    // Each case above returns, so only a value outside the enum gets here.
    co_return fail(malformed("unknown server"));
}

}  // namespace client
}  // namespace moriv::servers
