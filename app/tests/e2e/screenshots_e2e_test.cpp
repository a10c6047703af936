// The screenshot run of the real program: every scene pictured into the folder, at the fixed
// window size; and a shared temporary data folder that is not ours alone stops the run.
#include <functional>
#include <set>

#include "app/screenshots.h"
#include "support.h"

namespace moriv_e2e {
namespace {

namespace shots = moriv::app::screenshots;

class ScreenshotsE2e : public WindowE2e {
protected:
    // Runs the program with TMPDIR pointing into the test's folder.
    int run_with_temp(const fs::path& temp, const std::vector<std::string>& args, fs::path log) {
        const char* old = std::getenv("TMPDIR");
        const std::string kept = old != nullptr ? old : "";
        setenv("TMPDIR", temp.c_str(), 1);
        int code = -1;
        {
            Program p(args, log);
            code = p.wait(60s);
        }
        if (old != nullptr)
            setenv("TMPDIR", kept.c_str(), 1);
        else
            unsetenv("TMPDIR");
        return code;
    }
};

TEST_F(ScreenshotsE2e, EverySceneIsPicturedAtTheFixedSizeAndTheProgramExits) {
    // Kept under the build folder after the test: the pictures are visual regression material.
    const fs::path out = fs::path(MORIV_E2E_OUTPUT_DIR) / "screenshots";
    fs::remove_all(out);
    fs::create_directories(out);
    const fs::path log = dir_ / "log.txt";
    Program p({"--screenshots", out.string(), "--data-dir", (dir_ / "data").string(),
               (dir_ / "records" / "named.sgf").string()},
              log);
    // While it runs: the window has the program's icon and the fixed inner size.
    const std::string window = window_of(p.pid());
    ASSERT_FALSE(window.empty());
    // The icon's first two numbers are its width and height; it is set just after the window
    // appears.
    std::string icon;
    for (int i = 0; i < 300 && icon.find("= 256, 256") == std::string::npos; ++i) {
        if (i > 0)
            std::this_thread::sleep_for(100ms);
        icon = sh("xprop -id " + window + " -f _NET_WM_ICON 32c ' = $0, $1' _NET_WM_ICON");
    }
    EXPECT_NE(icon.find("= 256, 256"), std::string::npos) << icon;
    const std::string geometry = sh("xwininfo -id " + window);
    EXPECT_NE(geometry.find("Width: 1500"), std::string::npos) << geometry;
    EXPECT_NE(geometry.find("Height: 950"), std::string::npos) << geometry;
    ASSERT_EQ(p.wait(280s), 0) << read_text(log);
    EXPECT_TRUE(fs::exists(dir_ / "data" / "reviewed.sgf")) << "the record went into --data-dir";

    std::set<std::string> expected;
    for (std::size_t i = 0; i < shots::SCENE_COUNT; ++i)
        expected.insert(std::string(shots::scene_name(static_cast<shots::Scene>(i))) + ".png");
    std::set<std::string> found;
    for (const auto& entry : fs::directory_iterator(out))
        found.insert(entry.path().filename().string());
    EXPECT_EQ(found, expected);

    for (const std::string& name : expected) {
        const Screen s = load_screen(out / name);
        ASSERT_EQ(s.width, 1500) << name;
        ASSERT_EQ(s.height, 950) << name;
        std::set<std::array<int, 3>> colours;
        for (int y = 0; y < s.height && colours.size() < 2; y += 7) {
            for (int x = 0; x < s.width && colours.size() < 2; x += 7)
                colours.insert(s.at(x, y));
        }
        EXPECT_GE(colours.size(), 2U) << name << " is of one colour";
    }
    // The first picture shows the main window as the demonstration left it: the board is there.
    const Screen main = load_screen(out / "main.png");
    const moriv::app::board::BoardStyle style;
    EXPECT_TRUE(board_on_screen(main, style.board).has_value());
    {
        // The help scene pictures the help window over the main window, not the main window.
        const Screen help = load_screen(out / "help.png");
        int changed = 0;
        int total = 0;
        for (int y = help.height / 4; y < help.height * 3 / 4; y += 9) {
            for (int x = help.width / 4; x < help.width * 3 / 4; x += 9) {
                ++total;
                changed += !near(main.at(x, y), help.at(x, y), 8);
            }
        }
        EXPECT_GT(changed * 3, total) << changed << " of " << total;
    }
    {
        // The server scene pictures the window over the main window, with the player the run
        // seeded in its own data folder (refreshed just now, so that no server is asked).
        const Screen server = load_screen(out / "open-from-server.png");
        int changed = 0;
        int total = 0;
        for (int y = server.height / 3; y < server.height * 2 / 3; y += 9) {
            for (int x = server.width / 3; x < server.width * 2 / 3; x += 9) {
                ++total;
                changed += !near(main.at(x, y), server.at(x, y), 8);
            }
        }
        EXPECT_GT(changed * 3, total) << changed << " of " << total;
        EXPECT_TRUE(fs::exists(dir_ / "data" / "servers" / "sources.json"));
    }
    const std::string text = read_text(log);
    EXPECT_EQ(log_count(log, "refreshing the games of"), 0u) << text;
    EXPECT_EQ(log_count(log, "fetching older games of"), 0u) << text;
    EXPECT_EQ(log_count(log, "wrote "), shots::SCENE_COUNT) << text;
    EXPECT_LT(text.find("main.png"), text.find("help.png"));
}

TEST_F(ScreenshotsE2e, ASharedTemporaryFolderThatIsNotOursAloneFailsTheRecordWrite) {
    const fs::path out = dir_ / "out";
    fs::create_directories(out);

    struct Case {
        const char* what;
        std::function<void(const fs::path&)> plant;
    };

    std::vector<Case> cases{
        {"a link in the folder's place",
         [&](const fs::path& temp) {
             fs::create_directories(dir_ / "elsewhere");
             fs::create_directory_symlink(dir_ / "elsewhere", temp / "moriv-screenshots");
         }},
        {"a plain file in the folder's place",
         [](const fs::path& temp) {
             std::ofstream(temp / "moriv-screenshots") << "x";
         }},
    };
    if (geteuid() == 0) {
        cases.push_back({"a folder of another user", [](const fs::path& temp) {
                             const fs::path f = temp / "moriv-screenshots";
                             fs::create_directories(f);
                             ASSERT_EQ(chown(f.c_str(), 65534, 65534), 0);
                         }});
    }
    int n = 0;
    for (const Case& c : cases) {
        const fs::path temp = dir_ / ("tmp" + std::to_string(n++));
        fs::create_directories(temp);
        c.plant(temp);
        const fs::path log = dir_ / "fail.txt";
        EXPECT_EQ(run_with_temp(temp, {"--screenshots", out.string()}, log), 1) << c.what;
        EXPECT_NE(read_text(log).find("--screenshots: could not write the record to open: "),
                  std::string::npos)
            << c.what << ": " << read_text(log);
        EXPECT_FALSE(fs::exists(dir_ / "elsewhere" / "reviewed.sgf")) << c.what;
    }
}

}  // namespace
}  // namespace moriv_e2e
