// The settings in the real program on a virtual display: a language chosen in the Settings
// window re-lays out the frame in that language and is saved, a board theme under the pointer
// previews on the board, a picture chosen in the Theme tab becomes the window's background,
// the stored interface and board themes are what the screen shows, the place the window
// was moved to is saved, and the window opened again after a zoom comes up at the new scale.
#include <fstream>
#include <memory>

#include <stb/stb_image_write.h>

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

class SettingsE2e : public WindowE2e {
protected:
    // Starts the program in English with its accessibility record and waits for its menus;
    // sets win_ to its window.
    std::unique_ptr<Program> start_english() { return start_in("en", "File"); }

    // The same in another language, whose first top menu is `first`.
    std::unique_ptr<Program> start_in(const std::string& locale, const std::string& first) {
        dump_ = dir_ / "access.json";
        log_ = dir_ / "out.log";
        settings_ = dir_ / "data" / "settings.json";
        setenv("MORIV_ACCESS_DUMP", dump_.c_str(), 1);
        auto prog = std::make_unique<Program>(
            std::vector<std::string>{"--data-dir", (dir_ / "data").string(), "--locale", locale},
            log_);
        unsetenv("MORIV_ACCESS_DUMP");
        win_ = window_of(prog->pid());
        EXPECT_FALSE(win_.empty());
        EXPECT_TRUE(first_menu_becomes(dump_, first, 20s)) << read_text(log_);
        return prog;
    }

    fs::path dump_;
    fs::path log_;
    fs::path settings_;
    std::string win_;
};

TEST_F(SettingsE2e, DeutschChosenOnTheDisplayTabTurnsTheMenusGermanAndIsSaved) {
    auto prog = start_english();
    ASSERT_FALSE(HasFailure());
    const std::string& win = win_;
    const fs::path& dump = dump_;
    const fs::path& log = log_;
    const fs::path& settings = settings_;

    // Ctrl+, opens Settings; General holds Experience and Reports, and no tab is a placeholder.
    keys(win, "ctrl+comma");
    ASSERT_TRUE(dump_steady(dump, "window", "Settings")) << read_text(log);
    auto general = dump_steady(dump, "list_item", "General");
    ASSERT_TRUE(general);
    click_node(win, *general);
    EXPECT_TRUE(dump_node(dump, "button", "Experience", 10s));
    EXPECT_TRUE(dump_node(dump, "check_box", "Send crash and error reports", 10s));
    EXPECT_EQ(read_text(dump).find("later version"), std::string::npos);

    // Display › Language › Deutsch, with the mouse.
    auto display = dump_steady(dump, "list_item", "Display");
    ASSERT_TRUE(display);
    click_node(win, *display);
    auto language = dump_steady(dump, "button", "Language");
    ASSERT_TRUE(language) << read_text(dump);
    click_node(win, *language);
    auto deutsch = dump_steady(dump, "list_item", "Deutsch");
    ASSERT_TRUE(deutsch) << read_text(dump);
    click_node(win, *deutsch);

    ASSERT_TRUE(first_menu_becomes(dump, "Datei", 20s)) << read_text(log);
    EXPECT_TRUE(log_has(log, "the language is now de"));
    keys(win, "ctrl+q");
    EXPECT_EQ(prog->wait(20s), 0) << read_text(log);
    const auto saved = nlohmann::json::parse(read_text(settings), nullptr, false);
    ASSERT_TRUE(saved.is_object()) << read_text(settings);
    EXPECT_EQ(saved["display"]["language"], "de");
}

// A rectangle of the screen left out of a count: x, y, width, height.
using Skipped = std::array<int, 4>;

using Colour = std::array<int, 3>;
constexpr Colour WALNUT{0x8c, 0x60, 0x3a};
// The Light interface theme's window fill.
constexpr Colour LIGHT_FILL{0xf6, 0xf6, 0xf6};

// How many pixels of the screen have the colour, outside `skip` (for the walnut board's colour:
// the Settings window, whose Board list shows a small walnut picture of its own).
std::size_t pixels_of(const std::string& name,
                      const Colour& colour,
                      const std::optional<Skipped>& skip) {
    screenshot(name);
    const Screen screen = load_screen(screenshot_path(name));
    std::size_t n = 0;
    for (int y = 0; y < screen.height; ++y) {
        for (int x = 0; x < screen.width; ++x) {
            if (skip && x >= (*skip)[0] && x < (*skip)[0] + (*skip)[2] && y >= (*skip)[1] &&
                y < (*skip)[1] + (*skip)[3])
                continue;
            n += screen.at(x, y) == colour ? 1 : 0;
        }
    }
    return n;
}

// The node's bounds as a rectangle of whole pixels.
Skipped bounds_of(const nlohmann::json& node) {
    const auto& b = node["bounds"];
    return {static_cast<int>(b[0].get<float>()), static_cast<int>(b[1].get<float>()),
            static_cast<int>(b[2].get<float>()) + 1, static_cast<int>(b[3].get<float>()) + 1};
}

// The Language list under English and under Japanese names every language in its own script:
// each name of another script inks about as many pixels as a Latin one (a name drawn as
// question marks inks a third of them). The screenshots are for a person to look at.
TEST_F(SettingsE2e, TheLanguageListNamesEachLanguageInItsOwnScript) {
    struct Case {
        const char* locale;
        const char* file;      // the first top menu
        const char* display;   // the Display tab
        const char* language;  // the Language row
    };

    const Case cases[] = {{"en", "File", "Display", "Language"},
                          {"ja", "ファイル", "表示", "言語"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        fs::remove_all(dir_ / "data");
        auto prog = start_in(c.locale, c.file);
        ASSERT_FALSE(HasFailure());
        keys(win_, "ctrl+comma");
        auto display = dump_steady(dump_, "list_item", c.display);
        ASSERT_TRUE(display) << read_text(dump_);
        click_node(win_, *display);
        auto language = dump_steady(dump_, "button", c.language);
        ASSERT_TRUE(language) << read_text(dump_);
        click_node(win_, *language);
        std::map<std::string, nlohmann::json> items;
        for (const char* name : {"Deutsch", "日本語", "한국어", "简体中文", "繁體中文"}) {
            auto item = dump_steady(dump_, "list_item", name);
            ASSERT_TRUE(item) << name << " " << read_text(dump_);
            items[name] = *item;
        }
        drawn(win_, 500ms);
        const std::string shot = std::string("settings_languages_") + c.locale;
        screenshot(shot);
        const Screen screen = load_screen(screenshot_path(shot));
        // Pixels of the item that stand out from its own background (its left edge).
        const auto ink = [&](const nlohmann::json& item) {
            const Skipped r = bounds_of(item);
            const int mid = r[1] + r[3] / 2;
            if (r[0] + 1 >= screen.width || mid >= screen.height)
                return 0;
            const Colour ground = screen.at(r[0] + 1, mid);
            int n = 0;
            for (int y = r[1]; y < r[1] + r[3] && y < screen.height; ++y) {
                for (int x = r[0]; x < r[0] + r[2] && x < screen.width; ++x)
                    n += near(screen.at(x, y), ground, 60) ? 0 : 1;
            }
            return n;
        };
        const int latin = ink(items["Deutsch"]);
        EXPECT_GT(latin, 40);
        for (const char* name : {"日本語", "한국어", "简体中文", "繁體中文"})
            EXPECT_GT(ink(items[name]), latin / 2) << name << " against " << latin;
        // The row again closes the list; then the program quits.
        click_node(win_, *language);
        drawn(win_, 300ms);
        keys(win_, "ctrl+q");
        EXPECT_EQ(prog->wait(20s), 0) << read_text(log_);
    }
}

// In German the Display tab's check box for the shapes' outlines, whose text is longer than the
// Settings window is wide, wraps its text inside the window: the box's row ends inside the
// window, and its second line is drawn on the screen.
TEST_F(SettingsE2e, InGermanALongCheckBoxTextOnTheDisplayTabWrapsInsideTheWindow) {
    auto prog = start_in("de", "Datei");
    ASSERT_FALSE(HasFailure());
    keys(win_, "ctrl+comma");
    auto display = dump_steady(dump_, "list_item", "Anzeige");
    ASSERT_TRUE(display) << read_text(dump_);
    click_node(win_, *display);
    const std::string label = "Eine Form umranden, solange der Zeiger auf ihrem Namen ruht";
    auto box = dump_steady(dump_, "check_box", label);
    ASSERT_TRUE(box && box->contains("bounds")) << read_text(dump_);
    auto window = dump_steady(dump_, "window", "Einstellungen");
    ASSERT_TRUE(window && window->contains("bounds")) << read_text(dump_);
    drawn(win_, 500ms);
    screenshot("settings_display_de");
    const Screen screen = load_screen(screenshot_path("settings_display_de"));
    const Skipped b = bounds_of(*box);
    const Skipped w = bounds_of(*window);
    EXPECT_LE(b[0] + b[2], w[0] + w[2]) << box->dump() << " " << window->dump();
    // Two lines of text: the lower half of the row holds ink of its own.
    const int line = b[3] / 2;
    ASSERT_GE(b[3], 2 * 12) << box->dump();
    const Colour ground = screen.at(b[0] + b[2] - 1, b[1] + b[3] - 1);
    int ink = 0;
    for (int y = b[1] + line + 2; y < b[1] + b[3] && y < screen.height; ++y) {
        for (int x = b[0] + b[3] / 2 + 4; x < b[0] + b[2] && x < screen.width; ++x)
            ink += near(screen.at(x, y), ground, 60) ? 0 : 1;
    }
    EXPECT_GT(ink, 40);
    keys(win_, "ctrl+q");
    EXPECT_EQ(prog->wait(20s), 0) << read_text(log_);
}

// Waits until the screen's pixels of the colour pass the test.
template <typename Test>
bool colour_becomes(const std::string& name,
                    const Colour& colour,
                    Test test,
                    const std::optional<Skipped>& skip = std::nullopt) {
    const auto end = std::chrono::steady_clock::now() + 20s;
    while (std::chrono::steady_clock::now() < end) {
        if (test(pixels_of(name, colour, skip)))
            return true;
        std::this_thread::sleep_for(200ms);
    }
    return false;
}

template <typename Test>
bool walnut_becomes(const std::string& name,
                    Test test,
                    const std::optional<Skipped>& skip = std::nullopt) {
    return colour_becomes(name, WALNUT, test, skip);
}

// Rests the pointer on the middle of the node.
void point_at(const std::string& win, const nlohmann::json& node) {
    const auto& b = node["bounds"];
    sh("xdotool mousemove --window " + win + " " +
       std::to_string(static_cast<int>(b[0].get<float>() + b[2].get<float>() / 2)) + " " +
       std::to_string(static_cast<int>(b[1].get<float>() + b[3].get<float>() / 2)));
}

TEST_F(SettingsE2e, ABoardThemeUnderThePointerShowsOnTheBoardAndNothingIsStoredUntilAClick) {
    auto prog = start_english();
    ASSERT_FALSE(HasFailure());
    const std::string& win = win_;
    const fs::path& dump = dump_;
    const fs::path& log = log_;
    const fs::path& settings = settings_;
    EXPECT_TRUE(walnut_becomes("theme_preview_before", [](std::size_t n) { return n < 100; }));

    keys(win, "ctrl+comma");
    auto theme = dump_steady(dump, "list_item", "Theme");
    ASSERT_TRUE(theme) << read_text(dump);
    click_node(win, *theme);
    auto board = dump_steady(dump, "button", "Board");
    ASSERT_TRUE(board) << read_text(dump);
    click_node(win, *board);
    auto walnut = dump_steady(dump, "list_item", "Walnut");
    ASSERT_TRUE(walnut) << read_text(dump);
    const auto window = dump_steady(dump, "window", "Settings");
    ASSERT_TRUE(window) << read_text(dump);
    const Skipped settings_window = bounds_of(*window);
    // Resting on the entry: every board shows walnut.
    point_at(win, *walnut);
    EXPECT_TRUE(walnut_becomes(
        "theme_preview_hovered", [](std::size_t n) { return n > 2000; }, settings_window));
    // Off the list, the stored kaya comes back, and nothing was written.
    sh("xdotool mousemove --window " + win + " 5 400");
    EXPECT_TRUE(walnut_becomes(
        "theme_preview_left", [](std::size_t n) { return n < 100; }, settings_window));
    EXPECT_EQ(read_text(settings).find("walnut"), std::string::npos);
    // A click beside the list closes it without choosing.
    click_node(win, *theme);
    keys(win, "ctrl+q");
    EXPECT_EQ(prog->wait(20s), 0) << read_text(log);
}

TEST_F(SettingsE2e, AnInterfaceThemeUnderThePointerRestylesTheWindowAndNothingIsStored) {
    auto prog = start_english();
    ASSERT_FALSE(HasFailure());
    const std::string& win = win_;
    const fs::path& dump = dump_;
    EXPECT_TRUE(colour_becomes("interface_preview_before", LIGHT_FILL,
                               [](std::size_t n) { return n < 100; }));
    keys(win, "ctrl+comma");
    auto theme = dump_steady(dump, "list_item", "Theme");
    ASSERT_TRUE(theme) << read_text(dump);
    click_node(win, *theme);
    auto interface = dump_steady(dump, "button", "Interface");
    ASSERT_TRUE(interface) << read_text(dump);
    click_node(win, *interface);
    auto light = dump_steady(dump, "list_item", "Light");
    ASSERT_TRUE(light) << read_text(dump);
    // Resting on Light: the window, its menus and its panels take the light look.
    point_at(win, *light);
    EXPECT_TRUE(colour_becomes("interface_preview_hovered", LIGHT_FILL,
                               [](std::size_t n) { return n > 1000; }));
    // Off the list, the stored dark look comes back, and nothing was written.
    sh("xdotool mousemove --window " + win + " 5 400");
    EXPECT_TRUE(colour_becomes("interface_preview_left", LIGHT_FILL,
                               [](std::size_t n) { return n < 100; }));
    EXPECT_EQ(read_text(settings_).find("\"light\""), std::string::npos);
    click_node(win, *theme);
    keys(win, "ctrl+q");
    EXPECT_EQ(prog->wait(20s), 0) << read_text(log_);
}

TEST_F(SettingsE2e, APictureChosenInTheThemeTabBecomesTheWindowBackground) {
    const WithoutVariable no_bus("DBUS_SESSION_BUS_ADDRESS");
    fs::create_directories(dir_ / "pictures");
    const fs::path picture = dir_ / "pictures" / "checks.png";
    const unsigned char checks[] = {220, 40, 40,  255, 40,  40, 220, 255,
                                    40,  40, 220, 255, 220, 40, 40,  255};
    ASSERT_NE(stbi_write_png(picture.c_str(), 2, 2, 4, checks, 8), 0);
    auto prog = start_english();
    ASSERT_FALSE(HasFailure());
    keys(win_, "ctrl+comma");
    auto theme = dump_steady(dump_, "list_item", "Theme");
    ASSERT_TRUE(theme) << read_text(dump_);
    click_node(win_, *theme);
    auto background = dump_steady(dump_, "button", "Background");
    ASSERT_TRUE(background) << read_text(dump_);
    click_node(win_, *background);
    auto choose = dump_steady(dump_, "list_item", "Choose file…");
    ASSERT_TRUE(choose) << read_text(dump_);
    click_node(win_, *choose);
    ASSERT_TRUE(dump_node(dump_, "text", "Choose a background image")) << read_text(log_);
    type_text(win_, picture.string(), 40);
    keys(win_, "Return");
    // The list's face names the picture once it is the window's background.
    EXPECT_TRUE(dump_shows(dump_, "button", "Background", "checks.png")) << read_text(dump_);
    keys(win_, "ctrl+q");
    EXPECT_EQ(prog->wait(20s), 0) << read_text(log_);
    const auto saved = nlohmann::json::parse(read_text(settings_), nullptr, false);
    ASSERT_TRUE(saved.is_object()) << read_text(settings_);
    EXPECT_EQ(saved["display"]["window_background"]["image"]["file"], picture.string());
    EXPECT_EQ(saved["ui"]["last_directory"], (dir_ / "pictures").string());
}

// How many pixels of the screen start a checker of the red and blue test picture: reddish,
// with bluish pixels to their right and below (each at least `contrast` apart in red and
// blue), and whether the picture's pure red shows anywhere.
struct Checkers {
    std::size_t corners = 0;
    bool pure_red = false;
};

Checkers checkers_on(const Screen& screen, int contrast) {
    Checkers out;
    const auto reddish = [contrast](const std::array<int, 3>& c) {
        return c[0] - c[2] >= contrast;
    };
    const auto bluish = [contrast](const std::array<int, 3>& c) {
        return c[2] - c[0] >= contrast;
    };
    for (int y = 0; y + 1 < screen.height; ++y) {
        for (int x = 0; x + 1 < screen.width; ++x) {
            const auto c = screen.at(x, y);
            out.pure_red = out.pure_red || c == std::array<int, 3>{220, 40, 40};
            if (reddish(c) && bluish(screen.at(x + 1, y)) && bluish(screen.at(x, y + 1)))
                ++out.corners;
        }
    }
    return out;
}

TEST_F(SettingsE2e, AWindowPictureShowsTiledAndAtItsOpacityOnTheScreen) {
    fs::create_directories(dir_ / "pictures");
    const fs::path picture = dir_ / "pictures" / "checks.png";
    const unsigned char checks[] = {220, 40, 40,  255, 40,  40, 220, 255,
                                    40,  40, 220, 255, 220, 40, 40,  255};
    ASSERT_NE(stbi_write_png(picture.c_str(), 2, 2, 4, checks, 8), 0);

    struct Case {
        const char* name;
        bool tile;
        double opacity;
        bool checkered;  // a 2-pixel checker covers a good part of the screen
        bool pure;       // the picture's own red shows unmixed
    };

    for (const Case& c :
         {Case{"tiled", true, 1.0, true, true}, Case{"half", true, 0.5, true, false},
          Case{"stretched", false, 1.0, false, true}}) {
        SCOPED_TRACE(c.name);
        const fs::path data = dir_ / c.name;
        fs::create_directories(data);
        {
            // The panels leave the window's background uncovered.
            std::ofstream out(data / "settings.json");
            out << R"({"display": {"window_background": {"image": {"file": ")" << picture.string()
                << R"("}, "tile": )" << (c.tile ? "true" : "false") << R"(, "opacity": )"
                << c.opacity << R"(}, "panel_background": {"opacity": 0}}})"
                << "\n";
        }
        const fs::path log = dir_ / (std::string(c.name) + ".log");
        Program prog({"--data-dir", data.string(), "--locale", "en"}, log);
        const std::string win = window_of(prog.pid());
        ASSERT_FALSE(win.empty());
        ASSERT_TRUE(log_has(log, "first frame"));
        Checkers seen;
        const auto end = std::chrono::steady_clock::now() + 20s;
        // The picture is decoded in the background: wait until the screen settles on it.
        do {
            screenshot(std::string("window_picture_") + c.name);
            seen = checkers_on(
                load_screen(screenshot_path(std::string("window_picture_") + c.name)), 60);
            if (!c.checkered || seen.corners > 2000)
                break;
            std::this_thread::sleep_for(200ms);
        } while (std::chrono::steady_clock::now() < end);
        if (c.checkered) {
            EXPECT_GT(seen.corners, 2000u) << read_text(log);
            EXPECT_EQ(seen.pure_red, c.pure) << "at half opacity the red is mixed with the fill";
        } else {
            EXPECT_LT(seen.corners, 200u) << "stretched, the picture is four big squares";
        }
        keys(win, "ctrl+q");
        EXPECT_EQ(prog.wait(20s), 0) << read_text(log);
    }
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
    // The themes show from the first frames on: the screen is read again until both do, in
    // one picture (or the limit passes, and the checks fail on the last one).
    std::size_t window_fill = 0;
    std::size_t walnut = 0;
    const auto shown_by = std::chrono::steady_clock::now() + 20s;
    do {
        next_frame(win, 1500ms);
        screenshot("settings_light_walnut");
        const Screen screen = load_screen(screenshot_path("settings_light_walnut"));
        ASSERT_GT(screen.width, 0);
        window_fill = 0;
        walnut = 0;
        for (int y = 0; y < screen.height; ++y) {
            for (int x = 0; x < screen.width; ++x) {
                const auto c = screen.at(x, y);
                window_fill += c == LIGHT_FILL ? 1 : 0;
                walnut += c == WALNUT ? 1 : 0;
            }
        }
        if (window_fill > 1000 && walnut > 10000)
            break;
        std::this_thread::sleep_for(200ms);
    } while (std::chrono::steady_clock::now() < shown_by);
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

// Settings opened at 100 %, closed, and opened again after View › Zoom In to 200 % comes up at
// the 200 % size as far as the window has room: no tab of its strip is out of sight.
TEST_F(SettingsE2e, SettingsOpenedAgainAfterAZoomToTwoHundredPercentComesUpAtThatSize) {
    auto prog = start_english();
    ASSERT_FALSE(HasFailure());
    keys(win_, "ctrl+comma");
    const auto first = dump_steady(dump_, "window", "Settings");
    ASSERT_TRUE(first && first->contains("bounds")) << read_text(dump_);
    const Skipped small = bounds_of(*first);
    keys(win_, "Escape");
    const auto closing = std::chrono::steady_clock::now() + 10s;
    while (std::chrono::steady_clock::now() < closing &&
           widget_in(dump_, "window", "Settings").found)
        std::this_thread::sleep_for(50ms);
    ASSERT_FALSE(widget_in(dump_, "window", "Settings").found);
    std::string zoom;
    for (int i = 0; i < 20; ++i)
        zoom += "ctrl+equal ";
    keys(win_, zoom);
    keys(win_, "ctrl+comma");
    const auto end = std::chrono::steady_clock::now() + 20s;
    std::optional<nlohmann::json> again;
    while (std::chrono::steady_clock::now() < end) {
        again = dump_steady(dump_, "window", "Settings");
        if (again && again->contains("bounds") && bounds_of(*again)[2] > small[2])
            break;
        std::this_thread::sleep_for(100ms);
    }
    ASSERT_TRUE(again && again->contains("bounds")) << read_text(dump_);
    drawn(win_, 500ms);
    screenshot("settings_reopened_200");
    const Skipped big = bounds_of(*again);
    // Twice as wide, or as wide as the 1280-pixel window leaves room for.
    EXPECT_GE(big[2] + 2, std::min(2 * small[2], 1200)) << again->dump();
    // Grown, it is still whole inside the main window (1280 pixels wide).
    EXPECT_GE(big[0], 0) << again->dump();
    EXPECT_LE(big[0] + big[2], 1280) << again->dump();
    const auto shortcuts = dump_steady(dump_, "list_item", "Shortcuts");
    ASSERT_TRUE(shortcuts && shortcuts->contains("bounds")) << read_text(dump_);
    const Skipped tab = bounds_of(*shortcuts);
    EXPECT_LE(tab[0] + tab[2], big[0] + big[2]) << shortcuts->dump();
    keys(win_, "ctrl+q");
    EXPECT_EQ(prog->wait(20s), 0) << read_text(log_);
}

}  // namespace
