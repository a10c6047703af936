#include <algorithm>
#include <optional>
#include <vector>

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

// Each node's first place on the line, in the nodes' order, whether it lies on the line or
// not, among nodes whose indices lie 16,384 apart (where a filter by index bits meets them all).
TEST(FindingsWalk, EachNodesPlaceIsItsFirstOnTheLine) {
    const auto key = [](std::uint32_t index) {
        return game::NodeKey{index, 1};
    };
    std::vector<game::NodeKey> line;
    for (std::uint32_t i = 0; i < 40'000; ++i)
        line.push_back(key(i * 3));
    line.push_back(key(30));  // met again further on
    const std::vector<game::NodeKey> nodes = {
        key(3 * 20'000), key(30),         key(16'384 * 3 + 1), key(7),
        key(0),          key(3 * 39'999), key(16'384 + 30),    key(16'384 * 3 + 30)};
    EXPECT_EQ(places_on(line, nodes), (std::vector<std::size_t>{20'000, 10, 0, 39'999, 16'394}));
    EXPECT_TRUE(places_on(line, {}).empty());
    EXPECT_TRUE(places_on({}, nodes).empty());
}

// Many nodes, some asked twice, some of another version than the line's, on a line that meets
// some of them twice: each one's place is where a search from the line's start first meets it.
TEST(FindingsWalk, ThePlacesOfManyNodesAreTheirFirstOnTheLine) {
    std::vector<game::NodeKey> line;
    for (std::uint32_t i = 0; i < 40'000; ++i)
        line.push_back(game::NodeKey{(i * 7'919) % 30'011, 1});
    std::vector<game::NodeKey> nodes;
    for (std::uint32_t i = 0; i < 6'000; ++i)
        nodes.push_back(game::NodeKey{(i * 104'729) % 30'011, i % 50 == 0 ? 2U : 1U});
    nodes.push_back(nodes[10]);
    std::vector<std::size_t> expected;
    for (const game::NodeKey n : nodes) {
        if (const auto at = std::find(line.begin(), line.end(), n); at != line.end())
            expected.push_back(static_cast<std::size_t>(at - line.begin()));
    }
    ASSERT_GT(expected.size(), 1'000u);
    EXPECT_EQ(places_on(line, nodes), expected);
}

// Along a path, whether the nodes come in its order (twice in a row too), out of it, or off
// the path: the places are places_on's.
TEST(FindingsWalk, PlacesAlongAPathAreThePlacesOnIt) {
    const auto key = [](std::uint32_t index) {
        return game::NodeKey{index, 1};
    };
    std::vector<game::NodeKey> path;
    for (std::uint32_t i = 0; i < 3'000; ++i)
        path.push_back(key(i * 3));
    const std::vector<std::vector<game::NodeKey>> cases = {
        {key(0), key(30), key(30), key(3 * 2'999)},
        {key(30), key(0), key(90)},
        {key(30), key(31), key(90)},
        {key(3 * 2'999), key(3 * 2'999)},
        {},
    };
    for (const auto& nodes : cases) {
        SCOPED_TRACE(nodes.size());
        EXPECT_EQ(places_along(path, nodes), places_on(path, nodes));
        EXPECT_EQ(places_along({}, nodes), places_on({}, nodes));
    }
    EXPECT_EQ(places_along(path, cases[0]), (std::vector<std::size_t>{0, 10, 10, 2'999}));
    EXPECT_EQ(places_along(path, cases[1]), (std::vector<std::size_t>{10, 0, 30}));
    EXPECT_EQ(places_along(path, cases[2]), (std::vector<std::size_t>{10, 30}));
}

// Each finding's position is its node's parent on the line, as places_along places those
// parents, on a line whose places and move numbers part (nodes without a move, early and
// late) and for findings that do not follow it: out of order, repeated, off the line, at its
// first node, and with move numbers that mislead.
TEST(FindingsWalk, EachFindingsPositionIsItsMovesParentOnTheLine) {
    testing::Line record(60);
    game::Game& g = record.game;
    const auto no_move = [&](game::NodeKey parent) {
        return g.insert_child(parent, 0, sgf::PropertyList{sgf::Property{"C", {"a note"}}});
    };
    // Nodes without a move after moves 3 and 40, the line carried on below each.
    std::vector<game::NodeKey> line = g.path_to(record.nodes[3]);
    for (const std::size_t after : {3U, 40U}) {
        const game::NodeKey note = no_move(line.back());
        line.push_back(note);
        for (std::size_t i = after + 1; i < (after == 3 ? 40U : 61U); ++i)
            line.push_back(testing::play(g, line.back(),
                                         i % 2 == 1 ? game::Color::Black : game::Color::White,
                                         testing::walk_point(i * 7 + 3)));
    }
    review::Review rv = review::make(g, nullptr, {});
    for (std::size_t i = 0; i < line.size(); ++i)
        rv.analyses[line[i]] = testing::analysis(i % 5 == 2 ? -9.0 : 0.5);
    review::LineCache lines;
    const auto pass = lines.pass(g, rv.analyses, line.back(), 1, rv.config.classes);
    ASSERT_EQ(*pass->line, line);
    ASSERT_EQ(line.size(), 62u);
    const auto found = lines.findings(g, rv.analyses, line.back(), 1, rv.config.classes,
                                      rv.config.findings, review::FindingsFilter{});
    ASSERT_GT(found->size(), 8u);

    const auto finding = [&](std::size_t place, std::uint32_t number) {
        review::Finding f;
        f.node = line[place];
        f.move_number = number;
        return f;
    };
    const auto at = [&](std::size_t place) {
        return finding(place, g.entry(line[place]).move_number());
    };
    const std::vector<std::vector<review::Finding>> cases = {
        *found,
        {at(2), at(2), at(30), at(30), at(61)},
        {at(30), at(5)},
        {at(5), finding(6, 40), finding(50, 1), at(51)},
        {at(5), review::Finding{.node = record.nodes[20]}, at(51)},
        {at(0), at(10)},
        {},
    };
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        SCOPED_TRACE(k);
        std::vector<game::NodeKey> parents;
        for (const review::Finding& f : cases[k]) {
            if (const auto parent = g.parent(f.node))
                parents.push_back(*parent);
        }
        EXPECT_EQ(position_places(g, line, cases[k]), places_along(line, parents));
    }
    // The walk's positions are those places.
    const game::NodeKey end = line.back();
    const FindingsWalk walk = findings_walk(rv, review::FindingsFilter{}, end);
    std::vector<game::NodeKey> parents;
    for (const review::Finding& f : *found)
        parents.push_back(*g.parent(f.node));
    EXPECT_EQ(walk.positions, places_along(line, parents));
}

}  // namespace
}  // namespace moriv::app::panels::summary
