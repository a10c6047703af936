#pragma once
// The memory another process of this machine holds, read from the system's process table.
//
// Thread contract: any thread; each call reads the table afresh.
#include <cstdint>
#include <optional>

namespace moriv::app::platform {

// The resident memory of the process in bytes; none when the process is not in the table
// (it ended, or the table cannot be read).
std::optional<std::uint64_t> process_memory(std::uint32_t pid);

}  // namespace moriv::app::platform
