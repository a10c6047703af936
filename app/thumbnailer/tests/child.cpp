// The child runner and folders of the thumbnailer's tests.
#include "child.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Starts a program with a chosen environment, collects its stderr through a pipe and reaps it, and
// gives the tests temporary folders and whole-file reads and writes. The end of the pipe serves as
// the sign that the child is done, so the exit status is collected only after reading stops. The
// child's environment is built from this process's `environ`, then changed by the caller's
// additions.
extern char** environ;

namespace moriv::thumbnailer::testing {

ChildResult run_child(const std::vector<std::string>& argv,
                      const std::vector<std::string>& env,
                      int deadline_ms) {
    ChildResult result;
    int pipe_fds[2];
    // Close-on-exec keeps both pipe ends out of the new program; the copy made on descriptor 2
    // does not carry the flag and stays open as its stderr.
    if (::pipe2(pipe_fds, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], 2);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);

    std::vector<std::string> env_strings;
    for (char** e = environ; *e != nullptr; ++e)
        env_strings.emplace_back(*e);
    for (const std::string& add : env) {
        // The key keeps its `=`, so adding `TMPDIR=/x` replaces `TMPDIR=` but leaves a variable
        // such as `TMPDIR2=` alone. Additions must have the form NAME=VALUE.
        const std::string key = add.substr(0, add.find('=') + 1);
        std::erase_if(env_strings, [&](const std::string& s) { return s.rfind(key, 0) == 0; });
        env_strings.push_back(add);
    }
    // These pointers lead into `env_strings`, which must not change from here until the spawn.
    std::vector<char*> envp;
    for (std::string& s : env_strings)
        envp.push_back(s.data());
    envp.push_back(nullptr);
    std::vector<std::string> args = argv;
    std::vector<char*> argp;
    for (std::string& s : args)
        argp.push_back(s.data());
    argp.push_back(nullptr);

    pid_t pid = 0;
    const int rc = posix_spawn(&pid, argp[0], &actions, nullptr, argp.data(), envp.data());
    // The parent's write end is closed next, whether or not the spawn worked: while it stayed
    // open, the pipe would never report its end.
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe_fds[1]);
    if (rc != 0) {
        ::close(pipe_fds[0]);
        throw std::runtime_error("spawn " + argv[0]);
    }

    // The pipe closes when the child ends: read it until then, or until the deadline.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(deadline_ms);
    while (true) {
        // Recomputed on each turn, so neither output nor an interrupting signal extends the
        // deadline.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              deadline - std::chrono::steady_clock::now())
                              .count();
        if (left <= 0) {
            result.hung = true;
            break;
        }
        pollfd p{pipe_fds[0], POLLIN, 0};
        const int ready = ::poll(&p, 1, static_cast<int>(left));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0) {
            result.hung = true;
            break;
        }
        char buf[4096];
        const ssize_t n = ::read(pipe_fds[0], buf, sizeof buf);
        if (n <= 0)
            break;
        result.err.append(buf, static_cast<std::size_t>(n));
    }
    ::close(pipe_fds[0]);
    // The kill must precede the wait, which has no deadline of its own and would otherwise last as
    // long as the hung child.
    if (result.hung)
        ::kill(pid, SIGKILL);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!result.hung && WIFEXITED(status))
        result.exit_code = WEXITSTATUS(status);
    return result;
}

TempDir::TempDir() {
    const char* base = std::getenv("TMPDIR");
    // mkdtemp replaces the six X characters in place, so after the call this string is the
    // folder's real path.
    std::string pattern = std::string(base != nullptr ? base : "/tmp") + "/thumbnailer-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("mkdtemp");
    path_ = pattern;
}

TempDir::~TempDir() {
    // The error code overload reports a failed removal here instead of throwing out of the
    // destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::string data_file(const std::string& name) {
    return std::string(MORIV_TEST_DATA_DIR) + "/" + name;
}

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void write_file(const std::string& path, const std::string& bytes) {
    // Replaces what the file held. The stream closes on return, so a child started afterwards
    // reads the bytes from the file, not from a buffer here.
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

}  // namespace moriv::thumbnailer::testing
