#include "platform/opener.h"

#include <cerrno>
#include <cstring>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace moriv::app::platform {

Result<void, std::string> SystemOpener::open(const std::string& url) {
    std::string program = "xdg-open";
    std::string arg = url;
    std::vector<char*> argv = {program.data(), arg.data(), nullptr};
    // A pipe closed on exec tells the parent whether the exec went through.
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return fail(std::string(std::strerror(errno)));
    const pid_t pid = ::fork();
    if (pid < 0) {
        const int e = errno;
        ::close(fds[0]);
        ::close(fds[1]);
        return fail(std::string(std::strerror(e)));
    }
    if (pid == 0) {
        ::close(fds[0]);
        ::execvp(program.c_str(), argv.data());
        const int e = errno;
        [[maybe_unused]] const auto n = ::write(fds[1], &e, sizeof e);
        ::_exit(127);
    }
    ::close(fds[1]);
    int child_errno = 0;
    ssize_t got = 0;
    do {
        got = ::read(fds[0], &child_errno, sizeof child_errno);
    } while (got < 0 && errno == EINTR);
    ::close(fds[0]);
    std::thread([pid]() {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    if (got == static_cast<ssize_t>(sizeof child_errno))
        return fail(std::string(std::strerror(child_errno)));
    return {};
}

}  // namespace moriv::app::platform
