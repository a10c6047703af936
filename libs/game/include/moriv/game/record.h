#pragma once
// Games from parsed SGF trees and back: from_sgf, new_game, to_sgf, and their errors.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "moriv/base/result.h"
#include "moriv/game/game.h"
#include "moriv/game/rules.h"
#include "moriv/sgf/node.h"

namespace moriv::game {

namespace game_error {
// The root's GM, trimmed, is not "1". Holds the value as written.
struct UnsupportedGame {
    std::string gm;
    bool operator==(const UnsupportedGame&) const = default;
};

// SZ gives a side over 25.
struct BoardTooLarge {
    bool operator==(const BoardTooLarge&) const = default;
};
}  // namespace game_error

// Why a parsed record cannot become a Game.
using GameError = std::variant<game_error::UnsupportedGame, game_error::BoardTooLarge>;

// "unsupported game type GM[2]", "board larger than 25x25": for logs.
std::string display(const GameError& e);

// "not-go", "too-large": what the localisation matches on.
std::string_view kind_word(const GameError& e);

// The largest side the message for BoardTooLarge names.
inline constexpr std::uint8_t GAME_MAX_SIDE = 25;

// Builds a Game from a record's root. With place_handicap, a handicap of 2 or more on a 9, 13
// or 19 board without AB on the root or its first child gets the fixed stones as AB on the
// root. Properties are copied unchanged; moves are not checked here.
Result<Game, GameError> from_sgf(const sgf::SgfNode& root, bool place_handicap);
// from_sgf with place_handicap on: loading a document's record.
Result<Game, GameError> from_sgf_first(const sgf::SgfNode& root);
// from_sgf with place_handicap off: the New Game window places its own stones.
Result<Game, GameError> from_sgf_tree(const sgf::SgfNode& root);

// A root GM[1]FF[4]CA[UTF-8]SZ[..]KM[..]RU[..] and no moves; handicap 0.
Game new_game(std::uint8_t width, std::uint8_t height, const Rules& rules, double komi);

// The whole Game as an SGF tree ready to write: AP set to the program's name and version,
// CA to UTF-8 and FF to 4 (what the writer writes), each in place or appended.
sgf::SgfNode to_sgf(const Game& game);
// The node and everything below it, properties copied (any stored node, attached or not).
sgf::SgfNode subtree_to_sgf(const Game& game, NodeKey key);

// The AP value written on saving: "Moriv.AI:<version>".
std::string app_value();

// "19", or "19:13" when width and height differ.
std::string size_text(std::uint8_t width, std::uint8_t height);
// "6", "-3", "6.5", "7.25": whole values without decimals, others in shortest form.
std::string komi_text(double komi);

}  // namespace moriv::game
