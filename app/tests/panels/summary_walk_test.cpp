#include <optional>

#include <gtest/gtest.h>

#include "moriv/review/review.h"

#include "panels/summary/walk.h"
#include "record_fixture.h"

namespace moriv::app::panels::summary {
namespace {

// One cache answers for the board wherever it goes on its line, by steps either way and by
// jumps, as a walk made afresh for each place does.
TEST(FindingsWalk, TheBoardsPlaceFollowsStepsAndJumpsWithOneCache) {
    testing::Line line(40);
    review::Review rv = review::make(line.game, nullptr, {});
    for (std::size_t i = 0; i < line.nodes.size(); ++i)
        rv.analyses[line.nodes[i]] = testing::analysis(i % 10 == 5 ? -9.0 : 0.5);
    const review::FindingsFilter filter;
    std::optional<FoundCache> cache;
    for (const std::size_t place : {40U, 39U, 38U, 20U, 21U, 0U, 1U, 40U, 2U}) {
        SCOPED_TRACE(place);
        const game::NodeKey node = line.nodes[place];
        const FindingsWalk kept = findings_walk(rv, filter, node, cache, 1, 1);
        const FindingsWalk fresh = findings_walk(rv, filter, node);
        EXPECT_EQ(kept.board, place);
        ASSERT_TRUE(kept.line);
        EXPECT_EQ(*kept.line, *fresh.line);
        EXPECT_EQ(kept.positions, fresh.positions);
        EXPECT_EQ(kept.state, fresh.state);
        EXPECT_EQ(walk_step(kept, true), walk_step(fresh, true));
        EXPECT_EQ(walk_step(kept, false), walk_step(fresh, false));
    }
    EXPECT_GT(findings_walk(rv, filter, line.nodes[0]).state.total, 0u);
}

}  // namespace
}  // namespace moriv::app::panels::summary
