#pragma once
// Child processes with piped standard streams (fork and exec on POSIX): start, kill, wait,
// pause and resume. SIGPIPE is ignored process-wide once a child has been started, so a
// write to a dead child's pipe fails with EPIPE instead of ending the program. A child never
// outlives the program: it gets SIGKILL when its parent dies, however that happens.
//
// Thread contract: the kill at the parent's death comes when the thread that called `spawn`
// ends (the system ties it to that thread), so spawn from a thread that lives as long as the
// child should: the runtime's workers and blocking pool do. A Child is owned by one holder at a
// time (the engine keeps it behind its own mutex); `kill`, `signal` and `try_wait` may be called
// from any thread while `wait` blocks another, because they only use the process id until it has
// been reaped.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <sys/types.h>

#include "moriv/base/result.h"
#include "moriv/engine/command.h"

namespace moriv::engine {

// How a child ended.
struct ExitStatus {
    // Exit code for a normal exit; none when a signal ended it.
    std::optional<int> code;
    int signal = 0;
    bool operator==(const ExitStatus&) const = default;
};

// "exit code: 3", or "signal: 9 (SIGKILL)".
std::string display(const ExitStatus& s);

class Child {
public:
    // Starts the launch's program with new pipes for its three standard streams; the ends kept
    // here are close-on-exec, so later children do not inherit them. Fails with the system's
    // error text.
    static Result<std::unique_ptr<Child>, std::string> spawn(const LaunchSpec& spec);
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    std::uint32_t id() const { return static_cast<std::uint32_t>(pid_); }

    // Takes the parent's end of a pipe (each exactly once; -1 afterwards). The taker closes it.
    int take_stdin();
    int take_stdout();
    int take_stderr();

    // Forced termination (SIGKILL) of the child's process group: the child and what it started
    // (a launcher script's KataGo). Killing a child that already exited is not an error. The
    // kill reaps the child when it is gone at once; `wait` then reports how it ended.
    void kill();
    // Sends a signal (SIGSTOP, SIGCONT, ...). Returns the errno on failure, 0 on success.
    int send_signal(int sig);
    // Blocks until the child exits and reaps it, or reports what a kill reaped. Fails with the
    // system's error text. Whatever the child left running in its process group is ended as it
    // is reaped (here, in try_wait and at destruction), however the child itself ended.
    Result<ExitStatus, std::string> wait();
    // The exit status when the child has exited (and reaps it); none while it runs.
    std::optional<ExitStatus> try_wait();

    // Whether the child has exited (or was reaped); an exited child is left for `wait`, so
    // its exit status is still there to be read.
    bool exited() const;

    bool reaped() const { return reaped_; }

private:
    Child() = default;
    // SIGKILL to the child's process group; only while the child is not reaped.
    void end_group() const;
    // Exited and left as a zombie for its reaping.
    bool exited_unreaped() const;
    pid_t pid_ = -1;
    int stdin_ = -1;
    int stdout_ = -1;
    int stderr_ = -1;
    bool reaped_ = false;
    std::optional<ExitStatus> killed_status_;
};

}  // namespace moriv::engine
