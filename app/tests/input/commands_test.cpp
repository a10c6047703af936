// The command table: one row per command in the order of Action, the menus built from it, and
// the commands this build does not carry yet, which say so when run.
#include "input/commands.h"

#include <set>

#include <gtest/gtest.h>

#include "app/app.h"
#include "app/board_views.h"
#include "input/menus.h"

namespace moriv::app::input {
namespace {

using actions::Action;

TEST(CommandTable, RowIRunsCommandI) {
    const auto rows = commands();
    ASSERT_EQ(rows.size(), actions::ACTION_COUNT);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(actions::id(static_cast<Action>(i)));
        EXPECT_EQ(rows[i].action, static_cast<Action>(i));
        EXPECT_NE(rows[i].available, nullptr);
        EXPECT_EQ(&command(static_cast<Action>(i)), &rows[i]);
    }
}

TEST(CommandTable, ACommandPlacedInAMenuSitsInThatMenusTree) {
    for (const Command& c : commands()) {
        SCOPED_TRACE(actions::id(c.action));
        if (c.menu != menus::Menu::None) {
            EXPECT_EQ(menus::menu_of(c.action), c.menu);
        }
    }
}

TEST(CommandTable, ACommandNotBuiltYetSaysSoInANotice) {
    App app;
    for (const Action a : {Action::Undo, Action::ShowSettings, Action::RotateView}) {
        ASSERT_EQ(command(a).run, nullptr) << actions::id(a);
        run(app, a);
    }
    const auto& items = app.shell.notices.items();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].text, "Undo is not available yet");
    EXPECT_EQ(items[0].level, NoticeLevel::Info);
    EXPECT_EQ(items[1].text, actions::texts(Action::ShowSettings).first + " is not available yet");
    // Every command not built yet has a label to name it by.
    for (const Command& c : commands()) {
        if (c.run == nullptr) {
            EXPECT_EQ(actions::texts(c.action).first.find('['), std::string::npos)
                << actions::id(c.action);
        }
    }
}

TEST(CommandTable, BuiltCommandsRunOnTheirOwnPart) {
    App app;
    run(app, Action::ToggleCoordinates);
    // The main window's board area takes it.
    EXPECT_FALSE(board_views::current(app).coordinates);
    run(app, Action::Quit);
    EXPECT_TRUE(app.quit.requested);
    // Navigation on a one-node game stays at the root.
    run(app, Action::StepForward);
    run(app, Action::GoEnd);
    EXPECT_EQ(app.doc.current, app.doc.game().root());
    EXPECT_TRUE(app.shell.notices.items().empty());
}

}  // namespace
}  // namespace moriv::app::input
