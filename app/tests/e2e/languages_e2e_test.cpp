// The real program started in another language on a virtual display: its menu bar reads in
// that language (from the accessibility record), draws differently from the English one,
// and the program quits cleanly. The screenshots land in the build folder for a person to
// look at.
#include "e2e/support.h"

namespace {
using namespace moriv_e2e;

struct MenuBarShot {
    std::vector<std::string> titles;  // the top menus, left to right
    Screen screen;
    int left = 0;  // the menu bar on the screenshot
    int top = 0;
    int width = 0;
    int height = 0;
};

// The top menus as the record lists them, once all nine are there.
std::vector<std::string> top_menus(const fs::path& dump, float& right, float& bottom) {
    auto j = nlohmann::json::parse(read_text(dump), nullptr, false);
    std::vector<std::string> out;
    if (!j.is_object() || !j.contains("nodes"))
        return out;
    for (const auto& n : j["nodes"]) {
        if (n.value("role", "") != "menu" || n.value("parent", 0) != 0)
            continue;
        out.push_back(n.value("name", ""));
        if (n.contains("bounds") && n["bounds"].is_array() && n["bounds"].size() == 4) {
            const auto& b = n["bounds"];  // x, y, width, height
            right = std::max(right, b[0].get<float>() + b[2].get<float>());
            bottom = std::max(bottom, b[1].get<float>() + b[3].get<float>());
        }
    }
    return out;
}

class LanguagesE2e : public WindowE2e {
protected:
    // Starts the program in the language, reads its menu bar and screenshot, and quits it.
    MenuBarShot run(const std::string& locale) {
        MenuBarShot shot;
        const fs::path dump = dir_ / ("access-" + locale + ".json");
        const fs::path log = dir_ / ("out-" + locale + ".log");
        DumpingProgram prog(
            dump, {"--data-dir", (dir_ / ("data-" + locale)).string(), "--locale", locale}, log);
        const std::string win = window_of(prog.pid());
        EXPECT_FALSE(win.empty());
        if (win.empty())
            return shot;
        EXPECT_TRUE(log_has(log, "first frame"));
        float right = 0;
        float bottom = 0;
        const auto end = std::chrono::steady_clock::now() + 10s;
        while (std::chrono::steady_clock::now() < end && shot.titles.size() < 9) {
            right = bottom = 0;
            shot.titles = top_menus(dump, right, bottom);
            std::this_thread::sleep_for(100ms);
        }
        drawn(win, 500ms);
        const std::string name = "languages_" + locale;
        screenshot(name);
        shot.screen = load_screen(screenshot_path(name));
        // The window's place on the screen, so that the crop is the menu bar.
        std::istringstream geometry(sh("xdotool getwindowgeometry --shell " + win));
        for (std::string line; std::getline(geometry, line);) {
            if (line.rfind("X=", 0) == 0)
                shot.left = std::atoi(line.c_str() + 2);
            if (line.rfind("Y=", 0) == 0)
                shot.top = std::atoi(line.c_str() + 2);
        }
        shot.width = static_cast<int>(right);
        shot.height = static_cast<int>(bottom);
        keys(win, "ctrl+q");
        EXPECT_EQ(prog.wait(20s), 0) << read_text(log);
        return shot;
    }
};

// How many pixels of the two menu bars differ.
int differing_pixels(const MenuBarShot& a, const MenuBarShot& b) {
    int differ = 0;
    const int width = std::min(a.width, b.width);
    const int height = std::min(a.height, b.height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int ax = a.left + x;
            const int ay = a.top + y;
            const int bx = b.left + x;
            const int by = b.top + y;
            if (ax >= a.screen.width || ay >= a.screen.height || bx >= b.screen.width ||
                by >= b.screen.height)
                continue;
            differ += near(a.screen.at(ax, ay), b.screen.at(bx, by), 8) ? 0 : 1;
        }
    }
    return differ;
}

TEST_F(LanguagesE2e, JapaneseMenusDrawInTheJapaneseFace) {
    const MenuBarShot english = run("en");
    const MenuBarShot japanese = run("ja");
    EXPECT_EQ(english.titles, (std::vector<std::string>{"File", "Edit", "View", "Layout", "Game",
                                                        "Navigate", "Analysis", "Mode", "Help"}));
    EXPECT_EQ(japanese.titles,
              (std::vector<std::string>{"ファイル", "編集", "表示", "レイアウト", "対局", "移動",
                                        "解析", "モード", "ヘルプ"}));
    ASSERT_GT(japanese.width, 0);
    ASSERT_GT(japanese.height, 0);
    ASSERT_GT(english.screen.width, 0);
    // Other words in another script: a good share of the bar's pixels change.
    EXPECT_GT(differing_pixels(english, japanese), japanese.width * japanese.height / 50);
    const std::string log = read_text(dir_ / "out-ja.log");
    if (fs::exists("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc")) {
        EXPECT_EQ(log.find("NotoSansCJK not found"), std::string::npos) << log;
    }
}

TEST_F(LanguagesE2e, EveryLanguageDrawsInFullInItsOwnFace) {
    struct Case {
        const char* locale;
        const char* active;      // the language in force, as the font line names it
        const char* file_title;  // the first top menu
        const char* face;        // the CJK face merged for the language
    };

    // German and Spanish take the system's forms for Han characters, which here are the
    // Simplified Chinese ones.
    const Case cases[] = {
        {"ja", "ja", "ファイル", "0"},  {"ko", "ko", "파일", "1"},
        {"zh", "zh-Hans", "文件", "2"}, {"zh-Hant", "zh-Hant", "檔案", "3"},
        {"de", "de", "Datei", "2"},     {"es", "es", "Archivo", "2"},
    };
    const MenuBarShot english = run("en");
    ASSERT_GT(english.screen.width, 0);
    const bool cjk_installed = fs::exists("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        const MenuBarShot shot = run(c.locale);
        ASSERT_EQ(shot.titles.size(), 9u);
        EXPECT_EQ(shot.titles.front(), c.file_title);
        EXPECT_NE(shot.titles, english.titles);
        EXPECT_GT(differing_pixels(english, shot), 0);
        const std::string log = read_text(dir_ / ("out-" + std::string(c.locale) + ".log"));
        if (cjk_installed) {
            const std::string line = std::string("fonts for ") + c.active + ": CJK face " + c.face +
                                     "; every character of the messages has a glyph";
            EXPECT_NE(log.find(line), std::string::npos) << log;
        }
    }
}

TEST_F(LanguagesE2e, TraditionalChineseFromTaiwanAndEnglishForFrench) {
    EXPECT_EQ(run("zh-TW").titles.front(), "檔案");
    EXPECT_EQ(run("fr").titles.front(), "File");
    EXPECT_TRUE(log_has(dir_ / "out-zh-TW.log", "fonts for zh-Hant: CJK face 3"));
    EXPECT_TRUE(log_has(dir_ / "out-fr.log", "fonts for en: "));
}

}  // namespace
