// Help Translate in the real program with the interface in German: a menu title is found by
// its id, translated and saved; the menu bar shows it in the same run, the overlay file holds
// it with its bookkeeping, and the next start shows it again.
#include "e2e/support.h"

namespace {
using namespace moriv_e2e;

// The top menus of the record, left to right.
std::vector<nlohmann::json> top_menus(const fs::path& dump) {
    std::vector<nlohmann::json> out;
    for (const auto& n : dump_nodes(dump)) {
        if (n.value("role", "") == "menu" && n.value("parent", 0) == 0)
            out.push_back(n);
    }
    return out;
}

// The first top menu once it reads `name`.
std::optional<nlohmann::json> first_menu(const fs::path& dump, const std::string& name) {
    const auto end = std::chrono::steady_clock::now() + 20s;
    while (std::chrono::steady_clock::now() < end) {
        const auto menus = top_menus(dump);
        if (!menus.empty() && menus.front().value("name", "") == name &&
            menus.front().contains("bounds"))
            return menus.front();
        std::this_thread::sleep_for(100ms);
    }
    return std::nullopt;
}

// Where the window's content begins on the screen.
std::pair<int, int> window_origin(const std::string& win) {
    int x = 0;
    int y = 0;
    std::istringstream geometry(sh("xdotool getwindowgeometry --shell " + win));
    for (std::string line; std::getline(geometry, line);) {
        if (line.rfind("X=", 0) == 0)
            x = std::atoi(line.c_str() + 2);
        if (line.rfind("Y=", 0) == 0)
            y = std::atoi(line.c_str() + 2);
    }
    return {x, y};
}

// The pixels of a node's rectangle on a screenshot.
std::vector<std::array<int, 3>> crop(const Screen& screen,
                                     const nlohmann::json& node,
                                     std::pair<int, int> origin) {
    const auto& b = node["bounds"];
    std::vector<std::array<int, 3>> out;
    const int x0 = origin.first + static_cast<int>(b[0].get<float>());
    const int y0 = origin.second + static_cast<int>(b[1].get<float>());
    const int w = static_cast<int>(b[2].get<float>());
    const int h = static_cast<int>(b[3].get<float>());
    for (int y = y0; y < y0 + h && y < screen.height; ++y) {
        for (int x = x0; x < x0 + w && x < screen.width; ++x)
            out.push_back(screen.at(x, y));
    }
    return out;
}

class TranslateE2e : public WindowE2e {
protected:
    std::unique_ptr<Program> start(const std::string& tag) {
        dump_ = dir_ / ("access-" + tag + ".json");
        log_ = dir_ / ("out-" + tag + ".log");
        fs::create_directories(dir_ / "data");
        if (!fs::exists(dir_ / "data" / "settings.json"))
            std::ofstream(dir_ / "data" / "settings.json") << R"({"display": {"language": "de"}})";
        setenv("MORIV_ACCESS_DUMP", dump_.c_str(), 1);
        auto prog = std::make_unique<Program>(
            std::vector<std::string>{"--data-dir", (dir_ / "data").string()}, log_);
        unsetenv("MORIV_ACCESS_DUMP");
        win_ = window_of(prog->pid());
        EXPECT_FALSE(win_.empty());
        return prog;
    }

    void quit(Program& prog) {
        keys(win_, "ctrl+q");
        EXPECT_EQ(prog.wait(20s), 0) << read_text(log_);
    }

    fs::path dump_;
    fs::path log_;
    std::string win_;
};

TEST_F(TranslateE2e, AMenuTitleTranslatedAndSavedShowsInTheMenuBarAndAfterARestart) {
    auto prog = start("first");
    ASSERT_FALSE(HasFailure());
    const auto before = first_menu(dump_, "Datei");
    ASSERT_TRUE(before) << read_text(log_);
    screenshot("translate_before");

    // Hilfe › Beim Übersetzen helfen …
    const auto help = dump_steady(dump_, "menu", "Hilfe");
    ASSERT_TRUE(help);
    click_node(win_, *help);
    const auto item = dump_steady(dump_, "menu_item", "Beim Übersetzen helfen …");
    ASSERT_TRUE(item) << read_text(log_);
    click_node(win_, *item);

    // Deutsch from the language picker.
    const auto picker = dump_steady(dump_, "button", "Sprache");
    ASSERT_TRUE(picker) << read_text(log_);
    click_node(win_, *picker);
    const auto deutsch = dump_steady(dump_, "menu_item", "Deutsch");
    ASSERT_TRUE(deutsch);
    click_node(win_, *deutsch);
    ASSERT_TRUE(dump_shows(dump_, "button", "Sprache", "Deutsch"));

    // Search for the File menu's title and choose its row.
    const auto search = dump_steady(dump_, "text_input", "Suchen");
    ASSERT_TRUE(search);
    click_node(win_, *search);
    type_text(win_, "menu-title-file", 20);
    ASSERT_TRUE(dump_shows(dump_, "text_input", "Suchen", "menu-title-file"));
    const auto row = dump_steady(dump_, "list_item", "File");
    ASSERT_TRUE(row) << read_text(log_);
    click_node(win_, *row);

    // The translation's box holds the shipped text; it is replaced and saved.
    const auto box = dump_steady(dump_, "text_input", "Deutsch");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->value("value", ""), "Datei");
    click_node(win_, *box);
    ASSERT_TRUE(field_focused(dump_, "Deutsch")) << read_text(dump_);
    keys(win_, "ctrl+a");
    type_text(win_, "Akte", 40);
    ASSERT_TRUE(dump_shows(dump_, "text_input", "Deutsch", "Akte"));
    const auto save = dump_steady(dump_, "button", "Speichern");
    ASSERT_TRUE(save);
    click_node(win_, *save);

    // The menu bar reads it in the same run, and draws something else where "Datei" stood.
    const auto after = first_menu(dump_, "Akte");
    ASSERT_TRUE(after) << read_text(log_);
    drawn(win_, 500ms);
    screenshot("translate_after");
    const auto origin = window_origin(win_);
    const Screen shot_before = load_screen(screenshot_path("translate_before"));
    const Screen shot_after = load_screen(screenshot_path("translate_after"));
    ASSERT_GT(shot_after.width, 0);
    const auto old_title = crop(shot_before, *before, origin);
    const auto new_title = crop(shot_after, *before, origin);
    ASSERT_FALSE(old_title.empty());
    ASSERT_EQ(old_title.size(), new_title.size());
    std::size_t differ = 0;
    for (std::size_t i = 0; i < old_title.size(); ++i)
        differ += near(old_title[i], new_title[i], 40) ? 0 : 1;
    EXPECT_GT(differ, 10u);

    const std::string file = read_text(dir_ / "data" / "translations" / "de.ftl");
    EXPECT_NE(file.find("# @by user\nmenu-title-file = Akte\n"), std::string::npos) << file;
    EXPECT_EQ(file.rfind("# @source ", 0), 0u) << file;
    quit(*prog);

    // The next start reads the overlay before its first frame.
    auto again = start("second");
    ASSERT_FALSE(HasFailure());
    EXPECT_TRUE(first_menu(dump_, "Akte")) << read_text(log_);
    quit(*again);
}

}  // namespace
