#pragma once
// The oracle every reader of record bytes shares: a parsed tree is copied and the copy
// compared with the original node by node and value by value (the copy must not depend on
// how the reader laid a value out in memory), a game is built from the copy, saved, and the
// saved text read back to the same tree.
#include <cstddef>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "moriv/base/text.h"
#include "moriv/game/game.h"
#include "moriv/game/record.h"
#include "moriv/sgf/node.h"
#include "moriv/sgf/parser.h"
#include "moriv/sgf/writer.h"

namespace moriv::sgf::fuzzing {

inline void require(bool ok) {
    if (!ok) {
        std::abort();
    }
}

// Walks both trees side by side (a work list, no recursion) and requires the same shape,
// the same identifiers and the same values in the same order.
inline void require_same_tree(const SgfNode& a, const SgfNode& b) {
    std::vector<std::pair<const SgfNode*, const SgfNode*>> work{{&a, &b}};
    while (!work.empty()) {
        auto [x, y] = work.back();
        work.pop_back();
        require(x->properties.size() == y->properties.size());
        for (std::size_t i = 0; i < x->properties.size(); ++i) {
            const Property& p = x->properties.begin()[i];
            const Property& q = y->properties.begin()[i];
            require(p.identifier.view() == q.identifier.view());
            require(p.values.size() == q.values.size());
            require(p.values.text_bytes() == q.values.text_bytes());
            for (std::size_t v = 0; v < p.values.size(); ++v) {
                require(p.values[v] == q.values[v]);
            }
        }
        require(x->children.size() == y->children.size());
        for (std::size_t c = 0; c < x->children.size(); ++c) {
            work.emplace_back(&x->children.begin()[c], &y->children.begin()[c]);
        }
    }
}

// Copies each of the first `max_games` trees and checks the copy, then builds a game from
// the copy, saves it and reads the saved text back to the saved tree.
inline void check_copies_and_games(const std::vector<SgfNode>& collection, std::size_t max_games) {
    std::vector<SgfNode> copy = collection;  // the copy a document takes of what it read
    require(copy.size() == collection.size());
    for (std::size_t i = 0; i < collection.size(); ++i) {
        require_same_tree(collection[i], copy[i]);
        require(copy[i] == collection[i]);
    }
    for (std::size_t i = 0; i < copy.size() && i < max_games; ++i) {
        SgfNode twice = copy[i];  // a copy of a copy, assigned over as an undo step does
        twice = collection[i];
        require_same_tree(twice, collection[i]);
        auto game = game::from_sgf_first(copy[i]);
        if (!game) {
            continue;
        }
        const SgfNode saved = game::to_sgf(*game);
        const std::string text = to_text(saved);
        require(text::is_valid_utf8(text));
        auto again = parser::parse(text);
        require(again.has_value() && !again->collection.empty());
        require_same_tree(again->collection.front(), saved);
    }
}

}  // namespace moriv::sgf::fuzzing
