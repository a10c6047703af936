#pragma once
// SGF parser: reading damaged records with repairs and warnings.
//
// Every repair is reported as a Warning with the byte offset it concerns; a value that never
// closes keeps the rest of the text. Only a text without any game fails (with
// UnterminatedValue when an unclosed value took the text before any game was read). The reader
// never recurses.
#include <cstdint>
#include <string_view>
#include <vector>

#include "moriv/base/result.h"
#include "moriv/sgf/errors.h"
#include "moriv/sgf/node.h"

namespace moriv::sgf::parser {

// Variations nested deeper than this below the game tree are flattened into one line.
constexpr std::uint64_t NESTING_LIMIT = 1000;

struct Parsed {
    std::vector<SgfNode> collection;  // one root per game tree, in file order
    std::vector<Warning> warnings;    // in the order raised
};

// Reads decoded SGF text (encoding::decode) into game trees.
moriv::Result<Parsed, SgfError> parse(std::string_view text);

// decode then parse: the bytes of a record file.
moriv::Result<Parsed, SgfError> parse_bytes(std::string_view bytes);

namespace detail {
// parse without the reader's shortcut for nodes of plain properties: every node is read
// through its tokens. It gives what parse gives, more slowly; tests and fuzzing compare them.
moriv::Result<Parsed, SgfError> parse_by_tokens(std::string_view text);
}  // namespace detail

}  // namespace moriv::sgf::parser
