#pragma once
// The SGF Properties area's rows and edits, without the toolkit: the rows built from a node's
// properties with the checks of the SGF property table, the changes the panel hands on, and
// the gathering of values typed but not yet committed.
//
// Thread contract: UI thread only (the rows read the message catalogue).
#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "moriv/game/command.h"
#include "moriv/game/game.h"
#include "moriv/sgf/node.h"
#include "moriv/sgf/properties.h"

#include "panels/node_props/state.h"

namespace moriv::app::panels::node_props {

// What is wrong with a value: it does not read as its type.
struct NotA {
    sgf::ValueType type;
    bool operator==(const NotA&) const = default;
};

// The property holds several values where its entry allows one.
struct TooMany {
    bool operator==(const TooMany&) const = default;
};

using Problem = std::variant<TooMany, NotA>;

struct PropValue {
    std::string text;
    std::optional<sgf::ValueType> problem;  // the type it should read as and does not
};

struct PropRow {
    std::optional<sgf::ValueType> value_type;  // none: the table does not know the key
    bool too_many = false;
    std::string key;
    std::string name;
    std::vector<PropValue> values;
    sgf::ValueCount count = sgf::ValueCount::One;
    bool managed = false;  // shown, never edited here (moves, setup, charset, stored analysis)
};

namespace edit {
struct Set {
    std::string key;
    std::vector<std::string> values;
    bool operator==(const Set&) const = default;
};

struct Remove {
    std::string key;
    bool operator==(const Remove&) const = default;
};
}  // namespace edit

using PropertyEdit = std::variant<edit::Set, edit::Remove>;

bool is_managed(std::string_view key);

// "flag", "number", "number-number", "number-or-size", …, "other".
std::string value_kind_name(const sgf::ValueType& type);

// "" for none, "Too many values", "Not a number".
std::string problem_text(const std::optional<Problem>& problem);

// One row per property, in stored order.
std::vector<PropRow> build_rows(const sgf::PropertyList& properties);

// The row of a key the user added and the node does not hold yet, with one default value.
PropRow pending_row(const std::string& key);

CellEdit new_cell_edit(const std::string& stored);

// The area's entry, inserted empty when missing.
AreaPropsState& state_for(NodePropsState& state, std::uint64_t area);

// Each value's pending text where one is typed, else its stored text.
std::vector<std::string> current_texts(const NodePropsState& state, const PropRow& row);

// The changes the typed values make to the state's node: changed stored properties first,
// then newly added ones, each group in key order. Empty when the node left the tree. A cell
// whose base no longer matches the stored value is ignored (the change made elsewhere wins).
std::vector<PropertyEdit> collect_edits(const NodePropsState& state, const game::Game& game);

// The edits as one edit command of the node: a single property change as it is, several as
// one batch (one undo step); none for no edits.
std::optional<game::Command> edits_command(game::NodeKey node,
                                           const std::vector<PropertyEdit>& edits);

// Points the state at the node with nothing typed: the values typed for the node it left, the
// add forms and the focus request are dropped (apply `collect_edits` first to keep them).
void point_at(NodePropsState& state, game::NodeKey node);

// Drops every edit of `key` from the list.
void drop_edits_of(std::vector<PropertyEdit>& edits, const std::string& key);

// The SGF column and row of two letters on a board of that size, "a".."z" 0..25 then
// "A".."Z" 26..51; none otherwise.
std::optional<game::Point> sgf_point(std::string_view text,
                                     std::uint8_t width,
                                     std::uint8_t height);

}  // namespace moriv::app::panels::node_props
