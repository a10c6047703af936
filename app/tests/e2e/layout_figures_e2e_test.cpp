// The layout chapter's figures in the real program on the virtual display: the page on
// splitting and moving areas, opened from the help search, plays its figures (the split
// command's miniature changes from one step to the next) and no figure on it says it comes in a
// later version.
#include "e2e/support.h"

namespace {
using namespace moriv_e2e;

TEST_F(WindowE2e, TheSplitAndMovePagePlaysItsMiniatureWindows) {
    ProgramOnRecord run(dir_, SMALL_RECORD);
    const fs::path& log = run.log;
    const fs::path& dump = run.dump;
    DumpingProgram& prog = run.prog;
    const std::string& win = run.win;
    ASSERT_FALSE(win.empty()) << read_text(log);

    ASSERT_TRUE(
        open_help_by_search(win, dump, "splitting and moving", "Splitting and moving areas"))
        << read_text(log);
    // The split figure's first step, then its next one: the steps follow the program's own
    // clock, so the test waits for the caption rather than for a time.
    const auto first = find_node(dump, "text", "Right-click the board and choose", false, 10s);
    ASSERT_TRUE(first) << read_text(dump);
    EXPECT_EQ(read_text(dump).find("later version"), std::string::npos);
    const auto pause = dump_steady(dump, "button", "Pause");
    ASSERT_TRUE(pause);
    screenshot("layout_split_before");
    ASSERT_TRUE(find_node(dump, "text", "The line follows the pointer", false, 30s));
    drawn(win, 300ms);
    screenshot("layout_split_later");

    // Over the figure, above its strip, the picture has changed.
    EXPECT_GT(figure_pixels_changed("layout_split_before", "layout_split_later", *pause, 260, 500),
              200);

    keys(win, "ctrl+q");
    EXPECT_EQ(prog.wait(20s), 0) << read_text(log);
}

}  // namespace
