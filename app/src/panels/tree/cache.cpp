#include "panels/tree/cache.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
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

void order_segments(const WrittenArray<TreeCell>& cells,
                    std::uint32_t columns,
                    WrittenArray<Segment>& segments,
                    WrittenArray<std::uint32_t>& starts,
                    WrittenArray<std::uint32_t>& reach) {
    const auto row_of = [&](const Segment& s) {
        return cells[s.child_cell].row;
    };
    if (starts.size() != static_cast<std::size_t>(columns) + 1) {
        std::stable_sort(segments.begin(), segments.end(), [&](const Segment& a, const Segment& b) {
            return cells[a.child_cell].column < cells[b.child_cell].column;
        });
        starts.assign(static_cast<std::size_t>(columns) + 1, 0);
        for (const Segment& seg : segments)
            ++starts[std::min(cells[seg.child_cell].column, columns - 1) + 1];
        for (std::size_t c = 1; c < starts.size(); ++c)
            starts[c] += starts[c - 1];
    }
    const auto before = [&](const Segment& a, const Segment& b) {
        return a.parent.row != b.parent.row ? a.parent.row < b.parent.row : row_of(a) < row_of(b);
    };
    reach.resize(segments.size());
    for (std::uint32_t c = 0; c < columns; ++c) {
        Segment* const first = segments.data() + starts[c];
        Segment* const last = segments.data() + starts[c + 1];
        if (last - first > 1 && !std::is_sorted(first, last, before))
            std::sort(first, last, before);
        std::uint32_t lowest = 0;
        for (std::uint32_t i = starts[c]; i < starts[c + 1]; ++i) {
            lowest = std::max(lowest, row_of(segments[i]));
            reach[i] = lowest;
        }
    }
}

namespace {

// The lines of one parent into a column (`first` to `last`, down the rows): those whose child
// lies in the view's rows, then of those beyond its last row the ones that leave it apart.
void one_parents_lines(const WrittenArray<TreeCell>& cells,
                       const GridWindow& view,
                       double side,
                       const Segment* first,
                       const Segment* last,
                       const std::function<void(const Segment&)>& keep) {
    const auto row_of = [&](const Segment& s) {
        return static_cast<double>(cells[s.child_cell].row);
    };
    const Segment* at = std::partition_point(
        first, last, [&](const Segment& s) { return row_of(s) < view.first_row; });
    for (; at != last && row_of(*at) <= view.last_row; ++at)
        keep(*at);
    const auto from = static_cast<double>(first->parent.row);
    const double reach = view.last_row - from;
    while (at != last) {
        keep(*at);
        // It leaves the view `leaves` pixels off the parent's column; the next one kept is the
        // first to leave at least half a pixel nearer.
        const double leaves = side * reach / (row_of(*at) - from);
        if (!(leaves > 0.5))
            break;
        const double next = from + side * reach / (leaves - 0.5);
        at = std::partition_point(at + 1, last, [&](const Segment& s) { return row_of(s) < next; });
    }
}

}  // namespace

void segments_in_view(const TreeLayout& layout,
                      const GridWindow& view,
                      double side,
                      std::vector<Segment>& out,
                      std::size_t& line_from) {
    out.clear();
    const WrittenArray<TreeCell>& cells = layout.grid.cells;
    const std::uint32_t columns = layout.grid.columns;
    // A layout made by hand has its segments ordered for the frame.
    WrittenArray<Segment> own;
    WrittenArray<std::uint32_t> own_starts;
    WrittenArray<std::uint32_t> own_reach;
    const WrittenArray<Segment>* segments = &layout.segments;
    const WrittenArray<std::uint32_t>* starts = &layout.segment_starts;
    const WrittenArray<std::uint32_t>* reach = &layout.segment_reach;
    if (columns > 0 && (starts->size() != static_cast<std::size_t>(columns) + 1 ||
                        reach->size() != segments->size())) {
        own = layout.segments;
        if (starts->size() == static_cast<std::size_t>(columns) + 1)
            own_starts = layout.segment_starts;
        order_segments(cells, columns, own, own_starts, own_reach);
        segments = &own;
        starts = &own_starts;
        reach = &own_reach;
    }
    const auto keep = [&](const Segment& s) {
        if (!layout.line.holds(s.child_cell))
            out.push_back(s);
    };
    // A segment reaches one column before its child's, and a child's column is 1 at least.
    const double lo = std::max(view.first_column, 1.0);
    const double hi = std::min(view.last_column + 1, static_cast<double>(columns) - 1);
    for (double c = std::ceil(lo); columns > 0 && c <= hi; ++c) {
        const auto column = static_cast<std::size_t>(c);
        const Segment* const first = segments->data() + (*starts)[column];
        const Segment* end = segments->data() + (*starts)[column + 1];
        // Children lie in their parent's row or below it: a parent below the view has no line
        // in it, and one above it only a line to a child in or beyond it.
        end = std::partition_point(first, end, [&](const Segment& s) {
            return static_cast<double>(s.parent.row) <= view.last_row;
        });
        while (end != first) {
            const auto before = static_cast<std::size_t>(end - segments->data()) - 1;
            if (static_cast<double>(end[-1].parent.row) < view.first_row &&
                static_cast<double>((*reach)[before]) < view.first_row)
                break;
            const std::uint32_t parent_row = end[-1].parent.row;
            const Segment* const group = std::partition_point(
                first, end, [&](const Segment& s) { return s.parent.row < parent_row; });
            one_parents_lines(cells, view, side, group, end, keep);
            end = group;
        }
    }
    // The current line: one cell a column, each run in one row of consecutive columns.
    line_from = out.size();
    const std::vector<PlacedLine>& lines = layout.lines;
    for (const CellRun& run : layout.line.runs()) {
        const TreeCell& head = cells[run.first];
        if (static_cast<double>(head.row) < view.first_row)
            continue;
        const double a = std::max(lo, static_cast<double>(head.column));
        const double b = std::min(hi, static_cast<double>(cells[run.last].column));
        for (double c = std::ceil(a); c <= b; ++c) {
            const auto column = static_cast<std::uint32_t>(c);
            const std::uint32_t cell = run.first + (column - head.column);
            GridPos parent{column - 1, head.row};
            if (column == head.column) {
                const auto after = std::upper_bound(
                    lines.begin(), lines.end(), run.first,
                    [](std::uint32_t at, const PlacedLine& l) { return at < l.first_cell; });
                if (after == lines.begin() || (after - 1)->parent_cell == NO_CELL)
                    continue;
                const TreeCell& from = cells[(after - 1)->parent_cell];
                parent = GridPos{from.column, from.row};
            }
            if (static_cast<double>(parent.row) <= view.last_row)
                out.push_back(Segment{cell, parent});
        }
    }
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
// lines that cross a column, kept by row, give its cells by row, and a cell's segment comes
// from its line; only a column where lines start from rows above has its segments sorted.
void index_lines(const PlacedLines& placed, std::size_t slots, TreeLayout& out) {
    const WrittenArray<TreeCell>& cells = placed.cells;
    const auto count = static_cast<std::uint32_t>(cells.size());
    const std::vector<LineSpan> spans = line_spans(placed);
    // The lines by the column they start in, each column's by row.
    std::vector<std::uint32_t> by_start(spans.size());
    for (std::uint32_t l = 0; l < by_start.size(); ++l)
        by_start[l] = l;
    const auto down = [&](std::uint32_t a, std::uint32_t b) {
        return spans[a].row < spans[b].row;
    };
    std::stable_sort(by_start.begin(), by_start.end(), [&](std::uint32_t a, std::uint32_t b) {
        return spans[a].first_column != spans[b].first_column
                   ? spans[a].first_column < spans[b].first_column
                   : down(a, b);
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

    // The lines crossing the column, by row (each holds one row, none another's).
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
                       std::back_inserter(merged), down);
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
    order_segments(cells, placed.columns, out.segments, out.segment_starts, out.segment_reach);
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
