#pragma once
// Pausing and resuming a training contribution run without ending it: every thread of the
// child is stopped (SIGSTOP) and later continued (SIGCONT). The system counts nothing here:
// one resume undoes any number of pauses.
//
// Safe on any thread.
#include <cstdint>
#include <optional>

namespace moriv::engine::contribute {

// What the pause needs of a run: its child's process id while it runs.
class RunHandle {
public:
    virtual ~RunHandle() = default;
    virtual std::optional<std::uint32_t> child_pid() const = 0;
    virtual bool child_exited() const = 0;
};

namespace process {
// Failures are logged as warnings, never returned.
void signal(const RunHandle& run, bool resume);

inline void pause(const RunHandle& run) {
    signal(run, false);
}

inline void resume(const RunHandle& run) {
    signal(run, true);
}
}  // namespace process

}  // namespace moriv::engine::contribute
