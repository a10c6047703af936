// The real program's game tree menu on a virtual display: Promote to Main Line on a variation
// is written by Ctrl+S and taken back by Ctrl+Z; Cut, then Paste Branch Here, moves a branch;
// Delete Branch above the current node lands on the deleted branch's parent; the ring options
// and the orientation chosen in the menu are the area's own and come back after a restart.
// Discs and rows are found through the program's accessibility record.
#include "e2e/support.h"

namespace {
using namespace moriv_e2e;

// A menu's rows count only once the menu is placed (see `shown`).
const WidgetQuery ON_SCREEN{.parent_name = {}, .shown_only = true};

void click(const std::string& window, const Widget& w, int button = 1) {
    click_at(window, static_cast<int>(std::min(w.cx(), w.x + 20.0F)), static_cast<int>(w.cy()),
             button);
}

// Every value stored under the key anywhere in the document.
std::vector<nlohmann::json> values_of(const nlohmann::json& doc, const std::string& key) {
    std::vector<nlohmann::json> out;
    std::vector<const nlohmann::json*> work{&doc};
    while (!work.empty()) {
        const nlohmann::json* j = work.back();
        work.pop_back();
        if (j->is_object()) {
            for (auto it = j->begin(); it != j->end(); ++it) {
                if (it.key() == key)
                    out.push_back(it.value());
                work.push_back(&it.value());
            }
        } else if (j->is_array()) {
            for (const auto& e : *j)
                work.push_back(&e);
        }
    }
    return out;
}

// The record's moves: the main line runs root, 1 … 5, then W C6 and B K4; a variation of one
// move, W H3, hangs under move 5.
constexpr const char* MAIN_SIX = "Move 6 · W C6";
constexpr const char* VARIATION = "Move 6 · W H3";
constexpr const char* TREE = "Game tree";

class TreeMenuE2e : public BranchesE2e {
protected:
    // Opens the menu on a disc and chooses a row of it.
    void choose(const std::string& win, const std::string& disc, const std::string& row) {
        const Widget d = wait_for(dump_, "list_item", disc, ON_SCREEN);
        ASSERT_TRUE(d.found) << disc << "\n" << read_text(log_);
        click(win, d, 3);
        const Widget r = wait_steady(dump_, "menu_item", row, ON_SCREEN);
        ASSERT_TRUE(r.found) << row << "\n" << read_text(log_);
        click(win, r);
        ASSERT_TRUE(wait_until(
                        dump_, "list", TREE,
                        [&](const Widget&) {
                            return !widget_in(dump_, "menu_item", "Copy Branch", ON_SCREEN).found;
                        },
                        ON_SCREEN)
                        .found)
            << "the menu closes";
    }

    void quit(const std::string& win, Program& prog) {
        keys(win, "ctrl+q");
        EXPECT_EQ(prog.wait(20s), 0) << read_text(log_);
    }
};

TEST_F(TreeMenuE2e, PromoteToMainLineIsSavedAndUndoneAndCutThenPasteMovesABranch) {
    auto prog = start("promote.log");
    const std::string win = window_of(prog->pid());
    ASSERT_FALSE(win.empty());
    // Horizontal or vertical, the main line is where move 5 and its first child agree.
    const auto on_main_line = [&](const Widget& w) {
        const Widget five = widget_in(dump_, "list_item", "Move 5 · B F3", ON_SCREEN);
        return five.found && (w.y == five.y || w.x == five.x);
    };
    ASSERT_TRUE(wait_until(dump_, "list_item", MAIN_SIX, on_main_line, ON_SCREEN).found)
        << read_text(log_);
    ASSERT_FALSE(on_main_line(wait_for(dump_, "list_item", VARIATION, ON_SCREEN)));

    choose(win, VARIATION, "Promote to Main Line");
    // The promoted move takes the main line's row.
    EXPECT_TRUE(wait_until(dump_, "list_item", VARIATION, on_main_line, ON_SCREEN).found);
    screenshot("tree-menu-promoted");
    keys(win, "ctrl+s");
    ASSERT_TRUE(log_has(log_, "Saved " + record_.string())) << read_text(log_);
    EXPECT_EQ(tree_shape(read_text(record_)),
              "/1 B15,3/1 W3,15/1 B15,15/1 W3,3/1 B5,16/2 W7,16/0 W2,13/1 B9,15/0 ")
        << read_text(record_);

    keys(win, "ctrl+z");
    EXPECT_TRUE(wait_until(
                    dump_, "list_item", VARIATION,
                    [&](const Widget& w) { return !on_main_line(w); }, ON_SCREEN)
                    .found)
        << "one undo step puts the variation back";
    EXPECT_TRUE(on_main_line(wait_for(dump_, "list_item", MAIN_SIX, ON_SCREEN)));
    // Saved again, the record is as it was read.
    keys(win, "ctrl+s");
    const auto end = std::chrono::steady_clock::now() + 20s;
    while (std::chrono::steady_clock::now() < end && log_count(log_, "Saved ") < 2)
        std::this_thread::sleep_for(100ms);
    EXPECT_EQ(log_count(log_, "Saved "), 2u) << read_text(log_);
    EXPECT_EQ(tree_shape(read_text(record_)),
              tree_shape(read_text(fs::path(MORIV_TEST_DATA_DIR) / "branches.sgf")));

    // Cut, then Paste Branch Here, moves the variation under move 3, beside move 4.
    choose(win, VARIATION, "Cut Branch");
    EXPECT_TRUE(wait_until(
                    dump_, "list", TREE,
                    [&](const Widget&) {
                        return !widget_in(dump_, "list_item", VARIATION, ON_SCREEN).found;
                    },
                    ON_SCREEN)
                    .found)
        << "the cut branch leaves the tree";
    choose(win, "Move 3 · B Q4", "Paste Branch Here");
    EXPECT_TRUE(wait_for(dump_, "list_item", "Move 4 · W H3", ON_SCREEN).found) << read_text(log_);
    keys(win, "ctrl+s");
    const auto saved = std::chrono::steady_clock::now() + 20s;
    while (std::chrono::steady_clock::now() < saved && log_count(log_, "Saved ") < 3)
        std::this_thread::sleep_for(100ms);
    EXPECT_EQ(log_count(log_, "Saved "), 3u) << read_text(log_);
    EXPECT_EQ(tree_shape(read_text(record_)),
              "/1 B15,3/1 W3,15/1 B15,15/2 W3,3/1 B5,16/1 W2,13/1 B9,15/0 W7,16/0 ")
        << read_text(record_);
    quit(win, *prog);
}

TEST_F(TreeMenuE2e, DeleteBranchAboveTheCurrentNodeLandsOnItsParent) {
    auto prog = start("delete.log");
    const std::string win = window_of(prog->pid());
    ASSERT_FALSE(win.empty());
    ASSERT_TRUE(wait_for(dump_, "list", TREE, ON_SCREEN).found) << read_text(log_);
    keys(win, "End");
    ASSERT_TRUE(wait_until(
                    dump_, "list", TREE, [](const Widget& w) { return w.value == "Move 7 · B K4"; },
                    ON_SCREEN)
                    .found)
        << read_text(log_);

    choose(win, "Move 4 · W D16", "Delete Branch");
    EXPECT_TRUE(wait_until(
                    dump_, "list", TREE, [](const Widget& w) { return w.value == "Move 3 · B Q4"; },
                    ON_SCREEN)
                    .found)
        << widget_in(dump_, "list", TREE, ON_SCREEN).value;
    EXPECT_FALSE(widget_in(dump_, "list_item", "Move 4 · W D16", ON_SCREEN).found);
    EXPECT_FALSE(widget_in(dump_, "list_item", VARIATION, ON_SCREEN).found);
    keys(win, "ctrl+s");
    ASSERT_TRUE(log_has(log_, "Saved " + record_.string())) << read_text(log_);
    EXPECT_EQ(tree_shape(read_text(record_)), "/1 B15,3/1 W3,15/1 B15,15/0 ");
    quit(win, *prog);
}

TEST_F(TreeMenuE2e, TheRingOptionsAndTheOrientationSurviveARestart) {
    // The record opens on its last move, which the tree keeps in view whichever way it draws
    // (the area is short: the start of the game may lie out of view).
    const auto drawn_vertically = [&] {
        const Widget one = wait_for(dump_, "list_item", "Move 6 · W C6", ON_SCREEN);
        const Widget two = wait_for(dump_, "list_item", "Move 7 · B K4", ON_SCREEN);
        EXPECT_TRUE(one.found && two.found) << read_text(log_);
        std::optional<bool> out;
        if (one.x == two.x && one.y < two.y)
            out = true;
        else if (one.y == two.y && one.x < two.x)
            out = false;
        return out;
    };
    bool vertical = false;
    {
        auto prog = start("first.log");
        const std::string win = window_of(prog->pid());
        ASSERT_FALSE(win.empty());
        // The first dumps may come before the tree has its rows in place: look again until
        // the two moves stand in a row or a column.
        std::optional<bool> before;
        for (int i = 0; i < 300 && !before; ++i) {
            before = drawn_vertically();
            if (!before)
                std::this_thread::sleep_for(100ms);
        }
        ASSERT_TRUE(before) << read_text(log_);
        // The way the area does not draw now, so that the choice shows.
        vertical = !*before;
        const std::string choice = vertical ? "Vertical" : "Horizontal";
        click(win, wait_for(dump_, "list_item", "Move 6 · W C6", ON_SCREEN), 3);
        const Widget good = wait_steady(dump_, "check_box", "Color Good Moves", ON_SCREEN);
        ASSERT_TRUE(good.found) << read_text(log_);
        EXPECT_EQ(good.toggled, false);
        click(win, good);
        EXPECT_TRUE(wait_until(
                        dump_, "check_box", "Color Good Moves",
                        [](const Widget& w) { return w.toggled == true; }, ON_SCREEN)
                        .found);
        click(win, wait_steady(dump_, "menu", "Orientation", ON_SCREEN));
        click(win, wait_steady(dump_, "menu_item", choice, ON_SCREEN));
        const auto end = std::chrono::steady_clock::now() + 20s;
        while (std::chrono::steady_clock::now() < end && drawn_vertically() != vertical)
            std::this_thread::sleep_for(100ms);
        EXPECT_EQ(drawn_vertically(), vertical);
        screenshot("tree-menu-turned");
        quit(win, *prog);
    }
    const auto settings =
        nlohmann::json::parse(read_text(dir_ / "data" / "settings.json"), nullptr, false);
    ASSERT_FALSE(settings.is_discarded());
    const auto orientations = values_of(settings["ui"]["layout"], "tree_orientation");
    ASSERT_EQ(orientations.size(), 1u) << settings.dump(2);
    EXPECT_EQ(orientations.front(), vertical ? "vertical" : "horizontal");
    const auto options = values_of(settings["ui"]["layout"], "tree");
    ASSERT_EQ(options.size(), 1u);
    EXPECT_EQ(options.front().value("good_colors", false), true) << options.front().dump();
    EXPECT_EQ(options.front().value("mistake_colors", false), true) << options.front().dump();
    {
        auto prog = start("second.log");
        const std::string win = window_of(prog->pid());
        ASSERT_FALSE(win.empty());
        EXPECT_EQ(drawn_vertically(), vertical);
        click(win, wait_for(dump_, "list_item", "Move 6 · W C6", ON_SCREEN), 3);
        EXPECT_EQ(wait_for(dump_, "check_box", "Color Good Moves", ON_SCREEN).toggled, true);
        EXPECT_EQ(wait_for(dump_, "check_box", "Color Losses", ON_SCREEN).toggled, true);
        keys(win, "Escape");
        EXPECT_TRUE(wait_until(
                        dump_, "list", TREE,
                        [&](const Widget&) {
                            return !widget_in(dump_, "check_box", "Color Losses", ON_SCREEN).found;
                        },
                        ON_SCREEN)
                        .found)
            << "Escape closes the menu";
        quit(win, *prog);
    }
}

}  // namespace
