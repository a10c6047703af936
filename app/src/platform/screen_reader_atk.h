#pragma once
// The screen readers' ATK bridge inside: the entries that mirror the record's nodes, the bridge's
// state, and what its parts (tables and their rows, text and reading order, events and focus,
// the objects and their frames) ask of each other.
//
// Thread contract: UI thread only, as the bridge's (screen_reader.h).
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <atk/atk.h>
#include <gio/gio.h>

#include "platform/screen_reader.h"
#include "ui/access.h"

namespace moriv::app::screen_reader::detail {

inline constexpr std::string_view LOG_TARGET = "moriv_app::platform::screen_reader";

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
    // Tables: the cells drawn by their place (row * columns + column), in that order (a long
    // table draws a few of its rows: a place for each of its cells would cost every frame that
    // changes one as much as the table is long), and their size; cells: their table and place.
    std::vector<std::pair<std::size_t, Entry*>> cells;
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
    // stays, so that a client's cells stay good, and gone (defunct) when it changes. A list with
    // such a source keeps its items out of view here alike.
    std::shared_ptr<const access::RowSource> unseen_for;
    std::vector<std::unique_ptr<Entry>> unseen;
    // Tables: the numbers of those rows, the one made longest ago first; rows and cells: whether
    // it is one of them (transient: on the bus while a client asks about it).
    std::vector<int> unseen_order;
    bool out_of_view = false;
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

class Watcher;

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
    // moved by the few nodes added or gone before them), the tables and lists (whose rows out
    // of view a source may give) and the entries gone.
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

// The bridge while it runs (start to stop), else none.
extern Bridge* bridge;

// The object class's parent (AtkObject's), whose state and relation sets the objects extend.
extern gpointer object_parent_class;

inline Entry* entry_of(gpointer object) {
    return reinterpret_cast<MorivAccessible*>(object)->entry;
}

// A signal of the objects with its detail, found once: a frame that changes a few hundred
// objects would otherwise parse the signal's name at every change.
struct Signal {
    guint id = 0;
    GQuark detail = 0;
};
// The signals the objects send.
enum class Sent : std::uint8_t { TextRemoved, TextInserted, ChildRemoved, ChildAdded };

// ---- The objects and their frames (screen_reader_atk.cpp) -----------------------------------

GType type_of(Kind kind);
AtkRole atk_role(const access::Node& n, bool top_level);
void make_object(Entry* e, bool named = true);
void show_children(Entry* parent);
AtkObject* ensure(Entry* e);
void update(Entry* e, const access::Node& n, bool fresh);
void publish_now(std::span<const access::Node> nodes, std::string_view title);

// ---- Tables and their rows (screen_reader_atk_tables.cpp) -----------------------------------

bool lists_every_row(const Entry* e);
gint child_place(const Entry* parent, std::size_t i);
gint get_n_children(AtkObject* object);
AtkObject* ref_child(AtkObject* object, gint i);
gint get_index_in_parent(AtkObject* object);
void table_init(gpointer iface, gpointer);
void cell_init(gpointer iface, gpointer);
void drop_unseen(Entry* table);
void mark_cells_changed(Entry* e);
void index_tables(const std::vector<Entry*>& tables);

// ---- Text and reading order (screen_reader_atk_text.cpp) ------------------------------------

AtkRelationSet* ref_relation_set(AtkObject* object);
void text_init(gpointer iface, gpointer);
void editable_init(gpointer iface, gpointer);
std::string text_for(const access::Node& n);
bool set_text(Entry* e, std::string text, bool again = false);
void write_names(Entry* e);
void follow_reading_order(const std::vector<Entry*>& listed, const std::vector<Entry*>& by_id);

// ---- Events and focus (screen_reader_atk_events.cpp) ----------------------------------------

bool has_focus(const access::Node& n);
void set_name(Entry* e, const std::string& name);
void set_description(Entry* e, const std::string& description);
bool tell_descriptions_due(Bridge& b, std::optional<std::uint64_t> frame = std::nullopt);
const Signal& signal_sent(Sent which, gpointer instance);
std::uint8_t told_states(const access::Node& n);
void notify_states(Entry* e, std::uint8_t before, std::uint8_t after);
void follow_focus();
void release(Entry* e);
std::pair<Entry*, Entry*> box_of(Entry* e);
bool holds_focus(const Entry* box);
bool reload_one_due(Bridge& b, std::uint64_t frame);
void take_turns(Bridge& b, std::uint64_t frame);
void change_children(Entry* parent);
void count_events(Bridge& b);
void hear_listeners(Bridge& b);
void show_announcements(Bridge& b, std::uint64_t stamp);
bool tell_held_frames(Bridge& b, bool over);
void tell_focus(Bridge& b, Entry* focus);

// How many items of a box one frame tells the changes of one by one; past that the box is
// reloaded: its objects below are let go of untold, and the box itself is told as replaced by a
// new object, so that a client reads it afresh (three signals in place of hundreds, which flood
// a screen reader until it drops what it had to say).
constexpr std::uint32_t RELOAD_AFTER = 8;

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

}  // namespace moriv::app::screen_reader::detail
