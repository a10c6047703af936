// The Engine & Model window in the real program on the virtual display: opened from the
// Analysis menu, it comes up at its Engine tab with the engine's status and "My own KataGo",
// its tab row switches tabs, Browse… opens the browser for KataGo programs, and Escape closes
// it. What shows is read from the accessibility dump and the screenshot.
#include "e2e/support.h"

namespace {
using namespace moriv_e2e;

// How many points of a grid over the rectangle (x, y, width, height) differ between the two
// pictures.
int differing_points(const Screen& a, const Screen& b, float x, float y, float w, float h) {
    int differing = 0;
    for (int i = 1; i < 10; ++i) {
        for (int j = 1; j < 10; ++j) {
            const int px = static_cast<int>(x + w * static_cast<float>(i) / 10);
            const int py = static_cast<int>(y + h * static_cast<float>(j) / 10);
            if (px < a.width && py < a.height && px < b.width && py < b.height &&
                !near(a.at(px, py), b.at(px, py), 6))
                ++differing;
        }
    }
    return differing;
}

class EngineWindowE2e : public WindowE2e {
protected:
    // Clicks the node once it stands still; false when the dump never shows it.
    bool click(const std::string& role, const std::string& name) {
        if (!dump_node(dump_, role, name, 10s))
            return false;
        const auto n = dump_steady(dump_, role, name);
        if (!n)
            return false;
        click_node(win_, *n);
        return true;
    }

    fs::path dump_;
    std::string win_;
};

TEST_F(EngineWindowE2e, TheAnalysisMenuOpensTheWindowAtItsEngineTabAndItsTabsSwitch) {
    const WithoutVariable no_bus("DBUS_SESSION_BUS_ADDRESS");
    const fs::path log = dir_ / "out.log";
    dump_ = dir_ / "access.json";
    DumpingProgram prog(dump_, {"--data-dir", (dir_ / "data").string()}, log);
    ASSERT_TRUE(log_has(log, "first frame")) << read_text(log);
    win_ = window_of(prog.pid());
    ASSERT_FALSE(win_.empty());

    ASSERT_TRUE(click("menu", "Analysis")) << read_text(dump_);
    ASSERT_TRUE(click("menu_item", "Engine & Model…")) << read_text(dump_);
    ASSERT_TRUE(dump_node(dump_, "window", "Engine & Model", 10s)) << read_text(log);
    EXPECT_TRUE(dump_node(dump_, "text", "Which engine to use", 5s));
    EXPECT_TRUE(dump_node(dump_, "radio_button", "My own KataGo", 5s)) << read_text(dump_);
    EXPECT_TRUE(dump_node(dump_, "button", "Browse…", 5s));
    // The window opened for real: no "not available yet" notice of the command.
    EXPECT_EQ(read_text(log).find("Engine & Model… is not available yet"), std::string::npos);

    const auto frame = dump_steady(dump_, "window", "Engine & Model");
    ASSERT_TRUE(frame);
    drawn(win_, 300ms);
    screenshot("engine_window");

    // Browse… of My own KataGo opens the program's browser for KataGo programs.
    ASSERT_TRUE(click("button", "Browse…"));
    EXPECT_TRUE(dump_node(dump_, "window", "Choose the KataGo Executable", 10s))
        << read_text(dump_);
    keys(win_, "Escape");
    EXPECT_TRUE(window_gone(dump_, "Choose the KataGo Executable")) << read_text(dump_);

    ASSERT_TRUE(click("list_item", "Training"));
    // The tab holds the contribution's panel: a new data folder has no account, so it offers
    // the sign-in.
    EXPECT_TRUE(dump_node(dump_, "button", "Sign in", 10s)) << read_text(dump_);
    ASSERT_TRUE(click("list_item", "Engine"));
    EXPECT_TRUE(dump_node(dump_, "text", "Which engine to use", 5s));

    keys(win_, "Escape");
    EXPECT_TRUE(window_gone(dump_, "Engine & Model")) << read_text(dump_);

    // The window was painted where the dump put it: with it gone, most of that rectangle
    // shows something else.
    drawn(win_, 300ms);
    screenshot("engine_window_closed");
    const Screen open = load_screen(screenshot_path("engine_window"));
    const Screen closed = load_screen(screenshot_path("engine_window_closed"));
    ASSERT_GT(open.width, 0);
    ASSERT_GT(closed.width, 0);
    float wx = 0;
    float wy = 0;
    std::istringstream lines(sh("xdotool getwindowgeometry --shell " + win_));
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("X=", 0) == 0)
            wx = std::stof(line.substr(2));
        if (line.rfind("Y=", 0) == 0)
            wy = std::stof(line.substr(2));
    }
    const auto& b = (*frame)["bounds"];
    EXPECT_GT(differing_points(open, closed, wx + b[0].get<float>(), wy + b[1].get<float>(),
                               b[2].get<float>(), b[3].get<float>()),
              40);
    keys(win_, "ctrl+q");
    EXPECT_EQ(prog.wait(20s), 0) << read_text(log);
}

}  // namespace
