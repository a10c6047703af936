#pragma once
// KataGoProcess: KataGo's analysis mode as a child process with piped standard streams,
// restarted automatically when it dies (0.2 s later, at most three times in 300 s), observed
// through a broadcast (capacity 4096) of everything it says.
//
// Thread contract: every member is safe from any thread. The state lock is taken before the
// child lock when both are needed; no operation waits on the child under the state lock.
// The child's three tasks and the restart task run on the runtime and hold only weak
// references, so dropping the last handle kills the child even while they run.
#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <asio/awaitable.hpp>

#include "moriv/engine/backend.h"
#include "moriv/engine/child.h"
#include "moriv/engine/command.h"
#include "moriv/engine/engine_log.h"
#include "moriv/runtime/broadcast.h"
#include "moriv/runtime/channel.h"
#include "moriv/runtime/runtime.h"

namespace moriv::engine {

// The readiness request id; its answer turns the status to Ready.
inline constexpr std::string_view READY_ID = "__moriv_ready__";
// The id of the version question that asks a quiet engine whether it is still there
// (`ask_alive`): its answer is a sign of life and nothing more.
inline constexpr std::string_view ALIVE_ID = "__moriv_alive__";
inline constexpr std::size_t OUTPUT_CAPACITY = 4096;
inline constexpr std::chrono::seconds RESTART_WINDOW{300};
inline constexpr std::size_t RESTART_BUDGET = 3;
// The most command bytes waiting for an engine that does not read them; past it, sends are
// refused instead of growing the program. Far above what a working engine ever leaves queued.
inline constexpr std::size_t MAX_QUEUED_COMMAND_BYTES = 64 << 20;
// The reason a stalled engine's death carries (after "engine died (...): ").
inline constexpr std::string_view STALLED_REASON = "it stopped answering";

// The live counters behind EngineStats; never reset, they run across restarts.
struct EngineCounters {
    std::atomic<std::uint64_t> stdout_bytes{0};
    std::atomic<std::uint64_t> stdout_lines{0};
    std::atomic<std::uint64_t> stdin_bytes{0};
    std::atomic<std::uint64_t> stdin_lines{0};
    std::atomic<std::uint64_t> stderr_bytes{0};
    std::atomic<std::uint64_t> stderr_lines{0};
    std::atomic<std::uint64_t> responses{0};
    std::atomic<std::uint64_t> partial_responses{0};
    std::atomic<std::uint64_t> unparsed_lines{0};
    std::atomic<std::uint64_t> gap_total_us{0};
    std::atomic<std::uint64_t> gap_count{0};
    std::atomic<std::uint64_t> visits_searched{0};
    std::atomic<std::uint64_t> last_response_us{0};  // plus one; 0 means none yet
    std::atomic<std::uint64_t> spawned_at_us{0};
    std::chrono::steady_clock::time_point created = std::chrono::steady_clock::now();

    std::uint64_t micros_since_created() const;
};

namespace process {
// Knobs for tests: the restart delay, the monotonic clock of the restart budget, the limits
// on one output line and on the queued commands, and how long a child that closed its input
// or its output may live on before it is ended.
struct Options {
    std::chrono::nanoseconds restart_delay = std::chrono::milliseconds(200);
    std::chrono::nanoseconds input_closed_grace = std::chrono::seconds(2);
    std::chrono::nanoseconds output_closed_grace = std::chrono::seconds(2);
    std::function<std::chrono::steady_clock::time_point()> clock;  // none: steady_clock::now
    std::size_t max_line_bytes = command::MAX_LINE_BYTES;
    std::size_t max_queued_bytes = MAX_QUEUED_COMMAND_BYTES;
};
}  // namespace process

class KataGoProcess final : public EngineBackend,
                            public std::enable_shared_from_this<KataGoProcess> {
public:
    ~KataGoProcess() override;

    Result<void, EngineError> send(EngineCommand command) override;
    runtime::BroadcastReceiver<EngineOutput> subscribe() override;
    EngineStatus status() const override;
    std::pair<EngineStatus, runtime::BroadcastReceiver<EngineOutput>> subscribe_with_status()
        override;
    void shutdown() override;
    EngineStats stats() const override;
    std::optional<VersionInfo> version_info() const override;
    std::optional<std::uint32_t> process_id() const override;
    std::uint32_t generation() const override;
    // The launch keys its start-up lines named unused and the query keys it warned of, over
    // every restart.
    OptionNotes option_notes() const override;

    const LaunchSpec& spec() const { return spec_; }

    // The engine has said nothing for longer than its outstanding queries' pace allows (a
    // stopped process, or a launcher that lives on holding the pipes of its dead engine): its
    // group is killed and the death takes its usual road, the restart budget deciding, with
    // STALLED_REASON in its status. Nothing when no child runs or after a shutdown.
    void end_stalled();
    // Asks the engine for its version under ALIVE_ID, as StallWatch asks a quiet one. Its
    // answer counts as a line said and keeps the version, and goes to no subscriber and not
    // into the engine log (a question every few seconds of an idle session would push the
    // start-up lines out of it).
    Result<void, EngineError> ask_alive();

    // ---- machinery (process.cpp); public for the tasks, not for callers ----
    struct ChildSlot {
        std::mutex mutex;
        std::unique_ptr<Child> child;  // taken out when reaped or killed
    };

    struct RunningChild {
        // input writer, stderr reader, stdout reader, exit watch
        std::array<runtime::TaskHandle, 4> tasks;
        runtime::Sender<std::string> commands;
        std::shared_ptr<ChildSlot> child;
        // Bytes sent to `commands` and not yet taken by the writer.
        std::shared_ptr<std::atomic<std::size_t>> queued_bytes;
        bool input_closed = false;  // the child stopped taking its input for good
        bool queue_full_logged = false;
    };

    struct ProcessState {
        std::vector<std::chrono::steady_clock::time_point> restarts;
        std::optional<VersionInfo> version;
        std::optional<RunningChild> running;
        std::optional<std::string> last_error_line;
        OptionNotes option_notes;
        // The root visits of the last answer of each query and turn still searching, so that
        // each answer adds only what was searched since.
        std::map<std::string, std::uint64_t> visits_seen;
        EngineStatus status = status::Starting{};
        std::uint32_t generation = 0;
        bool shut_down = false;
    };

    Result<void, EngineError> spawn_child();
    void spawn_child_after_delay();
    void set_status(EngineStatus s);
    void on_child_exit(const std::string& exit_text);
    void handle_stderr_line(const std::string& line);
    void handle_stdout_line(const std::string& line);
    void count_visits_searched(const Response& r);
    // A line passed the limit. On standard output the engine is broken (no real answer comes
    // near the limit, and an endless line would stall every query): it is killed, so the
    // restart policy takes over, with the reason in its status. On standard error the line
    // is only dropped.
    void handle_overlong_line(LogSource source,
                              std::size_t limit,
                              const std::shared_ptr<ChildSlot>& slot);
    // The writer found the child's input closed: sends are refused from now on. A closed
    // input is a sign of death like the end of the output, and takes the same road: the exit
    // is reaped, its code reported and the restart budget decides. A child that lives on
    // without its input past the grace is killed so that road is taken all the same.
    void on_input_closed(const std::shared_ptr<ChildSlot>& slot);
    // Runs after the grace: ends the child of `slot` if it is still the running one.
    void end_child_without_input(const std::shared_ptr<ChildSlot>& slot);
    // The output ended while the child still ran: said in the log. A child that lives on
    // without its output past the grace is killed (still in its slot, so a stop meanwhile ends
    // it too), and its death says why.
    void note_output_closed();
    void note_lived_on_without_output();
    bool shut_down() const;

private:
    friend Result<std::shared_ptr<KataGoProcess>, EngineError> start_process(
        runtime::Handle, LaunchSpec, std::shared_ptr<EngineLog>, process::Options);
    KataGoProcess(runtime::Handle rt,
                  LaunchSpec spec,
                  std::shared_ptr<EngineLog> log,
                  process::Options options);
    std::chrono::steady_clock::time_point now() const;

    runtime::Handle rt_;
    LaunchSpec spec_;
    process::Options options_;
    runtime::BroadcastSender<EngineOutput> output_;
    std::shared_ptr<EngineCounters> counters_;
    mutable std::mutex state_mutex_;
    ProcessState state_;  // guarded by state_mutex_ (taken before any ChildSlot mutex)
    std::shared_ptr<EngineLog> log_;
};

Result<std::shared_ptr<KataGoProcess>, EngineError> start_process(runtime::Handle rt,
                                                                  LaunchSpec spec,
                                                                  std::shared_ptr<EngineLog> log,
                                                                  process::Options options);

namespace process {

// Starts KataGo without a log. Fails with the error of the first start.
Result<std::shared_ptr<KataGoProcess>, EngineError> start(runtime::Handle rt,
                                                          LaunchSpec spec,
                                                          Options options = {});
// The same; every line and the start and exit notes go to `log`.
Result<std::shared_ptr<KataGoProcess>, EngineError> start_logged(runtime::Handle rt,
                                                                 LaunchSpec spec,
                                                                 std::shared_ptr<EngineLog> log,
                                                                 Options options = {});

// The start-up phase a standard error line of KataGo's moves a start to, from the phase it is
// in: its tuning lines ("Beginning GPU tuning", "Performing autotuning", "Tuning …") mean
// Tuning, its model lines ("nnModelFile0 = …", "Initializing neural net buffer …") mean
// LoadingModel unless the start is tuning already; any other line keeps the phase.
status::Phase startup_phase(std::string_view line, status::Phase now);

// Awaitable: success once the status is Ready; a failure carrying the status that made it
// give up (Failed, or Starting with the phase reached when the time ran out). The wait holds
// the engine only weakly: an engine dropped meanwhile ends it with Failed "shut down".
asio::awaitable<Result<void, EngineStatus>> wait_ready(std::shared_ptr<EngineBackend> engine,
                                                       std::chrono::steady_clock::duration timeout);
// The same for a thread outside the runtime.
Result<void, EngineStatus> wait_ready_blocking(const std::shared_ptr<EngineBackend>& engine,
                                               std::chrono::steady_clock::duration timeout);

}  // namespace process
}  // namespace moriv::engine
