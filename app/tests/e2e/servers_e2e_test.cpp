// The real program against stand-ins of the Go sites on this machine (MORIV_SERVER_ORIGINS
// points the maker's server, Dragon Go Server and GitHub at three loopback servers): a game
// page of each, named at launch or pasted, opens the record served at the address its site's
// page leads to, as each server's request log shows, and the window's title names the site.
#include "e2e/loopback_server.h"
#include "e2e/support.h"

namespace {
using namespace moriv_e2e;

// A stand-in site: one record at one path; the server keeps every request's path and query.
class Site : public LoopbackServer {
public:
    Site(const std::string& path, std::string record) {
        routes().Get(path,
                     [record = std::move(record)](const httplib::Request&, httplib::Response& res) {
                         res.set_content(record, "application/x-go-sgf");
                     });
        start();
    }
};

class ServersE2e : public WindowE2e {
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
        WindowE2e::TearDown();
    }

    fs::path dump_;
};

TEST_F(ServersE2e, GamePagesOfTheMakersServerDragonGoServerAndGitHubOpenTheirRecords) {
    Site zorv("/api/v1/games/123/sgf", "(;GM[1]FF[4]SZ[19]PB[Lee]PW[Kim];B[pd];W[dp])");
    Site dgs("/sgf.php", "(;GM[1]FF[4]SZ[19]PB[Ann]PW[Bo];B[dd];W[qq])");
    Site github("/owner/games/raw/main/title.sgf", "(;GM[1]FF[4]SZ[19]PB[Cho]PW[Dan];B[cc])");
    const std::string origins =
        "zorv=" + zorv.origin() + " dgs=" + dgs.origin() + " github=" + github.origin();
    setenv("MORIV_SERVER_ORIGINS", origins.c_str(), 1);

    const fs::path log = dir_ / "servers.log";
    Program prog({"--data-dir", (dir_ / "data").string(), zorv.origin() + "/game/123"}, log);
    const std::string win = window_of(prog.pid());
    ASSERT_FALSE(win.empty());
    ASSERT_TRUE(title_shows(win, "Kelvara: Lee vs Kim")) << window_name(win) << read_text(log);
    EXPECT_EQ(zorv.targets(), std::vector<std::string>{"/api/v1/games/123/sgf"});
    const auto cancel = dump_node(dump_, "button", "Cancel");
    ASSERT_TRUE(cancel) << read_text(log);
    click_node(win, *cancel);

    // A Dragon Go Server game page pasted: its record, by the game's number alone.
    set_clipboard(dir_, dgs.origin() + "/game.php?gid=77&move=3");
    keys(win, "ctrl+shift+v");
    ASSERT_TRUE(title_shows(win, "Dragon Go Server: Ann vs Bo")) << read_text(log);
    EXPECT_EQ(dgs.targets(), std::vector<std::string>{"/sgf.php?gid=77"});
    const auto close = dump_node(dump_, "button", "Cancel");
    ASSERT_TRUE(close) << read_text(log);
    click_node(win, *close);
    screenshot("servers-dgs-opened");

    // A GitHub file page: the raw file.
    set_clipboard(dir_, github.origin() + "/owner/games/blob/main/title.sgf");
    keys(win, "ctrl+shift+v");
    ASSERT_TRUE(title_shows(win, "GitHub: Cho vs Dan")) << read_text(log);
    EXPECT_EQ(github.targets(), std::vector<std::string>{"/owner/games/raw/main/title.sgf"});
    EXPECT_EQ(zorv.targets().size(), 1u);
    EXPECT_EQ(dgs.targets().size(), 1u);
    const auto done = dump_node(dump_, "button", "Cancel");
    ASSERT_TRUE(done) << read_text(log);
    click_node(win, *done);
    screenshot("servers-github-opened");
    // The board shows each game as it opened: the two pictures differ.
    const Screen before = load_screen(screenshot_path("servers-dgs-opened"));
    const Screen after = load_screen(screenshot_path("servers-github-opened"));
    ASSERT_GT(before.width, 0);
    ASSERT_EQ(before.width, after.width);
    EXPECT_NE(before.rgb, after.rgb);
}

}  // namespace
