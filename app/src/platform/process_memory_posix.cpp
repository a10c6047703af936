#include <filesystem>
#include <fstream>
#include <sstream>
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

namespace {

// The process group of a process, from the fifth field of its stat line (after the name,
// which may hold spaces and parentheses of its own).
std::optional<long> group_of(const std::string& pid) {
    std::ifstream in("/proc/" + pid + "/stat");
    std::string line;
    if (!std::getline(in, line))
        return std::nullopt;
    const std::size_t close = line.rfind(')');
    if (close == std::string::npos)
        return std::nullopt;
    std::istringstream rest(line.substr(close + 1));
    char state = 0;
    long parent = 0;
    long group = 0;
    if (!(rest >> state >> parent >> group))
        return std::nullopt;
    return group;
}

}  // namespace

std::optional<std::uint64_t> process_group_memory(std::uint32_t leader) {
    auto total = process_memory(leader);
    if (!total)
        return std::nullopt;
    std::error_code ec;
    std::filesystem::directory_iterator it("/proc", ec);
    if (ec)
        return total;
    const std::string own = std::to_string(leader);
    // The watch that ends the group with this program is a copy of this program kept in the
    // group: its pages are this program's, not the engine's.
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    for (const auto& entry : it) {
        const std::string name = entry.path().filename().string();
        if (name.empty() || name == own ||
            name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        if (group_of(name) != std::optional<long>(static_cast<long>(leader)))
            continue;
        std::error_code exe_ec;
        if (!self.empty() && std::filesystem::read_symlink(entry.path() / "exe", exe_ec) == self &&
            !exe_ec)
            continue;
        // A member that ended meanwhile adds nothing.
        if (auto member = process_memory(static_cast<std::uint32_t>(std::stoul(name))))
            *total += *member;
    }
    return total;
}

void give_back_free_memory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace moriv::app::platform
