// Screensaver launches in the real program: each switch ends the launch at once with success,
// before the settings, the hand-over or a window; an ordinary launch beside them still opens.
// The program's own switches open the screensaver's window over a feed of the test's own.
#include "e2e/support.h"

namespace {
using namespace moriv_e2e;

TEST_F(WindowE2e, AScreensaverLaunchEndsAtOnceWithSuccessAndOpensNothing) {
    const fs::path data = dir_ / "data";
    for (const char* sw : {"/s", "--SCREENSAVER", "/p:4711", "/c"}) {
        SCOPED_TRACE(sw);
        const fs::path log = dir_ / "saver.log";
        Program saver({sw, "--data-dir", data.string()}, log, "debug", Welcome::AsTheTestLeftThem);
        EXPECT_EQ(saver.wait(20s), 0) << read_text(log);
        EXPECT_EQ(read_text(log).find("first frame"), std::string::npos) << read_text(log);
        // Nothing of the start-up ran: no data folder, no settings, no socket.
        EXPECT_FALSE(fs::exists(data)) << sw;
    }
    // The same program without a switch is an ordinary launch.
    const fs::path log = dir_ / "plain.log";
    Program plain({"--data-dir", data.string()}, log);
    EXPECT_FALSE(window_of(plain.pid()).empty());
    EXPECT_TRUE(log_has(log, "first frame")) << read_text(log);
}

moriv::app::feed::FeedGame feed_game(std::string id, std::string stones) {
    moriv::app::feed::FeedGame g;
    g.id = std::move(id);
    g.width = 9;
    g.height = 9;
    g.stones = std::move(stones);
    g.label = "Move 3";
    g.winrate = 0.25;
    return g;
}

TEST_F(WindowE2e, TheScreensaverWindowShowsThePlaceholderThenTheFeedsBoardsAndKeepsRunningOnInput) {
    namespace feed = moriv::app::feed;
    auto served = feed::start(0);
    ASSERT_TRUE(served) << served.error();
    const fs::path dump = dir_ / "access.json";
    const fs::path log = dir_ / "saver.log";
    setenv("MORIV_ACCESS_DUMP", dump.c_str(), 1);
    setenv("MORIV_SCREENSAVER_PORT", std::to_string((*served)->port()).c_str(), 1);
    Program saver({"--screensaver-window"}, log, "info", Welcome::AsTheTestLeftThem);
    unsetenv("MORIV_ACCESS_DUMP");
    unsetenv("MORIV_SCREENSAVER_PORT");
    const std::string window = window_of(saver.pid());
    ASSERT_FALSE(window.empty()) << read_text(log);
    EXPECT_EQ(wait_window_name(window, "Moriv.AI"), "Moriv.AI");

    // Nothing published yet: the bare placeholder, one square board.
    ASSERT_TRUE(dump_node(dump, "board", "placeholder", 20s)) << read_text(log);
    screenshot("placeholder");
    const moriv::app::board::BoardStyle style;
    const auto bare = board_on_screen(load_screen(screenshot_path("placeholder")), style.board);
    ASSERT_TRUE(bare);
    EXPECT_NEAR(bare->max_x - bare->min_x, bare->max_y - bare->min_y, 2);

    // Input does not end the window mode: the boards still come after a key and a click.
    keys(window, "a Escape");
    click_at(window, 20, 20);
    std::string stones(81, '.');
    stones[40] = 'X';
    stones[30] = 'O';
    feed::publish_snapshot(**served,
                           feed::Snapshot{"Contributing to KataGo",
                                          std::nullopt,
                                          {feed_game("g1", stones), feed_game("g2", stones)}});
    ASSERT_TRUE(dump_node(dump, "board", "g2", 20s)) << read_text(log);
    ASSERT_TRUE(dump_node(dump, "text", "Contributing to KataGo", 20s));
    // Two boards side by side: their box is far wider than it is high (the picture is read
    // until it shows them; the record may run a frame ahead of the screen).
    const auto side_by_side = [&]() {
        screenshot("boards");
        const auto two = board_on_screen(load_screen(screenshot_path("boards")), style.board);
        return two && two->max_x - two->min_x > 1.5F * (two->max_y - two->min_y);
    };
    bool shown = side_by_side();
    for (auto end = std::chrono::steady_clock::now() + 20s;
         !shown && std::chrono::steady_clock::now() < end;) {
        std::this_thread::sleep_for(200ms);
        shown = side_by_side();
    }
    EXPECT_TRUE(shown);

    // The feed goes: after three failed fetches the placeholder is back.
    served->reset();
    ASSERT_TRUE(dump_node(dump, "board", "placeholder", 30s)) << read_text(log);
    EXPECT_EQ(saver.wait(0ms), -1) << "the window mode is still running";
}

TEST_F(WindowE2e, TheFullScreenSaverCoversTheScreenAndEndsOnAKey) {
    const fs::path dump = dir_ / "access.json";
    const fs::path log = dir_ / "full.log";
    setenv("MORIV_ACCESS_DUMP", dump.c_str(), 1);
    // A port nobody serves: the placeholder stays.
    setenv("MORIV_SCREENSAVER_PORT", "1", 1);
    Program saver({"--screensaver-full"}, log, "info", Welcome::AsTheTestLeftThem);
    unsetenv("MORIV_ACCESS_DUMP");
    unsetenv("MORIV_SCREENSAVER_PORT");
    const std::string window = window_of(saver.pid());
    ASSERT_FALSE(window.empty()) << read_text(log);
    const auto placeholder = dump_node(dump, "board", "placeholder", 20s);
    ASSERT_TRUE(placeholder) << read_text(log);
    // The board sits in the middle of the whole 1280 x 1024 screen.
    const auto& b = (*placeholder)["bounds"];
    EXPECT_NEAR(b[0].get<double>() + b[2].get<double>() / 2, 640, 2);
    keys(window, "space");
    EXPECT_EQ(saver.wait(20s), 0) << read_text(log);
}

}  // namespace
