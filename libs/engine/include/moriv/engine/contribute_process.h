#pragma once
// KataGo's contribute mode as a child process: its two output streams read line by line and
// classified, the lines copied into the run's log (move records excepted), the last failure
// either stream printed remembered, and everything reported as events on one channel, the
// exit always last and exactly once. The run is steered through its RunControl: stop (resume,
// "forcequit" on standard input, a kill once the grace time has passed), kill, pause and
// resume (the whole process stopped and continued), and its process number.
//
// Signals go through a pidfd, never through the process number: once the child has been
// reaped its number may belong to an unrelated process, and a pidfd can only ever reach the
// child it was opened for.
//
// Thread contract: spawn from a thread of the background runtime (the child's death signal
// is tied to the spawning thread, and the runtime's threads live as long as the run). Per
// run, four tasks run on the runtime: the input writer, a reader per output stream and the
// supervisor, plus one timer per stop. RunControl's operations may be called from any thread
// and never wait: pause and resume make one system call, the others queue a message or start
// the timer. The only lock is the refusal slot's, held briefly by a reader storing a failure
// and by the supervisor taking it. Dropping the RunControl ends the run: the child is killed
// once no kill request can come any more.
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "moriv/base/result.h"
#include "moriv/engine/command.h"
#include "moriv/engine/contribute_line.h"
#include "moriv/engine/engine_log.h"
#include "moriv/runtime/channel.h"
#include "moriv/runtime/runtime.h"

namespace moriv::engine::contribute {

namespace event {
struct Line {
    ContributeLine line;
    bool operator==(const Line&) const = default;
};

// The run's end: the last failure read from either stream, and the exit code (1 after a kill
// of ours, none when another signal ended the child or waiting for it failed).
struct Exited {
    std::optional<TrainingFailure> refusal;
    std::optional<std::int32_t> exit_code;
    bool operator==(const Exited&) const = default;
};
}  // namespace event

using ContributeEvent = std::variant<event::Line, event::Exited>;

// How long a stopped run may take to end before it is killed.
inline constexpr std::chrono::seconds STOP_GRACE{30};

// The one text a run's standard input is ever sent.
inline constexpr std::string_view FORCEQUIT = "forcequit\n";

class RunControl {
public:
    virtual ~RunControl() = default;
    // Resumes the child, asks it to stop ("forcequit") and kills it when it has not ended
    // after the grace time. Any number of times.
    virtual void stop() = 0;
    // Kills the child now.
    virtual void kill() = 0;
    // Stops and continues every thread of the child; nothing once it has exited. A failure is
    // logged as a warning, never returned.
    virtual void pause() = 0;
    virtual void resume() = 0;
    virtual std::optional<std::uint32_t> pid() const = 0;
};

// A started run: its control and the receiving end of its events.
struct SpawnedRun {
    std::unique_ptr<RunControl> control;
    runtime::Receiver<ContributeEvent> events;
};

// Starts contribute runs; the controller holds one and knows nothing of how children are made.
class ContributeLauncher {
public:
    virtual ~ContributeLauncher() = default;
    // Fails with the system's text when the child cannot be started (nothing is started then).
    virtual Result<SpawnedRun, std::string> spawn(const runtime::Handle& rt,
                                                  const LaunchSpec& command,
                                                  std::shared_ptr<EngineLog> log) = 0;
};

// The launcher of real children, with the 30-second grace (or a shorter one for tests).
class ProcessLauncher final : public ContributeLauncher {
public:
    explicit ProcessLauncher(std::chrono::nanoseconds grace = STOP_GRACE) : grace_(grace) {}

    std::chrono::nanoseconds grace() const { return grace_; }

    Result<SpawnedRun, std::string> spawn(const runtime::Handle& rt,
                                          const LaunchSpec& command,
                                          std::shared_ptr<EngineLog> log) override;

private:
    std::chrono::nanoseconds grace_;
};

namespace process {

// Starts the child with its three streams piped and its four tasks on `rt`. The log, when
// given, gets "started: " and the command line, every line but the move records, and
// "exited: Some(code)" or "exited: None".
Result<SpawnedRun, std::string> spawn(const runtime::Handle& rt,
                                      const LaunchSpec& command,
                                      const std::shared_ptr<EngineLog>& log,
                                      std::chrono::nanoseconds grace);

}  // namespace process
}  // namespace moriv::engine::contribute
