#pragma once
// Starting a program as a new process that runs on its own: no shell, the arguments as given.
//
// Thread contract: any thread.
#include <filesystem>
#include <string>
#include <vector>

#include "moriv/base/result.h"

namespace moriv::app::platform::spawn {

// This program's own executable as the system names it for this process.
std::filesystem::path own_program();

// Starts `program` with `args` (without the program path; argv[0] is the program's real path)
// and does not wait for it. The system's text when it does not start.
Result<void, std::string> start_detached(const std::filesystem::path& program,
                                         const std::vector<std::string>& args);

}  // namespace moriv::app::platform::spawn
