// The settings in the real program on a virtual display: a language changed while the window
// is open re-lays out the frame in that language and is saved, the stored interface and
// board themes are what the screen shows, and the place the window was moved to is saved.
#include "e2e/support.h"

namespace {
using namespace moriv_e2e;

// The top menus the accessibility record lists.
std::vector<std::string> top_menus(const fs::path& dump) {
    auto j = nlohmann::json::parse(read_text(dump), nullptr, false);
    std::vector<std::string> out;
    if (!j.is_object() || !j.contains("nodes"))
        return out;
    for (const auto& n : j["nodes"]) {
        if (n.value("role", "") == "menu" && n.value("parent", 0) == 0)
            out.push_back(n.value("name", ""));
    }
    return out;
}

// Waits until the record's first top menu is `first`.
bool first_menu_becomes(const fs::path& dump,
                        const std::string& first,
                        std::chrono::seconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        const auto menus = top_menus(dump);
        if (!menus.empty() && menus.front() == first)
            return true;
        std::this_thread::sleep_for(50ms);
    }
    return false;
}

class SettingsE2e : public WindowE2e {};

TEST_F(SettingsE2e, ALanguageChangedWhileRunningRedrawsTheMenusAndIsSaved) {
    const fs::path dump = dir_ / "access.json";
    const fs::path log = dir_ / "out.log";
    const fs::path settings = dir_ / "data" / "settings.json";
    setenv("MORIV_ACCESS_DUMP", dump.c_str(), 1);
    setenv("MORIV_TEST_LANGUAGE_SWITCH", "ko", 1);
    setenv("MORIV_TEST_LANGUAGE_SWITCH_MS", "3000", 1);
    Program prog({"--data-dir", (dir_ / "data").string(), "--locale", "en"}, log);
    unsetenv("MORIV_ACCESS_DUMP");
    unsetenv("MORIV_TEST_LANGUAGE_SWITCH");
    unsetenv("MORIV_TEST_LANGUAGE_SWITCH_MS");
    const std::string win = window_of(prog.pid());
    ASSERT_FALSE(win.empty());
    ASSERT_TRUE(first_menu_becomes(dump, "File", 20s)) << read_text(log);

    ASSERT_TRUE(first_menu_becomes(dump, "파일", 20s)) << read_text(log);
    EXPECT_EQ(top_menus(dump), (std::vector<std::string>{"파일", "편집", "보기", "레이아웃", "대국",
                                                         "이동", "분석", "모드", "도움말"}));
    EXPECT_TRUE(log_has(log, "the language is now ko"));
    // Saved 0.6 s after the change, without any input meanwhile.
    const auto end = std::chrono::steady_clock::now() + 10s;
    while (std::chrono::steady_clock::now() < end &&
           read_text(settings).find("\"language\": \"ko\"") == std::string::npos) {
        std::this_thread::sleep_for(50ms);
    }
    EXPECT_NE(read_text(settings).find("\"language\": \"ko\""), std::string::npos);
    keys(win, "ctrl+q");
    EXPECT_EQ(prog.wait(20s), 0) << read_text(log);
}

TEST_F(SettingsE2e, TheStoredThemesAreOnTheScreenAndTheWindowsNewPlaceIsSavedAtExit) {
    const fs::path log = dir_ / "out.log";
    fs::create_directories(dir_ / "data");
    {
        std::ofstream out(dir_ / "data" / "settings.json");
        out << R"({"display": {"interface_theme": "light", "board_theme": "walnut"}})"
            << "\n";
    }
    Program prog({"--data-dir", (dir_ / "data").string()}, log);
    const std::string win = window_of(prog.pid());
    ASSERT_FALSE(win.empty());
    ASSERT_TRUE(log_has(log, "first frame"));
    std::this_thread::sleep_for(1500ms);
    screenshot("settings_light_walnut");
    const Screen screen = load_screen(screenshot_path("settings_light_walnut"));
    ASSERT_GT(screen.width, 0);
    std::size_t window_fill = 0;
    std::size_t walnut = 0;
    for (int y = 0; y < screen.height; ++y) {
        for (int x = 0; x < screen.width; ++x) {
            const auto c = screen.at(x, y);
            window_fill += c == std::array<int, 3>{0xf6, 0xf6, 0xf6} ? 1 : 0;
            walnut += c == std::array<int, 3>{0x8c, 0x60, 0x3a} ? 1 : 0;
        }
    }
    EXPECT_GT(window_fill, 1000u);
    EXPECT_GT(walnut, 10000u);

    // The window moved on the desktop: its place is what the settings keep at exit (the
    // virtual display has no window manager, so no frame lies around the window).
    sh("xdotool windowmove " + win + " 123 77");
    const auto moved = std::chrono::steady_clock::now() + 10s;
    while (std::chrono::steady_clock::now() < moved &&
           sh("xdotool getwindowgeometry " + win).find("Position: 123,77") == std::string::npos) {
        std::this_thread::sleep_for(50ms);
    }
    keys(win, "ctrl+q");
    EXPECT_EQ(prog.wait(20s), 0) << read_text(log);
    const auto saved =
        nlohmann::json::parse(read_text(dir_ / "data" / "settings.json"), nullptr, false);
    ASSERT_TRUE(saved.is_object());
    EXPECT_EQ(saved["ui"]["window_x"], 123);
    EXPECT_EQ(saved["ui"]["window_y"], 77);
    EXPECT_EQ(saved["ui"]["window_maximized"], false);

    // The next start puts the window back there.
    Program again({"--data-dir", (dir_ / "data").string()}, dir_ / "again.log");
    const std::string back = window_of(again.pid());
    ASSERT_FALSE(back.empty());
    bool placed = false;
    const auto until = std::chrono::steady_clock::now() + 10s;
    while (!placed && std::chrono::steady_clock::now() < until) {
        placed =
            sh("xdotool getwindowgeometry " + back).find("Position: 123,77") != std::string::npos;
        std::this_thread::sleep_for(50ms);
    }
    EXPECT_TRUE(placed) << sh("xdotool getwindowgeometry " + back);
    keys(back, "ctrl+q");
    EXPECT_EQ(again.wait(20s), 0) << read_text(dir_ / "again.log");
}

}  // namespace
