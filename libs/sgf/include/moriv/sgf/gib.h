#pragma once
// GIB, the record format of the Tygem and Fox Go servers: header lines \[KEY=value\], a
// handicap line INI and one STO line per move. Converted into one SGF game tree on 19 x 19.
//
// Thread contract: pure functions; the property table is built once and only read after.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "moriv/base/result.h"
#include "moriv/sgf/import.h"

namespace moriv::sgf::import::gib {

// The decoded text of a GIB file as a game tree with its header and move fields. Lines it does
// not understand are skipped. Fails with Malformed Empty (GIB) when no move and no black
// player's name is found.
Result<Converted, Malformed> import(std::string_view text);

// "name (9D)" -> ("name", "9D"); a value without a usable "(rank)" is the name, unchanged.
std::pair<std::string, std::optional<std::string>> split_player(std::string_view value);

// The integer after the first occurrence of the key, up to the next ",", floored and kept in
// the signed 64-bit range.
std::optional<std::int64_t> number_after(std::string_view text, std::string_view key);

// The SGF result from a result code and a margin in tenths of a point ("B+6.5", "W+R", "B+T").
std::optional<std::string> result_text(std::string_view text,
                                       std::string_view code_key,
                                       std::string_view margin_key);

// The GIB fields with their value types and the SGF identifiers they fill.
PropertyTable property_table();

}  // namespace moriv::sgf::import::gib
