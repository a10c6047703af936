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

        // The zoom keys work before the answer.
        keys(win, "ctrl+equal");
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

    // Zoomed on from 105 % to 150 %, the move bar at the bottom of the 1280×820 window grows
    // with the scale: its buttons stay whole inside the window.
    keys(win,
         "ctrl+equal ctrl+equal ctrl+equal ctrl+equal ctrl+equal ctrl+equal ctrl+equal "
         "ctrl+equal ctrl+equal");
    const auto tall_button = [](const nlohmann::json& n) {
        return n.value("role", "") == "button" && n.value("name", "") == "Next Move" &&
               n.contains("bounds") && n["bounds"][3].get<float>() > 29.0F;
    };
    const auto next =
        steady_node([&] { return wait_node_where(dump, tall_button, 1s); }, 20s, &dump);
    ASSERT_TRUE(next) << read_text(log);
    const auto bar = dump_node(dump, "area", "Move Controls area");
    ASSERT_TRUE(bar && bar->contains("bounds"));
    const auto& b = (*next)["bounds"];
    const auto& a = (*bar)["bounds"];
    // bounds: x, y, width, height
    EXPECT_LE(b[1].get<float>() + b[3].get<float>(), a[1].get<float>() + a[3].get<float>() + 0.5F)
        << b.dump() << " in " << a.dump();
    EXPECT_LE(a[1].get<float>() + a[3].get<float>(), 820.0F) << a.dump();
    screenshot("welcome_next_start_at_150");
    keys(win, "ctrl+q");
    EXPECT_EQ(again.wait(20s), 0) << read_text(log);
    unsetenv("MORIV_ACCESS_DUMP");
}

}  // namespace
