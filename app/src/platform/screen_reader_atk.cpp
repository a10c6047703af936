#include <algorithm>
#include <array>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include <atk-bridge.h>
#include <atk/atk.h>
#include <gio/gio.h>
#include <imgui.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include "moriv/base/log.h"

#include "platform/screen_reader.h"

// GObject's cast macros are C.
#pragma GCC diagnostic ignored "-Wold-style-cast"
#pragma GCC diagnostic ignored "-Wpedantic"

namespace moriv::app::screen_reader {
namespace {

constexpr std::string_view LOG_TARGET = "moriv_app::platform::screen_reader";

// Which interfaces an object carries beside AtkComponent: a client reads an object's kind from
// them, so a button is not offered as a table nor a table as a text.
// A window (the frame, an operating-system window of its own, a question's dialog) also carries
// AtkWindow, whose signals say when the desktop's focus comes to it and leaves.
enum class Kind : std::uint8_t { Plain, Actionable, Table, Cell, Text, Slider, Entry, Window };

struct Entry;

struct MorivAccessible {
    AtkObject parent;
    Entry* entry;  // null once the node is gone (the object may outlive it in a client's hands)
};

struct MorivAccessibleClass {
    AtkObjectClass parent_class;
};

struct Entry {
    // What every frame reads of each entry first, together (a frame meets every entry, and most
    // are as they were).
    std::uint64_t ident = 0;
    // This frame's view of it: the frame that last listed it, its node's place in that frame,
    // the children that frame lists, and those it listed before.
    std::uint64_t stamp = 0;
    std::size_t place = 0;
    std::vector<Entry*> next;
    Entry* parent = nullptr;
    std::vector<Entry*> children;
    Kind kind = Kind::Plain;
    AtkRole role = ATK_ROLE_UNKNOWN;
    bool live = false;  // the live region of its parent: kept while the parent is
    // Its children were listed to a client: each has its object, and their comings and goings
    // are told.
    bool shown = false;
    // Tables: a row or a cell under it changed, came or went since their cells were indexed
    // (most frames change none of a board's 361 cells).
    bool cells_changed = true;
    // One reference, ours; none until a client asks for the object (or it speaks of its own
    // accord: the focus, a live region). Nobody can hold an object that was never made, so
    // nothing is told of it: a frame brings the nodes nobody reads up to date at the cost of
    // the record alone, without making, renaming and dropping objects.
    AtkObject* object = nullptr;
    access::Node node;
    std::string text;       // what AtkText reads
    access::Bounds bounds;  // in window coordinates
    bool has_bounds = false;
    // Tables: their cells by row and column (row-major, null where no cell is drawn), and
    // their size; cells: their table and place.
    std::vector<Entry*> cells;
    int rows = 0;
    int columns = 0;
    // Tables: each column's heading, as its heading row or its cells carry it (empty where none
    // does), the cells of that row (the columns' headers; null where none), and the record's
    // number of the first row of data (the one after the heading row): AtkTable counts the rows
    // of data from 0.
    std::vector<std::string> column_names;
    std::vector<Entry*> headers;
    int first_row = 0;
    Entry* table = nullptr;
    int row = -1;
    int column = -1;
    // A question's dialog: the top-level it is drawn over (the frame, or a window of its own),
    // whose focus it takes while it is up.
    Entry* over = nullptr;
    // A text read in order: the next text, as the last frame named it (none: the last).
    Entry* flows_to = nullptr;
    // How many of each role it has met so far this frame (their places name the unkeyed ones).
    std::array<std::uint32_t, 32> ordinals{};
    std::uint64_t ordinals_stamp = 0;  // the frame the ordinals count (most entries have none)
    // Tables: the cells of rows the frame did not draw that a client asked for, made from
    // `unseen_for` (the node's source of those rows when they were made); kept while the source
    // stays, so that a client's cells stay good, and gone (defunct) when it changes.
    std::shared_ptr<const access::RowSource> unseen_for;
    std::vector<std::unique_ptr<Entry>> unseen;
    // A list or a table (a box) whose content is told as one change when many of its items (its
    // rows, or a list's items) change in one frame (the map of the engine's lines, the candidates
    // as a search goes): the frame that counted the items changed, how many, whether that frame
    // reloads it, and whether the last reload came of more than one item changed (then the next
    // change reloads it at once: a box that changed wholesale tends to go on so). An item: the
    // frame that last counted it.
    std::uint64_t told_stamp = 0;
    std::uint32_t told = 0;
    bool reloading = false;
    bool reloads = false;
    std::uint64_t counted_stamp = 0;
    // A box's signals of this frame, held until the frame's end says whether it is reloaded.
    std::vector<std::function<void()>> held;
    // When a change of its description was last told, and whether a later one waits its turn.
    std::int64_t description_told = 0;
    bool description_due = false;
    // A box: when it was last reloaded, and whether a reload waits its turn.
    std::int64_t reload_told = 0;
    bool reload_due = false;
};

// Watches the bus's sockets while the frame loop sleeps: a question that arrives wakes the loop,
// which answers it on the UI thread. The watcher only polls the descriptors; it touches no
// object and dispatches nothing.
class Watcher {
public:
    explicit Watcher(std::function<void()> wake)
        : wake_(std::move(wake)), interrupt_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
        thread_ = std::thread([this]() { run(); });
    }

    Watcher(const Watcher&) = delete;
    Watcher& operator=(const Watcher&) = delete;

    ~Watcher() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        poke();
        changed_.notify_all();
        thread_.join();
        if (interrupt_ >= 0)
            ::close(interrupt_);
    }

    // The descriptors the main context waits on, after the UI thread has dispatched what was
    // ready: the watcher polls them again from now on.
    void watch(std::vector<pollfd> fds) {
        {
            const std::lock_guard lock(mutex_);
            fds_ = std::move(fds);
            ++generation_;
        }
        poke();
        changed_.notify_all();
    }

private:
    void poke() const {
        if (interrupt_ >= 0) {
            const std::uint64_t one = 1;
            [[maybe_unused]] const ssize_t n = ::write(interrupt_, &one, sizeof one);
        }
    }

    void run() {
        std::uint64_t seen = 0;
        for (;;) {
            std::vector<pollfd> fds;
            {
                std::unique_lock lock(mutex_);
                changed_.wait(lock, [&]() { return stopping_ || generation_ != seen; });
                if (stopping_)
                    return;
                seen = generation_;
                fds = fds_;
            }
            fds.push_back(pollfd{interrupt_, POLLIN, 0});
            const int ready = ::poll(fds.data(), static_cast<nfds_t>(fds.size()), -1);
            std::uint64_t drained = 0;
            [[maybe_unused]] const ssize_t n = ::read(interrupt_, &drained, sizeof drained);
            bool asked = false;
            for (std::size_t i = 0; ready > 0 && i + 1 < fds.size(); ++i)
                asked = asked || fds[i].revents != 0;
            if (asked) {
                // Once: the descriptors stay ready until the UI thread has read them, and a new
                // set comes with its next dispatch.
                wake_();
            } else {
                const std::lock_guard lock(mutex_);
                if (generation_ == seen)
                    seen = generation_ - 1;  // interrupted without a new set: poll again
            }
        }
    }

    std::function<void()> wake_;
    int interrupt_ = -1;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<pollfd> fds_;
    std::uint64_t generation_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};

struct Bridge {
    Hooks hooks;
    bool connected = false;
    // A connection of our own to the accessibility bus, that hears a screen reader ask for the
    // window's events (at its start, or ours), and the timer that then tells again which window
    // is active and what has the focus.
    GDBusConnection* bus = nullptr;
    guint listening_watch = 0;
    guint embedded_watch = 0;
    guint retell = 0;
    std::unique_ptr<Watcher> watcher;
    std::unordered_map<std::uint64_t, std::unique_ptr<Entry>> entries;
    Entry* root = nullptr;
    Entry* frame = nullptr;
    Entry* menu_bar = nullptr;
    // Whether the main window has the desktop's keyboard focus, and the top-level told active:
    // the question on top while there is one, else the frame; none while the focus is away.
    bool focused = false;
    Entry* active = nullptr;
    // The signals the objects sent (counted by emission hooks, as a client hears them).
    std::uint64_t events = 0;
    std::vector<std::pair<guint, gulong>> event_hooks;
    // The node last told as taking the focus.
    Entry* focus = nullptr;
    // The objects of the last nodes told as the focus that have gone (a menu's rows as another
    // menu opens, a question's button), newest last: held a while before they are told
    // defunct and let go. A screen reader reads a new focus against the one before it, naming
    // what it came into ("Edit menu"), and asks the one before about itself as it does: gone
    // from the bus, it would say nothing of where the focus went.
    std::deque<AtkObject*> former_focus;
    // The focus left a menu for no node, in the last frame: unless a node takes it in this one,
    // the window the menu was over is told as the focus (the screen reader says where the
    // keyboard is back).
    bool left_menu = false;
    bool focus_in_menu = false;  // the focus told in the last frame lay in a menu
    // The top-level told as having the focus itself, no node of it having it (none: a node
    // has it, or nothing was told).
    Entry* window_focus = nullptr;
    std::uint64_t stamp = 0;  // counts the frames published
    std::vector<Entry*> live_regions;
    // The announcements this frame brought, shown once everything else of the frame is told.
    std::vector<Entry*> announced;
    // A burst of steps (a key held) is told once it is over, as one step: when its last step
    // came, and the frames held back meanwhile (the last one, and the last that announced a
    // step, with their titles).
    std::int64_t last_step = 0;
    // How many frames without a step came since the last step, and whether that step came a
    // burst's gap or more after the one before (a slow machine's burst, whose end no short
    // quiet shows: a key's press steps in one frame and its release takes the next).
    int frames_since_step = 2;
    bool slow_steps = false;
    // When the last frame was published, and how long it came after the one before: the
    // frame loop's own pace, by which a frame still to come is told from a window left idle.
    std::int64_t last_publish = 0;
    std::int64_t frame_took = 0;
    bool holding_frames = false;
    std::vector<access::Node> held_frame;
    std::string held_title;
    std::vector<access::Node> held_step;
    std::string held_step_title;
    // The entries (by identity) whose description changed again too soon after the last change
    // told, or in a frame that had told one already: their latest description is told once
    // their turn comes (`pump`); and the frame the last one told counted against.
    std::vector<std::uint64_t> descriptions_due;
    std::uint64_t description_frame = 0;
    // A frame's working lists, kept from frame to frame so that a frame allocates nothing: the
    // entries met, and those the frame before met (every entry alive is among them, so the
    // entries gone are found there without walking the whole map), each node's entry by the
    // node's id, each node's entry by its place in this frame and in the frame before (where
    // this frame looks first: most frames list the nodes of the last in the same order, or
    // moved by the few nodes added or gone before them), the tables and the entries gone.
    std::vector<Entry*> listed;
    std::vector<Entry*> listed_before;
    std::vector<Entry*> by_id;
    std::vector<Entry*> by_place;
    std::vector<Entry*> by_place_before;
    std::vector<Entry*> tables;
    std::vector<std::uint64_t> gone;
    // The boxes this frame reloads, and those that hold signals.
    std::vector<Entry*> reloaded;
    std::vector<Entry*> holding;
    // The boxes (by identity) whose reload waits its turn, the longest waiting first, and the
    // frame the last reload counted against.
    std::vector<std::uint64_t> reloads_due;
    std::uint64_t reload_frame = 0;
};

Bridge* bridge = nullptr;

Entry* entry_of(gpointer object) {
    return reinterpret_cast<MorivAccessible*>(object)->entry;
}

// ---- AtkObject ------------------------------------------------------------------------------

gpointer object_parent_class = nullptr;

void show_children(Entry* parent);
AtkObject* ensure(Entry* e);
template <typename Send>
void tell(Entry* e, std::initializer_list<gpointer> objects, Send send);

// A table that reads its rows out of view from a source lists every one of its rows as a child,
// drawn or not, each at its own place (the rows of data first, in order, then the heading row):
// a screen reader gives a row's place as its place among its parent's children, and a long
// table's count of them, without listing them.
bool lists_every_row(const Entry* e) {
    return e->kind == Kind::Table && e->node.unseen_rows != nullptr && e->node.rows > 0;
}

// The place of the table's drawn child `c` (its `i`th) among the children it lists: a row by
// its number, anything else after the rows, in drawn order.
gint listed_place(const Entry* table, const Entry* c, std::size_t i) {
    const int count = table->node.rows;
    const int first = std::clamp(table->first_row, 0, count);
    const auto placed = [&](const Entry* r) {
        return r->node.role == access::Role::Row && r->node.row >= 0 && r->node.row < count;
    };
    if (placed(c))
        return c->node.row >= first ? c->node.row - first : count - first + c->node.row;
    const auto before = std::count_if(table->children.begin(),
                                      table->children.begin() + static_cast<std::ptrdiff_t>(i),
                                      [&](const Entry* r) { return !placed(r); });
    return count + static_cast<gint>(before);
}

// The place told of the `i`th drawn child of `parent`.
gint child_place(const Entry* parent, std::size_t i) {
    return lists_every_row(parent) ? listed_place(parent, parent->children[i], i)
                                   : static_cast<gint>(i);
}

Entry* unseen_row(Entry* table, int row);

gint get_n_children(AtkObject* object) {
    Entry* e = entry_of(object);
    if (e == nullptr)
        return 0;
    show_children(e);
    if (lists_every_row(e)) {
        gint most = e->node.rows;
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
    if (lists_every_row(e)) {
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
    if (lists_every_row(parent) && e->kind == Kind::Plain && e->node.role == access::Role::Row &&
        e->node.hidden.value_or(false) && e->table == parent)
        return e->row;  // a row out of view
    const auto& siblings = parent->children;
    const auto it = std::find(siblings.begin(), siblings.end(), e);
    return it == siblings.end()
               ? -1
               : child_place(parent, static_cast<std::size_t>(it - siblings.begin()));
}

// A node in a window not shown yet (a question measured in its first frame) has no focus to
// read until it shows.
bool has_focus(const access::Node& n) {
    return n.focused.value_or(false) && !n.hidden.value_or(false);
}

AtkStateSet* ref_state_set(AtkObject* object) {
    AtkStateSet* set = ATK_OBJECT_CLASS(object_parent_class)->ref_state_set(object);
    const Entry* e = entry_of(object);
    if (e == nullptr) {
        atk_state_set_add_state(set, ATK_STATE_DEFUNCT);
        return set;
    }
    const access::Node& n = e->node;
    if (!n.disabled.value_or(false)) {
        atk_state_set_add_state(set, ATK_STATE_ENABLED);
        atk_state_set_add_state(set, ATK_STATE_SENSITIVE);
    }
    if (!n.hidden.value_or(false)) {
        atk_state_set_add_state(set, ATK_STATE_VISIBLE);
        atk_state_set_add_state(set, ATK_STATE_SHOWING);
    }
    // (A page's paragraph that the keyboard reaches is not told focusable: a screen reader
    // takes a focusable paragraph for a text field, and calls it read-only at every step.)
    if (n.actions != 0 || n.role == access::Role::TextInput ||
        (n.focusable && n.heading_level != 0))
        atk_state_set_add_state(set, ATK_STATE_FOCUSABLE);
    if (has_focus(n) || (bridge != nullptr && e == bridge->window_focus))
        atk_state_set_add_state(set, ATK_STATE_FOCUSED);
    if (n.selected) {
        atk_state_set_add_state(set, ATK_STATE_SELECTABLE);
        if (*n.selected)
            atk_state_set_add_state(set, ATK_STATE_SELECTED);
    }
    if (n.toggled) {
        atk_state_set_add_state(set, ATK_STATE_CHECKABLE);
        if (*n.toggled)
            atk_state_set_add_state(set, ATK_STATE_CHECKED);
    }
    if (n.expanded) {
        atk_state_set_add_state(set, ATK_STATE_EXPANDABLE);
        if (*n.expanded)
            atk_state_set_add_state(set, ATK_STATE_EXPANDED);
    }
    if (n.busy.value_or(false))
        atk_state_set_add_state(set, ATK_STATE_BUSY);
    if (bridge != nullptr && e == bridge->active)
        atk_state_set_add_state(set, ATK_STATE_ACTIVE);
    if (n.role == access::Role::TextInput)
        atk_state_set_add_state(set, n.multi_line ? ATK_STATE_MULTI_LINE : ATK_STATE_SINGLE_LINE);
    // A field that takes typing is editable; a label, or a field that only shows its text, is
    // read-only. (A page's text is no field, which read-only would make it sound like.)
    if (e->kind == Kind::Entry)
        atk_state_set_add_state(set, ATK_STATE_EDITABLE);
    else if (e->kind == Kind::Text && !n.focusable)
        atk_state_set_add_state(set, ATK_STATE_READ_ONLY);
    return set;
}

AtkAttributeSet* add_attribute(AtkAttributeSet* set, const char* name, const char* value) {
    auto* a = static_cast<AtkAttribute*>(g_malloc(sizeof(AtkAttribute)));
    a->name = g_strdup(name);
    a->value = g_strdup(value);
    return g_slist_prepend(set, a);
}

AtkAttributeSet* get_attributes(AtkObject* object) {
    AtkAttributeSet* set = nullptr;
    const Entry* e = entry_of(object);
    if (e == nullptr)
        return set;
    set = add_attribute(set, "toolkit", "Moriv.AI");
    if (e->live) {
        // A live region: read when its text changes, whole, without taking the focus.
        set = add_attribute(set, "live", "polite");
        set = add_attribute(set, "container-live", "polite");
        set = add_attribute(set, "atomic", "true");
        set = add_attribute(set, "container-atomic", "true");
    }
    if (e->node.monospace)
        set = add_attribute(set, "font-family", "monospace");
    if (e->node.heading_level != 0)
        set = add_attribute(set, "level", std::to_string(e->node.heading_level).c_str());
    return set;
}

// A text read in order (a help page's) names the next one: a screen reader's say-all reads on
// there.
AtkRelationSet* ref_relation_set(AtkObject* object) {
    AtkRelationSet* set = ATK_OBJECT_CLASS(object_parent_class)->ref_relation_set(object);
    const Entry* e = entry_of(object);
    if (e != nullptr && e->flows_to != nullptr)
        atk_relation_set_add_relation_by_type(set, ATK_RELATION_FLOWS_TO, ensure(e->flows_to));
    return set;
}

void object_class_init(gpointer klass, gpointer) {
    object_parent_class = g_type_class_peek_parent(klass);
    AtkObjectClass* c = ATK_OBJECT_CLASS(klass);
    c->get_n_children = get_n_children;
    c->ref_child = ref_child;
    c->get_index_in_parent = get_index_in_parent;
    c->ref_state_set = ref_state_set;
    c->get_attributes = get_attributes;
    c->ref_relation_set = ref_relation_set;
}

void object_init(GTypeInstance* instance, gpointer) {
    reinterpret_cast<MorivAccessible*>(instance)->entry = nullptr;
}

// ---- AtkComponent ---------------------------------------------------------------------------

// The application's child that holds the entry (the entry itself for a top-level).
const Entry* top_level_of(const Entry* e) {
    while (e->parent != nullptr && e->parent->parent != nullptr)
        e = e->parent;
    return e;
}

void get_extents(
    AtkComponent* component, gint* x, gint* y, gint* width, gint* height, AtkCoordType coords) {
    *x = *y = *width = *height = 0;
    const Entry* e = entry_of(component);
    if (e == nullptr || !e->has_bounds)
        return;
    int ox = 0;
    int oy = 0;
    // A window of its own lies where its node says on the screen, and what it holds in its own
    // coordinates; the rest is the main window's.
    const Entry* top = top_level_of(e);
    if (top->node.os_window != 0) {
        if (top == e && coords != ATK_XY_SCREEN) {
            ox = -static_cast<int>(e->bounds.x);
            oy = -static_cast<int>(e->bounds.y);
        } else if (top != e && coords == ATK_XY_SCREEN) {
            ox = static_cast<int>(top->bounds.x);
            oy = static_cast<int>(top->bounds.y);
        }
    } else if (coords == ATK_XY_SCREEN && bridge != nullptr && bridge->hooks.origin) {
        std::tie(ox, oy) = bridge->hooks.origin();
    }
    *x = ox + static_cast<gint>(e->bounds.x);
    *y = oy + static_cast<gint>(e->bounds.y);
    *width = static_cast<gint>(e->bounds.width);
    *height = static_cast<gint>(e->bounds.height);
}

void component_init(gpointer iface, gpointer) {
    static_cast<AtkComponentIface*>(iface)->get_extents = get_extents;
}

// ---- AtkAction ------------------------------------------------------------------------------

constexpr access::Action ACTIONS[] = {access::Action::Click, access::Action::Increment,
                                      access::Action::Decrement};

std::vector<access::Action> actions_of(const Entry* e) {
    std::vector<access::Action> out;
    if (e == nullptr || e->node.key == 0)
        return out;
    for (const access::Action a : ACTIONS) {
        if ((e->node.actions & static_cast<std::uint8_t>(a)) != 0)
            out.push_back(a);
    }
    return out;
}

gint get_n_actions(AtkAction* action) {
    return static_cast<gint>(actions_of(entry_of(action)).size());
}

const gchar* action_name(AtkAction* action, gint i) {
    const auto list = actions_of(entry_of(action));
    if (i < 0 || static_cast<std::size_t>(i) >= list.size())
        return nullptr;
    // The names live in the access module's static table.
    return access::action_name(list[static_cast<std::size_t>(i)]).data();
}

gboolean do_action(AtkAction* action, gint i) {
    const Entry* e = entry_of(action);
    const auto list = actions_of(e);
    if (i < 0 || static_cast<std::size_t>(i) >= list.size())
        return FALSE;
    access::ask(access::Request{e->node.key, list[static_cast<std::size_t>(i)], std::nullopt});
    if (bridge != nullptr && bridge->hooks.wake)
        bridge->hooks.wake();
    return TRUE;
}

void action_init(gpointer iface, gpointer) {
    auto* a = static_cast<AtkActionIface*>(iface);
    a->get_n_actions = get_n_actions;
    a->get_name = action_name;
    a->do_action = do_action;
}

// ---- AtkTable and AtkTableCell --------------------------------------------------------------

gint table_rows(AtkTable* table) {
    const Entry* e = entry_of(table);
    return e == nullptr ? 0 : e->rows;
}

gint table_columns(AtkTable* table) {
    const Entry* e = entry_of(table);
    return e == nullptr ? 0 : e->columns;
}

Entry* unseen_cell(Entry* table, int row, int column);

AtkObject* table_ref_at(AtkTable* table, gint row, gint column) {
    Entry* e = entry_of(table);
    if (e == nullptr)
        return nullptr;
    if (row < 0 || column < 0 || row >= e->rows || column >= e->columns)
        return nullptr;
    Entry* cell = e->cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(e->columns) +
                           static_cast<std::size_t>(column)];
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

void cell_init(gpointer iface, gpointer) {
    auto* c = static_cast<AtkTableCellIface*>(iface);
    c->get_position = cell_position;
    c->get_row_span = cell_span;
    c->get_column_span = cell_span;
    c->get_table = cell_table;
}

// ---- AtkText --------------------------------------------------------------------------------

const std::string& text_of(gpointer object) {
    static const std::string NONE;
    const Entry* e = entry_of(object);
    return e == nullptr ? NONE : e->text;
}

gint text_length(const std::string& text) {
    return static_cast<gint>(g_utf8_strlen(text.c_str(), static_cast<gssize>(text.size())));
}

gchar* text_get(AtkText* text, gint start, gint end) {
    const std::string& t = text_of(text);
    const gint length = text_length(t);
    if (end < 0 || end > length)
        end = length;
    start = std::clamp(start, 0, end);
    return g_utf8_substring(t.c_str(), start, end);
}

gint text_count(AtkText* text) {
    return text_length(text_of(text));
}

gint text_caret(AtkText*) {
    return 0;
}

gunichar text_char_at(AtkText* text, gint offset) {
    const std::string& t = text_of(text);
    if (offset < 0 || offset >= text_length(t))
        return 0;
    return g_utf8_get_char(g_utf8_offset_to_pointer(t.c_str(), offset));
}

// The texts are short (a name, a move and its verdict): every granularity answers the whole.
gchar* text_string_at(AtkText* text, gint, AtkTextGranularity, gint* start, gint* end) {
    const std::string& t = text_of(text);
    *start = 0;
    *end = text_length(t);
    return g_strdup(t.c_str());
}

// The older form of the same question, which AT-SPI's GetTextAtOffset asks (Orca's say-all
// reads a text through it).
gchar* text_at(AtkText* text, gint offset, AtkTextBoundary, gint* start, gint* end) {
    return text_string_at(text, offset, ATK_TEXT_GRANULARITY_CHAR, start, end);
}

void text_init(gpointer iface, gpointer) {
    auto* t = static_cast<AtkTextIface*>(iface);
    t->get_text = text_get;
    t->get_character_count = text_count;
    t->get_caret_offset = text_caret;
    t->get_character_at_offset = text_char_at;
    t->get_string_at_offset = text_string_at;
    t->get_text_at_offset = text_at;
}

// ---- AtkEditableText ------------------------------------------------------------------------

// Whether the object is a field that takes typing now (a read-only one does not).
bool takes_typing(gpointer object) {
    const Entry* e = entry_of(object);
    return e != nullptr && e->node.key != 0 &&
           (e->node.actions & static_cast<std::uint8_t>(access::Action::SetText)) != 0;
}

// Asks the field for an edit: the characters from `from` up to `to` (-1: the end) become
// `text`, cut after its last whole character within `bytes` (-1: all of it).
void ask_edit(gpointer object, const gchar* text, gint bytes, gint from, gint to) {
    if (!takes_typing(object))
        return;
    access::Request q(entry_of(object)->node.key, access::Action::SetText);
    if (text != nullptr) {
        const gchar* end = nullptr;
        g_utf8_validate(text, bytes, &end);
        q.text.assign(text, end);
    }
    q.from = std::max(from, 0);
    q.to = to;
    access::ask(q);
    if (bridge != nullptr && bridge->hooks.wake)
        bridge->hooks.wake();
}

void editable_set_contents(AtkEditableText* text, const gchar* string) {
    ask_edit(text, string, -1, 0, -1);
}

void editable_insert(AtkEditableText* text, const gchar* string, gint bytes, gint* position) {
    const gint length = text_length(text_of(text));
    const gint at = position == nullptr ? length : std::clamp(*position, 0, length);
    ask_edit(text, string, bytes, at, at);
    if (position != nullptr && string != nullptr) {
        const gchar* end = nullptr;
        g_utf8_validate(string, bytes, &end);
        *position = at + static_cast<gint>(g_utf8_strlen(string, end - string));
    }
}

void editable_delete(AtkEditableText* text, gint start, gint end) {
    // An end past the text, or none (-1), is the text's end.
    if (end >= 0 && end <= start)
        return;
    ask_edit(text, "", -1, start, end);
}

// The clipboard is the program's own, the one its Copy and Paste use; a question can arrive
// before the first window is made, when there is none yet.
bool has_clipboard() {
    if (ImGui::GetCurrentContext() != nullptr)
        return true;
    moriv::log::warn(LOG_TARGET, "a screen reader's copy or paste was refused: no window is open");
    return false;
}

// A password's characters never leave its field, as the field itself copies none.
bool is_password(gpointer object) {
    const Entry* e = entry_of(object);
    return e != nullptr && e->node.password;
}

void editable_copy(AtkEditableText* text, gint start, gint end) {
    if (is_password(text) || !has_clipboard())
        return;
    gchar* part = text_get(ATK_TEXT(text), start, end);
    // A range of no characters copies nothing, as copying no selection leaves the clipboard.
    if (*part != '\0')
        ImGui::SetClipboardText(part);
    g_free(part);
}

void editable_cut(AtkEditableText* text, gint start, gint end) {
    // A field that takes no typing keeps its text, and a text that could not be copied is not
    // deleted: nothing is lost.
    if (!takes_typing(text) || is_password(text) || !has_clipboard())
        return;
    editable_copy(text, start, end);
    editable_delete(text, start, end);
}

void editable_paste(AtkEditableText* text, gint position) {
    if (!takes_typing(text) || !has_clipboard())
        return;
    const char* clip = ImGui::GetClipboardText();
    if (clip == nullptr || *clip == '\0')
        return;
    editable_insert(text, clip, -1, &position);
}

void editable_init(gpointer iface, gpointer) {
    auto* t = static_cast<AtkEditableTextIface*>(iface);
    t->set_text_contents = editable_set_contents;
    t->insert_text = editable_insert;
    t->delete_text = editable_delete;
    t->copy_text = editable_copy;
    t->cut_text = editable_cut;
    t->paste_text = editable_paste;
}

// ---- AtkValue -------------------------------------------------------------------------------

void value_and_text(AtkValue* value, gdouble* current, gchar** text) {
    const Entry* e = entry_of(value);
    *current = e == nullptr ? 0 : e->node.number.value_or(0);
    if (text != nullptr)
        *text = e == nullptr ? nullptr : g_strdup(e->node.value.c_str());
}

AtkRange* value_range(AtkValue* value) {
    // Always a range: the bridge frees what it is given. A slider that gives none moves only
    // to its own number, as far as a client can tell.
    const Entry* e = entry_of(value);
    const double number = e == nullptr ? 0 : e->node.number.value_or(0);
    if (e == nullptr || !e->node.minimum || !e->node.maximum)
        return atk_range_new(number, number, nullptr);
    return atk_range_new(*e->node.minimum, *e->node.maximum, nullptr);
}

gdouble value_increment(AtkValue* value) {
    const Entry* e = entry_of(value);
    return e == nullptr ? 0 : e->node.step.value_or(0);
}

void value_set(AtkValue* value, gdouble number) {
    const Entry* e = entry_of(value);
    if (e == nullptr || e->node.key == 0 ||
        (e->node.actions & static_cast<std::uint8_t>(access::Action::SetValue)) == 0)
        return;
    access::ask(access::Request{e->node.key, access::Action::SetValue, number});
    if (bridge != nullptr && bridge->hooks.wake)
        bridge->hooks.wake();
}

void value_init(gpointer iface, gpointer) {
    auto* v = static_cast<AtkValueIface*>(iface);
    v->get_value_and_text = value_and_text;
    v->get_range = value_range;
    v->get_increment = value_increment;
    v->set_value = value_set;
}

// ---- The types ------------------------------------------------------------------------------

GType register_type(const char* name,
                    std::initializer_list<std::pair<GType, GInterfaceInitFunc>> ifaces) {
    const GTypeInfo info = {sizeof(MorivAccessibleClass),
                            nullptr,
                            nullptr,
                            object_class_init,
                            nullptr,
                            nullptr,
                            sizeof(MorivAccessible),
                            0,
                            object_init,
                            nullptr};
    const GType type = g_type_register_static(ATK_TYPE_OBJECT, name, &info, GTypeFlags(0));
    for (const auto& [iface, init] : ifaces) {
        const GInterfaceInfo i = {init, nullptr, nullptr};
        g_type_add_interface_static(type, iface, &i);
    }
    return type;
}

GType type_of(Kind kind) {
    static const GType TYPES[] = {
        register_type("MorivAccessible", {{ATK_TYPE_COMPONENT, component_init}}),
        register_type("MorivAccessibleActionable",
                      {{ATK_TYPE_COMPONENT, component_init}, {ATK_TYPE_ACTION, action_init}}),
        register_type("MorivAccessibleTable",
                      {{ATK_TYPE_COMPONENT, component_init}, {ATK_TYPE_TABLE, table_init}}),
        register_type("MorivAccessibleCell", {{ATK_TYPE_COMPONENT, component_init},
                                              {ATK_TYPE_ACTION, action_init},
                                              {ATK_TYPE_TABLE_CELL, cell_init}}),
        register_type("MorivAccessibleText", {{ATK_TYPE_COMPONENT, component_init},
                                              {ATK_TYPE_ACTION, action_init},
                                              {ATK_TYPE_TEXT, text_init}}),
        register_type("MorivAccessibleSlider", {{ATK_TYPE_COMPONENT, component_init},
                                                {ATK_TYPE_ACTION, action_init},
                                                {ATK_TYPE_VALUE, value_init}}),
        register_type("MorivAccessibleEntry", {{ATK_TYPE_COMPONENT, component_init},
                                               {ATK_TYPE_ACTION, action_init},
                                               {ATK_TYPE_TEXT, text_init},
                                               {ATK_TYPE_EDITABLE_TEXT, editable_init}}),
        // AtkWindow has signals and no methods.
        register_type("MorivAccessibleWindow",
                      {{ATK_TYPE_COMPONENT, component_init}, {ATK_TYPE_WINDOW, nullptr}}),
    };
    return TYPES[static_cast<std::size_t>(kind)];
}

// ---- AtkUtil: the application's root --------------------------------------------------------

AtkObject* util_root() {
    return bridge != nullptr && bridge->root != nullptr ? bridge->root->object : nullptr;
}

const gchar* util_toolkit_name() {
    return "Moriv.AI";
}

const gchar* util_toolkit_version() {
    return "1";
}

// The key listeners the bridge to the bus installs (once as it starts, gone as it stops): the
// screen reader hears every key through them. Kept apart from the bridge's objects, as the
// bridge adds its listener while `start` is still building them.
struct KeyListener {
    guint id = 0;
    AtkKeySnoopFunc listener = nullptr;
    gpointer data = nullptr;
};

std::vector<KeyListener>& key_listeners() {
    static std::vector<KeyListener> listeners;
    return listeners;
}

guint util_add_key_listener(AtkKeySnoopFunc listener, gpointer data) {
    static guint last = 0;
    if (listener == nullptr)
        return 0;
    key_listeners().push_back(KeyListener{++last, listener, data});
    return last;
}

void util_remove_key_listener(guint id) {
    auto& listeners = key_listeners();
    listeners.erase(std::remove_if(listeners.begin(), listeners.end(),
                                   [&](const KeyListener& l) { return l.id == id; }),
                    listeners.end());
}

// The character a key's symbol types, where the symbol is one (Latin-1's printable symbols
// are their own code points, and a symbol of 0x01000000 + a code point is that character).
gunichar character_of(std::uint32_t keysym) {
    if ((keysym >= 0x20 && keysym <= 0x7e) || (keysym >= 0xa0 && keysym <= 0xff))
        return keysym;
    if ((keysym & 0xff000000U) == 0x01000000U)
        return keysym & 0x00ffffffU;
    return 0;
}

// What a key event's text holds, as GTK's toolkit fills it: the character a key types when
// it is a visible one, else the key's symbolic name ("space", "Return", "KP_Enter"). A screen
// reader echoes it, and knows its own modifier key by that name.
std::string key_string(const KeyEvent& key) {
    const gunichar c = character_of(key.keysym);
    if (c != 0 && g_unichar_isgraph(c) == TRUE) {
        std::array<gchar, 8> utf8{};
        g_unichar_to_utf8(c, utf8.data());
        return utf8.data();
    }
    return key.name;
}

// The modifiers as the X server's state bits (Shift, Control, Mod1 for Alt, Mod4 for Super).
guint key_state(const KeyEvent& key) {
    return (key.shift ? 1U : 0U) | (key.ctrl ? 4U : 0U) | (key.alt ? 8U : 0U) |
           (key.super ? 64U : 0U);
}

// ---- From the record to the objects ---------------------------------------------------------

AtkRole atk_role(const access::Node& n, bool top_level) {
    using access::Role;
    switch (n.role) {
        case Role::Window:
            if (n.os_window != 0 || (n.own_window && top_level))
                return ATK_ROLE_FRAME;
            if (n.modal && top_level)
                return ATK_ROLE_DIALOG;
            return top_level ? ATK_ROLE_WINDOW : ATK_ROLE_PANEL;
        case Role::Area:
        case Role::Group:
            return ATK_ROLE_PANEL;
        case Role::Menu:
            return ATK_ROLE_MENU;
        case Role::MenuItem:
            return n.toggled ? ATK_ROLE_CHECK_MENU_ITEM : ATK_ROLE_MENU_ITEM;
        case Role::Button:
            return n.toggled ? ATK_ROLE_TOGGLE_BUTTON : ATK_ROLE_PUSH_BUTTON;
        case Role::CheckBox:
            return ATK_ROLE_CHECK_BOX;
        case Role::Text:
            // What a step announces is a notification: a screen reader speaks one as it shows,
            // wherever its focus is.
            if (n.live)
                return ATK_ROLE_NOTIFICATION;
            // A page's text that the keyboard reaches is a paragraph of it.
            if (n.heading_level != 0)
                return ATK_ROLE_HEADING;
            return n.focusable ? ATK_ROLE_PARAGRAPH : ATK_ROLE_LABEL;
        case Role::TextInput:
            return n.password ? ATK_ROLE_PASSWORD_TEXT : ATK_ROLE_ENTRY;
        case Role::Table:
        case Role::Board:
            return ATK_ROLE_TABLE;
        case Role::Row:
            return ATK_ROLE_TABLE_ROW;
        case Role::Cell:
            return n.heading ? ATK_ROLE_COLUMN_HEADER : ATK_ROLE_TABLE_CELL;
        case Role::List:
            return ATK_ROLE_LIST;
        case Role::ListItem:
            return ATK_ROLE_LIST_ITEM;
        case Role::Chart:
            return ATK_ROLE_CHART;
        case Role::Image:
            return ATK_ROLE_IMAGE;
        case Role::Slider:
            return ATK_ROLE_SLIDER;
    }
    return ATK_ROLE_UNKNOWN;
}

Kind kind_of(const access::Node& n) {
    using access::Role;
    switch (n.role) {
        case Role::Table:
        case Role::Board:
            return Kind::Table;
        case Role::Cell:
            return Kind::Cell;
        case Role::Text:
            return Kind::Text;
        case Role::TextInput:
            // A field that takes no typing is read as a text.
            return (n.actions & static_cast<std::uint8_t>(access::Action::SetText)) != 0
                       ? Kind::Entry
                       : Kind::Text;
        case Role::Slider:
            return Kind::Slider;
        case Role::Window:
            if (n.modal || n.os_window != 0 || n.own_window)
                return Kind::Window;
            return n.actions != 0 ? Kind::Actionable : Kind::Plain;
        default:
            return n.actions != 0 ? Kind::Actionable : Kind::Plain;
    }
}

std::uint64_t mix(std::uint64_t h, std::uint64_t v) {
    // splitmix64 over the running hash: identities of siblings never collide in practice.
    h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    h += 0x9e3779b97f4a7c15ULL;
    h = (h ^ (h >> 30)) * 0xbf58476d1ce4e5b9ULL;
    h = (h ^ (h >> 27)) * 0x94d049bb133111ebULL;
    return h ^ (h >> 31);
}

std::uint64_t hash_text(std::string_view s) {
    std::uint64_t h = 1469598103934665603ULL;
    for (const char c : s)
        h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    return h;
}

// What the object's AtkText reads: the value, which is what a text shows, else the name; a
// text field's text is its value alone (an empty field reads empty, not as its name), and a
// password's one bullet a character, whatever its node holds.
std::string text_for(const access::Node& n) {
    if (n.password)
        return access::bullets_for(n.value);
    return n.value.empty() && n.role != access::Role::TextInput ? n.name : n.value;
}

Entry* make_entry(std::uint64_t ident, Kind kind, AtkRole role) {
    auto owned = std::make_unique<Entry>();
    Entry* e = owned.get();
    e->ident = ident;
    e->kind = kind;
    e->role = role;
    bridge->entries.emplace(ident, std::move(owned));
    return e;
}

// A property's change as ATK tells of it: its "property-change" signal, detailed by the
// property's name, with the name and the new value.
struct PropertyChange {
    const char* name = nullptr;
    GQuark detail = 0;
};

PropertyChange property_change(const char* name) {
    return PropertyChange{name, g_quark_from_static_string(name)};
}

void emit_property_change(AtkObject* object, const PropertyChange& changed, const std::string& to) {
    static const guint PROPERTY_CHANGE = g_signal_lookup("property-change", ATK_TYPE_OBJECT);
    AtkPropertyValues values{};
    values.property_name = changed.name;
    g_value_init(&values.new_value, G_TYPE_STRING);
    g_value_set_static_string(&values.new_value, to.c_str());
    g_signal_emit(object, PROPERTY_CHANGE, changed.detail, &values);
    g_value_unset(&values.new_value);
}

// Sets an object's name or description, telling of the change as ATK's own setting ends in (the
// first setting is no change: nobody has read the object yet). The signal is sent directly:
// ATK's setting goes through GObject's notification (its queue, the property found by its name
// and its value copied out) only to send this same signal, which is most of what a renaming
// cost; the bridge reads the new text from the object itself.
void set_string(Entry* e,
                gchar* AtkObject::*field,
                const PropertyChange& changed,
                const std::string& to) {
    if (e->object == nullptr)
        return;
    gchar*& now = e->object->*field;
    if (now != nullptr && to == now)
        return;
    const bool had = now != nullptr;
    g_free(now);
    now = g_strdup(to.c_str());
    if (!had)
        return;
    AtkObject* object = e->object;
    tell(e, {object}, [object, changed, to]() { emit_property_change(object, changed, to); });
}

void set_name(Entry* e, const std::string& name) {
    static const PropertyChange NAME = property_change("accessible-name");
    set_string(e, &AtkObject::name, NAME, name);
}

const PropertyChange& description_change() {
    static const PropertyChange DESCRIPTION = property_change("accessible-description");
    return DESCRIPTION;
}

std::pair<Entry*, Entry*> box_of(Entry* e);

// Whether a change of the entry's description waits its turn: one of an object without the
// focus, told less than DESCRIPTION_PACE_MICROSECONDS ago or (unless it is a box's item) in a
// frame that told another's already, or while others wait their turn, as long as the bridge
// has a clock. The entry is then
// listed to be told later; else its change is told now.
bool description_waits(Entry* e) {
    if (!bridge->hooks.clock)
        return false;
    const std::int64_t now = bridge->hooks.clock();
    if (has_focus(e->node)) {
        e->description_told = now;
        return false;
    }
    // An item of a list or a table (a cell, whose description is its column's heading) is
    // told with its box, whose many items changed at once are told as its reload instead.
    const bool in_box = box_of(e).first != nullptr;
    if (now - e->description_told >= DESCRIPTION_PACE_MICROSECONDS &&
        (in_box ||
         (bridge->description_frame != bridge->stamp && bridge->descriptions_due.empty()))) {
        if (!in_box)
            bridge->description_frame = bridge->stamp;
        e->description_told = now;
        e->description_due = false;
        return false;
    }
    if (!e->description_due) {
        e->description_due = true;
        bridge->descriptions_due.push_back(e->ident);
    }
    return true;
}

// A description that changes many times a second (the analysis's progress, a figure as the
// search goes) is told at most once a pace, and those of objects without the focus together at
// most one a frame (and one between frames): a screen reader handles every signal in turn,
// each with questions that wait for the frame loop's answer, and one that falls behind drops
// its queue's text and name changes, announcements among them. The object reads its latest
// description at any time.
void set_description(Entry* e, const std::string& description) {
    if (e->object != nullptr && e->object->description != nullptr &&
        description != e->object->description && description_waits(e)) {
        g_free(e->object->description);
        e->object->description = g_strdup(description.c_str());
        return;
    }
    set_string(e, &AtkObject::description, description_change(), description);
}

// Tells the description that has waited longest for its turn, once it has come: one at a
// frame's end, unless the frame told one already, and one between frames (`frame` none);
// answers whether it told one.
bool tell_descriptions_due(Bridge& b, std::optional<std::uint64_t> frame = std::nullopt) {
    if (b.descriptions_due.empty() || !b.hooks.clock || (frame && b.description_frame == *frame))
        return false;
    const std::int64_t now = b.hooks.clock();
    bool any = false;
    std::erase_if(b.descriptions_due, [&](std::uint64_t ident) {
        const auto it = b.entries.find(ident);
        if (it == b.entries.end())
            return true;
        Entry* e = it->second.get();
        if (!e->description_due)
            return true;
        if (any || now - e->description_told < DESCRIPTION_PACE_MICROSECONDS)
            return false;
        e->description_due = false;
        e->description_told = now;
        if (e->object != nullptr && e->object->description != nullptr) {
            emit_property_change(e->object, description_change(), e->object->description);
            any = true;
        }
        return true;
    });
    if (any && frame)
        b.description_frame = *frame;
    return any;
}

// A signal of the objects with its detail, found once: a frame that changes a few hundred
// objects would otherwise parse the signal's name at every change.
struct Signal {
    guint id = 0;
    GQuark detail = 0;
};

// Found on the first object that sends it, whose type has the signal (an interface's signals
// are there once a type that carries the interface has been made).
Signal signal_of(const char* name, gpointer instance) {
    Signal out;
    if (g_signal_parse_name(name, G_OBJECT_TYPE(instance), &out.id, &out.detail, FALSE) == FALSE)
        out.id = 0;
    return out;
}

// The signals the objects send.
enum class Sent : std::uint8_t { TextRemoved, TextInserted, ChildRemoved, ChildAdded };

const Signal& signal_sent(Sent which, gpointer instance) {
    static constexpr const char* NAMES[] = {"text-remove::system", "text-insert::system",
                                            "children-changed::remove", "children-changed::add"};
    static std::array<std::optional<Signal>, std::size(NAMES)> found;
    std::optional<Signal>& s = found[static_cast<std::size_t>(which)];
    if (!s)
        s = signal_of(NAMES[static_cast<std::size_t>(which)], instance);
    return *s;
}

// `again`: said even when it is what the text held (a live region's news of a new step).
// Answers whether a change was told.
bool set_text(Entry* e, std::string text, bool again = false) {
    if (text == e->text && !again)
        return false;
    const std::string before = std::move(e->text);
    e->text = std::move(text);
    if (e->object == nullptr)
        return false;
    // A label is read by its name, whose change is told: its text is not told again.
    if (e->node.role == access::Role::Text && !e->live)
        return true;
    // A live region right under a window (the frame, a question, a window of its own) is read
    // when it shows (`show_announcements`). A screen reader rests on the window while no
    // control has the focus, and takes a text changed in a child of what it rests on as the
    // new focus, whose every new name it then reads again: told as text there, each
    // announcement would be said twice.
    if (e->live && e->parent != nullptr && e->parent->kind == Kind::Window)
        return true;
    AtkObject* object = e->object;
    tell(e, {object}, [object, before, after = e->text]() {
        if (!before.empty()) {
            const Signal& removed = signal_sent(Sent::TextRemoved, object);
            g_signal_emit(object, removed.id, removed.detail, 0, text_length(before),
                          before.c_str());
        }
        if (!after.empty()) {
            const Signal& inserted = signal_sent(Sent::TextInserted, object);
            g_signal_emit(object, inserted.id, inserted.detail, 0, text_length(after),
                          after.c_str());
        }
    });
    return true;
}

// The states a node's fields say, in the order `notify_states` tells of them.
constexpr AtkStateType TOLD_STATES[] = {ATK_STATE_FOCUSED, ATK_STATE_SELECTED, ATK_STATE_CHECKED,
                                        ATK_STATE_ENABLED, ATK_STATE_EXPANDED, ATK_STATE_BUSY,
                                        ATK_STATE_SHOWING};

std::uint8_t told_states(const access::Node& n) {
    const bool on[] = {has_focus(n),
                       n.selected.value_or(false),
                       n.toggled.value_or(false),
                       !n.disabled.value_or(false),
                       n.expanded.value_or(false),
                       n.busy.value_or(false),
                       !n.hidden.value_or(false)};
    std::uint8_t bits = 0;
    for (std::size_t i = 0; i < std::size(on); ++i)
        bits = static_cast<std::uint8_t>(bits | (on[i] ? 1U << i : 0U));
    return bits;
}

void notify_states(Entry* e, std::uint8_t before, std::uint8_t after) {
    for (std::size_t i = 0; i < std::size(TOLD_STATES); ++i) {
        const bool was = (before >> i & 1U) != 0;
        const bool is = (after >> i & 1U) != 0;
        // The focus gained is told once the frame's top-levels are (`publish`): a question's
        // button is read after the question.
        if (TOLD_STATES[i] == ATK_STATE_FOCUSED && is)
            continue;
        if (was == is)
            continue;
        AtkObject* object = e->object;
        const AtkStateType state = TOLD_STATES[i];
        tell(e, {object}, [object, state, is]() {
            atk_object_notify_state_change(object, state, is ? TRUE : FALSE);
        });
    }
}

// Whether a text says anything read aloud: a letter or a digit of any script. Only dashes or
// dots ("— —", the figures of a position not analysed yet) say nothing, and are not read.
bool says_something(const std::string& text) {
    for (const gchar* p = text.c_str(); *p != '\0'; p = g_utf8_next_char(p)) {
        if (g_unichar_isalnum(g_utf8_get_char(p)) == TRUE)
            return true;
    }
    return false;
}

// Whether a cell is one of a table of data (under its row, or straight under the table), not
// a point of a board.
bool in_data_table(const Entry* e) {
    for (const Entry* up = e->parent; up != nullptr; up = up->parent) {
        if (up->node.role == access::Role::Table)
            return true;
        if (up->node.role != access::Role::Row)
            return false;
    }
    return false;
}

// The object's name and description as its node says.
void write_names(Entry* e) {
    const access::Node& n = e->node;
    const std::string value = says_something(n.value) ? n.value : std::string();
    const std::string name = says_something(n.name) ? n.name : std::string();
    if ((e->kind == Kind::Cell || n.role == access::Role::ListItem) && !value.empty()) {
        // A table's cell, or a list's item (a disc of the map), is read by what it holds or
        // shows; what it is (its column's heading) is the description.
        set_name(e, value);
        set_description(e, name == value ? std::string() : name);
    } else if (e->kind == Kind::Cell && !n.heading && in_data_table(e)) {
        // An empty cell of a table of data says nothing (its heading is not its text): a reader
        // going over the table hears it as blank, with its column after it. (A board's point
        // is named by what it is.)
        set_name(e, value);
        set_description(e, name);
    } else if (n.role == access::Role::Text && !e->live && !value.empty()) {
        // A label is read by what it says; what it is comes after, as its description.
        set_name(e, value);
        set_description(e, name == value ? std::string() : name);
    } else {
        set_name(e, name);
        if (e->kind != Kind::Text && e->kind != Kind::Entry)
            set_description(e, value);
    }
}

// Makes the entry's object under its parent's (made already), named as its node says and
// told to nobody: nobody knows the object yet, and its parent tells of its new child.
void make_object(Entry* e, bool named = true) {
    e->object = ATK_OBJECT(g_object_new(type_of(e->kind), nullptr));
    reinterpret_cast<MorivAccessible*>(e->object)->entry = e;
    atk_object_initialize(e->object, nullptr);
    atk_object_set_role(e->object, e->role);
    // As ATK's own setting does, the object holds a reference to its parent.
    if (e->parent != nullptr)
        e->object->accessible_parent = ATK_OBJECT(g_object_ref(e->parent->object));
    if (named)
        write_names(e);
}

// A client lists the entry's children (or asks for one): each gets its object, and from now on
// their comings and goings are told. The entry's own object is made already.
void show_children(Entry* parent) {
    if (parent->shown)
        return;
    parent->shown = true;
    for (Entry* c : parent->children) {
        if (c->object == nullptr)
            make_object(c);
    }
}

// The entry's object, made with those of its ancestors that have none yet (and their
// siblings, as each parent on the way is shown).
AtkObject* ensure(Entry* e) {
    if (e->object != nullptr)
        return e->object;
    std::vector<Entry*> chain;
    for (Entry* a = e; a != nullptr && a->object == nullptr; a = a->parent)
        chain.push_back(a);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        Entry* a = *it;
        if (a->parent != nullptr)
            show_children(a->parent);
        // One its parent does not list yet (met this frame) is made alone.
        if (a->object == nullptr)
            make_object(a);
    }
    return e->object;
}

// Brings an entry to what its node says this frame, sending what changed.
void update(Entry* e, const access::Node& n, bool fresh) {
    // What is told of when it changes, kept before the node is overwritten (a copy of the whole
    // node would copy its texts at every change).
    const std::uint8_t states_before = told_states(e->node);
    const bool number_changed = e->node.number != n.number;
    e->node = n;
    e->has_bounds = n.bounds.has_value();
    if (n.bounds)
        e->bounds = *n.bounds;
    bool told = false;
    if (e->kind == Kind::Text || e->kind == Kind::Entry)
        told = set_text(e, text_for(n), e->live);
    if (e->object == nullptr)
        return;
    write_names(e);
    // A notification is spoken as it shows: each new announcement shows it anew, named by
    // what it says, after the rest of the frame (`publish`).
    if (e->live && told && !n.name.empty())
        bridge->announced.push_back(e);
    if (e->kind == Kind::Slider && number_changed && !fresh) {
        AtkObject* object = e->object;
        tell(e, {object}, [object]() {
            g_object_notify(G_OBJECT(object), "accessible-value");
            if (bridge != nullptr)
                ++bridge->events;
        });
    }
    if (!fresh)
        notify_states(e, states_before, told_states(n));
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
    table->unseen_for.reset();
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
    if (Entry* c = made())
        return c;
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
        table->unseen.push_back(std::move(owned));
    }
    return made();
}

// The row of data numbered `row` from 0 that the table did not draw, as the children it lists
// name it, read from its source when first asked for: a row out of view, with no cells of its
// own (those are the table's, by `unseen_cell`); none when the source has no such row.
Entry* unseen_row(Entry* table, int row) {
    const std::shared_ptr<const access::RowSource>& source = table->node.unseen_rows;
    if (!source || row < 0 || row >= table->node.rows - table->first_row)
        return nullptr;
    if (table->unseen_for != source) {
        drop_unseen(table);
        table->unseen_for = source;
    }
    for (const std::unique_ptr<Entry>& c : table->unseen) {
        if (c->row == row && c->column < 0)
            return c.get();
    }
    const std::optional<access::UnseenRow> read = source->row(row + table->first_row);
    if (!read)
        return nullptr;
    auto owned = std::make_unique<Entry>();
    Entry* r = owned.get();
    r->node.role = access::Role::Row;
    r->node.name = read->name;
    r->node.value = read->value;
    r->node.row = row + table->first_row;
    r->node.selected = read->selected;
    // Not on the screen: a reader looking for what shows passes it by.
    r->node.hidden = true;
    r->kind = Kind::Plain;
    r->role = atk_role(r->node, false);
    r->parent = table;
    r->table = table;
    r->row = row;
    r->column = -1;
    table->unseen.push_back(std::move(owned));
    return r;
}

void tell_active(Entry* e, bool on) {
    if (e == nullptr || e->object == nullptr)
        return;
    atk_object_notify_state_change(e->object, ATK_STATE_ACTIVE, on ? TRUE : FALSE);
    g_signal_emit_by_name(e->object, on ? "activate" : "deactivate");
}

// Tells which top-level has the focus now: the window with the desktop's keyboard focus (the
// frame while the main window has it, else the window of its own whose node says it has), or
// the last question shown over that window (it takes every input until answered); none while
// the focus is in no window of the program. The one that loses it is told first.
void follow_focus() {
    Entry* focused = bridge->focused ? bridge->frame : nullptr;
    for (Entry* c : bridge->root->children) {
        if (focused == nullptr && c->node.os_window != 0 && c->node.window_focused)
            focused = c;
    }
    // A window of its own inside the main window takes the focus while it has the keyboard.
    Entry* window = focused;
    for (Entry* c : bridge->root->children) {
        if (focused == bridge->frame && c->node.own_window && c->node.window_focused &&
            !c->node.hidden.value_or(false))
            window = c;
    }
    Entry* wanted = window;
    for (Entry* c : bridge->root->children) {
        if (focused != nullptr && c->kind == Kind::Window && c->node.modal && c->over == focused &&
            !c->node.hidden.value_or(false))
            wanted = c;
    }
    if (wanted == bridge->active)
        return;
    Entry* was = bridge->active;
    bridge->active = wanted;
    tell_active(was, false);
    if (wanted != nullptr)
        ensure(wanted);
    tell_active(wanted, true);
}

// How many gone focus objects are held: enough for a screen reader a few focus changes
// behind.
constexpr std::size_t FORMER_FOCUS_HELD = 4;

void let_go_of_former_focus(std::size_t keep) {
    while (bridge->former_focus.size() > keep) {
        AtkObject* object = bridge->former_focus.front();
        bridge->former_focus.pop_front();
        atk_object_notify_state_change(object, ATK_STATE_DEFUNCT, TRUE);
        g_object_unref(object);
    }
}

void release(Entry* e) {
    drop_unseen(e);
    const bool was_focus = bridge->focus == e;
    if (was_focus)
        bridge->focus = nullptr;
    if (bridge->window_focus == e)
        bridge->window_focus = nullptr;
    if (bridge->active == e) {
        // A question answered gives the focus back; it is told as leaving before it goes.
        bridge->active = nullptr;
        tell_active(e, false);
    }
    if (e->object == nullptr)
        return;
    reinterpret_cast<MorivAccessible*>(e->object)->entry = nullptr;
    AtkObject* object = e->object;
    if (was_focus) {
        // Still on the bus a while (its states say defunct to whoever asks), its name, role
        // and parent as they were.
        bridge->former_focus.push_back(object);
        let_go_of_former_focus(FORMER_FOCUS_HELD);
        return;
    }
    tell(e, {object},
         [object]() { atk_object_notify_state_change(object, ATK_STATE_DEFUNCT, TRUE); });
    g_object_unref(e->object);
}

// Whether the entry is a menu's or lies in one.
bool in_menu(const Entry* e) {
    for (; e != nullptr; e = e->parent) {
        if (e->node.role == access::Role::Menu || e->node.role == access::Role::MenuItem)
            return true;
    }
    return false;
}

// The application, its frame and the menu bar: made at once, as the bridge starts from the
// first.
Entry* synthetic(std::uint64_t ident, Kind kind, AtkRole role, Entry* parent) {
    Entry* e = make_entry(ident, kind, role);
    e->parent = parent;
    make_object(e, false);
    if (parent != nullptr)
        parent->children.push_back(e);
    return e;
}

// Unions the bounds of an entry's children into its own, for the synthetic frame and bar.
void bound_by_children(Entry* e) {
    float x0 = 0;
    float y0 = 0;
    float x1 = 0;
    float y1 = 0;
    bool any = false;
    for (const Entry* c : e->children) {
        if (!c->has_bounds)
            continue;
        const access::Bounds& b = c->bounds;
        x0 = any ? std::min(x0, b.x) : b.x;
        y0 = any ? std::min(y0, b.y) : b.y;
        x1 = any ? std::max(x1, b.x + b.width) : b.x + b.width;
        y1 = any ? std::max(y1, b.y + b.height) : b.y + b.height;
        any = true;
    }
    e->has_bounds = any;
    if (any)
        e->bounds = access::Bounds{x0, y0, x1 - x0, y1 - y0};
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
    table->cells.assign(static_cast<std::size_t>(std::max(table->rows, 0)) * columns, nullptr);
    const auto store = [&](Entry* cell) {
        if (cell->node.role != access::Role::Cell || cell->row < 0 || cell->column < 0 ||
            cell->row >= table->rows || cell->column >= table->columns)
            return;
        table->cells[static_cast<std::size_t>(cell->row) * columns +
                     static_cast<std::size_t>(cell->column)] = cell;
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
    for (const Entry* cell : table->cells) {
        if (cell == nullptr || cell->node.value.empty() || cell->node.name.empty())
            continue;
        std::string& name = table->column_names[static_cast<std::size_t>(cell->column)];
        if (name.empty())
            name = cell->node.name;
    }
}

// A change to a table's row or cell, or to the table, which its index of cells follows.
void mark_cells_changed(Entry* e) {
    e->cells_changed = true;
    if (e->parent != nullptr) {
        e->parent->cells_changed = true;
        if (e->parent->parent != nullptr)
            e->parent->parent->cells_changed = true;
    }
}

// How many items of a box one frame tells the changes of one by one; past that the box is
// reloaded: its objects below are let go of untold, and the box itself is told as replaced by a
// new object, so that a client reads it afresh (three signals in place of hundreds, which flood
// a screen reader until it drops what it had to say).
constexpr std::uint32_t RELOAD_AFTER = 8;

bool is_box(const Entry* e) {
    return e->object != nullptr && e->parent != nullptr && e->parent->object != nullptr &&
           (e->node.role == access::Role::List || e->node.role == access::Role::Table);
}

// The box whose content the entry is (a list's item, a table's row or a row's cell), and the
// item of the box it is or lies in; none for a live region, which always speaks for itself.
std::pair<Entry*, Entry*> box_of(Entry* e) {
    Entry* p = e->parent;
    if (e->live || p == nullptr)
        return {};
    if (is_box(p))
        return {p, e};
    if (p->parent != nullptr && p->parent->node.role == access::Role::Table && is_box(p->parent))
        return {p->parent, p};
    return {};
}

bool holds_focus(const Entry* box) {
    for (const Entry* f = bridge->focus; f != nullptr; f = f->parent) {
        if (f == box)
            return true;
    }
    return false;
}

// Sends a signal of the entry's: at once, or, for an entry of a box, at the frame's end, when
// the box is not reloaded (its reload tells it all). A box met this frame (not one that is
// gone) that holds the focus is never reloaded, so that the focus stays where the client has it.
// `objects`: those the signal names, held until it is sent.
template <typename Send>
void tell(Entry* e, std::initializer_list<gpointer> objects, Send send) {
    const auto [box, item] = bridge != nullptr ? box_of(e) : std::pair<Entry*, Entry*>{};
    if (box == nullptr || box->stamp != bridge->stamp) {
        send();
        return;
    }
    if (box->told_stamp != bridge->stamp) {
        box->told_stamp = bridge->stamp;
        box->told = 0;
        box->reloading = false;
    }
    if (item->counted_stamp != bridge->stamp) {
        item->counted_stamp = bridge->stamp;
        ++box->told;
    }
    if (box->reloading)
        return;
    if ((box->reloads || box->reload_due || box->told > RELOAD_AFTER) && !holds_focus(box)) {
        box->reloading = true;
        box->held.clear();
        bridge->reloaded.push_back(box);
        return;
    }
    if (box->held.empty())
        bridge->holding.push_back(box);
    std::vector<std::shared_ptr<void>> kept;
    for (gpointer o : objects)
        kept.emplace_back(g_object_ref(o), g_object_unref);
    box->held.emplace_back([kept = std::move(kept), send = std::move(send)]() { send(); });
}

// Lets go of an entry's object untold (its holders find it defunct).
void forget_object(Entry* e) {
    e->shown = false;
    if (e->object == nullptr)
        return;
    reinterpret_cast<MorivAccessible*>(e->object)->entry = nullptr;
    g_object_unref(e->object);
    e->object = nullptr;
}

// Replaces a box's object, and those below it, by new ones, telling its parent once.
void reload(Entry* box) {
    box->reload_due = false;
    box->reloads = box->told > 1;
    std::vector<Entry*> below(box->children.begin(), box->children.end());
    while (!below.empty()) {
        Entry* d = below.back();
        below.pop_back();
        below.insert(below.end(), d->children.begin(), d->children.end());
        forget_object(d);
    }
    drop_unseen(box);
    box->shown = false;
    AtkObject* old = box->object;
    reinterpret_cast<MorivAccessible*>(old)->entry = nullptr;
    box->object = nullptr;
    make_object(box);
    Entry* parent = box->parent;
    const auto at = std::find(parent->children.begin(), parent->children.end(), box);
    const auto index = static_cast<guint>(at - parent->children.begin());
    if (parent->shown && at != parent->children.end()) {
        g_signal_emit(parent->object, signal_sent(Sent::ChildRemoved, parent->object).id,
                      signal_sent(Sent::ChildRemoved, parent->object).detail, index, old);
        g_signal_emit(parent->object, signal_sent(Sent::ChildAdded, parent->object).id,
                      signal_sent(Sent::ChildAdded, parent->object).detail, index, box->object);
    }
    atk_object_notify_state_change(old, ATK_STATE_DEFUNCT, TRUE);
    g_object_unref(old);
}

// A box whose content changes wholesale frame after frame (the map of the engine's lines and
// the candidates as a search goes) is reloaded at most once a pace, and the boxes together at
// most one a frame: a screen reader asks after every box told as replaced (its new object, and
// the old one's children), each question waiting for the frame loop's answer, and a slow
// machine's frames each replacing a few boxes keep it from ever catching up, its queue filling
// until it drops a step's news. Meanwhile a box keeps its objects, reading their latest, its
// changes untold (its reload tells them all). `frame`: the frame a reload now counts against
// (the one published, or, between frames, the next).
bool may_reload(const Bridge& b, const Entry* box, std::uint64_t frame, std::int64_t now) {
    return b.reload_frame != frame && now - box->reload_told >= RELOAD_PACE_MICROSECONDS;
}

void reload_counted(Bridge& b, Entry* box, std::uint64_t frame, std::int64_t now) {
    b.reload_frame = frame;
    box->reload_told = now;
    reload(box);
}

// Reloads a box of this frame's when its turn comes (at once without a clock).
void reload_in_turn(Bridge& b, Entry* box) {
    if (!b.hooks.clock) {
        reload(box);
        return;
    }
    if (!box->reload_due) {
        box->reload_due = true;
        b.reloads_due.push_back(box->ident);
    }
}

// Reloads the box that has waited longest for its turn, once it has come (counted against
// `frame`); answers whether one was. A box gone meanwhile, or one that took the focus (never
// reloaded, so that the focus stays where the client has it), waits no more.
bool reload_one_due(Bridge& b, std::uint64_t frame) {
    if (b.reloads_due.empty() || !b.hooks.clock)
        return false;
    const std::int64_t now = b.hooks.clock();
    Entry* chosen = nullptr;
    std::erase_if(b.reloads_due, [&](std::uint64_t ident) {
        const auto found = b.entries.find(ident);
        Entry* box = found != b.entries.end() ? found->second.get() : nullptr;
        if (box == nullptr)
            return true;
        if (!box->reload_due || !is_box(box) || holds_focus(box)) {
            box->reload_due = false;
            return true;
        }
        if (chosen != nullptr || !may_reload(b, box, frame, now))
            return false;
        chosen = box;
        return true;
    });
    if (chosen == nullptr)
        return false;
    reload_counted(b, chosen, frame, now);
    return true;
}

// At a frame's end: the boxes it reloads wait their turn with the others, and the box and the
// description whose turn has come are told.
void take_turns(Bridge& b, std::uint64_t frame) {
    for (Entry* box : b.reloaded)
        reload_in_turn(b, box);
    reload_one_due(b, frame);
    tell_descriptions_due(b, frame);
}

void change_children(Entry* parent) {
    const std::vector<Entry*>& next = parent->next;
    if (next == parent->children)
        return;
    mark_cells_changed(parent);
    // Children nobody has listed come and go untold: nobody holds them.
    if (!parent->shown) {
        parent->children = next;
        return;
    }
    // Removals first, from the end, so the indices sent are those the client holds.
    for (std::size_t i = parent->children.size(); i-- > 0;) {
        Entry* c = parent->children[i];
        if (c->object == nullptr || std::find(next.begin(), next.end(), c) != next.end())
            continue;
        AtkObject* holder = parent->object;
        AtkObject* object = c->object;
        const auto place = static_cast<guint>(child_place(parent, i));
        tell(c, {holder, object}, [holder, object, place]() {
            const Signal& removed = signal_sent(Sent::ChildRemoved, holder);
            g_signal_emit(holder, removed.id, removed.detail, place, object);
        });
    }
    std::vector<Entry*> before = std::move(parent->children);
    parent->children = next;
    for (std::size_t i = 0; i < parent->children.size(); ++i) {
        Entry* c = parent->children[i];
        if (std::find(before.begin(), before.end(), c) != before.end())
            continue;
        if (c->object == nullptr)
            make_object(c);
        AtkObject* holder = parent->object;
        AtkObject* object = c->object;
        const auto place = static_cast<guint>(child_place(parent, i));
        tell(c, {holder, object}, [holder, object, place]() {
            const Signal& added = signal_sent(Sent::ChildAdded, holder);
            g_signal_emit(holder, added.id, added.detail, place, object);
        });
    }
}

constexpr std::uint64_t ROOT_IDENT = 1;
constexpr std::uint64_t FRAME_IDENT = 2;
constexpr std::uint64_t MENU_BAR_IDENT = 3;
constexpr std::uint64_t LIVE_TAG = 0x6c697665;
constexpr std::uint64_t HEADING_TAG = 0x68656164;

// Hooks that count every signal the objects send (the interfaces' signals exist once a type
// that carries them is made: the frame's object carries AtkWindow, a text's AtkText). GObject's
// notification of a slider's value takes no hooks: `update` counts it.
void count_events(Bridge& b) {
    const auto count = +[](GSignalInvocationHint*, guint, const GValue*, gpointer) -> gboolean {
        if (bridge != nullptr)
            ++bridge->events;
        return TRUE;
    };
    g_type_class_unref(g_type_class_ref(type_of(Kind::Text)));
    const std::pair<const char*, GType> signals[] = {
        {"state-change", ATK_TYPE_OBJECT},     {"property-change", ATK_TYPE_OBJECT},
        {"children-changed", ATK_TYPE_OBJECT}, {"visible-data-changed", ATK_TYPE_OBJECT},
        {"text-insert", ATK_TYPE_TEXT},        {"text-remove", ATK_TYPE_TEXT},
        {"activate", ATK_TYPE_WINDOW},         {"deactivate", ATK_TYPE_WINDOW},
    };
    for (const auto& [name, type] : signals) {
        const guint id = g_signal_lookup(name, type);
        if (id != 0)
            b.event_hooks.emplace_back(id,
                                       g_signal_add_emission_hook(id, 0, count, nullptr, nullptr));
    }
}

// Tells again which window is active and what has the focus, for a screen reader that has just
// asked for such events: what was told before it asked reached nobody (the bridge sends an event
// only to those that asked for it, and learns who asked from the bus a little after it starts).
gboolean retell(gpointer) {
    if (bridge == nullptr)
        return G_SOURCE_REMOVE;
    bridge->retell = 0;
    moriv::log::debug(LOG_TARGET, bridge->active != nullptr
                                      ? "a screen reader listens: the active window is told again"
                                      : "a screen reader listens; no window of ours is active");
    if (bridge->active != nullptr)
        tell_active(bridge->active, true);
    if (bridge->focus != nullptr && bridge->focus->object != nullptr)
        atk_object_notify_state_change(bridge->focus->object, ATK_STATE_FOCUSED, TRUE);
    return G_SOURCE_REMOVE;
}

// How long after a screen reader asks for events they are told again: the bridge to the bus
// hears the same request on its own connection, and must have taken it first.
constexpr guint RETELL_MS = 300;

void retell_soon() {
    if (bridge != nullptr && bridge->retell == 0)
        bridge->retell = g_timeout_add(RETELL_MS, retell, nullptr);
}

// The accessibility bus's address: the environment's, else the session bus's launcher's.
std::string accessibility_bus_address() {
    if (const char* set = std::getenv("AT_SPI_BUS_ADDRESS"); set != nullptr && *set != '\0')
        return set;
    GError* error = nullptr;
    GDBusConnection* session = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (session == nullptr) {
        g_clear_error(&error);
        return {};
    }
    GVariant* reply = g_dbus_connection_call_sync(
        session, "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", nullptr,
        G_VARIANT_TYPE("(s)"), G_DBUS_CALL_FLAGS_NONE, 500, nullptr, &error);
    g_object_unref(session);
    if (reply == nullptr) {
        g_clear_error(&error);
        return {};
    }
    const gchar* address = nullptr;
    g_variant_get(reply, "(&s)", &address);
    std::string out = address != nullptr ? address : "";
    g_variant_unref(reply);
    return out;
}

// Hears, on a connection of its own, each screen reader that asks the bus for the window's
// events, and the bus adding the application to its desktop; either tells the focus again soon
// after.
void hear_listeners(Bridge& b) {
    const std::string address = accessibility_bus_address();
    if (address.empty())
        return;
    GError* error = nullptr;
    b.bus = g_dbus_connection_new_for_address_sync(
        address.c_str(),
        static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                          G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, &error);
    if (b.bus == nullptr) {
        moriv::log::debug(LOG_TARGET,
                          std::string("the accessibility bus's listeners will not be heard: ") +
                              (error != nullptr ? error->message : "no connection"));
        g_clear_error(&error);
        return;
    }
    const auto registered = +[](GDBusConnection*, const gchar*, const gchar*, const gchar*,
                                const gchar*, GVariant* parameters, gpointer) {
        const gchar* event = nullptr;
        if (g_variant_is_of_type(parameters, G_VARIANT_TYPE("(ssas)")))
            g_variant_get(parameters, "(&s&s@as)", nullptr, &event, nullptr);
        else if (g_variant_is_of_type(parameters, G_VARIANT_TYPE("(ss)")))
            g_variant_get(parameters, "(&s&s)", nullptr, &event);
        const std::string_view e = event != nullptr ? event : "";
        if (e.empty() || e.starts_with("window") || e.starts_with("focus") ||
            e.starts_with("object:state-changed") || e == "object:" || e == "object")
            retell_soon();
    };
    b.listening_watch = g_dbus_connection_signal_subscribe(
        b.bus, nullptr, "org.a11y.atspi.Registry", "EventListenerRegistered",
        "/org/a11y/atspi/registry", nullptr, G_DBUS_SIGNAL_FLAGS_NONE, registered, nullptr,
        nullptr);
    // A screen reader that listened before we started knows of our window only once the bus
    // has added the application to its desktop (the first application added after we start is
    // ours): what the window told before that reached nobody.
    const auto added = +[](GDBusConnection* connection, const gchar*, const gchar*, const gchar*,
                           const gchar*, GVariant* parameters, gpointer) {
        const gchar* detail = nullptr;
        if (g_variant_n_children(parameters) > 0)
            g_variant_get_child(parameters, 0, "&s", &detail);
        if (bridge == nullptr || detail == nullptr || std::string_view(detail) != "add")
            return;
        g_dbus_connection_signal_unsubscribe(connection, bridge->embedded_watch);
        bridge->embedded_watch = 0;
        retell_soon();
    };
    b.embedded_watch = g_dbus_connection_signal_subscribe(
        b.bus, "org.a11y.atspi.Registry", "org.a11y.atspi.Event.Object", "ChildrenChanged",
        "/org/a11y/atspi/accessible/root", nullptr, G_DBUS_SIGNAL_FLAGS_NONE, added, nullptr,
        nullptr);
}

bool env_says(const char* name, bool& on) {
    const char* v = std::getenv(name);
    if (v == nullptr || *v == '\0')
        return false;
    on = std::strcmp(v, "0") != 0 && std::strcmp(v, "false") != 0 && std::strcmp(v, "no") != 0;
    return true;
}

}  // namespace

bool wanted() {
    bool on = false;
    if (env_says("MORIV_A11Y", on))
        return on;
    // Without a session bus nobody listens; asking GLib to find one would start a bus of its
    // own through the X server.
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address == nullptr || *address == '\0')
        return false;
    GError* error = nullptr;
    GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (bus == nullptr) {
        g_clear_error(&error);
        return false;
    }
    // The accessibility bus's launcher holds whether the desktop wants it; it is not started for
    // the question (a desktop without it wants nothing).
    GVariant* reply = g_dbus_connection_call_sync(
        bus, "org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "GetAll",
        g_variant_new("(s)", "org.a11y.Status"), G_VARIANT_TYPE("(a{sv})"),
        G_DBUS_CALL_FLAGS_NO_AUTO_START, 500, nullptr, &error);
    g_object_unref(bus);
    if (reply == nullptr) {
        g_clear_error(&error);
        return false;
    }
    GVariant* properties = g_variant_get_child_value(reply, 0);
    gboolean enabled = FALSE;
    gboolean reader = FALSE;
    g_variant_lookup(properties, "IsEnabled", "b", &enabled);
    g_variant_lookup(properties, "ScreenReaderEnabled", "b", &reader);
    g_variant_unref(properties);
    g_variant_unref(reply);
    return enabled == TRUE || reader == TRUE;
}

bool start(Hooks hooks, bool connect) {
    if (bridge != nullptr)
        return true;
    bridge = new Bridge();
    bridge->hooks = std::move(hooks);
    bridge->root = synthetic(ROOT_IDENT, Kind::Plain, ATK_ROLE_APPLICATION, nullptr);
    set_name(bridge->root, bridge->hooks.application_name);
    // (The frame's object is made before the bridge starts, so that AtkWindow's signals, which
    // the bridge listens to, exist by then.)
    bridge->frame = synthetic(FRAME_IDENT, Kind::Window, ATK_ROLE_FRAME, bridge->root);
    set_name(bridge->frame, bridge->hooks.application_name);
    bridge->menu_bar = synthetic(MENU_BAR_IDENT, Kind::Plain, ATK_ROLE_MENU_BAR, bridge->frame);
    auto* util = static_cast<AtkUtilClass*>(g_type_class_ref(ATK_TYPE_UTIL));
    util->get_root = util_root;
    util->get_toolkit_name = util_toolkit_name;
    util->get_toolkit_version = util_toolkit_version;
    util->add_key_event_listener = util_add_key_listener;
    util->remove_key_event_listener = util_remove_key_listener;
    if (connect) {
        g_set_application_name(bridge->hooks.application_name.c_str());
        // (Before the bridge starts, so that the bus's adding the application is heard.)
        hear_listeners(*bridge);
        if (atk_bridge_adaptor_init(nullptr, nullptr) != 0) {
            moriv::log::warn(LOG_TARGET,
                             "the accessibility bus could not be reached; screen readers will "
                             "not see the window");
            stop();
            return false;
        }
        bridge->connected = true;
        if (bridge->hooks.wake)
            bridge->watcher = std::make_unique<Watcher>(bridge->hooks.wake);
        moriv::log::info(LOG_TARGET, "the window is published on the accessibility bus");
    }
    count_events(*bridge);
    access::set_listening(true);
    return true;
}

bool active() {
    return bridge != nullptr;
}

void set_focused(bool focused) {
    if (bridge == nullptr || bridge->focused == focused)
        return;
    bridge->focused = focused;
    follow_focus();
}

namespace {

// The descriptors the default main context would poll now, for the watcher. The context's
// cycle is closed again with nothing dispatched: what is ready is dispatched by the next pump.
std::vector<pollfd> context_descriptors() {
    GMainContext* context = g_main_context_default();
    std::vector<pollfd> out;
    if (g_main_context_acquire(context) == FALSE)
        return out;
    gint priority = 0;
    g_main_context_prepare(context, &priority);
    std::vector<GPollFD> fds(16);
    gint timeout = -1;
    gint n = g_main_context_query(context, priority, &timeout, fds.data(),
                                  static_cast<gint>(fds.size()));
    if (n > static_cast<gint>(fds.size())) {
        fds.resize(static_cast<std::size_t>(n));
        n = g_main_context_query(context, priority, &timeout, fds.data(), n);
    }
    for (gint i = 0; i < n && i < static_cast<gint>(fds.size()); ++i) {
        GPollFD& f = fds[static_cast<std::size_t>(i)];
        f.revents = 0;
        out.push_back(pollfd{f.fd, static_cast<short>(f.events), 0});
    }
    g_main_context_check(context, priority, fds.data(), std::min(n, static_cast<gint>(fds.size())));
    g_main_context_release(context);
    return out;
}

}  // namespace

bool tell_held_frames(Bridge& b, bool over);

bool pump() {
    if (bridge == nullptr)
        return false;
    bool any = tell_held_frames(*bridge, false);
    any = tell_descriptions_due(*bridge) || any;
    any = reload_one_due(*bridge, bridge->stamp + 1) || any;
    if (!bridge->connected)
        return any;
    while (g_main_context_iteration(nullptr, FALSE) == TRUE)
        any = true;
    if (bridge->watcher)
        bridge->watcher->watch(context_descriptors());
    return any;
}

// The place of a node among its parent's children of its role, counted in this frame.
auto ordinal_among(Entry* parent, access::Role role, std::uint64_t stamp) {
    if (parent->ordinals_stamp != stamp) {
        parent->ordinals.fill(0);
        parent->ordinals_stamp = stamp;
    }
    return parent->ordinals[static_cast<std::size_t>(role) % parent->ordinals.size()]++;
}

// The identity of a node's object, kept from frame to frame while the node stays what it is.
std::uint64_t node_ident(const Bridge& b,
                         const access::Node& n,
                         Entry* parent,
                         std::uint64_t stamp) {
    std::uint64_t ident = 0;
    if (n.live) {
        ident = mix(parent->ident, LIVE_TAG);
    } else {
        std::uint64_t which = 0;
        // A text field's key is the toolkit's identifier of the field, which some fields
        // change as they load another node's text: a field is known by its place, so that
        // it keeps its object from node to node, and by whether it takes typing (a field
        // first met before its identifier was known takes an object that does, once it is).
        if (n.os_window != 0) {
            // A window of its own is known by its window, whatever its title says.
            which = mix(5, n.os_window);
        } else if (n.role == access::Role::TextInput) {
            // (A password's field has a role of its own, so an object of its own.)
            which = mix(mix(3, ordinal_among(parent, n.role, stamp)),
                        static_cast<std::uint64_t>(kind_of(n)) | (n.password ? 16U : 0U));
        } else if (n.key != 0) {
            which = mix(1, n.key);
        } else if (n.role == access::Role::Window || n.role == access::Role::Area ||
                   n.role == access::Role::Menu) {
            which = mix(2, hash_text(n.name));
        } else if (n.role == access::Role::Row && n.row >= 0) {
            // A row the table numbers is known by its number: the Moves table numbers its
            // rows by their moves, so a row keeps its object, and its cells theirs, as the
            // table scrolls (by their places in view every row would be renamed).
            which = mix(4, static_cast<std::uint64_t>(n.row));
        } else {
            which = mix(3, ordinal_among(parent, n.role, stamp));
        }
        ident = mix(mix(parent->ident, static_cast<std::uint64_t>(n.role)), which);
        // A heading, and a page's paragraph, is an object of its own, apart from the labels
        // around it: another page's heading at a label's place (or a label at a heading's) is
        // read with its own role and level, not the one its place's object was made with.
        if (n.heading_level != 0 || n.focusable)
            ident = mix(ident, HEADING_TAG + n.heading_level + (n.focusable ? 256U : 0U));
        // Two rows of one number (a table that numbers its rows twice) are both kept, the
        // later one by its place.
        if (n.role == access::Role::Row && n.row >= 0) {
            if (const auto it = b.entries.find(ident);
                it != b.entries.end() && it->second->stamp == stamp)
                ident = mix(mix(parent->ident, static_cast<std::uint64_t>(n.role)),
                            mix(3, ordinal_among(parent, n.role, stamp)));
        }
    }
    return ident;
}

// The entry of the node's parent in this frame (met before it); none at the record's root.
Entry* parent_met(const Bridge& b, const access::Node& n) {
    return n.parent != 0 && n.parent < b.by_id.size() ? b.by_id[n.parent] : nullptr;
}

// Whether the node is a question drawn at the top of a window: a dialog of its own beside that
// window, as a desktop's are.
bool is_question(const Bridge& b, const access::Node& n) {
    if (n.role != access::Role::Window || !n.modal)
        return false;
    const Entry* const met = parent_met(b, n);
    return n.parent == 0 || (met != nullptr && met->node.os_window != 0);
}

// The entry a node of this frame goes under: the application for a window of its own and a
// question, else its parent's, else the menu bar for a menu and the frame for the rest.
Entry* parent_of(const Bridge& b, const access::Node& n) {
    if (n.os_window != 0 || is_question(b, n) || (n.own_window && n.parent == 0))
        return b.root;
    if (n.parent != 0) {
        Entry* const met = parent_met(b, n);
        return met != nullptr ? met : b.frame;
    }
    return n.role == access::Role::Menu ? b.menu_bar : b.frame;
}

// The top-level a question is drawn over: the window of its own it stands in, else the frame.
Entry* over_of(const Bridge& b, const access::Node& n) {
    Entry* const met = parent_met(b, n);
    return met != nullptr ? met : b.frame;
}

// Last in a frame: a screen reader flooded by a step's changes (the rows selected, the cells
// renamed) drops what it had queued, announcements among them, as the focus or a selection
// comes; what comes after those is kept.
void show_announcements(Bridge& b, std::uint64_t stamp) {
    for (Entry* e : b.announced) {
        if (e->object != nullptr && e->stamp == stamp)
            atk_object_notify_state_change(e->object, ATK_STATE_SHOWING, TRUE);
    }
    b.announced.clear();
}

// The entry of a node of this frame at `place`: the one at its place in the frame before
// (moved by `moved`, which follows how far the nodes met have moved), else the one of its
// identity, else a `fresh` one. (An entry of the frame before stays till the end of this one,
// as an entry goes only when a frame has not met it.)
Entry* entry_for(Bridge& b,
                 const access::Node& n,
                 Entry* parent,
                 std::uint64_t ident,
                 std::size_t place,
                 std::ptrdiff_t& moved,
                 bool& fresh) {
    const auto before = static_cast<std::ptrdiff_t>(place) + moved;
    Entry* const at_place =
        before >= 0 && before < static_cast<std::ptrdiff_t>(b.by_place_before.size())
            ? b.by_place_before[static_cast<std::size_t>(before)]
            : nullptr;
    if (at_place != nullptr && at_place->ident == ident)
        return at_place;
    if (const auto it = b.entries.find(ident); it != b.entries.end()) {
        Entry* e = it->second.get();
        moved = static_cast<std::ptrdiff_t>(e->place) - static_cast<std::ptrdiff_t>(place);
        return e;
    }
    Entry* e = make_entry(ident, kind_of(n), atk_role(n, parent == b.frame || parent == b.root));
    e->live = n.live;
    e->parent = parent;
    // Named as it is from the first: an object made for it this frame is named so.
    e->node = n;
    if (e->live)
        b.live_regions.push_back(e);
    fresh = true;
    return e;
}

// Brings the frame's tables' indexes of cells up to date, where their cells changed, and lets
// go of the cells of rows out of view read from a source the table no longer has.
void index_tables(const std::vector<Entry*>& tables) {
    for (Entry* t : tables) {
        if (t->cells_changed)
            index_cells(t);
        t->cells_changed = false;
        if (t->unseen_for && t->unseen_for != t->node.unseen_rows)
            drop_unseen(t);
    }
}

// Points each text of this frame read in order at the next one's entry, as its node names it by
// its id in the frame (`by_id`).
void follow_reading_order(const std::vector<Entry*>& listed, const std::vector<Entry*>& by_id) {
    for (Entry* e : listed) {
        const access::NodeId next = e->node.flows_to;
        e->flows_to = next != 0 && next < by_id.size() ? by_id[next] : nullptr;
    }
}

namespace {

void publish_now(std::span<const access::Node> nodes, std::string_view title);

}  // namespace

// How long without a frame shows the window at rest, at the least, and how many of the loop's
// last frames long at the most: a slow machine's burst is held until then when no frame
// without a step follows it (a window left idle draws none), since on a loaded machine a frame
// may take seconds, and a frame that takes that long is no sign that the steps have stopped.
constexpr std::int64_t REST_AT_LEAST_MICROSECONDS = 4 * BURST_MICROSECONDS;
constexpr std::int64_t REST_FRAMES = 2;

// Whether the frame loop is still at work at `now`: its next frame is due, by its own pace,
// since the last one was published. Past that, the window is idle.
bool frame_due(const Bridge& b, std::int64_t now) {
    return now - b.last_publish < std::max(REST_AT_LEAST_MICROSECONDS, REST_FRAMES * b.frame_took);
}

// Whether a slow machine's burst goes on: its last step came in one of the last two frames
// (the step's own, or its key's release) and the loop has not gone idle since (`at_work`).
bool slow_burst_goes_on(const Bridge& b, bool at_work) {
    return b.slow_steps && b.frames_since_step <= 1 && at_work;
}

// Tells the frames held back by a burst of steps once it is over (`over`: it is, whatever the
// clock says): the last step's, whose announcement shows then, and the last frame after it.
// Answers whether it told any.
bool tell_held_frames(Bridge& b, bool over) {
    if (!b.holding_frames)
        return false;
    const std::int64_t now = b.hooks.clock();
    if (!over &&
        (now - b.last_step < BURST_MICROSECONDS || slow_burst_goes_on(b, frame_due(b, now))))
        return false;
    b.holding_frames = false;
    const std::vector<access::Node> step = std::move(b.held_step);
    const std::vector<access::Node> last = std::move(b.held_frame);
    b.held_step.clear();
    b.held_frame.clear();
    if (!step.empty())
        publish_now(step, b.held_step_title);
    if (!last.empty())
        publish_now(last, b.held_title);
    return true;
}

// A screen reader reads every step's news, each in turn, and a burst of steps floods it with
// their changes (it then drops what it had to say, the last step's news among them). The frames
// of a burst (steps less than a burst's gap apart, or at most a frame apart) are held
// back: the first step of a burst is told as it comes, and once the steps stop, the last one is
// told as a single step from where the first left the window, its news alone said.
void publish(std::span<const access::Node> nodes, std::string_view title) {
    if (bridge == nullptr)
        return;
    Bridge& b = *bridge;
    if (!b.hooks.clock) {
        publish_now(nodes, title);
        return;
    }
    // A step's frame is the one that brings its news (the board's live text).
    const bool step = std::any_of(nodes.begin(), nodes.end(),
                                  [](const access::Node& n) { return n.live && !n.name.empty(); });
    const std::int64_t now = b.hooks.clock();
    // A step at most a frame after the last step's frame is of the same burst though the
    // frames took longer than the burst's gap, however long, as long as the loop went on
    // drawing meanwhile (not after a window left idle, which draws no frame between two
    // steps): on a slow machine keys pressed quickly step every frame or every other one (a
    // key's release takes a frame of its own), and each frame may take seconds.
    const std::int64_t gap = now - b.last_step;
    const bool at_work = frame_due(b, now);
    b.frame_took = now - b.last_publish;
    b.last_publish = now;
    const bool burst = step && b.last_step != 0 &&
                       (gap < BURST_MICROSECONDS || (b.frames_since_step <= 1 && at_work));
    if (step) {
        b.slow_steps = burst && gap >= BURST_MICROSECONDS;
        b.last_step = now;
        b.frames_since_step = 0;
    } else if (b.frames_since_step < 2) {
        ++b.frames_since_step;
    }
    if (burst ||
        (b.holding_frames && (gap < BURST_MICROSECONDS || slow_burst_goes_on(b, at_work)))) {
        b.holding_frames = true;
        if (step) {
            b.held_step.assign(nodes.begin(), nodes.end());
            b.held_step_title = title;
            b.held_frame.clear();
        } else {
            b.held_frame.assign(nodes.begin(), nodes.end());
            b.held_title = title;
        }
        return;
    }
    // A frame after the burst: what it held back is told first, its last news with it.
    tell_held_frames(b, true);
    publish_now(nodes, title);
}

namespace {

// Tells the focus of this frame: the node that has it, or the window the menus closed over.
void tell_focus(Bridge& b, Entry* focus) {
    if (focus != nullptr && b.window_focus != nullptr) {
        Entry* const window = std::exchange(b.window_focus, nullptr);
        if (window->object != nullptr)
            atk_object_notify_state_change(window->object, ATK_STATE_FOCUSED, FALSE);
    }
    if (focus != b.focus) {
        b.focus = focus;
        if (focus != nullptr)
            atk_object_notify_state_change(ensure(focus), ATK_STATE_FOCUSED, TRUE);
    }
    // The menus closed with no control to give the keyboard back to: the window has it (a
    // frame later, as a command chosen in a menu may open a window that takes it at once).
    if (focus != nullptr || b.active == nullptr) {
        b.left_menu = false;
    } else if (b.left_menu) {
        b.left_menu = false;
        b.window_focus = b.active;
        atk_object_notify_state_change(ensure(b.active), ATK_STATE_FOCUSED, TRUE);
    }
    if (focus == nullptr && b.focus_in_menu)
        b.left_menu = true;
    b.focus_in_menu = focus != nullptr && in_menu(focus);
}

void publish_now(std::span<const access::Node> nodes, std::string_view title) {
    Bridge& b = *bridge;
    set_name(b.frame, title.empty() ? b.hooks.application_name : std::string(title));
    const std::uint64_t stamp = ++b.stamp;
    b.reloaded.clear();
    b.holding.clear();
    std::swap(b.listed, b.listed_before);
    std::vector<Entry*>& listed = b.listed;
    listed.clear();
    std::swap(b.by_place, b.by_place_before);
    std::vector<Entry*>& by_place = b.by_place;
    by_place.assign(nodes.size(), nullptr);
    std::size_t place = 0;
    std::ptrdiff_t moved = 0;  // how far the nodes met have moved: where to look for the next
    // Marks an entry as met this frame; answers whether it was already.
    const auto meet = [&](Entry* e) {
        if (e->stamp == stamp)
            return true;
        e->stamp = stamp;
        e->next.clear();
        listed.push_back(e);
        return false;
    };
    meet(b.root);
    meet(b.frame);
    meet(b.menu_bar);
    b.root->next.push_back(b.frame);
    b.frame->next.push_back(b.menu_bar);

    // The objects of this frame's nodes (a node's parent comes before it; the ids count the
    // frame's nodes from 1).
    std::vector<Entry*>& by_id = b.by_id;
    by_id.assign(nodes.size() + 1, nullptr);
    std::vector<Entry*>& tables = b.tables;
    tables.clear();
    Entry* focus = nullptr;
    for (const access::Node& n : nodes) {
        Entry* parent = parent_of(b, n);
        const std::uint64_t ident = node_ident(b, n, parent, stamp);
        bool fresh = false;
        Entry* const e = entry_for(b, n, parent, ident, place, moved, fresh);
        by_place[place] = e;
        e->place = place++;
        if (parent == b.root && n.modal)
            e->over = over_of(b, n);
        const bool again = meet(e);
        // Most nodes are as they were: nothing to send. A node's place in the frame's list is
        // no part of what it says (a node added before it, as a step's announcement is, moves
        // every later one), so it is taken as it is before the rest is compared.
        e->node.id = n.id;
        e->node.parent = n.parent;
        e->node.labelled_by = n.labelled_by;
        e->node.flows_to = n.flows_to;
        // What speaks of its own accord is told whoever listens, asked about or not: the
        // announcement, and the node that takes the focus.
        if (e->object == nullptr && (e->live || has_focus(n)))
            ensure(e);
        if (has_focus(n))
            focus = e;
        if (fresh || e->live || !(e->node == n)) {
            update(e, n, fresh);
            mark_cells_changed(e);
        }
        if (n.id >= by_id.size())
            by_id.resize(n.id + 1, nullptr);
        by_id[n.id] = e;
        // A live region keeps its place, last among its parent's children (below); a node met
        // twice in one frame (two with one key) is listed once.
        if (!e->live && !again)
            parent->next.push_back(e);
        if (e->kind == Kind::Table && !again)
            tables.push_back(e);
    }
    // A live region stays while its parent does, holding the last thing it said.
    for (Entry* e : b.live_regions) {
        if (e->parent->stamp != stamp)
            continue;
        meet(e);
        e->parent->next.push_back(e);
    }
    follow_reading_order(listed, by_id);
    for (Entry* e : listed)
        change_children(e);
    // What no node named this frame is gone: taken out of its parent (when that stays) first,
    // then released, each telling its holders it is defunct.
    std::vector<std::uint64_t>& gone = b.gone;
    gone.clear();
    for (const Entry* e : b.listed_before) {
        if (e->stamp != stamp)
            gone.push_back(e->ident);
    }
    if (!gone.empty()) {
        b.live_regions.erase(std::remove_if(b.live_regions.begin(), b.live_regions.end(),
                                            [&](const Entry* e) { return e->stamp != stamp; }),
                             b.live_regions.end());
        for (const std::uint64_t ident : gone)
            release(b.entries[ident].get());
        for (const std::uint64_t ident : gone)
            b.entries.erase(ident);
    }
    // The boxes' signals, sent as they came, or dropped for a reload.
    for (Entry* box : b.holding) {
        std::vector<std::function<void()>> held = std::move(box->held);
        box->held.clear();
        if (!box->reloading) {
            for (const std::function<void()>& send : held)
                send();
        }
    }
    take_turns(b, stamp);
    index_tables(tables);
    bound_by_children(b.menu_bar);
    bound_by_children(b.frame);
    follow_focus();
    tell_focus(b, focus);
    show_announcements(b, stamp);
}

}  // namespace

void stop() {
    if (bridge == nullptr)
        return;
    bridge->watcher.reset();
    for (const auto& [id, hook] : bridge->event_hooks)
        g_signal_remove_emission_hook(id, hook);
    if (bridge->retell != 0)
        g_source_remove(bridge->retell);
    if (bridge->bus != nullptr) {
        if (bridge->listening_watch != 0)
            g_dbus_connection_signal_unsubscribe(bridge->bus, bridge->listening_watch);
        if (bridge->embedded_watch != 0)
            g_dbus_connection_signal_unsubscribe(bridge->bus, bridge->embedded_watch);
        g_object_unref(bridge->bus);
    }
    if (bridge->connected)
        atk_bridge_adaptor_cleanup();
    for (AtkObject* object : bridge->former_focus)
        g_object_unref(object);
    for (auto& [ident, e] : bridge->entries) {
        drop_unseen(e.get());
        if (e->object == nullptr)
            continue;
        reinterpret_cast<MorivAccessible*>(e->object)->entry = nullptr;
        g_object_unref(e->object);
    }
    delete bridge;
    bridge = nullptr;
}

bool key_event(const KeyEvent& key) {
    if (bridge == nullptr || key_listeners().empty())
        return false;
    std::string text = key_string(key);
    AtkKeyEventStruct event{};
    event.type = key.press ? ATK_KEY_EVENT_PRESS : ATK_KEY_EVENT_RELEASE;
    event.state = key_state(key);
    event.keyval = key.keysym;
    event.string = text.data();
    event.length = static_cast<gint>(text.size());
    event.keycode = key.keycode;
    event.timestamp = static_cast<guint32>(g_get_monotonic_time() / 1000);
    // A listener waits on the screen reader's answer, answering its questions meanwhile: one
    // may come and go as it does, so the listeners are called from a copy.
    const std::vector<KeyListener> listeners = key_listeners();
    bool consumed = false;
    for (const KeyListener& l : listeners) {
        if (l.listener(&event, l.data) != FALSE)
            consumed = true;
    }
    return consumed;
}

std::uint64_t events_sent() {
    return bridge == nullptr ? 0 : bridge->events;
}

void read_everything() {
    if (bridge == nullptr)
        return;
    std::vector<Entry*> work{bridge->root};
    while (!work.empty()) {
        Entry* e = work.back();
        work.pop_back();
        ensure(e);
        show_children(e);
        work.insert(work.end(), e->children.begin(), e->children.end());
    }
}

std::size_t object_count() {
    return bridge == nullptr ? 0 : bridge->entries.size();
}

void* root_object() {
    return util_root();
}

}  // namespace moriv::app::screen_reader
