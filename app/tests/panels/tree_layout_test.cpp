#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "panels/tree/cache.h"
#include "panels/tree/layout.h"
#include "panels/tree_fixture.h"

namespace moriv::app::panels::tree {
namespace {

using panels::fixture::blank;
using panels::fixture::empty_game;

// Each node's (column, row) and collapsed flag, by key.
std::map<game::NodeKey, TreeCell> by_node(const Layout& l) {
    std::map<game::NodeKey, TreeCell> out;
    for (const TreeCell& c : l.cells)
        out[c.node] = c;
    return out;
}

void expect_at(const std::map<game::NodeKey, TreeCell>& cells,
               game::NodeKey n,
               std::uint32_t column,
               std::uint32_t row) {
    const auto it = cells.find(n);
    ASSERT_NE(it, cells.end());
    EXPECT_EQ(it->second.column, column);
    EXPECT_EQ(it->second.row, row);
}

TEST(TreeLayout, ARootAloneIsOneCellAndAMainLineStaysInRowZero) {
    game::Game g = empty_game();
    Layout only = build_layout(g, {});
    ASSERT_EQ(only.cells.size(), 1u);
    EXPECT_EQ(only.cells[0], (TreeCell{g.root(), 0, 0, false}));
    EXPECT_TRUE(only.edges.empty());
    EXPECT_EQ(only.columns, 1u);
    EXPECT_EQ(only.rows, 1u);

    game::NodeKey at = g.root();
    for (int i = 0; i < 5; ++i)
        at = blank(g, at);
    Layout line = build_layout(g, {});
    EXPECT_EQ(line.columns, 6u);
    EXPECT_EQ(line.rows, 1u);
    for (std::size_t i = 0; i < line.cells.size(); ++i)
        EXPECT_EQ(line.cells[i].column, i);
    ASSERT_EQ(line.edges.size(), 5u);
    EXPECT_EQ(line.edges.back().child, at);
}

// The main line A-B-C with V1-V2 under A and W under B: W is placed first (the deepest fork)
// and takes row 1; V1 is kept out of row 1 by B's vertical stretch and W, so it drops to row 2.
TEST(TreeLayout, LaterForksTakeTheUpperRowsAndLinesNeverCrossAStretch) {
    game::Game g = empty_game();
    const auto a = blank(g, g.root());
    const auto b = blank(g, a);
    const auto c = blank(g, b);
    const auto v1 = blank(g, a);
    const auto v2 = blank(g, v1);
    const auto w = blank(g, b);
    const Layout l = build_layout(g, {});
    const auto cells = by_node(l);
    expect_at(cells, c, 3, 0);
    expect_at(cells, w, 3, 1);
    expect_at(cells, v1, 2, 2);
    expect_at(cells, v2, 3, 2);
    EXPECT_EQ(l.rows, 3u);
    EXPECT_EQ(l.columns, 4u);
    // Each shown node but the root has exactly one edge, from its parent.
    std::map<game::NodeKey, game::NodeKey> parent_of;
    for (const TreeEdge& e : l.edges)
        EXPECT_TRUE(parent_of.emplace(e.child, e.parent).second);
    EXPECT_EQ(parent_of.size(), l.cells.size() - 1);
    EXPECT_EQ(parent_of[v1], a);
    EXPECT_EQ(parent_of[w], b);
}

TEST(TreeLayout, VariationsOfOneNodeRunTopToBottomInTreeOrder) {
    game::Game g = empty_game();
    const auto a = blank(g, g.root());
    blank(g, a);
    const auto second = blank(g, g.root());
    const auto third = blank(g, g.root());
    const auto cells = by_node(build_layout(g, {}));
    expect_at(cells, second, 1, 1);
    expect_at(cells, third, 1, 2);
}

// Two forks off the main line, at move 1 (early) and move 3 (late). An early variation long
// enough to reach the late fork's column goes below the late one; a short one shares row 1.
TEST(TreeLayout, AnEarlyVariationSharesTheRowOnlyWhenItEndsBeforeTheLateOne) {
    struct Case {
        int early_length;
        std::uint32_t early_row;
    };

    for (const Case k : {Case{1, 1}, Case{2, 2}, Case{3, 2}, Case{5, 2}}) {
        SCOPED_TRACE(k.early_length);
        game::Game g = empty_game();
        std::vector<game::NodeKey> main{g.root()};
        for (int i = 0; i < 6; ++i)
            main.push_back(blank(g, main.back()));
        game::NodeKey early = blank(g, main[1]);  // column 2
        const game::NodeKey early_first = early;
        for (int i = 1; i < k.early_length; ++i)
            early = blank(g, early);
        const game::NodeKey late = blank(g, main[3]);  // column 4
        const auto cells = by_node(build_layout(g, {}));
        expect_at(cells, late, 4, 1);
        expect_at(cells, early_first, 2, k.early_row);
    }
}

TEST(TreeLayout, CollapsingHidesTheHideableChildrenOnly) {
    game::Game g = empty_game();
    const auto a = blank(g, g.root());
    const auto b = blank(g, a);
    const auto var = blank(g, a);
    const auto var2 = blank(g, var);
    const auto var3 = blank(g, var2);
    blank(g, var2);  // a sub-variation under var2
    const auto leaf = blank(g, b);

    // On the main line the line runs on; the variations go; the cell shows the plus.
    Layout main_folded = build_layout(g, {a});
    auto cells = by_node(main_folded);
    EXPECT_TRUE(cells.at(a).collapsed);
    EXPECT_EQ(cells.count(var), 0u);
    expect_at(cells, leaf, 3, 0);
    EXPECT_EQ(main_folded.rows, 1u);

    // Inside a variation the variation ends at the folded node.
    cells = by_node(build_layout(g, {var2}));
    EXPECT_TRUE(cells.at(var2).collapsed);
    EXPECT_EQ(cells.count(var3), 0u);
    EXPECT_EQ(cells.size(), 6u);

    // A node with nothing to hide lays out as before and shows no plus.
    const Layout plain = build_layout(g, {});
    EXPECT_EQ(build_layout(g, {b}), plain);
    EXPECT_EQ(build_layout(g, {leaf}), plain);
}

TEST(TreeLayout, BranchStepsFindTheNeighbouringVariationAtTheSameDepth) {
    game::Game g = empty_game();
    const auto a = blank(g, g.root());
    const auto b = blank(g, a);
    const auto c = blank(g, b);
    const auto d = blank(g, c);
    const auto v1 = blank(g, a);  // second child of a: a short variation
    const auto v2 = blank(g, v1);
    const auto w1 = blank(g, a);  // third child of a: a long one
    const auto w2 = blank(g, w1);
    const auto w3 = blank(g, w2);
    blank(g, w3);
    const Layout l = build_layout(g, {});

    // From the main line's d (depth 4): the short variation ends at its last node.
    EXPECT_EQ(branch_neighbour(g, l.cells, d, true), v2);
    EXPECT_EQ(branch_neighbour(g, l.cells, c, true), v2);
    EXPECT_EQ(branch_neighbour(g, l.cells, b, true), v1);
    // From the short one on to the long one, at the same depth.
    EXPECT_EQ(branch_neighbour(g, l.cells, v2, true), w2);
    EXPECT_EQ(branch_neighbour(g, l.cells, w3, false), v2);
    EXPECT_EQ(branch_neighbour(g, l.cells, v1, false), b);
    // The last variation of the only fork has no next one; the main line has no previous.
    EXPECT_EQ(branch_neighbour(g, l.cells, w3, true), std::nullopt);
    EXPECT_EQ(branch_neighbour(g, l.cells, d, false), std::nullopt);

    // A variation hidden by a collapse is skipped; a step down stops at a hidden child.
    const Layout folded = build_layout(g, {v1});
    EXPECT_EQ(branch_neighbour(g, folded.cells, d, true), v1);
    EXPECT_EQ(branch_neighbour(g, folded.cells, w2, false), v1);
}

TEST(TreeLayout, CollapseHidesATargetOnlyThroughAHideableChild) {
    game::Game g = empty_game();
    const auto a = blank(g, g.root());
    const auto b = blank(g, a);
    const auto var = blank(g, a);
    const auto deep = blank(g, var);
    EXPECT_TRUE(collapse_hides(g, a, var));
    EXPECT_TRUE(collapse_hides(g, a, deep));
    EXPECT_TRUE(collapse_hides(g, var, deep));  // off the main line every child hides
    EXPECT_FALSE(collapse_hides(g, a, b));      // the main line's first child stays
    EXPECT_FALSE(collapse_hides(g, a, a));
    EXPECT_FALSE(collapse_hides(g, b, deep));  // not on the way
}

TEST(TreeLayout, LineSetFollowsTheAnchorWhenItLiesBelow) {
    game::Game g = empty_game();
    const auto a = blank(g, g.root());
    const auto b = blank(g, a);
    const auto var = blank(g, a);
    const auto var2 = blank(g, var);
    EXPECT_EQ(line_nodes(g, a, std::nullopt), (NodeSet{g.root(), a, b}));
    EXPECT_EQ(line_nodes(g, a, var), (NodeSet{g.root(), a, var, var2}));
    // An anchor that is not below the current node is not followed.
    EXPECT_EQ(line_nodes(g, b, var), (NodeSet{g.root(), a, b}));
}

// In order, out of order, with repeats or without: one set of the same keys.
TEST(TreeLayout, NodeSetKeepsEachKeyOnceInOrderHoweverItComes) {
    const game::NodeKey a{1, 1}, b{2, 1}, c{2, 3}, d{7, 1};
    const std::vector<std::vector<game::NodeKey>> orders = {{a, b, c, d},       {d, c, b, a},
                                                            {b, a, d, c},       {a, a, b, c, d},
                                                            {a, b, b, c, d, d}, {d, a, b, c, a}};
    for (const auto& order : orders) {
        const NodeSet set(order);
        EXPECT_EQ(set, (NodeSet(std::vector{a, b, c, d})));
        EXPECT_EQ(set.size(), 4u);
        for (const auto key : {a, b, c, d})
            EXPECT_TRUE(set.contains(key));
        for (const auto key : {game::NodeKey{2, 2}, game::NodeKey{0, 0}, game::NodeKey{8, 1}}) {
            EXPECT_FALSE(set.contains(key));
        }
    }
    EXPECT_TRUE(NodeSet(std::vector<game::NodeKey>{}).empty());
}

// Sizes that would overflow the call stack of a recursive walk: a very long line, a very wide
// fork, and a staircase of variations nested inside each other.
TEST(TreeLayout, HugeTreesLayOutWithoutRecursion) {
    game::Game line = empty_game();
    game::NodeKey at = line.root();
    for (int i = 0; i < 100000; ++i)
        at = blank(line, at);
    const Layout long_line = build_layout(line, {});
    EXPECT_EQ(long_line.cells.size(), 100001u);
    EXPECT_EQ(long_line.columns, 100001u);
    EXPECT_EQ(long_line.rows, 1u);
    EXPECT_EQ(branch_neighbour(line, long_line.cells, at, true), std::nullopt);

    game::Game wide = empty_game();
    for (int i = 0; i < 20000; ++i)
        blank(wide, blank(wide, wide.root()));
    const Layout fork = build_layout(wide, {});
    EXPECT_EQ(fork.cells.size(), 40001u);
    EXPECT_EQ(fork.rows, 20000u);

    game::Game stairs = empty_game();
    game::NodeKey step = stairs.root();
    for (int i = 0; i < 30000; ++i) {
        blank(stairs, step);
        step = blank(stairs, step);
    }
    const Layout nested = build_layout(stairs, {});
    EXPECT_EQ(nested.cells.size(), 60001u);
    EXPECT_EQ(nested.rows, 30001u);
}

// A digest of every cell and edge of a layout, in placement order.
std::uint64_t digest(const Layout& l) {
    std::uint64_t h = 1469598103934665603ULL;
    const auto mix = [&](std::uint64_t v) {
        h = (h ^ v) * 1099511628211ULL;
    };
    for (const TreeCell& c : l.cells) {
        mix(c.node.index);
        mix(c.column);
        mix(c.row);
        mix(c.collapsed ? 1 : 0);
    }
    for (const TreeEdge& e : l.edges) {
        mix(e.parent.index);
        mix(e.child.index);
    }
    mix(l.columns);
    mix(l.rows);
    return h;
}

TEST(TreeLayout, ALongLineWithAFewVariationsLaysOutAsItAlwaysDid) {
    // 3,000 moves; two variations of move 10, a 50-move variation of move 2,000 with its own
    // variation, a folded variation of move 2,500, and one of the last move's parent.
    game::Game g = empty_game();
    std::vector<game::NodeKey> main{g.root()};
    for (int i = 0; i < 3'000; ++i)
        main.push_back(blank(g, main.back()));
    const auto branch = [&](game::NodeKey from, int length) {
        std::vector<game::NodeKey> out{blank(g, from)};
        for (int i = 1; i < length; ++i)
            out.push_back(blank(g, out.back()));
        return out;
    };
    const auto early = branch(main[10], 3);
    const auto early_too = branch(main[10], 5);
    const auto long_one = branch(main[2'000], 50);
    const auto inner = branch(long_one[4], 60);
    const auto folded = branch(main[2'500], 4);
    branch(folded[1], 2);
    const auto last = branch(main[2'999], 1);
    CollapsedNodes collapsed{folded[1], main[2'500]};

    const Layout plain = build_layout(g, {});
    const Layout with_folds = build_layout(g, collapsed);
    const auto cells = by_node(plain);
    expect_at(cells, main[3'000], 3'000, 0);
    expect_at(cells, early[0], 11, 1);
    expect_at(cells, early_too[4], 15, 2);
    expect_at(cells, long_one[49], 2'050, 1);
    expect_at(cells, inner[0], 2'006, 2);
    expect_at(cells, last[0], 3'000, 1);
    EXPECT_EQ(plain.cells.size(), g.node_count());
    EXPECT_EQ(with_folds.cells.size(), g.node_count() - 6);
    // Every cell and edge, in order, as the layout placed them before it placed a straight
    // line in one step.
    EXPECT_EQ(digest(plain), 7566458592789865895ULL);
    EXPECT_EQ(digest(with_folds), 1455489943227695490ULL);
}

// The index a frame reads the cells in view by: for every range of columns it gives exactly
// the cells (and the segments leading to them) that a pass over all of them finds, and each
// node's cell is the one the grid holds.
TEST(TreeCacheRefresh, TheColumnIndexFindsWhatAPassOverEveryCellFinds) {
    game::Game g = empty_game();
    std::vector<game::NodeKey> main{g.root()};
    for (int i = 0; i < 12; ++i)
        main.push_back(blank(g, main.back()));
    // Side lines of different lengths, one forking again, so that columns hold several rows.
    for (const int from : {2, 2, 5, 9}) {
        game::NodeKey at = main[static_cast<std::size_t>(from)];
        for (int i = 0; i < from; ++i)
            at = blank(g, at);
        blank(g, at);
    }
    TreeCache cache;
    refresh(cache, g, {}, main.back(), std::nullopt);
    const TreeLayout& l = *cache.layout;
    const auto& cells = l.grid.cells;
    ASSERT_GT(l.grid.rows, 2u);

    struct Range {
        double first;
        double last;
    };

    const Range ranges[] = {{0, 0},      {3, 3},     {2, 6}, {-5, 1},  {10, 40},
                            {-1e9, 1e9}, {7.5, 8.5}, {6, 2}, {30, 40}, {-9, -1}};
    for (const Range& r : ranges) {
        SCOPED_TRACE(::testing::Message() << r.first << " … " << r.last);
        const auto in = [&](std::uint32_t column) {
            return column >= r.first && column <= r.last;
        };
        std::vector<std::uint32_t> expected;
        for (std::uint32_t i = 0; i < cells.size(); ++i)
            if (in(cells[i].column))
                expected.push_back(i);
        const auto span = cells_in_columns(l.columns, r.first, r.last);
        std::vector<std::uint32_t> got(span.begin(), span.end());
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, expected);
        // Within a column by row, so that the rows in view are found by a search: the cells
        // of the rows `first` to `last` of each column are those a pass finds.
        for (std::uint32_t c = 0; c < l.grid.columns; ++c) {
            std::vector<std::uint32_t> rows_in;
            for (std::uint32_t i = 0; i < cells.size(); ++i)
                if (cells[i].column == c && cells[i].row >= r.first && cells[i].row <= r.last)
                    rows_in.push_back(i);
            const auto found =
                rows_of_column(l.grid, cells_in_columns(l.columns, c, c), r.first, r.last);
            std::vector<std::uint32_t> rows_got(found.begin(), found.end());
            std::sort(rows_got.begin(), rows_got.end());
            EXPECT_EQ(rows_got, rows_in) << "column " << c;
        }

        std::size_t segments = 0;
        for (const Segment& s : l.segments)
            segments += in(cells[s.child_cell].column) ? 1 : 0;
        const auto found = segments_in_columns(l, r.first, r.last);
        EXPECT_EQ(found.size(), segments);
        for (const Segment& s : found)
            EXPECT_TRUE(in(cells[s.child_cell].column));
    }
    for (std::uint32_t i = 0; i < cells.size(); ++i)
        EXPECT_EQ(cell_index(l, cells[i].node), i);
    EXPECT_FALSE(cell_index(l, game::NodeKey{9999, 1}));
    EXPECT_FALSE(cell_index(l, game::NodeKey{main[3].index, main[3].version + 1}));
    // A layout made by hand, without the index, still answers by a pass over its cells.
    TreeLayout by_hand;
    by_hand.grid = l.grid;
    EXPECT_EQ(cell_index(by_hand, cells[5].node), 5u);
    EXPECT_TRUE(cells_in_columns(by_hand.columns, 0, 100).empty());

    // Bushy trees: every column's cells come by row, as the search for the rows in view needs.
    std::uint32_t seed = 7;
    const auto pick = [&](std::size_t n) {
        seed = seed * 1103515245U + 12345U;
        return static_cast<std::size_t>((seed >> 16) % n);
    };
    for (int t = 0; t < 20; ++t) {
        game::Game bushy = empty_game();
        std::vector<game::NodeKey> nodes{bushy.root()};
        for (int i = 0; i < 120; ++i)
            nodes.push_back(blank(bushy, nodes[pick(nodes.size())]));
        TreeCache made;
        refresh(made, bushy, {}, nodes.back(), std::nullopt);
        const TreeLayout& b = *made.layout;
        for (std::uint32_t c = 0; c < b.grid.columns; ++c) {
            const auto column = cells_in_columns(b.columns, c, c);
            EXPECT_TRUE(std::is_sorted(column.begin(), column.end(),
                                       [&](std::uint32_t x, std::uint32_t y) {
                                           return b.grid.cells[x].row < b.grid.cells[y].row;
                                       }))
                << "tree " << t << ", column " << c;
        }
    }
}

// A node with twenty thousand variations, some of them going on and forking: for views at the
// top, the middle and the bottom of its column and off to the side, the segments a frame draws
// are those whose lines cross the view, each once: every one with its child in view, every one
// of the current line (last), and of a parent's lines to children below the view the first and
// then a fan of at most a few dozen, each leaving the view half a pixel or more from the one
// before. A layout made by hand, without the order, gives the same.
TEST(TreeCacheRefresh, TheSegmentsInViewAreTheLinesThatCrossIt) {
    game::Game g = empty_game();
    std::vector<game::NodeKey> main{g.root()};
    for (int i = 0; i < 40; ++i)
        main.push_back(blank(g, main.back()));
    std::vector<game::NodeKey> wide;
    wide.reserve(20'000);
    for (int i = 0; i < 20'000; ++i)
        wide.push_back(blank(g, g.root()));
    for (const std::size_t from : {3U, 9'010U, 12'000U}) {
        game::NodeKey at = wide[from];
        for (int i = 0; i < 5; ++i)
            at = blank(g, at);
        blank(g, blank(g, wide[from]));
    }
    TreeCache cache;
    refresh(cache, g, {}, wide[15'000], std::nullopt);
    const TreeLayout& l = *cache.layout;
    const auto& cells = l.grid.cells;
    TreeLayout by_hand = l;
    by_hand.segment_starts.clear();
    by_hand.segment_reach.clear();
    constexpr double side = 24.0;

    const GridWindow views[] = {{-3, 25, -3, 14},
                                {-3, 25, 9'000, 9'020},
                                {10, 30, -3, 14},
                                {0, 3, 19'990, 20'050},
                                {-3, 2, 14'995, 15'005}};
    for (const GridWindow& v : views) {
        SCOPED_TRACE(::testing::Message() << v.first_row << " … " << v.last_row << ", columns "
                                          << v.first_column << " … " << v.last_column);
        const auto row_of = [&](const Segment& s) {
            return cells[s.child_cell].row;
        };
        const auto crosses = [&](const Segment& s) {
            const std::uint32_t c = cells[s.child_cell].column;
            return c >= v.first_column && c <= v.last_column + 1 && s.parent.row <= v.last_row &&
                   row_of(s) >= v.first_row;
        };
        std::vector<Segment> got;
        std::size_t line_from = 0;
        segments_in_view(l, v, side, got, line_from);
        ASSERT_LE(line_from, got.size());
        std::set<std::uint32_t> kept;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_TRUE(crosses(got[i])) << got[i].child_cell;
            EXPECT_TRUE(kept.insert(got[i].child_cell).second) << "twice: " << got[i].child_cell;
            EXPECT_EQ(l.line.holds(got[i].child_cell), i >= line_from) << got[i].child_cell;
        }
        // Each parent's lines to children below the view, in the order of their rows.
        std::map<std::pair<std::uint32_t, std::uint32_t>, std::vector<Segment>> far;
        for (const Segment& s : l.segments) {
            if (!crosses(s))
                continue;
            if (row_of(s) <= v.last_row || l.line.holds(s.child_cell)) {
                EXPECT_TRUE(kept.contains(s.child_cell)) << "left out: " << s.child_cell;
            }
            if (row_of(s) > v.last_row)
                far[{s.parent.column, s.parent.row}].push_back(s);
        }
        for (auto& [parent, lines] : far) {
            std::sort(lines.begin(), lines.end(),
                      [&](const Segment& a, const Segment& b) { return row_of(a) < row_of(b); });
            EXPECT_TRUE(kept.contains(lines.front().child_cell));
            const double from = parent.second;
            const auto leaves = [&](const Segment& s) {
                return side * (v.last_row - from) / (row_of(s) - from);
            };
            std::optional<double> last;
            std::size_t shown = 0;
            for (const Segment& s : lines) {
                if (!kept.contains(s.child_cell) || l.line.holds(s.child_cell))
                    continue;
                if (last) {
                    EXPECT_GE(*last - leaves(s), 0.5 - 1e-9);
                }
                last = leaves(s);
                ++shown;
            }
            EXPECT_LE(shown, static_cast<std::size_t>(2 * side) + 2);
            if (lines.size() > 1'000) {
                EXPECT_GE(shown, 10U) << "a fan, not one line";
            }
        }
        std::vector<Segment> plain;
        std::size_t plain_from = 0;
        segments_in_view(by_hand, v, side, plain, plain_from);
        EXPECT_EQ(plain, got);
        EXPECT_EQ(plain_from, line_from);
    }
}

// The cache as it was made from the full layout: each node's cell by a pass over the cells,
// the edges turned into segments and sorted by their child's column, the cells indexed by
// column. The cache made from the placed lines must hold exactly this.
TreeLayout cache_from_full_layout(const game::Game& g,
                                  const CollapsedNodes& collapsed,
                                  game::NodeKey current) {
    TreeLayout out;
    out.grid = build_layout(g, collapsed);
    const auto& cells = out.grid.cells;
    out.cell_of_slot.assign(g.stored_count(), 0);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (out.cell_of_slot[cells[i].node.index] == 0)
            out.cell_of_slot[cells[i].node.index] = static_cast<std::uint32_t>(i + 1);
    }
    for (const TreeEdge& e : out.grid.edges) {
        const std::uint32_t p = out.cell_of_slot[e.parent.index] - 1;
        const std::uint32_t c = out.cell_of_slot[e.child.index] - 1;
        out.segments.push_back(Segment{c, GridPos{cells[p].column, cells[p].row}});
    }
    // By the child's column, then the parent's row, then the child's row.
    std::sort(out.segments.begin(), out.segments.end(), [&](const Segment& a, const Segment& b) {
        const auto key = [&](const Segment& s) {
            return std::tuple(cells[s.child_cell].column, s.parent.row, cells[s.child_cell].row);
        };
        return key(a) < key(b);
    });
    out.segment_starts.assign(static_cast<std::size_t>(out.grid.columns) + 1, 0);
    for (const Segment& seg : out.segments)
        ++out.segment_starts[cells[seg.child_cell].column + 1];
    for (std::size_t c = 1; c < out.segment_starts.size(); ++c)
        out.segment_starts[c] += out.segment_starts[c - 1];
    for (std::size_t i = 0; i < out.segments.size(); ++i) {
        const std::uint32_t row = cells[out.segments[i].child_cell].row;
        const bool same_column = i > 0 && cells[out.segments[i - 1].child_cell].column ==
                                              cells[out.segments[i].child_cell].column;
        out.segment_reach.push_back(same_column ? std::max(out.segment_reach.back(), row) : row);
    }
    out.grid.edges.clear();
    out.columns = index_columns(out.grid);
    out.current = current;
    return out;
}

// The cache's current line holds exactly the cells whose nodes the set of the line's nodes,
// made afresh from the path to its end, holds.
void expect_line(const TreeLayout& got, const NodeSet& want) {
    const auto& cells = got.grid.cells;
    std::size_t shown = 0;
    for (std::uint32_t i = 0; i < cells.size(); ++i) {
        const bool on = want.contains(cells[i].node);
        shown += on ? 1 : 0;
        EXPECT_EQ(got.line.holds(i), on) << "cell " << i;
        EXPECT_EQ(on_line(got, cells[i].node), on) << "cell " << i;
    }
    EXPECT_EQ(got.line.size(), shown);
    EXPECT_FALSE(got.line.holds(static_cast<std::uint32_t>(cells.size())));
}

void expect_same_cache(const TreeLayout& got,
                       const TreeLayout& want,
                       const game::Game& g,
                       std::optional<game::NodeKey> anchor = std::nullopt) {
    EXPECT_EQ(got.grid, want.grid);
    EXPECT_EQ(got.segments, want.segments);
    EXPECT_EQ(got.segment_starts, want.segment_starts);
    EXPECT_EQ(got.segment_reach, want.segment_reach);
    EXPECT_EQ(got.columns, want.columns);
    EXPECT_EQ(got.cell_of_slot, want.cell_of_slot);
    expect_line(got, line_nodes(g, want.current, anchor));
    EXPECT_EQ(got.current, want.current);
}

// Long lines with variations near the start, the middle and the end, nested ones and folded
// ones, each refreshed, then edited (a variation added, a branch cut) and refreshed again: the
// cache holds what the full layout gives, field by field, so every reader of it (hit tests,
// the view's scroll to the current node, branch steps, folding, the screen reader's list)
// answers as before.
TEST(TreeCacheRefresh, TheCacheMadeLineByLineIsTheOneMadeFromEveryCellAndEdge) {
    struct Case {
        const char* name;
        int moves;
        std::vector<int> forks;  // main-line moves that get a variation of 3 moves
        bool nested;             // the middle variation gets one of its own, and a second
        bool fold;               // the first fork and the nested variation folded
    };

    const Case cases[] = {
        {"a line alone", 2'000, {}, false, false},
        {"start, middle and end", 3'000, {1, 2, 1'500, 2'998, 2'999}, false, false},
        {"nested", 3'000, {3, 1'500, 1'500, 2'990}, true, false},
        {"nested and folded", 3'000, {3, 1'500, 1'500, 2'990}, true, true},
        {"the root's own fork", 50, {0, 0, 25}, true, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        game::Game g = empty_game();
        std::vector<game::NodeKey> main{g.root()};
        for (int i = 0; i < k.moves; ++i)
            main.push_back(blank(g, main.back()));
        std::vector<game::NodeKey> firsts;
        for (const int f : k.forks) {
            game::NodeKey at = blank(g, main[static_cast<std::size_t>(f)]);
            firsts.push_back(at);
            for (int i = 0; i < 2; ++i)
                at = blank(g, at);
        }
        CollapsedNodes collapsed;
        if (k.nested && firsts.size() > 1) {
            const game::NodeKey middle = *g.first_child(firsts[1]);
            const game::NodeKey inner = blank(g, middle);
            blank(g, blank(g, inner));
            blank(g, middle);
            if (k.fold) {
                collapsed.insert(main[static_cast<std::size_t>(k.forks[0])]);
                collapsed.insert(middle);
            }
        }
        const game::NodeKey current = main[main.size() / 2];
        TreeCache cache;
        refresh(cache, g, collapsed, current, std::nullopt);
        ASSERT_TRUE(cache.layout);
        expect_same_cache(*cache.layout, cache_from_full_layout(g, collapsed, current), g);

        // An edit after the first frame: a variation near the end and one on a variation, and
        // a branch of the middle cut away.
        blank(g, blank(g, main[main.size() - 2]));
        if (!firsts.empty())
            blank(g, firsts.back());
        if (firsts.size() > 1)
            (void)g.detach(firsts[1]);
        cache.dirty = true;
        refresh(cache, g, collapsed, main.back(), std::nullopt);
        expect_same_cache(*cache.layout, cache_from_full_layout(g, collapsed, main.back()), g);
    }

    // A record that stays one line as moves arrive (a live game), and one whose only
    // variation is cut away but stays stored: each frame's layout is the full one.
    game::Game g = empty_game();
    std::vector<game::NodeKey> main{g.root()};
    for (int i = 0; i < 500; ++i)
        main.push_back(blank(g, main.back()));
    TreeCache cache;
    for (int move = 0; move < 3; ++move) {
        main.push_back(blank(g, main.back()));
        cache.dirty = true;
        refresh(cache, g, {}, main[main.size() - 2], std::nullopt);
        expect_same_cache(*cache.layout, cache_from_full_layout(g, {}, main[main.size() - 2]), g);
    }
    (void)g.detach(blank(g, main[250]));
    cache.dirty = true;
    refresh(cache, g, {}, main[100], std::nullopt);
    expect_same_cache(*cache.layout, cache_from_full_layout(g, {}, main[100]), g);
}

// Steps along the line, off it onto a variation, back, and with the anchor below or elsewhere:
// after each the cache's line set is the one made afresh for that node.
TEST(TreeCacheRefresh, EveryStepLeavesTheLineSetOfItsNode) {
    game::Game g = empty_game();
    const auto a = blank(g, g.root());
    const auto b = blank(g, a);
    const auto c = blank(g, b);
    const auto v = blank(g, a);
    const auto w = blank(g, v);

    struct Step {
        game::NodeKey current;
        std::optional<game::NodeKey> anchor;
    };

    TreeCache cache;
    for (const Step& k : {Step{b, {}}, Step{c, {}}, Step{a, {}}, Step{v, {}}, Step{w, {}},
                          Step{a, w}, Step{g.root(), w}, Step{b, w}, Step{g.root(), {}}}) {
        refresh(cache, g, {}, k.current, k.anchor);
        expect_line(*cache.layout, line_nodes(g, k.current, k.anchor));
    }
    EXPECT_EQ(cache.rebuilds, 1u);

    // With the variation folded away, a line that ends in it shows its cells down to the fold.
    TreeCache folded;
    for (const Step& k : {Step{w, {}}, Step{v, {}}, Step{c, {}}, Step{a, w}, Step{g.root(), {}}}) {
        refresh(folded, g, CollapsedNodes{a}, k.current, k.anchor);
        expect_line(*folded.layout, line_nodes(g, k.current, k.anchor));
    }
    EXPECT_EQ(folded.layout->line.size(), 4u);
}

TEST(TreeCacheRefresh, RebuildsOnlyWhenDirtyAndRecomputesTheLineOnAMove) {
    game::Game g = empty_game();
    const auto a = blank(g, g.root());
    const auto b = blank(g, a);
    const auto var = blank(g, a);
    TreeCache cache;
    refresh(cache, g, {}, b, std::nullopt);
    ASSERT_TRUE(cache.layout);
    EXPECT_EQ(cache.rebuilds, 1u);
    ASSERT_EQ(cache.layout->segments.size(), 3u);
    // Each segment leads from its node's parent's cell to the node's own.
    const auto& cells = cache.layout->grid.cells;
    for (const Segment& s : cache.layout->segments) {
        ASSERT_LT(s.child_cell, cells.size());
        const TreeCell& child = cells[s.child_cell];
        const auto parent = std::find_if(cells.begin(), cells.end(), [&](const TreeCell& c) {
            return c.node == *g.parent(child.node);
        });
        ASSERT_NE(parent, cells.end());
        EXPECT_EQ(s.parent, (GridPos{parent->column, parent->row}));
    }
    EXPECT_TRUE(cache.layout->grid.edges.empty());

    refresh(cache, g, {}, b, std::nullopt);
    EXPECT_EQ(cache.rebuilds, 1u);

    refresh(cache, g, {}, var, std::nullopt);
    EXPECT_EQ(cache.rebuilds, 1u);
    expect_line(*cache.layout, NodeSet{g.root(), a, var});

    blank(g, var);
    cache.dirty = true;
    refresh(cache, g, {}, var, std::nullopt);
    EXPECT_EQ(cache.rebuilds, 2u);
    EXPECT_FALSE(cache.dirty);
    EXPECT_EQ(cache.layout->grid.cells.size(), 5u);
}

}  // namespace
}  // namespace moriv::app::panels::tree
