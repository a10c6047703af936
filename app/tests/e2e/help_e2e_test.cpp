// The help window in the real program on the virtual display: F1 opens it at its contents, a
// page shows its chapter, title and the sentence saying it is being written, Back returns and
// F1 closes it without stepping the board; Help on This Panel in an area's menu opens the
// page of that area's panel, and Back returns to the page before.
#include "e2e/support.h"

namespace {
using namespace moriv_e2e;

// Whether the contents list the page as the one shown, within ten seconds.
bool page_shown(const fs::path& dump, const std::string& title) {
    return wait_node_where(
               dump,
               [&](const nlohmann::json& n) {
                   return n.value("role", "") == "list_item" && n.value("name", "") == title &&
                          n.value("selected", false);
               },
               10s)
        .has_value();
}

// A right click in the middle of the node (its area menu opens there).
void right_click(const std::string& window, const nlohmann::json& node) {
    const auto& b = node["bounds"];
    click_at(window, static_cast<int>(b[0].get<float>() + b[2].get<float>() / 2),
             static_cast<int>(b[1].get<float>() + b[3].get<float>() / 2), 3);
}

const char* const RECORD = "(;GM[1]FF[4]SZ[9];B[ee];W[cc];B[gc])";

TEST_F(WindowE2e, F1OpensTheHelpAtItsContentsAndClosesItWithoutSteppingTheBoard) {
    const fs::path record = dir_ / "records" / "a.sgf";
    ASSERT_TRUE(moriv::files::write_atomic(record, RECORD));
    const fs::path log = dir_ / "out.log";
    const fs::path dump = dir_ / "access.json";
    DumpingProgram prog(dump, {"--data-dir", (dir_ / "data").string(), record.string()}, log);
    ASSERT_TRUE(log_has(log, "first frame")) << read_text(log);
    const std::string win = window_of(prog.pid());
    ASSERT_FALSE(win.empty());
    ASSERT_TRUE(find_node(dump, "board", "9×9 board, move 3", true)) << read_text(dump);
    screenshot("help_before");

    keys(win, "F1");
    const auto help = dump_node(dump, "window", "Moriv.AI Help");
    ASSERT_TRUE(help) << read_text(log);
    // The contents: all twelve chapters, Welcome shown.
    for (const char* chapter :
         {"Getting started", "Customizing your layout", "The board", "Moving through a game",
          "Analysis", "Reading the review", "Panels", "Editing a game", "Files and servers",
          "Settings", "Engine and model", "Help and feedback"}) {
        EXPECT_TRUE(dump_node(dump, "group", chapter, 2s)) << chapter;
    }
    EXPECT_TRUE(dump_node(dump, "text", "Welcome to Moriv.AI"));
    // The first page is written: its lead and its first heading show.
    EXPECT_TRUE(find_node(dump, "text", "Moriv.AI reviews your Go games with KataGo.", false, 5s));
    EXPECT_TRUE(dump_node(dump, "text", "The window", 5s));
    drawn(win, 300ms);
    screenshot("help_open");
    {
        // The window, centred, covers the middle of the screen with its own picture.
        const Screen before = load_screen(screenshot_path("help_before"));
        const Screen after = load_screen(screenshot_path("help_open"));
        ASSERT_EQ(before.width, after.width);
        const int w = after.width / 2;
        const int h = after.height / 2;
        const int x0 = after.width / 4;
        const int y0 = after.height / 4;
        int changed = 0;
        int total = 0;
        for (int y = y0; y < y0 + h && y < after.height; y += 4) {
            for (int x = x0; x < x0 + w && x < after.width; x += 4) {
                ++total;
                changed += !near(before.at(x, y), after.at(x, y), 8);
            }
        }
        EXPECT_GT(changed * 2, total) << changed << " of " << total;
    }

    // A page from the contents: its chapter, its title, the being-written sentence.
    const auto row = dump_steady(dump, "list_item", "Ownership and dead stones");
    ASSERT_TRUE(row) << read_text(dump);
    click_node(win, *row);
    ASSERT_TRUE(find_node(dump, "text", "This page is being written.", false, 10s));
    EXPECT_TRUE(dump_node(dump, "text", "The board", 5s));
    const auto back = dump_steady(dump, "button", "Back");
    ASSERT_TRUE(back);
    EXPECT_FALSE(back->value("disabled", true));
    click_node(win, *back);
    EXPECT_TRUE(page_shown(dump, "Welcome to Moriv.AI"));

    // F1 again closes the window; the board never stepped.
    keys(win, "F1");
    EXPECT_TRUE(window_gone(dump, "Moriv.AI Help")) << read_text(log);
    EXPECT_TRUE(find_node(dump, "board", "9×9 board, move 3", true, 5s));
    keys(win, "ctrl+q");
    EXPECT_EQ(prog.wait(20s), 0) << read_text(log);
}

TEST_F(WindowE2e, HelpOnThisPanelOpensThePageOfTheAreasPanelAndBackReturns) {
    const fs::path record = dir_ / "records" / "a.sgf";
    ASSERT_TRUE(moriv::files::write_atomic(record, RECORD));
    const fs::path log = dir_ / "out.log";
    const fs::path dump = dir_ / "access.json";
    DumpingProgram prog(dump, {"--data-dir", (dir_ / "data").string(), record.string()}, log);
    ASSERT_TRUE(log_has(log, "first frame")) << read_text(log);
    const std::string win = window_of(prog.pid());
    ASSERT_FALSE(win.empty());

    const auto board = dump_steady(dump, "area", "Board area");
    ASSERT_TRUE(board) << read_text(dump);
    right_click(win, *board);
    auto item = dump_steady(dump, "menu_item", "Help on This Panel");
    ASSERT_TRUE(item) << read_text(dump);
    click_node(win, *item);
    ASSERT_TRUE(dump_node(dump, "window", "Moriv.AI Help")) << read_text(log);
    EXPECT_TRUE(page_shown(dump, "Board panel")) << read_text(dump);

    // Closed (the window covers the other areas), then another area's menu: that panel's
    // page; Back goes to the board's page again, which closing kept in the history.
    keys(win, "F1");
    ASSERT_TRUE(window_gone(dump, "Moriv.AI Help")) << read_text(log);
    std::optional<nlohmann::json> other;
    for (const auto& n : dump_nodes(dump)) {
        const std::string name = n.value("name", "");
        if (n.value("role", "") == "area" && name == "Tree area")
            other = n;
    }
    ASSERT_TRUE(other) << read_text(dump);
    right_click(win, *other);
    item = dump_steady(dump, "menu_item", "Help on This Panel");
    ASSERT_TRUE(item) << read_text(dump);
    click_node(win, *item);
    EXPECT_TRUE(page_shown(dump, "Tree panel")) << read_text(dump);
    const auto back = dump_steady(dump, "button", "Back");
    ASSERT_TRUE(back);
    click_node(win, *back);
    EXPECT_TRUE(page_shown(dump, "Board panel"));
    keys(win, "ctrl+q");
    EXPECT_EQ(prog.wait(20s), 0) << read_text(log);
}

}  // namespace
