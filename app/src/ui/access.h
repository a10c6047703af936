#pragma once
// The program's own accessibility record: what each frame drew, as nodes with a role, a
// name, a value, a rectangle on the screen and, for tables, rows and cells. Screen readers
// and the tests find a panel's content through it (the node a click lands on, the figures a
// row shows) instead of reading pixels.
//
// The record is filled only while a listener is on (`listening()`); drawing code asks first
// and skips building names otherwise, so the frame costs nothing extra for most users. The
// environment switch MORIV_ACCESS_DUMP=<file> turns the listener on at start and writes the
// record of the last frame to that file as JSON whenever it changed (atomically, so a reader
// never sees half a frame).
//
// Thread contract: UI thread only (the frame that draws the widgets).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace moriv::app::access {

enum class Role : std::uint8_t {
    Window,
    Area,
    Menu,
    MenuItem,
    Button,
    CheckBox,
    Text,
    TextInput,
    Table,
    Row,
    Cell,
    List,
    ListItem,
    Board,
    Chart,
    Image,
    Slider,
    Group,
    // One of a group of choices of which one is taken (drawn as a round button): `toggled` says
    // whether it is the one.
    RadioButton,
};

std::string_view role_name(Role role);

// What an assistive technology may ask a node to do, as bits of `Node::actions`: click it, step
// its number up or down, set its number, or change its text (a text field).
enum class Action : std::uint8_t {
    Click = 1,
    Increment = 2,
    Decrement = 4,
    SetValue = 8,
    SetText = 16,
};

std::string_view action_name(Action action);
std::optional<Action> action_from_name(std::string_view name);

// A rectangle in screen pixels of the main viewport (x, y of the top-left corner).
struct Bounds {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    friend bool operator==(const Bounds&, const Bounds&) = default;
};

// A row of a table that the frame did not draw (scrolled out of view), as a reader asks for it:
// what the row would say drawn, and each cell's heading and text in column order. A list's item
// out of view is one too, without cells.
struct UnseenRow {
    std::string name;
    std::string value;
    bool selected = false;
    std::vector<std::pair<std::string, std::string>> cells;  // heading, text
    std::optional<bool> toggled;                             // as the drawn row's `Node::toggled`
};

// The rows a table does not draw, written only when a reader asks for one (a long table's every
// row written in every frame would cost each frame as much again as the table's drawing). The
// table keeps one source while what its rows say stays the same, so that a reader's cells stay
// good from frame to frame; a new one says they changed.
//
// Thread contract: made and asked on the UI thread (the frame, and the screen reader's bridge
// between frames); it holds what it reads, so it stays good after the frame that made it.
class RowSource {
public:
    virtual ~RowSource() = default;
    // The row numbered `row` as the table numbers its rows; none for a row the table lacks.
    virtual std::optional<UnseenRow> row(std::int32_t row) const = 0;
};

// 0 is "no node" (also what every call answers while nobody listens).
using NodeId = std::uint32_t;

struct Node {
    NodeId id = 0;
    NodeId parent = 0;
    Role role = Role::Group;
    std::string name;   // what the node is ("Moves area", "Pass")
    std::string value;  // what it shows or holds ("B Q16", "54.2%")
    std::optional<Bounds> bounds;
    // Tables: their size; rows and cells: their position (counted from 0). -1: not set.
    std::int32_t rows = -1;
    std::int32_t columns = -1;
    std::int32_t row = -1;
    std::int32_t column = -1;
    std::optional<bool> toggled;   // check boxes, toggled buttons
    std::optional<bool> selected;  // rows, list items
    std::optional<bool> disabled;  // menu rows and buttons that cannot run now
    std::optional<bool> busy;      // content still settling (a map whose discs still move)
    std::optional<bool> expanded;  // drop-downs (which have a popup): whether it is open
    bool list_popup = false;       // a drop-down: it opens a list box
    std::uint32_t popup = 0;       // the toolkit's id of that list's popup (not written out)
    // The field that takes typed keys, or the row that the arrows and Enter act on: what a
    // screen reader announces as focused (true on one node at most; unset elsewhere).
    std::optional<bool> focused;
    // Drawn in a window the toolkit does not show this frame: a menu or a window that sizes
    // itself is only measured in its first frame and placed (perhaps elsewhere) in the next,
    // so nothing is to be read, or clicked, where such a node says it is.
    std::optional<bool> hidden;
    // The widget's identifier, the same from frame to frame (unlike `id`, the node's place in
    // the frame): what a request for one of `actions` names. 0: none.
    std::uint32_t key = 0;
    std::uint8_t actions = 0;  // bits of `Action`
    // A slider's number and its range and step.
    std::optional<double> number;
    std::optional<double> minimum;
    std::optional<double> maximum;
    std::optional<double> step;
    // The node whose name names this one too (a row's label, for the controls drawn in the
    // row that have no usable name of their own). 0: none.
    NodeId labelled_by = 0;
    bool monospace = false;  // its text is drawn in the fixed-width face
    // A text that says what just happened (the board's move and verdict after a step): screen
    // readers read it once, when it appears, without the focus moving to it.
    bool live = false;
    // A text field that shows a text to read or copy but takes no typing.
    std::optional<bool> read_only;
    // A text field of many lines (a comment box), where Enter starts a new line.
    bool multi_line = false;
    // A table's row of column headings, and each of its cells: a screen reader reads them as
    // the columns' headers, apart from the rows of data.
    bool heading = false;
    // A text that heads a part of a page (the help book's headings): its level, 1 for a page's
    // title, 2 and more below it; 0: none.
    std::uint8_t heading_level = 0;
    // A text that the keyboard reaches though it is no control (a help page's, read by the
    // arrows), and the text that follows it in reading order, where a screen reader that reads
    // on goes next (0: none).
    bool focusable = false;
    NodeId flows_to = 0;
    // A text field that hides what is typed (a password): its value holds one bullet a
    // character, never the characters.
    bool password = false;
    // A window that takes every input until it is answered (a question): a screen reader meets
    // it as a dialog of its own, over the window it is drawn in.
    bool modal = false;
    // The node of an operating-system window of its own (`WindowScope`): that window's
    // identifier, the same from frame to frame (0: none), and whether it has the desktop's
    // keyboard focus. Its bounds are its place on the screen; those of the nodes under it are
    // in its own coordinates.
    std::uint32_t os_window = 0;
    bool window_focused = false;
    // A window drawn inside the main window (Settings) that a screen reader meets as a window of
    // its own beside the main one, as it would a separate one: `window_focused` then says
    // whether it has the keyboard.
    bool own_window = false;
    // A table: the rows it does not draw, for a reader that asks (not written out).
    std::shared_ptr<const RowSource> unseen_rows;

    friend bool operator==(const Node&, const Node&) = default;
};

// A request from an assistive technology: do `action` to the node whose key is `key`, with a
// number for SetValue. SetText replaces the characters (code points) from `from` up to `to`
// (-1: the end) with `text`, as if they had been selected and `text` typed over them.
struct Request {
    Request() = default;

    Request(std::uint32_t node_key, Action asked, std::optional<double> asked_number = std::nullopt)
        : key(node_key), action(asked), number(asked_number) {}

    std::uint32_t key = 0;
    Action action = Action::Click;
    std::optional<double> number;
    std::string text;
    std::int32_t from = 0;
    std::int32_t to = -1;

    friend bool operator==(const Request&, const Request&) = default;
};

// Whether the record is being filled.
bool listening();
// Turns the listener on or off (tests, and the environment switch at start). Turning it off
// drops the record.
void set_listening(bool on);
// Reads MORIV_ACCESS_DUMP: when set, turns the listener on and names the dump file.
void configure_from_environment();
// Names the file each frame's record is written to as JSON (written only when the frame's
// nodes differ from those written last), or none; the listener is left as it is.
void set_dump_file(std::optional<std::filesystem::path> file);

// Starts the record of a frame (every earlier node goes). The requests asked since the last
// frame began become this frame's; with a dump file named, the requests written to its
// request file (see `request_file`) are read and the file removed.
void begin_frame();
// Ends the frame's record: it becomes `last_frame()`, and the dump file (when one is named)
// is rewritten when the record differs from the one written before.
void end_frame();

// Adds a node under the current parent (the innermost open `Scope`, else the root) and
// answers its id; 0 when nobody listens. A node added inside a window that the toolkit hides
// this frame is marked `hidden`.
NodeId add(Role role,
           std::string_view name,
           std::string_view value = {},
           std::optional<Bounds> bounds = std::nullopt);
// The node being filled this frame, for further fields; none when the id is 0 or unknown.
Node* node(NodeId id);
// A slider's number and the range it moves in, a shorthand for `node`.
void set_range(NodeId slider, double number, double minimum, double maximum);
// Table shape and cell position, shorthands for `node`.
void set_table(NodeId table, std::int32_t rows, std::int32_t columns);
void set_cell(NodeId cell, std::int32_t row, std::int32_t column);
// Marks a window node, added inside the toolkit's window it stands for, as a window of its own
// for a screen reader, with whether that window has the keyboard now; a node without a place
// is given the toolkit window's.
void mark_own_window(NodeId window);
// Marks a table's row as its row of column headings, with the cells recorded under it so far.
void mark_heading_row(NodeId row);
// Gives a table the source of the rows it does not draw.
void set_unseen_rows(NodeId table, std::shared_ptr<const RowSource> source);

// Marks the node as a drop-down whose list is the toolkit's popup `popup`; the drop-down pass
// at the end of the frame sets whether that list is open.
void mark_drop_down(NodeId id, std::uint32_t popup);

// A step run at the end of every frame's record, before it becomes `last_frame()`, over the
// nodes of that frame. Each step is added once (adding it again changes nothing).
using EndPass = void (*)(std::span<Node> nodes);
void add_end_pass(EndPass pass);
void remove_end_pass(EndPass pass);

// Asks for `request` in the next frame (nothing while nobody listens).
void ask(const Request& request);
// This frame's requests, in the order asked.
const std::vector<Request>& requests();
// The first of this frame's requests for `action` on the node `key`; none when there is none.
std::optional<Request> requested(std::uint32_t key, Action action);
// Gives the node its key and the actions it offers.
void offer(NodeId node, std::uint32_t key, std::uint8_t actions);
// Marks a text field as read-only: it offers no SetText, and a SetText asked of it is refused.
void mark_read_only(NodeId node);
// Marks a text field as a password's: its value becomes one bullet a character, so that no
// reader of the record (a screen reader, the dump) ever has the characters.
void mark_password(NodeId node);
// One bullet for each character of `text`: how a password's field shows it.
std::string bullets_for(std::string_view text);

// The dump file MORIV_ACCESS_DUMP named; none when it named none.
std::optional<std::filesystem::path> dump_file();

// The file next to the dump that requests are written to: the dump's name with ".ask" added.
// One request a line: the node's key, an action ("click", "increment", "decrement",
// "set_value", "set_text") and, for set_value, a number; for set_text, what follows the one
// space after the action is the field's whole new text (none: the field is emptied). A line that
// does not read is skipped with a warning. The writer puts the file in place whole (by a rename),
// since the program reads and removes it at the start of the next frame.
std::optional<std::filesystem::path> request_file();
// The file next to the dump that every announcement (a live text) is added to as a line when
// it appears, so that a reader of the dump, which holds it for one frame only, hears each one
// however slowly it reads: the dump's name with ".heard" added; none without a dump file.
std::optional<std::filesystem::path> heard_file();
// The requests of a request file's text; the lines that do not read are counted in `skipped`.
std::vector<Request> parse_requests(std::string_view text, std::size_t& skipped);

// The node of the innermost open `Scope`, 0 at the root.
NodeId current_parent();

// While a scope lives, nodes added go under its node. A scope of node 0 changes nothing.
class Scope {
public:
    explicit Scope(NodeId parent);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

private:
    NodeId previous_;
    bool active_;
};

// While a window scope lives, the nodes added are drawn in an operating-system window of its own
// (a separate window, a pop-out area) and go under that window's node at the record's root:
// `window` is the window's identifier, `title` its title, `focused` whether it has the
// desktop's keyboard focus and `bounds` its place on the screen. The node is the window's own
// when the innermost open scope is of a window node that holds nothing yet (a window adds its
// node, then draws itself), else one the scope adds. A screen reader meets it as a window of
// its own beside the main one. Nothing while nobody listens.
// Opened just inside a toolkit window drawn within the main window that stands as a window of
// its own (an auxiliary window): the window node standing for it is marked as
// `mark_own_window` does. That node is the open scope's when that is a window node; else the
// first window node (not a question's) added at the level where this scope opened, while it
// lasts.
class OwnWindowScope {
public:
    OwnWindowScope();
    ~OwnWindowScope();
    OwnWindowScope(const OwnWindowScope&) = delete;
    OwnWindowScope& operator=(const OwnWindowScope&) = delete;

private:
    bool previous_pending_;
    NodeId previous_level_;
};

class WindowScope {
public:
    WindowScope(std::uint32_t window,
                std::string_view title,
                bool focused,
                std::optional<Bounds> bounds = std::nullopt);
    ~WindowScope();
    WindowScope(const WindowScope&) = delete;
    WindowScope& operator=(const WindowScope&) = delete;

private:
    NodeId previous_;
    bool active_;
};

// The record of the frame that ended last (empty before the first frame, or when nobody
// listens).
const std::vector<Node>& last_frame();

// The record as JSON: {"nodes": [{"id", "parent", "role", "name", "value", "bounds": [x, y,
// w, h], "rows", "columns", "row", "column", "toggled", "selected", "disabled", "busy",
// "expanded", "has_popup": "list_box", "focused", "hidden", "key", "actions": ["click", …],
// "number", "min", "max", "step", "labelled_by", "font": "monospace", "live": "polite",
// "read_only", "multi_line", "heading", "heading_level", "password", "modal", "os_window",
// "window_focused", "own_window"}, …]},
// the optional members written only when set.
std::string to_json(const std::vector<Node>& nodes);

}  // namespace moriv::app::access
