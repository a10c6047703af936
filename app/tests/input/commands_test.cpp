// The command table: one row per command in the order of Action, and the menus built from it.
#include "input/commands.h"

#include <gtest/gtest.h>

namespace moriv::app::input {
namespace {

using actions::Action;

TEST(CommandTable, RowIIsTheRowOfCommandI) {
    const auto rows = commands();
    ASSERT_EQ(rows.size(), actions::ACTION_COUNT);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(actions::id(static_cast<Action>(i)));
        EXPECT_EQ(rows[i].action, static_cast<Action>(i));
        EXPECT_NE(rows[i].available, nullptr);
        EXPECT_EQ(&command(static_cast<Action>(i)), &rows[i]);
    }
}

}  // namespace
}  // namespace moriv::app::input
