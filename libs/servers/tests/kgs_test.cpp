#include "moriv/servers/kgs.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "moriv/base/log.h"
#include "moriv/servers/lists.h"

#include "loopback.h"

namespace moriv::servers::kgs {
namespace {

using testing::World;

// Written from the description of KGS's archive page: a heading with the month, one table
// row per game (record link, White, Black, setup, start time, type, result), and links to the
// player's other months.
const std::string ARCHIVE = R"(<html><head><title>KGS Game Archives</title></head><body>
<h2>Games of KGS player alice, Mar 2024, times in UTC 2024</h2>
<table><tr><th>Viewable?</th><th>White</th></tr>
<tr><td><a href="https://files.example/games/2024/3/15/alice-bob.sgf">Yes</a></td>
<td><a href="gameArchives.jsp?user=Alice">Alice [3k]</a></td><td><a href="gameArchives.jsp?user=bob">bob [-]</a></td>
<td>19)"
                            "\xc3\x97"
                            R"(19</td><td>3/15/24 10:30 AM</td><td>Free</td><td>W+Res.</td></tr>
<tr><td><a href="https://files.example/games/2024/3/14/carol-alice-2.sgf">Yes</a></td>
<td><a href="gameArchives.jsp?user=carol">carol</a></td><td><a href="gameArchives.jsp?user=alice">Alice [3k]</a></td>
<td>9)"
                            "\xc3\x97"
                            R"(9 H2</td><td>3/14/24 9:05 PM</td><td>Ranked</td><td>B+0.5</td></tr>
<tr><td><a href="https://files.example/games/2024/3/13/alice.sgf">Yes</a></td>
<td><a href="gameArchives.jsp?user=a">a</a></td><td><a href="gameArchives.jsp?user=b">b</a></td>
<td>19)"
                            "\xc3\x97"
                            R"(19</td><td>3/13/24 9:05 PM</td><td>Free</td><td>W+Res.</td></tr>
<tr><td>six</td><td>cells</td><td>only</td><td>x</td><td>y</td><td>z</td></tr>
<tr><td><a href="https://files.example/games/2024/3/12/dan-alice.sgf">Yes</a></td>
<td><a href="gameArchives.jsp?user=dan">dan [1d]</a></td><td><a href="gameArchives.jsp?user=alice">Alice</a></td>
<td>19)"
                            "\xc3\x97"
                            R"(13</td><td>3/12/24 9:05 PM</td><td>Free</td><td>Unfinished</td></tr>
</table>
<a href="gameArchives.jsp?user=ALICE&amp;year=2024&amp;month=1">Jan</a>
<a href="gameArchives.jsp?user=alice&amp;year=2024&amp;month=02">Feb</a>
<a href="gameArchives.jsp?user=alice&amp;year=2024&amp;month=4">Apr</a>
<a href="gameArchives.jsp?user=bob&amp;year=2024&amp;month=2">bob</a>
<a href="other.jsp?user=alice&amp;year=2023&amp;month=12">elsewhere</a>
</body></html>)";

const std::string LOGIN_PAGE = "<html><head><title>KGS Web Login</title></head></html>";

TEST(KgsArchive, RowsPlayerAndTheLatestEarlierMonth) {
    const ArchivePage page = parse_archive(ARCHIVE, "alice", std::nullopt);
    ASSERT_EQ(page.games.size(), 2u);
    EXPECT_EQ(page.games[0].id, "2024/3/15/alice-bob");
    EXPECT_EQ(page.games[0].locator, "2024/3/15/alice-bob");
    EXPECT_EQ(page.games[0].white, (Side{"Alice", std::string("3k")}));
    EXPECT_EQ(page.games[0].black, (Side{"bob", std::nullopt}));
    EXPECT_EQ(page.games[0].size, 19);
    EXPECT_EQ(page.games[0].result, "W+R");
    EXPECT_EQ(page.games[1].handicap, 2);
    EXPECT_EQ(page.games[1].size, 9);
    EXPECT_EQ(page.games[1].result, "B+0.5");
    ASSERT_TRUE(page.player);
    EXPECT_EQ(*page.player, (Side{"Alice", std::string("3k")}));
    EXPECT_EQ(page.next, "2024-2");
    // Without markers, a page reads as no games and no month.
    const ArchivePage empty = parse_archive("just some text <tr><td", "alice", std::nullopt);
    EXPECT_TRUE(empty.games.empty());
    EXPECT_EQ(empty.next, std::nullopt);
}

TEST(KgsArchive, Helpers) {
    EXPECT_EQ(decode_entities("a&amp;b &#65;&#x42; &#xD800; &bogus; &amp;lt;"),
              "a&b AB &#xD800; &bogus; &lt;");
    for (const char* p : {"2024/3/15/alice-bob", "2024/3/15/Alice2-bob-3"})
        EXPECT_TRUE(record_path(p)) << p;
    for (const char* p : {"2024/3/15/al_ice-bob", "2024/x/15/alice-bob", "2024/3/alice-bob",
                          "2024/3/15/alice-bob-x", "2024/3/15/alice", "../../x/a-b"})
        EXPECT_FALSE(record_path(p)) << p;
    for (const char* c : {"2024-3", "2024-03", "2024-003"})
        EXPECT_EQ(parse_month(c), (Month{2024, 3})) << c;
    for (const char* c :
         {"1999-12", "2101-1", "2024-13", "2024-0", "24-3", "2024-", "2024-99999999999"})
        EXPECT_EQ(parse_month(c), std::nullopt) << c;
    EXPECT_TRUE(is_name("Alice2"));
    EXPECT_FALSE(is_name("al_ice"));
    EXPECT_FALSE(is_name(""));
}

TEST(KgsLogin, StoredAndReadBack) {
    MemorySecrets store;
    EXPECT_EQ(stored_login(store).value(), std::nullopt);
    ASSERT_TRUE(store_login(store, "Alice2", "pa\nss"));
    EXPECT_EQ(store_login(store, "alice_b", "x").error(),
              malformed("KGS name is not [A-Za-z0-9]+"));
    const auto login = stored_login(store).value();
    ASSERT_TRUE(login);
    EXPECT_EQ(login->name, "Alice2");
    EXPECT_EQ(login->password, "pa\nss");
    ASSERT_TRUE(store.set("kgs:login", "nobreak"));
    EXPECT_EQ(stored_login(store).error(), malformed("stored KGS login has no separator"));
}

Result<GamesPage, Error> list(World& w,
                              const std::string& name,
                              std::optional<std::string> cursor = std::nullopt) {
    // The clock waits while a sign-out is on its way, so that its 5 s limit is not what ends it.
    const auto may_advance = [&w] {
        const auto targets = w.server.targets();
        const bool signing_out =
            std::count(targets.begin(), targets.end(), "/login.jsp") >
            std::count(targets.begin(), targets.end(), "/index.jsp?logout=true");
        return !signing_out || w.clock->next_wake() - w.clock->now() < std::chrono::seconds(1);
    };
    return w.run(client::list_games(w.client, PlayerRef{Server::Kgs, name, ""}, std::move(cursor)),
                 may_advance);
}

TEST(KgsListing, WithoutALoginNothingIsSent) {
    World w;
    const auto got = list(w, "alice");
    ASSERT_FALSE(got);
    EXPECT_EQ(got.error(), Error(error::NeedsPassword{}));
    EXPECT_EQ(list(w, "al-ice").error(), malformed("player id is not a KGS name"));
    EXPECT_EQ(list(w, "alice", std::string("2024-13")).error(),
              malformed("cursor is not a year and month"));
    EXPECT_TRUE(w.server.log().empty());
}

TEST(KgsListing, AnOpenArchiveTakesOneRequest) {
    World w;
    ASSERT_TRUE(store_login(*w.secrets, "me", "pw"));
    w.server.get("/gameArchives.jsp", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(ARCHIVE, "text/html");
    });
    const auto got = list(w, "alice", std::string("2024-03"));
    ASSERT_TRUE(got) << display(got.error());
    EXPECT_EQ(got->games.size(), 2u);
    EXPECT_EQ(got->name, "Alice");
    EXPECT_EQ(got->next, "2024-2");
    EXPECT_EQ(w.server.targets(),
              std::vector<std::string>{"/gameArchives.jsp?user=alice&year=2024&month=3"});
}

TEST(KgsListing, ALoginPageBringsOneFormPostAndASignOutWithItsCookie) {
    World w;
    ASSERT_TRUE(store_login(*w.secrets, "me", "p w&="));
    auto signed_in = std::make_shared<std::atomic<bool>>(false);
    w.server.get("/gameArchives.jsp", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(LOGIN_PAGE, "text/html");
    });
    w.server.post("/login.jsp", [signed_in](const httplib::Request&, httplib::Response& res) {
        res.set_header("Set-Cookie", "JSESSIONID=s3cr3t; Path=/");
        res.set_content(ARCHIVE, "text/html");
    });
    w.server.get("/index.jsp", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("bye", "text/html");
    });
    const auto got = list(w, "alice");
    ASSERT_TRUE(got) << display(got.error());
    EXPECT_EQ(got->games.size(), 2u);
    const auto log = w.server.log();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].target, "/gameArchives.jsp?user=alice");
    EXPECT_EQ(log[1].method, "POST");
    EXPECT_EQ(log[1].target, "/login.jsp");
    EXPECT_EQ(log[1].body, "user=me&password=p%20w%26%3D");
    EXPECT_EQ(log[2].target, "/index.jsp?logout=true");
    EXPECT_EQ(log[2].cookie, "JSESSIONID=s3cr3t");
    for (const auto& l : log)
        EXPECT_TRUE(l.user_agent.starts_with("moriv/"));
    EXPECT_EQ(log[1].at - log[0].at, std::chrono::milliseconds(700)) << "paced like every request";

    // The next listing has cookies of its own: none.
    const auto again = list(w, "alice");
    ASSERT_TRUE(again);
    EXPECT_EQ(w.server.log()[3].cookie, "");
}

TEST(KgsListing, ARefusedPasswordAndASignOutThatNeverAnswers) {
    World w;
    ASSERT_TRUE(store_login(*w.secrets, "me", "wrong"));
    auto release = std::make_shared<std::atomic<bool>>(false);
    w.server.get("/gameArchives.jsp", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(LOGIN_PAGE, "text/html");
    });
    w.server.post("/login.jsp", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(LOGIN_PAGE, "text/html");
    });
    w.server.get("/index.jsp", [release](const httplib::Request&, httplib::Response& res) {
        // Holds its answer until the test is over (a real-time bound only against a hang).
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!release->load() && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        res.set_content("bye", "text/html");
    });
    const auto start = w.clock->now();
    const auto got = list(w, "alice");
    const auto took = w.clock->now() - start;
    release->store(true);
    ASSERT_FALSE(got);
    EXPECT_EQ(got.error(), Error(error::BadPassword{}));
    EXPECT_EQ(w.server.targets().back(), "/index.jsp?logout=true");
    // The sign-out is given up 5 s after it is prepared, once the sign-in (paced 0.7 s after
    // the archive page) has its answer: the listing never waits longer for it.
    EXPECT_GE(took, std::chrono::milliseconds(5700));
    EXPECT_LT(took, std::chrono::milliseconds(5800));
}

// The password and the session's cookie reach no log line at any level and no error's text,
// whether the server takes the login, refuses it or fails.
TEST(KgsListing, ThePasswordAndTheSessionCookieReachNoLogLine) {
    const std::string password = "PA55WORD-k3";
    const std::string cookie = "SESS10N-q7";
    std::mutex mutex;
    std::vector<std::string> lines;
    const log::Sink before = log::set_sink([&](const log::Record& r) {
        std::lock_guard lock(mutex);
        lines.push_back(std::string(r.target) + ": " + std::string(r.message));
    });
    std::vector<std::string> errors;
    for (const int answer : {200, 500}) {
        World w;
        ASSERT_TRUE(store_login(*w.secrets, "me", password));
        w.server.get("/gameArchives.jsp", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(LOGIN_PAGE, "text/html");
        });
        w.server.post("/login.jsp",
                      [&, answer](const httplib::Request& req, httplib::Response& res) {
                          res.status = answer;
                          res.set_header("Set-Cookie", "JSESSIONID=" + cookie + "; Path=/");
                          // A server that echoes the form back in its answer.
                          res.set_content(answer == 200 ? LOGIN_PAGE : req.body, "text/html");
                      });
        w.server.get("/index.jsp", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("bye", "text/html");
        });
        const auto got = list(w, "alice");
        ASSERT_FALSE(got);
        errors.push_back(display(got.error()));
    }
    log::set_sink(before);
    std::lock_guard lock(mutex);
    for (const std::string& secret : {password, cookie}) {
        for (const std::string& line : lines)
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
        for (const std::string& e : errors)
            EXPECT_EQ(e.find(secret), std::string::npos) << e;
    }
}

TEST(KgsListing, OtherAnswers) {
    World w;
    ASSERT_TRUE(store_login(*w.secrets, "me", "pw"));
    w.server.get("/gameArchives.jsp", [](const httplib::Request& req, httplib::Response& res) {
        const std::string user = req.get_param_value("user");
        if (user == "nogames")
            res.set_content("<title>KGS Game Archives</title> no games in the archives",
                            "text/html");
        else if (user == "moved")
            res.set_redirect("/elsewhere");
        else if (user == "gone")
            res.status = 404;
        else
            res.set_content("<title>Something else</title>", "text/html");
    });
    EXPECT_EQ(list(w, "nogames").error(), Error(error::NotFound{}));
    EXPECT_EQ(list(w, "moved").error(), Error(error::Http{302}));
    EXPECT_EQ(list(w, "gone").error(), Error(error::Http{404}));
    EXPECT_EQ(list(w, "other").error(), malformed("not a KGS archive page"));
    EXPECT_EQ(w.server.log().size(), 4u) << "no retries, no redirects followed";
}

}  // namespace
}  // namespace moriv::servers::kgs
