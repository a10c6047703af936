/*
 * Finds players on one server for a query, which may be a name or an id depending on the server.
 * search picks a coroutine that sends the requests, and the read_ functions turn the JSON into
 * hits without any network access. Tencent, KGS and Yike have no separate player lookup here: the
 * player is read from the first page of a game list. A player who is not found gives an empty
 * list, except on Yike, where it is a NotFound error.
 */
#include "moriv/servers/search.h"

#include <string_view>
#include <tuple>
#include <utility>

#include "moriv/servers/fox.h"
#include "moriv/servers/kgs.h"
#include "moriv/servers/lists.h"
#include "moriv/servers/rank.h"
#include "moriv/servers/yike.h"
#include "moriv/servers/zorv.h"

namespace moriv::servers::client {
namespace {

using Json = nlohmann::json;
using Hits = std::vector<PlayerHit>;

// A player the maker's server names with nothing is listed by the account id.
PlayerHit zorv_hit(const zorv::OmniPlayer& p) {
    std::string id = std::to_string(p.id);
    // name copies id here, before id is moved into the PlayerRef below.
    std::string name = p.username.empty() ? id : p.username;
    return PlayerHit{PlayerRef{Server::Zorv, std::move(id), std::move(name)},
                     zorv::rank_text(p.ranking, p.professional)};
}

// The result points into v and is good only as long as v is. A missing key and a v that is not an
// object both give nullptr, but a key holding JSON null gives a pointer to that null.
const Json* member(const Json& v, const char* key) {
    if (!v.is_object())
        return nullptr;
    const auto it = v.find(key);
    return it == v.end() ? nullptr : &*it;
}

// Accepts the nullptr that member returns, so the two can be chained without a test between them.
// A number is not turned into text: it gives nullopt.
std::optional<std::string> string_at(const Json* v) {
    if (v == nullptr || !v->is_string())
        return std::nullopt;
    return v->get<std::string>();
}

// The name a server gives, or `fallback` where it gives none or an empty one: a player is
// never listed without a name to show.
std::string name_at(const Json* v, std::string_view fallback) {
    auto name = string_at(v);
    return name && !name->empty() ? std::move(*name) : std::string(fallback);
}

asio::awaitable<Result<Hits, Error>> zorv_search(std::shared_ptr<const ServerClient> c,
                                                 std::string query) {
    Hits hits;
    // Digits may be an account id or part of a name, so both are tried: the id lookup first, its
    // hit at the head of the list, then the text search.
    if (is_digits(query)) {
        auto doc =
            co_await read_json(c, c->origins.zorv + "/api/v1/players/" + query, false, false);
        if (doc) {
            auto player = read_zorv_player(*doc);
            if (!player)
                co_return fail(std::move(player).error());
            hits.insert(hits.end(), player->begin(), player->end());
        } else if (!std::holds_alternative<error::NotFound>(doc.error())) {
            co_return fail(std::move(doc).error());
        }
    }
    auto doc = co_await read_json(
        c, c->origins.zorv + "/api/v1/ui/omniSearch?q=" + percent_encode(query), false, false);
    if (!doc)
        co_return fail(std::move(doc).error());
    auto found = read_zorv_search(*doc);
    if (!found)
        co_return fail(std::move(found).error());
    hits.insert(hits.end(), found->begin(), found->end());
    co_return hits;
}

asio::awaitable<Result<Hits, Error>> fox_search(std::shared_ptr<const ServerClient> c,
                                                std::string query) {
    // Digits are taken as an account id without asking the server, so the hit shows the number as
    // its name and has no rank. A nickname made only of digits cannot be searched for this way.
    if (is_digits(query))
        co_return Hits{PlayerHit{PlayerRef{Server::Fox, query, query}, std::nullopt}};
    auto doc = co_await read_json(
        c,
        c->origins.fox_users + "/cgi/QueryUserInfoPanel?srcuid=0&username=" + percent_encode(query),
        false, false);
    if (!doc)
        co_return fail(std::move(doc).error());
    co_return read_fox_search(*doc, query);
}

asio::awaitable<Result<Hits, Error>> tencent_search(std::shared_ptr<const ServerClient> c,
                                                    std::string query) {
    // Asks for a single game by nickname, with no id, and reads the player's id and rank from that
    // game. A player without a listed game is therefore not found.
    auto doc = co_await tencent::list_games(c, query, "0", "", 1);
    if (!doc)
        co_return fail(std::move(doc).error());
    co_return read_tencent_search(*doc, query);
}

asio::awaitable<Result<Hits, Error>> kgs_search(std::shared_ptr<const ServerClient> c,
                                                std::string query) {
    // A query that cannot be a KGS name is answered with no hits and costs no request.
    if (!kgs::is_name(query))
        co_return Hits{};
    auto page = co_await kgs::list_archive(c, query, std::nullopt);
    if (!page) {
        if (std::holds_alternative<error::NotFound>(page.error()))
            co_return Hits{};
        co_return fail(std::move(page).error());
    }
    // The query serves as id and name at first. What the archive page says about the player may
    // replace the name and set the rank, but the id stays as it was typed.
    PlayerHit hit{PlayerRef{Server::Kgs, query, query}, std::nullopt};
    if (page->player) {
        if (!page->player->name.empty())
            hit.player.name = page->player->name;
        hit.rank = page->player->rank;
    }
    co_return Hits{std::move(hit)};
}

asio::awaitable<Result<Hits, Error>> yike_search(std::shared_ptr<const ServerClient> c,
                                                 std::string query) {
    // There is no search by name here, so other text is an error and not an empty list. The check
    // also guards the path that yike::list_games builds from the query.
    if (!is_digits(query))
        co_return fail(malformed("Yike needs a numeric user id"));
    auto doc = co_await yike::list_games(c, query, "1");
    if (!doc)
        co_return fail(std::move(doc).error());
    co_return read_yike_search(*doc, query);
}

}  // namespace

// The zorv readers report failure as plain text, which is wrapped here as a malformed answer; a
// good answer gives exactly one hit.
Result<std::vector<PlayerHit>, Error> read_zorv_player(const nlohmann::json& answer) {
    auto player = zorv::read_omni_player(answer);
    if (!player)
        return fail(malformed(std::move(player).error()));
    return Hits{zorv_hit(*player)};
}

Result<std::vector<PlayerHit>, Error> read_zorv_search(const nlohmann::json& answer) {
    auto found = zorv::read_omni_response(answer);
    if (!found)
        return fail(malformed(std::move(found).error()));
    Hits hits;
    for (const zorv::OmniPlayer& p : found->players)
        hits.push_back(zorv_hit(p));
    return hits;
}

Result<std::vector<PlayerHit>, Error> read_fox_search(const nlohmann::json& answer,
                                                      std::string_view query) {
    // A lookup the server turned down is told by its status, never taken for a missing player,
    // who is an answer without an account id of digits.
    const Json* result = member(answer, "result");
    const auto status = result == nullptr ? std::nullopt : fox::parse_number_field(*result);
    if (!status)
        return fail(malformed("no result field"));
    if (*status != 0)
        return fail(malformed("fox result " + std::to_string(*status)));
    // Tested before the uid, so a hidden player is reported as Hidden whatever else the answer
    // holds. A missing or unreadable field counts as not hidden.
    if (const Json* hide = member(answer, "hide_game_record")) {
        const auto hidden = fox::parse_number_field(*hide);
        if (hidden && *hidden != 0)
            return fail(Error(error::Hidden{}));
    }
    const Json* uid = member(answer, "uid");
    const auto id = uid == nullptr ? std::nullopt : fox::number_text(*uid);
    if (!id)
        return fail(malformed("no uid"));
    if (!is_digits(*id))
        return Hits{};
    PlayerHit hit{PlayerRef{Server::Fox, *id, name_at(member(answer, "username"), query)},
                  std::nullopt};
    // The rank is optional: a missing or unreadable dan leaves the hit without one and does not
    // fail the search. A dan of 20 is shown as "3d".
    if (const Json* dan = member(answer, "dan")) {
        if (const auto n = fox::parse_number_field(*dan))
            hit.rank = fox::rank_text(*n);
    }
    return Hits{std::move(hit)};
}

Result<std::vector<PlayerHit>, Error> read_tencent_search(const nlohmann::json& answer,
                                                          std::string_view query) {
    if (auto ok = fox::check_result(answer); !ok)
        return fail(std::move(ok).error());
    // rows owns its elements, and row and the pointers taken from it below lead into them, so rows
    // must outlive their use.
    const std::vector<Json> rows = fox::chess_list(answer);
    if (rows.empty())
        return Hits{};
    // Only the first row is looked at: the side whose nickname is the query, Black first.
    const Json& row = rows.front();
    for (const auto& [nick, uid, dan] : {std::tuple{"blacknick", "blackuid", "blackdan"},
                                         std::tuple{"whitenick", "whiteuid", "whitedan"}}) {
        // The nickname must equal the query byte for byte. A missing nickname is nullopt, which
        // equals no query, not even an empty one.
        if (string_at(member(row, nick)) != query)
            continue;
        const Json* id_field = member(row, uid);
        const auto id = id_field == nullptr ? std::nullopt : fox::number_text(*id_field);
        // Once a side has matched, the search ends with it: without an id of digits the result is
        // empty, and the other side is not tried.
        if (!id || !is_digits(*id))
            return Hits{};
        PlayerHit hit{PlayerRef{Server::Tencent, *id, std::string(query)}, std::nullopt};
        if (const Json* d = member(row, dan)) {
            if (const auto n = fox::parse_number_field(*d))
                hit.rank = fox::rank_text(*n);
        }
        return Hits{std::move(hit)};
    }
    return Hits{};
}

Result<std::vector<PlayerHit>, Error> read_yike_search(const nlohmann::json& answer,
                                                       std::string_view id) {
    // A status other than success is the server's refusal and is passed on with its number;
    // the player is missing when a successful answer holds no user.
    if (auto ok = yike::check_status(answer); !ok)
        return fail(std::move(ok).error());
    const Json* user = member(answer, "Result");
    // member takes a reference, so the null test has to come before the dereference.
    user = user == nullptr ? nullptr : member(*user, "user");
    if (user == nullptr || !user->is_object())
        return fail(Error(error::NotFound{}));
    // The id is the one that was asked for, not one read from the answer, and it also stands in
    // for a missing name. The rank is the server's own text, left out if it is not a string.
    return Hits{
        PlayerHit{PlayerRef{Server::Yike, std::string(id), name_at(member(*user, "name"), id)},
                  string_at(member(*user, "grage"))}};
}

asio::awaitable<Result<std::vector<PlayerHit>, Error>> search(
    std::shared_ptr<const ServerClient> client, Server server, std::string query) {
    switch (server) {
        case Server::Zorv:
            co_return co_await zorv_search(std::move(client), std::move(query));
        case Server::Fox:
            co_return co_await fox_search(std::move(client), std::move(query));
        case Server::Tencent:
            co_return co_await tencent_search(std::move(client), std::move(query));
        case Server::Kgs:
            co_return co_await kgs_search(std::move(client), std::move(query));
        case Server::Yike:
            co_return co_await yike_search(std::move(client), std::move(query));
    }
    // A value outside the enum finds no one; it is not reported as an error.
    co_return Hits{};
}

}  // namespace moriv::servers::client
