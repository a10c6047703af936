// The screenshot run of the real program: every scene pictured into the folder, at the fixed
// window size; and a shared temporary data folder that is not ours alone stops the run.
#include <functional>
#include <map>
#include <set>

#include "app/screenshots.h"
#include "support.h"

namespace moriv_e2e {
namespace {

namespace shots = moriv::app::screenshots;

class ScreenshotsE2e : public WindowE2e {
protected:
    // Runs the program with TMPDIR pointing into the test's folder.
    int run_with_temp(const fs::path& temp,
                      const std::vector<std::string>& args,
                      const fs::path& log) {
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

// What a scene is to show: the node of its window (a window, or the menu of the bar that is
// open) by role and name (a name ending in "*" is a prefix), and the tab chosen in it, if any.
struct SceneWindow {
    const char* scene;
    const char* role;
    const char* name;
    const char* tab;
};

constexpr SceneWindow SCENE_WINDOWS[] = {
    {"menus-file", "menu", "File", nullptr},
    {"menus-edit", "menu", "Edit", nullptr},
    {"menus-view", "menu", "View", nullptr},
    {"menus-layout", "menu", "Layout", nullptr},
    {"menus-game", "menu", "Game", nullptr},
    {"menus-go", "menu", "Navigate", nullptr},
    {"menus-analysis", "menu", "Analysis", nullptr},
    {"menus-mode", "menu", "Mode", nullptr},
    {"menus-help", "menu", "Help", nullptr},
    {"settings-general", "window", "Settings", "General"},
    {"settings-analysis", "window", "Settings", "Analysis"},
    {"settings-theme", "window", "Settings", "Theme"},
    {"settings-display", "window", "Settings", "Display"},
    {"settings-keys", "window", "Settings", "Shortcuts"},
    {"katago", "window", "Engine & Model", "Advanced"},
    {"engine-setup-engine", "window", "Engine & Model", "Engine"},
    {"engine-setup-model", "window", "Engine & Model", "Model"},
    {"first-run", "window", "Set Up Analysis", nullptr},
    {"welcome", "window", "Welcome to Moriv.AI", nullptr},
    {"install-progress", "window", "Engine install", nullptr},
    {"install-failed", "window", "Engine install", nullptr},
    {"game-info", "window", "Game Info", nullptr},
    {"open-from-server", "window", "Open from Server", nullptr},
    {"file-browser", "window", "Open a Game", nullptr},
    {"layouts", "window", "Layouts", nullptr},
    {"shortcuts", "window", "Keyboard Shortcuts", nullptr},
    {"reanalyze", "window", "Re-analyze Game", nullptr},
    {"score", "window", "Count: *", nullptr},
    {"engine-status", "window", "Engine status", nullptr},
    {"logs", "window", "Logs", nullptr},
    {"credits", "window", "Credits", nullptr},
    {"feedback", "window", "Report a Bug", nullptr},
    {"translate", "window", "Help Translate", nullptr},
    {"help-saving", "window", "Moriv.AI Help", "Saving"},
    {"help-settings-analysis", "window", "Moriv.AI Help", "Analysis settings"},
    {"help-panel-moves", "window", "Moriv.AI Help", "Moves panel"},
    {"help", "window", "Moriv.AI Help", "Welcome to Moriv.AI"},
};

bool name_matches(const std::string& name, std::string_view wanted) {
    if (!wanted.empty() && wanted.back() == '*')
        return name.rfind(wanted.substr(0, wanted.size() - 1), 0) == 0;
    return name == wanted;
}

// Where a scene's window is in the record of its picture: the rectangle round its own nodes,
// those drawn inside it and the frame parts named after its title; and whether the tab asked
// for is the one chosen in it.
struct Placed {
    bool found = false;
    int windows = 0;  // nodes of the scene's role and name on the picture
    float x0 = 1e9F, y0 = 1e9F, x1 = -1e9F, y1 = -1e9F;
    int inside = 0;  // nodes drawn inside it, with a rectangle
    bool tab_chosen = false;
};

Placed placed_in(const nlohmann::json& record, const SceneWindow& want) {
    Placed out;
    const auto& nodes = record["nodes"];
    std::map<int, int> parent;
    for (const auto& n : nodes)
        parent[n.value("id", 0)] = n.value("parent", 0);
    std::set<int> windows;
    std::string title;
    for (const auto& n : nodes) {
        if (shown(n) && n.value("role", "") == want.role &&
            name_matches(n.value("name", ""), want.name)) {
            windows.insert(n.value("id", 0));
            title = n.value("name", "");
        }
    }
    out.windows = static_cast<int>(windows.size());
    out.found = !windows.empty();
    const auto within = [&](int id) {
        for (int up = id; up != 0; up = parent[up]) {
            if (windows.count(up) != 0)
                return true;
        }
        return false;
    };
    for (const auto& n : nodes) {
        if (!shown(n) || !n.contains("bounds"))
            continue;
        const std::string name = n.value("name", "");
        const bool frame_part = n.value("value", "") == title &&
                                (name == "Close window" || name.rfind("Resize window", 0) == 0);
        const int id = n.value("id", 0);
        if (!within(id) && !frame_part)
            continue;
        if (windows.count(id) == 0 || want.role == std::string_view("window")) {
            const auto& b = n["bounds"];
            out.x0 = std::min(out.x0, b[0].get<float>());
            out.y0 = std::min(out.y0, b[1].get<float>());
            out.x1 = std::max(out.x1, b[0].get<float>() + b[2].get<float>());
            out.y1 = std::max(out.y1, b[1].get<float>() + b[3].get<float>());
        }
        if (windows.count(id) == 0)
            ++out.inside;
        if (want.tab != nullptr && within(id) && n.value("role", "") == "list_item" &&
            name == want.tab && n.value("selected", false))
            out.tab_chosen = true;
    }
    return out;
}

// The share of the rectangle's pixels (every third one each way) that differ from the other
// picture's.
double changed_share(const Screen& a, const Screen& b, const Placed& r) {
    int changed = 0;
    int total = 0;
    const int x0 = std::max(0, static_cast<int>(r.x0));
    const int y0 = std::max(0, static_cast<int>(r.y0));
    const int x1 = std::min(a.width, static_cast<int>(r.x1));
    const int y1 = std::min(a.height, static_cast<int>(r.y1));
    for (int y = y0; y < y1; y += 3) {
        for (int x = x0; x < x1; x += 3) {
            ++total;
            changed += !near(a.at(x, y), b.at(x, y), 8);
        }
    }
    return total == 0 ? 0.0 : static_cast<double>(changed) / total;
}

TEST_F(ScreenshotsE2e, EverySceneIsPicturedAtTheFixedSizeAndTheProgramExits) {
    // Kept under the build folder after the test: the pictures are visual regression material.
    const fs::path out = fs::path(MORIV_E2E_OUTPUT_DIR) / "screenshots";
    fs::remove_all(out);
    fs::create_directories(out);
    // The accessibility record of each pictured frame is kept beside the dump, under the
    // scene's name: where each scene's window is on its picture.
    const fs::path records = fs::path(MORIV_E2E_OUTPUT_DIR) / "screenshots-records";
    fs::remove_all(records);
    fs::create_directories(records);
    const fs::path dump = records / "access.json";
    const fs::path log = dir_ / "log.txt";
    Program p({"--screenshots", out.string(), "--data-dir", (dir_ / "data").string(),
               (dir_ / "records" / "named.sgf").string()},
              log, "info", Welcome::Answered, MORIV_PROGRAM,
              {{"MORIV_ACCESS_DUMP", dump.string()}});
    // While it runs: the window has the program's icon and the fixed inner size.
    const std::string window = window_of(p.pid());
    ASSERT_FALSE(window.empty()) << read_text(log);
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
    // Each scene shows its own window: the record of its picture holds the window (the tab it
    // names chosen in it), and where the record puts it the picture is not the main window's.
    std::set<std::string> checked{"main"};
    for (const SceneWindow& want : SCENE_WINDOWS) {
        SCOPED_TRACE(want.scene);
        checked.insert(want.scene);
        const fs::path file = dump.string() + "." + want.scene + ".json";
        const auto record = nlohmann::json::parse(read_text(file), nullptr, false);
        ASSERT_FALSE(record.is_discarded()) << file;
        const Placed at = placed_in(record, want);
        ASSERT_TRUE(at.found) << want.name << " is not in the record of the picture";
        EXPECT_EQ(at.windows, 1) << "only the scene's own window of that name";
        ASSERT_GT(at.inside, 0) << "nothing drawn inside " << want.name;
        if (want.tab != nullptr) {
            EXPECT_TRUE(at.tab_chosen) << want.tab << " is not the tab shown";
        }
        ASSERT_LT(at.x0, at.x1);
        const Screen shot = load_screen(out / (std::string(want.scene) + ".png"));
        EXPECT_GT(changed_share(shot, main, at), 0.3)
            << "the main window shows where " << want.name << " should be, in [" << at.x0 << ", "
            << at.y0 << ", " << at.x1 << ", " << at.y1 << "]";
    }
    EXPECT_EQ(checked.size(), shots::SCENE_COUNT) << "a scene without its window's check";
    // No scene's window stays up into the scenes after it: the last picture shows only help
    // (whose pages the scenes before it picture in the same window).
    const auto last =
        nlohmann::json::parse(read_text(dump.string() + ".help.json"), nullptr, false);
    ASSERT_FALSE(last.is_discarded());
    for (const SceneWindow& want : SCENE_WINDOWS) {
        if (want.role == std::string_view("window") &&
            std::string_view(want.name) != "Moriv.AI Help") {
            EXPECT_FALSE(placed_in(last, want).found) << want.name << " is still open at the end";
        }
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
