// The editing chapter's Undo and redo page in the real program on the virtual display: its
// figure plays (its picture changes from one step to the next, the board and the Tree with it)
// and the page says nothing of a figure to come.
#include "e2e/support.h"

namespace {
using namespace moriv_e2e;

// The share of sampled pixels of the rectangle that differ between two pictures.
double share_changed(const Screen& a, const Screen& b, int x0, int y0, int x1, int y1) {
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
    ASSERT_TRUE(wait_node_where(
        dump,
        [](const nlohmann::json& n) {
            return n.value("role", "") == "list_item" && n.value("name", "") == "Undo and redo" &&
                   !n.value("value", "").empty();
        },
        10s));
    keys(win, "Return");
    ASSERT_TRUE(find_node(dump, "text",
                          "Each change is a step: here a move is played, then a mark placed.",
                          false, 20s))
        << read_text(log);
    EXPECT_EQ(read_text(dump).find("later version"), std::string::npos);

    const auto pause = dump_steady(dump, "button", "Pause");
    ASSERT_TRUE(pause);
    const auto& b = (*pause)["bounds"];
    const int left = static_cast<int>(b[0].get<float>());
    const int bottom = static_cast<int>(b[1].get<float>()) - 4;
    const int top = bottom - 260;
    const int right = left + 600;
    move_pointer(win, 4, 1000);
    settle(win, 6, 500ms);
    const auto step_shown = [](const nlohmann::json& n) {
        return n.value("role", "") == "list_item" && n.value("selected", false) &&
               n.value("name", "").rfind("Step ", 0) == 0;
    };
    const auto first = wait_node_where(dump, step_shown, 5s);
    ASSERT_TRUE(first);
    screenshot("undo_figure_1");
    const std::string was = first->value("name", "");
    ASSERT_TRUE(wait_node_where(
        dump, [&](const nlohmann::json& n) { return step_shown(n) && n.value("name", "") != was; },
        20s));
    drawn(win, 300ms);
    screenshot("undo_figure_2");
    EXPECT_GT(
        share_changed(load_screen(screenshot_path("undo_figure_1")),
                      load_screen(screenshot_path("undo_figure_2")), left, top, right, bottom),
        0.002);
    keys(win, "ctrl+q");
    EXPECT_EQ(prog.wait(20s), 0) << read_text(log);
}

}  // namespace
