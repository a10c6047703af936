#include <cerrno>
#include <cstring>

#include <spawn.h>
#include <unistd.h>

#include "platform/spawn.h"

extern char** environ;

namespace moriv::app::platform::spawn {

std::filesystem::path own_program() {
    // The link, not its target: it still names this program after the file was replaced.
    return "/proc/self/exe";
}

Result<void, std::string> start_detached(const std::filesystem::path& program,
                                         const std::vector<std::string>& args) {
    std::error_code ec;
    std::string name = std::filesystem::read_symlink(program, ec).string();
    if (ec || name.empty())
        name = program.string();
    std::vector<std::string> copy = args;
    std::vector<char*> argv;
    argv.reserve(copy.size() + 2);
    argv.push_back(name.data());
    for (auto& a : copy)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    // A new session of its own: the new copy must not go down with this one's terminal or
    // process group.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, program.c_str(), nullptr, &attr, argv.data(), environ);
    posix_spawnattr_destroy(&attr);
    if (rc != 0)
        return fail(std::string(std::strerror(rc)));
    return {};
}

}  // namespace moriv::app::platform::spawn
