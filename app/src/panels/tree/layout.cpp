#include "panels/tree/layout.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>
#include <unordered_map>
#include <utility>

namespace moriv::app::panels::tree {

namespace {

// One place of the occupancy grid. Once a slot is taken it never changes again, which is
// what lets the row search remember how far a parent's connectors already reach.
struct Slot {
    enum Kind : std::uint8_t { Free, Node, Connector };

    Kind kind = Free;
    // Connector: whose vertical stretch this is, by the parent's slot in the game (one layout
    // reads one state of the tree, where no two nodes share a slot).
    std::uint32_t parent = 0;
};

// One column of the grid: the rows that are taken, sorted by row, and the same rows as runs of
// consecutive rows. Most columns hold a single node (every column of a long line does), kept
// in place; the lists are made only for a second: a line of a million columns would otherwise
// cost a million pairs of lists.
class Column {
public:
    // The slot taken at `row`; none when it is free.
    const Slot* find(std::uint32_t row) const {
        if (many_) {
            const auto& slots = many_->slots;
            const auto it = std::lower_bound(slots.begin(), slots.end(), row, below);
            return it != slots.end() && it->first == row ? &it->second : nullptr;
        }
        return one_.kind != Slot::Free && one_row_ == row ? &one_ : nullptr;
    }

    // Takes the free slot at `row`.
    void take(std::uint32_t row, Slot value) {
        if (!many_ && one_.kind == Slot::Free) {
            one_row_ = row;
            one_ = value;
            return;
        }
        if (!many_) {
            many_ = std::make_unique<Many>();
            many_->slots.emplace_back(one_row_, one_);
            many_->runs.emplace_back(one_row_, one_row_ + 1);
        }
        auto& slots = many_->slots;
        if (slots.back().first < row)
            slots.emplace_back(row, value);
        else
            slots.insert(std::lower_bound(slots.begin(), slots.end(), row, below), {row, value});
        add_to_runs(many_->runs, row);
    }

    // The first free row at or after `row`.
    std::uint32_t free_from(std::uint32_t row) const {
        if (!many_)
            return one_.kind != Slot::Free && one_row_ == row ? row + 1 : row;
        const auto& runs = many_->runs;
        auto it = std::upper_bound(runs.begin(), runs.end(), row,
                                   [](std::uint32_t r, const Run& run) { return r < run.first; });
        if (it == runs.begin())
            return row;
        --it;
        return row < it->second ? it->second : row;
    }

private:
    using Run = std::pair<std::uint32_t, std::uint32_t>;  // [first, end)

    struct Many {
        std::vector<std::pair<std::uint32_t, Slot>> slots;
        std::vector<Run> runs;
    };

    static bool below(const std::pair<std::uint32_t, Slot>& taken, std::uint32_t row) {
        return taken.first < row;
    }

    static void add_to_runs(std::vector<Run>& runs, std::uint32_t row) {
        auto next = std::upper_bound(runs.begin(), runs.end(), row,
                                     [](std::uint32_t r, const Run& run) { return r < run.first; });
        if (next != runs.begin()) {
            auto prev = next - 1;
            if (prev->second == row) {
                prev->second = row + 1;
                if (next != runs.end() && next->first == prev->second) {
                    prev->second = next->second;
                    runs.erase(next);
                }
                return;
            }
        }
        if (next != runs.end() && next->first == row + 1) {
            next->first = row;
            return;
        }
        runs.insert(next, Run{row, row + 1});
    }

    std::uint32_t one_row_ = 0;
    Slot one_;  // Free until the column's first slot is taken
    std::unique_ptr<Many> many_;
};

// The grid keeps, per column, only the rows that are taken: a deep staircase of variations or
// a long main line under a tall branch would otherwise fill every column with free slots, and
// the search for a free row jumps over a whole run at a time instead of trying its rows one by
// one.
class Grid {
public:
    const Slot& at(std::uint32_t column, std::uint32_t row) const {
        static const Slot FREE{};
        if (column >= columns_.size())
            return FREE;
        const Slot* taken = columns_[column].find(row);
        return taken != nullptr ? *taken : FREE;
    }

    // The slot at (column, row), taken (it must be free) and set to `value`.
    void take(std::uint32_t column, std::uint32_t row, Slot value) {
        if (column >= columns_.size())
            columns_.resize(column + 1);
        columns_[column].take(row, value);
    }

    // The slots from column `first` to `last` at `row`, each taken (they must be free) and
    // set to `value`: the grid grows once for a whole line.
    void take_row(std::uint32_t first, std::uint32_t last, std::uint32_t row, Slot value) {
        if (last >= columns_.size())
            columns_.resize(last + 1);
        for (auto it = columns_.begin() + first, end = columns_.begin() + last + 1; it != end; ++it)
            it->take(row, value);
    }

    // The smallest row at or after `row` that is free in every column from first to last.
    std::uint32_t free_row(std::uint32_t first, std::uint32_t last, std::uint32_t row) const {
        for (bool moved = true; moved;) {
            moved = false;
            for (std::uint32_t c = first; c <= last && c < columns_.size(); ++c) {
                const std::uint32_t next = columns_[c].free_from(row);
                if (next != row) {
                    row = next;
                    moved = true;
                }
            }
        }
        return row;
    }

private:
    // Grown a block at a time: a vector of a million columns would copy itself at each
    // doubling and hold both copies for that moment.
    std::deque<Column> columns_;
};

// A line waiting to be placed: its first node, its column, and the node it branches from.
struct Pending {
    game::NodeKey first;
    std::uint32_t column = 0;
    std::optional<game::NodeKey> parent;
    std::uint32_t parent_row = 0;
};

std::span<const game::NodeKey> hideable(std::span<const game::NodeKey> children, bool main_line) {
    if (!main_line)
        return children;
    return children.empty() ? children : children.subspan(1);
}

}  // namespace

std::span<const game::NodeKey> hideable_children(const game::Game& game, game::NodeKey node) {
    return hideable(game.entry(node).children(), game.is_main_line(node));
}

Layout build_layout(const game::Game& game, const CollapsedNodes& collapsed) {
    Layout out;
    Grid grid;
    // Per parent: the first row below it not yet known to be its own connector. The rows
    // between the parent and that row never change again, so a wide fork costs one step per
    // variation instead of one per variation above it.
    std::unordered_map<game::NodeKey, std::uint32_t> connector_reach;
    std::vector<Pending> stack{Pending{game.root(), 0, std::nullopt, 0}};
    std::vector<game::NodeKey> line;
    // The children of each node of the line, read once for the walk and the placing.
    std::vector<std::span<const game::NodeKey>> line_children;
    std::vector<Pending> collected;
    // A set with nothing folded is asked nothing: a long line is one pass over its nodes.
    const bool any_collapsed = !collapsed.empty();
    std::uint32_t max_column = 0;
    std::uint32_t max_row = 0;
    out.cells.reserve(game.node_count());
    out.edges.reserve(game.node_count());

    while (!stack.empty()) {
        const Pending entry = stack.back();
        stack.pop_back();
        // Only the root's line is the main line: every other line starts at a later child.
        const bool main_line = !entry.parent.has_value();

        line.clear();
        line_children.clear();
        for (game::NodeKey at = entry.first;;) {
            const auto children = game.entry(at).children();
            line.push_back(at);
            line_children.push_back(children);
            if (children.empty())
                break;
            if (!main_line && any_collapsed && collapsed.count(at) != 0)
                break;  // off the main line the first child is hideable too
            at = children.front();
        }
        const std::uint32_t first_column = entry.column;
        const auto last_column = static_cast<std::uint32_t>(first_column + line.size() - 1);

        std::uint32_t row = 0;
        if (entry.parent) {
            const game::NodeKey parent = *entry.parent;
            const std::uint32_t parent_column = first_column - 1;
            std::uint32_t start = entry.parent_row + 1;
            if (auto known = connector_reach.find(parent); known != connector_reach.end())
                start = std::max(start, known->second);
            for (;;) {
                const Slot& s = grid.at(parent_column, start);
                if (s.kind != Slot::Connector || s.parent != parent.index)
                    break;
                ++start;
            }
            row = grid.free_row(first_column, last_column, start);
            for (std::uint32_t r = start; r <= row; ++r) {
                if (grid.at(parent_column, r).kind == Slot::Free)
                    grid.take(parent_column, r, Slot{Slot::Connector, parent.index});
            }
            connector_reach[parent] = row + 1;
        }
        grid.take_row(first_column, last_column, row, Slot{Slot::Node, {}});

        collected.clear();
        for (std::size_t i = 0; i < line.size(); ++i) {
            const game::NodeKey node = line[i];
            const auto column = static_cast<std::uint32_t>(first_column + i);
            const auto children = line_children[i];
            const bool folded = any_collapsed && collapsed.count(node) != 0 &&
                                !hideable(children, main_line).empty();
            out.cells.push_back(TreeCell{node, column, row, folded});
            if (i > 0)
                out.edges.push_back(TreeEdge{line[i - 1], node});
            else if (entry.parent)
                out.edges.push_back(TreeEdge{*entry.parent, node});
            if (!folded) {
                for (std::size_t k = children.size(); k > 1; --k)
                    collected.push_back(Pending{children[k - 1], column + 1, node, row});
            }
        }
        stack.insert(stack.end(), collected.begin(), collected.end());
        max_column = std::max(max_column, last_column);
        max_row = std::max(max_row, row);
    }
    out.columns = max_column + 1;
    out.rows = max_row + 1;
    return out;
}

NodeSet::NodeSet(std::vector<game::NodeKey> keys) : keys_(std::move(keys)) {
    // A line read from the root comes in slot order as a rule (its nodes were stored in move
    // order): one look at neighbours then spares a sort of a hundred thousand keys.
    const auto not_increasing = [](game::NodeKey a, game::NodeKey b) {
        return !(a < b);
    };
    if (std::adjacent_find(keys_.begin(), keys_.end(), not_increasing) == keys_.end()) {
        return;
    }
    std::sort(keys_.begin(), keys_.end());
    keys_.erase(std::unique(keys_.begin(), keys_.end()), keys_.end());
}

bool NodeSet::contains(game::NodeKey key) const {
    return std::binary_search(keys_.begin(), keys_.end(), key);
}

NodeSet line_nodes(const game::Game& game,
                   game::NodeKey current,
                   std::optional<game::NodeKey> anchor) {
    const game::NodeKey end = game.line_end_via(current, anchor.value_or(current));
    return NodeSet(game.path_to(end));
}

std::optional<game::NodeKey> branch_neighbour(const game::Game& game,
                                              std::span<const TreeCell> cells,
                                              game::NodeKey node,
                                              bool forward) {
    std::unordered_set<game::NodeKey> shown;
    shown.reserve(cells.size());
    for (const TreeCell& c : cells)
        shown.insert(c.node);
    const std::vector<game::NodeKey> path = game.path_to(node);
    const std::size_t depth = path.size() - 1;
    for (std::size_t i = depth; i >= 1; --i) {
        const auto siblings = game.entry(path[i - 1]).children();
        const auto place = std::find(siblings.begin(), siblings.end(), path[i]);
        if (place == siblings.end())
            return std::nullopt;
        const auto index = static_cast<std::size_t>(place - siblings.begin());
        std::optional<game::NodeKey> branch;
        if (forward) {
            for (std::size_t j = index + 1; j < siblings.size() && !branch; ++j) {
                if (shown.count(siblings[j]) != 0)
                    branch = siblings[j];
            }
        } else {
            for (std::size_t j = index; j > 0 && !branch; --j) {
                if (shown.count(siblings[j - 1]) != 0)
                    branch = siblings[j - 1];
            }
        }
        if (!branch)
            continue;
        game::NodeKey at = *branch;
        for (std::size_t d = i; d < depth; ++d) {
            const auto children = game.entry(at).children();
            if (children.empty() || shown.count(children.front()) == 0)
                break;
            at = children.front();
        }
        return at;
    }
    return std::nullopt;
}

bool collapse_hides(const game::Game& game, game::NodeKey node, game::NodeKey target) {
    const std::vector<game::NodeKey> path = game.path_to(target);
    const auto at = std::find(path.begin(), path.end(), node);
    if (at == path.end() || at + 1 == path.end())
        return false;
    const auto hidden = hideable_children(game, node);
    return std::find(hidden.begin(), hidden.end(), *(at + 1)) != hidden.end();
}

ColumnIndex index_columns(const Layout& grid) {
    ColumnIndex index;
    index.starts.assign(static_cast<std::size_t>(grid.columns) + 1, 0);
    for (const TreeCell& cell : grid.cells)
        ++index.starts[cell.column + 1];
    for (std::size_t c = 1; c < index.starts.size(); ++c)
        index.starts[c] += index.starts[c - 1];
    index.cells.resize(grid.cells.size());
    std::vector<std::uint32_t> next(index.starts.begin(), index.starts.end() - 1);
    for (std::size_t i = 0; i < grid.cells.size(); ++i)
        index.cells[next[grid.cells[i].column]++] = static_cast<std::uint32_t>(i);
    return index;
}

std::span<const std::uint32_t> cells_in_columns(const ColumnIndex& index,
                                                double first,
                                                double last) {
    if (index.starts.size() < 2)
        return {};
    const double columns = static_cast<double>(index.starts.size() - 1);
    const double lo = std::max(first, 0.0);
    const double hi = std::min(last, columns - 1);
    if (!(lo <= hi))
        return {};
    const auto a = static_cast<std::size_t>(std::ceil(lo));
    const auto b = static_cast<std::size_t>(std::floor(hi)) + 1;
    if (a >= b)
        return {};
    return std::span(index.cells).subspan(index.starts[a], index.starts[b] - index.starts[a]);
}

}  // namespace moriv::app::panels::tree
