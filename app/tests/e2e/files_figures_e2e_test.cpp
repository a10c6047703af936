// The Files chapter's figures in the real program on the virtual display: the pages on opening a
// game and on games from a server, each opened from the help search, play their figure (the
// picture changes from the first step to a later one) and no figure on them says it comes in a
// later version.
#include "e2e/support.h"

namespace {
using namespace moriv_e2e;

// What one page's run looks for: the search words, the page's entry in the search's list, a
// piece of its figure's first caption and of its second.
struct FigurePage {
    const char* search;
    const char* entry;
    const char* first_caption;
    const char* second_caption;
    const char* shot;
    int width = 500;  // how much of the figure, from its left, the picture change is read over
};

void page_plays_its_figure(const fs::path& dir, const FigurePage& page) {
    ProgramOnRecord run(dir, SMALL_RECORD);
    const fs::path& log = run.log;
    const fs::path& dump = run.dump;
    const std::string& win = run.win;
    ASSERT_FALSE(win.empty()) << read_text(log);

    ASSERT_TRUE(open_help_by_search(win, dump, page.search, page.entry)) << read_text(log);
    // The steps follow the program's own clock: the test waits for the captions.
    ASSERT_TRUE(find_node(dump, "text", page.first_caption, false, 10s)) << read_text(dump);
    EXPECT_EQ(read_text(dump).find("later version"), std::string::npos);
    const auto pause = dump_steady(dump, "button", "Pause");
    ASSERT_TRUE(pause);
    const std::string before = std::string(page.shot) + "_before";
    const std::string later = std::string(page.shot) + "_later";
    screenshot(before);
    ASSERT_TRUE(find_node(dump, "text", page.second_caption, false, 30s));
    drawn(win, 300ms);
    screenshot(later);

    // Over the figure, above its strip, the picture has changed.
    EXPECT_GT(figure_pixels_changed(before, later, *pause, 220, page.width), 200);

    keys(win, "ctrl+q");
    EXPECT_EQ(run.prog.wait(20s), 0) << read_text(log);
}

TEST_F(WindowE2e, TheServersPagePlaysItsOpenFromServerFigure) {
    page_plays_its_figure(dir_, {"games from a server", "Games from a server",
                                 "under the list on the left starts a new player",
                                 "Pick the server the player plays on", "files_servers"});
}

TEST_F(WindowE2e, TheOpeningPagePlaysHowAGameComesIn) {
    page_plays_its_figure(
        dir_, {"opening a game", "Opening a game", "Drop a game file on the window to open it",
               "shows the file browser", "files_opening", 620});
}

}  // namespace
