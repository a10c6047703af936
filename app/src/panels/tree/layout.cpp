#include "panels/tree/layout.h"

#include <algorithm>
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
    game::NodeKey parent;  // Connector: whose vertical stretch this is
};

// A sorted list of a column that most often holds a single entry (every column of a long line
// holds one node): the one entry is kept in place, and a list on the heap is made only for the
// second. A million columns would otherwise cost two small allocations each.
template <typename T>
class OneOrMany {
public:
    T* begin() { return many_ ? many_->data() : &one_; }

    T* end() { return begin() + size(); }

    const T* begin() const { return many_ ? many_->data() : &one_; }

    const T* end() const { return begin() + size(); }

    std::size_t size() const { return many_ ? many_->size() : (has_one_ ? 1 : 0); }

    bool empty() const { return size() == 0; }

    T& back() { return *(end() - 1); }

    void emplace_back(T value) { insert(end(), std::move(value)); }

    T* insert(T* at, T value) {
        const auto index = static_cast<std::size_t>(at - begin());
        if (!many_ && !has_one_) {
            one_ = std::move(value);
            has_one_ = true;
            return &one_;
        }
        spill();
        return &*many_->insert(many_->begin() + static_cast<std::ptrdiff_t>(index),
                               std::move(value));
    }

    void erase(T* at) {
        const auto index = static_cast<std::size_t>(at - begin());
        if (!many_) {
            has_one_ = false;
            return;
        }
        many_->erase(many_->begin() + static_cast<std::ptrdiff_t>(index));
    }

private:
    void spill() {
        if (many_)
            return;
        many_ = std::make_unique<std::vector<T>>();
        if (has_one_)
            many_->push_back(std::move(one_));
        has_one_ = false;
    }

    T one_{};
    bool has_one_ = false;
    std::unique_ptr<std::vector<T>> many_;
};

// The grid keeps, per column, only the rows that are taken, sorted by row, and the same rows
// as runs of consecutive rows: a deep staircase of variations or a long main line under a tall
// branch would otherwise fill every column with free slots, and the search for a free row
// jumps over a whole run at a time instead of trying its rows one by one.
class Grid {
public:
    const Slot& at(std::uint32_t column, std::uint32_t row) const {
        static const Slot FREE{};
        if (column >= columns_.size())
            return FREE;
        const auto& slots = columns_[column].slots;
        const auto it = std::lower_bound(slots.begin(), slots.end(), row, below);
        return it != slots.end() && it->first == row ? it->second : FREE;
    }

    // The slot at (column, row), taken (it must be free) and set to `value`.
    void take(std::uint32_t column, std::uint32_t row, Slot value) {
        if (column >= columns_.size())
            columns_.resize(column + 1);
        Column& c = columns_[column];
        if (c.slots.empty() || c.slots.back().first < row) {
            c.slots.emplace_back({row, value});
        } else {
            const auto it = std::lower_bound(c.slots.begin(), c.slots.end(), row, below);
            c.slots.insert(it, {row, value});
        }
        add_to_runs(c.runs, row);
    }

    // The smallest row at or after `row` that is free in every column from first to last.
    std::uint32_t free_row(std::uint32_t first, std::uint32_t last, std::uint32_t row) const {
        for (bool moved = true; moved;) {
            moved = false;
            for (std::uint32_t c = first; c <= last && c < columns_.size(); ++c) {
                const std::uint32_t next = free_from(columns_[c].runs, row);
                if (next != row) {
                    row = next;
                    moved = true;
                }
            }
        }
        return row;
    }

private:
    using Run = std::pair<std::uint32_t, std::uint32_t>;  // [first, end)

    struct Column {
        OneOrMany<std::pair<std::uint32_t, Slot>> slots;
        OneOrMany<Run> runs;
    };

    static bool below(const std::pair<std::uint32_t, Slot>& taken, std::uint32_t row) {
        return taken.first < row;
    }

    static std::uint32_t free_from(const OneOrMany<Run>& runs, std::uint32_t row) {
        auto it = std::upper_bound(runs.begin(), runs.end(), row,
                                   [](std::uint32_t r, const Run& run) { return r < run.first; });
        if (it == runs.begin())
            return row;
        --it;
        return row < it->second ? it->second : row;
    }

    static void add_to_runs(OneOrMany<Run>& runs, std::uint32_t row) {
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

    std::vector<Column> columns_;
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
    std::vector<Pending> collected;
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
        line.push_back(entry.first);
        for (game::NodeKey at = entry.first;;) {
            const auto children = game.entry(at).children();
            if (children.empty())
                break;
            if (!main_line && collapsed.count(at) != 0)
                break;  // off the main line the first child is hideable too
            at = children.front();
            line.push_back(at);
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
                if (s.kind != Slot::Connector || s.parent != parent)
                    break;
                ++start;
            }
            row = grid.free_row(first_column, last_column, start);
            for (std::uint32_t r = start; r <= row; ++r) {
                if (grid.at(parent_column, r).kind == Slot::Free)
                    grid.take(parent_column, r, Slot{Slot::Connector, parent});
            }
            connector_reach[parent] = row + 1;
        }
        for (std::uint32_t c = first_column; c <= last_column; ++c)
            grid.take(c, row, Slot{Slot::Node, {}});

        collected.clear();
        for (std::size_t i = 0; i < line.size(); ++i) {
            const game::NodeKey node = line[i];
            const auto column = static_cast<std::uint32_t>(first_column + i);
            const auto children = game.entry(node).children();
            const bool folded =
                collapsed.count(node) != 0 && !hideable(children, main_line).empty();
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

}  // namespace moriv::app::panels::tree
