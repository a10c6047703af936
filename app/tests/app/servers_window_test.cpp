// The Open from Server window through a whole App against a loopback server: opening it
// refreshes the followed players not looked at for five minutes and picks the one remembered
// in the settings; a player found with "+ Add" is followed with the first page the preview
// fetched, and picking a player is remembered for the next run.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include "moriv/servers/client.h"
#include "moriv/servers/games_cache.h"

#include "app/app.h"
#include "app/background.h"
#include "app/events.h"
#include "app/frame.h"
#include "app/servers.h"
#include "app/startup.h"
#include "app/windows/open_from_server.h"
#include "loopback.h"
#include "support/fresh_app.h"
#include "support/headless_imgui.h"
#include "ui/access.h"

namespace moriv::app {
namespace {

namespace fs = std::filesystem;
namespace sv = moriv::servers;
namespace st = server_tasks;
using namespace std::chrono_literals;

std::string zorv_row(int id) {
    return R"j({"id": )j" + std::to_string(id) +
           R"j(, "players": {"black": {"id": 42, "username": "alice", "ranking": 30},
           "white": {"id": 7, "username": "bob", "ranking": 29}}, "width": 19, "height": 19,
           "handicap": 0, "komi": "6.5", "outcome": "Resignation", "black_lost": false,
           "white_lost": true, "annulled": false, "ended": "2024-03-05T10:00:00Z"})j";
}

const sv::PlayerRef ALICE{sv::Server::Zorv, "42", "alice"};
const sv::PlayerRef BOB{sv::Server::Zorv, "7", "bob"};

class ServersWindow : public ::testing::Test {
protected:
    ServersWindow() : server_(std::make_shared<sv::ManualClock>()) {
        dir_ = testing::test_folder("moriv-servers-window-");
        startup::StartupOptions opts = testing::data_folder_options(dir_);
        opts.settings.analysis.analyze_on_load = false;
        opts.settings.ui.server_source = settings::PlayerRef{settings::Server::Zorv, "7", "bob"};
        app_ = testing::build_app(std::move(opts));
        app_->server_client =
            sv::client::build(sv::testing::loopback_origins(server_.origin()), app_->secrets, 0ms,
                              0ms, sv::steady_clock(), app_->work->runtime->handle());
        for (const char* id : {"42", "7"}) {
            server_.get(std::string("/api/v1/players/") + id + "/games/",
                        [](const httplib::Request&, httplib::Response& res) {
                            res.set_content(R"j({"next": null, "results": [)j" + zorv_row(100) +
                                                "," + zorv_row(99) + "]}",
                                            "application/json");
                        });
        }
        server_.get("/api/v1/players/9/games/",
                    [this](const httplib::Request&, httplib::Response& res) {
                        // An answer that does not come while the test holds it (bounded only
                        // against a hang).
                        const auto until = std::chrono::steady_clock::now() + 30s;
                        while (hold_.load() && std::chrono::steady_clock::now() < until)
                            std::this_thread::sleep_for(5ms);
                        res.status = hostile_status_;
                        res.set_content(hostile_body_, "application/json");
                    });
        // carol's games, three a page, newest first: page p holds 1000 - 3(p - 1) and the two
        // below it; the last page has no next.
        server_.get("/api/v1/players/5/games/", [this](const httplib::Request& req,
                                                       httplib::Response& res) {
            const int page = std::stoi(req.get_param_value("page"));
            std::string rows;
            for (int i = 0; i < 3; ++i)
                rows += (i > 0 ? "," : "") + zorv_row(1000 - 3 * (page - 1) - i);
            const std::string next = page < carol_pages_.load()
                                         ? "\"https://kelvara.com/api/v1/players/5/games/?page=" +
                                               std::to_string(page + 1) + "\""
                                         : "null";
            res.set_content(R"j({"next": )j" + next + R"j(, "results": [)j" + rows + "]}",
                            "application/json");
        });
        server_.get("/api/v1/ui/omniSearch", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(
                R"j({"players": [{"id": 42, "username": "alice", "ranking": 30, "professional": false}]})j",
                "application/json");
        });
        access::set_listening(true);
    }

    ~ServersWindow() override {
        access::set_listening(false);
        app_.reset();
        fs::remove_all(dir_);
    }

    void frames(int n = 1, std::vector<KeyPress> keys = {}) {
        for (int i = 0; i < n; ++i) {
            FrameIo io;
            io.key_presses = std::exchange(keys, {});
            io.main_window.inner_width = 1280;
            io.main_window.inner_height = 820;
            ui_.frame([&]() { frame::update(*app_, io); });
        }
    }

    bool frames_until(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + 30s;
        while (std::chrono::steady_clock::now() < end) {
            frames();
            if (done())
                return true;
            std::this_thread::sleep_for(2ms);
        }
        return false;
    }

    const access::Node* find(access::Role role, std::string_view name) {
        for (const auto& n : access::last_frame()) {
            if (n.role == role && n.name == name && !n.hidden.value_or(false))
                return &n;
        }
        return nullptr;
    }

    void click(const access::Node& n) {
        const ImVec2 at(n.bounds->x + n.bounds->width / 2, n.bounds->y + n.bounds->height / 2);
        ui_.pointer(at, true);
        frames();
        ui_.pointer(at, false);
        frames(2);
    }

    std::vector<std::string> targets() const {
        std::vector<std::string> out;
        for (const auto& r : server_.log())
            out.push_back(r.target);
        return out;
    }

    sv::testing::Loopback server_;
    std::atomic<int> hostile_status_ = 200;
    std::string hostile_body_;
    std::atomic<bool> hold_ = false;
    std::atomic<int> carol_pages_ = 4;
    fs::path dir_;
    std::unique_ptr<App> app_;
    testing::HeadlessImgui ui_;
};

TEST_F(ServersWindow, OpeningRefreshesTheStaleSourcesAndPicksTheRememberedOne) {
    sv::GamesCache& cache = *app_->games_cache;
    ASSERT_TRUE(sv::cache::add_source(cache, ALICE));
    ASSERT_TRUE(sv::cache::add_source(cache, BOB));
    const std::int64_t now = 1'800'000'000;
    ASSERT_TRUE(sv::cache::merge_newest(cache, sv::cache::key_of(ALICE), {}, now - 60).written);
    ASSERT_TRUE(sv::cache::merge_newest(cache, sv::cache::key_of(BOB), {}, now - 301).written);
    frames(2);
    windows::open_from_server_window::open(*app_, now);
    EXPECT_TRUE(app_->commands.windows.open_from_server);
    EXPECT_EQ(st::work_of(*app_).window.selected, BOB);
    ASSERT_TRUE(frames_until([&] {
        return !st::work_of(*app_).marks[sv::cache::key_of(BOB)].refreshing &&
               find(access::Role::Row, "Mar 5, 2024 alice vs bob B+R") != nullptr;
    }));
    // Only the source last refreshed more than five minutes ago was asked.
    ASSERT_EQ(server_.log().size(), 1u);
    EXPECT_EQ(server_.log()[0].target.rfind("/api/v1/players/7/games/", 0), 0u);

    // Picking the other player is remembered in the settings.
    const access::Node* other = find(access::Role::ListItem, "Kelvara  alice");
    ASSERT_NE(other, nullptr);
    click(*other);
    EXPECT_EQ(app_->shell.settings.ui.server_source,
              (settings::PlayerRef{settings::Server::Zorv, "42", "alice"}));
}

TEST_F(ServersWindow, APlayerFoundIsFollowedWithThePreviewsPage) {
    frames(2);
    windows::open_from_server_window::open(*app_, 1'800'000'000);
    frames(2);
    const access::Node* add = find(access::Role::Button, "+ Add");
    ASSERT_NE(add, nullptr);
    click(*add);
    // Typed as keys come from the window: each character with its key press.
    for (const char c : std::string("alice")) {
        const char typed[2] = {c, 0};
        ui_.type(typed);
        frames(1, {KeyPress{GLFW_KEY_A + (c - 'a')}});
    }
    ASSERT_TRUE(
        frames_until([&] { return find(access::Role::ListItem, "alice (1d)") != nullptr; }));
    ASSERT_TRUE(frames_until(
        [&] { return find(access::Role::Row, "Mar 5, 2024 alice vs bob B+R") != nullptr; }));
    const access::Node* follow = find(access::Role::Button, "Add");
    ASSERT_NE(follow, nullptr);
    click(*follow);
    ASSERT_NE(sv::cache::find_source(*app_->games_cache, sv::cache::key_of(ALICE)), nullptr);
    EXPECT_EQ(sv::cache::games_of(*app_->games_cache, sv::cache::key_of(ALICE)).size(), 2u);
    EXPECT_EQ(st::work_of(*app_).window.selected, ALICE);
    EXPECT_EQ(targets(), (std::vector<std::string>{
                             "/api/v1/ui/omniSearch?q=alice",
                             "/api/v1/players/42/games/"
                             "?ordering=-ended&page_size=50&ended__isnull=false&page=1"}));
}

TEST_F(ServersWindow, AHostileServersAnswerEndsAsItsSourcesWarningAndTheWindowStillWorks) {
    struct Case {
        const char* name;
        int status;
        std::string body;
        std::string shown;  // the start of the status line's text
    };

    const Case cases[] = {
        {"missing", 404, "", "no such player"},
        {"busy_again_and_again", 429, "", "the server answered 429"},
        {"unavailable", 503, "", "the server answered 503"},
        {"truncated", 200, R"j({"next": null, "results": [{"id": 1, )j",
         "the server's answer could not be read"},
        {"not_utf8", 200, "{\"next\": null, \"results\": \"\xff\xfe\"}",
         "the server's answer could not be read"},
        {"wrong_types", 200, R"j({"next": 5, "results": {"id": "x"}})j",
         "the server's answer could not be read"},
        {"huge", 200, R"j({"next": null, "results": [)j" + std::string(9u << 20, ' ') + "]}",
         "the server's answer could not be read: it is larger than 8 MiB"},
        {"game_id_escaping_its_folder", 200,
         R"j({"next": "https://kelvara.com/x?page=../../etc", "results": []})j", ""},
    };
    const sv::PlayerRef hostile{sv::Server::Zorv, "9", "mallory"};
    ASSERT_TRUE(sv::cache::add_source(*app_->games_cache, hostile));
    app_->shell.settings.ui.server_source =
        settings::PlayerRef{settings::Server::Zorv, "9", "mallory"};
    const fs::path folder = sv::cache::source_dir(*app_->games_cache, sv::cache::key_of(hostile));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hostile_status_ = c.status;
        hostile_body_ = c.body;
        frames(2);
        windows::open_from_server_window::open(*app_, 1'800'000'000);
        ASSERT_TRUE(frames_until(
            [&] { return !st::work_of(*app_).marks[sv::cache::key_of(hostile)].refreshing; }));
        frames(2);
        if (!c.shown.empty()) {
            const auto& nodes = access::last_frame();
            const bool shown = std::any_of(nodes.begin(), nodes.end(), [&](const auto& n) {
                return n.role == access::Role::Text && n.name.rfind(c.shown, 0) == 0;
            });
            std::string texts;
            for (const auto& n : nodes) {
                if (n.role == access::Role::Text)
                    texts += n.name + "\n";
            }
            EXPECT_TRUE(shown) << "status line among:\n" << texts;
            EXPECT_NE(find(access::Role::Text, "\xe2\x9a\xa0"), nullptr);
            EXPECT_NE(find(access::Role::Button, "Retry"), nullptr);
        }
        // Nothing was written outside the source's folder, and its list is as it was.
        EXPECT_TRUE(sv::cache::games_of(*app_->games_cache, sv::cache::key_of(hostile)).empty());
        EXPECT_FALSE(fs::exists(folder.parent_path() / "etc"));
        // The window still closes.
        const access::Node* close = find(access::Role::Button, "Close");
        ASSERT_NE(close, nullptr);
        click(*close);
        EXPECT_FALSE(app_->commands.windows.open_from_server);
    }
}

// A followed player whose id or name tries to leave its address or folder (a hand-edited
// cache, a server's odd answer) is refused before any request: the source's warning and the
// status line say why, nothing is asked of the server and nothing written beside the cache.
TEST_F(ServersWindow, AnIdThatTriesToLeaveItsAddressIsRefusedBeforeAnyRequest) {
    struct Case {
        const char* name;
        sv::PlayerRef player;
        const char* item;   // the sources pane's row
        std::string shown;  // the start of the status line's text
    };

    const Case cases[] = {
        {"dot_segments_in_the_id",
         {sv::Server::Zorv, "../9", "eve"},
         "Kelvara  eve",
         "the server's answer could not be read"},
        {"a_path_for_an_id",
         {sv::Server::Yike, "1/../../2", "eve"},
         "Yike  eve",
         "the server's answer could not be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sv::GamesCache& cache = *app_->games_cache;
        ASSERT_TRUE(sv::cache::add_source(cache, c.player));
        app_->shell.settings.ui.server_source = settings::PlayerRef{
            static_cast<settings::Server>(c.player.server), c.player.id, c.player.name};
        const std::size_t asked = targets().size();
        // What a hostile id could write beside the cache. The settings file is left out: the
        // settings saver writes the remembered source on its own clock, which a loaded
        // machine can reach in the middle of the case.
        const auto entries = [&] {
            std::set<fs::path> out;
            for (const auto& e : fs::directory_iterator(cache.dir.parent_path()))
                if (!e.path().filename().string().starts_with("settings.json"))
                    out.insert(e.path());
            return out;
        };
        const std::set<fs::path> before = entries();
        frames(2);
        windows::open_from_server_window::open(*app_, 1'800'000'000);
        ASSERT_TRUE(frames_until(
            [&] { return !st::work_of(*app_).marks[sv::cache::key_of(c.player)].refreshing; }));
        frames(2);
        const access::Node* item = find(access::Role::ListItem, c.item);
        ASSERT_NE(item, nullptr);
        click(*item);
        // The refusal comes back from the client's own thread, which a loaded machine may run
        // after the click's frames.
        std::string texts;
        EXPECT_TRUE(frames_until([&] {
            const auto& nodes = access::last_frame();
            texts.clear();
            for (const auto& n : nodes)
                texts += n.role == access::Role::Text ? n.name + "\n" : "";
            return std::any_of(nodes.begin(), nodes.end(), [&](const auto& n) {
                return n.role == access::Role::Text && n.name.rfind(c.shown, 0) == 0;
            });
        })) << texts;
        EXPECT_NE(find(access::Role::Text, "\xe2\x9a\xa0"), nullptr);
        EXPECT_EQ(targets().size(), asked);
        EXPECT_EQ(entries(), before);
        const access::Node* close = find(access::Role::Button, "Close");
        ASSERT_NE(close, nullptr);
        click(*close);
        ASSERT_TRUE(sv::cache::remove_source(cache, sv::cache::key_of(c.player)));
    }
}

// While a server's answer does not come the window goes on working: the source waits without a
// warning, the window closes and opens again without asking twice, and the answer, once it
// comes (here a refusal, as the client's time-out would end it), ends as the source's warning.
TEST_F(ServersWindow, AnAnswerThatDoesNotComeLeavesTheWindowWorking) {
    const sv::PlayerRef hostile{sv::Server::Zorv, "9", "mallory"};
    ASSERT_TRUE(sv::cache::add_source(*app_->games_cache, hostile));
    app_->shell.settings.ui.server_source =
        settings::PlayerRef{settings::Server::Zorv, "9", "mallory"};
    hostile_status_ = 503;
    hold_ = true;
    const std::string path =
        "/api/v1/players/9/games/?ordering=-ended&page_size=50&ended__isnull=false&page=1";
    const auto asked = [&] {
        const auto t = targets();
        return std::count(t.begin(), t.end(), path);
    };
    const auto refreshing = [&] {
        return st::work_of(*app_).marks[sv::cache::key_of(hostile)].refreshing;
    };
    frames(2);
    windows::open_from_server_window::open(*app_, 1'800'000'000);
    ASSERT_TRUE(frames_until([&] { return asked() == 1; }));
    frames(2);
    EXPECT_TRUE(refreshing());
    EXPECT_EQ(find(access::Role::Text, "\xe2\x9a\xa0"), nullptr);
    const access::Node* close = find(access::Role::Button, "Close");
    ASSERT_NE(close, nullptr);
    click(*close);
    EXPECT_FALSE(app_->commands.windows.open_from_server);
    windows::open_from_server_window::open(*app_, 1'800'000'000);
    frames(3);
    EXPECT_TRUE(app_->commands.windows.open_from_server);
    EXPECT_EQ(asked(), 1);

    hold_ = false;
    ASSERT_TRUE(frames_until([&] { return !refreshing(); }));
    frames(2);
    EXPECT_NE(find(access::Role::Text, "\xe2\x9a\xa0"), nullptr);
    EXPECT_NE(find(access::Role::Button, "Retry"), nullptr);
    EXPECT_TRUE(sv::cache::games_of(*app_->games_cache, sv::cache::key_of(hostile)).empty());
}

// New games and older pages through the window, on the interface's clock: opening it refreshes
// carol, last looked at an hour ago; the games in front of the one known are "N new" in the
// sources pane and marked in the table until seen; the table's end asks for one older page at a
// time until the server has no more. A refresh that meets no known game within ten pages
// starts the list again from them, and the older pages go on from the eleventh: no hole.
TEST_F(ServersWindow, NewGamesAreMarkedAndOlderPagesComeOneARequestUntilTheListIsComplete) {
    struct Case {
        const char* name;
        std::vector<int> known;  // the cached games, seen the newest of them
        std::string older;       // the cached older cursor
        int pages;
        int refresh_pages;  // the pages the refresh asks for
        std::size_t fresh;  // the "N new" of the pane (0: none shown)
    };

    const Case cases[] = {
        {"known_on_page_two", {997, 996, 995}, "3", 4, 2, 3},
        {"no_known_game_in_ten_pages", {1, 0}, "7", 14, 10, 0},
    };
    const sv::PlayerRef carol{sv::Server::Zorv, "5", "carol"};
    const sv::SourceKey key = sv::cache::key_of(carol);
    const std::int64_t now = 1'800'000'000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        carol_pages_ = c.pages;
        // The window opens on bob, as the settings remember.
        app_->shell.settings.ui.server_source =
            settings::PlayerRef{settings::Server::Zorv, "7", "bob"};
        sv::GamesCache& cache = *app_->games_cache;
        if (sv::cache::find_source(cache, key) != nullptr) {
            ASSERT_TRUE(sv::cache::remove_source(cache, key));
        }
        ASSERT_TRUE(sv::cache::add_source(cache, carol));
        std::vector<sv::GameSummary> known;
        for (const int id : c.known) {
            sv::GameSummary g;
            g.id = std::to_string(id);
            g.locator = g.id;
            known.push_back(std::move(g));
        }
        ASSERT_TRUE(sv::cache::merge_newest(cache, key, known, now - 3600).written);
        ASSERT_TRUE(sv::cache::set_older(cache, key, c.older));
        if (sv::cache::find_source(cache, sv::cache::key_of(BOB)) == nullptr) {
            ASSERT_TRUE(sv::cache::add_source(cache, BOB));
        }
        ASSERT_TRUE(sv::cache::merge_newest(cache, sv::cache::key_of(BOB), {}, now - 60).written);
        const std::size_t asked_before = server_.log().size();
        const auto carol_pages = [&] {
            std::vector<std::string> pages;
            const auto log = server_.log();
            for (std::size_t i = asked_before; i < log.size(); ++i) {
                const std::string& t = log[i].target;
                if (t.rfind("/api/v1/players/5/games/", 0) == 0)
                    pages.push_back(t.substr(t.rfind("page=") + 5));
            }
            return pages;
        };
        const auto pages_from = [](int first, int last) {
            std::vector<std::string> out;
            for (int p = first; p <= last; ++p)
                out.push_back(std::to_string(p));
            return out;
        };

        frames(2);
        windows::open_from_server_window::open(*app_, now);
        st::work_of(*app_).window.selected = BOB;
        ASSERT_TRUE(frames_until([&] {
            return !st::work_of(*app_).marks[key].refreshing &&
                   static_cast<int>(carol_pages().size()) >= c.refresh_pages;
        }));
        frames(2);
        EXPECT_EQ(carol_pages(), pages_from(1, c.refresh_pages));
        const std::string fresh = std::to_string(c.fresh) + " new";
        EXPECT_EQ(find(access::Role::Text, fresh) != nullptr, c.fresh > 0) << fresh;

        // carol picked: her new games are marked, and the table's end asks for older pages,
        // one a request, until the last.
        const access::Node* item = find(access::Role::ListItem, "Kelvara  carol");
        ASSERT_NE(item, nullptr);
        click(*item);
        const auto marked = [&] {
            const auto& nodes = access::last_frame();
            return static_cast<std::size_t>(
                std::count_if(nodes.begin(), nodes.end(), [](const auto& n) {
                    return n.role == access::Role::Row && n.name.ends_with(" new");
                }));
        };
        EXPECT_EQ(marked(), c.fresh);
        ASSERT_TRUE(frames_until([&] { return sv::cache::find_source(cache, key)->complete; }));
        frames(3);
        EXPECT_NE(find(access::Role::Text, "That is every game on the server."), nullptr);
        std::vector<std::string> all = pages_from(1, c.refresh_pages);
        for (int p = std::max(c.refresh_pages + 1, std::stoi(c.older)); p <= c.pages; ++p)
            all.push_back(std::to_string(p));
        EXPECT_EQ(carol_pages(), all);
        // Every game of every page, newest first, none missing.
        const auto& games = sv::cache::games_of(cache, key);
        std::vector<std::string> ids;
        for (const auto& g : games)
            ids.push_back(g.id);
        std::vector<std::string> want;
        for (int id = 1000; id > 1000 - 3 * c.pages; --id)
            want.push_back(std::to_string(id));
        EXPECT_EQ(ids, want);
        // Seen now: the pane's count goes, the table's marks stay while carol is shown.
        EXPECT_EQ(sv::cache::new_count(cache, key), 0u);
        EXPECT_EQ(find(access::Role::Text, fresh), nullptr);
        EXPECT_EQ(marked(), c.fresh);
        const access::Node* close = find(access::Role::Button, "Close");
        ASSERT_NE(close, nullptr);
        click(*close);
    }
}

}  // namespace
}  // namespace moriv::app
