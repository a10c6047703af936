/*
 * Starts other programs with posix_spawn or posix_spawnp, passing on this process's environment.
 * Addresses end in hand_to_desktop, which checks nothing itself: open_in_browser and open_folder
 * each test the address first and pass it on unchanged. Errors come back as text made from the
 * spawn call's return value.
 */
#include <cerrno>
#include <cstring>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>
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
    // For a link such as the one own_program gives, this is the path it points to; for a plain
    // file read_symlink fails and the path itself becomes argv[0].
    std::string name = std::filesystem::read_symlink(program, ec).string();
    if (ec || name.empty())
        name = program.string();
    std::vector<std::string> copy = args;
    // These pointers reach into `name` and `copy`, so neither may change before the spawn.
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

bool safe_web_address(std::string_view url) {
    if (url.starts_with("https://") && url.size() > 8)
        return url.find_first_of(" \t\r\n") == std::string_view::npos;
    constexpr std::string_view HTTP = "http://";
    if (!url.starts_with(HTTP))
        return false;
    std::string_view host = url.substr(HTTP.size());
    host = host.substr(0, host.find_first_of("/?#"));
    if (host.find('@') != std::string_view::npos)
        return false;
    // Tested before the cut at the first colon, which would leave only "[" of "[::1]:8080". The
    // bracketed host has 5 characters, so host[5] must start a port.
    if (host.starts_with("[::1]"))
        return host.size() == 5 || host[5] == ':';
    host = host.substr(0, host.find(':'));
    return host == "localhost" || host == "127.0.0.1";
}

Result<void, std::string> hand_to_desktop(const std::string& url) {
    std::string program = "xdg-open";
    std::string arg = url;
    char* argv[] = {program.data(), arg.data(), nullptr};
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (rc != 0)
        return fail(std::string(std::strerror(rc)));
    // The opener ends soon; waiting for it on a thread of its own leaves no zombie behind.
    std::thread([pid]() {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return {};
}

Result<void, std::string> open_in_browser(const std::string& url) {
    if (!safe_web_address(url))
        return fail(std::string("not an https address"));
    return hand_to_desktop(url);
}

Result<void, std::string> open_folder(const std::string& url) {
    if (!url.starts_with("file://"))
        return fail(std::string("not a file address"));
    return hand_to_desktop(url);
}

}  // namespace moriv::app::platform::spawn
