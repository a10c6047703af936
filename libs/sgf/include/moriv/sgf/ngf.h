#pragma once
// NGF, a line record of one game: eleven header lines read by position, then move lines that
// begin with "PM". Converted into one SGF game tree.
//
// Thread contract: pure functions; the property table is built once and only read after.
#include <string>
#include <string_view>

#include "moriv/base/result.h"
#include "moriv/sgf/import.h"

namespace moriv::sgf::import::ngf {

// The decoded text of an NGF file as a game tree with its header and move fields. Fails only
// with Malformed TooFewLines when the text has fewer than 11 lines.
Result<Converted, Malformed> import(std::string_view text);

// "9DP" -> "9p", "3D" -> "3d", "15K" -> "15k"; anything else passes through.
std::string convert_rank(std::string_view text);

// The NGF fields with their value types and the SGF identifiers they fill.
PropertyTable property_table();

}  // namespace moriv::sgf::import::ngf
