#pragma once
// Child processes with piped standard streams (fork and exec on POSIX): start, kill, wait,
// pause and resume. SIGPIPE is ignored process-wide once a child has been started, so a
// write to a dead child's pipe fails with EPIPE instead of ending the program. A child never
// outlives the program, nor does anything it started: the child leads a process group of its
// own, gets SIGKILL when its parent dies, and a small watch process in its group (a forked copy
// of this program that holds nothing else) kills the whole group when the program ends however
// it ends (a kill, a crash) or drops the Child. Dropping a Child ends its group.
//
// Thread contract: the kill at the parent's death comes when the thread that called `spawn`
// ends (the system ties it to that thread), so spawn from a thread that lives as long as the
// child should: the runtime's workers and blocking pool do. A Child is owned by one holder at a
// time (the engine keeps it behind its own mutex); `kill`, `signal` and `try_wait` may be called
// from any thread while `wait` blocks another, because they only use the process id until it has
// been reaped.
#include <chrono>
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
    // A descriptor that turns readable when the child ends (a pidfd), taken once; -1 when the
    // system has none. The taker closes it.
    int take_exit_fd();

    // When the child has ended but is not yet reaped, ends what it left in its group (a
    // launcher's helper holding the output open), so that the output's end follows the
    // child's own. Nothing while the child runs or once it is reaped.
    void end_leftovers();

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
    // `wait` with a bound: the exit status once the child has ended within `limit`, none when
    // it still runs then (it is left unreaped; dropping the Child collects it without
    // blocking). For a child just killed: one stuck in the system must not hold the caller.
    std::optional<ExitStatus> wait_for(std::chrono::milliseconds limit);

    // Whether the child has exited (or was reaped); an exited child is left for `wait`, so
    // its exit status is still there to be read.
    bool exited() const;

    bool reaped() const { return reaped_; }

private:
    Child() = default;
    // SIGKILL to the child's process group; only while the child is not reaped.
    void end_group() const;
    // Closes the lifeline and reaps the watch (which the group's end ended, or which ends the
    // group now).
    void reap_watch();
    // Exited and left as a zombie for its reaping.
    bool exited_unreaped() const;
    pid_t pid_ = -1;
    int stdin_ = -1;
    int stdout_ = -1;
    int stderr_ = -1;
    int exit_fd_ = -1;
    pid_t watch_ = -1;   // the watch process of the group
    int lifeline_ = -1;  // its close makes the watch end the group
    bool reaped_ = false;
    std::optional<ExitStatus> killed_status_;
};

}  // namespace moriv::engine
