// The settings chapter's figures in the real program on the virtual display: on the Theme
// page the progress bar's ten washes move (the picture of the moving ones changes, 3.2 s of
// frames apart) beside the tree in its four line styles, the reader's choices marked; and no
// page of the chapter says a figure comes in a later version.
#include "e2e/support.h"

namespace {
using namespace moriv_e2e;

// The page of that title, found with the search and clicked in its list.
void open_page(const std::string& win, const fs::path& dump, const std::string& title) {
    const auto field = dump_steady(dump, "text_input", "Search the help");
    ASSERT_TRUE(field);
    click_node(win, *field);
    keys(win, "ctrl+a");
    type_text(win, title, 30);
    const auto hit = dump_steady(dump, "list_item", title);
    ASSERT_TRUE(hit);
    click_node(win, *hit);
}

// A figure's choice as the dump has it: an image named by the choice.
std::function<bool(const nlohmann::json&)> choice(const std::string& name) {
    return [name](const nlohmann::json& n) {
        return n.value("role", "") == "image" && n.value("name", "") == name;
    };
}

TEST_F(WindowE2e, TheSettingsPagesDrawTheirFiguresAndTheWashesMove) {
    ProgramOnRecord run(dir_, SMALL_RECORD);
    const fs::path& log = run.log;
    const fs::path& dump = run.dump;
    DumpingProgram& prog = run.prog;
    const std::string& win = run.win;
    ASSERT_FALSE(win.empty()) << read_text(log);

    keys(win, "F1");
    ASSERT_TRUE(dump_node(dump, "window", "Moriv.AI Help")) << read_text(log);

    // Each page's figure, found by a choice it names.
    const struct {
        const char* title;
        const char* figure_part;
    } pages[] = {
        {"Analysis settings", "Blunder"},
        {"Display settings", "Rows from the bottom (Q16)"},
        {"Shortcut settings", nullptr},
        {"Theme settings", "Curved"},
    };

    for (const auto& page : pages) {
        SCOPED_TRACE(page.title);
        open_page(win, dump, page.title);
        if (page.figure_part != nullptr)
            ASSERT_TRUE(wait_node_where(dump, choice(page.figure_part), 10s));
        else
            ASSERT_TRUE(dump_steady(dump, "table", "Keys in four presets"));
        EXPECT_EQ(read_text(dump).find("later version"), std::string::npos);
    }
    // The tree lines figure marks the reader's style, Curved as the program starts.
    const auto curved = wait_node_where(dump, choice("Curved"), 10s);
    ASSERT_TRUE(curved);
    EXPECT_EQ(curved->value("value", ""), "yours");

    // The washes, scrolled into view: the rainbow's row moves, frame by frame.
    const auto rainbow = node_in_view(win, dump, choice("Rainbow"));
    ASSERT_TRUE(rainbow);
    EXPECT_EQ(rainbow->value("value", ""), "yours");
    move_pointer(win, 4, 1000);
    drawn(win, 300ms);
    screenshot("settings_washes_1");
    const Screen before = load_screen(screenshot_path("settings_washes_1"));
    const auto& b = (*rainbow)["bounds"];
    const int x0 = static_cast<int>(b[0].get<float>());
    const int y0 = static_cast<int>(b[1].get<float>());
    const auto changed_since = [&](const Screen& after) {
        int changed = 0;
        for (int y = y0; y < y0 + static_cast<int>(b[3].get<float>()) && y < after.height; ++y)
            for (int x = x0; x < x0 + static_cast<int>(b[2].get<float>()) && x < after.width; ++x)
                changed += !near(before.at(x, y), after.at(x, y), 8);
        return changed;
    };
    // Up to 3.2 s of the program's frames (the washes ask for one every 33 ms), the row looked
    // at after every eight of them until it has moved.
    int changed = 0;
    for (int look = 0; look < 12 && changed <= 40; ++look) {
        settle(win, 8, 270ms);
        screenshot("settings_washes_2");
        const Screen after = load_screen(screenshot_path("settings_washes_2"));
        ASSERT_EQ(before.width, after.width);
        changed = changed_since(after);
    }
    EXPECT_GT(changed, 40);

    keys(win, "ctrl+q");
    EXPECT_EQ(prog.wait(20s), 0) << read_text(log);
}

}  // namespace
