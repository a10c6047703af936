#pragma once
// The INPUT argument of the thumbnailer: a file:// URI (percent-decoded) or a plain path. Any
// other scheme is refused, so a file manager's remote locations (sftp://, smb://, …) are never
// fetched from here.
//
// Thread contract: pure functions, callable from any thread.
#include <string>
#include <string_view>

#include "moriv/base/result.h"

namespace moriv::thumbnailer {

// The local path an argument names, or a one-line reason it names none. An argument that
// starts with a scheme (letters, digits, '+', '-' or '.' after a first letter, then ':') is a
// URI: only file: URIs of this machine (no host, or localhost) are read, with an absolute
// path, no query or fragment, well-formed escapes and no escaped NUL. Anything else is a path
// as given; a relative path holding a colon in its first part is written ./so:.
Result<std::string, std::string> path_of_input(std::string_view argument);

// The file: URI of an absolute path: every byte but the unreserved ones and '/' escaped.
std::string file_uri(std::string_view path);

}  // namespace moriv::thumbnailer
