#include "ui/access.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include <imgui.h>
#include <imgui_internal.h>

#include "moriv/base/atomic_file.h"
#include "moriv/base/json_number.h"
#include "moriv/base/log.h"
#include "moriv/base/text.h"

#include "ui/access_typing.h"

namespace moriv::app::access {
namespace {

constexpr std::string_view LOG_TARGET = "moriv_app::ui::access";

constexpr Action ALL_ACTIONS[] = {Action::Click, Action::Increment, Action::Decrement,
                                  Action::SetValue, Action::SetText};

struct Record {
    bool listening = false;
    std::optional<std::filesystem::path> dump;
    // The nodes written last: a frame whose nodes are those is not written out again, nor
    // turned into JSON (most frames of a window that waits change nothing, and the JSON of a
    // full frame costs more than its drawing in a sanitized build).
    std::optional<std::vector<Node>> dumped_nodes;
    bool dump_failed_logged = false;
    // The frame being built: its first `built` nodes; past them, until the frame ends, the
    // nodes of the frame before the last one, each of which the node of its place takes over
    // where it is (its texts' room too), so that a record that changes little from frame to
    // frame allocates nothing and moves no node.
    std::vector<Node> building;
    std::size_t built = 0;
    std::vector<Node> last;
    NodeId parent = 0;
    // An open `OwnWindowScope` still waiting for its window node, and the level it waits at.
    bool own_window_pending = false;
    NodeId own_window_level = 0;
    std::vector<EndPass> passes;
    std::vector<Request> asked;     // for the next frame
    std::vector<Request> requests;  // this frame's
    bool bad_request_logged = false;
};

Record& record() {
    static Record r;
    return r;
}

// The toolkit hides a window that sizes itself to its items in its first frame (a menu, a
// popup, a window opened without a size): that frame only measures the items, and the window
// is placed, and may move, in the next.
bool in_hidden_window() {
    if (ImGui::GetCurrentContext() == nullptr)
        return false;
    const ImGuiWindow* window = ImGui::GetCurrentWindowRead();
    return window != nullptr && window->Hidden;
}

bool in_modal_window() {
    if (ImGui::GetCurrentContext() == nullptr)
        return false;
    const ImGuiWindow* window = ImGui::GetCurrentWindowRead();
    return window != nullptr && window->RootWindow != nullptr &&
           (window->RootWindow->Flags & ImGuiWindowFlags_Modal) != 0;
}

void read_request_file(Record& r) {
    const auto file = request_file();
    std::error_code ec;
    if (!file || !std::filesystem::exists(*file, ec))
        return;
    std::ifstream in(*file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    in.close();
    std::filesystem::remove(*file, ec);
    std::size_t skipped = 0;
    for (Request& q : parse_requests(text.str(), skipped))
        r.requests.push_back(q);
    if (skipped > 0 && !r.bad_request_logged) {
        moriv::log::warn(LOG_TARGET, "skipped " + std::to_string(skipped) +
                                         " accessibility request lines that did not read");
        r.bad_request_logged = true;
    }
}

}  // namespace

std::string_view action_name(Action action) {
    switch (action) {
        case Action::Click:
            return "click";
        case Action::Increment:
            return "increment";
        case Action::Decrement:
            return "decrement";
        case Action::SetValue:
            return "set_value";
        case Action::SetText:
            return "set_text";
    }
    return "click";
}

std::optional<Action> action_from_name(std::string_view name) {
    for (const Action a : ALL_ACTIONS) {
        if (action_name(a) == name)
            return a;
    }
    return std::nullopt;
}

std::string_view role_name(Role role) {
    switch (role) {
        case Role::Window:
            return "window";
        case Role::Area:
            return "area";
        case Role::Menu:
            return "menu";
        case Role::MenuItem:
            return "menu_item";
        case Role::Button:
            return "button";
        case Role::CheckBox:
            return "check_box";
        case Role::Text:
            return "text";
        case Role::TextInput:
            return "text_input";
        case Role::Table:
            return "table";
        case Role::Row:
            return "row";
        case Role::Cell:
            return "cell";
        case Role::List:
            return "list";
        case Role::ListItem:
            return "list_item";
        case Role::Board:
            return "board";
        case Role::Chart:
            return "chart";
        case Role::Image:
            return "image";
        case Role::Slider:
            return "slider";
        case Role::Group:
            return "group";
        case Role::RadioButton:
            return "radio_button";
    }
    return "group";
}

bool listening() {
    return record().listening;
}

void set_listening(bool on) {
    Record& r = record();
    r.listening = on;
    if (!on) {
        r.building.clear();
        r.built = 0;
        r.last.clear();
        r.parent = 0;
        r.asked.clear();
        r.requests.clear();
        access_typing::reset();
    }
}

void configure_from_environment() {
    const char* path = std::getenv("MORIV_ACCESS_DUMP");
    if (path == nullptr || *path == '\0')
        return;
    set_dump_file(std::filesystem::path(path));
    set_listening(true);
    moriv::log::info(LOG_TARGET, std::string("accessibility record written to ") + path);
}

void set_dump_file(std::optional<std::filesystem::path> file) {
    Record& r = record();
    r.dump = std::move(file);
    r.dumped_nodes.reset();
    r.dump_failed_logged = false;
}

void begin_frame() {
    Record& r = record();
    r.built = 0;
    r.parent = 0;
    r.requests = std::move(r.asked);
    r.asked.clear();
    if (r.listening)
        read_request_file(r);
}

void ask(const Request& request) {
    Record& r = record();
    if (r.listening)
        r.asked.push_back(request);
}

const std::vector<Request>& requests() {
    return record().requests;
}

std::optional<Request> requested(std::uint32_t key, Action action) {
    for (const Request& q : record().requests) {
        if (q.key == key && q.action == action)
            return q;
    }
    return std::nullopt;
}

void offer(NodeId id, std::uint32_t key, std::uint8_t actions) {
    if (Node* n = node(id)) {
        n->key = key;
        n->actions = actions;
    }
}

void mark_read_only(NodeId id) {
    if (Node* n = node(id)) {
        n->read_only = true;
        n->actions &= static_cast<std::uint8_t>(~static_cast<std::uint8_t>(Action::SetText));
    }
}

std::string bullets_for(std::string_view text) {
    // A character for each lead byte of UTF-8: the length a sighted user sees.
    std::string bullets;
    for (const char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0U) != 0x80U)
            bullets += "\u2022";
    }
    return bullets;
}

void mark_password(NodeId id) {
    if (Node* n = node(id)) {
        n->password = true;
        n->value = bullets_for(n->value);
    }
}

std::optional<std::filesystem::path> dump_file() {
    return record().dump;
}

namespace {

// A file beside the dump: its name with the ending added.
std::optional<std::filesystem::path> beside_dump(std::string_view ending) {
    const Record& r = record();
    if (!r.dump)
        return std::nullopt;
    std::filesystem::path file = *r.dump;
    file += ending;
    return file;
}

}  // namespace

std::optional<std::filesystem::path> request_file() {
    return beside_dump(".ask");
}

std::optional<std::filesystem::path> heard_file() {
    return beside_dump(".heard");
}

std::vector<Request> parse_requests(std::string_view text, std::size_t& skipped) {
    std::vector<Request> out;
    std::istringstream lines{std::string(text)};
    std::string line;
    while (std::getline(lines, line)) {
        if (line.find_first_not_of(" \t\r") == std::string::npos)
            continue;
        std::istringstream words(line);
        std::string key_text;
        std::string action_text;
        words >> key_text >> action_text;
        Request q;
        const auto [end, ec] =
            std::from_chars(key_text.data(), key_text.data() + key_text.size(), q.key);
        const auto action = action_from_name(action_text);
        bool good = ec == std::errc() && end == key_text.data() + key_text.size() && q.key != 0 &&
                    action.has_value();
        if (good && *action == Action::SetText) {
            // The rest of the line, after the one space that ends the action, is the text.
            q.action = Action::SetText;
            if (line.ends_with('\r'))
                line.pop_back();
            const std::size_t at = line.find(action_text) + action_text.size();
            q.text = at < line.size() ? line.substr(at + 1) : std::string();
            good = moriv::text::is_valid_utf8(q.text);
        } else if (good) {
            q.action = *action;
            std::string number_text;
            if (words >> number_text) {
                char* stop = nullptr;
                const double number = std::strtod(number_text.c_str(), &stop);
                good = *action == Action::SetValue && stop != nullptr && *stop == '\0' &&
                       std::isfinite(number);
                q.number = number;
            } else {
                good = *action != Action::SetValue;
            }
            std::string extra;
            if (words >> extra)
                good = false;
        }
        if (good)
            out.push_back(q);
        else
            ++skipped;
    }
    return out;
}

namespace {

// Adds each live text of `now` that `before` did not hold to the heard file.
void hear_new_announcements(const std::vector<Node>& now, const std::vector<Node>& before) {
    std::string lines;
    for (const Node& n : now) {
        if (!n.live || n.hidden.value_or(false) || n.name.empty())
            continue;
        const bool held = std::any_of(before.begin(), before.end(), [&](const Node& b) {
            return b.live && !b.hidden.value_or(false) && b.name == n.name;
        });
        if (!held)
            lines += n.name + "\n";
    }
    if (lines.empty())
        return;
    if (const auto file = heard_file()) {
        std::ofstream out(*file, std::ios::app | std::ios::binary);
        out << lines;
    }
}

}  // namespace

void end_frame() {
    Record& r = record();
    if (!r.listening)
        return;
    r.building.resize(r.built);
    for (const EndPass pass : r.passes)
        pass(r.building);
    access_typing::take(r.building, r.requests);
    std::swap(r.last, r.building);
    r.built = 0;
    r.parent = 0;
    if (!r.dump)
        return;
    // r.building holds the frame before, until the next frame takes its nodes over.
    hear_new_announcements(r.last, r.building);
    if (r.dumped_nodes == r.last)
        return;
    if (auto written = files::write_atomic(*r.dump, to_json(r.last)); !written) {
        if (!r.dump_failed_logged)
            moriv::log::warn(LOG_TARGET, "could not write the accessibility record: " +
                                             files::display(written.error()));
        r.dump_failed_logged = true;
        return;
    }
    r.dumped_nodes = r.last;
}

namespace {

// Whether a node at `bounds` describes the item drawn last, and that item has the keyboard
// with the focus mark (Tab took the keyboard to it): a screen reader then reads it as the
// focus, whatever kind of control it is.
bool describes_focused_item(const Bounds& bounds) {
    const ImGuiContext* g = ImGui::GetCurrentContext();
    if (g == nullptr || g->CurrentWindow == nullptr || g->NavId == 0 || g->NavDisableHighlight ||
        g->LastItemData.ID != g->NavId || g->NavWindow == nullptr ||
        g->NavWindow->RootWindow != g->CurrentWindow->RootWindow)
        return false;
    const ImRect& r = g->LastItemData.Rect;
    const auto near = [](float a, float b) {
        return std::fabs(a - b) <= 1.0F;
    };
    return near(r.Min.x, bounds.x) && near(r.Min.y, bounds.y) && near(r.GetWidth(), bounds.width) &&
           near(r.GetHeight(), bounds.height);
}

// Whether the text field drawn last is being typed in, in the window with the keyboard (one
// given the keyboard as its window comes up shows no focus mark, yet typing goes to it).
bool is_typed_in_field() {
    const ImGuiContext* g = ImGui::GetCurrentContext();
    return g != nullptr && g->CurrentWindow != nullptr && g->ActiveId != 0 &&
           g->LastItemData.ID == g->ActiveId && g->InputTextState.ID == g->ActiveId &&
           g->NavWindow != nullptr && g->NavWindow->RootWindow == g->CurrentWindow->RootWindow;
}

}  // namespace

namespace {

// Whether the operating-system window the nodes added now are drawn in has the desktop's
// keyboard: the innermost window node of its own above `parent` says; none above it (the main
// window) counts as having it. A field left being typed in within a window that lost the
// keyboard takes no typing until it has it back.
bool in_window_with_keys(const Record& r, NodeId parent) {
    for (NodeId at = parent; at != 0 && at <= r.built;) {
        const Node& n = r.building[at - 1];
        if (n.os_window != 0)
            return n.window_focused;
        at = n.parent;
    }
    return true;
}

}  // namespace

NodeId add(Role role, std::string_view name, std::string_view value, std::optional<Bounds> bounds) {
    Record& r = record();
    if (!r.listening)
        return 0;
    // Made in place, over the node of the frame before last at its place where there is one:
    // its texts' room is kept, and its other fields are set as a new node's.
    const NodeId id = static_cast<NodeId>(r.built + 1);
    if (r.built == r.building.size()) {
        r.building.emplace_back();
    } else {
        // (A string given an empty one keeps its room.)
        static const Node BLANK;
        r.building[r.built] = BLANK;
    }
    Node& n = r.building[r.built++];
    n.id = id;
    n.parent = r.parent;
    n.role = role;
    n.name.assign(name);
    n.value.assign(value);
    n.bounds = bounds;
    if (in_hidden_window())
        n.hidden = true;
    if (role == Role::Window && in_modal_window())
        n.modal = true;
    if (role == Role::TextInput)
        access_typing::note_field(n);
    if (bounds &&
        (describes_focused_item(*bounds) ||
         (role == Role::TextInput && is_typed_in_field() && in_window_with_keys(r, n.parent))))
        n.focused = true;
    if (r.own_window_pending && role == Role::Window && !n.modal &&
        n.parent == r.own_window_level) {
        r.own_window_pending = false;
        mark_own_window(id);
    }
    return id;
}

Node* node(NodeId id) {
    Record& r = record();
    if (id == 0 || id > r.built)
        return nullptr;
    return &r.building[id - 1];
}

void mark_drop_down(NodeId id, std::uint32_t popup) {
    if (Node* n = node(id)) {
        n->list_popup = true;
        n->popup = popup;
    }
}

void add_end_pass(EndPass pass) {
    Record& r = record();
    if (std::find(r.passes.begin(), r.passes.end(), pass) == r.passes.end())
        r.passes.push_back(pass);
}

void remove_end_pass(EndPass pass) {
    std::erase(record().passes, pass);
}

NodeId current_parent() {
    return record().parent;
}

void set_range(NodeId slider, double number, double minimum, double maximum) {
    if (Node* n = node(slider)) {
        n->number = number;
        n->minimum = minimum;
        n->maximum = maximum;
    }
}

void set_table(NodeId table, std::int32_t rows, std::int32_t columns) {
    if (Node* n = node(table)) {
        n->rows = rows;
        n->columns = columns;
    }
}

void set_cell(NodeId cell, std::int32_t row, std::int32_t column) {
    if (Node* n = node(cell)) {
        n->row = row;
        n->column = column;
    }
}

void mark_own_window(NodeId window) {
    Node* n = node(window);
    const ImGuiContext* g = ImGui::GetCurrentContext();
    if (n == nullptr || g == nullptr || g->CurrentWindow == nullptr)
        return;
    n->own_window = true;
    if (!n->bounds) {
        const ImGuiWindow* outer = g->CurrentWindow->RootWindow;
        n->bounds = Bounds{outer->Pos.x, outer->Pos.y, outer->Size.x, outer->Size.y};
    }
    // A list a drop-down of the window opened (a popup of its own to the toolkit, whose tree
    // of popups starts at the part of the window it was opened in) keeps the keyboard in the
    // window: its rows are read as the window's, not as another window's.
    n->window_focused = g->NavWindow != nullptr && g->NavWindow->RootWindowPopupTree->RootWindow ==
                                                       g->CurrentWindow->RootWindow;
}

OwnWindowScope::OwnWindowScope() {
    Record& r = record();
    previous_pending_ = r.own_window_pending;
    previous_level_ = r.own_window_level;
    r.own_window_pending = false;
    if (!r.listening)
        return;
    const Node* open = node(r.parent);
    if (open != nullptr && open->role == Role::Window) {
        mark_own_window(r.parent);
        return;
    }
    r.own_window_pending = true;
    r.own_window_level = r.parent;
}

OwnWindowScope::~OwnWindowScope() {
    Record& r = record();
    r.own_window_pending = previous_pending_;
    r.own_window_level = previous_level_;
}

void mark_heading_row(NodeId row) {
    Node* n = node(row);
    if (n == nullptr)
        return;
    n->heading = true;
    Record& r = record();
    for (std::size_t i = row; i < r.built; ++i) {
        if (r.building[i].parent == row)
            r.building[i].heading = true;
    }
}

void set_unseen_rows(NodeId table, std::shared_ptr<const RowSource> source) {
    if (Node* n = node(table))
        n->unseen_rows = std::move(source);
}

Scope::Scope(NodeId parent) : previous_(record().parent), active_(parent != 0) {
    if (active_)
        record().parent = parent;
}

Scope::~Scope() {
    if (active_)
        record().parent = previous_;
}

WindowScope::WindowScope(std::uint32_t window,
                         std::string_view title,
                         bool focused,
                         std::optional<Bounds> bounds)
    : previous_(record().parent), active_(record().listening) {
    if (!active_)
        return;
    Record& r = record();
    // A window's own node, added by its caller just before it is drawn and holding nothing yet,
    // becomes the node of the window it is drawn in; else the window has a node of its own.
    // Either stands at the root: whatever node of the main window is open around it, the
    // window's nodes are its own.
    Node* own = node(r.parent);
    NodeId id = 0;
    if (own != nullptr && own->role == Role::Window && own->id == r.building.size() &&
        own->os_window == 0) {
        own->parent = 0;
        id = own->id;
    } else {
        r.parent = 0;
        id = add(Role::Window, title, {}, bounds);
    }
    Node& n = *node(id);
    // The window is on the screen whatever its toolkit context's first window says.
    n.hidden.reset();
    n.os_window = window;
    n.window_focused = focused;
    if (bounds)
        n.bounds = bounds;
    r.parent = id;
}

WindowScope::~WindowScope() {
    if (active_)
        record().parent = previous_;
}

const std::vector<Node>& last_frame() {
    return record().last;
}

namespace {

// The record's JSON is written by hand: it is made for every frame that changed, and building
// it as a tree of JSON values first cost as much as drawing the frame in a sanitized build.
class JsonWriter {
public:
    explicit JsonWriter(std::string& out) : out_(out) {}

    void key(std::string_view name) {
        out_ += first_ ? "{" : ",";
        first_ = false;
        moriv::text::append_json_string(out_, name);
        out_ += ':';
    }

    void text(std::string_view name, std::string_view value) {
        key(name);
        // Invalid UTF-8 in a record's own text must not stop the dump.
        if (moriv::text::is_valid_utf8(value))
            moriv::text::append_json_string(out_, value);
        else
            moriv::text::append_json_string(out_, moriv::text::sanitize_utf8(value));
    }

    void whole(std::string_view name, std::int64_t value) {
        key(name);
        whole_number(value);
    }

    void flag(std::string_view name, bool value) {
        key(name);
        out_ += value ? "true" : "false";
    }

    void number(std::string_view name, double value) {
        key(name);
        real(value);
    }

    void whole_number(std::int64_t value) {
        char buf[24];
        const auto r = std::to_chars(buf, buf + sizeof buf, value);
        out_.append(buf, r.ptr);
    }

    void real(double value) { moriv::text::append_json_real(out_, value); }

    void end() { out_ += '}'; }

private:
    std::string& out_;
    bool first_ = true;
};

}  // namespace

std::string to_json(const std::vector<Node>& nodes) {
    std::string out;
    out.reserve(64 + nodes.size() * 160);
    out += "{\"nodes\":[";
    bool first_node = true;
    for (const Node& n : nodes) {
        if (!first_node)
            out += ',';
        first_node = false;
        JsonWriter j(out);
        j.whole("id", n.id);
        j.whole("parent", n.parent);
        j.text("role", role_name(n.role));
        j.text("name", n.name);
        j.text("value", n.value);
        if (n.bounds) {
            j.key("bounds");
            out += '[';
            j.real(n.bounds->x);
            out += ',';
            j.real(n.bounds->y);
            out += ',';
            j.real(n.bounds->width);
            out += ',';
            j.real(n.bounds->height);
            out += ']';
        }
        if (n.rows >= 0)
            j.whole("rows", n.rows);
        if (n.columns >= 0)
            j.whole("columns", n.columns);
        if (n.row >= 0)
            j.whole("row", n.row);
        if (n.column >= 0)
            j.whole("column", n.column);
        if (n.toggled)
            j.flag("toggled", *n.toggled);
        if (n.selected)
            j.flag("selected", *n.selected);
        if (n.disabled)
            j.flag("disabled", *n.disabled);
        if (n.busy)
            j.flag("busy", *n.busy);
        if (n.expanded)
            j.flag("expanded", *n.expanded);
        if (n.list_popup)
            j.text("has_popup", "list_box");
        if (n.focused)
            j.flag("focused", *n.focused);
        if (n.hidden)
            j.flag("hidden", *n.hidden);
        if (n.key != 0)
            j.whole("key", n.key);
        if (n.actions != 0) {
            j.key("actions");
            out += '[';
            bool first_action = true;
            for (const Action a : ALL_ACTIONS) {
                if ((n.actions & static_cast<std::uint8_t>(a)) == 0)
                    continue;
                if (!first_action)
                    out += ',';
                first_action = false;
                moriv::text::append_json_string(out, action_name(a));
            }
            out += ']';
        }
        if (n.number)
            j.number("number", *n.number);
        if (n.minimum)
            j.number("min", *n.minimum);
        if (n.maximum)
            j.number("max", *n.maximum);
        if (n.step)
            j.number("step", *n.step);
        if (n.labelled_by != 0)
            j.whole("labelled_by", n.labelled_by);
        if (n.monospace)
            j.text("font", "monospace");
        if (n.live)
            j.text("live", "polite");
        if (n.read_only)
            j.flag("read_only", *n.read_only);
        if (n.multi_line)
            j.flag("multi_line", true);
        if (n.heading)
            j.flag("heading", true);
        if (n.heading_level != 0)
            j.whole("heading_level", n.heading_level);
        if (n.focusable)
            j.flag("focusable", true);
        if (n.flows_to != 0)
            j.whole("flows_to", n.flows_to);
        if (n.password)
            j.flag("password", true);
        if (n.modal)
            j.flag("modal", true);
        if (n.os_window != 0) {
            j.whole("os_window", n.os_window);
            j.flag("window_focused", n.window_focused);
        }
        if (n.own_window) {
            j.flag("own_window", true);
            j.flag("window_focused", n.window_focused);
        }
        j.end();
    }
    out += "]}";
    return out;
}

}  // namespace moriv::app::access
