#pragma once
// SGF text of records that arrive inside JSON answers (FoxWQ, Tencent, Yike): already
// decoded to Unicode by the JSON reader and kept as UTF-8, so each game's root must say
// CA[UTF-8] whatever character set the server wrote there; and values made safe for SGF.
// Record files downloaded as files are stored and opened as they are, never through here.
//
// Thread contract: pure functions.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "moriv/base/result.h"
#include "moriv/servers/error.h"

namespace moriv::servers::sgf {

// "\" becomes "\\" and "]" becomes "\]"; everything else is copied.
std::string escape_value(std::string_view text);

// Each top-level game tree's root node gets CA[UTF-8]: an existing CA's value is replaced,
// else the property goes right after the root's ";". White space may stand between "(" and
// ";". Malformed "record has no game tree" when the text holds no game tree.
Result<std::string, Error> mark_utf8(std::string_view record);

// Where the first top-level game tree's root node takes its properties: just after its ";",
// found as mark_utf8 finds it (outside property values, white space allowed after "("). None
// when the text holds no game tree.
std::optional<std::size_t> first_root(std::string_view record);

}  // namespace moriv::servers::sgf
