/*
 * Builds the rows an area shows from a node's properties and turns typed texts back into edits and
 * a game command. Typed texts live in the state's cells, found by property key and value index:
 * current_texts lays them over the rows, and collect_edits weighs them against what the node
 * stores. edits_command then wraps the resulting edits for the game. Since point_at empties the
 * cells, collecting has to come first.
 */
#include "panels/node_props/rows.h"

#include <algorithm>
#include <array>
#include <set>

#include "i18n/i18n.h"
#include "value_kind.h"

namespace moriv::app::panels::node_props {
namespace {

using sgf::ValueTypeKind;

// The first problem check_property reports for each value, and whether there were too many.
void check_row(const sgf::PropertyInfo& info, const sgf::ValueList& values, PropRow& row) {
    // Findings point at values by index, so the row's values must be filled before this runs. Only
    // a value's first type problem is kept.
    for (const sgf::Finding& f : sgf::check_property(info, values)) {
        switch (f.what) {
            case sgf::FindingWhat::TooManyValues:
                row.too_many = true;
                break;
            case sgf::FindingWhat::NotOfType:
                if (f.index < row.values.size() && !row.values[f.index].problem && f.type)
                    row.values[f.index].problem = *f.type;
                break;
        }
    }
}

std::string field_name(std::string_view key) {
    return i18n::tr("fields-sgf-" + std::string(key));
}

}  // namespace

bool is_managed(std::string_view key) {
    // The size has to match the list: a larger one would pad it with empty views, and an empty key
    // would then count as managed.
    static const std::array<std::string_view, 9> MANAGED = {"B",  "W",  "AB",  "AW", "AE",
                                                            "AP", "CA", "MVA", "MVN"};
    return std::find(MANAGED.begin(), MANAGED.end(), key) != MANAGED.end();
}

std::string value_kind_name(const sgf::ValueType& type) {
    return document::value_kind_name(type);
}

std::string problem_text(const std::optional<Problem>& problem) {
    if (!problem)
        return {};
    if (std::holds_alternative<TooMany>(*problem))
        return i18n::tr("board-props-too-many");
    return i18n::tr("board-props-not-a",
                    {{"kind", value_kind_name(std::get<NotA>(*problem).type)}});
}

std::vector<PropRow> build_rows(const sgf::PropertyList& properties) {
    const sgf::PropertyTable& table = sgf::property_table();
    std::vector<PropRow> rows;
    for (const sgf::Property& p : properties) {
        PropRow row;
        row.key = p.identifier.str();
        row.managed = is_managed(row.key);
        // The texts are copied, so the rows do not depend on the property list afterwards.
        for (std::string_view v : p.values)
            row.values.push_back(PropValue{std::string(v), std::nullopt});
        if (const sgf::PropertyInfo* info = sgf::property_info(table, row.key)) {
            row.value_type = info->value_type;
            row.count = info->count;
            row.name = field_name(info->identifier);
            check_row(*info, p.values, row);
        } else {
            row.name = i18n::tr("board-props-unknown");
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// The default value exists only in the row. collect_edits reads cells, so the default becomes an
// edit only once a cell holds it.
PropRow pending_row(const std::string& key) {
    PropRow row;
    row.key = key;
    std::string first;
    if (const sgf::PropertyInfo* info = sgf::property_info(sgf::property_table(), key)) {
        row.value_type = info->value_type;
        row.count = info->count;
        row.name = field_name(info->identifier);
        switch (info->value_type.kind()) {
            case ValueTypeKind::Number:
            case ValueTypeKind::Real:
                first = "0";
                break;
            case ValueTypeKind::Emphasis:
                first = "1";
                break;
            case ValueTypeKind::Color:
                first = "B";
                break;
            case ValueTypeKind::Flag:
            case ValueTypeKind::Text:
            case ValueTypeKind::TextBlock:
            case ValueTypeKind::Date:
            case ValueTypeKind::Result:
            case ValueTypeKind::Point:
            case ValueTypeKind::Move:
            case ValueTypeKind::Stone:
            case ValueTypeKind::Compose:
            case ValueTypeKind::Either:
                break;
        }
    } else {
        row.name = i18n::tr("board-props-unknown");
    }
    row.values.push_back(PropValue{std::move(first), std::nullopt});
    return row;
}

// Text and base start equal, so a fresh cell counts as no change until its text differs.
CellEdit new_cell_edit(const std::string& stored) {
    return CellEdit{stored, stored};
}

// Adding other areas leaves the returned reference valid, as map entries do not move, but point_at
// destroys the entry.
AreaPropsState& state_for(NodePropsState& state, std::uint64_t area) {
    return state.areas[area];
}

std::vector<std::string> current_texts(const NodePropsState& state, const PropRow& row) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < row.values.size(); ++i) {
        const auto it = state.cells.find({row.key, i});
        out.push_back(it != state.cells.end() ? it->second.text : row.values[i].text);
    }
    return out;
}

std::vector<PropertyEdit> collect_edits(const NodePropsState& state, const game::Game& game) {
    std::vector<PropertyEdit> out;
    if (!state.node || !game.is_attached(*state.node))
        return out;
    const sgf::PropertyList& props = game.entry(*state.node).properties();
    // A set, so that cells ("C", 0) and ("C", 1) lead to one edit of C.
    std::set<std::string> keys;
    for (const auto& [at, cell] : state.cells)
        keys.insert(at.first);
    for (const std::string& key : keys) {
        const sgf::ValueList* stored = sgf::node_values(props, key);
        if (stored == nullptr)
            continue;
        std::vector<std::string> values(stored->begin(), stored->end());
        const std::vector<std::string> before = values;
        // Cells sort by key and then index, so those of one key lie together, starting at the
        // lowest index.
        for (auto it = state.cells.lower_bound({key, 0});
             it != state.cells.end() && it->first.first == key; ++it) {
            const std::size_t i = it->first.second;
            // With "a", "b" stored, a cell at index 1 with base "b" and text "c" gives "a", "c".
            // Had the stored value become "x" meanwhile, the base would not match and "x" would
            // stay. The edit carries the whole list, untouched values included.
            if (i < values.size() && it->second.base == before[i])
                values[i] = it->second.text;
        }
        if (values != before)
            out.emplace_back(edit::Set{key, std::move(values)});
    }
    // Two areas adding the same key share its cell, so the key is taken once.
    std::set<std::string> pending;
    for (const auto& [area, a] : state.areas) {
        if (a.pending_key)
            pending.insert(*a.pending_key);
    }
    for (const std::string& key : pending) {
        // A key the node holds by now was handled above; setting it here would replace its whole
        // list with one value.
        if (sgf::node_values(props, key) != nullptr)
            continue;
        const auto it = state.cells.find({key, 0});
        // A pending row has a single value, hence index 0. An empty text adds nothing.
        if (it != state.cells.end() && !it->second.text.empty())
            out.emplace_back(edit::Set{key, {it->second.text}});
    }
    return out;
}

std::optional<game::Command> edits_command(game::NodeKey node,
                                           const std::vector<PropertyEdit>& edits) {
    if (edits.empty())
        return std::nullopt;
    std::vector<game::Command> commands;
    for (const PropertyEdit& e : edits) {
        if (const auto* s = std::get_if<edit::Set>(&e))
            commands.emplace_back(game::command::SetProperty{node, s->key, s->values});
        else
            commands.emplace_back(
                game::command::RemoveProperty{node, std::get<edit::Remove>(e).key});
    }
    // There is one command per edit, so past this point the batch holds at least two, in the order
    // given.
    if (commands.size() == 1)
        return std::move(commands.front());
    return game::Command(game::command::Batch{std::move(commands)});
}

void point_at(NodePropsState& state, game::NodeKey node) {
    state.node = node;
    // Cells do not record their node: one left behind could be applied to the same key of the new
    // node.
    state.cells.clear();
    state.areas.clear();
    state.focused_editor.reset();
}

void drop_edits_of(std::vector<PropertyEdit>& edits, const std::string& key) {
    std::erase_if(edits, [&key](const PropertyEdit& e) {
        if (const auto* s = std::get_if<edit::Set>(&e))
            return s->key == key;
        return std::get<edit::Remove>(e).key == key;
    });
}

std::optional<game::Point> sgf_point(std::string_view text,
                                     std::uint8_t width,
                                     std::uint8_t height) {
    if (text.size() != 2)
        return std::nullopt;
    const auto coord = [](char c) -> int {
        if (c >= 'a' && c <= 'z')
            return c - 'a';
        if (c >= 'A' && c <= 'Z')
            return c - 'A' + 26;
        return -1;
    };
    // On a 19 by 19 board "dq" gives column 3, row 16, while "tt" gives 19 twice and so no point.
    const int x = coord(text[0]);
    const int y = coord(text[1]);
    if (x < 0 || y < 0 || x >= width || y >= height)
        return std::nullopt;
    return game::Point{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)};
}

}  // namespace moriv::app::panels::node_props
