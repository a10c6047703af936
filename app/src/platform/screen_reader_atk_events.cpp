// The screen readers' bridge: events and focus (the signals a change sends, the boxes told as
// reloaded, the pace of descriptions and of a burst of steps, the focus and the active window,
// and the screen readers that listen).
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <atk/atk.h>
#include <gio/gio.h>

#include "moriv/base/log.h"

#include "platform/screen_reader_atk.h"

// GObject's cast macros are C.
#pragma GCC diagnostic ignored "-Wold-style-cast"
#pragma GCC diagnostic ignored "-Wpedantic"

namespace moriv::app::screen_reader::detail {

// A node in a window not shown yet (a question measured in its first frame) has no focus to
// read until it shows.
bool has_focus(const access::Node& n) {
    return n.focused.value_or(false) && !n.hidden.value_or(false);
}

namespace {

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

}  // namespace

void set_name(Entry* e, const std::string& name) {
    static const PropertyChange NAME = property_change("accessible-name");
    set_string(e, &AtkObject::name, NAME, name);
}

namespace {

const PropertyChange& description_change() {
    static const PropertyChange DESCRIPTION = property_change("accessible-description");
    return DESCRIPTION;
}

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

}  // namespace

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
bool tell_descriptions_due(Bridge& b, std::optional<std::uint64_t> frame) {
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

namespace {

// Found on the first object that sends it, whose type has the signal (an interface's signals
// are there once a type that carries the interface has been made).
Signal signal_of(const char* name, gpointer instance) {
    Signal out;
    if (g_signal_parse_name(name, G_OBJECT_TYPE(instance), &out.id, &out.detail, FALSE) == FALSE)
        out.id = 0;
    return out;
}

}  // namespace

const Signal& signal_sent(Sent which, gpointer instance) {
    static constexpr const char* NAMES[] = {"text-remove::system", "text-insert::system",
                                            "children-changed::remove", "children-changed::add"};
    static std::array<std::optional<Signal>, std::size(NAMES)> found;
    std::optional<Signal>& s = found[static_cast<std::size_t>(which)];
    if (!s)
        s = signal_of(NAMES[static_cast<std::size_t>(which)], instance);
    return *s;
}

namespace {

// The states a node's fields say, in the order `notify_states` tells of them.
constexpr AtkStateType TOLD_STATES[] = {ATK_STATE_FOCUSED, ATK_STATE_SELECTED, ATK_STATE_CHECKED,
                                        ATK_STATE_ENABLED, ATK_STATE_EXPANDED, ATK_STATE_BUSY,
                                        ATK_STATE_SHOWING};

}  // namespace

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

namespace {

void tell_active(Entry* e, bool on) {
    if (e == nullptr || e->object == nullptr)
        return;
    atk_object_notify_state_change(e->object, ATK_STATE_ACTIVE, on ? TRUE : FALSE);
    g_signal_emit_by_name(e->object, on ? "activate" : "deactivate");
}

}  // namespace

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

namespace {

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

}  // namespace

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

namespace {

// Whether the entry is a menu's or lies in one.
bool in_menu(const Entry* e) {
    for (; e != nullptr; e = e->parent) {
        if (e->node.role == access::Role::Menu || e->node.role == access::Role::MenuItem)
            return true;
    }
    return false;
}

bool is_box(const Entry* e) {
    return e->object != nullptr && e->parent != nullptr && e->parent->object != nullptr &&
           (e->node.role == access::Role::List || e->node.role == access::Role::Table);
}

}  // namespace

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

namespace {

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

}  // namespace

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

namespace {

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

}  // namespace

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

namespace {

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

}  // namespace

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

}  // namespace moriv::app::screen_reader::detail

namespace moriv::app::screen_reader {

using namespace detail;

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

}  // namespace moriv::app::screen_reader
