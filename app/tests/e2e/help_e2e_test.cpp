// The help window in the real program on the virtual display: F1 opens it at its contents, a
// page found by the search shows its chapter, title and headings (Updates as this build has
// them), Back returns, the first page of Files and servers draws its figure with no frame
// saying it comes later, and F1 closes it without stepping the board; Help on This Panel in an
// area's menu opens the page of that area's panel, and Back returns to the page before; the
// candidates page reads as written, with the reader's key as a chip and no markup; the Saving
// page draws the reader's own key for Save as a chip, follows a rebinding in Settings ›
// Shortcuts, and the search finds a word that only a page's body holds and marks it on the page
// it opens; the Tree panel's page draws its two swatches, Troubleshooting lists the problems
// this build can meet, and Choosing an engine says how this build gets its first engine.
#include "moriv/engine/catalog.h"

#include "e2e/figure_play.h"
#include "e2e/support.h"
#include "engine_setup/state.h"

namespace {
using namespace moriv_e2e;

// Whether the contents list the page as the one shown, within ten seconds.
bool page_shown(const fs::path& dump, const std::string& title) {
    return wait_node_where(
               dump,
               [&](const nlohmann::json& n) {
                   return n.value("role", "") == "list_item" && n.value("name", "") == title &&
                          n.value("selected", false);
               },
               10s)
        .has_value();
}

// A right click in the middle of the node (its area menu opens there).
void right_click(const std::string& window, const nlohmann::json& node) {
    const auto& b = node["bounds"];
    click_at(window, static_cast<int>(b[0].get<float>() + b[2].get<float>() / 2),
             static_cast<int>(b[1].get<float>() + b[3].get<float>() / 2), 3);
}

// Help on This Panel from the area's right-click menu.
void help_on_this_panel(const std::string& window, const fs::path& dump, const std::string& area) {
    const auto node = dump_steady(dump, "area", area);
    ASSERT_TRUE(node) << area;
    right_click(window, *node);
    const auto item = dump_steady(dump, "menu_item", "Help on This Panel");
    ASSERT_TRUE(item) << area;
    click_node(window, *item);
}

// The page the search lists first for the words, opened with Enter; the field is emptied after.
void open_by_search(const std::string& window, const fs::path& dump, const std::string& words) {
    const auto field = dump_steady(dump, "text_input", "Search the help");
    ASSERT_TRUE(field);
    click_node(window, *field);
    keys(window, "ctrl+a");
    type_text(window, words, 30);
    next_frame(window, 300ms);
    keys(window, "Return");
    // The field emptied again, the contents list the chapters once more.
    next_frame(window, 300ms);
    click_node(window, *field);
    keys(window, "ctrl+a BackSpace");
}

// The chip of a key, which the command table records as a text node named by the chord.
std::optional<nlohmann::json> chip_in_view(const std::string& win,
                                           const fs::path& dump,
                                           const std::string& chord) {
    return node_in_view(win, dump, [&](const nlohmann::json& n) {
        return n.value("role", "") == "text" && n.value("name", "") == chord;
    });
}

// Whether a node's text holds one of the help markup's four marks.
bool holds_mark(const nlohmann::json& n) {
    const std::string name = n.value("name", "");
    for (const char* mark : {"\uE000", "\uE001", "\uE002", "\uE003"}) {
        if (name.find(mark) != std::string::npos)
            return true;
    }
    return false;
}

// Whether the key's chip is filled, evenly, with a colour apart from the page beside it.
void expect_chip(const Screen& screen, const nlohmann::json& chip) {
    const auto& b = chip["bounds"];
    const int x = static_cast<int>(b[0].get<float>());
    const int y = static_cast<int>(b[1].get<float>() + b[3].get<float>() / 2);
    const auto fill = screen.at(x + 2, y);
    const auto page = screen.at(x - 4, y);
    EXPECT_FALSE(near(fill, page, 4)) << text_of(fill) << " beside " << text_of(page);
    EXPECT_TRUE(near(fill, screen.at(x + 3, y + 1), 4)) << "the chip is filled evenly";
}

TEST_F(WindowE2e, F1OpensTheHelpAtItsContentsAndClosesItWithoutSteppingTheBoard) {
    ProgramOnRecord run(dir_, SMALL_RECORD);
    const fs::path& log = run.log;
    const fs::path& dump = run.dump;
    DumpingProgram& prog = run.prog;
    const std::string& win = run.win;
    ASSERT_FALSE(win.empty()) << read_text(log);
    ASSERT_TRUE(find_node(dump, "board", "9×9 board, move 3", true));
    screenshot("help_before");

    keys(win, "F1");
    const auto help = dump_node(dump, "window", "Moriv.AI Help");
    ASSERT_TRUE(help) << read_text(log);
    // The contents: all twelve chapters, Welcome shown.
    for (const char* chapter :
         {"Getting started", "Customizing your layout", "The board", "Moving through a game",
          "Analysis", "Reading the review", "Panels", "Editing a game", "Files and servers",
          "Settings", "Engine and model", "Help and feedback"}) {
        EXPECT_TRUE(dump_node(dump, "group", chapter, 2s)) << chapter;
    }
    EXPECT_TRUE(dump_node(dump, "text", "Welcome to Moriv.AI"));
    // The first page is written: its lead and its first heading show.
    EXPECT_TRUE(find_node(dump, "text", "Moriv.AI reviews your Go games with KataGo.", false, 5s));
    EXPECT_TRUE(dump_node(dump, "text", "The window", 5s));
    drawn(win, 300ms);
    screenshot("help_open");
    {
        // The window, centred, covers the middle of the screen with its own picture.
        const Screen before = load_screen(screenshot_path("help_before"));
        const Screen after = load_screen(screenshot_path("help_open"));
        ASSERT_EQ(before.width, after.width);
        const int w = after.width / 2;
        const int h = after.height / 2;
        const int x0 = after.width / 4;
        const int y0 = after.height / 4;
        int changed = 0;
        int total = 0;
        for (int y = y0; y < y0 + h && y < after.height; y += 4) {
            for (int x = x0; x < x0 + w && x < after.width; x += 4) {
                ++total;
                changed += !near(before.at(x, y), after.at(x, y), 8);
            }
        }
        EXPECT_GT(changed * 2, total) << changed << " of " << total;
    }

    // A page found by the search: its chapter, its title and its headings.
    ASSERT_NO_FATAL_FAILURE(open_by_search(win, dump, "updates"));
    ASSERT_TRUE(page_shown(dump, "Updates"));
    EXPECT_TRUE(dump_node(dump, "text", "Engine and model", 5s));
    // With a download server the page describes the strip's rows; without one it says what
    // that means, and describes no strip of updates nor a daily check.
    if (moriv::engine::install::download_server()) {
        for (const char* heading : {"Engine and model updates", "Updating Moriv.AI"})
            EXPECT_TRUE(dump_node(dump, "text", heading, 5s)) << heading;
    } else {
        EXPECT_TRUE(find_node(dump, "text", "This build has no download server", false, 5s))
            << read_text(dump);
        for (const char* heading : {"Engine and model updates", "Updating Moriv.AI"})
            EXPECT_EQ(read_text(dump).find(heading), std::string::npos) << heading;
        EXPECT_EQ(read_text(dump).find("Once a day"), std::string::npos);
    }
    screenshot("help_updates");
    const auto back = dump_steady(dump, "button", "Back");
    ASSERT_TRUE(back);
    EXPECT_FALSE(back->value("disabled", true));
    click_node(win, *back);
    EXPECT_TRUE(page_shown(dump, "Welcome to Moriv.AI"));

    // The first page of Files and servers: its figure is drawn, and no frame on it says the
    // figure comes in a later version.
    ASSERT_NO_FATAL_FAILURE(open_by_search(win, dump, "opening a game"));
    ASSERT_TRUE(page_shown(dump, "Opening a game"));
    drawn(win, 300ms);
    EXPECT_EQ(read_text(dump).find("later version"), std::string::npos);
    screenshot("help_opening_a_game");

    // F1 again closes the window; the board never stepped.
    keys(win, "F1");
    EXPECT_TRUE(window_gone(dump, "Moriv.AI Help")) << read_text(log);
    EXPECT_TRUE(find_node(dump, "board", "9×9 board, move 3", true, 5s));
    keys(win, "ctrl+q");
    EXPECT_EQ(prog.wait(20s), 0) << read_text(log);
}

TEST_F(WindowE2e, HelpOnThisPanelOpensThePageOfTheAreasPanelAndBackReturns) {
    ProgramOnRecord run(dir_, SMALL_RECORD);
    const fs::path& log = run.log;
    const fs::path& dump = run.dump;
    DumpingProgram& prog = run.prog;
    const std::string& win = run.win;
    ASSERT_FALSE(win.empty()) << read_text(log);

    ASSERT_NO_FATAL_FAILURE(help_on_this_panel(win, dump, "Board area"));
    ASSERT_TRUE(dump_node(dump, "window", "Moriv.AI Help")) << read_text(log);
    EXPECT_TRUE(page_shown(dump, "Board panel"));

    // Closed (the window covers the other areas), then another area's menu: that panel's
    // page; Back goes to the board's page again, which closing kept in the history.
    keys(win, "F1");
    ASSERT_TRUE(window_gone(dump, "Moriv.AI Help")) << read_text(log);
    ASSERT_NO_FATAL_FAILURE(help_on_this_panel(win, dump, "Tree area"));
    EXPECT_TRUE(page_shown(dump, "Tree panel"));
    auto back = dump_steady(dump, "button", "Back");
    ASSERT_TRUE(back);
    click_node(win, *back);
    EXPECT_TRUE(page_shown(dump, "Board panel"));

    // The Candidates area leads to its panel's page, and from there the board chapter's page
    // on the candidates reads as written: its headings and paragraphs, the Candidates key as a
    // chip, no markup and no missing message. Back returns to the panel's page.
    keys(win, "F1");
    ASSERT_TRUE(window_gone(dump, "Moriv.AI Help")) << read_text(log);
    ASSERT_NO_FATAL_FAILURE(help_on_this_panel(win, dump, "Candidates area"));
    EXPECT_TRUE(page_shown(dump, "Candidates panel"));
    ASSERT_NO_FATAL_FAILURE(open_by_search(win, dump, "candidate moves"));
    ASSERT_TRUE(page_shown(dump, "Candidate moves"));
    for (const char* heading : {"Reading a marker", "Choosing the figures", "Using the candidates"})
        EXPECT_TRUE(dump_node(dump, "text", heading, 5s)) << heading;
    const auto chip = chip_in_view(win, dump, "E");
    ASSERT_TRUE(chip);
    int paragraphs = 0;
    for (const auto& n : dump_nodes(dump)) {
        EXPECT_FALSE(holds_mark(n)) << n.dump();
        EXPECT_EQ(n.value("name", "").find("[help-"), std::string::npos) << n.dump();
        paragraphs += n.value("role", "") == "text" && n.value("name", "").size() > 80;
    }
    EXPECT_GE(paragraphs, 3);
    drawn(win, 300ms);
    screenshot("help_candidates");
    {
        const Screen screen = load_screen(screenshot_path("help_candidates"));
        ASSERT_GT(screen.width, 0);
        expect_chip(screen, *chip);
    }
    back = dump_steady(dump, "button", "Back");
    ASSERT_TRUE(back);
    click_node(win, *back);
    EXPECT_TRUE(page_shown(dump, "Candidates panel"));
    keys(win, "ctrl+q");
    EXPECT_EQ(prog.wait(20s), 0) << read_text(log);
}

TEST_F(WindowE2e, TheSavingPageNamesTheReadersKeyAndTheSearchFindsAWordOfABody) {
    ProgramOnRecord run(dir_, SMALL_RECORD);
    const fs::path& log = run.log;
    const fs::path& dump = run.dump;
    DumpingProgram& prog = run.prog;
    const std::string& win = run.win;
    ASSERT_FALSE(win.empty()) << read_text(log);
    ASSERT_TRUE(find_node(dump, "board", "9×9 board, move 3", true));

    // The search finds the page by its title; Enter opens it.
    ASSERT_TRUE(open_help_by_search(win, dump, "saving", "Saving")) << read_text(log);
    ASSERT_TRUE(page_shown(dump, "Saving"));
    for (const char* heading : {"Save, Save As and Save Without Analysis", "What a save writes",
                                "A save you can count on", "Unsaved edits and quitting"}) {
        EXPECT_TRUE(dump_node(dump, "text", heading, 5s)) << heading;
    }
    for (const auto& n : dump_nodes(dump)) {
        EXPECT_FALSE(holds_mark(n)) << n.dump();
        EXPECT_EQ(n.value("name", "").find("[help-"), std::string::npos) << n.dump();
    }

    // The command table draws Save's key as a chip: its fill differs from the page beside it.
    const auto chip = chip_in_view(win, dump, "Ctrl+S");
    ASSERT_TRUE(chip);
    drawn(win, 300ms);
    screenshot("help_saving");
    {
        const Screen screen = load_screen(screenshot_path("help_saving"));
        ASSERT_GT(screen.width, 0);
        expect_chip(screen, *chip);
    }

    // Save rebound in Settings › Shortcuts: the page names the new key.
    keys(win, "F1");
    ASSERT_TRUE(window_gone(dump, "Moriv.AI Help"));
    keys(win, "ctrl+comma");
    ASSERT_TRUE(dump_node(dump, "window", "Settings"));
    const auto tab = dump_steady(dump, "list_item", "Shortcuts");
    ASSERT_TRUE(tab);
    click_node(win, *tab);
    const auto search = dump_steady(dump, "text_input", "Type to search shortcuts");
    ASSERT_TRUE(search);
    click_node(win, *search);
    type_text(win, "save", 30);
    next_frame(win, 300ms);
    const auto row = dump_steady(dump, "row", "Save");
    ASSERT_TRUE(row);
    move_pointer(
        win, static_cast<int>((*row)["bounds"][0].get<float>() + 40),
        static_cast<int>((*row)["bounds"][1].get<float>() + (*row)["bounds"][3].get<float>() / 2));
    settle(win, POINTER_FRAMES, 300ms);
    // A loaded display may see the double click as two single ones: the row menu's Change
    // Shortcut… starts the same recording.
    const auto recording = [&](std::chrono::milliseconds limit) {
        return wait_node_where(
                   dump,
                   [](const nlohmann::json& n) {
                       return n.value("role", "") == "text" && n.value("name", "") == "chord" &&
                              n.value("value", "") == "Waiting for keys…";
                   },
                   limit)
            .has_value();
    };
    sh("xdotool click --repeat 2 --delay 150 --window " + win + " 1");
    if (!recording(3s)) {
        sh("xdotool click --window " + win + " 3");
        const auto change = dump_steady(dump, "menu_item", "Change Shortcut…");
        ASSERT_TRUE(change);
        click_node(win, *change);
        ASSERT_TRUE(recording(10s));
    }
    keys(win, "F9");
    ASSERT_TRUE(wait_node_where(
        dump,
        [](const nlohmann::json& n) {
            return n.value("role", "") == "text" && n.value("name", "") == "chord" &&
                   n.value("value", "") == "F9";
        },
        10s));
    keys(win, "Return");
    ASSERT_TRUE(dump_shows(dump, "row", "Save", "F9"));
    keys(win, "ctrl+comma");
    ASSERT_TRUE(window_gone(dump, "Settings"));

    keys(win, "F1");
    ASSERT_TRUE(page_shown(dump, "Saving"));
    EXPECT_TRUE(chip_in_view(win, dump, "F9"));
    EXPECT_FALSE(dump_node(dump, "text", "Ctrl+S", 1s));

    // A word of a body alone: the hit shows the word in its snippet, Enter opens the page with
    // the word marked.
    const auto again = dump_steady(dump, "text_input", "Search the help");
    ASSERT_TRUE(again);
    click_node(win, *again);
    keys(win, "ctrl+a");
    type_text(win, "clipboard", 30);
    const auto hit = wait_node_where(
        dump,
        [](const nlohmann::json& n) {
            std::string snippet = n.value("value", "");
            for (char& c : snippet)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            return n.value("role", "") == "list_item" &&
                   snippet.find("clipboard") != std::string::npos;
        },
        10s);
    ASSERT_TRUE(hit);
    const std::string title = hit->value("name", "");
    keys(win, "Return");
    ASSERT_TRUE(page_shown(dump, title));
    const auto marked = node_in_view(win, dump, [](const nlohmann::json& n) {
        return n.value("role", "") == "text" &&
               n.value("name", "").find("clipboard") != std::string::npos;
    });
    ASSERT_TRUE(marked);
    drawn(win, 300ms);
    screenshot("help_clipboard_hit");
    {
        // The search word's mark is a translucent yellow: some pixel of the text leans to it.
        const Screen screen = load_screen(screenshot_path("help_clipboard_hit"));
        const auto& b = (*marked)["bounds"];
        int yellow = 0;
        for (int y = static_cast<int>(b[1].get<float>());
             y < static_cast<int>(b[1].get<float>() + b[3].get<float>()) && y < screen.height;
             ++y) {
            for (int x = static_cast<int>(b[0].get<float>());
                 x < static_cast<int>(b[0].get<float>() + b[2].get<float>()) && x < screen.width;
                 ++x) {
                const auto c = screen.at(x, y);
                yellow += c[0] - c[2] > 40 && c[1] - c[2] > 25;
            }
        }
        EXPECT_GT(yellow, 20) << (*marked).dump();
    }
    keys(win, "ctrl+q");
    EXPECT_EQ(prog.wait(20s), 0) << read_text(log);
}

TEST_F(WindowE2e, TheTreePageDrawsItsSwatchesAndTheEnginePagesSayWhatThisBuildDoes) {
    ProgramOnRecord run(dir_, SMALL_RECORD);
    const fs::path& log = run.log;
    const fs::path& dump = run.dump;
    DumpingProgram& prog = run.prog;
    const std::string& win = run.win;
    ASSERT_FALSE(win.empty()) << read_text(log);

    // Help on This Panel from the Tree area: the tree's page, its note dot and frame drawn in
    // the tree's own colours left of their terms.
    const auto tree = dump_steady(dump, "area", "Tree area");
    ASSERT_TRUE(tree);
    right_click(win, *tree);
    const auto item = dump_steady(dump, "menu_item", "Help on This Panel");
    ASSERT_TRUE(item);
    click_node(win, *item);
    ASSERT_TRUE(page_shown(dump, "Tree panel")) << read_text(log);
    const std::pair<const char*, std::array<int, 3>> swatches[] = {{"Note dot", {120, 200, 255}},
                                                                   {"Frame", {240, 200, 60}}};
    for (const auto& [term, colour] : swatches) {
        SCOPED_TRACE(term);
        const auto node =
            node_in_view(win, dump, [term = std::string(term)](const nlohmann::json& n) {
                return n.value("role", "") == "text" && n.value("name", "") == term;
            });
        ASSERT_TRUE(node);
        const std::string shot = std::string("help_tree_") + (colour[0] == 120 ? "note" : "frame");
        drawn(win, 300ms);
        screenshot(shot);
        const Screen screen = load_screen(screenshot_path(shot));
        const auto& b = (*node)["bounds"];
        // The swatch's middle, 9 points left of the term.
        const auto dot = screen.at(static_cast<int>(b[0].get<float>()) - 9,
                                   static_cast<int>(b[1].get<float>() + b[3].get<float>() / 2));
        EXPECT_TRUE(near(dot, colour, 12)) << text_of(dot);
    }

    // F1 closes the help and opens it again; in the contents, the Engine and model chapter's
    // Troubleshooting lists its problems one after another: those of downloads only where the
    // program has a download server to fetch from.
    keys(win, "F1");
    ASSERT_TRUE(window_gone(dump, "Moriv.AI Help")) << read_text(log);
    keys(win, "F1");
    ASSERT_TRUE(dump_node(dump, "window", "Moriv.AI Help")) << read_text(log);
    const auto row = node_in_view(
        win, dump,
        [](const nlohmann::json& n) {
            return n.value("role", "") == "list_item" && n.value("name", "") == "Troubleshooting";
        },
        0.05F);
    ASSERT_TRUE(row);
    click_node(win, *row);
    ASSERT_TRUE(page_shown(dump, "Troubleshooting")) << read_text(log);
    EXPECT_TRUE(dump_node(dump, "text", "Engine and model", 5s));
    const bool downloads = moriv::engine::install::download_server().has_value();
    const bool bundled =
        moriv::app::engine_setup::installer_bundle_dir(fs::path(MORIV_PROGRAM)).has_value();
    for (const char* problem :
         {"No engine", "Engine failed", "The engine keeps restarting", "Tuning GPU (first run)",
          "Analysis is slow", "Out of memory", "AMD graphics card on Linux", "On a Mac",
          "Needs KataGo 1.18.2 or later"}) {
        EXPECT_TRUE(node_in_view(win, dump, [problem](const nlohmann::json& n) {
            return n.value("role", "") == "text" && n.value("name", "") == problem;
        })) << problem;
    }
    // They follow the last one, so a few turns of the wheel bring them into view if they
    // are on the page.
    for (const char* problem :
         {"Metered connection", "A download failed", "The catalog could not be fetched"}) {
        const bool shown =
            node_in_view(
                win, dump,
                [problem](const nlohmann::json& n) {
                    return n.value("role", "") == "text" && n.value("name", "") == problem;
                },
                0.7F, 4)
                .has_value();
        EXPECT_EQ(shown, downloads) << problem;
    }
    drawn(win, 300ms);
    screenshot("help_troubleshooting");

    // Choosing an engine: the first engine as this build sets it up, under its own heading.
    const auto choosing = node_in_view(
        win, dump,
        [](const nlohmann::json& n) {
            return n.value("role", "") == "list_item" &&
                   n.value("name", "") == "Choosing an engine";
        },
        0.05F);
    ASSERT_TRUE(choosing);
    click_node(win, *choosing);
    ASSERT_TRUE(page_shown(dump, "Choosing an engine")) << read_text(log);
    const char* const ours = bundled ? "The engine that comes with Moriv.AI" : "The first start";
    const char* const not_ours =
        bundled ? "The first start" : "The engine that comes with Moriv.AI";
    EXPECT_TRUE(node_in_view(win, dump, [ours](const nlohmann::json& n) {
        return n.value("role", "") == "text" && n.value("name", "") == ours;
    })) << ours;
    // The other heading would stand in the same place, laid out with it.
    EXPECT_FALSE(dump_node(dump, "text", not_ours, 1s)) << not_ours;
    drawn(win, 300ms);
    screenshot("help_choosing_engine");
    keys(win, "ctrl+q");
    EXPECT_EQ(prog.wait(20s), 0) << read_text(log);
}

}  // namespace
