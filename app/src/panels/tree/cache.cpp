#include "panels/tree/cache.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

namespace moriv::app::panels::tree {

std::optional<std::uint32_t> cell_index(const TreeLayout& layout, game::NodeKey node) {
    const WrittenArray<TreeCell>& cells = layout.grid.cells;
    if (layout.cell_of_slot.empty()) {
        const auto it = std::find_if(cells.begin(), cells.end(),
                                     [&](const TreeCell& c) { return c.node == node; });
        if (it == cells.end())
            return std::nullopt;
        return static_cast<std::uint32_t>(it - cells.begin());
    }
    if (node.index >= layout.cell_of_slot.size() || layout.cell_of_slot[node.index] == 0)
        return std::nullopt;
    const std::uint32_t at = layout.cell_of_slot[node.index] - 1;
    if (at >= cells.size() || cells[at].node != node)
        return std::nullopt;
    return at;
}

std::optional<game::NodeKey> branch_neighbour(const game::Game& game,
                                              const TreeLayout& layout,
                                              game::NodeKey node,
                                              bool forward) {
    return branch_neighbour(
        game, [&](game::NodeKey key) { return cell_index(layout, key).has_value(); }, node,
        forward);
}

std::span<const Segment> segments_in_columns(const TreeLayout& layout, double first, double last) {
    const WrittenArray<std::uint32_t>& starts = layout.segment_starts;
    if (starts.size() < 2)
        return layout.segments;
    const double lo = std::max(first, 0.0);
    const double hi = std::min(last, static_cast<double>(starts.size() - 2));
    if (!(lo <= hi))
        return {};
    const auto a = static_cast<std::size_t>(std::ceil(lo));
    const auto b = static_cast<std::size_t>(std::floor(hi)) + 1;
    if (a >= b)
        return {};
    return std::span(layout.segments).subspan(starts[a], starts[b] - starts[a]);
}

LineCells::LineCells(std::vector<CellRun> runs) : runs_(std::move(runs)) {
    std::sort(runs_.begin(), runs_.end(),
              [](const CellRun& a, const CellRun& b) { return a.first < b.first; });
}

bool LineCells::holds(std::uint32_t cell) const {
    const auto after =
        std::upper_bound(runs_.begin(), runs_.end(), cell,
                         [](std::uint32_t c, const CellRun& r) { return c < r.first; });
    return after != runs_.begin() && cell <= (after - 1)->last;
}

std::size_t LineCells::size() const {
    std::size_t n = 0;
    for (const CellRun& r : runs_)
        n += r.last - r.first + 1;
    return n;
}

bool on_line(const TreeLayout& layout, game::NodeKey node) {
    const std::optional<std::uint32_t> at = cell_index(layout, node);
    return at && layout.line.holds(*at);
}

namespace {

// Where a line's cells lie: from `first_cell` on, in the columns from `first_column` to
// `last_column` of `row`.
struct LineSpan {
    std::uint32_t first_cell = 0;
    std::uint32_t first_column = 0;
    std::uint32_t last_column = 0;
    std::uint32_t row = 0;
};

std::vector<LineSpan> line_spans(const PlacedLines& placed) {
    const WrittenArray<TreeCell>& cells = placed.cells;
    const auto count = static_cast<std::uint32_t>(cells.size());
    std::vector<LineSpan> spans;
    spans.reserve(placed.lines.size());
    for (std::size_t l = 0; l < placed.lines.size(); ++l) {
        const std::uint32_t first = placed.lines[l].first_cell;
        const std::uint32_t end =
            l + 1 < placed.lines.size() ? placed.lines[l + 1].first_cell : count;
        // A line holds a cell at least; an empty one would cross no column.
        spans.push_back(end > first ? LineSpan{first, cells[first].column, cells[end - 1].column,
                                               cells[first].row}
                                    : LineSpan{first, 1, 0, 0});
    }
    return spans;
}

// Three arrays that count up by one from their own first values: written in whole groups of
// four first, which the compiler writes four at a time (a loop of an unknown count it leaves
// one at a time), then the rest. Three arrays of their own, none seen through another.
void count_up(std::uint32_t* __restrict a,
              std::uint32_t* __restrict b,
              std::uint32_t* __restrict c,
              std::uint32_t n,
              std::array<std::uint32_t, 3> from) {
    const std::uint32_t whole = n & ~3U;
    for (std::uint32_t k = 0; k < whole; ++k) {
        a[k] = from[0] + k;
        b[k] = from[1] + k;
        c[k] = from[2] + k;
    }
    for (std::uint32_t k = whole; k < n; ++k) {
        a[k] = from[0] + k;
        b[k] = from[1] + k;
        c[k] = from[2] + k;
    }
}

// The column index, the segments and each node's cell, written in place: each array is sized
// once (a push per element checks the room each time) and filled along the columns.
struct IndexWriter {
    std::uint32_t* starts;
    std::uint32_t* segment_starts;
    std::uint32_t* cells;
    Segment* segments;
    std::uint32_t* cell_of_slot;
    std::size_t slots;
    std::uint32_t cell_count = 0;
    std::uint32_t segment_count = 0;

    void open_column(std::uint32_t column) {
        starts[column] = cell_count;
        segment_starts[column] = segment_count;
    }

    void add_cell(const WrittenArray<TreeCell>& all, std::uint32_t at) {
        cells[cell_count++] = at;
        if (const std::uint32_t slot = all[at].node.index; slot < slots)
            cell_of_slot[slot] = at + 1;
    }

    void add_segment(std::uint32_t child_cell, GridPos parent) {
        segments[segment_count++] = Segment{child_cell, parent};
    }

    // The columns from `first` up to `stop`, which one line alone crosses and where none
    // starts: each a cell of the line joined to the one before it (most of a long game).
    void stretch(const LineSpan& span,
                 std::uint32_t first,
                 std::uint32_t stop,
                 const WrittenArray<TreeCell>& all) {
        const std::uint32_t n = stop - first;
        const std::uint32_t first_at = span.first_cell + (first - span.first_column);
        const std::uint32_t row = span.row;
        // Each array through a pointer of its own and the counts passed by value: a store of
        // a number could otherwise be one of the counts, read again after every store.
        count_up(starts + first, segment_starts + first, cells + cell_count, n,
                 {cell_count, segment_count, first_at});
        Segment* const to_segments = segments + segment_count;
        for (std::uint32_t k = 0; k < n; ++k)
            to_segments[k] = Segment{first_at + k, GridPos{first - 1 + k, row}};
        std::uint32_t* const cell_of = cell_of_slot;
        const std::size_t slot_count = slots;
        const TreeCell* const from = all.data() + first_at;
        for (std::uint32_t k = 0; k < n; ++k) {
            if (const std::uint32_t slot = from[k].node.index; slot < slot_count)
                cell_of[slot] = first_at + k + 1;
        }
        cell_count += n;
        segment_count += n;
    }
};

// The cache's indexes made from the placed lines in one sweep along the columns: the column
// index and the segments, each written in its order (no pass to count, none to scatter), and
// each node's cell by its slot. A line's cells lie in consecutive columns of one row, so the
// lines that cross a column give its cells in placement order, and a cell's segment comes
// from its line.
void index_lines(const PlacedLines& placed, std::size_t slots, TreeLayout& out) {
    const WrittenArray<TreeCell>& cells = placed.cells;
    const auto count = static_cast<std::uint32_t>(cells.size());
    const std::vector<LineSpan> spans = line_spans(placed);
    // The lines by the column they start in, each column's in placement order.
    std::vector<std::uint32_t> by_start(spans.size());
    for (std::uint32_t l = 0; l < by_start.size(); ++l)
        by_start[l] = l;
    std::stable_sort(by_start.begin(), by_start.end(), [&](std::uint32_t a, std::uint32_t b) {
        return spans[a].first_column < spans[b].first_column;
    });
    // Every cell has a segment but the first of a line that branches from no cell.
    std::uint32_t segment_total = count;
    for (std::size_t l = 0; l < spans.size(); ++l) {
        if (placed.lines[l].parent_cell == NO_CELL && spans[l].first_column <= spans[l].last_column)
            --segment_total;
    }

    ColumnIndex& index = out.columns;
    const std::size_t columns = placed.columns;
    index.cells.clear();
    index.cells.resize(count);
    index.starts.clear();
    index.starts.resize(columns + 1);
    out.segments.clear();
    out.segments.resize(segment_total);
    out.segment_starts.clear();
    out.segment_starts.resize(columns + 1);
    // Each cell is a node of its own, in a slot of its own: when there are as many cells as
    // slots (a record with nothing folded or cut away), every slot is written below.
    out.cell_of_slot.clear();
    if (count == slots)
        out.cell_of_slot.resize(slots);
    else
        out.cell_of_slot.assign(slots, 0);
    IndexWriter to{index.starts.data(), out.segment_starts.data(), index.cells.data(),
                   out.segments.data(), out.cell_of_slot.data(),   slots};

    // The lines crossing the column, in placement order.
    std::vector<std::uint32_t> crossing;
    std::vector<std::uint32_t> merged;
    auto next_start = by_start.begin();
    for (std::uint32_t column = 0; column < placed.columns;) {
        if (next_start != by_start.end() && spans[*next_start].first_column == column) {
            const auto from = next_start;
            while (next_start != by_start.end() && spans[*next_start].first_column == column)
                ++next_start;
            merged.clear();
            std::merge(crossing.begin(), crossing.end(), from, next_start,
                       std::back_inserter(merged));
            crossing.swap(merged);
        }
        crossing.erase(
            std::remove_if(crossing.begin(), crossing.end(),
                           [&](std::uint32_t l) { return spans[l].last_column < column; }),
            crossing.end());
        // Up to the next line's start or end the same lines cross every column: a stretch.
        std::uint32_t stop = placed.columns;
        if (next_start != by_start.end())
            stop = std::min(stop, spans[*next_start].first_column);
        for (const std::uint32_t l : crossing)
            stop = std::min(stop, spans[l].last_column + 1);
        // The stretch's first column, where lines may start from the cell they branch from.
        to.open_column(column);
        for (const std::uint32_t l : crossing) {
            const LineSpan& span = spans[l];
            const std::uint32_t at = span.first_cell + (column - span.first_column);
            to.add_cell(cells, at);
            if (column != span.first_column) {
                to.add_segment(at, GridPos{column - 1, span.row});
            } else if (const std::uint32_t parent = placed.lines[l].parent_cell;
                       parent != NO_CELL) {
                to.add_segment(at, GridPos{cells[parent].column, cells[parent].row});
            }
        }
        // The rest of it, each cell joined to the one before it in its line; a long stretch
        // crossed by one line alone (most of a long game) is one cell a column.
        if (crossing.size() == 1 && stop > column + 1) {
            to.stretch(spans[crossing.front()], column + 1, stop, cells);
        } else {
            for (std::uint32_t c = column + 1; c < stop; ++c) {
                to.open_column(c);
                for (const std::uint32_t l : crossing) {
                    const LineSpan& span = spans[l];
                    const std::uint32_t at = span.first_cell + (c - span.first_column);
                    to.add_cell(cells, at);
                    to.add_segment(at, GridPos{c - 1, span.row});
                }
            }
        }
        column = std::max(stop, column + 1);
    }
    to.open_column(placed.columns);
    // Every cell lies in a column, and every cell but a line's first joins its line's cell
    // before it: the counts are met. Cut to what was written all the same, so that no slot
    // is ever read unwritten.
    index.cells.resize(to.cell_count);
    out.segments.resize(to.segment_count);
}

// The current line's cells, from its end's cell (or that of its nearest ancestor with one,
// when the end lies under a folded node) up through the lines it branches from.
LineCells line_cells(const game::Game& game, const TreeLayout& layout, game::NodeKey end) {
    std::optional<std::uint32_t> at = cell_index(layout, end);
    for (game::NodeKey node = end; !at;) {
        const std::optional<game::NodeKey> parent = game.parent(node);
        if (!parent)
            return {};
        node = *parent;
        at = cell_index(layout, node);
    }
    const std::vector<PlacedLine>& lines = layout.lines;
    std::vector<CellRun> runs;
    for (std::uint32_t cell = *at; cell != NO_CELL;) {
        // The placed line holding the cell: the last to start at or before it.
        const auto after =
            std::upper_bound(lines.begin(), lines.end(), cell,
                             [](std::uint32_t c, const PlacedLine& l) { return c < l.first_cell; });
        if (after == lines.begin())
            break;
        const PlacedLine& line = *(after - 1);
        runs.push_back(CellRun{line.first_cell, cell});
        cell = line.parent_cell;
    }
    return LineCells(std::move(runs));
}

}  // namespace

void refresh(TreeCache& cache,
             const game::Game& game,
             const CollapsedNodes& collapsed,
             game::NodeKey current,
             std::optional<game::NodeKey> anchor) {
    if (cache.dirty || !cache.layout) {
        TreeLayout fresh;
        PlacedLines placed;
        // Every stored node at most: the count of attached ones would cost a walk of its own.
        placed.cells.reserve(game.stored_count());
        fresh.line_end = line_end_of(game, current, anchor);
        place_lines(game, collapsed, placed, fresh.line_end);
        index_lines(placed, game.stored_count(), fresh);
        fresh.grid.cells = std::move(placed.cells);
        fresh.grid.columns = placed.columns;
        fresh.grid.rows = placed.rows;
        fresh.lines = std::move(placed.lines);
        fresh.line = line_cells(game, fresh, fresh.line_end);
        fresh.current = current;
        fresh.anchor = anchor;
        cache.layout = std::move(fresh);
        cache.dirty = false;
        ++cache.rebuilds;
        return;
    }
    TreeLayout& kept = *cache.layout;
    if (kept.current == current && kept.anchor == anchor)
        return;
    // A step along the line ends it where it ended: its cells stand.
    const game::NodeKey end = line_end_of(game, current, anchor);
    if (end != kept.line_end) {
        kept.line = line_cells(game, kept, end);
        kept.line_end = end;
    }
    kept.current = current;
    kept.anchor = anchor;
}

}  // namespace moriv::app::panels::tree
