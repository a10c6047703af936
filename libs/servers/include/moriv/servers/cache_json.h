#pragma once
// The games cache's two kinds of file, written and read exactly: the sources list
// (sources.json) and one games list per source (games.json).
//
// Written in pretty form, two spaces per level, keys in the records' field order, every
// absent value as null, no line break after the last bracket. Strings keep non-ASCII as it is
// and escape only what JSON must; bytes that are no UTF-8 are written as U+FFFD, so that what
// is written always reads back. A komi is the shortest text that reads back as the same
// 32-bit float, with ".0" added only to a text that has no ".", "e" or "E".
//
// Read strictly, in one pass from front to back with no document built: any fault anywhere
// (not JSON, nesting deeper than 64 levels, a number beyond every double, text after the
// list, a repeated or missing required key, a wrong type, an integer with a fraction or an
// exponent or out of range, an unknown server word) fails the whole list; unknown keys are
// checked and skipped; an object may also come as the array of its values in field order.
//
// Thread contract: pure functions, safe on any thread.
#include <string>
#include <string_view>
#include <vector>

#include "moriv/base/result.h"
#include "moriv/servers/records.h"

namespace moriv::servers::json {

Result<std::vector<GameSummary>, std::string> read_games(std::string_view bytes);
Result<std::vector<Source>, std::string> read_sources(std::string_view bytes);

std::string write_games(const std::vector<GameSummary>& games);
std::string write_sources(const std::vector<Source>& sources);

// The shortest text that reads back as `komi` ("6.5", "7.0", "1e+10").
std::string komi_text(float komi);

}  // namespace moriv::servers::json

namespace moriv::servers::cache {

// Takes out every source whose player has that server and exactly that id; the others keep
// their order.
void drop_sources_of(std::vector<Source>& sources, Server server, std::string_view id);

}  // namespace moriv::servers::cache
