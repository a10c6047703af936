/*
 * Draws the property editor of one game node as a grid, with a form for adding a property, and
 * hands back the changes the user asked for as a list of edits; the properties themselves are only
 * read here. show builds the rows anew on each call, property_row lays out one property, and
 * text_cell and value_field pick and run the editor that suits the value's type. Typing lives
 * between frames in the state passed to show and becomes an edit only when the field reports that
 * it is finished. A property that was named but has no committed value yet is a pending key, drawn
 * as an extra last row. When the view carries fields of a source file, a read-only table of them
 * follows the grid.
 */
#include "panels/node_props/panel.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include "moriv/game/command.h"
#include "moriv/sgf/import.h"
#include "moriv/sgf/record_format.h"

#include "i18n/coordinates.h"
#include "i18n/i18n.h"
#include "i18n/units.h"
#include "input/text_edit_menu.h"
#include "panels/node_props/completion.h"
#include "ui/access.h"
#include "widgets/icon_widgets.h"

namespace moriv::app::panels::node_props {
namespace {

using sgf::ValueTypeKind;

constexpr const char* WARNING_SIGN = "\xe2\x9a\xa0";  // U+26A0

// Asks the toolkit about the item drawn last, so it has to run before anything else is drawn. A
// click on an item that does not become active also counts as finished, since no deactivation
// would follow it.
FieldResult item_result() {
    FieldResult r;
    r.finished = ImGui::IsItemDeactivated() || (ImGui::IsItemClicked() && !ImGui::IsItemActive());
    r.focused = ImGui::IsItemActive();
    return r;
}

// Merges the halves of a composed value: the whole is finished or focused as soon as either half
// is.
void join(FieldResult& into, const FieldResult& r) {
    into.finished = into.finished || r.finished;
    into.focused = into.focused || r.focused;
}

// Belongs to the item drawn just before the call. The text goes through "%s" so that a percent
// sign in it is not read as a format.
void tooltip(const std::string& text) {
    if (!text.empty() && ImGui::IsItemHovered())
        ImGui::SetTooltip("%s", text.c_str());
}

// The warning sign of a value or a row, with its reason under the pointer.
void warning_sign(const std::string& why) {
    ImGui::TextUnformatted(WARNING_SIGN);
    tooltip(why);
    access::add(access::Role::Text, WARNING_SIGN, why);
}

// Cuts ASCII blanks at both ends only: " A B\n" gives "A B". Text of nothing but blanks gives an
// empty string, and past that check the search from the end cannot fail.
std::string trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    const auto last = s.find_last_not_of(" \t\r\n");
    return std::string(s.substr(first, last - first + 1));
}

// The number a drag field starts from. The whole trimmed text must be a number: " 12 " gives 12,
// while "12x", an empty text and a value too large for 64 bits all give 0.
std::int64_t read_whole(std::string_view text) {
    const std::string t = trimmed(text);
    std::int64_t v = 0;
    const char* begin = t.data();
    // from_chars takes a minus but no leading plus, so the plus is stepped over by hand: "+7"
    // reads as 7.
    if (!t.empty() && t[0] == '+')
        ++begin;
    const auto [end, ec] = std::from_chars(begin, t.data() + t.size(), v);
    if (ec != std::errc() || end != t.data() + t.size() || begin == t.data() + t.size())
        return 0;
    return v;
}

// As read_whole, for decimals: "1.5" gives 1.5, and "1.5x" gives 0. from_chars also accepts "inf"
// and "nan", which the last test turns into 0 so that the drag field never starts from them.
double read_real(std::string_view text) {
    const std::string t = trimmed(text);
    double v = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec != std::errc() || end != t.data() + t.size() || !std::isfinite(v))
        return 0;
    return v;
}

// The shortest decimal text that reads back as the same double.
std::string shortest(double v) {
    // Ample room: the longest text to_chars makes here has 24 characters, as in
    // -1.7976931348623157e+308.
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    if (ec != std::errc())
        return "0";
    return std::string(buf, end);
}

// The board name of a point value. An empty text is a pass; a text that is no point on a board of
// this size gives an empty label, and the callers then draw none.
std::string vertex_label(std::string_view text, std::uint8_t width, std::uint8_t height) {
    if (text.empty())
        return i18n::pass_text();
    if (auto p = sgf_point(text, width, height))
        return i18n::coordinates::vertex_name(i18n::coordinates::style(), p->x, p->y, height);
    return {};
}

// Edits the text in place on every keystroke; whether it is time to commit is told by the result
// alone. Both forms use the same id, so callers that draw several boxes must push an id around
// each.
FieldResult text_box(std::string& text, float width, bool multi) {
    if (multi) {
        ImGui::InputTextMultiline("##text", &text,
                                  ImVec2(width, ImGui::GetTextLineHeight() * 2 + 8));
    } else {
        ImGui::SetNextItemWidth(width);
        ImGui::InputText("##text", &text);
    }
    text_edit_menu::note_box();
    return item_result();
}

FieldResult point_field(std::string& text, std::uint8_t width, std::uint8_t height) {
    ImGui::SetNextItemWidth(32);
    ImGui::InputText("##point", &text);
    text_edit_menu::note_box();
    // Taken before the label is drawn: afterwards the toolkit's last item would be the label,
    // which never reports an edit.
    const FieldResult r = item_result();
    const std::string label = vertex_label(text, width, height);
    if (!label.empty()) {
        ImGui::SameLine();
        ImGui::TextUnformatted(label.c_str());
    }
    return r;
}

// Two radio buttons, each a pair of the label shown and the text stored. A text equal to neither
// leaves both unticked. A pick is complete at once, so it reports finished itself and has no
// focused phase.
FieldResult choice_field(std::string& text,
                         const std::pair<std::string, std::string>& a,
                         const std::pair<std::string, std::string>& b) {
    FieldResult r;
    for (const auto* c : {&a, &b}) {
        if (c == &b)
            ImGui::SameLine();
        if (ImGui::RadioButton(c->first.c_str(), text == c->second)) {
            text = c->second;
            r.finished = true;
        }
    }
    return r;
}

// Chooses the editor by value type and calls itself for types made of two others. The width is
// that of the editor, and -1 lets it run to the right edge.
FieldResult value_field(const std::optional<sgf::ValueType>& type,
                        const std::optional<sgf::ValueType>& problem,
                        std::string& text,
                        std::uint8_t width,
                        std::uint8_t height,
                        float field_width) {
    // A value that does not fit its type is edited as plain text whatever the type says: a number
    // field would show 0 for "12x", and radio buttons would show nothing, hiding what is really
    // stored.
    if (problem) {
        warning_sign(problem_text(Problem{NotA{*problem}}));
        ImGui::SameLine();
        return text_box(text, field_width, false);
    }
    if (!type)
        return text_box(text, field_width, false);
    switch (type->kind()) {
        case ValueTypeKind::Flag:
        case ValueTypeKind::Text:
        case ValueTypeKind::Date:
        case ValueTypeKind::Result:
            return text_box(text, field_width, false);
        case ValueTypeKind::TextBlock:
            return text_box(text, field_width, true);
        case ValueTypeKind::Number: {
            std::int64_t v = read_whole(text);
            ImGui::SetNextItemWidth(field_width);
            // The text is rewritten only when the number moves. Merely drawing the field leaves
            // "007" or an unreadable text as it is.
            if (ImGui::DragScalar("##number", ImGuiDataType_S64, &v, 0.2F))
                text = std::to_string(v);
            return item_result();
        }
        case ValueTypeKind::Real: {
            double v = read_real(text);
            ImGui::SetNextItemWidth(field_width);
            // As with whole numbers, "1.50" keeps its spelling until the value is changed; then
            // shortest writes it.
            if (ImGui::DragScalar("##real", ImGuiDataType_Double, &v, 0.1F, nullptr, nullptr, "%g"))
                text = shortest(v);
            return item_result();
        }
        case ValueTypeKind::Emphasis:
            return choice_field(text, {i18n::tr("board-props-normal"), "1"},
                                {i18n::tr("board-props-emphasized"), "2"});
        case ValueTypeKind::Color:
            return choice_field(text, {i18n::tr("board-props-black"), "B"},
                                {i18n::tr("board-props-white"), "W"});
        case ValueTypeKind::Point:
        case ValueTypeKind::Move:
        case ValueTypeKind::Stone:
            return point_field(text, width, height);
        // Split at the first colon, edited as two values, and joined again: "ab:3" becomes "ab"
        // and "3". A text without a colon goes wholly to the left half.
        case ValueTypeKind::Compose: {
            const auto colon = text.find(':');
            std::string left = colon == std::string::npos ? text : text.substr(0, colon);
            std::string right = colon == std::string::npos ? "" : text.substr(colon + 1);
            FieldResult r;
            // Both halves may be the same kind of editor with the same inner id, so each gets an
            // id scope of its own; without them the toolkit would take the two for one field.
            ImGui::PushID("left");
            join(r, value_field(type->first(), std::nullopt, left, width, height, 120));
            ImGui::PopID();
            ImGui::SameLine();
            ImGui::TextUnformatted(":");
            ImGui::SameLine();
            ImGui::PushID("right");
            join(r, value_field(type->second(), std::nullopt, right, width, height, field_width));
            ImGui::PopID();
            // With no colon and both halves empty the result stays empty rather than ":". A
            // pending row is committed only when its text is not empty, so a bare ":" would put a
            // value nobody typed into the node.
            const std::string rebuilt =
                (colon != std::string::npos || !left.empty() || !right.empty()) ? left + ":" + right
                                                                                : std::string();
            if (rebuilt != text)
                text = rebuilt;
            return r;
        }
        // The first type is used while the text passes its check, otherwise the second. The choice
        // is made anew each frame, so the editor can change as the text does.
        case ValueTypeKind::Either:
            if (sgf::check_value(type->first(), text))
                return value_field(type->first(), std::nullopt, text, width, height, field_width);
            return value_field(type->second(), std::nullopt, text, width, height, field_width);
    }
    return text_box(text, field_width, false);
}

// The read-only counterpart of text_cell for managed rows. It makes no edits: the stored text is
// shown, with the board name beside it for a point, a move or a stone, and a warning when the
// value does not fit its type.
void managed_value_label(const PropRow& row,
                         const PropValue& value,
                         std::uint8_t width,
                         std::uint8_t height) {
    // For this one key the length of the text in bytes is shown, formatted as a size, in place of
    // the text.
    const std::string shown = row.key == "MVA" ? i18n::format_size(value.text.size()) : value.text;
    ImGui::TextUnformatted(shown.c_str());
    access::add(access::Role::Text, row.key, shown);
    if (row.value_type && (row.value_type->kind() == ValueTypeKind::Point ||
                           row.value_type->kind() == ValueTypeKind::Move ||
                           row.value_type->kind() == ValueTypeKind::Stone)) {
        const std::string label = vertex_label(value.text, width, height);
        if (!label.empty()) {
            ImGui::SameLine();
            ImGui::TextDisabled("%s", label.c_str());
        }
    }
    if (value.problem) {
        ImGui::SameLine();
        warning_sign(problem_text(Problem{NotA{*value.problem}}));
    }
}

// What one row's buttons asked this frame.
struct RowAction {
    // Noted while the row is being drawn and carried out afterwards; index matters for DeleteValue
    // alone.
    enum class Kind : std::uint8_t { None, AddValue, Delete, DeleteValue };
    Kind kind = Kind::None;
    std::size_t index = 0;
};

// What the rows of one show call share. It holds references into that call and its arguments, so
// it must not be kept; striped is set again before each property.
struct RowContext {
    NodePropsState& state;
    AreaPropsState& area;
    std::vector<PropertyEdit>& edits;
    std::uint8_t width;
    std::uint8_t height;
    bool striped = false;  // this property is one of every second: all its lines are tinted
};

// The next line of the grid. Properties, not lines, alternate: a property of several values
// keeps one tint over all of its lines.
void next_line(const RowContext& c) {
    // The tint applies to the table's current row, so the row has to be begun first.
    ImGui::TableNextRow();
    if (c.striped)
        ImGui::TableSetBgColor(ImGuiTableBgTarget_RowBg0,
                               ImGui::GetColorU32(ImGuiCol_TableRowBgAlt));
}

// The editable value i of a row; appends a Set when a changed value is committed.
void text_cell(RowContext& c, const PropRow& row, std::size_t i, bool pending) {
    const std::string& stored = row.values[i].text;
    // Each value has a cell, keyed by property and position, that holds the typed text across
    // frames. An existing cell is left alone here, otherwise every frame would undo the typing.
    auto [it, fresh] = c.state.cells.try_emplace({row.key, i}, new_cell_edit(stored));
    CellEdit& cell = it->second;
    // The stored value is no longer the one this cell started from, for instance after an edit was
    // applied or a deletion moved the later values up. The cell starts over from the stored text,
    // and unfinished typing in it is dropped.
    if (cell.base != stored)
        cell = new_cell_edit(stored);
    if (c.area.focus_request && c.area.focus_request->first == row.key &&
        c.area.focus_request->second == i) {
        // Acts on the next widget, so it comes before the editor. The request is cleared only when
        // its row is drawn, so it can wait for a value that appears in a later frame; left set, it
        // would pull the focus back every frame.
        ImGui::SetKeyboardFocusHere();
        c.area.focus_request.reset();
    }
    const FieldResult r =
        value_row(row.value_type, row.values[i].problem, cell.text, c.width, c.height);
    const ImVec2 a = ImGui::GetItemRectMin();
    const ImVec2 b = ImGui::GetItemRectMax();
    const access::NodeId node =
        access::add(access::Role::TextInput, row.key + " " + row.name, cell.text,
                    access::Bounds{a.x, a.y, b.x - a.x, b.y - a.y});
    (void)node;
    // The id scopes of the property and the value index are open here, so the same name gives a
    // different id for each cell.
    if (r.focused)
        c.state.focused_editor = ImGui::GetID("value");
    // An existing value is committed only if it differs from the stored one, so entering and
    // leaving a field makes no edit. A pending property needs some text instead, because its row
    // has no stored value worth comparing with.
    const bool commit = r.finished && (pending ? !cell.text.empty() : cell.text != stored);
    if (commit) {
        // A Set carries the complete list, not one entry: with "aa", "bb", "cc" stored and "dd"
        // typed over the second, the edit holds "aa", "dd", "cc". The others come from the node,
        // not from their cells.
        std::vector<std::string> values;
        for (const PropValue& v : row.values)
            values.push_back(v.text);
        values[i] = cell.text;
        c.edits.emplace_back(edit::Set{row.key, std::move(values)});
    }
}

// Fills the first two columns: the key, with a warning when it has more values than allowed, and
// the name, whose tooltip tells the kind of value expected.
void name_cells(const PropRow& row) {
    const std::string hint =
        row.value_type ? i18n::tr("board-props-type", {{"kind", value_kind_name(*row.value_type)}})
                       : i18n::tr("board-props-no-type");
    ImGui::TableSetColumnIndex(0);
    ImGui::TextUnformatted(row.key.c_str());
    if (row.too_many) {
        ImGui::SameLine(0, 2);
        warning_sign(problem_text(Problem{TooMany{}}));
    }
    ImGui::TableSetColumnIndex(1);
    ImGui::TextDisabled("%s", row.name.c_str());
    tooltip(hint);
}

// The glyph may end in "##" and an id, which the toolkit does not show; the name is what the
// tooltip and the accessibility tree get.
bool small_button(const char* glyph, const std::string& name) {
    const bool pressed = ImGui::SmallButton(glyph);
    tooltip(name);
    const ImVec2 a = ImGui::GetItemRectMin();
    const ImVec2 b = ImGui::GetItemRectMax();
    access::add(access::Role::Button, name, {}, access::Bounds{a.x, a.y, b.x - a.x, b.y - a.y});
    return pressed;
}

constexpr std::uint8_t ROW_ADD_VALUE = 0;
constexpr std::uint8_t ROW_DELETE = 1;
// Outside the values of the real buttons, so that a frame without a click matches neither.
constexpr std::uint8_t ROW_NOTHING = 255;

// The bin of a property, then the plus that adds a value to a list the grid has not closed;
// the plus wins when both were somehow clicked in one frame.
std::uint8_t row_buttons(const PropRow& row, bool closed) {
    std::uint8_t out = ROW_NOTHING;
    if (widgets::icon_button(ui::Icon::Delete, i18n::tr("board-props-delete", {{"key", row.key}})))
        out = ROW_DELETE;
    if (row.count == sgf::ValueCount::List && !closed) {
        ImGui::SameLine(0, 2);
        if (widgets::icon_button(ui::Icon::ZoomIn,
                                 i18n::tr("board-props-add-value", {{"key", row.key}})))
            out = ROW_ADD_VALUE;
    }
    return out;
}

// Draws one property in one of three ways: a checkbox for a well-formed flag, a bare line when it
// has no values, or one line for each value. Clicks on the buttons are collected in action and
// applied after the last line.
void property_row(RowContext& c, const PropRow& row, bool pending) {
    ImGui::PushID(row.key.c_str());
    const access::NodeId node = access::add(access::Role::Row, row.key, row.name);
    access::Scope scope(node);
    RowAction action;
    // The checkbox can stand only for exactly one value without a problem. A flag with several
    // values or with unexpected text goes to the text cells, where its content can be seen and
    // mended.
    const bool flag_row = row.value_type && row.value_type->kind() == ValueTypeKind::Flag &&
                          !row.too_many && row.values.size() == 1 && !row.values[0].problem;
    // Called once for each property, on its first line, since these buttons act on the whole
    // property. Managed rows get none.
    const auto field_buttons = [&]() {
        if (row.managed)
            return;
        ImGui::TableSetColumnIndex(4);
        // A pending property counts as closed: until its first value is committed there is no list
        // in the node to extend, so it has only the bin.
        const std::uint8_t pick = row_buttons(row, pending);
        if (pick == ROW_ADD_VALUE)
            action.kind = RowAction::Kind::AddValue;
        else if (pick == ROW_DELETE)
            action.kind = RowAction::Kind::Delete;
    };
    if (flag_row) {
        next_line(c);
        name_cells(row);
        ImGui::TableSetColumnIndex(2);
        // A pending flag is not in the node yet and shows unticked. Ticking it stores a single
        // empty value, which is how a flag is present; unticking removes the property.
        bool ticked = !pending;
        if (ImGui::Checkbox("##flag", &ticked)) {
            if (ticked)
                c.edits.emplace_back(edit::Set{row.key, {""}});
            else
                c.edits.emplace_back(edit::Remove{row.key});
        }
        field_buttons();
    } else if (row.values.empty()) {
        next_line(c);
        name_cells(row);
        field_buttons();
    } else {
        for (std::size_t i = 0; i < row.values.size(); ++i) {
            next_line(c);
            ImGui::PushID(static_cast<int>(i));
            if (i == 0) {
                name_cells(row);
                field_buttons();
            }
            ImGui::TableSetColumnIndex(2);
            if (row.managed) {
                managed_value_label(row, row.values[i], c.width, c.height);
            } else {
                ImGui::SetNextItemWidth(-1);
                text_cell(c, row, i, pending);
            }
            // Offered only from two values up, so this button cannot leave an empty list; the last
            // value goes with the property's bin.
            if (!row.managed && row.values.size() > 1) {
                ImGui::TableSetColumnIndex(3);
                // The index shown counts from 1, the one kept in the action from 0.
                if (small_button("-##value", i18n::tr("board-props-delete-value",
                                                      {{"key", row.key},
                                                       {"index", static_cast<double>(i + 1)}}))) {
                    action = RowAction{RowAction::Kind::DeleteValue, i};
                }
            }
            ImGui::PopID();
        }
    }
    // Runs after the loop over the values, so drawing always sees one consistent row. Where an
    // action replaces or removes the whole property, earlier edits of the same key from this frame
    // are dropped first, leaving the button's edit to speak for it alone.
    switch (action.kind) {
        case RowAction::Kind::None:
            break;
        case RowAction::Kind::AddValue: {
            // The list starts from current_texts, which is given the edit state as well as the
            // row, and not from the row's values alone.
            std::vector<std::string> values = current_texts(c.state, row);
            values.emplace_back();
            drop_edits_of(c.edits, row.key);
            // Taken before the list is moved into the edit. With two values present the new one
            // has index 2, and the focus request waits for that cell to be drawn.
            const std::size_t index = values.size() - 1;
            c.edits.emplace_back(edit::Set{row.key, std::move(values)});
            c.area.focus_request = std::pair(row.key, index);
            break;
        }
        case RowAction::Kind::Delete:
            // The node does not hold a pending property, so dropping the key is enough and no edit
            // is made.
            if (pending) {
                c.area.pending_key.reset();
            } else {
                drop_edits_of(c.edits, row.key);
                c.edits.emplace_back(edit::Remove{row.key});
            }
            break;
        case RowAction::Kind::DeleteValue: {
            std::vector<std::string> values;
            for (const PropValue& v : row.values)
                values.push_back(v.text);
            // Deleting index 1 of "aa", "bb", "cc" sets "aa", "cc".
            values.erase(values.begin() + static_cast<std::ptrdiff_t>(action.index));
            drop_edits_of(c.edits, row.key);
            c.edits.emplace_back(edit::Set{row.key, std::move(values)});
            break;
        }
    }
    ImGui::PopID();
}

// One field of the source file: its key in bold, its name where the catalogue has one, its
// values, and at the right its line and the SGF property it became.
void source_line(const sgf::SourceField& field,
                 const sgf::PropertyInfo* entry,
                 std::string_view format) {
    ImGui::TableNextRow();
    ImGui::TableSetColumnIndex(0);
    // Bold: the key drawn twice, a point apart.
    const ImVec2 at = ImGui::GetCursorScreenPos();
    ImGui::TextUnformatted(field.key.c_str());
    ImGui::GetWindowDrawList()->AddText(ImVec2(at.x + 1, at.y), ImGui::GetColorU32(ImGuiCol_Text),
                                        field.key.c_str());
    // Only keys known to the format's table are looked up. The message id has the format in lower
    // case and the key unchanged: format "ABC" with key "Kx" asks for "fields-abc-Kx". A message
    // that is absent leaves the name empty.
    std::string name;
    if (entry != nullptr) {
        std::string lower(format);
        for (char& ch : lower)
            ch = static_cast<char>(ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch);
        name = i18n::lookup("fields-" + lower + "-" + field.key).value_or(std::string());
    }
    ImGui::TableSetColumnIndex(1);
    ImGui::TextDisabled("%s", name.c_str());
    std::string values;
    for (const std::string& v : field.values)
        values += (values.empty() ? "" : ", ") + v;
    ImGui::TableSetColumnIndex(2);
    ImGui::TextUnformatted(values.c_str());
    ImGui::TableSetColumnIndex(3);
    // Lines are stored counting from 0 and shown from 1. The arrow and the identifier appear only
    // for a key the table maps to an SGF property.
    std::string where =
        i18n::tr("board-props-line", {{"line", static_cast<double>(field.line + 1)}});
    if (entry != nullptr && entry->sgf_identifier)
        where += "  \u2192 " + std::string(*entry->sgf_identifier);
    ImGui::TextDisabled("%s", where.c_str());
    access::add(access::Role::Row, field.key, values + " · " + where);
}

// The fields of the file the record was read from, in file order, under a closed heading.
void source_rows(sgf::RecordFormat format, const std::vector<sgf::SourceField>& fields) {
    const std::string_view short_format = sgf::short_name(format);
    const std::string heading =
        i18n::tr("board-props-source", {{"format", std::string(short_format)}});
    // The toolkit takes the id from "###" onwards only, so the section stays as the user left it
    // when the language or the format changes the heading.
    if (!ImGui::CollapsingHeader((heading + "###source_fields").c_str(),
                                 ImGuiTreeNodeFlags_DefaultOpen))
        return;
    const access::NodeId group = access::add(access::Role::Table, heading);
    access::Scope scope(group);
    const sgf::PropertyTable& table = sgf::property_table_for(format);
    if (ImGui::BeginTable("source_fields", 4,
                          ImGuiTableFlags_SizingFixedFit | ImGuiTableFlags_RowBg)) {
        ImGui::TableSetupColumn("key", ImGuiTableColumnFlags_WidthFixed);
        ImGui::TableSetupColumn("name", ImGuiTableColumnFlags_WidthFixed);
        ImGui::TableSetupColumn("values", ImGuiTableColumnFlags_WidthStretch);
        ImGui::TableSetupColumn("line", ImGuiTableColumnFlags_WidthFixed);
        // A key missing from the table gives a null entry; its line is still drawn, without a name
        // or an SGF identifier.
        for (const sgf::SourceField& f : fields)
            source_line(f, sgf::property_info(table, f.key), short_format);
        ImGui::EndTable();
    }
}

// Capital letters A to Z only: "AB" passes, while "ab", "A1" and an empty key do not.
bool valid_key(const std::string& key) {
    return !key.empty() &&
           std::all_of(key.begin(), key.end(), [](char ch) { return ch >= 'A' && ch <= 'Z'; });
}

}  // namespace

FieldResult value_row(const std::optional<sgf::ValueType>& type,
                      const std::optional<sgf::ValueType>& problem,
                      std::string& text,
                      std::uint8_t width,
                      std::uint8_t height) {
    // The row holds the editor alone, its parts side by side; an unbounded width lets its
    // text field run to the row's end (the first half of a composed value keeps its own 120).
    // No group around it: the caller's item queries keep answering for the editor itself.
    return value_field(type, problem, text, width, height, -1.0F);
}

// The view points at the node's properties instead of copying them, so it is good only while the
// game keeps that node unchanged. The source format and fields are not filled in here; show draws
// their section only when both are present.
PropsView node_view(const game::Game& game, game::NodeKey node) {
    PropsView view;
    view.props = &game.entry(node).properties();
    view.width = game.position(node)->width();
    view.height = game.position(node)->height();
    return view;
}

// Draws the panel inside the rectangle and returns this frame's edits for the caller to apply;
// view.props must not be null. The child window is at least 1 by 1, since the toolkit reads a size
// of zero or less as room to fill.
std::vector<PropertyEdit> show(
    ImVec2 min, ImVec2 max, ImGuiID id, NodePropsState& st, const PropsView& view) {
    AreaPropsState& area = state_for(st, id);
    ImGui::SetCursorScreenPos(ImVec2(min.x + 6, min.y + 4));
    // Keeps the widgets of two areas apart when both show the same properties.
    ImGui::PushID(static_cast<int>(id));
    // Part of its area for the keyboard: Tab reaches its fields with the area's controls.
    ImGui::BeginChild("##node_props",
                      ImVec2(std::max(1.0F, max.x - min.x - 8), std::max(1.0F, max.y - min.y - 6)),
                      false, ImGuiWindowFlags_NavFlattened);
    const access::NodeId group =
        access::listening() ? access::add(access::Role::Group, i18n::tr("areas-properties")) : 0;
    access::Scope scope(group);
    ImGui::TextUnformatted(i18n::tr("board-props-node").c_str());
    ImGui::SameLine();
    const std::string add_label = i18n::tr("board-props-add");
    // Pressing it while the form is already open clears the key and takes the focus back to the
    // box.
    if (small_button((add_label + "##add_property").c_str(), add_label)) {
        area.add_form_open = true;
        area.add_form_focus = true;
        area.ident_text.clear();
    }
    if (area.add_form_open) {
        if (area.add_form_focus) {
            // Done for one frame only; repeated, it would hold the focus in the box and keep the
            // user from leaving it.
            ImGui::SetKeyboardFocusHere();
            area.add_form_focus = false;
        }
        KeyCompletion completion;
        // Seeded with the area's id, so each area has its own completion state.
        completion.id = ImHashStr("new key", 0, id);
        const CompletionResult typed = key_editor("##new key", i18n::tr("board-props-ident-hint"),
                                                  44, area.ident_text, completion);
        const bool entered = typed.entered;
        ImGui::SameLine();
        // Read after the box has run, so an identifier completed in this frame is already in the
        // text and can be added at once.
        const std::string key = trimmed(area.ident_text);
        ImGui::BeginDisabled(!valid_key(key));
        const std::string add_button = i18n::tr("board-props-add-button");
        const bool clicked = small_button((add_button + "##add_key").c_str(), add_button);
        ImGui::EndDisabled();
        // The key is tested again because Enter and a completed identifier do not pass through the
        // disabled button.
        if ((clicked || entered || typed.accepted) && valid_key(key)) {
            // Only a key the node lacks becomes pending. For one it already has, the form just
            // moves the focus to the first value of the existing row.
            if (sgf::node_values(*view.props, key) == nullptr)
                area.pending_key = key;
            area.focus_request = std::pair(key, std::size_t{0});
            area.add_form_open = false;
            area.ident_text.clear();
            // Clears what the list remembered, such as a dismissed word, so that the next use of
            // the form starts afresh.
            store_state(completion.id, CompletionState{});
        }
    }
    const sgf::PropertyList& props = *view.props;
    // Once the node holds the property, its ordinary row takes over. This must happen before the
    // grid is drawn, or the key would appear twice with the same ids.
    if (area.pending_key && sgf::node_values(props, *area.pending_key) != nullptr)
        area.pending_key.reset();
    const std::vector<PropRow> rows = build_rows(props);
    std::vector<PropertyEdit> edits;
    RowContext context{st, area, edits, view.width, view.height};
    // No row background flag: it would alternate by line, while next_line tints by property.
    const ImGuiTableFlags flags = ImGuiTableFlags_SizingFixedFit;
    if (ImGui::BeginTable("fields", 5, flags)) {
        ImGui::TableSetupColumn("key", ImGuiTableColumnFlags_WidthFixed);
        ImGui::TableSetupColumn("name", ImGuiTableColumnFlags_WidthFixed);
        ImGui::TableSetupColumn("value", ImGuiTableColumnFlags_WidthStretch);
        ImGui::TableSetupColumn("value buttons", ImGuiTableColumnFlags_WidthFixed);
        ImGui::TableSetupColumn("field buttons", ImGuiTableColumnFlags_WidthFixed);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            context.striped = i % 2 == 1;
            property_row(context, rows[i], false);
        }
        if (area.pending_key) {
            // The pending row carries on the alternation: after three rows, with indices 0 to 2,
            // it stands at index 3 and is tinted.
            context.striped = rows.size() % 2 == 1;
            property_row(context, pending_row(*area.pending_key), true);
        }
        ImGui::EndTable();
    }
    if (view.format && view.source_fields != nullptr && !view.source_fields->empty())
        source_rows(*view.format, *view.source_fields);
    ImGui::EndChild();
    ImGui::PopID();
    return edits;
}

}  // namespace moriv::app::panels::node_props
