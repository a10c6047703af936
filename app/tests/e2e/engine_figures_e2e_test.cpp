// The Engine chapter's figures in the real program on the virtual display: the page on choosing
// an engine, in a program with a download server, plays its install figure (the picture changes
// from one step to a later one), and
// none of the chapter's pages with figures keeps a figure that says it comes in a later version.
#include "e2e/support.h"

namespace {
using namespace moriv_e2e;

TEST_F(WindowE2e, TheEnginePagesDrawTheirFiguresAndTheInstallFigurePlays) {
    // The install figure shows what a download does: the page has it only where there is a
    // server to download from. Nothing listens at this one; the figure downloads nothing.
    const WithVariable server("MORIV_DOWNLOAD_SERVER", "http://127.0.0.1:9");
    ProgramOnRecord run(dir_, SMALL_RECORD);
    const fs::path& log = run.log;
    const fs::path& dump = run.dump;
    DumpingProgram& prog = run.prog;
    const std::string& win = run.win;
    ASSERT_FALSE(win.empty()) << read_text(log);

    keys(win, "F1");
    ASSERT_TRUE(dump_node(dump, "window", "Moriv.AI Help")) << read_text(log);
    // Each page by its title from the help search, and a thing its figure shows.
    const auto open_page = [&](const std::string& typed, const std::string& title) {
        const auto field = dump_steady(dump, "text_input", "Search the help");
        ASSERT_TRUE(field);
        click_node(win, *field);
        keys(win, "ctrl+a BackSpace");
        type_text(win, typed, 30);
        ASSERT_TRUE(dump_steady(dump, "list_item", title)) << title;
        keys(win, "Return");
    };

    const struct {
        const char* typed;
        const char* title;
        const char* role;
        const char* shown;
    } pages[] = {
        {"choosing a model", "Choosing a model", "button", "Use selected model"},
        {"katago options", "KataGo options", "text", "cpuctExploration"},
        {"the engine log", "The engine log", "button", "Copy all"},
        {"troubleshooting", "Troubleshooting", "button", "Try again"},
    };

    for (const auto& p : pages) {
        SCOPED_TRACE(p.title);
        open_page(p.typed, p.title);
        ASSERT_TRUE(find_node(dump, p.role, p.shown, false, 10s)) << read_text(dump);
        EXPECT_EQ(read_text(dump).find("later version"), std::string::npos);
    }

    open_page("choosing an engine", "Choosing an engine");
    // The figure runs only while it is in view: the page is turned to it as a reader would.
    const auto pause = node_in_view(
        win, dump,
        [](const nlohmann::json& n) {
            return n.value("role", "") == "button" && n.value("name", "") == "Pause";
        },
        0.7F, 24);
    ASSERT_TRUE(pause) << read_text(dump);
    // The pointer off the figure, which stands still under it.
    move_pointer(win, 4, 600);
    EXPECT_EQ(read_text(dump).find("later version"), std::string::npos);
    // The install figure's first step, then the next one: the steps follow the program's own
    // clock, so the test waits for the caption rather than for a time.
    ASSERT_TRUE(find_node(dump, "text", "The download of the new KataGo build starts", false, 10s))
        << read_text(dump);
    screenshot("engine_install_before");
    ASSERT_TRUE(find_node(dump, "text", "Then the model KataGo thinks with downloads", false, 30s));
    drawn(win, 300ms);
    screenshot("engine_install_later");

    // Over the figure, above its strip, the picture has changed.
    EXPECT_GT(
        figure_pixels_changed("engine_install_before", "engine_install_later", *pause, 170, 600),
        100);

    keys(win, "ctrl+q");
    EXPECT_EQ(prog.wait(20s), 0) << read_text(log);
}

}  // namespace
