#include "notices.h"

#include <gtest/gtest.h>

namespace moriv::app {
namespace {

using input::actions::Action;

TEST(Notices, IdsRiseAndEqualNoticesMoveToTheEnd) {
    Notices n;
    n.warn("a");
    n.error("b");
    n.warn("a");
    ASSERT_EQ(n.items().size(), 2u);
    EXPECT_EQ(n.items()[0].text, "b");
    EXPECT_EQ(n.items()[1].text, "a");
    EXPECT_EQ(n.items()[1].id, 2u);
    n.error("a");
    n.error_with_action("a", "Save as…", Action::SaveAs);
    n.error_with_action("a", "Save as…", Action::Save);
    EXPECT_EQ(n.items().size(), 5u);
    n.info("only logged");
    EXPECT_EQ(n.items().size(), 5u);
    n.remove(99);
    EXPECT_EQ(n.items().size(), 5u);
}

TEST(Notices, DismissingTheNewestErrorAndDroppingCommands) {
    Notices n;
    n.error("first");
    n.warn("warning");
    n.error("second");
    EXPECT_TRUE(n.dismiss_last_error());
    ASSERT_EQ(n.items().size(), 2u);
    EXPECT_EQ(n.items()[0].text, "first");
    EXPECT_EQ(n.items()[1].text, "warning");
    n.warn_with_action("w", "Again", Action::RecomputeAnalysis);
    n.error_with_action("e", "Again", Action::RecomputeAnalysis);
    n.error_with_action("s", "Save", Action::Save);
    n.drop_command(Action::RecomputeAnalysis);
    ASSERT_EQ(n.items().size(), 3u);
    EXPECT_EQ(n.items()[2].text, "s");
    Notices none;
    none.warn("x");
    EXPECT_FALSE(none.dismiss_last_error());
}

}  // namespace
}  // namespace moriv::app
