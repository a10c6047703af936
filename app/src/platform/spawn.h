#pragma once
// Starting a program as a new process that runs on its own: no shell, the arguments as given.
//
// Thread contract: any thread.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "moriv/base/result.h"

namespace moriv::app::platform::spawn {

// This program's own executable as the system names it for this process.
std::filesystem::path own_program();

// Starts `program` with `args` (without the program path; argv[0] is the program's real path)
// and does not wait for it. The system's text when it does not start.
Result<void, std::string> start_detached(const std::filesystem::path& program,
                                         const std::vector<std::string>& args);

// Whether an address may be handed to the system browser: https, or plain http on the
// loopback host only.
bool safe_web_address(std::string_view url);

// Hands `url`, whatever its kind, to the desktop's handler: "xdg-open" from the search path
// with the address as its one argument (never through a shell), started by posix_spawnp (no
// copy of this many-threaded process runs anything before the exec) and reaped on a thread of
// its own, so that it leaves no zombie. Does not wait for it. The system's text when it does
// not start ("No such file or directory" when no "xdg-open" is on the search path).
Result<void, std::string> hand_to_desktop(const std::string& url);

// Opens the address in the system's browser as `hand_to_desktop` does; refuses any other
// address than a safe one. The system's text when it does not start.
Result<void, std::string> open_in_browser(const std::string& url);

// Opens a "file://" address in the desktop's file manager the same way; refuses any other.
Result<void, std::string> open_folder(const std::string& url);

}  // namespace moriv::app::platform::spawn
