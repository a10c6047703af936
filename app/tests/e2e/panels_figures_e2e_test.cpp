// The Panels chapter's figures in the real program on the virtual display: the Tree panel's
// page, opened from the help search, plays its story of the tree's gestures (the picture
// changes from one step to the next); the Comment, SGF Properties and Game Info pages run
// their real panels on records of their own; the Engine Stats page's grid ticks on its
// invented engine; and no figure on these pages, nor on the Tools, Board and Darodavuz
// pages, says it comes in a later version.
#include "e2e/support.h"

namespace {
using namespace moriv_e2e;

TEST_F(WindowE2e, TheTreePanelPagePlaysItsStoryAndHasEveryFigure) {
    ProgramOnRecord run(dir_, SMALL_RECORD);
    const fs::path& log = run.log;
    const fs::path& dump = run.dump;
    DumpingProgram& prog = run.prog;
    const std::string& win = run.win;
    ASSERT_FALSE(win.empty()) << read_text(log);

    ASSERT_TRUE(open_help_by_search(win, dump, "tree panel", "Tree panel")) << read_text(log);
    ASSERT_TRUE(find_node(dump, "button", "Reset example", false, 10s)) << read_text(dump);
    EXPECT_EQ(read_text(dump).find("later version"), std::string::npos);

    // The story's strip scrolled into view: the story runs only where the reader sees it, and
    // its steps follow the program's clock, so the test waits for the captions, not for a time.
    const auto pause = node_in_view(win, dump, [](const nlohmann::json& n) {
        return n.value("role", "") == "button" && n.value("name", "") == "Pause";
    });
    ASSERT_TRUE(pause) << read_text(dump);
    move_pointer(win, 4, 1000);
    settle(win, 6, 500ms);
    ASSERT_TRUE(find_node(dump, "text", "Press on a disc and drag along the tree", false, 20s));
    drawn(win, 300ms);
    screenshot("panels_tree_story_drag");
    ASSERT_TRUE(find_node(dump, "text", "Click a disc below the main line", false, 30s));
    drawn(win, 300ms);
    screenshot("panels_tree_story_variation");

    // Over the figure, above its strip, the picture has changed.
    EXPECT_GT(figure_pixels_changed("panels_tree_story_drag", "panels_tree_story_variation", *pause,
                                    280, 500),
              200);

    keys(win, "ctrl+q");
    EXPECT_EQ(prog.wait(20s), 0) << read_text(log);
}

TEST_F(WindowE2e, TheCommentPropertiesAndGameInfoPagesRunTheirRealPanels) {
    ProgramOnRecord run(dir_, SMALL_RECORD);
    const fs::path& log = run.log;
    const fs::path& dump = run.dump;
    DumpingProgram& prog = run.prog;
    const std::string& win = run.win;
    ASSERT_FALSE(win.empty()) << read_text(log);
    const auto later = [&] {
        return read_text(dump).find("later version");
    };

    // The note of the sample's move 15 takes what is typed into it.
    ASSERT_TRUE(open_help_by_search(win, dump, "comment panel", "Comment panel")) << read_text(log);
    const auto note = node_in_view(win, dump, [](const nlohmann::json& n) {
        return n.value("role", "") == "text_input" &&
               n.value("value", "").find("lost the lead") != std::string::npos;
    });
    ASSERT_TRUE(note) << read_text(dump);
    EXPECT_EQ(later(), std::string::npos);
    click_node(win, *note);
    type_text(win, " Good shape", 30);
    ASSERT_TRUE(find_node(dump, "text_input", "lost the lead. Good shape", true, 10s))
        << read_text(dump);
    drawn(win, 300ms);
    screenshot("panels_comment_typed");

    // The properties of the start of the game, one button away.
    ASSERT_TRUE(open_help_by_search(win, dump, "properties panel", "SGF Properties panel", false))
        << read_text(log);
    const auto start = node_in_view(win, dump, [](const nlohmann::json& n) {
        return n.value("role", "") == "button" && n.value("name", "") == "The start of the game";
    });
    ASSERT_TRUE(start) << read_text(dump);
    EXPECT_EQ(later(), std::string::npos);
    click_node(win, *start);
    ASSERT_TRUE(wait_node_where(
        dump,
        [](const nlohmann::json& n) {
            return n.value("name", "") == "The start of the game" && n.value("toggled", false);
        },
        10s))
        << read_text(dump);
    drawn(win, 300ms);
    screenshot("panels_properties_root");

    // The form shows the example's own record.
    ASSERT_TRUE(open_help_by_search(win, dump, "game info panel", "Game Info panel", false))
        << read_text(log);
    const auto event = node_in_view(win, dump, [](const nlohmann::json& n) {
        return n.value("role", "") == "text_input" && n.value("name", "") == "Event" &&
               n.value("value", "") == "Autumn club league, round 3";
    });
    ASSERT_TRUE(event) << read_text(dump);
    EXPECT_EQ(later(), std::string::npos);
    screenshot("panels_game_info");

    keys(win, "ctrl+q");
    EXPECT_EQ(prog.wait(20s), 0) << read_text(log);
}

TEST_F(WindowE2e, TheEngineStatsPageTicksAndTheLivePanelPagesHaveEveryFigure) {
    ProgramOnRecord run(dir_, SMALL_RECORD);
    const fs::path& log = run.log;
    const fs::path& dump = run.dump;
    const std::string& win = run.win;
    ASSERT_FALSE(win.empty()) << read_text(log);

    ASSERT_TRUE(open_help_by_search(win, dump, "engine stats panel", "Engine Stats panel"))
        << read_text(log);
    const auto caption = find_node(dump, "text", "The real Engine Stats grid", false, 10s);
    ASSERT_TRUE(caption) << read_text(dump);
    EXPECT_EQ(read_text(dump).find("later version"), std::string::npos);
    // Not a steady node: the count moves four times a second.
    const auto total = dump_node(dump, "cell", "Total");
    ASSERT_TRUE(total) << read_text(dump);
    drawn(win, 300ms);
    screenshot("panels_engine_stats_before");
    // A later sample, waited for in the grid itself: the report count has moved on.
    const std::string reports = total->value("value", "");
    ASSERT_TRUE(wait_node_where(
        dump,
        [&](const nlohmann::json& n) {
            return n.value("role", "") == "cell" && n.value("name", "") == "Total" &&
                   n.value("value", "") != reports;
        },
        10s));
    // Over the grid, above its caption, the rates and their lines have moved: looked at again
    // until a drawn frame shows it, the caption found where the settled page holds it. The
    // caption goes on past these words, so it is found by them, not by its whole name.
    int changed = 0;
    for (int look = 0; look < 10 && changed <= 20; ++look) {
        drawn(win, 300ms);
        screenshot("panels_engine_stats_later");
        const auto settled = steady_node(
            [&] { return find_node(dump, "text", "The real Engine Stats grid", false, 1s); }, 20s,
            &dump);
        changed = figure_pixels_changed("panels_engine_stats_before", "panels_engine_stats_later",
                                        settled ? *settled : *caption, 300, 500);
    }
    EXPECT_GT(changed, 20);

    const struct {
        const char* query;
        const char* entry;
        const char* caption;
    } pages[] = {
        {"tools panel", "Tools panel", "The real shelf"},
        {"board panel", "Board panel", "A board you can try"},
        {"darodavuz panels", "Darodavuz panels", "The graph of the engine's lines"},
    };

    for (const auto& page : pages) {
        SCOPED_TRACE(page.entry);
        ASSERT_TRUE(open_help_by_search(win, dump, page.query, page.entry, false))
            << read_text(log);
        ASSERT_TRUE(find_node(dump, "text", page.caption, false, 10s)) << read_text(dump);
        EXPECT_EQ(read_text(dump).find("later version"), std::string::npos);
    }

    keys(win, "ctrl+q");
    EXPECT_EQ(run.prog.wait(20s), 0) << read_text(log);
}

}  // namespace
