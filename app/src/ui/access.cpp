#include "ui/access.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include <imgui.h>
#include <imgui_internal.h>
#include <nlohmann/json.hpp>

#include "moriv/base/atomic_file.h"
#include "moriv/base/log.h"

namespace moriv::app::access {
namespace {

constexpr std::string_view LOG_TARGET = "moriv_app::ui::access";

struct Record {
    bool listening = false;
    std::optional<std::filesystem::path> dump;
    std::string dumped;  // the JSON written last, to skip unchanged frames
    bool dump_failed_logged = false;
    std::vector<Node> building;
    std::vector<Node> last;
    // The nodes of the frame before the last one, whose texts' storage the next frame's nodes
    // take over: a record that changes little from frame to frame allocates nothing.
    std::vector<Node> spare;
    NodeId parent = 0;
    std::vector<EndPass> passes;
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

}  // namespace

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
        r.last.clear();
        r.spare.clear();
        r.parent = 0;
    }
}

void configure_from_environment() {
    const char* path = std::getenv("MORIV_ACCESS_DUMP");
    if (path == nullptr || *path == '\0')
        return;
    Record& r = record();
    r.dump = std::filesystem::path(path);
    set_listening(true);
    moriv::log::info(LOG_TARGET, std::string("accessibility record written to ") + path);
}

void begin_frame() {
    Record& r = record();
    r.building.clear();
    r.parent = 0;
}

void end_frame() {
    Record& r = record();
    if (!r.listening)
        return;
    for (const EndPass pass : r.passes)
        pass(r.building);
    std::swap(r.last, r.building);
    std::swap(r.spare, r.building);
    r.building.clear();
    r.parent = 0;
    if (!r.dump)
        return;
    std::string json = to_json(r.last);
    if (json == r.dumped)
        return;
    if (auto written = files::write_atomic(*r.dump, json); !written) {
        if (!r.dump_failed_logged)
            moriv::log::warn(LOG_TARGET, "could not write the accessibility record: " +
                                             files::display(written.error()));
        r.dump_failed_logged = true;
        return;
    }
    r.dumped = std::move(json);
}

NodeId add(Role role, std::string_view name, std::string_view value, std::optional<Bounds> bounds) {
    Record& r = record();
    if (!r.listening)
        return 0;
    Node n;
    if (!r.spare.empty()) {
        n.name = std::move(r.spare.back().name);
        n.value = std::move(r.spare.back().value);
        r.spare.pop_back();
    }
    n.id = static_cast<NodeId>(r.building.size() + 1);
    n.parent = r.parent;
    n.role = role;
    n.name.assign(name);
    n.value.assign(value);
    n.bounds = bounds;
    if (in_hidden_window())
        n.hidden = true;
    r.building.push_back(std::move(n));
    return r.building.back().id;
}

Node* node(NodeId id) {
    Record& r = record();
    if (id == 0 || id > r.building.size())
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

Scope::Scope(NodeId parent) : previous_(record().parent), active_(parent != 0) {
    if (active_)
        record().parent = parent;
}

Scope::~Scope() {
    if (active_)
        record().parent = previous_;
}

const std::vector<Node>& last_frame() {
    return record().last;
}

std::string to_json(const std::vector<Node>& nodes) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const Node& n : nodes) {
        nlohmann::ordered_json j;
        j["id"] = n.id;
        j["parent"] = n.parent;
        j["role"] = std::string(role_name(n.role));
        j["name"] = n.name;
        j["value"] = n.value;
        if (n.bounds)
            j["bounds"] = {n.bounds->x, n.bounds->y, n.bounds->width, n.bounds->height};
        if (n.rows >= 0)
            j["rows"] = n.rows;
        if (n.columns >= 0)
            j["columns"] = n.columns;
        if (n.row >= 0)
            j["row"] = n.row;
        if (n.column >= 0)
            j["column"] = n.column;
        if (n.toggled)
            j["toggled"] = *n.toggled;
        if (n.selected)
            j["selected"] = *n.selected;
        if (n.disabled)
            j["disabled"] = *n.disabled;
        if (n.busy)
            j["busy"] = *n.busy;
        if (n.expanded)
            j["expanded"] = *n.expanded;
        if (n.list_popup)
            j["has_popup"] = "list_box";
        if (n.focused)
            j["focused"] = *n.focused;
        if (n.hidden)
            j["hidden"] = *n.hidden;
        list.push_back(std::move(j));
    }
    nlohmann::ordered_json root;
    root["nodes"] = std::move(list);
    // Invalid UTF-8 in a record's own text must not stop the dump.
    return root.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace moriv::app::access
