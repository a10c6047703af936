#include <fstream>
#include <string>

#include <unistd.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/process_memory.h"

namespace moriv::app::platform {

std::optional<std::uint64_t> process_memory(std::uint32_t pid) {
    // statm holds sizes in pages: total program size, then the resident set.
    std::ifstream in("/proc/" + std::to_string(pid) + "/statm");
    std::uint64_t size = 0;
    std::uint64_t resident = 0;
    if (!(in >> size >> resident))
        return std::nullopt;
    const long page = sysconf(_SC_PAGESIZE);
    if (page <= 0)
        return std::nullopt;
    return resident * static_cast<std::uint64_t>(page);
}

void give_back_free_memory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace moriv::app::platform
