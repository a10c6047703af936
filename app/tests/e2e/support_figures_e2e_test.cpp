// The support chapter's figures in the real program on the virtual display: the Keyboard
// shortcuts page, opened from the help search, shows the presets side by side and plays the
// typing figure with the reader's own keys (its picture changes from one step to the next and
// stands still under the pointer), and no figure on the chapter's pages says it comes later.
#include "e2e/figure_play.h"
#include "e2e/support.h"

namespace {
using namespace moriv_e2e;

// Opens the page titled `title` among those the search lists for `words` (by a click on it:
// the first listed is not always the one, as other chapters' figure captions are searched too).
void open_by_search(const std::string& win,
                    const fs::path& dump,
                    const std::string& words,
                    const std::string& title) {
    const auto field = dump_steady(dump, "text_input", "Search the help");
    ASSERT_TRUE(field);
    click_node(win, *field);
    keys(win, "ctrl+a BackSpace");
    type_text(win, words, 30);
    const auto item = wait_node_where(
        dump,
        [&](const nlohmann::json& n) {
            return n.value("role", "") == "list_item" && n.value("name", "") == title &&
                   !n.value("value", "").empty() && n.contains("bounds");
        },
        10s);
    ASSERT_TRUE(item) << title;
    click_node(win, *item);
}

TEST_F(WindowE2e, TheShortcutsPagePlaysTheTypingFigureAndNoSupportFigureIsLeftToCome) {
    ProgramOnRecord run(dir_, SMALL_RECORD);
    const fs::path& log = run.log;
    const fs::path& dump = run.dump;
    DumpingProgram& prog = run.prog;
    const std::string& win = run.win;
    ASSERT_FALSE(win.empty()) << read_text(log);

    keys(win, "F1");
    ASSERT_TRUE(dump_node(dump, "window", "Moriv.AI Help")) << read_text(log);
    open_by_search(win, dump, "keyboard shortcuts", "Keyboard shortcuts");
    // The presets side by side, scrolled into view: three of them chosen.
    const auto chip = node_in_view(win, dump, [](const nlohmann::json& n) {
        return n.value("role", "") == "list_item" && n.value("name", "") == "CGoban 3" &&
               n.value("selected", false) && n.contains("bounds");
    });
    ASSERT_TRUE(chip) << read_text(log);
    EXPECT_EQ(read_text(dump).find("later version"), std::string::npos);
    // The typing figure's strip, scrolled into view: the clock runs only while it is shown.
    const auto strip = node_in_view(win, dump, [](const nlohmann::json& n) {
        return n.value("role", "") == "button" && n.value("name", "") == "Pause" &&
               n.contains("bounds");
    });
    ASSERT_TRUE(strip) << read_text(dump);
    plays_and_holds(win, dump, 190, "support_typing");

    // The chapter's other pages with figures: none is left to come.
    const struct {
        const char* words;
        const char* title;
        const char* paragraph;
    } pages[] = {
        {"reporting a bug", "Reporting a bug", "The example is a copy of the window"},
        {"the log", "The log", "Each line has its time in UTC"},
        {"helping translate", "Helping translate", "The example is a copy of the window with its"},
    };

    for (const auto& [words, title, paragraph] : pages) {
        open_by_search(win, dump, words, title);
        ASSERT_TRUE(find_node(dump, "text", paragraph, false, 20s)) << title;
        // A page draws every block in each frame, its figures with its paragraphs: a whole frame
        // after the one that showed the paragraph has the page as it stays.
        next_frame(win, 500ms);
        EXPECT_EQ(read_text(dump).find("later version"), std::string::npos) << title;
    }

    keys(win, "ctrl+q");
    EXPECT_EQ(prog.wait(20s), 0) << read_text(log);
}

}  // namespace
