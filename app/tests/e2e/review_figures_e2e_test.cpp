// The review chapter's figures in the real program on the virtual display: the Findings page,
// opened from the help search, plays its findings walk (the bar comes down a class from one step
// to the next, and the picture changes) and no figure on it says it comes in a later version.
#include "e2e/support.h"

namespace {
using namespace moriv_e2e;

TEST_F(WindowE2e, TheFindingsPagePlaysItsWalkDownTheClasses) {
    ProgramOnRecord run(dir_, SMALL_RECORD);
    const fs::path& log = run.log;
    const fs::path& dump = run.dump;
    const std::string& win = run.win;
    ASSERT_FALSE(win.empty()) << read_text(log);

    keys(win, "F1");
    ASSERT_TRUE(dump_node(dump, "window", "Moriv.AI Help")) << read_text(log);
    const auto field = dump_steady(dump, "text_input", "Search the help");
    ASSERT_TRUE(field);
    click_node(win, *field);
    type_text(win, "findings", 30);
    // The page titled so, clicked in the list: other pages name findings too.
    const auto item = wait_node_where(
        dump,
        [](const nlohmann::json& n) {
            return n.value("role", "") == "list_item" && n.value("name", "") == "Findings" &&
                   !n.value("value", "").empty() && n.contains("bounds");
        },
        10s);
    ASSERT_TRUE(item) << read_text(dump);
    click_node(win, *item);
    // The walk's passes follow the program's own clock: the test waits for each pass's text.
    ASSERT_TRUE(find_node(dump, "text", "Blunder (12.0 points)", false, 20s)) << read_text(dump);
    EXPECT_EQ(read_text(dump).find("later version"), std::string::npos);
    const auto pause = dump_steady(dump, "button", "Pause");
    ASSERT_TRUE(pause);
    screenshot("review_walk_blunder");
    ASSERT_TRUE(find_node(dump, "text", "Mistake (6.0 points)", false, 30s)) << read_text(dump);
    drawn(win, 300ms);
    screenshot("review_walk_mistake");

    // Over the figure, above its strip, the picture has changed.
    EXPECT_GT(figure_pixels_changed("review_walk_blunder", "review_walk_mistake", *pause), 100);

    keys(win, "ctrl+q");
    EXPECT_EQ(run.prog.wait(20s), 0) << read_text(log);
}

}  // namespace
