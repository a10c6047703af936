/*
 * Converts between SGF trees and Game objects, and builds the root properties of a fresh game.
 * Reading goes through from_sgf, which checks the game type, reads the board settings, may add
 * handicap stones and then copies the tree into the Game node by node. Writing runs the other way:
 * subtree_to_sgf copies a node and its descendants out, and to_sgf does this from the root and
 * sets the header properties. Both directions walk with an explicit work list, so a long game
 * costs heap memory, not call stack.
 */
#include "moriv/game/record.h"

#include <charconv>
#include <cmath>

#include "moriv/base/assert.h"
#include "moriv/base/text.h"
#include "moriv/base/version.h"
#include "moriv/game/board.h"
#include "moriv/game/game_settings.h"
#include "moriv/sgf/values.h"

namespace moriv::game {

namespace {

// Inherits the call operator of each lambda passed in, so std::visit selects by the alternative
// held. An alternative added to GameError without a matching lambda in display and kind_word stops
// the build.
template <class... F>
struct Overload : F... {
    using F::operator()...;
};
template <class... F>
Overload(F...) -> Overload<F...>;

}  // namespace

std::string display(const GameError& e) {
    return std::visit(
        Overload{
            [](const game_error::UnsupportedGame& u) {
                return "unsupported game type GM[" + u.gm + "]";
            },
            [](const game_error::BoardTooLarge&) { return std::string("board larger than 25x25"); },
        },
        e);
}

std::string_view kind_word(const GameError& e) {
    return std::visit(
        Overload{
            [](const game_error::UnsupportedGame&) { return std::string_view("not-go"); },
            [](const game_error::BoardTooLarge&) { return std::string_view("too-large"); },
        },
        e);
}

// A missing GM counts as Go; a present one must be "1" after trimming. This test comes before the
// settings are read, so a record of another game that also has a bad size reports UnsupportedGame.
Result<Game, GameError> from_sgf(const sgf::SgfNode& root, bool place_handicap) {
    if (auto gm = sgf::node_first(root, "GM")) {
        if (text::trim(*gm) != "1") {
            return fail(GameError{game_error::UnsupportedGame{std::string(*gm)}});
        }
    }
    auto settings = root_settings(root.properties);
    if (!settings)
        return fail(GameError{game_error::BoardTooLarge{}});

    // Works on a copy because root is const: stones added below reach the Game but not the
    // caller's tree.
    sgf::PropertyList root_props = root.properties;
    // Stones are placed just when the record gives a handicap of 2 or more but no AB in the root
    // or in its first child. The empty() test must come first, since front() on an empty list is
    // undefined.
    if (place_handicap && settings->handicap >= 2 && !sgf::node_has(root, "AB") &&
        (root.children.empty() || !sgf::node_has(root.children.front(), "AB"))) {
        std::vector<Point> stones =
            board::handicap_points(settings->width, settings->height, settings->handicap);
        if (!stones.empty()) {
            std::vector<std::string> values;
            values.reserve(stones.size());
            for (Point p : stones)
                values.push_back(point::sgf_text(p));
            sgf::node_set(root_props, "AB", sgf::ValueList(values));
        }
    }

    Game game(*settings, std::move(root_props));
    // Depth first, each parent before its children, children in record order. A work list
    // instead of recursion: a record's main line is as deep as the game is long.
    std::vector<std::pair<const sgf::SgfNode*, NodeKey>> work;
    for (std::size_t i = root.children.size(); i-- > 0;) {
        work.emplace_back(&root.children[i], game.root());
    }
    // Children are appended in the order they are stored, so store each node's children
    // before descending: pop a node, store it, then push its children in reverse.
    while (!work.empty()) {
        // Copies the pair out of the list: pop_back ends the stored element's life, and the pushes
        // below may reallocate.
        auto [source, parent] = work.back();
        work.pop_back();
        NodeKey key = game.insert_child(parent, SIZE_MAX, source->properties);
        for (std::size_t i = source->children.size(); i-- > 0;) {
            work.emplace_back(&source->children[i], key);
        }
    }
    return game;
}

Result<Game, GameError> from_sgf_first(const sgf::SgfNode& root) {
    return from_sgf(root, true);
}

Result<Game, GameError> from_sgf_tree(const sgf::SgfNode& root) {
    return from_sgf(root, false);
}

std::string size_text(std::uint8_t width, std::uint8_t height) {
    if (width == height)
        return std::to_string(width);
    return std::to_string(width) + ":" + std::to_string(height);
}

std::string komi_text(double komi) {
    // Whole komi prints without a fraction, so 7.0 gives "7", while 6.5 falls to to_chars and
    // gives "6.5". The 1e15 limit keeps the cast within long long.
    if (std::isfinite(komi) && komi == std::trunc(komi) && std::fabs(komi) < 1e15) {
        return std::to_string(static_cast<long long>(komi));
    }
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, komi);
    if (ec != std::errc())
        return "0";
    return std::string(buf, end);
}

Game new_game(std::uint8_t width, std::uint8_t height, const Rules& rules, double komi) {
    MORIV_ASSERT(width <= MAX_BOARD_SIZE && height <= MAX_BOARD_SIZE);
    sgf::PropertyList props;
    sgf::node_set(props, "GM", sgf::ValueList{"1"});
    sgf::node_set(props, "FF", sgf::ValueList{"4"});
    sgf::node_set(props, "CA", sgf::ValueList{"UTF-8"});
    // The temporary string behind the view lives until the end of this statement, so the view is
    // valid throughout the call.
    sgf::node_set(props, "SZ", sgf::ValueList{std::string_view(size_text(width, height))});
    sgf::node_set(props, "KM", sgf::ValueList{std::string_view(komi_text(komi))});
    sgf::node_set(props, "RU", sgf::ValueList{std::string_view(rules::ru_text(rules))});
    GameSettings settings{komi, 0, width, height, rules};
    return Game(settings, std::move(props));
}

sgf::SgfNode subtree_to_sgf(const Game& game, NodeKey key) {
    sgf::SgfNode top(game.entry(key).properties());
    std::vector<std::pair<NodeKey, sgf::SgfNode*>> work{{key, &top}};
    while (!work.empty()) {
        auto [k, out] = work.back();
        work.pop_back();
        std::span<const NodeKey> kids = game.entry(k).children();
        // Make room first: pointers into the children list stay valid once it stops growing.
        out->children.reserve(kids.size());
        for (NodeKey child : kids) {
            sgf::SgfNode& made = out->children.emplace_back();
            made.properties = game.entry(child).properties();
        }
        // Pointers are taken after the list has its final size. The order of the work list does
        // not affect the result, as each child already has its slot.
        for (std::size_t i = 0; i < kids.size(); ++i)
            work.emplace_back(kids[i], &out->children[i]);
    }
    return top;
}

std::string app_value() {
    return std::string(APP_WORD) + ":" + std::string(APP_VERSION);
}

sgf::SgfNode to_sgf(const Game& game) {
    sgf::SgfNode root = subtree_to_sgf(game, game.root());
    sgf::node_set(root, "AP", sgf::ValueList{std::string_view(app_value())});
    sgf::node_set(root, "CA", sgf::ValueList{"UTF-8"});
    sgf::node_set(root, "FF", sgf::ValueList{"4"});
    return root;
}

}  // namespace moriv::game
