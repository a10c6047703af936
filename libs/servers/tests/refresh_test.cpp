/*
 * Drives the refresh of a followed player's games, the player search and the record fetch against
 * a loopback HTTP server that answers with canned bodies. Handlers are registered on a World
 * first, then run() carries one operation to its Result, and the Result and the requests the
 * server logged are compared with the expected ones. The log matters as much as the values: it
 * shows where paging stops, how often a busy server is asked and which inputs are turned down
 * before anything is sent. The log only grows, so a test that shares one World between its cases
 * must count from where the case began.
 */
#include "moriv/servers/refresh.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "moriv/servers/search.h"

#include "loopback.h"

namespace moriv::servers {
namespace {

using testing::World;

// The handler outlives this call, so it takes the body over and keeps it. It gives the same answer
// to every request of the path, whatever the query holds.
void serve_json(World& w, const std::string& path, std::string body, int status = 200) {
    w.server.get(path,
                 [body = std::move(body), status](const httplib::Request&, httplib::Response& res) {
                     res.status = status;
                     res.set_content(body, "application/json");
                 });
}

// Keeps the order of the games, so comparing the ids also checks that the newest come first.
std::vector<std::string> ids_of(const std::vector<GameSummary>& games) {
    std::vector<std::string> out;
    for (const auto& g : games)
        out.push_back(g.id);
    return out;
}

// A zorv game row of the player 42, game `id`.
std::string zorv_row(int id) {
    // Only the id varies. Players, result and end time are the same in each row, so the end times
    // cannot be what orders the games of an answer.
    return R"j({"id": )j" + std::to_string(id) +
           R"j(, "players": {"black": {"id": 42, "username": "alice", "ranking": 30},
           "white": {"id": 7, "username": "bob", "ranking": 29}}, "width": 19, "height": 19,
           "handicap": 0, "komi": "6.5", "outcome": "Resignation", "black_lost": false,
           "white_lost": true, "annulled": false, "ended": "2024-03-05T10:00:00Z"})j";
}

// Pages of player 42 on the maker's server: page p holds the games 1000 - 3p + 1 .. 3 ahead,
// newest first, and names the next page unless it is `last`.
void serve_zorv_pages(World& w, int last) {
    w.server.get(
        "/api/v1/players/42/games/", [last](const httplib::Request& req, httplib::Response& res) {
            // stoi throws on a text without a number, so these pages serve only requests that name
            // their page.
            const int page = std::stoi(req.get_param_value("page"));
            std::string rows;
            for (int i = 0; i < 3; ++i) {
                if (i > 0)
                    rows += ",";
                // Page 1 gives 1000, 999, 998, page 2 starts at 997 and page 3 holds 994, 993,
                // 992: the pages neither overlap nor leave a gap.
                rows += zorv_row(1000 - 3 * (page - 1) - i);
            }
            // The quotes are part of the value, because the last page must give a bare JSON null
            // and not the text "null".
            const std::string next = page < last
                                         ? "\"https://kelvara.com/api/v1/players/42/games/?page=" +
                                               std::to_string(page + 1) + "\""
                                         : "null";
            res.set_content(R"j({"next": )j" + next + R"j(, "results": [)j" + rows + "]}",
                            "application/json");
        });
}

// The name held here, "a", differs from the "alice" of the rows, so a result named "alice" shows
// that the refresh takes the current name from the server.
const PlayerRef FOLLOWED{Server::Zorv, "42", "a"};

// The refresh reads pages from the newest on until it meets a known id, the list ends or ten pages
// are read. With nothing known it stops after one page.
TEST(Refresh, NewGamesUpToTheFirstKnownOneAndWhatBecomesOfTheOlderCursor) {
    struct Case {
        const char* name;
        std::set<std::string> known;
        int last_page;
        std::vector<std::string> games;
        OlderCursor older;
        bool replaces;
        std::size_t requests;
    };

    // In `older` the flag is true, with no cursor, where a known game was met or the list ended
    // while something was known. Otherwise it is false and the cursor is the one named by the last
    // page read, if any. For "known_on_page_three", page 3 holds 994, 993, 992 and 993 is known,
    // so only 994 is taken from it: seven games in three requests.
    const Case cases[] = {
        // Nothing known: one page, whose next cursor is where older games go on.
        {"nothing_known", {}, 5, {"1000", "999", "998"}, {false, "2"}, false, 1},
        {"nothing_known_one_page", {}, 1, {"1000", "999", "998"}, {false, std::nullopt}, false, 1},
        {"first_game_known", {"1000"}, 5, {}, {true, std::nullopt}, false, 1},
        // Known on page 3: pages 1 and 2 and what is above it on page 3.
        {"known_on_page_three",
         {"993", "1"},
         5,
         {"1000", "999", "998", "997", "996", "995", "994"},
         {true, std::nullopt},
         false,
         3},
        {"list_ends_before_a_known_game",
         {"1"},
         2,
         {"1000", "999", "998", "997", "996", "995"},
         {true, std::nullopt},
         false,
         2},
        // Ten pages and no known game: they replace the list, and the older cursor is the
        // one behind the tenth, so no game between is skipped.
        {"no_known_game_in_ten_pages", {"1"}, 20, {}, {false, "11"}, true, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new World for each case starts with an empty log, so its size is the number of pages
        // this case asked for.
        World w;
        serve_zorv_pages(w, c.last_page);
        const auto got = w.run(refresh::refresh(w.client, FOLLOWED, c.known));
        ASSERT_TRUE(got) << display(got.error());
        // The replacing case leaves `games` empty in the table and is checked by count alone: ten
        // pages of three rows make 30.
        if (c.replaces)
            EXPECT_EQ(got->games.size(), 30u);
        else
            EXPECT_EQ(ids_of(got->games), c.games);
        EXPECT_EQ(got->name, "alice");
        EXPECT_EQ(got->older, c.older);
        EXPECT_EQ(got->replaces, c.replaces);
        EXPECT_EQ(w.server.log().size(), c.requests);
    }
}

// A failure on a later page fails the whole refresh: the game already read from page 1 is not
// handed out as a partial result, which would hide the gap behind it.
TEST(Refresh, AFailedPageEndsTheRefreshWithItsErrorAndOlderPagesTakeTheCursor) {
    World w;
    w.server.get(
        "/api/v1/players/42/games/", [](const httplib::Request& req, httplib::Response& res) {
            // Any page but the second gives game 10 and points to page 2, so the refresh gets one
            // good page before the refusal.
            if (req.get_param_value("page") == "2") {
                res.status = 403;
                return;
            }
            res.set_content(
                R"j({"next": "https://kelvara.com/x?page=2", "results": [)j" + zorv_row(10) + "]}",
                "application/json");
        });
    // The known game "1" is not on the first page, which makes the refresh go on to page 2 and its
    // 403.
    const auto got = w.run(refresh::refresh(w.client, FOLLOWED, {"1"}));
    ASSERT_FALSE(got);
    EXPECT_EQ(got.error(), Error(error::Http{403}));

    // older_page takes the cursor as it stands and reads that single page, so the failing page 2
    // is named as the next cursor but not asked for.
    const auto first = w.run(refresh::older_page(w.client, FOLLOWED, "1"));
    ASSERT_TRUE(first) << display(first.error());
    EXPECT_EQ(ids_of(first->games), std::vector<std::string>{"10"});
    // The cursor is just the page number out of the `next` address. That address has another path,
    // /x, which plays no part in it.
    EXPECT_EQ(first->next, "2");
    // Pins the whole query: descending by end time, 50 to a page and finished games only. The
    // order must stay newest first, or stopping at the first known game would miss new ones.
    EXPECT_EQ(w.server.targets().back(),
              "/api/v1/players/42/games/?ordering=-ended&page_size=50&ended__isnull=false&page=1");
}

// All cases share one World and its handlers, which choose their answer by the name or id asked
// for. The table then says which hits, requests and error each query leads to.
TEST(Search, EachServerFindsItsPlayersOrNobody) {
    World w;
    // A number may be an id or a name. No player has the id 12345, and this 404 must not end the
    // search: the name search still follows and gives the only hit.
    serve_json(w, "/api/v1/players/12345", "", 404);
    // Here the id exists, so the query "77" gives two hits, the player with that id first and the
    // one found by name second.
    serve_json(w, "/api/v1/players/77",
               R"j({"id": 77, "username": "seven", "ranking": 31.5, "professional": false})j");
    // Echoes the query as the player's name, so the hit also shows that the text survived its
    // encoding: "ann lee" is sent as ann%20lee and comes back with its space.
    w.server.get("/api/v1/ui/omniSearch", [](const httplib::Request& req, httplib::Response& res) {
        const std::string q = req.get_param_value("q");
        res.set_content(R"j({"players": [{"id": 5, "username": ")j" + q +
                            R"j(", "ranking": 20, "professional": false}]})j",
                        "application/json");
    });
    w.server.get(
        "/cgi/QueryUserInfoPanel", [](const httplib::Request& req, httplib::Response& res) {
            const std::string name = req.get_param_value("username");
            // The answer for an ordinary name. The tests below replace it for special names, and
            // each name matches at most one of them.
            std::string body = R"j({"result": 0, "uid": 555, "username": "Fox Ann", "dan": 20})j";
            if (name == "refused")
                body = R"j({"result": 1, "resultstr": "no"})j";
            // An empty uid means that there is no such player, which is an empty list and no
            // error. A uid that is absent, as for "nouid", is a malformed answer.
            if (name == "gone")
                body = R"j({"result": 0, "uid": ""})j";
            // Has a uid but no `result`, and the expected error names the result: a uid alone does
            // not make the answer count.
            if (name == "odd")
                body = R"j({"uid": 555})j";
            // A 503 is asked for again. The table expects four equal requests, the first and three
            // repeats, before the error is returned.
            if (name == "busy") {
                res.status = 503;
                return;
            }
            if (name == "hider")
                body = R"j({"result": 0, "uid": 1, "hide_game_record": 1})j";
            // The result is the text "0" here and still counts as success, since the error
            // expected is the one about the uid.
            if (name == "nouid")
                body = R"j({"result": "0"})j";
            if (name == "blank")
                body = R"j({"result": 0, "uid": 9, "username": ""})j";
            res.set_content(body, "application/json");
        });
    w.server.get("/cgi-bin/CommonMobileCGI/TXWQFetchChessList", [](const httplib::Request& req,
                                                                   httplib::Response& res) {
        // The search reads the player out of a game row, in either seat: "Tom" is White of the
        // first row. The match is exact, so "tom" finds nobody, and "second" is not found because
        // only the first row is looked at, in line with fetchnum=1 in the request.
        const std::string name = req.get_param_value("username");
        std::string list = R"j([{"blacknick": "x", "blackuid": 1, "whitenick": "Tom",
                                "whiteuid": 88, "whitedan": 22},
                               {"blacknick": "second", "blackuid": 2}])j";
        if (name == "empty")
            list = "[]";
        res.set_content(R"j({"result": 0, "chesslist": )j" + list + "}", "application/json");
    });
    // The path is a pattern whose first group is the user id, and the id picks the answer. The
    // grade is read from the key `grage`, spelled just so.
    w.server.get(R"j(/reguser/games/(\d+)/1/1)j", [](const httplib::Request& req,
                                                     httplib::Response& res) {
        if (req.matches[1] == "13")
            res.set_content(R"j({"Status": 1300})j", "application/json");
        else if (req.matches[1] == "14")
            res.set_content(R"j({"Status": 1200, "Result": {"list": []}})j", "application/json");
        else if (req.matches[1] == "15")
            res.status = 503;
        else
            res.set_content(
                R"j({"Status": 1200, "Result": {"user": {"name": "Yi", "grage": "5d"}, "list": []}})j",
                "application/json");
    });

    // One search and all it may cause. Empty hits without an error mean a search that succeeded
    // and found nobody. Empty targets mean that nothing may be sent, as for a numeric Fox query,
    // which is taken as the uid itself and listed without a rank.
    struct Case {
        Server server;
        const char* query;
        std::vector<PlayerHit> hits;
        std::vector<std::string> targets;
        std::optional<Error> error = std::nullopt;
    };

    using H = PlayerHit;
    // Ranks are compared as text: a Zorv ranking of 20 reads as 10k and 31.5 as 2d, and a dan
    // field of 20 reads as 3d and of 22 as 5d, 17 less in both.
    const Case cases[] = {
        {Server::Zorv,
         "12345",
         {H{{Server::Zorv, "5", "12345"}, "10k"}},
         {"/api/v1/players/12345", "/api/v1/ui/omniSearch?q=12345"}},
        {Server::Zorv,
         "77",
         {H{{Server::Zorv, "77", "seven"}, "2d"}, H{{Server::Zorv, "5", "77"}, "10k"}},
         {"/api/v1/players/77", "/api/v1/ui/omniSearch?q=77"}},
        {Server::Zorv,
         "ann lee",
         {H{{Server::Zorv, "5", "ann lee"}, "10k"}},
         {"/api/v1/ui/omniSearch?q=ann%20lee"}},
        {Server::Fox, "876543", {H{{Server::Fox, "876543", "876543"}, std::nullopt}}, {}},
        {Server::Fox,
         "ann",
         {H{{Server::Fox, "555", "Fox Ann"}, "3d"}},
         {"/cgi/QueryUserInfoPanel?srcuid=0&username=ann"}},
        // A missing player, a refused lookup, an answer without its status and a busy server
        // (asked again twice) are told apart.
        {Server::Fox, "gone", {}, {"/cgi/QueryUserInfoPanel?srcuid=0&username=gone"}},
        {Server::Fox,
         "refused",
         {},
         {"/cgi/QueryUserInfoPanel?srcuid=0&username=refused"},
         malformed("fox result 1")},
        {Server::Fox,
         "odd",
         {},
         {"/cgi/QueryUserInfoPanel?srcuid=0&username=odd"},
         malformed("no result field")},
        {Server::Fox,
         "busy",
         {},
         {"/cgi/QueryUserInfoPanel?srcuid=0&username=busy",
          "/cgi/QueryUserInfoPanel?srcuid=0&username=busy",
          "/cgi/QueryUserInfoPanel?srcuid=0&username=busy",
          "/cgi/QueryUserInfoPanel?srcuid=0&username=busy"},
         Error(error::Http{503})},
        {Server::Fox,
         "hider",
         {},
         {"/cgi/QueryUserInfoPanel?srcuid=0&username=hider"},
         Error(error::Hidden{})},
        {Server::Fox,
         "nouid",
         {},
         {"/cgi/QueryUserInfoPanel?srcuid=0&username=nouid"},
         malformed("no uid")},
        // A player the server names with nothing is listed by what was typed.
        {Server::Fox,
         "blank",
         {H{{Server::Fox, "9", "blank"}, std::nullopt}},
         {"/cgi/QueryUserInfoPanel?srcuid=0&username=blank"}},
        {Server::Tencent,
         "Tom",
         {H{{Server::Tencent, "88", "Tom"}, "5d"}},
         {"/cgi-bin/CommonMobileCGI/"
          "TXWQFetchChessList?type=7&lastCode=0&username=Tom&srcuid=&txwqsession=moriv&fetchnum="
          "1"}},
        {Server::Tencent, "tom", {}, {"skip"}},
        {Server::Tencent, "second", {}, {"skip"}},
        {Server::Tencent, "empty", {}, {"skip"}},
        {Server::Kgs, "a_b", {}, {}},
        {Server::Yike, "abc", {}, {}, malformed("Yike needs a numeric user id")},
        {Server::Yike, "31", {H{{Server::Yike, "31", "Yi"}, "5d"}}, {"/reguser/games/31/1/1"}},
        {Server::Yike,
         "13",
         {},
         {"/reguser/games/13/1/1"},
         malformed("yike status 1300 is not 1200")},
        {Server::Yike, "14", {}, {"/reguser/games/14/1/1"}, Error(error::NotFound{})},
        {Server::Yike,
         "15",
         {},
         std::vector<std::string>(4, "/reguser/games/15/1/1"),
         Error(error::Http{503})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(server_word(c.server)) + " " + c.query);
        // The log still holds the requests of the cases before this one, so its size now marks
        // where this case's own begin.
        const std::size_t before = w.server.log().size();
        const auto got = w.run(client::search(w.client, c.server, c.query));
        if (c.error) {
            ASSERT_FALSE(got);
            EXPECT_EQ(got.error(), *c.error);
        } else {
            ASSERT_TRUE(got) << display(got.error());
            EXPECT_EQ(*got, c.hits);
        }
        // The log's size serves as an index into the targets, so both must hold one entry per
        // request in the same order.
        const auto targets = w.server.targets();
        const std::vector<std::string> sent(targets.begin() + static_cast<long>(before),
                                            targets.end());
        // "skip" is a word of this table and no address: the request is only counted, as its full
        // form is already checked for "Tom".
        if (c.targets == std::vector<std::string>{"skip"})
            EXPECT_EQ(sent.size(), 1u);
        else
            EXPECT_EQ(sent, c.targets);
    }
}

// A fetch builds the address from the locator, takes the SGF out of the server's answer and names
// the file after server and game. Locators of the wrong form must fail before a request is made,
// since they become part of the address.
TEST(RecordFetch, EachServersRecordAddressNameAndRefusedLocators) {
    World w;
    // Zorv and KGS send the record itself as the body. It is labelled JSON here, and the fetch is
    // expected to take it all the same.
    serve_json(w, "/api/v1/games/12/sgf", "(;GM[1]PB[a])");
    serve_json(w, "/games/2024/3/15/alice-bob.sgf", "(;GM[1]PB[k])");
    // Fox, Tencent and Yike wrap the record in JSON. The record ends in a parenthesis and a quote,
    // which would close a plain raw string, hence the delimiter j.
    serve_json(w, "/yehuDiamond/chessbook_local/YHWQFetchChess",
               R"j({"result": 0, "chess": "(;GM[1]PB[f])"})j");
    serve_json(w, "/cgi-bin/CommonMobileCGI/TXWQFetchChess",
               R"j({"result": 0, "chess": "(;GM[1])"})j");
    // Game 8 is answered with success but without a record, so this error comes after a request,
    // unlike that of a refused locator.
    w.server.get("/usersgf/detail", [](const httplib::Request& req, httplib::Response& res) {
        if (req.get_param_value("id") == "8")
            res.set_content(R"j({"Status": 1200, "Result": {}})j", "application/json");
        else
            res.set_content(R"j({"Status": 1200, "Result": {"Sgf": "(;GM[1])"}})j",
                            "application/json");
    });

    struct Case {
        Server server;
        const char* locator;
        std::string file_name;  // empty: refused with `error`
        // Empty means that no request may reach the server.
        std::string target = {};
        std::optional<Error> error = std::nullopt;
    };

    const Case cases[] = {
        {Server::Zorv, "12", "zorv-12.sgf", "/api/v1/games/12/sgf"},
        {Server::Kgs, "2024/3/15/alice-bob", "kgs-alice-bob.sgf", "/games/2024/3/15/alice-bob.sgf"},
        {Server::Fox, "99", "fox-99.sgf", "/yehuDiamond/chessbook_local/YHWQFetchChess?chessid=99"},
        {Server::Tencent, "98", "tencent-98.sgf",
         "/cgi-bin/CommonMobileCGI/TXWQFetchChess?chessid=98"},
        {Server::Yike, "7", "yike-7.sgf", "/usersgf/detail?id=7&type=1"},
        {Server::Yike, "8", "", "/usersgf/detail?id=8&type=1", malformed("no Sgf field")},
        {Server::Zorv, "12a", "", "", malformed("locator is not digits")},
        {Server::Fox, "../1", "", "", malformed("locator is not digits")},
        {Server::Kgs, "../../etc/passwd", "", "", malformed("locator is not a KGS record path")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locator);
        // Id and locator are the same text. For KGS that is a whole path, 2024/3/15/alice-bob, of
        // which only the last part goes into the file name.
        GameSummary game;
        game.id = c.locator;
        game.locator = c.locator;
        game.black.name = "B";
        game.white.name = "W";
        // 2024-03-05 10:00 UTC, the end time that zorv_row gives as text.
        game.ended = 1709632800;
        const std::size_t before = w.server.log().size();
        const auto got = w.run(client::fetch_record(w.client, c.server, game));
        if (c.error) {
            ASSERT_FALSE(got);
            EXPECT_EQ(got.error(), *c.error);
        } else {
            ASSERT_TRUE(got) << display(got.error());
            EXPECT_EQ(got->file_name, c.file_name);
            // Looks only for the start of a game tree and does not compare the whole text.
            EXPECT_NE(got->sgf.find("(;"), std::string::npos);
        }
        const auto log = w.server.log();
        if (c.target.empty()) {
            EXPECT_EQ(log.size(), before) << "a refused locator sends nothing";
        } else {
            // Must hold before back() is read, which needs a log that is not empty.
            ASSERT_EQ(log.size(), before + 1);
            EXPECT_EQ(log.back().target, c.target);
        }
    }
}

}  // namespace
}  // namespace moriv::servers
