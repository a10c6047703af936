// The chapters' figures in the real program on the virtual display: the Autoplay page's figure,
// the window tour on the first page and the Undo and redo page's edits play (the picture
// changes from one step to the next) and stand still while the pointer rests on them.
#include "e2e/support.h"

namespace {
using namespace moriv_e2e;

// The share of sampled pixels of the rectangle that differ between two pictures.
double changed_share(const Screen& a, const Screen& b, int x0, int y0, int x1, int y1) {
    int changed = 0;
    int total = 0;
    for (int y = std::max(y0, 0); y < std::min(y1, a.height); y += 3) {
        for (int x = std::max(x0, 0); x < std::min(x1, a.width); x += 3) {
            ++total;
            changed += !near(a.at(x, y), b.at(x, y), 8);
        }
    }
    return total == 0 ? 0.0 : static_cast<double>(changed) / total;
}

// The figure over the page's first play strip, `height` high: a step later its picture is
// another; with the pointer on it, it stands however long the reader looks.
void plays_and_holds(const std::string& win,
                     const fs::path& dump,
                     int height,
                     const std::string& name) {
    const auto pause = dump_steady(dump, "button", "Pause");
    ASSERT_TRUE(pause);
    // The figure's frame lies over its strip, 4 above the strip's row.
    const auto& b = (*pause)["bounds"];
    const int left = static_cast<int>(b[0].get<float>());
    const int bottom = static_cast<int>(b[1].get<float>()) - 4;
    const int top = bottom - height;
    const int right = left + 400;

    // The pointer off the figure, where the page does not reach.
    move_pointer(win, 4, 1000);
    settle(win, 6, 500ms);
    const auto step_shown = [&](const nlohmann::json& n) {
        return n.value("role", "") == "list_item" && n.value("selected", false) &&
               n.value("name", "").rfind("Step ", 0) == 0;
    };
    const auto first = wait_node_where(dump, step_shown, 5s);
    ASSERT_TRUE(first);
    screenshot(name + "_playing_1");
    // The next step, 3.2 s of the figure's clock on: its dot is the one selected.
    const std::string was = first->value("name", "");
    ASSERT_TRUE(wait_node_where(
        dump, [&](const nlohmann::json& n) { return step_shown(n) && n.value("name", "") != was; },
        20s));
    drawn(win, 300ms);
    screenshot(name + "_playing_2");
    EXPECT_GT(
        changed_share(load_screen(screenshot_path(name + "_playing_1")),
                      load_screen(screenshot_path(name + "_playing_2")), left, top, right, bottom),
        0.002);

    move_pointer(win, left + 120, top + 100);
    settle(win, 6, 500ms);
    screenshot(name + "_held_1");
    std::this_thread::sleep_for(1600ms);
    drawn(win, 300ms);
    screenshot(name + "_held_2");
    EXPECT_EQ(
        changed_share(load_screen(screenshot_path(name + "_held_1")),
                      load_screen(screenshot_path(name + "_held_2")), left, top, right, bottom),
        0.0);
}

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

    keys(win, "F1");
    ASSERT_TRUE(dump_node(dump, "window", "Moriv.AI Help")) << read_text(log);
    const auto search = dump_steady(dump, "text_input", "Search the help");
    ASSERT_TRUE(search);
    click_node(win, *search);
    type_text(win, "undo and redo", 30);
    ASSERT_TRUE(dump_steady(dump, "list_item", "Undo and redo"));
    keys(win, "Return");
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
