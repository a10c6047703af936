#pragma once
// Helpers for the edit-command and history tests: games from SGF text, and a snapshot of
// everything a command may change (the record text, every attached position, the regions).
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "moriv/game/board.h"
#include "moriv/game/command.h"
#include "moriv/game/game.h"
#include "moriv/game/record.h"
#include "moriv/sgf/parser.h"
#include "moriv/sgf/writer.h"

namespace moriv::game::testing {

inline Game read_game(std::string_view sgf_text) {
    auto parsed = sgf::parser::parse(sgf_text);
    EXPECT_TRUE(parsed.has_value());
    auto game = from_sgf_tree(parsed->collection.front());
    EXPECT_TRUE(game.has_value());
    return std::move(game).value();
}

inline std::string record_text(const Game& g) {
    return sgf::to_text(to_sgf(g));
}

// The record, then each attached node's position with its captures, then the regions.
inline std::string snapshot(const Game& g) {
    std::string out = record_text(g) + "\n";
    for (NodeKey key : g.all_nodes()) {
        const auto b = g.position(key);
        out += board::to_ascii(*b);
        out += "captures " + std::to_string(b->captures_of(Color::Black)) + " " +
               std::to_string(b->captures_of(Color::White)) + "\n";
    }
    out += "regions " + std::to_string(g.analysis_regions().size()) + " " +
           std::to_string(g.analysis_exclusions().size()) + "\n";
    return out;
}

inline NodeKey child(const Game& g, NodeKey key, std::size_t i) {
    const auto children = g.entry(key).children();
    EXPECT_LT(i, children.size());
    return children[i];
}

// Runs the command, which must be accepted, and answers what it returned.
inline Executed run(Game& g, Command c) {
    auto r = execute(g, std::move(c));
    EXPECT_TRUE(r.has_value()) << (r ? "" : std::string(kind_word(r.error())));
    if (!r)
        return Executed{command::NoChange{}, g.root()};
    return std::move(r).value();
}

inline CommandError refusal(Game& g, Command c) {
    auto r = execute(g, std::move(c));
    EXPECT_FALSE(r.has_value());
    if (r)
        return CommandError::of(CommandError::Kind::NoSuchNode);
    return r.error();
}

inline Point pt(std::uint8_t x, std::uint8_t y) {
    return Point{x, y};
}

}  // namespace moriv::game::testing
