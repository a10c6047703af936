// The screen readers' bridge: tables and their rows (AtkTable and AtkTableCell, the children a
// table lists, its cells by place, and the rows out of view read from its source).
#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include <atk/atk.h>

#include "platform/screen_reader_atk.h"

// GObject's cast macros are C.
#pragma GCC diagnostic ignored "-Wold-style-cast"
#pragma GCC diagnostic ignored "-Wpedantic"

namespace moriv::app::screen_reader::detail {

namespace {

// The rows and cells out of view, read from a table's source when a client asks for them.
Entry* unseen_row(Entry* table, int row);
Entry* unseen_cell(Entry* table, int row, int column);

// What a box that lists every row calls a row: a table's rows, a list's items.
access::Role row_role(const Entry* box) {
    return box->node.role == access::Role::List ? access::Role::ListItem : access::Role::Row;
}

// The rows of data such a box lists, counted from the one after its heading row (a list has
// none).
int rows_listed(const Entry* box) {
    return box->node.rows - std::clamp(box->first_row, 0, box->node.rows);
}

// The place of the box's drawn child `c` (its `i`th) among the children it lists: a row of
// data by its number, anything else but the heading row after the rows, in drawn order; none
// (-1) for the heading row, whose cells the table gives as its columns' headers.
gint listed_place(const Entry* table, const Entry* c, std::size_t i) {
    const int first = std::clamp(table->first_row, 0, table->node.rows);
    const int count = rows_listed(table);
    const access::Role role = row_role(table);
    const auto unlisted = [](const Entry* r) {
        return r->node.role == access::Role::Row && r->node.heading;
    };
    const auto placed = [&](const Entry* r) {
        return r->node.role == role && !r->node.heading && r->node.row >= first &&
               r->node.row - first < count;
    };
    if (unlisted(c))
        return -1;
    if (placed(c))
        return c->node.row - first;
    const auto before = std::count_if(table->children.begin(),
                                      table->children.begin() + static_cast<std::ptrdiff_t>(i),
                                      [&](const Entry* r) { return !placed(r) && !unlisted(r); });
    return count + static_cast<gint>(before);
}

}  // namespace

// A table that reads its rows out of view from a source lists every one of its rows of data as a
// child, drawn or not, each at its own place, and not its heading row: a screen reader gives a
// row's place as its place among its parent's children, and a long table's count of them,
// without listing them, and that count is the table's count of rows, the moves of the Moves. A
// list with such a source lists every item alike (the game tree's nodes, where only those in
// view are drawn). Such a box manages its descendants: the bridge to the bus and a screen
// reader's first contact do not list its rows, they ask for one.
bool lists_every_row(const Entry* e) {
    return (e->kind == Kind::Table || e->node.role == access::Role::List) &&
           e->node.unseen_rows != nullptr && e->node.rows > 0;
}

namespace {

// Whether the box tells its children's places by their rows: one that lists every row, and any
// table with a heading row, which it gives as its columns' headers and not as a child, so that
// a row's place and the count a screen reader tells agree with the table's count of rows
// ("2 of 10" in a table of 10 rows, where the heading row made it "2 of 11").
bool places_by_row(const Entry* e) {
    if (lists_every_row(e))
        return true;
    return e->kind == Kind::Table &&
           std::any_of(e->children.begin(), e->children.end(), [](const Entry* c) {
               return c->node.role == access::Role::Row && c->node.heading;
           });
}

}  // namespace

// The place told of the `i`th drawn child of `parent`.
gint child_place(const Entry* parent, std::size_t i) {
    return places_by_row(parent) ? listed_place(parent, parent->children[i], i)
                                 : static_cast<gint>(i);
}

gint get_n_children(AtkObject* object) {
    Entry* e = entry_of(object);
    if (e == nullptr)
        return 0;
    show_children(e);
    if (places_by_row(e)) {
        gint most = lists_every_row(e) ? rows_listed(e) : 0;
        for (std::size_t i = 0; i < e->children.size(); ++i)
            most = std::max(most, listed_place(e, e->children[i], i) + 1);
        return most;
    }
    return static_cast<gint>(e->children.size());
}

AtkObject* ref_child(AtkObject* object, gint i) {
    Entry* e = entry_of(object);
    if (e == nullptr || i < 0)
        return nullptr;
    show_children(e);
    if (places_by_row(e)) {
        for (std::size_t k = 0; k < e->children.size(); ++k) {
            if (listed_place(e, e->children[k], k) == i)
                return ATK_OBJECT(g_object_ref(e->children[k]->object));
        }
        Entry* row = unseen_row(e, i);
        return row == nullptr ? nullptr : ATK_OBJECT(g_object_ref(ensure(row)));
    }
    if (static_cast<std::size_t>(i) >= e->children.size())
        return nullptr;
    return ATK_OBJECT(g_object_ref(e->children[static_cast<std::size_t>(i)]->object));
}

gint get_index_in_parent(AtkObject* object) {
    const Entry* e = entry_of(object);
    if (e == nullptr)
        return -1;
    if (e->parent == nullptr)
        return 0;
    const Entry* parent = e->parent;
    if (lists_every_row(parent) && e->out_of_view && e->column < 0 && e->table == parent)
        return e->row;  // a row out of view
    const auto& siblings = parent->children;
    const auto it = std::find(siblings.begin(), siblings.end(), e);
    return it == siblings.end()
               ? -1
               : child_place(parent, static_cast<std::size_t>(it - siblings.begin()));
}

namespace {

// ---- AtkTable and AtkTableCell --------------------------------------------------------------

gint table_rows(AtkTable* table) {
    const Entry* e = entry_of(table);
    return e == nullptr ? 0 : e->rows;
}

gint table_columns(AtkTable* table) {
    const Entry* e = entry_of(table);
    return e == nullptr ? 0 : e->columns;
}

AtkObject* table_ref_at(AtkTable* table, gint row, gint column) {
    Entry* e = entry_of(table);
    if (e == nullptr)
        return nullptr;
    if (row < 0 || column < 0 || row >= e->rows || column >= e->columns)
        return nullptr;
    const std::size_t place = static_cast<std::size_t>(row) * static_cast<std::size_t>(e->columns) +
                              static_cast<std::size_t>(column);
    const auto drawn = std::lower_bound(
        e->cells.begin(), e->cells.end(), place,
        [](const std::pair<std::size_t, Entry*>& c, std::size_t p) { return c.first < p; });
    Entry* cell = drawn != e->cells.end() && drawn->first == place ? drawn->second : nullptr;
    if (cell == nullptr)
        cell = unseen_cell(e, row, column);
    return cell == nullptr ? nullptr : ATK_OBJECT(g_object_ref(ensure(cell)));
}

gint table_index_at(AtkTable* table, gint row, gint column) {
    const Entry* e = entry_of(table);
    return e == nullptr || e->columns <= 0 ? -1 : row * e->columns + column;
}

gint table_row_at_index(AtkTable* table, gint index) {
    const Entry* e = entry_of(table);
    return e == nullptr || e->columns <= 0 ? -1 : index / e->columns;
}

gint table_column_at_index(AtkTable* table, gint index) {
    const Entry* e = entry_of(table);
    return e == nullptr || e->columns <= 0 ? -1 : index % e->columns;
}

const gchar* table_column_description(AtkTable* table, gint column) {
    const Entry* e = entry_of(table);
    if (e == nullptr || column < 0 || column >= static_cast<gint>(e->column_names.size()))
        return nullptr;
    const std::string& name = e->column_names[static_cast<std::size_t>(column)];
    return name.empty() ? nullptr : name.c_str();
}

AtkObject* table_column_header(AtkTable* table, gint column) {
    const Entry* e = entry_of(table);
    if (e == nullptr || column < 0 || column >= static_cast<gint>(e->headers.size()))
        return nullptr;
    Entry* header = e->headers[static_cast<std::size_t>(column)];
    // (The table keeps the object: a client is not given a reference.)
    return header == nullptr ? nullptr : ensure(header);
}

}  // namespace

void table_init(gpointer iface, gpointer) {
    auto* t = static_cast<AtkTableIface*>(iface);
    t->get_n_rows = table_rows;
    t->get_n_columns = table_columns;
    t->ref_at = table_ref_at;
    t->get_index_at = table_index_at;
    t->get_row_at_index = table_row_at_index;
    t->get_column_at_index = table_column_at_index;
    t->get_column_description = table_column_description;
    t->get_column_header = table_column_header;
}

namespace {

gboolean cell_position(AtkTableCell* cell, gint* row, gint* column) {
    const Entry* e = entry_of(cell);
    if (e == nullptr || e->row < 0)
        return FALSE;
    *row = e->row;
    *column = e->column;
    return TRUE;
}

gint cell_span(AtkTableCell*) {
    return 1;
}

AtkObject* cell_table(AtkTableCell* cell) {
    const Entry* e = entry_of(cell);
    if (e == nullptr || e->table == nullptr)
        return nullptr;
    return ATK_OBJECT(g_object_ref(ensure(e->table)));
}

}  // namespace

void cell_init(gpointer iface, gpointer) {
    auto* c = static_cast<AtkTableCellIface*>(iface);
    c->get_position = cell_position;
    c->get_row_span = cell_span;
    c->get_column_span = cell_span;
    c->get_table = cell_table;
}

// Lets go of a table's cells of rows not drawn, telling their holders they are defunct (unless
// the table is reloaded, which tells it all at once).
void drop_unseen(Entry* table) {
    for (const std::unique_ptr<Entry>& c : table->unseen) {
        if (c->object == nullptr)
            continue;
        reinterpret_cast<MorivAccessible*>(c->object)->entry = nullptr;
        if (!table->reloading)
            atk_object_notify_state_change(c->object, ATK_STATE_DEFUNCT, TRUE);
        g_object_unref(c->object);
    }
    table->unseen.clear();
    table->unseen_order.clear();
    table->unseen_for.reset();
}

namespace {

// How many rows out of view a table keeps made for clients at the least (a row's object, or its
// cells): those a screen reader reads around the row it was told of stay the same objects, and a
// client that asks for every row of a long table meets each as it asks, let go of soon after.
constexpr std::size_t UNSEEN_ROWS_HELD = 32;

// A box of no more rows than this keeps every row a client asked for: a screen reader counts
// the items of a box of a hundred or fewer by asking for each, then asks each whether it is
// still there (Orca's where-am-I), and one let go of meanwhile would not count.
constexpr int ROWS_ALL_HELD = 128;

// Counts the row numbered `row` out of view as the one a client asked about last; past twice the
// few rows a table keeps, lets go of those asked about longest ago, untold (a client that asked
// for so many in a row has read them, and one that holds one finds it defunct), down to the few.
void asked_unseen(Entry* table, int row) {
    std::vector<int>& order = table->unseen_order;
    if (const auto it = std::find(order.begin(), order.end(), row); it != order.end()) {
        std::rotate(it, it + 1, order.end());
        return;
    }
    table->unseen_order.push_back(row);
    if (table->unseen_order.size() <= 2 * UNSEEN_ROWS_HELD || rows_listed(table) <= ROWS_ALL_HELD)
        return;
    const auto keep_from = table->unseen_order.end() - UNSEEN_ROWS_HELD;
    const std::vector<int> gone(table->unseen_order.begin(), keep_from);
    table->unseen_order.erase(table->unseen_order.begin(), keep_from);
    std::erase_if(table->unseen, [&](const std::unique_ptr<Entry>& c) {
        if (std::find(gone.begin(), gone.end(), c->row) == gone.end())
            return false;
        if (c->object != nullptr) {
            reinterpret_cast<MorivAccessible*>(c->object)->entry = nullptr;
            g_object_unref(c->object);
        }
        return true;
    });
}

// The cell at `row` and `column` of a row the table did not draw, read from the table's source
// of such rows when first asked for (the row's every cell at once); none when it has none.
Entry* unseen_cell(Entry* table, int row, int column) {
    const std::shared_ptr<const access::RowSource>& source = table->node.unseen_rows;
    if (!source)
        return nullptr;
    if (table->unseen_for != source) {
        drop_unseen(table);
        table->unseen_for = source;
    }
    const auto made = [&]() -> Entry* {
        for (const std::unique_ptr<Entry>& c : table->unseen) {
            if (c->row == row && c->column == column)
                return c.get();
        }
        return nullptr;
    };
    if (Entry* c = made()) {
        asked_unseen(table, row);
        return c;
    }
    const std::optional<access::UnseenRow> read = source->row(row + table->first_row);
    if (!read)
        return nullptr;
    for (std::size_t i = 0; i < read->cells.size(); ++i) {
        auto owned = std::make_unique<Entry>();
        Entry* c = owned.get();
        c->node.role = access::Role::Cell;
        c->node.name = read->cells[i].first;
        c->node.value = read->cells[i].second;
        c->node.row = row + table->first_row;
        c->node.column = static_cast<std::int32_t>(i);
        c->node.selected = read->selected;
        c->kind = Kind::Cell;
        c->role = atk_role(c->node, false);
        c->parent = table;
        c->table = table;
        c->row = row;
        c->column = static_cast<int>(i);
        c->out_of_view = true;
        table->unseen.push_back(std::move(owned));
    }
    asked_unseen(table, row);
    return made();
}

// The row of data numbered `row` from 0 that the box did not draw, as the children it lists
// name it, read from its source when first asked for: a row out of view (a list's item out of
// view), with no cells of its own (a table's are the table's, by `unseen_cell`); none when the
// source has no such row.
Entry* unseen_row(Entry* table, int row) {
    const std::shared_ptr<const access::RowSource>& source = table->node.unseen_rows;
    if (!source || row < 0 || row >= table->node.rows - table->first_row)
        return nullptr;
    if (table->unseen_for != source) {
        drop_unseen(table);
        table->unseen_for = source;
    }
    for (const std::unique_ptr<Entry>& c : table->unseen) {
        if (c->row == row && c->column < 0) {
            asked_unseen(table, row);
            return c.get();
        }
    }
    const std::optional<access::UnseenRow> read = source->row(row + table->first_row);
    if (!read)
        return nullptr;
    auto owned = std::make_unique<Entry>();
    Entry* r = owned.get();
    r->node.role = row_role(table);
    r->node.name = read->name;
    r->node.value = read->value;
    r->node.row = row + table->first_row;
    r->node.selected = read->selected;
    r->node.toggled = read->toggled;
    // Not on the screen: a reader looking for what shows passes it by.
    r->node.hidden = true;
    r->kind = Kind::Plain;
    r->role = atk_role(r->node, false);
    r->parent = table;
    r->table = table;
    r->row = row;
    r->column = -1;
    r->out_of_view = true;
    table->unseen.push_back(std::move(owned));
    asked_unseen(table, row);
    return r;
}

// The tables' cells by place: a cell's own row and column when the record gives them, else its
// place among its row's cells and that row's place among the table's rows; the rows of data
// counted from the one after the heading row, whose cells are the columns' headers.
void index_cells(Entry* table) {
    const Entry* heading = nullptr;
    for (const Entry* c : table->children) {
        if (c->node.role == access::Role::Row && c->node.heading) {
            heading = c;
            break;
        }
    }
    const int first = heading == nullptr ? 0 : std::max(heading->node.row, 0) + 1;
    table->first_row = first;
    int row_index = 0;
    int widest = 0;
    int loose = 0;
    const auto place = [&](Entry* cell, int row, int column) {
        cell->table = table;
        cell->row = cell->node.row >= 0 ? cell->node.row - first : row;
        cell->column = cell->node.column >= 0 ? cell->node.column : column;
        widest = std::max(widest, cell->column + 1);
        row_index = std::max(row_index, cell->row);
    };
    std::vector<Entry*> headers;
    int rows_seen = 0;
    for (Entry* c : table->children) {
        if (c == heading) {
            int column = 0;
            for (Entry* cell : c->children) {
                if (cell->node.role != access::Role::Cell)
                    continue;
                cell->table = table;
                cell->row = -1;
                cell->column = cell->node.column >= 0 ? cell->node.column : column;
                ++column;
                widest = std::max(widest, cell->column + 1);
                headers.push_back(cell);
            }
        } else if (c->node.role == access::Role::Row) {
            int column = 0;
            for (Entry* cell : c->children) {
                if (cell->node.role == access::Role::Cell)
                    place(cell, rows_seen, column++);
            }
            ++rows_seen;
        } else if (c->node.role == access::Role::Cell) {
            place(c, 0, loose++);
        }
    }
    table->rows = table->node.rows >= 0 ? std::max(table->node.rows - first, 0)
                                        : std::max(rows_seen, row_index + 1);
    table->columns = table->node.columns >= 0 ? table->node.columns : widest;
    const auto columns = static_cast<std::size_t>(std::max(table->columns, 0));
    std::vector<std::pair<std::size_t, Entry*>>& placed = table->cells;
    placed.clear();
    const auto store = [&](Entry* cell) {
        if (cell->node.role != access::Role::Cell || cell->row < 0 || cell->column < 0 ||
            cell->row >= table->rows || cell->column >= table->columns)
            return;
        placed.emplace_back(
            static_cast<std::size_t>(cell->row) * columns + static_cast<std::size_t>(cell->column),
            cell);
    };
    for (Entry* c : table->children) {
        if (c == heading)
            continue;
        store(c);
        if (c->node.role == access::Role::Row) {
            for (Entry* cell : c->children)
                store(cell);
        }
    }
    // By place; of two cells at one place, the one drawn later.
    std::stable_sort(placed.begin(), placed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    const auto last_of_each =
        std::unique(placed.rbegin(), placed.rend(),
                    [](const auto& a, const auto& b) { return a.first == b.first; });
    placed.erase(placed.begin(), last_of_each.base());
    // The columns' headings: the heading row's, else the first cell that holds a value and
    // carries its column's heading as its name (the Moves and Candidates tables).
    table->headers.assign(columns, nullptr);
    table->column_names.assign(columns, {});
    for (Entry* h : headers) {
        if (h->column < 0 || static_cast<std::size_t>(h->column) >= columns)
            continue;
        table->headers[static_cast<std::size_t>(h->column)] = h;
        table->column_names[static_cast<std::size_t>(h->column)] =
            h->node.value.empty() ? h->node.name : h->node.value;
    }
    for (const auto& at : table->cells) {
        const Entry* cell = at.second;
        if (cell->node.value.empty() || cell->node.name.empty())
            continue;
        std::string& name = table->column_names[static_cast<std::size_t>(cell->column)];
        if (name.empty())
            name = cell->node.name;
    }
}

}  // namespace

// A change to a table's row or cell, or to the table, which its index of cells follows.
void mark_cells_changed(Entry* e) {
    e->cells_changed = true;
    if (e->parent != nullptr) {
        e->parent->cells_changed = true;
        if (e->parent->parent != nullptr)
            e->parent->parent->cells_changed = true;
    }
}

// Brings the frame's tables' indexes of cells up to date, where their cells changed, and lets
// go of the rows out of view read from a source the table (or list) no longer has.
void index_tables(const std::vector<Entry*>& tables) {
    for (Entry* t : tables) {
        if (t->cells_changed && t->kind == Kind::Table)
            index_cells(t);
        t->cells_changed = false;
        if (t->unseen_for && t->unseen_for != t->node.unseen_rows)
            drop_unseen(t);
    }
}

}  // namespace moriv::app::screen_reader::detail
