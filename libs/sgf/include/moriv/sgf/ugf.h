#pragma once
// UGF and UGI, Pandanet's sectioned records: [Header] key=value lines, [Data] one stone per
// line, [ReviewComment] numbered comments. Converted into one SGF game tree.
//
// Thread contract: pure functions; the property table is built once and only read after.
#include <string>
#include <string_view>

#include "moriv/base/result.h"
#include "moriv/sgf/import.h"

namespace moriv::sgf::import::ugf {

// The decoded text of a UGF or UGI file as a game tree with its header and move fields. Fails
// only with Malformed Empty (UGF) when there is no black player and no move.
Result<Converted, Malformed> import(std::string_view text);

// "JPN" -> "Japanese", "CHN" -> "Chinese", "KOR" -> "Korean"; any other text trimmed.
std::string rule_name(std::string_view text);

// The UGF fields with their value types and the SGF identifiers they fill.
PropertyTable property_table();

}  // namespace moriv::sgf::import::ugf
