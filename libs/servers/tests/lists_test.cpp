#include "moriv/servers/lists.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "moriv/servers/fox.h"
#include "moriv/servers/yike.h"
#include "moriv/servers/zorv.h"

#include "loopback.h"

namespace moriv::servers {
namespace {

using testing::World;
using Json = nlohmann::json;

Result<GamesPage, Error> list(World& w, PlayerRef player, std::optional<std::string> cursor) {
    return w.run(client::list_games(w.client, std::move(player), std::move(cursor)));
}

void answer(World& w, const std::string& path, std::string body) {
    w.server.get(path, [body = std::move(body)](const httplib::Request&, httplib::Response& res) {
        res.set_content(body, "application/json");
    });
}

std::vector<std::string> ids(const GamesPage& p) {
    std::vector<std::string> out;
    for (const auto& g : p.games)
        out.push_back(g.id);
    return out;
}

// Written from the maker's server's description: one row per finished game.
const char* const ZORV_PAGE = R"({
  "count": 3,
  "next": "https://kelvara.com/api/v1/players/42/games/?ordering=-ended&page=3&page_size=50",
  "results": [
    {"id": 901, "players": {"black": {"id": 42, "username": "", "ranking": 31.2},
                            "white": {"id": 7, "username": "bob", "ranking": 29.7}},
     "width": 19, "height": 19, "handicap": 0, "komi": "6.5", "outcome": "Resignation",
     "black_lost": false, "white_lost": true, "annulled": false, "ended": "2024-03-05T10:00:00Z"},
    {"id": 902, "players": {"black": {"id": 9, "username": "x", "ranking": 20},
                            "white": {"id": 42, "username": "alice", "ranking": 31.0, "professional": false}},
     "width": 19, "height": 13, "handicap": 0, "komi": "0.5", "outcome": "Timeout",
     "black_lost": true, "white_lost": false, "annulled": false},
    {"id": 903, "players": {"black": {"username": "c", "ranking": 37.5, "professional": true},
                            "white": {"id": 42, "username": "alice2", "ranking": 5}},
     "width": 9, "height": 9, "handicap": 2, "komi": "x", "outcome": "0.5 points",
     "black_lost": true, "white_lost": false, "annulled": false, "ended": null, "extra": [1]}
  ]
})";

TEST(ZorvList, PageGamesNameCursorAndTheAddressSent) {
    World w;
    answer(w, "/api/v1/players/42/games/", ZORV_PAGE);
    const auto page = list(w, PlayerRef{Server::Zorv, "42", "a"}, std::nullopt);
    ASSERT_TRUE(page) << display(page.error());
    EXPECT_EQ(ids(*page), (std::vector<std::string>{"901", "903"})) << "19x13 is left out";
    EXPECT_EQ(page->name, "alice");
    EXPECT_EQ(page->next, "3");
    const GameSummary& first = page->games[0];
    EXPECT_EQ(first.result, "B+R");
    EXPECT_EQ(first.black.rank, "2d");
    EXPECT_EQ(first.white.rank, "1k");
    EXPECT_EQ(first.komi, 6.5f);
    EXPECT_EQ(first.ended, 1709632800);
    const GameSummary& third = page->games[1];
    EXPECT_EQ(third.result, "W+0.5");
    EXPECT_EQ(third.black.rank, "1p");
    EXPECT_EQ(third.komi, std::nullopt);
    EXPECT_EQ(third.size, 9);
    const auto log = w.server.log();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].target,
              "/api/v1/players/42/games/?ordering=-ended&page_size=50&ended__isnull=false&page=1");
    EXPECT_TRUE(log[0].user_agent.starts_with("moriv/"));
}

TEST(ServerLists, RefusedIdsAndCursorsSendNothing) {
    World w;

    struct Case {
        PlayerRef player;
        std::optional<std::string> cursor;
        const char* fault;
    };

    const Case cases[] = {
        {{Server::Zorv, "abc", ""}, std::nullopt, "player id is not digits"},
        {{Server::Zorv, "../1", ""}, std::nullopt, "player id is not digits"},
        {{Server::Zorv, "1", ""}, std::string(""), "cursor is not a page number"},
        {{Server::Zorv, "1", ""}, std::string("2&x=1"), "cursor is not a page number"},
        {{Server::Fox, "", ""}, std::nullopt, "player id is not digits"},
        {{Server::Fox, "1", ""}, std::string(""), "cursor is not digits"},
        {{Server::Fox, "1", ""}, std::string("%2e"), "cursor is not digits"},
        {{Server::Tencent, "x", "n"}, std::string("12a"), "cursor is not digits"},
        {{Server::Yike, "1/../2", ""}, std::nullopt, "player id is not digits"},
        {{Server::Yike, std::string("1\0", 2), ""}, std::nullopt, "player id is not digits"},
        {{Server::Yike, "1", ""}, std::string("1234567890123456789012345"), "page is not a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        const auto got = list(w, c.player, c.cursor);
        ASSERT_FALSE(got);
        EXPECT_EQ(got.error(), malformed(c.fault));
    }
    EXPECT_TRUE(w.server.log().empty());
}

const char* const FOX_PAGE = R"({"result": "0", "resultstr": "", "chesslist": [
  {"chessid": "100", "blackuid": 5, "whiteuid": "42", "blacknick": "b", "whitenick": "",
   "winner": 2, "reason": 1, "point": 650, "blackdan": 17, "whitedan": 27, "boardsize": 300,
   "handicap": -1, "komi": 375, "movenum": 211, "gameendtime": 1700000000},
  {"chessid": "12-34", "whiteuid": 42, "whitenick": "FoxAlice"},
  {"chessid": 99, "blackuid": 42, "blacknick": "Later", "winner": 1, "reason": 3, "komi": 7.5}
]})";

TEST(FoxList, PageGamesNickCursorAndTheMobileRequest) {
    World w;
    answer(w, "/yehuDiamond/chessbook_local/YHWQFetchChessList", FOX_PAGE);
    const auto page = list(w, PlayerRef{Server::Fox, "42", ""}, std::nullopt);
    ASSERT_TRUE(page) << display(page.error());
    EXPECT_EQ(ids(*page), (std::vector<std::string>{"100", "99"}));
    EXPECT_EQ(page->name, "FoxAlice") << "a row left out of the games still names the player";
    EXPECT_EQ(page->next, "99");
    const GameSummary& g = page->games[0];
    EXPECT_EQ(g.result, "W+6.5");
    EXPECT_EQ(g.black.rank, "1k");
    EXPECT_EQ(g.white.rank, "1p");
    EXPECT_EQ(g.size, 19);
    EXPECT_EQ(g.handicap, 0);
    EXPECT_EQ(g.komi, 3.75f);
    EXPECT_EQ(g.moves, 211u);
    EXPECT_EQ(page->games[1].result, "B+R");
    EXPECT_EQ(page->games[1].komi, std::nullopt);
    const auto log = w.server.log();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].target,
              "/yehuDiamond/chessbook_local/YHWQFetchChessList?srcuid=0&dstuid=42&type=1&lastcode=0"
              "&searchkey=&uin=42");
    EXPECT_TRUE(log[0].user_agent.starts_with("Mozilla/5.0 (iPhone"));

    // The page whose last game is the cursor just sent ends the list.
    const auto last = list(w, PlayerRef{Server::Fox, "42", ""}, std::string("99"));
    ASSERT_TRUE(last);
    EXPECT_EQ(last->next, std::nullopt);
}

TEST(FoxList, AFailedResultCarriesTheServersText) {
    World w;
    answer(w, "/yehuDiamond/chessbook_local/YHWQFetchChessList",
           R"({"result": 5, "resultstr": "no user"})");
    EXPECT_EQ(list(w, PlayerRef{Server::Fox, "42", ""}, std::nullopt).error(),
              malformed("no user"));
    for (const char* body : {R"({"result": 0.0})", R"({"result": "00x"})", R"({})"}) {
        SCOPED_TRACE(body);
        EXPECT_EQ(fox::check_result(Json::parse(body)).error(), malformed(""));
    }
}

TEST(TencentList, NameEncodedAndIdSentOnlyWhenDigits) {
    World w;
    answer(w, "/cgi-bin/CommonMobileCGI/TXWQFetchChessList", R"({"result": 0, "chesslist": []})");
    const auto page = list(w, PlayerRef{Server::Tencent, "nick", "a b+\xc3\xa9"}, std::nullopt);
    ASSERT_TRUE(page) << display(page.error());
    EXPECT_TRUE(page->games.empty());
    EXPECT_EQ(page->next, std::nullopt);
    const auto log = w.server.log();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(
        log[0].target,
        "/cgi-bin/CommonMobileCGI/TXWQFetchChessList?type=7&lastCode=0&username=a%20b%2B%C3%A9"
        "&srcuid=&txwqsession=moriv&fetchnum=100");
    EXPECT_EQ(client::percent_encode("Az09-._~ /"), "Az09-._~%20%2F");
}

TEST(YikeList, PageCursorStatusAndRows) {
    World w;
    answer(w, "/reguser/games/5/1/7",
           R"({"Status": 1200, "Result": {"user": {"name": "Yi"}, "list": [
      {"GameId": 123, "GameDate": "2024-03-05", "BlackName": "b", "Result": "", "BoardSize": 13, "HandsCount": 250},
      {"GameId": "124", "BoardSize": 300},
      {"GameId": -5}, {"GameId": 12.5}, {"GameId": "12a"}
    ]}})");
    answer(w, "/reguser/games/5/1/8", R"({"Status": 1200, "Result": {"list": []}})");
    answer(w, "/reguser/games/5/1/18446744073709551615",
           R"({"Status": 1200, "Result": {"list": [{"GameId": 1}]}})");
    answer(w, "/reguser/games/5/1/1", R"({"Status": 1201})");
    const auto page = list(w, PlayerRef{Server::Yike, "5", ""}, std::string("7"));
    ASSERT_TRUE(page) << display(page.error());
    EXPECT_EQ(ids(*page), (std::vector<std::string>{"123", "124"}));
    EXPECT_EQ(page->next, "8");
    EXPECT_EQ(page->name, "Yi");
    EXPECT_EQ(page->games[0].ended, 1709596800);
    EXPECT_EQ(page->games[0].result, "");
    EXPECT_EQ(page->games[0].size, 13);
    EXPECT_EQ(page->games[0].moves, 250u);
    EXPECT_EQ(page->games[1].size, 19);
    const auto end = list(w, PlayerRef{Server::Yike, "5", ""}, std::string("8"));
    ASSERT_TRUE(end);
    EXPECT_EQ(end->next, std::nullopt);
    EXPECT_EQ(
        list(w, PlayerRef{Server::Yike, "5", ""}, std::string("18446744073709551615")).error(),
        malformed("page is not a number"))
        << "the next page number would wrap around";
    EXPECT_EQ(list(w, PlayerRef{Server::Yike, "5", ""}, std::nullopt).error(),
              malformed("yike status 1201 is not 1200"));
    EXPECT_EQ(yike::check_status(Json::parse(R"({"Status": "1200"})")).error(),
              malformed("yike status -1 is not 1200"));
}

TEST(ZorvRecords, FieldsAreReadStrictly) {
    const auto row = [](const std::string& members) {
        return Json::parse(
            R"({"id": 1, "players": {"black": {"id": 1, "username": "a", "ranking": 5},
            "white": {"username": "b", "ranking": 5.5}}, "width": 19, "height": 19,
            "outcome": "", "black_lost": false, "white_lost": false, "annulled": false)" +
            members + "}");
    };
    const auto ok = zorv::read_game_row(row(R"(, "handicap": 0, "komi": "6.5")"));
    ASSERT_TRUE(ok) << ok.error();
    EXPECT_EQ(ok->players.white.id, 0) << "a row player without id reads as 0";
    EXPECT_EQ(ok->players.white.ranking, 5.5);
    EXPECT_EQ(ok->ended, std::nullopt);
    EXPECT_EQ(zorv::read_game_row(row(R"(, "handicap": 0, "komi": 6.5)")).error(),
              "invalid type: floating point `6.5`, expected a string");
    EXPECT_FALSE(zorv::read_game_row(row(R"(, "handicap": 300, "komi": "6.5")")));
    EXPECT_FALSE(zorv::read_game_row(row(R"(, "handicap": -1, "komi": "6.5")")));
    EXPECT_EQ(zorv::read_game_row(row(R"(, "komi": "6.5")")).error(), "missing field `handicap`");
    EXPECT_EQ(zorv::read_omni_player(Json::parse(R"({"username": "a", "ranking": 1})")).error(),
              "missing field `id`");
    EXPECT_FALSE(zorv::read_row_player(
        Json::parse(R"({"username": "a", "ranking": 1, "professional": null})")));
    EXPECT_FALSE(zorv::read_games_response(Json::parse(R"({"results": null})")));
    EXPECT_TRUE(zorv::read_games_response(Json::parse(R"({"results": []})")));
    EXPECT_TRUE(zorv::read_row_player(Json::parse(R"([1, "a", 30])")))
        << "array form, defaults left off";
    EXPECT_FALSE(zorv::read_row_player(Json::parse(R"([1, "a"])")));
    EXPECT_EQ(zorv::rank_text(-9.0e18, false), "9000000000000000030k");
    EXPECT_EQ(zorv::rank_text(-1e300, false), "9223372036854775838k");
    EXPECT_EQ(zorv::rank_text(50, true), "9p");
    EXPECT_EQ(zorv::rank_text(30, true), "1p");
    EXPECT_EQ(zorv::next_page("x?ordering=-ended&page=3"), "3");
    EXPECT_EQ(zorv::next_page("x?page=3a"), std::nullopt);
    EXPECT_EQ(zorv::next_page("x?page="), std::nullopt);
    EXPECT_EQ(zorv::next_page("x"), std::nullopt);
}

TEST(ServerRecords, TextsFromJsonAreMarkedAndHeadersAdded) {
    const auto fox =
        fox::record_text(Json::parse("{\"chess\": \"\\ufeff(;CA[gb2312]GM[1])\"}"), "fox", "9");
    ASSERT_TRUE(fox);
    EXPECT_EQ(fox->first, "(;CA[UTF-8]GM[1])");
    EXPECT_EQ(fox->second, "fox-9.sgf");
    EXPECT_EQ(fox::record_text(Json::parse(R"({"chess": 5})"), "fox", "9").error(),
              malformed("no chess field"));
    EXPECT_EQ(
        yike::record_sgf("(;SZ[19];B[pd])", "a]b", "c", std::nullopt, std::string("2024-03-05"))
            .value(),
        "(;CA[UTF-8]PB[a\\]b]PW[c]DT[2024-03-05]SZ[19];B[pd])");
    EXPECT_EQ(yike::record_sgf("x", "a", "b", std::nullopt, std::nullopt).error(),
              malformed("record has no game tree"));

    // The players go to the root itself: a "(;" inside a value is text, and white space may
    // stand between "(" and ";".
    const struct {
        const char* record;
        const char* marked;
    } roots[] = {
        {"(;C[see (;B[aa]) here]SZ[19])", "(;CA[UTF-8]PB[a]PW[b]C[see (;B[aa]) here]SZ[19])"},
        {"\n( ;GM[1]CA[gb)(;B[bb]))", "\n( ;PB[a]PW[b]GM[1]CA[UTF-8]))"},
        {"( ;GM[1])(;GM[1])", "( ;CA[UTF-8]PB[a]PW[b]GM[1])(;CA[UTF-8]GM[1])"},
    };

    for (const auto& r : roots) {
        SCOPED_TRACE(r.record);
        EXPECT_EQ(yike::record_sgf(r.record, "a", "b", std::nullopt, std::nullopt).value(),
                  r.marked);
    }
}

}  // namespace
}  // namespace moriv::servers
