// The Go server tasks through a whole App against a loopback server: a followed player's list
// refreshed and paged back into the games cache, at most one refresh per source, a server's
// refusal kept as the source's problem with the cache as it was, and a listed game opened:
// fetched once, kept on disk, read from there the next time, and fetched afresh when the copy
// on disk no longer reads.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "moriv/servers/client.h"
#include "moriv/servers/games_cache.h"

#include "app/app.h"
#include "app/background.h"
#include "app/events.h"
#include "app/servers.h"
#include "app/startup.h"
#include "loopback.h"
#include "support/fresh_app.h"

namespace moriv::app {
namespace {

namespace fs = std::filesystem;
namespace sv = moriv::servers;
namespace st = server_tasks;
using namespace std::chrono_literals;

std::string zorv_row(int id, const std::string& black) {
    return R"j({"id": )j" + std::to_string(id) +
           R"j(, "players": {"black": {"id": 42, "username": ")j" + black +
           R"j(", "ranking": 30}, "white": {"id": 7, "username": "bob", "ranking": 29}},
           "width": 19, "height": 19, "handicap": 0, "komi": "6.5", "outcome": "Resignation",
           "black_lost": false, "white_lost": true, "annulled": false,
           "ended": "2024-03-05T10:00:00Z"})j";
}

const sv::PlayerRef ALICE_42{sv::Server::Zorv, "42", "alice"};

class ServerTasks : public ::testing::Test {
protected:
    ServerTasks() : server_(std::make_shared<sv::ManualClock>()) {
        dir_ = testing::test_folder("moriv-server-tasks-");
        app_ = testing::build_app(testing::data_folder_options(dir_));
        // The App's own client on the loopback server, with no spacing or retry wait to sit out.
        app_->server_client =
            sv::client::build(sv::testing::loopback_origins(server_.origin()), app_->secrets, 0ms,
                              0ms, sv::steady_clock(), app_->work->runtime->handle());
        // Pages 1 and 2 of three games each; page 1 names page 2.
        server_.get("/api/v1/players/42/games/", [this](const httplib::Request& req,
                                                        httplib::Response& res) {
            if (status_ != 200) {
                res.status = status_;
                return;
            }
            const bool first = req.get_param_value("page") == "1";
            const int top = first ? first_page_top_ : 97;
            std::string rows;
            for (int i = 0; i < 3; ++i)
                rows += (i ? "," : "") + zorv_row(top - i, "alice");
            res.set_content(std::string(R"j({"next": )j") +
                                (first ? R"j("https://kelvara.com/x?page=2")j" : "null") +
                                R"j(, "results": [)j" + rows + "]}",
                            "application/json");
        });
        server_.get(R"(/api/v1/games/(\d+)/sgf)",
                    [](const httplib::Request& req, httplib::Response& res) {
                        res.set_content("(;GM[1]FF[4]SZ[19]PB[alice]PW[bob]GN[" +
                                            std::string(req.matches[1]) + "];B[pd];W[dp])",
                                        "application/x-go-sgf");
                    });
    }

    ~ServerTasks() override {
        app_.reset();
        fs::remove_all(dir_);
    }

    // Applies the App's events until `done` holds (the limit only catches a hang).
    bool pump_until(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + 30s;
        while (std::chrono::steady_clock::now() < end) {
            events::drain(*app_);
            if (done())
                return true;
            std::this_thread::sleep_for(2ms);
        }
        return false;
    }

    std::vector<std::string> ids() const {
        std::vector<std::string> out;
        for (const auto& g : sv::cache::games_of(*app_->games_cache, sv::cache::key_of(ALICE_42)))
            out.push_back(g.id);
        return out;
    }

    const st::SourceMark& mark() { return st::work_of(*app_).marks[sv::cache::key_of(ALICE_42)]; }

    sv::testing::Loopback server_;
    fs::path dir_;
    std::unique_ptr<App> app_;
    int status_ = 200;
    int first_page_top_ = 100;
};

TEST_F(ServerTasks, ARefreshFillsTheCacheOlderPagesFollowAndOneRefreshRunsPerSource) {
    ASSERT_TRUE(sv::cache::add_source(*app_->games_cache, ALICE_42));
    engine::fetch_server_games(*app_, ALICE_42);
    engine::fetch_server_games(*app_, ALICE_42);
    EXPECT_TRUE(mark().refreshing);
    ASSERT_TRUE(pump_until([&] { return !mark().refreshing; }));
    EXPECT_EQ(server_.log().size(), 1u) << "a second refresh of the same source waits";
    EXPECT_EQ(ids(), (std::vector<std::string>{"100", "99", "98"}));
    const sv::Source* source =
        sv::cache::find_source(*app_->games_cache, sv::cache::key_of(ALICE_42));
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->older, "2");
    EXPECT_EQ(source->seen, "100");
    EXPECT_TRUE(source->last_refreshed.has_value());

    // The window's view: the source with its games, and the rows of the selected one.
    st::work_of(*app_).selected = ALICE_42;
    events::refresh_server_games(*app_);
    const st::ServerGamesView& view = st::work_of(*app_).view;
    ASSERT_EQ(view.sources.size(), 1u);
    EXPECT_EQ(view.sources[0].games, 3u);
    EXPECT_FALSE(view.sources[0].busy);
    EXPECT_EQ(view.rows->size(), 3u);
    EXPECT_EQ(view.seen, "100");

    // The older page goes behind, and the list is complete.
    st::load_older(*app_, ALICE_42);
    ASSERT_TRUE(pump_until([&] { return !mark().loading_older; }));
    EXPECT_EQ(ids(), (std::vector<std::string>{"100", "99", "98", "97", "96", "95"}));
    EXPECT_TRUE(sv::cache::find_source(*app_->games_cache, sv::cache::key_of(ALICE_42))->complete);
    st::load_older(*app_, ALICE_42);
    EXPECT_FALSE(mark().loading_older) << "nothing older is left to fetch";

    // Two new games: they go in front and show as new; the seen marker of the shown rows
    // stays where it was.
    first_page_top_ = 102;
    engine::fetch_server_games(*app_, ALICE_42);
    ASSERT_TRUE(pump_until([&] { return !mark().refreshing; }));
    EXPECT_EQ(ids().front(), "102");
    EXPECT_EQ(ids().size(), 8u);
    EXPECT_EQ(view.sources[0].fresh, 2u);
    EXPECT_EQ(view.seen, "100");
}

TEST_F(ServerTasks, RefusalsAreTheSourcesProblemAndARemovedSourceTakesNoAnswer) {
    ASSERT_TRUE(sv::cache::add_source(*app_->games_cache, ALICE_42));

    struct Case {
        int status;
        std::string problem;
    };

    for (const Case& c : {Case{404, "no such player"}, Case{403, "the server answered 403"},
                          Case{503, "the server answered 503"}}) {
        SCOPED_TRACE(c.status);
        status_ = c.status;
        engine::fetch_server_games(*app_, ALICE_42);
        ASSERT_TRUE(pump_until([&] { return !mark().refreshing; }));
        EXPECT_EQ(mark().problem, c.problem);
        EXPECT_TRUE(ids().empty());
    }
    // A good answer clears the problem.
    status_ = 200;
    engine::fetch_server_games(*app_, ALICE_42);
    ASSERT_TRUE(pump_until([&] { return !mark().refreshing; }));
    EXPECT_EQ(mark().problem, std::nullopt);
    EXPECT_EQ(ids().size(), 3u);

    // The source goes while its refresh is on its way: the answer writes nothing.
    first_page_top_ = 200;
    const std::size_t sent = server_.log().size();
    engine::fetch_server_games(*app_, ALICE_42);
    const sv::SourceKey key = sv::cache::key_of(ALICE_42);
    const fs::path folder = sv::cache::source_dir(*app_->games_cache, key);
    ASSERT_TRUE(sv::cache::remove_source(*app_->games_cache, key));
    ASSERT_TRUE(pump_until([&] { return !mark().refreshing; }));
    EXPECT_GT(server_.log().size(), sent) << "the refresh went out and was answered";
    EXPECT_FALSE(fs::exists(folder));
    EXPECT_TRUE(app_->games_cache->sources.empty());
}

TEST_F(ServerTasks, AGameIsFetchedOnceAndOpensFromTheCacheUntilItsCopyNoLongerReads) {
    ASSERT_TRUE(sv::cache::add_source(*app_->games_cache, ALICE_42));
    engine::fetch_server_games(*app_, ALICE_42);
    ASSERT_TRUE(pump_until([&] { return !mark().refreshing; }));
    const sv::GameSummary game =
        sv::cache::games_of(*app_->games_cache, sv::cache::key_of(ALICE_42)).front();
    const auto requests = [&] {
        std::size_t n = 0;
        for (const auto& t : server_.targets())
            n += t.starts_with("/api/v1/games/") ? 1 : 0;
        return n;
    };
    const auto opened = [&] {
        const auto& origin = app_->doc.document.origin;
        return origin && std::holds_alternative<document::origin::Server>(*origin);
    };

    st::open_game(*app_, game, ALICE_42);
    // Another open while this one is on its way changes nothing.
    st::open_game(*app_, sv::GameSummary{}, ALICE_42);
    ASSERT_TRUE(pump_until(opened));
    EXPECT_EQ(std::get<document::origin::Server>(*app_->doc.document.origin),
              (document::origin::Server{"Kelvara", "alice", "bob"}));
    EXPECT_EQ(requests(), 1u);
    EXPECT_FALSE(st::work_of(*app_).opening);
    const fs::path copy =
        sv::cache::record_path(*app_->games_cache, sv::cache::key_of(ALICE_42), game.locator);
    ASSERT_TRUE(pump_until([&] { return fs::exists(copy); }));

    // Again: from the disk, with no request.
    app_->doc.document.origin.reset();
    st::open_game(*app_, game, ALICE_42);
    ASSERT_TRUE(pump_until(opened));
    EXPECT_EQ(requests(), 1u);

    // A copy that no longer reads: the failure is the opening's, and the copy goes.
    std::ofstream(copy, std::ios::binary | std::ios::trunc) << "not a record";
    app_->doc.document.origin.reset();
    st::open_game(*app_, game, ALICE_42);
    ASSERT_TRUE(pump_until(
        [&] { return st::work_of(*app_).opening && st::work_of(*app_).opening->failure; }));
    EXPECT_FALSE(fs::exists(copy));
    EXPECT_TRUE(app_->shell.notices.items().empty()) << "the window's line, not a notice";
    // The next attempt downloads it again.
    st::open_game(*app_, game, ALICE_42);
    ASSERT_TRUE(pump_until(opened));
    EXPECT_EQ(requests(), 2u);
}

// Two followed players on one server that says nothing: one request holds the host's turn, the
// other waits for it. The quit ends both at once (the request's own limit is 30 s) and hands
// no turn to the waiter as the runtime goes.
TEST_F(ServerTasks, QuittingWhileTwoRequestsWaitOnASilentServerEndsAtOnce) {
    auto gate = std::make_shared<std::promise<void>>();
    const std::shared_future<void> open_gate = gate->get_future().share();
    for (const char* id : {"43", "44"}) {
        server_.get(std::string("/api/v1/players/") + id + "/games/",
                    [open_gate](const httplib::Request&, httplib::Response& res) {
                        (void)open_gate.wait_for(20s);
                        res.status = 503;
                    });
    }
    for (const sv::PlayerRef& player : {sv::PlayerRef{sv::Server::Zorv, "43", "carol"},
                                        sv::PlayerRef{sv::Server::Zorv, "44", "dave"}}) {
        ASSERT_TRUE(sv::cache::add_source(*app_->games_cache, player));
        engine::fetch_server_games(*app_, player);
    }
    ASSERT_TRUE(pump_until([&] { return !server_.log().empty(); }));
    auto quit = std::async(std::launch::async, [this] { app_.reset(); });
    EXPECT_EQ(quit.wait_for(10s), std::future_status::ready) << "the quit waited for the server";
    gate->set_value();
    quit.get();
    EXPECT_EQ(server_.log().size(), 1u) << "the waiting request was never sent";
}

TEST(ServerErrors, EachRefusalReadsInItsOwnWords) {
    struct Case {
        sv::Error error;
        const char* text;
    };

    const Case cases[] = {
        {sv::error::NotFound{}, "no such player"},
        {sv::error::NeedsPassword{}, "a password is needed"},
        {sv::error::BadPassword{}, "the server refused the password"},
        {sv::error::Hidden{}, "this player hides their game records"},
        {sv::error::Http{503}, "the server answered 503"},
        {sv::network("Connection refused"), "the server could not be reached: Connection refused"},
        {sv::malformed("no uid"), "the server's answer could not be read: no uid"},
        // Words of the JSON reader, of the wire, or none at all never reach the player.
        {sv::client::parse_answer("<html>busy</html>").error(),
         "the server's answer could not be read: it is not in the form expected"},
        {sv::malformed(""), "the server's answer could not be read"},
        {sv::malformed("response too large"),
         "the server's answer could not be read: it is larger than 8 MiB"},
        {sv::malformed("redirect to a refused address: http://elsewhere.example/p?id=1"),
         "the server sent the request on to http://elsewhere.example/p?id=1, which is not "
         "followed: only https on the same site"},
        {sv::error::Keychain{"locked"}, "the password store failed: locked"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(events::describe_server_error(c.error), c.text);
}

}  // namespace
}  // namespace moriv::app
