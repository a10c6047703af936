// The program used by keys alone on a virtual display: Tab takes the keyboard through the
// Settings window's tabs and controls with the focus mark drawn round the control that has it,
// the one its accessibility record reads as the focus; Escape closes the window.
#include "e2e/support.h"

namespace {
using namespace moriv_e2e;

class KeyboardNavE2e : public WindowE2e {};

// The focused node of the dump, once it has this role and name.
std::optional<nlohmann::json> focused_node(const fs::path& dump,
                                           const std::string& role,
                                           const std::string& name) {
    return wait_node_where(
        dump,
        [&](const nlohmann::json& n) {
            return n.value("role", "") == role && n.value("name", "") == name &&
                   n.value("focused", false);
        },
        20s, "\"" + escaped_in_dump(name) + "\"");
}

// How many pixels of the band `margin` wide just outside the node's rectangle differ between
// the two screenshots: where the focus mark is drawn.
int ring_pixels_changed(const std::string& before_shot,
                        const std::string& after_shot,
                        const nlohmann::json& node,
                        int margin) {
    const Screen before = load_screen(screenshot_path(before_shot));
    const Screen after = load_screen(screenshot_path(after_shot));
    if (before.width != after.width || before.height != after.height || before.width == 0)
        return -1;
    const auto& b = node["bounds"];
    const int x0 = static_cast<int>(b[0].get<float>());
    const int y0 = static_cast<int>(b[1].get<float>());
    const int x1 = x0 + static_cast<int>(b[2].get<float>());
    const int y1 = y0 + static_cast<int>(b[3].get<float>());
    int changed = 0;
    for (int y = std::max(0, y0 - margin); y < std::min(after.height, y1 + margin); ++y) {
        for (int x = std::max(0, x0 - margin); x < std::min(after.width, x1 + margin); ++x) {
            const bool inside = x >= x0 + 2 && x < x1 - 2 && y >= y0 + 2 && y < y1 - 2;
            if (!inside)
                changed += !near(before.at(x, y), after.at(x, y), 24);
        }
    }
    return changed;
}

TEST_F(KeyboardNavE2e, TabInSettingsMarksEachControlItReachesAndEscapeClosesTheWindow) {
    const fs::path dump = dir_ / "access.json";
    const fs::path log = dir_ / "out.log";
    setenv("MORIV_ACCESS_DUMP", dump.c_str(), 1);
    Program prog({"--data-dir", (dir_ / "data").string(), "--locale", "en"}, log);
    unsetenv("MORIV_ACCESS_DUMP");
    const std::string win = window_of(prog.pid());
    ASSERT_FALSE(win.empty());
    ASSERT_TRUE(dump_node(dump, "menu", "File")) << read_text(log);

    keys(win, "ctrl+comma");
    ASSERT_TRUE(dump_steady(dump, "window", "Settings")) << read_text(log);
    const auto box = dump_steady(dump, "check_box", "Send crash and error reports");
    ASSERT_TRUE(box);
    screenshot("before-tab");

    // The window's five tabs, then the General tab's list, then its first check box.
    keys(win, "Tab");
    EXPECT_TRUE(focused_node(dump, "list_item", "General")) << read_text(dump);
    keys(win, "Tab Tab Tab Tab Tab Tab");
    const auto reached = focused_node(dump, "check_box", "Send crash and error reports");
    ASSERT_TRUE(reached) << read_text(dump);
    screenshot("check-box-focused");
    // The focus mark: a frame round the check box and its label that was not there before.
    EXPECT_GT(ring_pixels_changed("before-tab", "check-box-focused", *reached, 4), 60);
    // Tab pressed nothing on its way.
    EXPECT_FALSE(reached->value("toggled", false));

    // Escape closes the window, as a desktop dialog's does.
    keys(win, "Escape");
    EXPECT_TRUE(window_gone(dump, "Settings", 10s)) << read_text(dump);
    keys(win, "ctrl+q");
    EXPECT_EQ(prog.wait(20s), 0) << read_text(log);
}

}  // namespace
