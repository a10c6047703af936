// The analysis chapter's figures in the real program on the virtual display: the pages on
// analyzing the whole game and on how analysis works, opened from the help search, play their
// figures (the picture changes from one step to a later one) and no figure on them says it
// comes in a later version.
#include "e2e/support.h"

namespace {
using namespace moriv_e2e;

TEST_F(WindowE2e, TheWholeGamePagePlaysItsRoundsFigure) {
    ProgramOnRecord run(dir_, SMALL_RECORD);
    const fs::path& log = run.log;
    const fs::path& dump = run.dump;
    DumpingProgram& prog = run.prog;
    const std::string& win = run.win;
    ASSERT_FALSE(win.empty()) << read_text(log);

    ASSERT_TRUE(open_help_by_search(win, dump, "analyzing the whole", "Analyzing the whole game"))
        << read_text(log);
    // The figure's first step, then a later one: the steps follow the program's own clock, so
    // the test waits for the caption rather than for a time.
    const auto first = find_node(
        dump, "text", "The position on the board already has the full search", false, 10s);
    ASSERT_TRUE(first) << read_text(dump);
    EXPECT_EQ(read_text(dump).find("later version"), std::string::npos);
    const auto pause = dump_steady(dump, "button", "Pause");
    ASSERT_TRUE(pause);
    screenshot("analysis_rounds_before");
    ASSERT_TRUE(find_node(dump, "text", "Each round lifts every move", false, 30s));
    drawn(win, 300ms);
    screenshot("analysis_rounds_later");

    // Over the figure, above its strip, the picture has changed.
    EXPECT_GT(figure_pixels_changed("analysis_rounds_before", "analysis_rounds_later", *pause),
              200);

    keys(win, "ctrl+q");
    EXPECT_EQ(prog.wait(20s), 0) << read_text(log);
}

TEST_F(WindowE2e, TheHowAnalysisWorksPagePlaysWhereTheSearchGoes) {
    ProgramOnRecord run(dir_, SMALL_RECORD);
    const fs::path& log = run.log;
    const fs::path& dump = run.dump;
    const std::string& win = run.win;
    ASSERT_FALSE(win.empty()) << read_text(log);

    ASSERT_TRUE(open_help_by_search(win, dump, "how analysis", "How analysis works"))
        << read_text(log);
    // The steps follow the program's own clock: the test waits for each step's caption.
    ASSERT_TRUE(find_node(dump, "text", "As soon as a game is open", false, 10s))
        << read_text(dump);
    EXPECT_EQ(read_text(dump).find("later version"), std::string::npos);
    const auto pause = dump_steady(dump, "button", "Pause");
    ASSERT_TRUE(pause);
    screenshot("analysis_spread_before");
    ASSERT_TRUE(find_node(dump, "text", "Within moments every move", false, 30s));
    drawn(win, 300ms);
    screenshot("analysis_spread_later");

    const Screen before = load_screen(screenshot_path("analysis_spread_before"));
    const Screen after = load_screen(screenshot_path("analysis_spread_later"));
    ASSERT_EQ(before.width, after.width);
    const auto& b = (*pause)["bounds"];
    const int x0 = static_cast<int>(b[0].get<float>());
    const int y1 = static_cast<int>(b[1].get<float>()) - 8;
    int changed = 0;
    for (int y = std::max(0, y1 - 270); y < y1 && y < after.height; y += 2)
        for (int x = x0; x < x0 + 560 && x < after.width; x += 2)
            changed += !near(before.at(x, y), after.at(x, y), 8);
    EXPECT_GT(changed, 200);

    keys(win, "ctrl+q");
    EXPECT_EQ(run.prog.wait(20s), 0) << read_text(log);
}

}  // namespace
