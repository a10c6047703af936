// A first launch of the real program on a fresh data folder: the welcome screen is all the
// window shows, the zoom keys work and Quit does not; Get started with the Simple card puts
// the menus and areas in place, and the answer is in settings.json at exit, so the next start
// on that folder goes straight to them.
#include "e2e/support.h"

namespace {
using namespace moriv_e2e;

TEST_F(WindowE2e, AFirstLaunchShowsTheWelcomeAndItsSavedAnswerKeepsTheNextStartFromIt) {
    const fs::path data = dir_ / "data";
    const fs::path dump = dir_ / "access.json";
    setenv("MORIV_ACCESS_DUMP", dump.c_str(), 1);
    {
        const fs::path log = dir_ / "first.log";
        Program prog({"--data-dir", data.string()}, log, "info", Welcome::AsTheTestLeftThem);
        const std::string win = window_of(prog.pid());
        ASSERT_FALSE(win.empty());
        const auto started = dump_node(dump, "button", "Get started", 60s);
        ASSERT_TRUE(started) << read_text(log);
        EXPECT_FALSE(dump_node(dump, "menu", "File", 100ms));
        screenshot("welcome_first_launch");

        // Only the zoom keys: Quit is not one of them.
        keys(win, "ctrl+q ctrl+equal");
        EXPECT_EQ(prog.wait(1s), -1) << read_text(log);
        const auto simple = dump_node(dump, "button", "Simple");
        ASSERT_TRUE(simple);
        click_node(win, *simple);
        // Zoomed in, the button has moved: take its place from a dump after the click.
        const auto get_started = dump_node(dump, "button", "Get started");
        ASSERT_TRUE(get_started);
        click_node(win, *get_started);
        ASSERT_TRUE(dump_node(dump, "menu", "File")) << read_text(log);
        EXPECT_FALSE(dump_node(dump, "window", "Welcome to Moriv.AI", 100ms));
        keys(win, "ctrl+q");
        EXPECT_EQ(prog.wait(20s), 0) << read_text(log);
    }
    const auto stored = nlohmann::json::parse(read_text(data / "settings.json"), nullptr, false);
    ASSERT_TRUE(stored.is_object()) << read_text(data / "settings.json");
    EXPECT_EQ(stored["ui"].value("experience", ""), "simple") << stored.dump(2);
    EXPECT_EQ(stored["privacy"].value("crash_reports", false), true) << stored.dump(2);
    EXPECT_EQ(stored["privacy"].value("statistics", false), true) << stored.dump(2);
    EXPECT_GT(stored["display"].value("interface_scale", 0.0), 1.0) << stored.dump(2);

    // The next start reads the answer: the menus at once, no welcome screen.
    fs::remove(dump);
    const fs::path log = dir_ / "second.log";
    Program again({"--data-dir", data.string()}, log, "info", Welcome::AsTheTestLeftThem);
    const std::string win = window_of(again.pid());
    ASSERT_FALSE(win.empty());
    ASSERT_TRUE(dump_node(dump, "menu", "File", 60s)) << read_text(log);
    EXPECT_FALSE(dump_node(dump, "button", "Get started", 100ms));
    keys(win, "ctrl+q");
    EXPECT_EQ(again.wait(20s), 0) << read_text(log);
    unsetenv("MORIV_ACCESS_DUMP");
}

}  // namespace
