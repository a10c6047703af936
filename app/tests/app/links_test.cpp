// Downloading a game from a web address against a loopback server, through the Go servers'
// shared client: a game page of the maker's server, Dragon Go Server or GitHub is fetched at
// the address of its record; what comes back is the record with its label, or one line saying
// why not (a refused address, a missing page, a page that is no record, a redirect to a place
// not downloaded, too many redirects, a body past the cap), with nothing else changed.
#include "app/links.h"

#include <chrono>
#include <set>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "moriv/servers/refresh.h"

#include "i18n/scoped_languages.h"
#include "link_load.h"
#include "loopback.h"

namespace moriv::app::links {
namespace {

using servers::testing::World;

constexpr const char* RECORD = "(;GM[1]FF[4]SZ[19]PB[Lee]PW[   ];B[pd];W[dp])";

void serve_record(World& world, const std::string& path) {
    world.server.get(path, [](const httplib::Request&, httplib::Response& res) {
        res.set_content(RECORD, "application/x-go-sgf");
    });
}

// What a load answered: the record's label, or the window's line.
struct Answer {
    std::string line;
    event::ServerLocator where;
    std::uint32_t nodes = 0;
};

Answer answer_of(const event::LinkLoaded& loaded) {
    Answer out;
    if (const auto* got = std::get_if<event::LinkRecord>(&loaded.result)) {
        out.where = got->locator;
        out.nodes = static_cast<std::uint32_t>(got->record.game.node_count());
        return out;
    }
    out.line = std::get<std::string>(loaded.result);
    return out;
}

// The text read as a link on the world's origins and loaded, or the refusal's line.
Answer open(World& world, const std::string& text) {
    auto link = servers::link::parse(text, world.client->origins);
    if (!link)
        return Answer{refusal_text(text, world.client->origins), {}, 0};
    return answer_of(world.run(load_task(world.client, *link, world.rt->handle())));
}

class LinkLoads : public ::testing::Test {
protected:
    LinkLoads() {
        serve_record(world_, "/api/v1/games/5/sgf");
        serve_record(world_, "/g.sgf");
        world_.server.get("/hop", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("/g.sgf");
        });
        world_.server.get(
            "/missing", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
        world_.server.get("/forbidden", [](const httplib::Request&, httplib::Response& res) {
            res.status = 403;
        });
        world_.server.get("/page.html", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("<html><body>Games</body></html>", "text/html");
        });
        for (const auto& [path, to] : std::vector<std::pair<std::string, std::string>>{
                 {"/to-file", "file:///etc/passwd"},
                 {"/to-user", "https://joe:hunter2@example.org/g.sgf"},
                 {"/loop", "/loop"}}) {
            world_.server.get(path, [to = to](const httplib::Request&, httplib::Response& res) {
                res.set_redirect(to);
            });
        }
        world_.server.get("/huge", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(servers::MAX_BODY_BYTES + 1, 'x'), "text/plain");
        });
    }

    std::string url(const std::string& path) const { return world_.server.origin() + path; }

    World world_;
};

TEST_F(LinkLoads, ARecordComesWithItsLabelAndEveryOtherAnswerIsOneLine) {
    struct Case {
        const char* name;
        std::string address;
        std::string line;         // empty: the record
        std::string site = {};    // with the record
        std::string target = {};  // with the record: the last request's path
    };

    const Case cases[] = {
        {"maker_game_page", url("/game/5"), "", "Kelvara", "/api/v1/games/5/sgf"},
        {"record", url("/g.sgf"), "", "Kelvara", "/g.sgf"},
        {"redirect_within_the_site", url("/hop"), "", "Kelvara", "/g.sgf"},
        {"missing", url("/missing"), "nothing was found at that address"},
        {"forbidden", url("/forbidden"), "the server answered 403"},
        {"no_record", url("/page.html"), "Could not load page.html: the file contains no games"},
        {"redirect_to_a_local_file", url("/to-file"),
         "the server sent the request on to file:///etc/passwd, which is not followed: only "
         "https on the same site"},
        {"redirect_loop", url("/loop"),
         "the server's answer could not be read: too many redirects"},
        {"body_past_the_cap", url("/huge"),
         "the server's answer could not be read: it is larger than 8 MiB"},
        {"not_an_address", "hello", "hello is not a web address"},
        {"a_user_and_password_before_the_host", "https://joe:hunter2@127.0.0.1/g.sgf",
         "the address holds a user name or password; Moriv.AI does not open such addresses"},
        {"file_transfer", "ftp://127.0.0.1/g.sgf", "ftp://127.0.0.1/g.sgf is not a web address"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Answer a = open(world_, c.address);
        EXPECT_EQ(a.line, c.line);
        if (!c.line.empty())
            continue;
        EXPECT_EQ(a.nodes, 3u);
        EXPECT_EQ(a.where.server, c.site);
        // The label names the record's address as the link gave it.
        EXPECT_EQ(a.where.game_id, servers::link::parse(c.address, world_.client->origins)->url);
        // A blank name is no name: the label says White.
        EXPECT_EQ(a.where.black, "Lee");
        EXPECT_EQ(a.where.white, "White");
        ASSERT_FALSE(world_.server.log().empty());
        EXPECT_EQ(world_.server.log().back().target, c.target);
    }
}

// A refused redirect may name a user and a password: the window's line shows the place
// without them, and nothing is sent there.
TEST_F(LinkLoads, ARefusedRedirectShowsItsPlaceWithoutUserInformation) {
    const Answer a = open(world_, url("/to-user"));
    EXPECT_EQ(a.line.find("hunter2"), std::string::npos) << a.line;
    EXPECT_EQ(a.line.find("joe"), std::string::npos) << a.line;
    EXPECT_NE(a.line.find("example.org/g.sgf"), std::string::npos) << a.line;
    EXPECT_EQ(world_.server.targets(), std::vector<std::string>{"/to-user"});
}

// Under Japanese a failed download is worded in Japanese.
TEST_F(LinkLoads, UnderJapaneseAFailedDownloadSaysWhyInJapanese) {
    i18n::testing::ScopedLanguages japanese({}, {"ja"});
    EXPECT_EQ(open(world_, url("/missing")).line, "そのアドレスには何も見つかりませんでした");
    EXPECT_EQ(open(world_, url("/forbidden")).line, "サーバーの応答: 403");
    EXPECT_EQ(open(world_, "hello").line, "hello は Web アドレスではありません");
}

// A game link opened while a refresh walks the same host's pages goes ahead of the refresh's
// next page: the user waits for one request, not for the rest of the walk.
TEST(LinkLoadOrder, AGameLinkGoesAheadOfARunningRefreshToItsHost) {
    World w;
    serve_record(w, "/api/v1/games/5/sgf");
    w.server.get("/api/v1/players/42/games/", [](const httplib::Request& req,
                                                 httplib::Response& res) {
        const int page = std::stoi(req.get_param_value("page"));
        const std::string next = page < 4 ? "\"https://kelvara.com/api/v1/players/42/games/?page=" +
                                                std::to_string(page + 1) + "\""
                                          : "null";
        res.set_content(R"j({"next": )j" + next + R"j(, "results": [{"id": )j" +
                            std::to_string(1000 - page) +
                            R"j(, "players": {"black": {"id": 42, "username": "a", "ranking": 30},
                            "white": {"id": 7, "username": "b", "ranking": 29}}, "width": 19, "height": 19,
                            "handicap": 0, "komi": "6.5", "outcome": "Resignation",
                            "black_lost": false, "white_lost": true, "annulled": false,
                            "ended": "2024-03-05T10:00:00Z"}]})j",
                        "application/json");
    });
    const auto done = std::make_shared<std::atomic<bool>>(false);
    // Nothing on the pages is known: the refresh walks every one of them.
    const auto refresh = moriv::runtime::spawn(
        w.rt->handle(), "refresh",
        [](std::shared_ptr<servers::ServerClient> client,
           std::shared_ptr<std::atomic<bool>> finished) -> asio::awaitable<void> {
            // Named locals: GCC 12 mishandles braced temporaries inside a co_await.
            std::set<std::string> known;
            known.insert("1");
            const servers::PlayerRef player{servers::Server::Zorv, "42", "a"};
            const auto walked =
                co_await servers::refresh::refresh(client, player, std::move(known));
            finished->store(walked.has_value());
        }(w.client, done));
    // The first page went out at once; the second waits for the host's spacing.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while ((w.server.log().size() < 1 || w.clock->sleepers() == 0) &&
           std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(w.server.log().size(), 1u);
    // The link is started while the second page holds the host's turn, waiting for its
    // spacing; it waits first in the host's line, ahead of whatever the refresh asks next.
    auto link = servers::link::parse(w.server.origin() + "/game/5", w.client->origins);
    ASSERT_TRUE(link);
    const auto loaded = std::make_shared<std::optional<event::LinkLoaded>>();
    const auto load = moriv::runtime::spawn(
        w.rt->handle(), "link",
        [](asio::awaitable<event::LinkLoaded> work,
           std::shared_ptr<std::optional<event::LinkLoaded>> out) -> asio::awaitable<void> {
            out->emplace(co_await std::move(work));
        }(load_task(w.client, *link, w.rt->handle()), loaded));
    const auto slot =
        w.client->pacer.host_slot(servers::client::host_key(w.server.origin()).value());
    const auto queued = [&] {
        const std::lock_guard lock(slot->line);
        return slot->first.size() == 1;
    };
    while (!queued() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(queued());
    w.drive(load);
    ASSERT_TRUE(loaded->has_value());
    EXPECT_EQ(answer_of(**loaded).line, "");
    w.drive(refresh);
    EXPECT_TRUE(done->load());
    const std::string pages =
        "/api/v1/players/42/games/?ordering=-ended&page_size=50&ended__isnull=false&page=";
    // The page that held the turn goes, then the game, then the rest of the walk.
    EXPECT_EQ(w.server.targets(),
              (std::vector<std::string>{pages + "1", pages + "2", "/api/v1/games/5/sgf",
                                        pages + "3", pages + "4"}));
}

}  // namespace
}  // namespace moriv::app::links
