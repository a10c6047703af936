#include "moriv/game/property_edits.h"

#include <algorithm>
#include <string>

#include "moriv/game/record.h"
#include "moriv/game/territory.h"
#include "moriv/sgf/values.h"

namespace moriv::game {

namespace {

using Outcome = Result<Executed, CommandError>;

CommandError edit_refused(CommandError::Kind kind) {
    return CommandError::of(kind);
}

// Removes every property with the identifier, not only the first.
void remove_all(sgf::PropertyList& properties, std::string_view identifier) {
    while (sgf::node_take(properties, identifier)) {
    }
}

// The common end of every property edit: check the root's size, replace the list in one step
// and answer the old list as the inverse.
Outcome replace_properties(Game& game,
                           NodeKey node,
                           sgf::PropertyList old_list,
                           sgf::PropertyList new_list) {
    MORIV_TRY(root_size_check(game, node, new_list));
    game.set_properties(node, std::move(new_list));
    return Executed{command::SetProperties{node, std::move(old_list)}, node};
}

bool holds_move(const Node& node) {
    return node.move().has_value() || sgf::node_has(node.properties(), "B") ||
           sgf::node_has(node.properties(), "W");
}

}  // namespace

Result<void, CommandError> root_size_check(const Game& game,
                                           NodeKey node,
                                           const sgf::PropertyList& properties) {
    if (node != game.root())
        return {};
    const sgf::BoardSize size = sgf::node_size(properties);
    if (size.width > MAX_BOARD_SIZE || size.height > MAX_BOARD_SIZE) {
        return fail(edit_refused(CommandError::Kind::TooLarge));
    }
    if (size.width == game.width() && size.height == game.height())
        return {};
    for (NodeKey key : game.all_nodes()) {
        const sgf::PropertyList& p = game.entry(key).properties();
        if (sgf::node_has(p, "B") || sgf::node_has(p, "W")) {
            return fail(edit_refused(CommandError::Kind::HasMoves));
        }
    }
    return {};
}

Result<Executed, CommandError> edit_setup_stones(
    Game& game, NodeKey node, const std::vector<std::pair<Point, std::uint8_t>>& entries) {
    if (!game.is_attached(node))
        return fail(edit_refused(CommandError::Kind::NoSuchNode));
    for (const auto& [point, value] : entries) {
        if (point.x >= game.width() || point.y >= game.height()) {
            return fail(CommandError::illegal(IllegalMove::OffBoard));
        }
    }

    NodeKey edited = node;
    bool added_child = false;
    const Node& n = game.entry(node);
    if (holds_move(n) || !n.children().empty()) {
        sgf::PropertyList pl;
        pl.push_back(sgf::Property{"PL", sgf::ValueList{color_letter(game.to_play(node))}});
        edited = game.insert_child(node, n.children().size(), std::move(pl));
        added_child = true;
    }

    sgf::PropertyList old_list = game.entry(edited).properties();
    sgf::PropertyList list = old_list;
    const auto parent = game.parent(edited);
    std::shared_ptr<const Board> parent_position;
    if (parent)
        parent_position = game.position(*parent);

    for (const auto& [point, value] : entries) {
        const sgf::Point target{point.x, point.y};
        for (std::string_view id : {"AB", "AW", "AE"}) {
            const sgf::ValueList* values = sgf::node_values(list, id);
            if (values == nullptr)
                continue;
            std::vector<std::string> kept;
            for (sgf::Point p : sgf::parse_points(*values, game.width(), game.height())) {
                if (p != target)
                    kept.push_back(sgf::point_value(p));
            }
            if (kept.empty()) {
                (void)sgf::node_take(list, id);
            } else {
                sgf::node_set(list, id, sgf::ValueList(kept));
            }
        }
        const std::string letters = sgf::point_value(target);
        // Values other than 1 and 2 erase, like 0.
        if (value == 1) {
            sgf::node_add_value(list, "AB", letters);
        } else if (value == 2) {
            sgf::node_add_value(list, "AW", letters);
        } else if (parent_position && parent_position->at(point) != 0) {
            sgf::node_add_value(list, "AE", letters);
        }
    }

    game.set_properties(edited, std::move(list));
    if (added_child)
        return Executed{command::DeleteNode{edited}, edited};
    return Executed{command::SetProperties{edited, std::move(old_list)}, edited};
}

namespace detail {

Result<Executed, CommandError> execute_property(Game& game, const command::SetProperty& c) {
    if (!game.is_attached(c.node))
        return fail(edit_refused(CommandError::Kind::NoSuchNode));
    if (!is_valid_identifier(c.identifier)) {
        return fail(edit_refused(CommandError::Kind::InvalidIdentifier));
    }
    sgf::PropertyList old_list = game.entry(c.node).properties();
    sgf::PropertyList list = old_list;
    sgf::node_set(list, c.identifier, sgf::ValueList(c.values));
    return replace_properties(game, c.node, std::move(old_list), std::move(list));
}

Result<Executed, CommandError> execute_property(Game& game, const command::RemoveProperty& c) {
    if (!game.is_attached(c.node))
        return fail(edit_refused(CommandError::Kind::NoSuchNode));
    if (!is_valid_identifier(c.identifier)) {
        return fail(edit_refused(CommandError::Kind::InvalidIdentifier));
    }
    sgf::PropertyList old_list = game.entry(c.node).properties();
    sgf::PropertyList list = old_list;
    (void)sgf::node_take(list, c.identifier);
    return replace_properties(game, c.node, std::move(old_list), std::move(list));
}

Result<Executed, CommandError> execute_property(Game& game, command::SetProperties c) {
    if (!game.is_attached(c.node))
        return fail(edit_refused(CommandError::Kind::NoSuchNode));
    sgf::PropertyList old_list = game.entry(c.node).properties();
    return replace_properties(game, c.node, std::move(old_list), std::move(c.properties));
}

Result<Executed, CommandError> execute_property(Game& game, command::SetMark c) {
    if (!game.is_attached(c.node))
        return fail(edit_refused(CommandError::Kind::NoSuchNode));
    // A mark off the board means nothing, and points past the SGF letters cannot be written.
    if (c.point.x >= game.width() || c.point.y >= game.height()) {
        return fail(CommandError::illegal(IllegalMove::OffBoard));
    }
    Markup marks = node_markup(game.entry(c.node));
    std::erase_if(marks, [&](const Mark& m) { return m.point == c.point; });
    if (c.mark)
        marks.push_back(Mark{c.mark->kind, c.point, c.mark->text});

    sgf::PropertyList old_list = game.entry(c.node).properties();
    sgf::PropertyList list = old_list;
    for (std::string_view id : {"TR", "SQ", "CR", "MA", "LB", "L"})
        remove_all(list, id);

    constexpr std::pair<MarkKind, std::string_view> SHAPES[] = {{MarkKind::Triangle, "TR"},
                                                                {MarkKind::Square, "SQ"},
                                                                {MarkKind::Circle, "CR"},
                                                                {MarkKind::Cross, "MA"}};
    for (const auto& [kind, id] : SHAPES) {
        std::vector<std::string> points;
        for (const Mark& m : marks) {
            if (m.kind == kind)
                points.push_back(sgf::point_value(m.point.x, m.point.y));
        }
        if (!points.empty())
            sgf::node_set(list, id, sgf::ValueList(points));
    }
    std::vector<std::string> labels;
    for (const Mark& m : marks) {
        if (auto value = label_value(m))
            labels.push_back(std::move(*value));
    }
    if (!labels.empty())
        sgf::node_set(list, "LB", sgf::ValueList(labels));
    return replace_properties(game, c.node, std::move(old_list), std::move(list));
}

Result<Executed, CommandError> execute_property(Game& game, command::SetComment c) {
    if (!game.is_attached(c.node))
        return fail(edit_refused(CommandError::Kind::NoSuchNode));
    sgf::PropertyList old_list = game.entry(c.node).properties();
    sgf::PropertyList list = old_list;
    if (c.text && !c.text->empty()) {
        sgf::node_set(list, "C", sgf::ValueList{std::string_view(*c.text)});
    } else {
        (void)sgf::node_take(list, "C");
    }
    return replace_properties(game, c.node, std::move(old_list), std::move(list));
}

Result<Executed, CommandError> execute_property(Game& game, const command::EditComment& c) {
    if (!game.is_attached(c.node))
        return fail(edit_refused(CommandError::Kind::NoSuchNode));
    const sgf::PropertyList& before = game.entry(c.node).properties();
    const std::optional<std::string_view> stored = sgf::node_first(before, "C");
    const bool present = sgf::node_has(before, "C");
    if (c.inserted.empty() && (!stored || c.at >= stored->size() || c.removed == 0))
        return Executed{command::NoChange{}, c.node};
    // A comment stored without text has no bytes to put back: its whole list is the inverse.
    if (present && (!stored || stored->empty())) {
        sgf::PropertyList list = before;
        sgf::node_set(list, "C", sgf::ValueList{std::string_view(c.inserted)});
        return replace_properties(game, c.node, before, std::move(list));
    }
    std::string text(stored.value_or(std::string_view()));
    const std::size_t at = std::min(c.at, text.size());
    const std::size_t removed = std::min(c.removed, text.size() - at);
    command::EditComment inverse{c.node, at, c.inserted.size(), text.substr(at, removed)};
    text.replace(at, removed, c.inserted);
    sgf::PropertyList list = before;
    if (text.empty()) {
        (void)sgf::node_take(list, "C");
    } else {
        sgf::node_set(list, "C", sgf::ValueList{std::string_view(text)});
    }
    game.set_properties(c.node, std::move(list));
    return Executed{std::move(inverse), c.node};
}

Result<Executed, CommandError> execute_property(Game& game, const command::SetDrawings& c) {
    if (!game.is_attached(c.node))
        return fail(edit_refused(CommandError::Kind::NoSuchNode));
    sgf::PropertyList old_list = game.entry(c.node).properties();
    sgf::PropertyList list = old_list;
    std::vector<std::string> values;
    for (const Drawing& d : c.drawings)
        values.push_back(drawing::encode(d));
    set_or_remove(list, "MVD", sgf::ValueList(values));
    return replace_properties(game, c.node, std::move(old_list), std::move(list));
}

Result<Executed, CommandError> execute_property(Game& game, command::SetDeadStones c) {
    if (!game.is_attached(c.node))
        return fail(edit_refused(CommandError::Kind::NoSuchNode));
    sgf::PropertyList old_list = game.entry(c.node).properties();
    sgf::PropertyList list = old_list;
    if (!c.dead) {
        (void)sgf::node_take(list, "TB");
        (void)sgf::node_take(list, "TW");
    } else {
        const auto position = game.position(c.node);
        const TerritoryPoints t = territory_from_dead(game, *position, *c.dead);
        auto texts = [](const std::vector<Point>& points) {
            std::vector<std::string> out;
            out.reserve(points.size());
            for (Point p : points)
                out.push_back(sgf::point_value(p.x, p.y));
            return out;
        };
        set_or_remove(list, "TB", sgf::ValueList(texts(t.black)));
        set_or_remove(list, "TW", sgf::ValueList(texts(t.white)));
        // A counted position with nothing to count still shows that it was counted.
        if (t.black.empty() && t.white.empty())
            sgf::node_set(list, "TB", sgf::ValueList{""});
    }
    return replace_properties(game, c.node, std::move(old_list), std::move(list));
}

Result<Executed, CommandError> execute_property(Game& game, command::SetGameInfo c) {
    const NodeKey root = game.root();
    sgf::PropertyList old_list = game.entry(root).properties();
    sgf::PropertyList list = old_list;
    const std::pair<std::string_view, const TextChange*> texts[] = {
        {"PB", &c.black_player}, {"PW", &c.white_player}, {"BR", &c.black_rank},
        {"WR", &c.white_rank},   {"GN", &c.game_name},    {"EV", &c.event},
        {"DT", &c.date},         {"PC", &c.place},        {"RE", &c.result},
        {"GC", &c.game_comment},
    };
    for (const auto& [id, change] : texts)
        apply_text_change(list, id, *change);

    const double komi = c.komi.value_or(game.komi());
    const std::uint32_t handicap = c.handicap.value_or(game.handicap());
    const auto size = c.size.value_or(std::pair{game.width(), game.height()});
    const Rules rules = c.rules.value_or(game.rules());
    if (size.first > MAX_BOARD_SIZE || size.second > MAX_BOARD_SIZE) {
        return fail(edit_refused(CommandError::Kind::TooLarge));
    }
    sgf::node_set(list, "KM", sgf::ValueList{std::string_view(komi_text(komi))});
    if (handicap != 0) {
        sgf::node_set(list, "HA", sgf::ValueList{std::string_view(std::to_string(handicap))});
    } else {
        (void)sgf::node_take(list, "HA");
    }
    sgf::node_set(list, "RU", sgf::ValueList{std::string_view(rules::ru_text(rules))});
    sgf::node_set(list, "SZ", sgf::ValueList{std::string_view(size_text(size.first, size.second))});
    return replace_properties(game, root, std::move(old_list), std::move(list));
}

}  // namespace detail

}  // namespace moriv::game
