#pragma once
// The memory another process of this machine holds, read from the system's process table, and
// this process's free heap memory given back to the system.
//
// Thread contract: any thread; each call reads the table afresh.
#include <cstdint>
#include <optional>

namespace moriv::app::platform {

// The resident memory of the process in bytes; none when the process is not in the table
// (it ended, or the table cannot be read).
std::optional<std::uint64_t> process_memory(std::uint32_t pid);

// The resident memory of every process in the group `leader` leads (a launcher script and the
// KataGo it started, say), summed, leaving out any copy of this program in the group (the
// watch that ends the group with the program); none when the leader is not in the table.
std::optional<std::uint64_t> process_group_memory(std::uint32_t leader);

// Hands the heap's free pages back to the system (the allocator keeps them otherwise, and a
// large structure just freed would stay resident); nothing where the allocator cannot.
void give_back_free_memory();

}  // namespace moriv::app::platform
