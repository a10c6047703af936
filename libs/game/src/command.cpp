#include "moriv/game/command.h"

#include <algorithm>
#include <limits>

#include "moriv/game/property_edits.h"
#include "moriv/sgf/values.h"

namespace moriv::game {

// ---- the Command value ----

namespace {

// A copy of one command without the contents of a batch (an empty batch in its place).
Command::Kind shallow_copy(const Command::Kind& kind) {
    if (const auto* batch = std::get_if<command::Batch>(&kind)) {
        command::Batch empty;
        empty.commands.reserve(batch->commands.size());
        return empty;
    }
    return kind;
}

}  // namespace

Command::Command(const Command& other) : kind_(shallow_copy(other.kind_)) {
    // Nested batches are copied level by level with a work list. Every vector gets its full
    // capacity before anything is pushed, so the pointers on the list stay valid.
    std::vector<std::pair<const command::Batch*, command::Batch*>> work;
    if (const auto* source = std::get_if<command::Batch>(&other.kind_)) {
        work.emplace_back(source, std::get_if<command::Batch>(&kind_));
    }
    while (!work.empty()) {
        auto [source, target] = work.back();
        work.pop_back();
        for (const Command& c : source->commands) {
            target->commands.push_back(Command(shallow_copy(c.kind_)));
            if (const auto* nested = std::get_if<command::Batch>(&c.kind_)) {
                work.emplace_back(nested,
                                  std::get_if<command::Batch>(&target->commands.back().kind_));
            }
        }
    }
}

Command& Command::operator=(const Command& other) {
    if (this != &other) {
        Command copy(other);
        *this = std::move(copy);
    }
    return *this;
}

Command& Command::operator=(Command&& other) noexcept {
    if (this != &other) {
        release_nested();
        kind_ = std::move(other.kind_);
    }
    return *this;
}

Command::~Command() {
    release_nested();
}

void Command::release_nested() noexcept {
    auto* batch = std::get_if<command::Batch>(&kind_);
    if (batch == nullptr || batch->commands.empty())
        return;
    // Take nested batches apart before anything is destroyed, so that releasing a deep
    // nesting never recurses.
    std::vector<Command> work = std::move(batch->commands);
    batch->commands.clear();
    while (!work.empty()) {
        Command last = std::move(work.back());
        work.pop_back();
        if (auto* nested = std::get_if<command::Batch>(&last.kind_)) {
            for (Command& c : nested->commands)
                work.push_back(std::move(c));
            nested->commands.clear();
        }
    }
}

std::string_view Command::name() const {
    static constexpr std::string_view NAMES[] = {
        "Play",           "AddNode",      "DeleteNode",     "PruneSiblings",     "PromoteToMain",
        "ShiftVariation", "SetProperty",  "RemoveProperty", "SetSetupPoint",     "SetSetupPoints",
        "SetMark",        "SetComment",   "EditComment",    "SetDrawings",       "SetDeadStones",
        "PasteBranch",    "SetGameInfo",  "SetRegions",     "StartFromPosition", "Batch",
        "Reattach",       "ReattachMany", "SetProperties",  "SetRoot",           "NoChange",
    };
    static_assert(std::size(NAMES) == std::variant_size_v<Kind>);
    return NAMES[kind_.index()];
}

std::string_view kind_word(const CommandError& e) {
    switch (e.kind) {
        case CommandError::Kind::NoSuchNode:
            return "no-such-node";
        case CommandError::Kind::CannotDeleteRoot:
            return "cannot-delete-root";
        case CommandError::Kind::IllegalMove:
            return "illegal-move";
        case CommandError::Kind::InvalidShift:
            return "invalid-shift";
        case CommandError::Kind::HasMoves:
            return "has-moves";
        case CommandError::Kind::TooLarge:
            return "too-large";
        case CommandError::Kind::InvalidIdentifier:
            return "invalid-identifier";
    }
    return "unknown";
}

bool is_valid_identifier(std::string_view identifier) {
    if (identifier.empty())
        return false;
    return std::all_of(identifier.begin(), identifier.end(),
                       [](char c) { return c >= 'A' && c <= 'Z'; });
}

bool is_attached_node(const Game& game, NodeKey key) {
    return game.is_attached(key);
}

bool is_detached_top(const Game& game, NodeKey key) {
    return game.is_live(key) && key != game.root() && !game.is_attached(key) &&
           !game.entry(key).parent().has_value();
}

// ---- execute ----

namespace {

using Outcome = Result<Executed, CommandError>;

Outcome done(Command inverse, NodeKey select) {
    return Executed{std::move(inverse), select};
}

CommandError refused(CommandError::Kind kind) {
    return CommandError::of(kind);
}

std::size_t child_count(const Game& game, NodeKey key) {
    return game.entry(key).children().size();
}

std::size_t position_of(const Game& game, NodeKey parent, NodeKey child) {
    const auto children = game.entry(parent).children();
    const auto it = std::find(children.begin(), children.end(), child);
    MORIV_ASSERT(it != children.end());
    return static_cast<std::size_t>(it - children.begin());
}

std::size_t clamp_position(std::uint64_t position, std::size_t count) {
    return position < count ? static_cast<std::size_t>(position) : count;
}

// Makes a stored node that hangs nowhere: stored under `host` and taken off again at once,
// since the tree only stores nodes under a parent.
NodeKey store_loose(Game& game, NodeKey host, sgf::PropertyList properties) {
    const NodeKey key = game.insert_child(host, child_count(game, host), std::move(properties));
    (void)game.detach(key);
    return key;
}

// Makes a loose node the root, with the game's settings read again from it.
void make_root(Game& game, NodeKey key) {
    game.replace_root(key);
    sgf::PropertyList properties = game.entry(key).properties();
    game.set_properties(key, std::move(properties));
    game.forget_positions(key);
    game.refresh_node(key);
}

Outcome play(Game& game, const command::Play& c) {
    if (!is_attached_node(game, c.node))
        return fail(refused(CommandError::Kind::NoSuchNode));
    const Move move{c.color, c.vertex};
    for (NodeKey child : game.entry(c.node).children()) {
        if (game.node_move(child) == move)
            return done(command::NoChange{}, child);
    }
    if (const auto point = c.vertex.point()) {
        const auto position = game.position(c.node);
        // The earlier positions matter only under repeated-position rules; gathering them
        // walks the whole line, so simple-ko rules skip it.
        const PositionHashes hashes =
            rules::uses_superko(game.rules()) ? game.line_hashes(c.node) : PositionHashes{};
        auto played = board::play(*position, c.color, *point, game.rules(), hashes);
        if (!played)
            return fail(CommandError::illegal(played.error()));
    }
    const sgf::MoveValue value =
        c.vertex.point() ? sgf::MoveValue::at(sgf::Point{c.vertex.point()->x, c.vertex.point()->y})
                         : sgf::MoveValue::make_pass();
    sgf::PropertyList properties;
    properties.push_back(sgf::Property{sgf::Identifier(color_letter(c.color)),
                                       sgf::ValueList{sgf::move_value(value)}});
    const NodeKey child =
        game.insert_child(c.node, child_count(game, c.node), std::move(properties));
    return done(command::DeleteNode{child}, child);
}

Outcome add_node(Game& game, command::AddNode c) {
    if (!is_attached_node(game, c.parent))
        return fail(refused(CommandError::Kind::NoSuchNode));
    for (const sgf::Property& p : c.properties) {
        if (!is_valid_identifier(p.identifier.view())) {
            return fail(refused(CommandError::Kind::InvalidIdentifier));
        }
    }
    const NodeKey child =
        game.insert_child(c.parent, child_count(game, c.parent), std::move(c.properties));
    return done(command::DeleteNode{child}, child);
}

Outcome delete_node(Game& game, const command::DeleteNode& c) {
    if (!game.is_live(c.node))
        return fail(refused(CommandError::Kind::NoSuchNode));
    if (c.node == game.root())
        return fail(refused(CommandError::Kind::CannotDeleteRoot));
    if (!is_attached_node(game, c.node))
        return fail(refused(CommandError::Kind::NoSuchNode));
    const DetachedFrom from = game.detach(c.node);
    return done(command::Reattach{from.parent, c.node, from.position}, from.parent);
}

Outcome prune_siblings(Game& game, const command::PruneSiblings& c) {
    if (!is_attached_node(game, c.node))
        return fail(refused(CommandError::Kind::NoSuchNode));
    const auto parent = game.parent(c.node);
    if (!parent)
        return done(command::NoChange{}, c.node);
    const auto span = game.entry(*parent).children();
    const std::vector<NodeKey> children(span.begin(), span.end());
    command::ReattachMany inverse{*parent, {}};
    // Later siblings go first, so each recorded position is the one before the command.
    for (std::size_t i = children.size(); i-- > 0;) {
        if (children[i] == c.node)
            continue;
        const DetachedFrom from = game.detach(children[i]);
        inverse.entries.emplace_back(from.position, children[i]);
    }
    if (inverse.entries.empty())
        return done(command::NoChange{}, c.node);
    return done(std::move(inverse), c.node);
}

Outcome promote_to_main(Game& game, const command::PromoteToMain& c) {
    if (!is_attached_node(game, c.node))
        return fail(refused(CommandError::Kind::NoSuchNode));
    command::Batch steps;
    NodeKey current = c.node;
    while (const auto parent = game.parent(current)) {
        const std::size_t p = position_of(game, *parent, current);
        if (p > 0) {
            (void)game.detach(current);
            game.attach_child(*parent, 0, current);
            steps.commands.emplace_back(
                command::ShiftVariation{current, static_cast<std::int32_t>(p)});
        }
        current = *parent;
    }
    if (steps.commands.empty())
        return done(command::NoChange{}, c.node);
    return done(std::move(steps), c.node);
}

Outcome shift_variation(Game& game, const command::ShiftVariation& c) {
    if (!is_attached_node(game, c.node))
        return fail(refused(CommandError::Kind::NoSuchNode));
    if (c.offset == 0)
        return done(command::NoChange{}, c.node);
    const auto parent = game.parent(c.node);
    if (!parent)
        return fail(refused(CommandError::Kind::InvalidShift));
    // The inverse negates the offset, which the smallest value cannot take.
    if (c.offset == std::numeric_limits<std::int32_t>::min()) {
        return fail(refused(CommandError::Kind::InvalidShift));
    }
    const auto p = static_cast<std::int64_t>(position_of(game, *parent, c.node));
    const std::int64_t q = p + c.offset;
    if (q < 0 || q >= static_cast<std::int64_t>(child_count(game, *parent))) {
        return fail(refused(CommandError::Kind::InvalidShift));
    }
    (void)game.detach(c.node);
    game.attach_child(*parent, static_cast<std::size_t>(q), c.node);
    return done(command::ShiftVariation{c.node, -c.offset}, c.node);
}

Outcome paste_branch(Game& game, command::PasteBranch c) {
    if (!is_attached_node(game, c.parent))
        return fail(refused(CommandError::Kind::NoSuchNode));
    const NodeKey top = game.insert_child(c.parent, child_count(game, c.parent), c.tree.properties);
    // An explicit stack, last child first, so that every node gets its children in order
    // whatever the depth of the branch.
    std::vector<std::pair<const sgf::SgfNode*, NodeKey>> work;
    for (std::size_t i = c.tree.children.size(); i-- > 0;)
        work.emplace_back(&c.tree.children[i], top);
    while (!work.empty()) {
        auto [source, parent] = work.back();
        work.pop_back();
        const NodeKey key =
            game.insert_child(parent, child_count(game, parent), source->properties);
        for (std::size_t i = source->children.size(); i-- > 0;) {
            work.emplace_back(&source->children[i], key);
        }
    }
    return done(command::DeleteNode{top}, top);
}

Outcome set_regions(Game& game, command::SetRegions c) {
    const NodeKey select = is_attached_node(game, c.node) ? c.node : game.root();
    if (region::lists_equal(c.regions, game.analysis_regions()) &&
        region::lists_equal(c.exclusions, game.analysis_exclusions())) {
        return done(command::NoChange{}, select);
    }
    command::SetRegions inverse{game.analysis_regions(), game.analysis_exclusions(), c.node};
    game.set_analysis_regions(std::move(c.regions), std::move(c.exclusions));
    return done(std::move(inverse), select);
}

// The game information a new starting position keeps from the old root, in this order.
constexpr std::string_view KEPT_ON_NEW_ROOT[] = {"GM", "FF", "CA", "AP", "SZ", "KM", "HA",
                                                 "RU", "BR", "BT", "DT", "EV", "GN", "GC",
                                                 "PB", "PW", "RE", "SO", "WT", "WR", "PC"};

Outcome start_from_position(Game& game, const command::StartFromPosition& c) {
    if (!is_attached_node(game, c.node))
        return fail(refused(CommandError::Kind::NoSuchNode));
    const auto position = game.position(c.node);
    const Color to_play = game.to_play(c.node);

    sgf::PropertyList properties;
    const sgf::PropertyList& root_properties = game.entry(game.root()).properties();
    for (std::string_view id : KEPT_ON_NEW_ROOT) {
        if (const sgf::ValueList* values = sgf::node_values(root_properties, id)) {
            properties.push_back(sgf::Property{sgf::Identifier(id), *values});
        }
    }
    const auto black = board::stones_of_color(*position, Color::Black);
    if (!black.empty())
        properties.push_back(sgf::Property{"AB", sgf::ValueList(black)});
    const auto white = board::stones_of_color(*position, Color::White);
    if (!white.empty())
        properties.push_back(sgf::Property{"AW", sgf::ValueList(white)});
    properties.push_back(sgf::Property{"PL", sgf::ValueList{color_letter(to_play)}});

    const auto span = game.entry(c.node).children();
    const std::vector<NodeKey> children(span.begin(), span.end());
    for (NodeKey child : children)
        (void)game.detach(child);
    const NodeKey new_root = store_loose(game, c.node, std::move(properties));
    for (std::size_t i = 0; i < children.size(); ++i)
        game.attach_child(new_root, i, children[i]);
    const NodeKey old_root = game.root();
    make_root(game, new_root);

    if (children.empty())
        return done(command::SetRoot{old_root}, new_root);
    command::Batch inverse;
    for (NodeKey child : children)
        inverse.commands.emplace_back(command::DeleteNode{child});
    inverse.commands.emplace_back(command::SetRoot{old_root});
    for (std::size_t i = 0; i < children.size(); ++i) {
        inverse.commands.emplace_back(command::Reattach{c.node, children[i], i});
    }
    return done(std::move(inverse), new_root);
}

Outcome reattach(Game& game, const command::Reattach& c) {
    if (!is_attached_node(game, c.parent) || !is_detached_top(game, c.node)) {
        return fail(refused(CommandError::Kind::NoSuchNode));
    }
    game.attach_child(c.parent, clamp_position(c.position, child_count(game, c.parent)), c.node);
    return done(command::DeleteNode{c.node}, c.node);
}

Outcome reattach_many(Game& game, command::ReattachMany c) {
    if (!is_attached_node(game, c.parent))
        return fail(refused(CommandError::Kind::NoSuchNode));
    for (std::size_t i = 0; i < c.entries.size(); ++i) {
        if (!is_detached_top(game, c.entries[i].second)) {
            return fail(refused(CommandError::Kind::NoSuchNode));
        }
        for (std::size_t j = 0; j < i; ++j) {
            if (c.entries[j].second == c.entries[i].second) {
                return fail(refused(CommandError::Kind::NoSuchNode));
            }
        }
    }
    std::stable_sort(c.entries.begin(), c.entries.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [position, node] : c.entries) {
        game.attach_child(c.parent, clamp_position(position, child_count(game, c.parent)), node);
    }
    auto is_entry = [&](NodeKey k) {
        return std::any_of(c.entries.begin(), c.entries.end(),
                           [&](const auto& e) { return e.second == k; });
    };
    std::optional<NodeKey> first_other;
    for (NodeKey child : game.entry(c.parent).children()) {
        if (!is_entry(child)) {
            first_other = child;
            break;
        }
    }
    const NodeKey select = first_other.value_or(c.parent);
    if (c.entries.empty())
        return done(command::NoChange{}, select);
    if (first_other && child_count(game, c.parent) == c.entries.size() + 1) {
        return done(command::PruneSiblings{*first_other}, *first_other);
    }
    command::Batch inverse;
    for (auto it = c.entries.rbegin(); it != c.entries.rend(); ++it) {
        inverse.commands.emplace_back(command::DeleteNode{it->second});
    }
    return done(std::move(inverse), select);
}

Outcome set_root(Game& game, const command::SetRoot& c) {
    if (!is_detached_top(game, c.node))
        return fail(refused(CommandError::Kind::NoSuchNode));
    const NodeKey old_root = game.root();
    make_root(game, c.node);
    return done(command::SetRoot{old_root}, c.node);
}

Outcome execute_one(Game& game, Command&& command);

Outcome batch(Game& game, command::Batch c) {
    // Nested batches open in place, through a work list (last command on top).
    std::vector<Command> work;
    work.reserve(c.commands.size());
    for (auto it = c.commands.rbegin(); it != c.commands.rend(); ++it)
        work.push_back(std::move(*it));
    c.commands.clear();

    std::vector<Command> kept;
    std::optional<NodeKey> select;
    while (!work.empty()) {
        Command next = std::move(work.back());
        work.pop_back();
        if (auto* nested = next.get_if<command::Batch>()) {
            for (auto it = nested->commands.rbegin(); it != nested->commands.rend(); ++it) {
                work.push_back(std::move(*it));
            }
            nested->commands.clear();
            continue;
        }
        auto result = execute_one(game, std::move(next));
        if (!result) {
            // Undo what this batch already did, newest first; then the game is as before.
            for (auto it = kept.rbegin(); it != kept.rend(); ++it) {
                (void)execute_one(game, std::move(*it));
            }
            return fail(result.error());
        }
        select = result->select;
        if (!result->inverse.is<command::NoChange>())
            kept.push_back(std::move(result->inverse));
    }
    const NodeKey chosen = select.value_or(game.root());
    if (kept.empty())
        return done(command::NoChange{}, chosen);
    command::Batch inverse;
    inverse.commands.reserve(kept.size());
    for (auto it = kept.rbegin(); it != kept.rend(); ++it)
        inverse.commands.push_back(std::move(*it));
    return done(std::move(inverse), chosen);
}

Outcome execute_one(Game& game, Command&& command) {
    return std::visit(
        [&](auto&& c) -> Outcome {
            using T = std::decay_t<decltype(c)>;
            if constexpr (std::is_same_v<T, command::Play>) {
                return play(game, c);
            } else if constexpr (std::is_same_v<T, command::AddNode>) {
                return add_node(game, std::forward<decltype(c)>(c));
            } else if constexpr (std::is_same_v<T, command::DeleteNode>) {
                return delete_node(game, c);
            } else if constexpr (std::is_same_v<T, command::PruneSiblings>) {
                return prune_siblings(game, c);
            } else if constexpr (std::is_same_v<T, command::PromoteToMain>) {
                return promote_to_main(game, c);
            } else if constexpr (std::is_same_v<T, command::ShiftVariation>) {
                return shift_variation(game, c);
            } else if constexpr (std::is_same_v<T, command::SetSetupPoint>) {
                return edit_setup_stones(game, c.node, {{c.point, c.value}});
            } else if constexpr (std::is_same_v<T, command::SetSetupPoints>) {
                return edit_setup_stones(game, c.node, c.entries);
            } else if constexpr (std::is_same_v<T, command::PasteBranch>) {
                return paste_branch(game, std::forward<decltype(c)>(c));
            } else if constexpr (std::is_same_v<T, command::SetRegions>) {
                return set_regions(game, std::forward<decltype(c)>(c));
            } else if constexpr (std::is_same_v<T, command::StartFromPosition>) {
                return start_from_position(game, c);
            } else if constexpr (std::is_same_v<T, command::Batch>) {
                return batch(game, std::forward<decltype(c)>(c));
            } else if constexpr (std::is_same_v<T, command::Reattach>) {
                return reattach(game, c);
            } else if constexpr (std::is_same_v<T, command::ReattachMany>) {
                return reattach_many(game, std::forward<decltype(c)>(c));
            } else if constexpr (std::is_same_v<T, command::SetRoot>) {
                return set_root(game, c);
            } else if constexpr (std::is_same_v<T, command::NoChange>) {
                return done(command::NoChange{}, game.root());
            } else {
                return detail::execute_property(game, std::forward<decltype(c)>(c));
            }
        },
        std::move(command.kind()));
}

}  // namespace

Result<Executed, CommandError> execute(Game& game, Command command) {
    return execute_one(game, std::move(command));
}

}  // namespace moriv::game
