// The games of a followed player in the real program, against a stand-in of the maker's server
// on this machine: a server that never answers ends at the client's own time limit (made short
// with MORIV_SERVER_TIME_LIMIT_MS) as the source's warning and status line, with the cached
// games kept and the window still working; a stale source refreshes when the window opens, its
// new games are counted and marked, and scrolling to the table's end asks for one older page at
// a time until the list is complete; a game link pasted or typed while a refresh runs goes ahead
// of the refresh's remaining pages to the same host.
#include <condition_variable>
#include <mutex>

#include <httplib.h>

#include "e2e/support.h"

namespace {
using namespace moriv_e2e;

std::string game_row(int id) {
    return R"j({"id": )j" + std::to_string(id) +
           R"j(, "players": {"black": {"id": 5, "username": "carol", "ranking": 30},
           "white": {"id": 7, "username": "bob", "ranking": 29}}, "width": 19, "height": 19,
           "handicap": 0, "komi": "6.5", "outcome": "Resignation", "black_lost": false,
           "white_lost": true, "annulled": false, "ended": "2024-03-05T10:00:00Z"})j";
}

// The maker's server for three players: mallory (9), whose games page never answers while the
// server runs, bob (7) with two games on one page, and carol (5), whose games come `per_page` a
// page, newest first (page p holds 1000 - per_page (p - 1) and the ones below it), over `pages`
// pages. One page of carol's can be held until the test lets it go. Every game's record is served;
// every request's path and query is kept.
class Kelvara {
public:
    Kelvara(int pages, int per_page) : pages_(pages), per_page_(per_page) {
        server_.new_task_queue = [] {
            return new httplib::ThreadPool(8);
        };
        server_.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response&) {
            {
                const std::lock_guard lock(mutex_);
                targets_.push_back(req.target);
            }
            changed_.notify_all();
            return httplib::Server::HandlerResponse::Unhandled;
        });
        server_.Get("/api/v1/players/9/games/",
                    [this](const httplib::Request&, httplib::Response& res) {
                        std::unique_lock lock(mutex_);
                        changed_.wait(lock, [this] { return stopping_; });
                        res.status = 503;
                    });
        server_.Get("/api/v1/players/5/games/", [this](const httplib::Request& req,
                                                       httplib::Response& res) {
            const int page = std::stoi(req.get_param_value("page"));
            {
                std::unique_lock lock(mutex_);
                changed_.wait(lock, [&] { return stopping_ || held_page_ != page; });
            }
            std::string rows;
            for (int i = 0; i < per_page_; ++i)
                rows += (i > 0 ? "," : "") + game_row(1000 - per_page_ * (page - 1) - i);
            const std::string next = page < pages_ ? "\"https://kelvara.com/api/v1/players/5/"
                                                     "games/?page=" +
                                                         std::to_string(page + 1) + "\""
                                                   : "null";
            res.set_content(R"j({"next": )j" + next + R"j(, "results": [)j" + rows + "]}",
                            "application/json");
        });
        server_.Get(
            "/api/v1/players/7/games/", [](const httplib::Request&, httplib::Response& res) {
                res.set_content(
                    R"j({"next": null, "results": [)j" + game_row(2) + "," + game_row(1) + "]}",
                    "application/json");
            });
        server_.Get(R"(/api/v1/games/(\d+)/sgf)",
                    [](const httplib::Request&, httplib::Response& res) {
                        res.set_content("(;GM[1]FF[4]SZ[19]PB[carol]PW[bob];B[pd];W[dp];B[pp])",
                                        "application/x-go-sgf");
                    });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running())
            std::this_thread::sleep_for(5ms);
    }

    ~Kelvara() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        server_.stop();
        thread_.join();
    }

    Kelvara(const Kelvara&) = delete;
    Kelvara& operator=(const Kelvara&) = delete;

    std::string origin() const { return "http://127.0.0.1:" + std::to_string(port_); }

    // Carol's page `page` is answered only after `release`.
    void hold(int page) {
        const std::lock_guard lock(mutex_);
        held_page_ = page;
    }

    void release() {
        {
            const std::lock_guard lock(mutex_);
            held_page_ = 0;
        }
        changed_.notify_all();
    }

    std::vector<std::string> targets() const {
        const std::lock_guard lock(mutex_);
        return targets_;
    }

    // Waits until `times` requests' targets hold `text`.
    bool asked(const std::string& text,
               std::ptrdiff_t times = 1,
               std::chrono::milliseconds limit = 20s) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, limit, [&] {
            return std::count_if(targets_.begin(), targets_.end(), [&](const std::string& t) {
                       return t.find(text) != std::string::npos;
                   }) >= times;
        });
    }

    // Carol's pages asked for, in order.
    std::vector<int> carol_pages() const {
        std::vector<int> out;
        for (const std::string& t : targets()) {
            if (t.rfind("/api/v1/players/5/games/", 0) == 0)
                out.push_back(std::stoi(t.substr(t.rfind("page=") + 5)));
        }
        return out;
    }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    const int pages_;
    const int per_page_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool stopping_ = false;
    int held_page_ = 0;
    std::vector<std::string> targets_;
};

// The games cache of a run before: the followed players, and each one's cached games with the
// newest of them seen.
struct Followed {
    std::string id;
    std::string name;
    std::vector<int> games;
    std::string older;  // empty: none
};

void seed_cache(const fs::path& data, const std::vector<Followed>& players) {
    fs::create_directories(data / "servers");
    std::string sources = "[";
    for (const Followed& p : players) {
        if (sources.size() > 1)
            sources += ",";
        sources += R"({"player": {"server": "zorv", "id": ")" + p.id + R"(", "name": ")" + p.name +
                   R"("}, "last_refreshed": 0)";
        if (!p.games.empty())
            sources += R"(, "seen": ")" + std::to_string(p.games.front()) + "\"";
        if (!p.older.empty())
            sources += R"(, "older": ")" + p.older + "\"";
        sources += R"(, "complete": false})";
        std::string games = "[";
        for (const int id : p.games) {
            if (games.size() > 1)
                games += ",";
            games += R"({"id": ")" + std::to_string(id) +
                     R"(", "ended": 1709632800, "black": {"name": "carol"}, "white": {"name": )"
                     R"("bob"}, "result": "B+R", "size": 19, "handicap": 0, "locator": ")" +
                     std::to_string(id) + "\"}";
        }
        fs::create_directories(data / "servers" / ("zorv-" + p.id));
        std::ofstream(data / "servers" / ("zorv-" + p.id) / "games.json") << games << "]";
    }
    std::ofstream(data / "servers" / "sources.json") << sources << "]";
}

class ServerListsE2e : public WindowE2e {
protected:
    void SetUp() override {
        WindowE2e::SetUp();
        fs::create_directories(dir_ / "data");
        dump_ = dir_ / "access.json";
        setenv("MORIV_ACCESS_DUMP", dump_.c_str(), 1);
    }

    void TearDown() override {
        unsetenv("MORIV_ACCESS_DUMP");
        unsetenv("MORIV_SERVER_ORIGINS");
        unsetenv("MORIV_SERVER_TIME_LIMIT_MS");
        WindowE2e::TearDown();
    }

    void use(const Kelvara& server) {
        setenv("MORIV_SERVER_ORIGINS", ("zorv=" + server.origin()).c_str(), 1);
    }

    void open_window(const std::string& win, const fs::path& log) {
        ASSERT_TRUE(dump_node(dump_, "button", "Engine status")) << read_text(log);
        keys(win, "alt+f");
        const auto row = dump_node(dump_, "menu_item", "Open from Server\u2026");
        ASSERT_TRUE(row) << read_text(log);
        click_node(win, *row);
        ASSERT_TRUE(dump_node(dump_, "window", "Open from Server")) << read_text(log);
    }

    void pick(const std::string& win, const std::string& item, const fs::path& log) {
        const auto node = dump_steady(dump_, "list_item", item);
        ASSERT_TRUE(node) << read_text(log);
        click_node(win, *node);
    }

    void set_clipboard(const std::string& text) { moriv_e2e::set_clipboard(dir_, text); }

    // Waits until no text of the window reads `name`.
    bool text_gone(const std::string& name) const {
        const auto end = std::chrono::steady_clock::now() + 10s;
        while (std::chrono::steady_clock::now() < end) {
            const auto nodes = dump_nodes(dump_);
            if (std::none_of(nodes.begin(), nodes.end(), [&](const nlohmann::json& n) {
                    return n.value("role", "") == "text" && n.value("name", "") == name;
                }))
                return true;
            std::this_thread::sleep_for(100ms);
        }
        return false;
    }

    std::size_t rows_marked_new() const {
        std::size_t n = 0;
        for (const auto& node : dump_nodes(dump_)) {
            const std::string name = node.value("name", "");
            if (node.value("role", "") == "row" && name.find("carol vs bob") != std::string::npos &&
                name.ends_with(" new"))
                ++n;
        }
        return n;
    }

    fs::path dump_;
};

TEST_F(ServerListsE2e, AServerThatNeverAnswersEndsAtTheTimeLimitAndLosesNothing) {
    Kelvara server(1, 3);
    use(server);
    setenv("MORIV_SERVER_TIME_LIMIT_MS", "1500", 1);
    seed_cache(dir_ / "data", {{"9", "mallory", {12, 11}, ""}});
    const fs::path log = dir_ / "never.log";
    Program prog({"--data-dir", (dir_ / "data").string()}, log);
    const std::string win = window_of(prog.pid());
    ASSERT_FALSE(win.empty());
    open_window(win, log);
    pick(win, "Kelvara  mallory", log);
    ASSERT_TRUE(server.asked("/api/v1/players/9/games/")) << read_text(log);
    // The client gives up by itself: the source's warning, the status line with the client's
    // words and Retry; the cached games stay listed.
    ASSERT_TRUE(dump_node(dump_, "text", "\xe2\x9a\xa0", 30s)) << read_text(log);
    const auto status = find_node(dump_, "text", "the server could not be reached: ");
    ASSERT_TRUE(status) << read_text(log);
    // The client's own words: it gave up after the time it was given, not the standard 30 s.
    const std::string words = (*status)["name"].get<std::string>();
    const auto after = words.find("timed out after ");
    ASSERT_NE(after, std::string::npos) << words;
    const long waited = std::stol(words.substr(after + 16));
    // (curl's own count may come out a millisecond short of the limit.)
    EXPECT_GE(waited, 1000) << words;
    EXPECT_LT(waited, 30'000) << words;
    EXPECT_TRUE(dump_node(dump_, "button", "Retry")) << read_text(log);
    EXPECT_TRUE(find_node(dump_, "row", "carol vs bob B+R")) << read_text(dump_);
    EXPECT_TRUE(log_has(log, "zorv player 9: Network")) << read_text(log);
    screenshot("server-never-answers");
    // Retry asks once more and ends the same way.
    const auto retry = dump_steady(dump_, "button", "Retry");
    ASSERT_TRUE(retry);
    click_node(win, *retry);
    ASSERT_TRUE(server.asked("/api/v1/players/9/games/", 2)) << read_text(log);
    ASSERT_TRUE(find_node(dump_, "text", "the server could not be reached: ", false, 30s))
        << read_text(log);
    // The window still closes, and the program quits cleanly with the games file as it was.
    const auto close = dump_steady(dump_, "button", "Close");
    ASSERT_TRUE(close);
    click_node(win, *close);
    EXPECT_TRUE(window_gone(dump_, "Open from Server")) << read_text(log);
    keys(win, "ctrl+q");
    EXPECT_EQ(prog.wait(30s), 0) << read_text(log);
    const std::string games = read_text(dir_ / "data" / "servers" / "zorv-9" / "games.json");
    EXPECT_NE(games.find("\"12\""), std::string::npos) << games;
    EXPECT_NE(games.find("\"11\""), std::string::npos) << games;
}

TEST_F(ServerListsE2e, AStaleSourceRefreshesMarksItsNewGamesAndScrollingLoadsOlderPages) {
    // Thirty games a page, five pages; the cache from before holds page 2's games, the newest
    // of them seen, and older pages from page 3 on. bob is followed too, and shown first.
    Kelvara server(5, 30);
    use(server);
    std::vector<int> known;
    for (int id = 970; id > 940; --id)
        known.push_back(id);
    seed_cache(dir_ / "data", {{"7", "bob", {2, 1}, ""}, {"5", "carol", known, "3"}});
    const fs::path log = dir_ / "paging.log";
    Program prog({"--data-dir", (dir_ / "data").string()}, log);
    const std::string win = window_of(prog.pid());
    ASSERT_FALSE(win.empty());
    open_window(win, log);
    pick(win, "Kelvara  bob", log);
    // Opening the window refreshes the stale source: page 1 is new, page 2 meets the known
    // game, and the pane counts the new ones until carol is looked at.
    ASSERT_TRUE(
        server.asked("/api/v1/players/5/games/?ordering=-ended&page_size=50&ended__"
                     "isnull=false&page=2"))
        << read_text(log);
    ASSERT_TRUE(dump_node(dump_, "text", "30 new")) << read_text(log);
    screenshot("server-lists-new");
    pick(win, "Kelvara  carol", log);
    ASSERT_TRUE(find_node(dump_, "row", "carol vs bob B+R")) << read_text(log);
    EXPECT_TRUE(text_gone("30 new")) << read_text(dump_);
    // Every row in view is one of the new games, and is marked; the table's end is far off,
    // so no older page is asked for yet.
    const std::size_t marked = rows_marked_new();
    EXPECT_GT(marked, 5u);
    std::size_t rows = 0;
    for (const auto& node : dump_nodes(dump_)) {
        rows += node.value("role", "") == "row" &&
                        node.value("name", "").find("carol vs bob") != std::string::npos
                    ? 1
                    : 0;
    }
    EXPECT_EQ(marked, rows);
    EXPECT_EQ(server.carol_pages(), (std::vector<int>{1, 2}));

    // Scrolling to the end asks for one older page at a time, until the last.
    const auto table = dump_node(dump_, "table", "Open from Server");
    ASSERT_TRUE(table);
    const auto& b = (*table)["bounds"];
    move_pointer(win, static_cast<int>(b[0].get<float>() + b[2].get<float>() / 2),
                 static_cast<int>(b[1].get<float>() + b[3].get<float>() / 2));
    settle(win, POINTER_FRAMES, 200ms);
    for (int page = 3; page <= 5; ++page) {
        SCOPED_TRACE(page);
        bool asked = false;
        for (int wheel = 0; wheel < 40 && !asked; ++wheel) {
            sh("xdotool click --repeat 5 --delay 20 --window " + win + " 5");
            settle(win, INPUT_FRAMES, 200ms);
            asked = server.asked("&page=" + std::to_string(page), 1, 300ms);
        }
        ASSERT_TRUE(asked) << read_text(log);
    }
    ASSERT_TRUE(dump_node(dump_, "text", "That is every game on the server.")) << read_text(log);
    EXPECT_EQ(server.carol_pages(), (std::vector<int>{1, 2, 3, 4, 5}));
    // All 150 of the server's games are listed, and the ones below the fold are not new.
    EXPECT_EQ((*dump_node(dump_, "table", "Open from Server"))["rows"], 150);
    EXPECT_EQ(rows_marked_new(), 0u);
    screenshot("server-lists-complete");
    keys(win, "ctrl+q");
    EXPECT_EQ(prog.wait(30s), 0) << read_text(log);
}

// A game link, pasted, opened from Open from URL or named to a second launch (which hands it to
// the running copy), while carol's refresh runs on the same host: the refresh's second page is held
// until the link's load has started, and the record is asked for before the refresh's pages after
// it. (The pacer hands a link the next turn; at most the one page already waiting for its spacing
// may go first.)
TEST_F(ServerListsE2e, AGameLinkGoesAheadOfARunningRefreshToTheSameHost) {
    enum class From { Clipboard, OpenFromUrl, CommandLine };

    struct Case {
        const char* name;
        From from;
    };

    for (const Case c : {Case{"pasted", From::Clipboard}, Case{"open_from_url", From::OpenFromUrl},
                         Case{"command_line", From::CommandLine}}) {
        SCOPED_TRACE(c.name);
        Kelvara server(6, 3);
        use(server);
        server.hold(2);
        const fs::path data = dir_ / c.name / "data";
        // No cached game is met within the server's six pages: the refresh asks for all.
        seed_cache(data, {{"5", "carol", {1, 0}, ""}});
        const fs::path log = dir_ / (std::string(c.name) + ".log");
        Program prog({"--data-dir", data.string()}, log);
        const std::string win = window_of(prog.pid());
        ASSERT_FALSE(win.empty());
        open_window(win, log);
        ASSERT_TRUE(server.asked("&page=2")) << read_text(log);
        // The refresh goes on with the window closed.
        pick(win, "Kelvara  carol", log);
        const auto close = dump_steady(dump_, "button", "Close");
        ASSERT_TRUE(close) << read_text(dump_);
        click_node(win, *close);
        ASSERT_TRUE(window_gone(dump_, "Open from Server"));

        const std::string link = server.origin() + "/game/555";
        set_clipboard(link);
        if (c.from == From::OpenFromUrl) {
            keys(win, "alt+f");
            const auto row = dump_node(dump_, "menu_item", "Open from URL\u2026");
            ASSERT_TRUE(row) << read_text(log);
            click_node(win, *row);
            ASSERT_TRUE(dump_shows(dump_, "text_input", "Paste a link to the game", link))
                << read_text(log);
            const auto open = dump_steady(dump_, "button", "Open");
            ASSERT_TRUE(open);
            click_node(win, *open);
        } else if (c.from == From::Clipboard) {
            keys(win, "ctrl+shift+v");
        } else {
            Program second({"--data-dir", data.string(), link},
                           dir_ / (std::string(c.name) + "-second.log"));
            EXPECT_EQ(second.wait(30s), 0)
                << read_text(dir_ / (std::string(c.name) + "-second.log"));
        }
        ASSERT_TRUE(log_has(log, "opening " + server.origin() + "/api/v1/games/555/sgf"))
            << read_text(log);
        server.release();
        ASSERT_TRUE(title_shows(win, "Kelvara: carol vs bob")) << read_text(log);
        ASSERT_TRUE(server.asked("&page=6")) << read_text(log);
        const auto targets = server.targets();
        const auto at = [&](const std::string& text) {
            return std::find_if(
                       targets.begin(), targets.end(),
                       [&](const std::string& t) { return t.find(text) != std::string::npos; }) -
                   targets.begin();
        };
        EXPECT_LT(at("/api/v1/games/555/sgf"), at("&page=4")) << ::testing::PrintToString(targets);
        EXPECT_GT(at("/api/v1/games/555/sgf"), at("&page=2"));
        keys(win, "ctrl+q");
        EXPECT_EQ(prog.wait(30s), 0) << read_text(log);
    }
}

// A refresh that meets no cached game within ten pages starts the list again from those pages,
// and the older pages go on from the eleventh: every game of the server, none missing.
TEST_F(ServerListsE2e, ARefreshThatMeetsNoKnownGameInTenPagesLeavesNoHole) {
    Kelvara server(12, 3);
    use(server);
    seed_cache(dir_ / "data", {{"5", "carol", {1, 0}, "7"}});
    const fs::path log = dir_ / "hole.log";
    Program prog({"--data-dir", (dir_ / "data").string()}, log);
    const std::string win = window_of(prog.pid());
    ASSERT_FALSE(win.empty());
    open_window(win, log);
    pick(win, "Kelvara  carol", log);
    ASSERT_TRUE(dump_node(dump_, "text", "That is every game on the server.", 40s))
        << read_text(log);
    EXPECT_EQ(server.carol_pages(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    const auto table = dump_node(dump_, "table", "Open from Server");
    ASSERT_TRUE(table);
    EXPECT_EQ((*table)["rows"], 36);
    keys(win, "ctrl+q");
    EXPECT_EQ(prog.wait(30s), 0) << read_text(log);
    const std::string games = read_text(dir_ / "data" / "servers" / "zorv-5" / "games.json");
    for (const int id : {1000, 976, 965}) {
        EXPECT_NE(games.find("\"" + std::to_string(id) + "\""), std::string::npos) << id;
    }
}

// A game link over an edited game waits behind "Replace this game?"; meanwhile Open from URL's
// Open is disabled, so a press is not lost without a word, and Replace opens the game.
TEST_F(ServerListsE2e, WhileTheReplaceQuestionWaitsOpenFromUrlsOpenIsDisabled) {
    Kelvara server(1, 3);
    use(server);
    const fs::path log = dir_ / "replace.log";
    Program prog({"--data-dir", (dir_ / "data").string()}, log);
    const std::string win = window_of(prog.pid());
    ASSERT_FALSE(win.empty());
    ASSERT_TRUE(dump_node(dump_, "button", "Engine status")) << read_text(log);
    // An edit: two moves pasted as a branch.
    set_clipboard("(;B[dd];W[ff])");
    keys(win, "ctrl+v");
    ASSERT_TRUE(find_node(dump_, "list_item", "W F")) << read_text(log);

    const std::string link = server.origin() + "/game/555";
    set_clipboard(link);
    keys(win, "alt+f");
    const auto row = dump_node(dump_, "menu_item", "Open from URL\u2026");
    ASSERT_TRUE(row) << read_text(log);
    click_node(win, *row);
    ASSERT_TRUE(dump_shows(dump_, "text_input", "Paste a link to the game", link))
        << read_text(log);
    const auto open = dump_steady(dump_, "button", "Open");
    ASSERT_TRUE(open);
    click_node(win, *open);
    ASSERT_TRUE(dump_node(dump_, "window", "Replace this game?")) << read_text(log);
    const auto disabled_open = wait_node_where(
        dump_,
        [](const nlohmann::json& n) {
            return n.value("role", "") == "button" && n.value("name", "") == "Open" &&
                   n.value("disabled", false);
        },
        20s);
    EXPECT_TRUE(disabled_open) << read_text(dump_);
    screenshot("replace-question-waits");
    const auto replace = dump_steady(dump_, "button", "Replace");
    ASSERT_TRUE(replace) << read_text(dump_);
    click_node(win, *replace);
    ASSERT_TRUE(title_shows(win, "Kelvara: carol vs bob")) << read_text(log);
    EXPECT_EQ(server.targets(), std::vector<std::string>{"/api/v1/games/555/sgf"});
    // The downloaded game is unsaved, so a quit would ask first; the fixture ends the program.
}

}  // namespace
