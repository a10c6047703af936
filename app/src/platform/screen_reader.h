#pragma once
// The accessibility record handed to the desktop's screen readers: on Linux, one ATK object per
// node of the record, published on the accessibility bus by the AT-SPI bridge, so that Orca and
// every other AT-SPI client can read the window, follow the focus, hear each move announced and
// click the board's points.
//
// Nothing is built, and a frame costs nothing, unless the desktop asks for it (`wanted`): the
// accessibility bus says a screen reader is on, or MORIV_A11Y=1 forces it (MORIV_A11Y=0 keeps
// it off whatever the desktop says).
//
// Objects are kept from frame to frame by the node's identity (its parent's, its role and its
// key, or its name or place among its siblings; a text field's place, since some fields take
// another toolkit identifier with each node they load), so an unchanged node keeps its object and a
// client's references stay good; a node that is gone sends the defunct state and its object
// is released (the last few that had the focus a while later: a screen reader reads the new
// focus against the one it left, a menu's row against the row of the menu before). A node's
// object is made when a client first asks for it (listing its parent's children, or a table's
// cell): what nobody has asked about is kept up to date untold, so a
// frame that changes the tables nobody reads costs no objects made and dropped. A table's cell
// of a row the frame did not draw is read from the table's `access::RowSource` when a client
// asks for it, and kept while the table keeps that source. Such a table lists all its rows of
// data as its children, drawn or not, each at its place among them (not its heading row, whose
// cells are its columns' headers), and a list given such a source (the game tree's) lists all
// its items alike, so that a screen reader tells a row's place and the box's count without
// listing them; a row out of view is made, from that source, when a client asks for it. It
// says it manages its descendants, so that the bus's bridge and a screen reader's first look
// list none of its rows (a game of 100,000 moves costs a first contact no more than one of
// 300); a row made for a client is transient, and the box keeps the few asked about last (every
// one, in a box of 128 rows or fewer, whose items a screen reader counts by asking for each),
// letting go of the others untold, so that a step that changes what the rows say tells of those
// few alone. The focus and
// the announcements are told whether asked about or not. The board's announcements go to one
// live region per board that keeps the last one, read once when it changes.
//
// A screen reader reads what it is told in turn, asking the program about each signal (and
// waiting for the answer, given between frames), and drops its queue when flooded: a frame
// tells only what changed, a label by its name alone; a list or a table whose items change
// many at once (the map of the engine's lines, the candidates as a search goes) is told as
// replaced, once, and read afresh, each at most once a second and the boxes together one a
// frame; a burst of steps (a key held, or steps a frame each on a slow machine, however long
// its frames) is told once it is over, as one step; a description that ticks (the analysis's
// progress) is told at most once a second, its latest, and those of objects without the focus
// one a frame. The menus closed with no control to take the keyboard back, the window itself
// is told as the focus. The window active and the focus are told again when a screen reader starts
// listening (before or after the program), as what was told before reached nobody. Every key
// the windows get is handed to the screen reader first (`key_event`), which keeps the keys of
// its own commands.
//
// Thread contract: UI thread only. The bridge's D-Bus traffic runs on the GLib main context
// that `pump` iterates, from the frame loop; no other thread touches the objects, nor asks a
// table's source of rows out of view (it is asked inside `pump`, between frames). A click a
// client asks for becomes the record's click request (`access::ask`) for the next frame.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "ui/access.h"

namespace moriv::app::screen_reader {

struct Hooks {
    std::string application_name;
    // Wakes the frame loop (a click asked for needs a frame to be handled).
    std::function<void()> wake;
    // The top-left corner of the window's content on the screen, for screen coordinates.
    std::function<std::pair<int, int>()> origin;
    // The time in microseconds, by which the announcements of a burst of steps (a key held) are
    // held back until the steps stop, when the last one alone is shown; none: every
    // announcement shows as it comes.
    std::function<std::int64_t()> clock;
};

// How long after an announcement the next one is taken as of the same burst.
inline constexpr std::int64_t BURST_MICROSECONDS = 250000;

// How long after a change of an object's description (one without the focus) the next is told
// at the soonest; the object reads its latest description meanwhile.
inline constexpr std::int64_t DESCRIPTION_PACE_MICROSECONDS = 1000000;

// How long after a list's or a table's reload (one told as replaced, its items having changed
// wholesale) the next comes at the soonest; the boxes together are reloaded at most one a
// frame, and a box reads its latest meanwhile.
inline constexpr std::int64_t RELOAD_PACE_MICROSECONDS = 1000000;

// Whether the desktop wants the record: MORIV_A11Y, else the accessibility bus's
// org.a11y.Status IsEnabled or ScreenReaderEnabled.
bool wanted();

// Builds the object tree's root and, with `connect`, registers the application on the
// accessibility bus. Turns the record's listener on. False when the bridge could not start (no
// accessibility bus): nothing is kept then. Tests start it without connecting.
bool start(Hooks hooks, bool connect);
bool active();
// Whether the main window has the desktop's keyboard focus (the window system's word, as it
// changes). The frame, or the question over it, is told active while it has: a screen reader
// speaks only for the active window.
void set_focused(bool focused);
// Dispatches what the bus has asked since the last call, shows the last announcement of a
// burst of steps once the burst is over, and tells the descriptions whose turn has come; true
// when something was dispatched, shown or told.
// Between two calls a watcher thread polls the bus's sockets and wakes the frame loop (through
// `Hooks::wake`) when a question arrives, so an idle window answers at once.
bool pump();
// How long the frame loop sleeps at most before `pump` runs again regardless (the bridge's own
// timers).
inline constexpr double PUMP_INTERVAL_SECONDS = 0.25;
// Brings the objects up to date with a frame's record, sending the changes as signals. The
// window's title names the frame object.
void publish(std::span<const access::Node> nodes, std::string_view title);
// Releases every object and leaves the bus.
void stop();

// A key pressed or let go in one of the program's windows, as the window system names it: the
// key's symbol (an X keysym) and symbolic name ("Right", "KP_Enter", "a"), the key's code on
// the keyboard, and the modifiers held as it came.
struct KeyEvent {
    bool press = true;  // a press or a repeat; false: let go
    std::uint32_t keysym = 0;
    std::string name;
    std::uint16_t keycode = 0;
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    bool super = false;
};

// Hands the key to the screen reader's key listeners (those the bridge to the bus installs, by
// which a screen reader hears every key and runs its own commands) before the program sees it.
// True when a listener consumed it: the key is the screen reader's, and the program ignores it
// (and the character it would type). False while the bridge is off or nobody listens.
bool key_event(const KeyEvent& key);

// For tests and benchmarks: how many signals the objects have sent since the bridge started
// (what a client that reads everything hears), and such a client's reading of the whole tree:
// every object's children listed, so that from then on every change of theirs is told.
std::uint64_t events_sent();
void read_everything();
// For tests and benchmarks: a screen reader's first contact with the window, as the bridge to
// the bus answers it (its cache of the tree, made when a client first asks for it): every
// object from the application down, each asked for its states, with its children listed unless
// it manages its descendants (a client asks for those one by one) or is defunct; answers how
// many objects it met.
std::size_t first_contact();
// For benchmarks: a screen reader's where-am-I on the `item`th child of the first list or table
// named `box` (depth first, among the nodes last published): the place that child tells as its
// own and its parent's count of children, asked through the objects as a client asks ({-1, -1}
// without such a box or child). Orca asks no more of a box of over a hundred children.
std::pair<int, int> place_in(std::string_view box, int item);

// For tests: the nodes kept (the application's root and frame included), each with its object
// once a client has asked for it, and the root, an AtkObject*.
std::size_t object_count();
void* root_object();

}  // namespace moriv::app::screen_reader
