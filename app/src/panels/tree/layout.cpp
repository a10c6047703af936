#include "panels/tree/layout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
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
// a long line under a tall branch would otherwise fill every column with free slots, and the
// search for a free row jumps over a whole run at a time instead of trying its rows one by
// one. Columns come in pages made on first use: a record of a hundred thousand moves with a
// few variations has columns for those variations only.
class Grid {
public:
    const Slot& at(std::uint32_t column, std::uint32_t row) const {
        static const Slot FREE{};
        const Column* c = find(column);
        const Slot* taken = c != nullptr ? c->find(row) : nullptr;
        return taken != nullptr ? *taken : FREE;
    }

    // The slot at (column, row), taken (it must be free) and set to `value`.
    void take(std::uint32_t column, std::uint32_t row, Slot value) {
        column_for(column).take(row, value);
    }

    // The slots from column `first` to `last` at `row`, each taken (they must be free) and
    // set to `value`.
    void take_row(std::uint32_t first, std::uint32_t last, std::uint32_t row, Slot value) {
        for (std::uint32_t c = first; c <= last; ++c)
            column_for(c).take(row, value);
    }

    // The smallest row at or after `row` that is free in every column from first to last.
    std::uint32_t free_row(std::uint32_t first, std::uint32_t last, std::uint32_t row) const {
        for (bool moved = true; moved;) {
            moved = false;
            for (std::uint32_t c = first; c <= last; ++c) {
                const Column* column = find(c);
                if (column == nullptr) {
                    // A page never made holds no slot: its columns are skipped whole.
                    c |= PAGE - 1;
                    if (c == std::numeric_limits<std::uint32_t>::max())
                        break;
                    continue;
                }
                const std::uint32_t next = column->free_from(row);
                if (next != row) {
                    row = next;
                    moved = true;
                }
            }
        }
        return row;
    }

private:
    static constexpr std::uint32_t PAGE = 256;
    using Page = std::array<Column, PAGE>;

    const Column* find(std::uint32_t column) const {
        const std::size_t page = column / PAGE;
        if (page >= pages_.size() || !pages_[page])
            return nullptr;
        return &(*pages_[page])[column % PAGE];
    }

    Column& column_for(std::uint32_t column) {
        const std::size_t page = column / PAGE;
        if (page >= pages_.size())
            pages_.resize(page + 1);
        if (!pages_[page])
            pages_[page] = std::make_unique<Page>();
        return (*pages_[page])[column % PAGE];
    }

    std::vector<std::unique_ptr<Page>> pages_;
};

// A line waiting to be placed: its first node, its column, and the node it branches from with
// that node's row and cell.
struct Pending {
    game::NodeKey first;
    std::uint32_t column = 0;
    std::optional<game::NodeKey> parent;
    std::uint32_t parent_row = 0;
    std::uint32_t parent_cell = 0;
    // Which of the parent's children `first` is: the later ones wait in this one entry, so
    // that a node's hundred thousand variations take one place on the stack, not one each.
    std::uint32_t child = 0;
};

std::span<const game::NodeKey> hideable(std::span<const game::NodeKey> children, bool main_line) {
    if (!main_line)
        return children;
    return children.empty() ? children : children.subspan(1);
}

// Finds the row of a line that branches from `entry.parent` and spans the columns from
// `first_column` to `last_column`, and takes the parent's vertical stretch down to it.
//
// The main line alone runs along row 0, and nothing ever asks for row 0 (a line below a node
// starts looking one row under it): the main line takes no slot of the grid at all.
std::uint32_t place_row(Grid& grid,
                        std::unordered_map<game::NodeKey, std::uint32_t>& connector_reach,
                        const Pending& entry,
                        std::uint32_t first_column,
                        std::uint32_t last_column) {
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
    const std::uint32_t row = grid.free_row(first_column, last_column, start);
    for (std::uint32_t r = start; r <= row; ++r) {
        if (grid.at(parent_column, r).kind == Slot::Free)
            grid.take(parent_column, r, Slot{Slot::Connector, parent.index});
    }
    connector_reach[parent] = row + 1;
    grid.take_row(first_column, last_column, row, Slot{Slot::Node, {}});
    return row;
}

// The main line, root first. When the path to `line_end` holds every stored node, the record
// is that one line: a node of it with a second child would have that child stored off it.
// The path is the Game's kept list, read where it lies: the frame's other readers of the line
// ask for the same one.
std::shared_ptr<const std::vector<game::NodeKey>> main_line_of(
    const game::Game& game, std::optional<game::NodeKey> line_end) {
    if (line_end && game.is_live(*line_end)) {
        std::shared_ptr<const std::vector<game::NodeKey>> path = game.shared_path_to(*line_end);
        if (path->size() == game.stored_count() && !path->empty() && path->front() == game.root())
            return path;
    }
    return std::make_shared<const std::vector<game::NodeKey>>(game.main_line());
}

// The main line's cells, in row 0, with the cells of its unfolded forks noted; the last
// cell's column is returned. The line's keys and its forks are found by the Game's own walks
// down first children, which read each node without the checks of a lookup by key.
std::uint32_t place_main_line(const game::Game& game,
                              const CollapsedNodes& collapsed,
                              std::optional<game::NodeKey> line_end,
                              WrittenArray<TreeCell>& cells,
                              std::vector<std::uint32_t>& forks) {
    const std::shared_ptr<const std::vector<game::NodeKey>> kept = main_line_of(game, line_end);
    const std::vector<game::NodeKey>& line = *kept;
    const auto first_cell = static_cast<std::uint32_t>(cells.size());
    // Written in place, field by field: a push per cell checks the room each time, and a
    // whole cell is made aside and copied over.
    cells.resize(first_cell + line.size());
    TreeCell* const to = cells.data() + first_cell;
    for (std::size_t i = 0; i < line.size(); ++i) {
        to[i].node = line[i];
        to[i].column = static_cast<std::uint32_t>(i);
        to[i].row = 0;
        to[i].collapsed = false;
    }
    // A record whose every stored node lies on the main line (most game records) has no
    // variation anywhere: a second child would be a stored node off it.
    if (line.size() == game.stored_count())
        return static_cast<std::uint32_t>(line.size() - 1);
    // On the main line only a fork has a child to hide: only a fork can be folded.
    for (std::size_t i = 0; i < line.size();) {
        const std::optional<game::NodeKey> fork = game.next_fork(line[i]);
        if (!fork)
            break;
        while (line[i] != *fork)
            ++i;
        TreeCell& cell = cells[first_cell + i];
        cell.collapsed = !collapsed.empty() && collapsed.count(*fork) != 0;
        if (!cell.collapsed)
            forks.push_back(static_cast<std::uint32_t>(first_cell + i));
        ++i;
    }
    return static_cast<std::uint32_t>(line.size() - 1);
}

// The lines that branch from the noted forks of a line in `row`, onto the stack: each fork's
// first variation, which leads to the ones after it, the last fork's on top, so that it is
// placed first.
void collect_forks(const game::Game& game,
                   const WrittenArray<TreeCell>& cells,
                   std::span<const std::uint32_t> forks,
                   std::uint32_t row,
                   std::vector<Pending>& stack) {
    for (const std::uint32_t cell : forks) {
        const game::NodeKey node = cells[cell].node;
        const auto children = game.entry(node).children();
        if (children.size() > 1)
            stack.push_back(Pending{children[1], cells[cell].column + 1, node, row, cell, 1});
    }
}

}  // namespace

std::span<const game::NodeKey> hideable_children(const game::Game& game, game::NodeKey node) {
    return hideable(game.entry(node).children(), game.is_main_line(node));
}

void place_lines(const game::Game& game,
                 const CollapsedNodes& collapsed,
                 PlacedLines& out,
                 std::optional<game::NodeKey> line_end) {
    out.cells.clear();
    out.lines.clear();
    Grid grid;
    // Per parent: the first row below it not yet known to be its own connector. The rows
    // between the parent and that row never change again, so a wide fork costs one step per
    // variation instead of one per variation above it.
    std::unordered_map<game::NodeKey, std::uint32_t> connector_reach;
    std::vector<Pending> stack{Pending{game.root(), 0, std::nullopt, 0, 0}};
    // The cells of the line being placed that have variations to place after it.
    std::vector<std::uint32_t> forks;
    // A set with nothing folded is asked nothing: a long line is one pass over its nodes.
    const bool any_collapsed = !collapsed.empty();
    std::uint32_t max_column = 0;
    std::uint32_t max_row = 0;
    WrittenArray<TreeCell>& cells = out.cells;

    while (!stack.empty()) {
        const Pending entry = stack.back();
        stack.pop_back();
        // The next variation of the same node waits under the lines that branch from this one.
        if (entry.parent) {
            const auto siblings = game.entry(*entry.parent).children();
            if (entry.child + 1 < siblings.size()) {
                Pending next = entry;
                ++next.child;
                next.first = siblings[next.child];
                stack.push_back(next);
            }
        }
        // Only the root's line is the main line: every other line starts at a later child.
        const bool main_line = !entry.parent.has_value();
        const auto first_cell = static_cast<std::uint32_t>(cells.size());
        out.lines.push_back(PlacedLine{first_cell, main_line ? NO_CELL : entry.parent_cell});

        forks.clear();
        if (main_line) {
            max_column =
                std::max(max_column, place_main_line(game, collapsed, line_end, cells, forks));
            collect_forks(game, cells, forks, 0, stack);
            continue;
        }
        // The line's cells, placed in row 0 until the line's length tells its row. Per node:
        // its children read once, one cell written, and a fork noted. Off the main line every
        // child is hideable: a folded node with children ends its line.
        std::uint32_t column = entry.column;
        for (game::NodeKey at = entry.first;; ++column) {
            const auto children = game.entry(at).children();
            const bool folded = any_collapsed && !children.empty() && collapsed.count(at) != 0;
            const auto cell = static_cast<std::uint32_t>(cells.size());
            cells.push_back(TreeCell{at, column, 0, folded});
            if (children.size() > 1 && !folded)
                forks.push_back(cell);
            if (children.empty() || folded)
                break;
            at = children.front();
        }
        const std::uint32_t last_column = column;

        const std::uint32_t row =
            place_row(grid, connector_reach, entry, entry.column, last_column);
        for (auto it = cells.begin() + first_cell; it != cells.end(); ++it)
            it->row = row;
        collect_forks(game, cells, forks, row, stack);
        max_column = std::max(max_column, last_column);
        max_row = std::max(max_row, row);
    }
    out.columns = max_column + 1;
    out.rows = max_row + 1;
}

Layout build_layout(const game::Game& game, const CollapsedNodes& collapsed) {
    PlacedLines placed;
    placed.cells.reserve(game.node_count());
    place_lines(game, collapsed, placed);
    Layout out;
    out.cells = std::move(placed.cells);
    out.columns = placed.columns;
    out.rows = placed.rows;
    // Every cell but the root's has one edge, in cell order: the first of a line from the
    // cell it branches from, every other from the cell before it.
    out.edges.reserve(out.cells.size());
    for (std::size_t l = 0; l < placed.lines.size(); ++l) {
        const PlacedLine& line = placed.lines[l];
        const std::uint32_t end = l + 1 < placed.lines.size()
                                      ? placed.lines[l + 1].first_cell
                                      : static_cast<std::uint32_t>(out.cells.size());
        if (line.parent_cell != NO_CELL)
            out.edges.push_back(
                TreeEdge{out.cells[line.parent_cell].node, out.cells[line.first_cell].node});
        for (std::uint32_t i = line.first_cell + 1; i < end; ++i)
            out.edges.push_back(TreeEdge{out.cells[i - 1].node, out.cells[i].node});
    }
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

game::NodeKey line_end_of(const game::Game& game,
                          game::NodeKey current,
                          std::optional<game::NodeKey> anchor) {
    return game.line_end_via(current, anchor.value_or(current));
}

NodeSet line_nodes(const game::Game& game,
                   game::NodeKey current,
                   std::optional<game::NodeKey> anchor) {
    return NodeSet(game.path_to(line_end_of(game, current, anchor)));
}

std::optional<game::NodeKey> branch_neighbour(const game::Game& game,
                                              std::span<const TreeCell> cells,
                                              game::NodeKey node,
                                              bool forward) {
    std::unordered_set<game::NodeKey> shown;
    shown.reserve(cells.size());
    for (const TreeCell& c : cells)
        shown.insert(c.node);
    return branch_neighbour(
        game, [&](game::NodeKey key) { return shown.count(key) != 0; }, node, forward);
}

std::optional<game::NodeKey> branch_neighbour(const game::Game& game,
                                              const std::function<bool(game::NodeKey)>& shown,
                                              game::NodeKey node,
                                              bool forward) {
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
                if (shown(siblings[j]))
                    branch = siblings[j];
            }
        } else {
            for (std::size_t j = index; j > 0 && !branch; --j) {
                if (shown(siblings[j - 1]))
                    branch = siblings[j - 1];
            }
        }
        if (!branch)
            continue;
        game::NodeKey at = *branch;
        for (std::size_t d = i; d < depth; ++d) {
            const auto children = game.entry(at).children();
            if (children.empty() || !shown(children.front()))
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
    const auto count = [](auto&& key, std::size_t keys, std::span<const std::uint32_t> order,
                          std::span<std::uint32_t> out, WrittenArray<std::uint32_t>& starts) {
        starts.assign(keys + 1, 0);
        for (const std::uint32_t i : order)
            ++starts[key(i) + 1];
        for (std::size_t k = 1; k < starts.size(); ++k)
            starts[k] += starts[k - 1];
        std::vector<std::uint32_t> next(starts.begin(), starts.end() - 1);
        for (const std::uint32_t i : order)
            out[next[key(i)]++] = i;
    };
    const WrittenArray<TreeCell>& cells = grid.cells;
    std::vector<std::uint32_t> all(cells.size());
    for (std::size_t i = 0; i < all.size(); ++i)
        all[i] = static_cast<std::uint32_t>(i);
    std::vector<std::uint32_t> by_row(cells.size());
    WrittenArray<std::uint32_t> row_starts;
    std::uint32_t rows = 0;
    for (const TreeCell& cell : cells)
        rows = std::max(rows, cell.row + 1);
    count([&](std::uint32_t i) { return cells[i].row; }, rows, all, by_row, row_starts);
    ColumnIndex index;
    index.cells.resize(cells.size());
    count([&](std::uint32_t i) { return cells[i].column; }, grid.columns, by_row, index.cells,
          index.starts);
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

std::span<const std::uint32_t> rows_of_column(const Layout& grid,
                                              std::span<const std::uint32_t> column,
                                              double first,
                                              double last) {
    const auto lo = std::partition_point(
        column.begin(), column.end(), [&](std::uint32_t at) { return grid.cells[at].row < first; });
    const auto hi = std::partition_point(
        lo, column.end(), [&](std::uint32_t at) { return grid.cells[at].row <= last; });
    return {lo, hi};
}

}  // namespace moriv::app::panels::tree
