// The Files chapter's figures in the real program on the virtual display: the page on games
// from a server, opened from the help search, plays its figure (the picture changes from the
// first step to a later one) and no figure on it says it comes in a later version.
#include "e2e/support.h"

namespace {
using namespace moriv_e2e;

TEST_F(WindowE2e, TheServersPagePlaysItsOpenFromServerFigure) {
    ProgramOnRecord run(dir_, SMALL_RECORD);
    const fs::path& log = run.log;
    const fs::path& dump = run.dump;
    const std::string& win = run.win;
    ASSERT_FALSE(win.empty()) << read_text(log);

    ASSERT_TRUE(open_help_by_search(win, dump, "games from a server", "Games from a server"))
        << read_text(log);
    // The steps follow the program's own clock: the test waits for the captions.
    ASSERT_TRUE(
        find_node(dump, "text", "under the list on the left starts a new player", false, 10s))
        << read_text(dump);
    EXPECT_EQ(read_text(dump).find("later version"), std::string::npos);
    const auto pause = dump_steady(dump, "button", "Pause");
    ASSERT_TRUE(pause);
    screenshot("files_servers_before");
    ASSERT_TRUE(find_node(dump, "text", "Pick the server the player plays on", false, 30s));
    drawn(win, 300ms);
    screenshot("files_servers_later");

    // Over the figure, above its strip, the picture has changed.
    EXPECT_GT(figure_pixels_changed("files_servers_before", "files_servers_later", *pause), 200);

    keys(win, "ctrl+q");
    EXPECT_EQ(run.prog.wait(20s), 0) << read_text(log);
}

}  // namespace
