// The screen readers' bridge over ATK: the objects made from the record's nodes, their roles,
// states, places and actions, the frame by frame update, and the bridge's start, pump and stop.
#include "platform/screen_reader_atk.h"

#include <algorithm>
#include <array>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include <atk-bridge.h>
#include <atk/atk.h>
#include <gio/gio.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include "moriv/base/log.h"

// GObject's cast macros are C.
#pragma GCC diagnostic ignored "-Wold-style-cast"
#pragma GCC diagnostic ignored "-Wpedantic"

namespace moriv::app::screen_reader::detail {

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

Bridge* bridge = nullptr;

// ---- AtkObject ------------------------------------------------------------------------------

gpointer object_parent_class = nullptr;

namespace {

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
    if (lists_every_row(e))
        atk_state_set_add_state(set, ATK_STATE_MANAGES_DESCENDANTS);
    if (e->out_of_view)
        atk_state_set_add_state(set, ATK_STATE_TRANSIENT);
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

}  // namespace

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

namespace {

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

}  // namespace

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
        case Role::RadioButton:
            return ATK_ROLE_RADIO_BUTTON;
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

namespace {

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

Entry* make_entry(std::uint64_t ident, Kind kind, AtkRole role) {
    auto owned = std::make_unique<Entry>();
    Entry* e = owned.get();
    e->ident = ident;
    e->kind = kind;
    e->role = role;
    bridge->entries.emplace(ident, std::move(owned));
    return e;
}

}  // namespace

// Makes the entry's object under its parent's (made already), named as its node says and
// told to nobody: nobody knows the object yet, and its parent tells of its new child.
void make_object(Entry* e, bool named) {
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

namespace {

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

constexpr std::uint64_t ROOT_IDENT = 1;

constexpr std::uint64_t FRAME_IDENT = 2;

constexpr std::uint64_t MENU_BAR_IDENT = 3;

constexpr std::uint64_t LIVE_TAG = 0x6c697665;

constexpr std::uint64_t HEADING_TAG = 0x68656164;

bool env_says(const char* name, bool& on) {
    const char* v = std::getenv(name);
    if (v == nullptr || *v == '\0')
        return false;
    on = std::strcmp(v, "0") != 0 && std::strcmp(v, "false") != 0 && std::strcmp(v, "no") != 0;
    return true;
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

}  // namespace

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
        if ((e->kind == Kind::Table || n.role == access::Role::List) && !again)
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

}  // namespace moriv::app::screen_reader::detail

namespace moriv::app::screen_reader {

using namespace detail;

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

std::size_t first_contact() {
    if (bridge == nullptr)
        return 0;
    std::size_t met = 0;
    std::deque<AtkObject*> work{ATK_OBJECT(g_object_ref(bridge->root->object))};
    while (!work.empty()) {
        AtkObject* o = work.front();
        work.pop_front();
        AtkStateSet* states = atk_object_ref_state_set(o);
        ++met;
        if (atk_state_set_contains_state(states, ATK_STATE_MANAGES_DESCENDANTS) == FALSE &&
            atk_state_set_contains_state(states, ATK_STATE_DEFUNCT) == FALSE) {
            const gint n = atk_object_get_n_accessible_children(o);
            for (gint i = 0; i < n; ++i) {
                if (AtkObject* c = atk_object_ref_accessible_child(o, i))
                    work.push_back(c);
            }
        }
        g_object_unref(states);
        g_object_unref(o);
    }
    return met;
}

std::pair<int, int> place_in(std::string_view box, int item) {
    if (bridge == nullptr)
        return {-1, -1};
    Entry* found = nullptr;
    std::vector<Entry*> work{bridge->root};
    while (!work.empty() && found == nullptr) {
        Entry* e = work.back();
        work.pop_back();
        if ((e->node.role == access::Role::List || e->node.role == access::Role::Table) &&
            e->node.name == box)
            found = e;
        work.insert(work.end(), e->children.rbegin(), e->children.rend());
    }
    if (found == nullptr)
        return {-1, -1};
    AtkObject* parent = ensure(found);
    AtkObject* child = atk_object_ref_accessible_child(parent, item);
    if (child == nullptr)
        return {-1, -1};
    const std::pair<int, int> out{atk_object_get_index_in_parent(child),
                                  atk_object_get_n_accessible_children(parent)};
    g_object_unref(child);
    return out;
}

std::size_t object_count() {
    return bridge == nullptr ? 0 : bridge->entries.size();
}

void* root_object() {
    return util_root();
}

}  // namespace moriv::app::screen_reader
