// The real program against stand-ins of the Go sites on this machine (MORIV_SERVER_ORIGINS
// points the maker's server, Dragon Go Server and GitHub at three loopback servers): a game
// page of each, named at launch or pasted, opens the record served at the address its site's
// page leads to, as each server's request log shows, and the window's title names the site.
#include <mutex>

#include <httplib.h>

#include "e2e/support.h"

namespace {
using namespace moriv_e2e;

// A stand-in site: one record at one path, and the path and query of every request.
class Site {
public:
    Site(const std::string& path, std::string record) {
        server_.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response&) {
            const std::lock_guard lock(mutex_);
            targets_.push_back(req.target);
            return httplib::Server::HandlerResponse::Unhandled;
        });
        server_.Get(path,
                    [record = std::move(record)](const httplib::Request&, httplib::Response& res) {
                        res.set_content(record, "application/x-go-sgf");
                    });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running())
            std::this_thread::sleep_for(5ms);
    }

    ~Site() {
        server_.stop();
        thread_.join();
    }

    Site(const Site&) = delete;
    Site& operator=(const Site&) = delete;

    std::string origin() const { return "http://127.0.0.1:" + std::to_string(port_); }

    std::vector<std::string> targets() const {
        const std::lock_guard lock(mutex_);
        return targets_;
    }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::vector<std::string> targets_;
};

void set_clipboard(const fs::path& dir, const std::string& text) {
    const fs::path file = dir / "clip.txt";
    std::ofstream(file, std::ios::binary) << text;
    sh("xclip -selection clipboard -i -loops 4 " + file.string() + " >/dev/null 2>&1");
}

// Waits until the window's title holds the text.
bool title_shows(const std::string& window, const std::string& text) {
    const auto end = std::chrono::steady_clock::now() + 20s;
    while (std::chrono::steady_clock::now() < end) {
        if (window_name(window).find(text) != std::string::npos)
            return true;
        std::this_thread::sleep_for(100ms);
    }
    return false;
}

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
