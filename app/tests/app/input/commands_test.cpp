// The command catalogue and table: one row per command in the order of Action, identifiers,
// labels, the thirteen command groups, and the menus built from the rows.
#include "app/input/commands.h"

#include <set>

#include <gtest/gtest.h>

#include "i18n/i18n.h"

namespace moriv::app::input {
namespace {

using actions::Action;

// The table is indexed by the number behind Action, so a row added or moved out of step with the
// enum fails here.
TEST(CommandTable, RowIIsTheRowOfCommandI) {
    const auto rows = commands();
    ASSERT_EQ(rows.size(), actions::ACTION_COUNT);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(actions::id(static_cast<Action>(i)));
        EXPECT_EQ(rows[i].action, static_cast<Action>(i));
        EXPECT_NE(rows[i].available, nullptr);
        // Comparing addresses shows that command() hands back the row inside this table, not a
        // copy of it.
        EXPECT_EQ(&command(static_cast<Action>(i)), &rows[i]);
    }
}

// The check runs from row to tree: rows with Menu::None are skipped, and each other row must agree
// with what menu_of finds.
TEST(CommandTable, ACommandPlacedInAMenuSitsInThatMenusTree) {
    for (const Command& c : commands()) {
        SCOPED_TRACE(actions::id(c.action));
        if (c.menu != menus::Menu::None) {
            EXPECT_EQ(menus::menu_of(c.action), c.menu);
        }
    }
}

TEST(CommandCatalogue, IdentifiersNameCommandsExactly) {
    EXPECT_EQ(actions::from_id("step_forward"), Action::StepForward);
    EXPECT_EQ(actions::from_id("actual_size"), Action::ActualSize);
    // The lookup is exact: a capital letter, a trailing space, an empty text or a hyphen for the
    // underscore gives nullopt.
    for (const char* text : {"Step_forward", "step_forward ", "", "step-forward"})
        EXPECT_EQ(actions::from_id(text), std::nullopt) << text;
    // insert returns false in second for an identifier already taken, so two commands cannot share
    // one. from_id must then lead each identifier back to its own command.
    std::set<std::string_view> ids;
    for (const Action a : actions::all()) {
        EXPECT_TRUE(ids.insert(actions::id(a)).second) << actions::id(a);
        EXPECT_EQ(actions::from_id(actions::id(a)), a);
    }
}

TEST(CommandCatalogue, LabelsAndDescriptionsComeFromTheCatalogue) {
    EXPECT_EQ(actions::label_id(Action::ToggleFullscreen), "menu-full-screen");
    EXPECT_EQ(actions::label_id(Action::StepForward10), "menu-step-forward-10");
    EXPECT_EQ(actions::texts(Action::StepForward10).first, "Forward 10 Moves");
    EXPECT_EQ(actions::texts(Action::StepForward10).second, "Step ten moves forward");
    EXPECT_EQ(actions::texts(Action::ToggleFullscreen).first, "Full Screen");
    // Every command has its label and description in English.
    for (const Action a : actions::all()) {
        const auto [label, description] = actions::texts(a);
        // A text that opens with '[' counts as missing here.
        EXPECT_NE(label.front(), '[') << actions::id(a);
        EXPECT_NE(description.front(), '[') << actions::id(a);
    }
    EXPECT_EQ(actions::icon(Action::ShowTranslate), 0);
    EXPECT_EQ(actions::icon(Action::ToolPlay), 255);
    EXPECT_EQ(actions::icon(Action::ActualSize), 127);
}

TEST(CommandCatalogue, TheThirteenGroupsHoldEveryCommandOnce) {
    const auto groups = actions::command_groups();
    ASSERT_EQ(groups.size(), 13u);
    // A plain set would swallow a command listed in two groups; here it raises both the total size
    // and its own count to 2.
    std::multiset<Action> seen;
    std::size_t in_menus = 0;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const auto list = actions::group_actions(groups[i]);
        seen.insert(list.begin(), list.end());
        // Indices 0 to 8 add up to the 89 below, so a command added to one of these groups changes
        // that number.
        if (i < 9)
            in_menus += list.size();
    }
    EXPECT_EQ(in_menus, 89u);
    EXPECT_EQ(seen.size(), actions::ACTION_COUNT);
    for (const Action a : actions::all())
        EXPECT_EQ(seen.count(a), 1u) << actions::id(a);
    EXPECT_EQ(groups[9].title, "Board");
    EXPECT_EQ(groups[10].title, "Orientation");
    EXPECT_EQ(groups[12].title, "Tools");
    // Separators sit where the groups say: Orientation after flip_view.
    EXPECT_EQ(groups[10].items.size(), 4u);
    // Items are optionals and the empty one is the separator, here at index 2 of four.
    EXPECT_FALSE(groups[10].items[2].has_value());
}

}  // namespace
}  // namespace moriv::app::input
