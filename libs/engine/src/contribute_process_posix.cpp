#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <string>

#include <asio/experimental/awaitable_operators.hpp>
#include <asio/posix/stream_descriptor.hpp>
#include <asio/redirect_error.hpp>
#include <asio/write.hpp>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>
// glibc 2.36 declares the pidfd calls without C linkage for C++.
extern "C" {
#include <sys/pidfd.h>
}

#include "moriv/base/log.h"
#include "moriv/engine/child.h"
#include "moriv/engine/contribute_process.h"

namespace moriv::engine::contribute {
namespace {

constexpr std::string_view CONTRIBUTE_LOG_TARGET = "moriv_engine::contribute::process";
// How long a killed run may take to be gone before it is left to the system.
constexpr std::chrono::milliseconds KILLED_WAIT{2000};

struct KillRequest {};

// What the control, the readers and the supervisor share of one run.
struct RunShared {
    std::optional<std::uint32_t> pid;
    int pidfd = -1;
    std::atomic<bool> exited{false};
    // A kill was asked for: a later stop sends no "forcequit", which the child could act on
    // (and exit cleanly) before the kill reaches it.
    std::atomic<bool> kill_requested{false};
    std::mutex refusal_lock;
    std::optional<TrainingFailure> refusal;  // guarded by refusal_lock

    ~RunShared() {
        if (pidfd >= 0)
            ::close(pidfd);
    }

    // 0 or the errno.
    int send(int sig) const { return ::pidfd_send_signal(pidfd, sig, nullptr, 0) == 0 ? 0 : errno; }
};

// Pauses or resumes the child; nothing once it has exited (or when there is no process).
void suspend_or_resume(const RunShared& run, bool resume) {
    if (!run.pid || run.pidfd < 0 || run.exited.load())
        return;
    if (const int e = run.send(resume ? SIGCONT : SIGSTOP)) {
        log::warn(CONTRIBUTE_LOG_TARGET, "signalling katago contribute (" +
                                             std::to_string(*run.pid) + "): " + std::strerror(e));
    }
}

// Kills the child when the supervisor's frame goes before the child was reaped (the runtime
// shutting down mid-run), so KataGo never outlives the program's interest in it.
struct ChildGuard {
    std::unique_ptr<Child> child;
    std::shared_ptr<RunShared> run;

    ChildGuard(std::unique_ptr<Child> c, std::shared_ptr<RunShared> r)
        : child(std::move(c)), run(std::move(r)) {}

    ChildGuard(ChildGuard&&) noexcept = default;
    ChildGuard& operator=(ChildGuard&&) = delete;

    ~ChildGuard() {
        if (child && !child->reaped()) {
            run->exited.store(true);
            if (run->pidfd < 0 || run->send(SIGKILL) != 0)
                child->kill();
            // Killed, it goes at once; one stuck in the system is left to it, not waited for.
            (void)child->wait_for(KILLED_WAIT);
        }
    }
};

asio::awaitable<void> write_input(int fd, runtime::Receiver<std::string> texts) {
    asio::posix::stream_descriptor pipe(co_await asio::this_coro::executor, fd);
    for (;;) {
        auto text = co_await texts.recv();
        if (!text)
            co_return;
        std::error_code ec;
        const std::size_t n = co_await asio::async_write(
            pipe, asio::buffer(*text), asio::redirect_error(asio::use_awaitable, ec));
        if (ec || n != text->size())
            co_return;  // closing the pipe; later texts are dropped with the receiver
    }
}

asio::awaitable<void> read_output(int fd,
                                  LogSource source,
                                  std::shared_ptr<EngineLog> log,
                                  std::shared_ptr<RunShared> run,
                                  runtime::Sender<ContributeEvent> events) {
    command::LineReader reader(co_await asio::this_coro::executor, fd);
    for (;;) {
        auto item = co_await reader.next();
        if (!item)
            co_return;
        const auto* text = std::get_if<std::string>(&*item);
        if (text == nullptr) {
            if (log)
                log->push(LogSource::App, "a line longer than " +
                                              std::to_string(command::MAX_LINE_BYTES) +
                                              " bytes was dropped");
            continue;
        }
        ContributeLine parsed = line::parse(*text);
        if (log && !std::holds_alternative<line::MoveRecord>(parsed))
            log->push(source, *text);
        if (const auto* failed = std::get_if<line::Failure>(&parsed)) {
            std::lock_guard lock(run->refusal_lock);
            run->refusal = failed->failure;
        }
        events.send(event::Line{std::move(parsed)});
    }
}

asio::awaitable<void> wait_for_exit(asio::posix::stream_descriptor& pidfd) {
    std::error_code ec;
    co_await pidfd.async_wait(asio::posix::descriptor_base::wait_read,
                              asio::redirect_error(asio::use_awaitable, ec));
}

asio::awaitable<void> supervise(ChildGuard guard,
                                int exit_fd,
                                runtime::Receiver<KillRequest> kills,
                                runtime::TaskHandle out_reader,
                                runtime::TaskHandle err_reader,
                                std::shared_ptr<EngineLog> log,
                                runtime::Sender<ContributeEvent> events) {
    using namespace asio::experimental::awaitable_operators;
    asio::posix::stream_descriptor pidfd(co_await asio::this_coro::executor, exit_fd);
    bool killed = false;
    {
        // The child's end, or a kill request (also the last sender of one going away).
        auto first = co_await (wait_for_exit(pidfd) || kills.recv());
        if (first.index() == 1) {
            killed = guard.run->send(SIGKILL) == 0;
            co_await wait_for_exit(pidfd);
        }
    }
    guard.run->exited.store(true);
    std::optional<std::int32_t> code;
    if (auto status = guard.child->wait()) {
        if (status->code)
            code = *status->code;
        else if (killed && status->signal == SIGKILL)
            code = 1;
    }
    {
        // Closing the kill channel: a pending stop timer now sends nothing.
        auto closed = std::move(kills);
    }
    // Every line is delivered before the exit is reported.
    co_await out_reader.join();
    co_await err_reader.join();
    if (log)
        log->push(LogSource::App, "exited: " + (code ? "Some(" + std::to_string(*code) + ")"
                                                     : std::string("None")));
    std::optional<TrainingFailure> refusal;
    {
        std::lock_guard lock(guard.run->refusal_lock);
        refusal = std::exchange(guard.run->refusal, std::nullopt);
    }
    events.send(event::Exited{std::move(refusal), code});
}

asio::awaitable<void> kill_after(std::chrono::nanoseconds grace,
                                 runtime::Sender<KillRequest> kills) {
    co_await runtime::sleep_for(grace);
    if (!kills.is_closed())
        kills.send(KillRequest{});
}

class ChildControl final : public RunControl {
public:
    ChildControl(runtime::Handle rt,
                 std::shared_ptr<RunShared> run,
                 std::chrono::nanoseconds grace,
                 runtime::Sender<std::string> input,
                 runtime::Sender<KillRequest> kills)
        : rt_(std::move(rt)),
          run_(std::move(run)),
          grace_(grace),
          input_(std::move(input)),
          kills_(std::move(kills)) {}

    void stop() override {
        if (run_->kill_requested.load())
            return;
        suspend_or_resume(*run_, true);
        input_.send(std::string(FORCEQUIT));
        runtime::spawn(rt_, "katago contribute stop timer", kill_after(grace_, kills_));
    }

    void kill() override {
        run_->kill_requested.store(true);
        kills_.send(KillRequest{});
    }

    void pause() override { suspend_or_resume(*run_, false); }

    void resume() override { suspend_or_resume(*run_, true); }

    std::optional<std::uint32_t> pid() const override { return run_->pid; }

private:
    runtime::Handle rt_;
    std::shared_ptr<RunShared> run_;
    std::chrono::nanoseconds grace_;
    runtime::Sender<std::string> input_;
    runtime::Sender<KillRequest> kills_;
};

}  // namespace

Result<SpawnedRun, std::string> ProcessLauncher::spawn(const runtime::Handle& rt,
                                                       const LaunchSpec& command,
                                                       std::shared_ptr<EngineLog> log) {
    return process::spawn(rt, command, log, grace_);
}

namespace process {

Result<SpawnedRun, std::string> spawn(const runtime::Handle& rt,
                                      const LaunchSpec& command,
                                      const std::shared_ptr<EngineLog>& log,
                                      std::chrono::nanoseconds grace) {
    auto spawned = Child::spawn(command);
    if (!spawned)
        return fail(spawned.error());
    auto run = std::make_shared<RunShared>();
    ChildGuard guard{std::move(*spawned), run};
    // The child is ours and not yet reaped, so its number still names it here.
    run->pid = guard.child->id();
    run->pidfd = ::pidfd_open(static_cast<pid_t>(guard.child->id()), 0);
    const int exit_fd = run->pidfd < 0 ? -1 : ::fcntl(run->pidfd, F_DUPFD_CLOEXEC, 0);
    if (exit_fd < 0)
        return fail(std::string("watching katago contribute: ") + std::strerror(errno));
    if (log)
        log->push(LogSource::App, "started: " + command::display_line(command));

    const int in = guard.child->take_stdin();
    const int out = guard.child->take_stdout();
    const int err = guard.child->take_stderr();
    auto [event_tx, event_rx] = runtime::unbounded<ContributeEvent>();
    auto [input_tx, input_rx] = runtime::unbounded<std::string>();
    auto [kill_tx, kill_rx] = runtime::unbounded<KillRequest>();

    runtime::spawn(rt, "katago contribute input", write_input(in, std::move(input_rx)));
    auto out_reader = runtime::spawn(rt, "katago contribute stdout",
                                     read_output(out, LogSource::Stdout, log, run, event_tx));
    auto err_reader = runtime::spawn(rt, "katago contribute stderr",
                                     read_output(err, LogSource::Stderr, log, run, event_tx));
    runtime::spawn(rt, "katago contribute supervisor",
                   supervise(std::move(guard), exit_fd, std::move(kill_rx), out_reader, err_reader,
                             log, std::move(event_tx)));
    SpawnedRun result;
    result.control =
        std::make_unique<ChildControl>(rt, run, grace, std::move(input_tx), std::move(kill_tx));
    result.events = std::move(event_rx);
    return result;
}

}  // namespace process
}  // namespace moriv::engine::contribute
