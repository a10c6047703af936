// The menu bar of the real program on a virtual display, driven with xdotool: menus open from
// the keyboard and close with Escape, Ctrl+Q quits with a menu open, and a key preset named in
// the settings file is the one in force from the start. What is open is read from the
// program's accessibility record (MORIV_ACCESS_DUMP).
#include "e2e/support.h"

namespace {
using namespace moriv_e2e;

// The open top menu's name ("" when none).
std::string open_menu(const nlohmann::json& nodes) {
    for (const auto& n : nodes) {
        if (n.value("role", "") == "menu" && n.value("selected", false) &&
            n.value("parent", 0) == 0)
            return n.value("name", "");
    }
    return "";
}

const nlohmann::json* menu_item(const nlohmann::json& nodes, const std::string& name) {
    for (const auto& n : nodes) {
        if (n.value("role", "") == "menu_item" && n.value("name", "") == name)
            return &n;
    }
    return nullptr;
}

// The first row of the open top menu of that name ("" when it shows none).
std::string first_row(const nlohmann::json& nodes, const std::string& menu) {
    int id = -1;
    for (const auto& n : nodes) {
        if (id < 0 && n.value("role", "") == "menu" && n.value("name", "") == menu &&
            n.value("parent", 0) == 0)
            id = n.value("id", -1);
        else if (id >= 0 && n.value("parent", 0) == id)
            return n.value("name", "");
    }
    return "";
}

// Waits until the record shows the row of that name as the one the arrows and Enter act on.
bool wait_focused_row(const fs::path& dump,
                      const std::string& name,
                      std::chrono::milliseconds limit = 10s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        for (const auto& n : dump_nodes(dump)) {
            if (n.value("role", "") == "menu_item" && n.value("focused", false) &&
                n.value("name", "") == name)
                return true;
        }
        std::this_thread::sleep_for(100ms);
    }
    return false;
}

// Waits until the record shows the menu (or no menu, for "").
bool wait_open_menu(const fs::path& dump,
                    const std::string& name,
                    std::chrono::milliseconds limit = 10s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (open_menu(dump_nodes(dump)) == name)
            return true;
        std::this_thread::sleep_for(100ms);
    }
    return false;
}

// The program with its accessibility record written to a file of the test's folder.
class MenusE2e : public WindowE2e {
protected:
    std::unique_ptr<Program> start(const fs::path& record) {
        dump_ = dir_ / "access.json";
        setenv("MORIV_ACCESS_DUMP", dump_.c_str(), 1);
        auto prog = std::make_unique<Program>(
            std::vector<std::string>{"--data-dir", (dir_ / "data").string(), record.string()},
            dir_ / "out.log");
        unsetenv("MORIV_ACCESS_DUMP");
        return prog;
    }

    fs::path dump_;
};

TEST_F(MenusE2e, MenusOpenFromTheKeyboardAndCtrlQQuitsWithOneOpen) {
    const fs::path record = dir_ / "records" / "branches.sgf";
    fs::copy_file(fs::path(MORIV_TEST_DATA_DIR) / "branches.sgf", record);
    auto prog = start(record);
    const std::string win = window_of(prog->pid());
    ASSERT_FALSE(win.empty());
    ASSERT_TRUE(log_has(dir_ / "out.log", "first frame"));
    ASSERT_EQ(wait_window_name(win, title_of(record)), title_of(record)) << "the record has loaded";

    keys(win, "alt+f");
    ASSERT_TRUE(wait_open_menu(dump_, "File")) << dump_nodes(dump_).dump(1);
    const auto nodes = dump_nodes(dump_);
    const auto* quit = menu_item(nodes, "Quit");
    ASSERT_NE(quit, nullptr);
    EXPECT_EQ(quit->value("value", ""), "Ctrl+Q");
    screenshot("menu_file_open");
    keys(win, "Escape");
    ASSERT_TRUE(wait_open_menu(dump_, ""));

    // F10 opens File, Alt and a letter moves to another menu, a second F10 closes.
    keys(win, "F10");
    ASSERT_TRUE(wait_open_menu(dump_, "File"));
    keys(win, "alt+n");
    ASSERT_TRUE(wait_open_menu(dump_, "Navigate"));
    keys(win, "F10");
    ASSERT_TRUE(wait_open_menu(dump_, ""));
    // Alt pressed and released alone opens File, and again closes it.
    keys(win, "alt");
    ASSERT_TRUE(wait_open_menu(dump_, "File"));
    keys(win, "alt");
    ASSERT_TRUE(wait_open_menu(dump_, ""));

    keys(win, "alt+e");
    ASSERT_TRUE(wait_open_menu(dump_, "Edit"));
    keys(win, "ctrl+q");
    EXPECT_EQ(prog->wait(20s), 0) << read_text(dir_ / "out.log");
}

TEST_F(MenusE2e, AClickedRowRunsItsCommand) {
    const fs::path record = dir_ / "records" / "branches.sgf";
    fs::copy_file(fs::path(MORIV_TEST_DATA_DIR) / "branches.sgf", record);
    auto prog = start(record);
    const std::string win = window_of(prog->pid());
    ASSERT_FALSE(win.empty());
    ASSERT_TRUE(log_has(dir_ / "out.log", "first frame"));
    ASSERT_EQ(wait_window_name(win, title_of(record)), title_of(record)) << "the record has loaded";
    keys(win, "alt+f");
    ASSERT_TRUE(wait_open_menu(dump_, "File"));
    // The menu is placed once it knows its size: its row is read where it stands still.
    const auto quit = dump_steady(dump_, "menu_item", "Quit");
    ASSERT_TRUE(quit) << dump_nodes(dump_).dump(1);
    ASSERT_TRUE(quit->contains("bounds"));
    const auto& b = (*quit)["bounds"];
    const int x = static_cast<int>(b[0].get<float>() + b[2].get<float>() / 2);
    const int y = static_cast<int>(b[1].get<float>() + b[3].get<float>() / 2);
    sh("xdotool mousemove --window " + win + " " + std::to_string(x) + " " + std::to_string(y));
    settle(win, POINTER_FRAMES, 300ms);
    sh("xdotool click --window " + win + " 1");
    EXPECT_EQ(prog->wait(20s), 0) << read_text(dir_ / "out.log");
}

// Inside a menu the arrows move from row to row and Enter runs the row: Up from the first row
// of File wraps to its last, Quit.
TEST_F(MenusE2e, ArrowsAndEnterRunARowOfAnOpenMenu) {
    const fs::path record = dir_ / "records" / "branches.sgf";
    fs::copy_file(fs::path(MORIV_TEST_DATA_DIR) / "branches.sgf", record);
    auto prog = start(record);
    const std::string win = window_of(prog->pid());
    ASSERT_FALSE(win.empty());
    ASSERT_TRUE(log_has(dir_ / "out.log", "first frame"));
    ASSERT_EQ(wait_window_name(win, title_of(record)), title_of(record)) << "the record has loaded";
    keys(win, "alt+f");
    ASSERT_TRUE(wait_open_menu(dump_, "File"));
    // Opened from the keyboard, the menu has its first row focused; each key is sent once the
    // record shows the row it acts on.
    const std::string first = first_row(dump_nodes(dump_), "File");
    ASSERT_FALSE(first.empty()) << dump_nodes(dump_).dump(1);
    ASSERT_TRUE(wait_focused_row(dump_, first)) << dump_nodes(dump_).dump(1);
    keys(win, "Up");
    ASSERT_TRUE(wait_focused_row(dump_, "Quit")) << dump_nodes(dump_).dump(1);
    screenshot("menu_file_up");
    keys(win, "Return");
    EXPECT_EQ(prog->wait(20s), 0) << read_text(dir_ / "out.log");
}

TEST_F(MenusE2e, TheKeyPresetOfTheSettingsFileIsInForceFromTheStart) {
    const fs::path record = dir_ / "records" / "branches.sgf";
    fs::copy_file(fs::path(MORIV_TEST_DATA_DIR) / "branches.sgf", record);
    fs::create_directories(dir_ / "data");
    std::ofstream(dir_ / "data" / "settings.json") << "{\"keys\": {\"preset\": \"gogui\"}}\n";
    auto prog = start(record);
    const std::string win = window_of(prog->pid());
    ASSERT_FALSE(win.empty());
    ASSERT_TRUE(log_has(dir_ / "out.log", "first frame"));
    ASSERT_EQ(wait_window_name(win, title_of(record)), title_of(record)) << "the record has loaded";

    // The rows show GoGui's keys.
    keys(win, "alt+n");
    ASSERT_TRUE(wait_open_menu(dump_, "Navigate"));
    const auto nodes = dump_nodes(dump_);
    const auto* next = menu_item(nodes, "Next Move");
    const auto* start_row = menu_item(nodes, "Go to Start");
    ASSERT_NE(next, nullptr);
    ASSERT_NE(start_row, nullptr);
    EXPECT_EQ(next->value("value", ""), "Ctrl+Right");
    EXPECT_EQ(start_row->value("value", ""), "Ctrl+Home");
    keys(win, "Escape");
    ASSERT_TRUE(wait_open_menu(dump_, ""));

    // GoGui leaves the bare arrows free: Left changes nothing on the board, Ctrl+Left steps
    // back a move.
    const auto board_value = [&] {
        for (const auto& n : dump_nodes(dump_)) {
            if (n.value("role", "") == "board")
                return n.value("value", "");
        }
        return std::string();
    };
    const std::string at_end = board_value();
    ASSERT_FALSE(at_end.empty()) << dump_nodes(dump_).dump(1);
    drawn(win, 300ms);
    screenshot("gogui_end");
    keys(win, "Left");
    // A frame after the one that took the key would show a step.
    next_frame(win, 500ms);
    screenshot("gogui_after_left");
    EXPECT_EQ(board_value(), at_end);
    keys(win, "ctrl+Left");
    const auto stepped = wait_node_where(
        dump_,
        [&](const nlohmann::json& n) {
            return n.value("role", "") == "board" && n.value("value", "") != at_end;
        },
        10s);
    ASSERT_TRUE(stepped) << dump_nodes(dump_).dump(1);
    drawn(win, 500ms);
    screenshot("gogui_after_ctrl_left");
    const Screen end = load_screen(screenshot_path("gogui_end"));
    const Screen left = load_screen(screenshot_path("gogui_after_left"));
    const Screen back = load_screen(screenshot_path("gogui_after_ctrl_left"));
    ASSERT_GT(end.width, 0);
    ASSERT_EQ(end.rgb.size(), left.rgb.size());
    ASSERT_EQ(end.rgb.size(), back.rgb.size());
    // Only the board is compared: the other panels of the layout may move on their own.
    const auto board_nodes = dump_nodes(dump_);
    nlohmann::json board_bounds;
    for (const auto& n : board_nodes) {
        if (n.value("role", "") == "board" && n.contains("bounds"))
            board_bounds = n["bounds"];
    }
    ASSERT_TRUE(board_bounds.is_array()) << board_nodes.dump(1);
    const int bx = static_cast<int>(board_bounds[0].get<double>());
    const int by = static_cast<int>(board_bounds[1].get<double>());
    const int bw = static_cast<int>(board_bounds[2].get<double>());
    const int bh = static_cast<int>(board_bounds[3].get<double>());
    auto differing = [&](const Screen& a, const Screen& b) {
        std::size_t n = 0;
        for (int y = std::max(0, by); y < std::min(a.height, by + bh); ++y) {
            for (int x = std::max(0, bx); x < std::min(a.width, bx + bw); ++x)
                n += a.at(x, y) != b.at(x, y) ? 1 : 0;
        }
        return n;
    };
    EXPECT_EQ(differing(end, left), 0u);
    // The last stone leaves the board: well over a stone's worth of pixels change.
    EXPECT_GT(differing(end, back), 300u);

    keys(win, "ctrl+q");
    EXPECT_EQ(prog->wait(20s), 0) << read_text(dir_ / "out.log");
}

// Each submenu of the bar, opened by the pointer resting on its row and the row clicked, then
// Escape twice: the menus close, the program goes on and Ctrl+Q still quits. (The closing
// menu's rows were drawn once more, the row under the pointer asked its submenu open again
// onto the emptied popup stack, and there it stayed unshown: the keys went to it, and the
// next Escape ended the program on a null pointer.)
TEST_F(MenusE2e, EscapeAfterASubmenuIsClickedOpenClosesTheMenusAndTheProgramGoesOn) {
    const fs::path record = dir_ / "records" / "branches.sgf";
    fs::copy_file(fs::path(MORIV_TEST_DATA_DIR) / "branches.sgf", record);
    // A recent record and a saved layout, so that Open Recent and Restore Layout open.
    fs::create_directories(dir_ / "data");
    nlohmann::json settings;
    settings["ui"]["recent_files"] = {record.string()};
    settings["ui"]["saved_layouts"] = {{{"name", "Mine"}, {"layout", {{"editor", "board"}}}}};
    std::ofstream(dir_ / "data" / "settings.json") << settings.dump() << "\n";
    auto prog = start(record);
    const std::string win = window_of(prog->pid());
    ASSERT_FALSE(win.empty());
    ASSERT_TRUE(log_has(dir_ / "out.log", "first frame"));
    ASSERT_EQ(wait_window_name(win, title_of(record)), title_of(record)) << "the record has loaded";

    const struct {
        const char* menu;
        const char* submenu;
    } submenus[] = {{"View", "Panels"},
                    {"Layout", "Area"},
                    {"Layout", "Restore Layout"},
                    {"Layout", "Standard Layout"},
                    {"File", "Open Recent"}};

    for (const auto& c : submenus) {
        SCOPED_TRACE(std::string(c.menu) + " > " + c.submenu);
        const auto top = dump_steady(dump_, "menu", c.menu);
        ASSERT_TRUE(top) << dump_nodes(dump_).dump(1);
        click_node(win, *top);
        ASSERT_TRUE(wait_open_menu(dump_, c.menu)) << dump_nodes(dump_).dump(1);
        // The pointer on the row opens its submenu; a click on the row then reopens it.
        const auto row = dump_steady(dump_, "menu", c.submenu);
        ASSERT_TRUE(row) << dump_nodes(dump_).dump(1);
        const auto& b = (*row)["bounds"];
        const int x = static_cast<int>(b[0].get<float>() + b[2].get<float>() / 2);
        const int y = static_cast<int>(b[1].get<float>() + b[3].get<float>() / 2);
        move_pointer(win, x, y);
        ASSERT_TRUE(wait_node_where(
            dump_,
            [&](const nlohmann::json& n) {
                return n.value("role", "") == "menu" && n.value("name", "") == c.submenu &&
                       n.value("expanded", false);
            },
            10s))
            << dump_nodes(dump_).dump(1);
        click_at(win, x, y);
        keys(win, "Escape");
        ASSERT_TRUE(wait_open_menu(dump_, "")) << dump_nodes(dump_).dump(1);
        keys(win, "Escape");
        ASSERT_EQ(prog->wait(0ms), -1) << read_text(dir_ / "out.log");
        ASSERT_TRUE(wait_open_menu(dump_, ""));
    }
    screenshot("menus_after_submenus_escaped");
    keys(win, "ctrl+q");
    EXPECT_EQ(prog->wait(20s), 0) << read_text(dir_ / "out.log");
}

}  // namespace
