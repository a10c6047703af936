// The chapters' figures in the real program on the virtual display: the Autoplay page's figure,
// the window tour on the first page and the Undo and redo page's edits play (the picture
// changes from one step to the next) and stand still while the pointer rests on them.
#include "e2e/figure_play.h"
#include "e2e/support.h"

namespace {
using namespace moriv_e2e;

TEST_F(WindowE2e, TheTourOnTheFirstPageAndTheAutoplayFigurePlayAndHoldUnderThePointer) {
    ProgramOnRecord run(dir_, SMALL_RECORD);
    const fs::path& log = run.log;
    const fs::path& dump = run.dump;
    DumpingProgram& prog = run.prog;
    const std::string& win = run.win;
    ASSERT_FALSE(win.empty()) << read_text(log);

    // The first page opens with the window tour at its first area.
    keys(win, "F1");
    ASSERT_TRUE(dump_node(dump, "window", "Moriv.AI Help")) << read_text(log);
    ASSERT_TRUE(find_node(dump, "text", "Board \u2014 the position", false, 20s)) << read_text(log);
    plays_and_holds(win, dump, 250, "tour");

    // The Autoplay page through the search: its title is the best hit, and Enter opens it.
    const auto search = dump_steady(dump, "text_input", "Search the help");
    ASSERT_TRUE(search);
    click_node(win, *search);
    type_text(win, "autoplay", 30);
    ASSERT_TRUE(wait_node_where(
        dump,
        [](const nlohmann::json& n) {
            return n.value("role", "") == "list_item" && n.value("name", "") == "Autoplay" &&
                   !n.value("value", "").empty();
        },
        10s));
    keys(win, "Return");
    // The figure's strip: its first caption names the interval in force.
    ASSERT_TRUE(find_node(dump, "text",
                          "Autoplay starts: a move every 1.0 s, and the Autoplay button stays lit.",
                          false, 20s))
        << read_text(log);
    plays_and_holds(win, dump, 290, "autoplay");
    keys(win, "ctrl+q");
    EXPECT_EQ(prog.wait(20s), 0) << read_text(log);
}

TEST_F(WindowE2e, TheUndoPagesFigurePlaysItsEditsAndNoFigureIsLeftToCome) {
    ProgramOnRecord run(dir_, SMALL_RECORD);
    const fs::path& log = run.log;
    const fs::path& dump = run.dump;
    DumpingProgram& prog = run.prog;
    const std::string& win = run.win;
    ASSERT_FALSE(win.empty()) << read_text(log);

    ASSERT_TRUE(open_help_by_search(win, dump, "undo and redo", "Undo and redo")) << read_text(log);
    ASSERT_TRUE(find_node(dump, "text",
                          "Each change is a step: here a move is played, then a mark placed.",
                          false, 20s))
        << read_text(log);
    EXPECT_EQ(read_text(dump).find("later version"), std::string::npos);
    plays_and_holds(win, dump, 260, "undo");
    keys(win, "ctrl+q");
    EXPECT_EQ(prog.wait(20s), 0) << read_text(log);
}

}  // namespace
