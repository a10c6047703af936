// File › Open from Server… in the real program against a stand-in of the maker's server on
// this machine (MORIV_SERVER_ORIGINS): "+ Add" finds a player as the name is typed, previews
// the first page and follows it; a double-click opens a game, titled by the server and both
// players, and the window closes. The stand-in's log shows exactly the addresses asked for;
// after a restart the player and the games are there at once, and opening the same game again
// asks the server nothing.
#include "e2e/loopback_server.h"
#include "e2e/support.h"

namespace {
using namespace moriv_e2e;

std::string game_row(int id, const std::string& ended) {
    return R"j({"id": )j" + std::to_string(id) +
           R"j(, "players": {"black": {"id": 42, "username": "alice", "ranking": 30},
           "white": {"id": 7, "username": "bob", "ranking": 29}}, "width": 19, "height": 19,
           "handicap": 0, "komi": "6.5", "outcome": "Resignation", "black_lost": false,
           "white_lost": true, "annulled": false, "ended": ")j" +
           ended + R"j("})j";
}

// The maker's server as far as following alice needs it: the search, her one page of games and
// the records; the server keeps every request's path and query.
class MakersServer : public LoopbackServer {
public:
    MakersServer() {
        routes().Get("/api/v1/ui/omniSearch", [](const httplib::Request& req,
                                                 httplib::Response& res) {
            const std::string q = req.get_param_value("q");
            const std::string players =
                q == "alice"
                    ? R"j([{"id": 42, "username": "alice", "ranking": 30, "professional": false}])j"
                    : "[]";
            res.set_content(R"j({"players": )j" + players + "}", "application/json");
        });
        routes().Get("/api/v1/players/42/games/",
                     [](const httplib::Request&, httplib::Response& res) {
                         res.set_content(R"j({"next": null, "results": [)j" +
                                             game_row(1002, "2024-03-05T23:30:00Z") + "," +
                                             game_row(1001, "2024-03-04T10:00:00Z") + "]}",
                                         "application/json");
                     });
        routes().Get("/api/v1/games/1001/sgf", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("(;GM[1]FF[4]SZ[19]PB[alice]PW[bob];B[pd];W[dp];B[pp])",
                            "application/x-go-sgf");
        });
        start();
    }
};

class OpenFromServerE2e : public WindowE2e {
protected:
    void SetUp() override {
        WindowE2e::SetUp();
        fs::create_directories(dir_ / "data");
        dump_ = dir_ / "access.json";
        setenv("MORIV_ACCESS_DUMP", dump_.c_str(), 1);
        setenv("MORIV_SERVER_ORIGINS", ("zorv=" + server_.origin()).c_str(), 1);
    }

    void TearDown() override {
        unsetenv("MORIV_ACCESS_DUMP");
        unsetenv("MORIV_SERVER_ORIGINS");
        WindowE2e::TearDown();
    }

    void open_window(const std::string& win, const fs::path& log) {
        // The program is drawing before the menu is asked for.
        ASSERT_TRUE(dump_node(dump_, "button", "Engine status")) << read_text(log);
        keys(win, "alt+f");
        const auto row = dump_node(dump_, "menu_item", "Open from Server\u2026");
        ASSERT_TRUE(row) << read_text(log);
        click_node(win, *row);
        ASSERT_TRUE(dump_node(dump_, "window", "Open from Server")) << read_text(log);
    }

    void double_click(const std::string& win, const nlohmann::json& node) {
        const auto& b = node["bounds"];
        move_pointer(win, static_cast<int>(b[0].get<float>() + b[2].get<float>() / 2),
                     static_cast<int>(b[1].get<float>() + b[3].get<float>() / 2));
        settle(win, POINTER_FRAMES, 200ms);
        sh("xdotool click --repeat 2 --delay 60 --window " + win + " 1");
        settle(win, INPUT_FRAMES, 400ms);
    }

    MakersServer server_;
    fs::path dump_;
};

TEST_F(OpenFromServerE2e, APlayerFoundAndFollowedOpensAGameAndIsThereAfterARestart) {
    const fs::path log = dir_ / "servers.log";
    {
        Program prog({"--data-dir", (dir_ / "data").string()}, log);
        const std::string win = window_of(prog.pid());
        ASSERT_FALSE(win.empty());
        open_window(win, log);
        ASSERT_TRUE(dump_node(dump_, "text", "Add a player to list their games."))
            << read_text(log);
        const auto add = dump_steady(dump_, "button", "+ Add");
        ASSERT_TRUE(add);
        click_node(win, *add);
        // The form gives its name field the keys a frame or so after it opens: what is typed
        // before goes nowhere.
        ASSERT_TRUE(field_focused(dump_, "Username")) << read_text(dump_);
        // Typed as a person types: one search, for the whole name, after the quiet time; its
        // one hit is chosen and previewed.
        type_text(win, "alice", 40);
        ASSERT_TRUE(dump_node(dump_, "list_item", "alice (1d)")) << read_text(log);
        ASSERT_TRUE(find_node(dump_, "row", "alice vs bob")) << read_text(log);
        const auto follow = dump_steady(dump_, "button", "Add");
        ASSERT_TRUE(follow);
        click_node(win, *follow);
        // The followed player at the left, the games at the right, dated in UTC.
        ASSERT_TRUE(dump_node(dump_, "list_item", "Kelvara  alice")) << read_text(log);
        ASSERT_TRUE(dump_node(dump_, "row", "Mar 5, 2024 alice vs bob B+R")) << read_text(log);
        screenshot("open-from-server-followed");
        // At the window's first size every column is in view, Komi the last of them.
        const auto table = dump_node(dump_, "table", "Open from Server");
        const auto komi = dump_node(dump_, "cell", "Komi");
        ASSERT_TRUE(table && komi);
        EXPECT_LE((*komi)["bounds"][0].get<float>() + (*komi)["bounds"][2].get<float>(),
                  (*table)["bounds"][0].get<float>() + (*table)["bounds"][2].get<float>());
        const auto game = dump_steady(dump_, "row", "Mar 4, 2024 alice vs bob B+R");
        ASSERT_TRUE(game) << read_text(log);
        double_click(win, *game);
        ASSERT_TRUE(title_shows(win, "Kelvara: alice vs bob"))
            << window_name(win) << read_text(log);
        EXPECT_TRUE(window_gone(dump_, "Open from Server")) << read_text(log);
        screenshot("open-from-server-opened");
        EXPECT_EQ(server_.targets(), (std::vector<std::string>{
                                         "/api/v1/ui/omniSearch?q=alice",
                                         "/api/v1/players/42/games/"
                                         "?ordering=-ended&page_size=50&ended__isnull=false&page=1",
                                         "/api/v1/games/1001/sgf"}));
        keys(win, "ctrl+q");
        EXPECT_EQ(prog.wait(30s), 0) << read_text(log);
    }
    // The games and the record are on disk: the same game opens without a request.
    const std::size_t asked = server_.targets().size();
    Program again({"--data-dir", (dir_ / "data").string()}, log);
    const std::string win = window_of(again.pid());
    ASSERT_FALSE(win.empty());
    open_window(win, log);
    ASSERT_TRUE(dump_node(dump_, "list_item", "Kelvara  alice")) << read_text(log);
    const auto game = dump_steady(dump_, "row", "Mar 4, 2024 alice vs bob B+R");
    ASSERT_TRUE(game) << read_text(log);
    double_click(win, *game);
    ASSERT_TRUE(title_shows(win, "Kelvara: alice vs bob")) << window_name(win) << read_text(log);
    EXPECT_EQ(server_.targets().size(), asked);
    keys(win, "ctrl+q");
    EXPECT_EQ(again.wait(30s), 0) << read_text(log);
}

}  // namespace
