#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "moriv/engine/child.h"

extern char** environ;

namespace moriv::engine {
namespace {

void ignore_sigpipe_once() {
    static std::once_flag once;  // process-wide signal disposition, set once
    std::call_once(once, [] { ::signal(SIGPIPE, SIG_IGN); });
}

std::string errno_text(int e) {
    return std::strerror(e);
}

struct Pipe {
    int read = -1;
    int write = -1;

    ~Pipe() {
        if (read >= 0)
            ::close(read);
        if (write >= 0)
            ::close(write);
    }
};

int open_pipe(Pipe& p) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return errno;
    p.read = fds[0];
    p.write = fds[1];
    return 0;
}

// The environment of the child: ours, with the launch's own pairs added (a later pair wins).
std::vector<std::string> child_environment(const LaunchSpec& spec) {
    std::map<std::string, std::string> overrides;
    for (const auto& [k, v] : spec.envs)
        overrides[k] = v;
    std::vector<std::string> out;
    for (char** e = environ; e && *e; ++e) {
        std::string_view entry(*e);
        auto eq = entry.find('=');
        std::string name(entry.substr(0, eq));
        if (overrides.count(name))
            continue;
        out.emplace_back(entry);
    }
    for (const auto& [k, v] : overrides)
        out.push_back(k + "=" + v);
    return out;
}

// The file a program name runs, searched on our PATH when the name has no slash (as
// execvp would, but only in absolute folders); the search is done before the fork, where
// allocating is allowed.
std::string resolve_program(const std::string& program) {
    if (program.empty() || program.find('/') != std::string::npos)
        return program;
    const char* from_env = ::getenv("PATH");
    const std::string path = from_env != nullptr ? from_env : "/usr/local/bin:/usr/bin:/bin";
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find(':', start);
        if (end == std::string::npos)
            end = path.size();
        std::string dir = path.substr(start, end - start);
        start = end + 1;
        // An empty or relative part names whatever folder we were started from: a program
        // planted there must not run in place of the one meant.
        if (dir.empty() || dir.front() != '/')
            continue;
        std::string candidate = dir + "/" + program;
        if (::access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    // Not the bare name: exec would take it as a file in the working folder. An empty path
    // fails with ENOENT, reported as the spawn's error.
    return {};
}

// What the forked child does before exec: only async-signal-safe calls, since the parent has
// other threads whose locks the child may have copied held. On failure the errno goes to
// `report` and the child ends.
[[noreturn]] void exec_child(pid_t parent,
                             int in,
                             int out,
                             int err,
                             int report,
                             const char* path,
                             char* const* argv,
                             char* const* envp) {
    // The engine must not outlive the program: killed, crashed or ended, its death ends the
    // child too. The parent may already be gone by the time the request is in place.
    if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != parent)
        ::_exit(127);
    // A process group of its own, so that ending the engine ends what it started too (a
    // user's launcher script and its KataGo): the death signal above reaches only this child.
    ::setpgid(0, 0);
    // dup2 clears close-on-exec on the child's copies; the originals close at exec.
    if (::dup2(in, STDIN_FILENO) < 0 || ::dup2(out, STDOUT_FILENO) < 0 ||
        ::dup2(err, STDERR_FILENO) < 0) {
        const int e = errno;
        (void)!::write(report, &e, sizeof e);
        ::_exit(127);
    }

    // We ignore SIGPIPE, and an ignored signal stays ignored across exec: give the child the
    // default back, and an empty signal mask.
    struct sigaction dfl {};

    dfl.sa_handler = SIG_DFL;
    ::sigemptyset(&dfl.sa_mask);
    ::sigaction(SIGPIPE, &dfl, nullptr);
    sigset_t empty;
    ::sigemptyset(&empty);
    ::sigprocmask(SIG_SETMASK, &empty, nullptr);
    ::execve(path, argv, envp);
    const int e = errno;
    (void)!::write(report, &e, sizeof e);
    ::_exit(127);
}

// The watch that ends the engine's group when this program ends, however it ends: a kill the
// program cannot see (SIGKILL, a crash) would otherwise end only the group's leader (its death
// signal) and leave what a launcher started running. It runs in a forked copy of this process,
// so only async-signal-safe calls: it joins the group (which keeps the group's id taken while it
// lives, so the kill below can reach no other group), keeps only the read end of `lifeline`,
// whose write end this program alone holds, and waits for that end to close. The close comes
// when the program dies or drops the child; then the whole group, the watch itself included,
// is killed. The program reaps it when it reaps the child.
[[noreturn]] void watch_group(pid_t group, int lifeline) {
    if (::setpgid(0, group) != 0)
        ::_exit(0);  // the group is gone already: nothing to watch
    constexpr int KEPT = 3;
    if (lifeline != KEPT && ::dup2(lifeline, KEPT) < 0)
        ::_exit(0);
    // Our copies of other children's pipes would keep their input open, and of our own
    // standard streams a reader waiting for their end.
    if (::close_range(KEPT + 1, ~0U, 0) != 0) {
        // A kernel without close_range: the usual range, one by one.
        for (int fd = KEPT + 1; fd < 65536; ++fd)
            ::close(fd);
    }
    const int null = ::open("/dev/null", O_RDWR);
    if (null >= 0) {
        for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
            ::dup2(null, fd);
        if (null > STDERR_FILENO && null != KEPT)
            ::close(null);
    }

    // None of the program's handlers runs here, and no signal waits masked.
    struct sigaction dfl {};

    dfl.sa_handler = SIG_DFL;
    ::sigemptyset(&dfl.sa_mask);
    for (int sig = 1; sig < NSIG; ++sig) {
        if (sig != SIGKILL && sig != SIGSTOP)
            ::sigaction(sig, &dfl, nullptr);
    }
    sigset_t empty;
    ::sigemptyset(&empty);
    ::sigprocmask(SIG_SETMASK, &empty, nullptr);
    char byte = 0;
    for (;;) {
        const ssize_t got = ::read(KEPT, &byte, 1);
        if (got == 0 || (got < 0 && errno != EINTR))
            break;
    }
    ::kill(-group, SIGKILL);
    ::_exit(0);
}

// Starts the watch of `group` as a child of ours; its id and the write end of its lifeline, or
// none when it could not start (the engine then runs without it, as before).
std::optional<std::pair<pid_t, int>> start_watch(pid_t group) {
    int line[2];
    if (::pipe2(line, O_CLOEXEC) != 0)
        return std::nullopt;
    const pid_t watch = ::fork();
    if (watch == 0)
        watch_group(group, line[0]);
    ::close(line[0]);
    if (watch < 0) {
        ::close(line[1]);
        return std::nullopt;
    }
    return std::pair{watch, line[1]};
}

}  // namespace

std::string display(const ExitStatus& s) {
    if (s.code)
        return "exit code: " + std::to_string(*s.code);
    const char* name = sigabbrev_np(s.signal);
    std::string text = "signal: " + std::to_string(s.signal);
    if (name)
        text += std::string(" (SIG") + name + ")";
    return text;
}

Result<std::unique_ptr<Child>, std::string> Child::spawn(const LaunchSpec& spec) {
    ignore_sigpipe_once();
    Pipe in, out, err;
    if (int e = open_pipe(in))
        return fail(errno_text(e));
    if (int e = open_pipe(out))
        return fail(errno_text(e));
    if (int e = open_pipe(err))
        return fail(errno_text(e));

    std::vector<std::string> args;
    args.push_back(spec.program);
    args.insert(args.end(), spec.args.begin(), spec.args.end());
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    auto env = child_environment(spec);
    std::vector<char*> envp;
    envp.reserve(env.size() + 1);
    for (auto& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    const std::string path = resolve_program(spec.program);

    // The child reports a failed exec through this pipe; a successful exec closes it empty.
    Pipe report;
    if (int e = open_pipe(report))
        return fail(errno_text(e));
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid < 0)
        return fail(errno_text(errno));
    if (pid == 0)
        exec_child(parent, in.read, out.write, err.write, report.write, path.c_str(), argv.data(),
                   envp.data());
    // Also from this side, so the group exists before anything signals it; fails harmlessly
    // when the child has exec'd or set it already.
    ::setpgid(pid, pid);
    ::close(std::exchange(report.write, -1));
    int exec_error = 0;
    ssize_t got = 0;
    do {
        got = ::read(report.read, &exec_error, sizeof exec_error);
    } while (got < 0 && errno == EINTR);
    if (got > 0) {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        return fail(errno_text(exec_error));
    }

    std::unique_ptr<Child> child(new Child());
    child->pid_ = pid;
    child->exit_fd_ = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
    if (const auto watch = start_watch(pid)) {
        child->watch_ = watch->first;
        child->lifeline_ = watch->second;
    }
    child->stdin_ = std::exchange(in.write, -1);
    child->stdout_ = std::exchange(out.read, -1);
    child->stderr_ = std::exchange(err.read, -1);
    return child;
}

Child::~Child() {
    for (int fd : {stdin_, stdout_, stderr_, exit_fd_}) {
        if (fd >= 0)
            ::close(fd);
    }
    // A child that was never waited for is reaped by whoever waits next; a killed or exited
    // child left unreaped would stay a zombie, so collect it if it has already ended.
    const bool watched = watch_ > 0;
    if (!reaped_ && pid_ > 0 && exited_unreaped()) {
        end_group();
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) == pid_)
            reaped_ = true;
    }
    // Its watch ends the group, whatever is left of it, as the lifeline closes.
    reap_watch();
    if (watched && !reaped_ && pid_ > 0) {
        // The child goes with its group: collect it if it is gone already. It is never waited
        // for here, since a process stuck in the system (a driver's call) may take its time to
        // die, and the program's exit must not wait on it.
        ::kill(pid_, SIGKILL);
        int status = 0;
        for (int i = 0; i < 100; ++i) {
            const pid_t r = ::waitpid(pid_, &status, WNOHANG);
            if (r == pid_ || (r < 0 && errno != EINTR))
                break;
            ::usleep(1000);
        }
    }
}

void Child::reap_watch() {
    if (lifeline_ >= 0)
        ::close(std::exchange(lifeline_, -1));
    if (watch_ <= 0)
        return;
    // Killed with the group, or ending the group as its lifeline closed: it ends at once.
    int status = 0;
    while (::waitpid(watch_, &status, 0) < 0 && errno == EINTR) {
    }
    watch_ = -1;
}

void Child::end_group() const {
    // Called only while the child is unreaped (running or a zombie): its id, and so its group's,
    // cannot have been given to another process yet.
    ::kill(-pid_, SIGKILL);
}

int Child::take_stdin() {
    return std::exchange(stdin_, -1);
}

int Child::take_stdout() {
    return std::exchange(stdout_, -1);
}

int Child::take_stderr() {
    return std::exchange(stderr_, -1);
}

int Child::take_exit_fd() {
    return std::exchange(exit_fd_, -1);
}

void Child::end_leftovers() {
    if (!reaped_ && pid_ > 0 && exited_unreaped())
        end_group();
}

namespace {
ExitStatus decode(int status) {
    ExitStatus s;
    if (WIFEXITED(status))
        s.code = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        s.signal = WTERMSIG(status);
    return s;
}
}  // namespace

void Child::kill() {
    if (reaped_ || pid_ <= 0)
        return;
    // The whole group: the child and whatever it started that is still in it.
    ::kill(-pid_, SIGKILL);
    ::kill(pid_, SIGKILL);
    // Reap it right away when it is gone, so no zombie outlives the kill.
    int status = 0;
    for (int i = 0; i < 100; ++i) {
        pid_t r = ::waitpid(pid_, &status, WNOHANG);
        if (r == pid_ || (r < 0 && errno != EINTR)) {
            reaped_ = true;
            if (r == pid_)
                killed_status_ = decode(status);  // what a later `wait` reports
            reap_watch();
            return;
        }
        ::usleep(1000);
    }
}

int Child::send_signal(int sig) {
    if (reaped_ || pid_ <= 0)
        return ESRCH;
    if (::kill(pid_, sig) != 0)
        return errno;
    return 0;
}

Result<ExitStatus, std::string> Child::wait() {
    if (reaped_ && killed_status_)
        return *killed_status_;
    if (reaped_)
        return fail(std::string("already reaped"));
    // Seen exited but not yet reaped, so that what it left running in its group (a launcher's
    // helper in the background) is ended before the group's id can be given away.
    siginfo_t info{};
    while (::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOWAIT) != 0) {
        if (errno != EINTR)
            return fail(errno_text(errno));
    }
    end_group();
    int status = 0;
    for (;;) {
        pid_t r = ::waitpid(pid_, &status, 0);
        if (r == pid_)
            break;
        if (r < 0 && errno == EINTR)
            continue;
        return fail(errno_text(errno));
    }
    reaped_ = true;
    reap_watch();
    return decode(status);
}

bool Child::exited_unreaped() const {
    siginfo_t info{};
    for (;;) {
        if (::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) == 0)
            return info.si_pid != 0;
        if (errno != EINTR)
            return false;
    }
}

bool Child::exited() const {
    if (reaped_ || pid_ <= 0)
        return true;
    siginfo_t info{};
    for (;;) {
        if (::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) == 0)
            return info.si_pid != 0;
        if (errno != EINTR)
            return true;  // not our child any more
    }
}

std::optional<ExitStatus> Child::try_wait() {
    if (reaped_ || !exited_unreaped())
        return std::nullopt;
    end_group();
    int status = 0;
    pid_t r = ::waitpid(pid_, &status, WNOHANG);
    if (r != pid_)
        return std::nullopt;
    reaped_ = true;
    reap_watch();
    return decode(status);
}

}  // namespace moriv::engine

namespace moriv::engine {

std::optional<ExitStatus> Child::wait_for(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        if (exited()) {
            auto status = wait();  // it has ended: the wait returns at once
            return status ? std::optional(*status) : std::nullopt;
        }
        if (std::chrono::steady_clock::now() >= deadline)
            return std::nullopt;
        ::usleep(1000);
    }
}

}  // namespace moriv::engine
