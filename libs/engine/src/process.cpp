#include "moriv/engine/process.h"

#include <asio/bind_cancellation_slot.hpp>
#include <asio/cancellation_signal.hpp>
#include <asio/posix/stream_descriptor.hpp>
#include <asio/redirect_error.hpp>
#include <asio/steady_timer.hpp>
#include <asio/use_awaitable.hpp>
#include <asio/write.hpp>

#include "moriv/base/log.h"

namespace moriv::engine {

namespace {
constexpr std::string_view LOG_TARGET = "moriv_engine::process";

template <typename T>
bool holds(const EngineStatus& s) {
    return std::holds_alternative<T>(s);
}
}  // namespace

// ---- texts ----

std::string display(const EngineStatus& s) {
    if (auto* st = std::get_if<status::Starting>(&s)) {
        return "starting (phase " + std::to_string(static_cast<int>(st->phase)) + ")";
    }
    if (holds<status::Ready>(s))
        return "ready";
    return "failed: " + std::get<status::Failed>(s).message;
}

std::string display(const QueryError& e) {
    switch (e.kind) {
        case QueryError::Kind::NodeNotInGame:
            return "node is not in the game";
        case QueryError::Kind::BoardTooBig:
            return "board " + std::to_string(e.width) + "x" + std::to_string(e.height) +
                   " exceeds what KataGo coordinates can name";
    }
    return "query error";
}

namespace {

struct EngineErrorText {
    std::string operator()(const engine_error::NotRunning& e) const {
        return "engine is not running: " + e.reason;
    }

    std::string operator()(const engine_error::Write& e) const {
        return "failed to write to engine: " + e.reason;
    }

    std::string operator()(const engine_error::Query& e) const {
        return "failed to build query: " + display(e.error);
    }
};

struct EngineErrorWord {
    std::string_view operator()(const engine_error::NotRunning&) const { return "not-running"; }

    std::string_view operator()(const engine_error::Write&) const { return "write"; }

    std::string_view operator()(const engine_error::Query&) const { return "query"; }
};

}  // namespace

std::string display(const EngineError& e) {
    return std::visit(EngineErrorText{}, e);
}

std::string_view kind_word(const EngineError& e) {
    return std::visit(EngineErrorWord{}, e);
}

std::uint64_t EngineCounters::micros_since_created() const {
    auto d = std::chrono::steady_clock::now() - created;
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::microseconds>(d).count());
}

// ---- the child's tasks ----

namespace {

using Weak = std::weak_ptr<KataGoProcess>;

asio::awaitable<void> writer_task(int fd,
                                  runtime::Receiver<std::string> commands,
                                  std::shared_ptr<EngineCounters> counters,
                                  std::shared_ptr<std::atomic<std::size_t>> queued,
                                  Weak weak,
                                  std::shared_ptr<KataGoProcess::ChildSlot> slot) {
    asio::posix::stream_descriptor pipe(co_await asio::this_coro::executor, fd);
    for (;;) {
        auto line = co_await commands.recv();
        if (!line)
            co_return;  // every sender is gone
        queued->fetch_sub(line->size(), std::memory_order_relaxed);
        std::error_code ec;
        std::size_t n = co_await asio::async_write(pipe, asio::buffer(*line),
                                                   asio::redirect_error(asio::use_awaitable, ec));
        if (ec || n != line->size())
            break;  // the child stopped reading for good
        counters->stdin_bytes += line->size();
        counters->stdin_lines += 1;
    }
    // Leaving closes the pipe (the child sees the end of its input) and drops the receiver,
    // so later sends report "channel closed".
    if (auto p = weak.lock())
        p->on_input_closed(slot);
}

asio::awaitable<void> stderr_task(int fd,
                                  Weak weak,
                                  std::size_t max_line,
                                  std::shared_ptr<KataGoProcess::ChildSlot> slot) {
    command::LineReader reader(co_await asio::this_coro::executor, fd, max_line);
    for (;;) {
        auto item = co_await reader.next();
        if (!item)
            co_return;
        auto p = weak.lock();
        if (!p)
            co_return;
        if (auto* line = std::get_if<std::string>(&*item))
            p->handle_stderr_line(*line);
        else
            p->handle_overlong_line(LogSource::Stderr, std::get<command::Overlong>(*item).limit,
                                    slot);
    }
}

// How long the exit's report waits for the standard error reader to reach the end of the
// stream once the child is reaped: that stream ends with the child, unless a process it left
// behind still holds it open.
constexpr auto STDERR_DRAIN_LIMIT = std::chrono::seconds(5);

// How often the end of a child whose output has ended is looked for, and how long a child
// given SIGKILL may take to be gone before it is left to the system.
constexpr auto EXIT_POLL_FIRST = std::chrono::milliseconds(2);
constexpr auto EXIT_POLL_MOST = std::chrono::milliseconds(50);
constexpr auto KILLED_EXIT_LIMIT = std::chrono::seconds(5);
// A dying child closes its output a moment before its exit can be seen: only one still there
// after this long is said to live on without it.
constexpr auto LINGERING_NOTE = std::chrono::milliseconds(100);

// The exit text of a child whose standard output has ended: its exit status once it has ended
// (looked at without blocking, so a stop can always reach it in its slot), or the kill's when
// it lives on past `grace` without its output. Empty when the program is ending.
asio::awaitable<std::string> exit_after_output(runtime::WeakHandle rt,
                                               Weak weak,
                                               std::shared_ptr<KataGoProcess::ChildSlot> slot,
                                               std::chrono::nanoseconds grace) {
    const auto began = std::chrono::steady_clock::now();
    std::optional<std::chrono::steady_clock::time_point> killed_at;
    bool told = false;
    auto step = std::chrono::duration_cast<std::chrono::steady_clock::duration>(EXIT_POLL_FIRST);
    for (;;) {
        bool killed = false;
        bool lingering = false;
        {
            std::lock_guard lock(slot->mutex);
            if (!slot->child)
                co_return std::string("already reaped");  // a stop took it and ended it
            Child& child = *slot->child;
            if (child.reaped() || child.exited()) {
                auto status = child.wait();  // it has ended: the wait returns at once
                slot->child.reset();
                co_return status ? display(*status) : "wait failed: " + status.error();
            }
            const auto now = std::chrono::steady_clock::now();
            lingering = now - began >= LINGERING_NOTE;
            if (killed_at && now - *killed_at >= KILLED_EXIT_LIMIT) {
                // Stuck in the system past a SIGKILL: dropping the Child collects it later
                // without ever blocking.
                slot->child.reset();
                co_return std::string("did not end after a kill");
            }
            if (!killed_at && now - began >= grace) {
                killed_at = now;
                child.kill();
                killed = true;
            }
        }
        // The notes take the state lock, which is never taken under the child's.
        if (lingering && !std::exchange(told, true)) {
            if (auto p = weak.lock())
                p->note_output_closed();
        }
        if (killed) {
            if (auto p = weak.lock())
                p->note_lived_on_without_output();
            continue;
        }
        if (!rt.lock().valid())
            co_return std::string();
        co_await runtime::sleep_for(step);
        step = std::min<std::chrono::steady_clock::duration>(step * 2, EXIT_POLL_MOST);
    }
}

asio::awaitable<void> stdout_task(runtime::WeakHandle rt,
                                  int fd,
                                  Weak weak,
                                  std::size_t max_line,
                                  std::shared_ptr<KataGoProcess::ChildSlot> slot,
                                  runtime::TaskHandle stderr_reader,
                                  std::chrono::nanoseconds output_grace) {
    {
        command::LineReader reader(co_await asio::this_coro::executor, fd, max_line);
        for (;;) {
            auto item = co_await reader.next();
            if (!item)
                break;
            auto p = weak.lock();
            if (!p)
                co_return;  // the record is gone: no exit handling
            if (auto* line = std::get_if<std::string>(&*item))
                p->handle_stdout_line(*line);
            else
                p->handle_overlong_line(LogSource::Stdout, std::get<command::Overlong>(*item).limit,
                                        slot);
        }
    }
    // The child stays in its slot until it has ended, so that a stop meanwhile (a quit, a
    // restart) still finds it and ends its group; nothing here waits on a child that runs.
    const std::string exit_text = co_await exit_after_output(rt, weak, slot, output_grace);
    if (exit_text.empty())
        co_return;  // the program is ending
    // The crash line a dying child wrote last may still be on its way through the other
    // reader: the death is reported with it, whichever stream the end was seen on first.
    // After a stop only the exit note is left to write, and nothing is waited for.
    bool stopped = true;
    if (auto p = weak.lock())
        stopped = p->shut_down();
    if (!stopped && rt.lock().valid()) {
        auto drained = [stderr_reader] {
            return stderr_reader.wait_for(STDERR_DRAIN_LIMIT);
        };
        co_await runtime::run_blocking(rt, std::move(drained));
    }
    if (auto p = weak.lock())
        p->on_child_exit(exit_text);
}

// The child itself is watched, not only the end of its output: a launcher's helper that holds
// the output open would hide the engine's death for good. When the child ends, what it left in
// its group goes, the output ends, and its reader reports the exit as always.
asio::awaitable<void> exit_watch_task(int exit_fd, std::shared_ptr<KataGoProcess::ChildSlot> slot) {
    asio::posix::stream_descriptor ended(co_await asio::this_coro::executor, exit_fd);
    std::error_code ec;
    co_await ended.async_wait(asio::posix::stream_descriptor::wait_read,
                              asio::redirect_error(asio::use_awaitable, ec));
    if (ec)
        co_return;
    std::lock_guard lock(slot->mutex);
    if (slot->child)
        slot->child->end_leftovers();
}

asio::awaitable<void> input_closed_task(std::chrono::nanoseconds grace,
                                        Weak weak,
                                        std::shared_ptr<KataGoProcess::ChildSlot> slot) {
    co_await runtime::sleep_for(
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(grace));
    if (auto p = weak.lock())
        p->end_child_without_input(slot);
}

asio::awaitable<void> restart_task(std::chrono::nanoseconds delay, Weak weak) {
    co_await runtime::sleep_for(
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(delay));
    auto p = weak.lock();
    if (!p)
        co_return;
    // The rest runs through the record's own members, which check shut_down.
    p->spawn_child_after_delay();
}

}  // namespace

// ---- the record ----

KataGoProcess::KataGoProcess(runtime::Handle rt,
                             LaunchSpec spec,
                             std::shared_ptr<EngineLog> log,
                             process::Options options)
    : rt_(std::move(rt)),
      spec_(std::move(spec)),
      options_(std::move(options)),
      output_(runtime::broadcast<EngineOutput>(OUTPUT_CAPACITY)),
      counters_(std::make_shared<EngineCounters>()),
      log_(std::move(log)) {}

KataGoProcess::~KataGoProcess() {
    std::optional<RunningChild> running;
    {
        std::lock_guard lock(state_mutex_);
        running = std::move(state_.running);
        state_.running.reset();
    }
    if (!running)
        return;
    for (auto& t : running->tasks)
        t.abort();
    std::lock_guard lock(running->child->mutex);
    if (auto c = std::move(running->child->child))
        c->kill();
}

std::chrono::steady_clock::time_point KataGoProcess::now() const {
    return options_.clock ? options_.clock() : std::chrono::steady_clock::now();
}

Result<std::shared_ptr<KataGoProcess>, EngineError> start_process(runtime::Handle rt,
                                                                  LaunchSpec spec,
                                                                  std::shared_ptr<EngineLog> log,
                                                                  process::Options options) {
    std::shared_ptr<KataGoProcess> p(
        new KataGoProcess(std::move(rt), std::move(spec), std::move(log), std::move(options)));
    MORIV_TRY(p->spawn_child());
    return p;
}

namespace process {
Result<std::shared_ptr<KataGoProcess>, EngineError> start(runtime::Handle rt,
                                                          LaunchSpec spec,
                                                          Options options) {
    return start_process(std::move(rt), std::move(spec), nullptr, std::move(options));
}

Result<std::shared_ptr<KataGoProcess>, EngineError> start_logged(runtime::Handle rt,
                                                                 LaunchSpec spec,
                                                                 std::shared_ptr<EngineLog> log,
                                                                 Options options) {
    return start_process(std::move(rt), std::move(spec), std::move(log), std::move(options));
}
}  // namespace process

Result<void, EngineError> KataGoProcess::spawn_child() {
    auto spawned = Child::spawn(spec_);
    if (!spawned) {
        return fail(EngineError(
            engine_error::NotRunning{"spawn " + spec_.program + ": " + spawned.error()}));
    }
    auto child = std::move(*spawned);
    counters_->spawned_at_us = counters_->micros_since_created();
    if (log_)
        log_->push(LogSource::App, "started: " + command::display_line(spec_));

    int in = child->take_stdin();
    int out = child->take_stdout();
    int err = child->take_stderr();
    const int exit_fd = child->take_exit_fd();
    auto slot = std::make_shared<ChildSlot>();
    slot->child = std::move(child);
    auto [tx, rx] = runtime::unbounded<std::string>();
    Weak weak = weak_from_this();
    auto queued = std::make_shared<std::atomic<std::size_t>>(0);

    RunningChild running;
    running.tasks[0] = runtime::spawn(
        rt_, "katago input", writer_task(in, std::move(rx), counters_, queued, weak, slot));
    running.tasks[1] =
        runtime::spawn(rt_, "katago stderr", stderr_task(err, weak, options_.max_line_bytes, slot));
    running.tasks[2] = runtime::spawn(rt_, "katago stdout",
                                      stdout_task(rt_, out, weak, options_.max_line_bytes, slot,
                                                  running.tasks[1], options_.output_closed_grace));
    if (exit_fd >= 0)
        running.tasks[3] = runtime::spawn(rt_, "katago exit", exit_watch_task(exit_fd, slot));
    running.commands = tx;
    running.child = slot;
    running.queued_bytes = queued;

    EngineStatus now_status;
    {
        std::unique_lock lock(state_mutex_);
        if (state_.shut_down) {
            lock.unlock();
            for (auto& t : running.tasks)
                t.abort();
            std::lock_guard child_lock(slot->mutex);
            if (auto c = std::move(slot->child))
                c->kill();
            return {};
        }
        state_.running = std::move(running);
        if (!holds<status::Starting>(state_.status))
            state_.status = status::Starting{};
        now_status = state_.status;
    }
    output_.send(output::Status{now_status});
    std::string ready = protocol::encode_command(command_kind::QueryVersion{std::string(READY_ID)});
    queued->fetch_add(ready.size(), std::memory_order_relaxed);
    tx.send(std::move(ready));
    return {};
}

void KataGoProcess::spawn_child_after_delay() {
    {
        std::lock_guard lock(state_mutex_);
        if (state_.shut_down)
            return;
    }
    output_.send(output::Restarting{});
    auto r = spawn_child();
    if (r)
        return;
    {
        std::lock_guard lock(state_mutex_);
        if (state_.shut_down)
            return;
    }
    set_status(status::Failed{"restart failed: " + display(r.error())});
}

void KataGoProcess::set_status(EngineStatus s) {
    {
        std::lock_guard lock(state_mutex_);
        state_.status = s;
    }
    output_.send(output::Status{std::move(s)});
}

void KataGoProcess::handle_stderr_line(const std::string& line) {
    counters_->stderr_bytes += line.size() + 1;
    counters_->stderr_lines += 1;
    if (log_)
        log_->push(LogSource::Stderr, line);
    {
        std::lock_guard lock(state_mutex_);
        auto has = [&](std::string_view m) {
            return line.find(m) != std::string::npos;
        };
        if (has("Uncaught exception") || has("what()"))
            state_.last_error_line = line;
        option_notes::note_line(state_.option_notes, line);
        if (auto* st = std::get_if<status::Starting>(&state_.status)) {
            const status::Phase phase = process::startup_phase(line, st->phase);
            if (phase != st->phase) {
                state_.status = status::Starting{phase};
                output_.send(output::Status{state_.status});
            }
        }
    }
    output_.send(output::Line{line});
}

void KataGoProcess::handle_stdout_line(const std::string& line) {
    counters_->stdout_bytes += line.size() + 1;
    counters_->stdout_lines += 1;
    auto parsed = protocol::read_response(line);
    if (parsed && parsed->id == ALIVE_ID) {
        std::lock_guard lock(state_mutex_);
        if (parsed->version)
            state_.version = VersionInfo{*parsed->version, parsed->git_hash};
        return;
    }
    if (log_)
        log_->push(LogSource::Stdout, line);
    if (!parsed) {
        counters_->unparsed_lines += 1;
        output_.send(output::Line{line});
        return;
    }
    Response& r = *parsed;
    if (r.warning) {
        std::lock_guard lock(state_mutex_);
        option_notes::note_answer(state_.option_notes, r);
    }
    if (r.id == READY_ID) {
        bool ready = false;
        {
            std::lock_guard lock(state_mutex_);
            if (r.version) {
                state_.version = VersionInfo{*r.version, r.git_hash};
            } else {
                state_.version.reset();
            }
            ready = holds<status::Ready>(state_.status);
        }
        if (!ready)
            set_status(status::Ready{});
        return;
    }
    counters_->responses += 1;
    if (protocol::is_partial(r))
        counters_->partial_responses += 1;
    count_visits_searched(r);
    std::uint64_t t = counters_->micros_since_created() + 1;
    std::uint64_t previous = counters_->last_response_us.exchange(t);
    if (previous != 0) {
        counters_->gap_total_us += t > previous ? t - previous : 0;
        counters_->gap_count += 1;
    }
    output_.send(std::move(r));
}

void KataGoProcess::count_visits_searched(const Response& r) {
    const std::string key = r.id + "#" + std::to_string(r.turn_number.value_or(0));
    std::lock_guard lock(state_mutex_);
    if (!r.root_info) {
        if (!protocol::is_partial(r))
            state_.visits_seen.erase(key);
        return;
    }
    const std::uint64_t now = r.root_info->visits;
    const auto it = state_.visits_seen.find(key);
    const std::uint64_t before = it == state_.visits_seen.end() ? 0 : it->second;
    if (now > before)
        counters_->visits_searched += now - before;
    if (protocol::is_partial(r))
        state_.visits_seen[key] = std::max(now, before);
    else if (it != state_.visits_seen.end())
        state_.visits_seen.erase(it);
}

void KataGoProcess::handle_overlong_line(LogSource source,
                                         std::size_t limit,
                                         const std::shared_ptr<ChildSlot>& slot) {
    const std::string stream = source == LogSource::Stderr ? "standard error" : "standard output";
    const std::string what =
        "wrote a line of more than " + std::to_string(limit) + " bytes on its " + stream;
    if (source == LogSource::Stdout)
        counters_->unparsed_lines += 1;
    else
        counters_->stderr_lines += 1;
    if (source != LogSource::Stdout) {
        if (log_)
            log_->push(LogSource::App, "the engine " + what + "; the line is dropped");
        log::warn(LOG_TARGET, "the engine " + what + "; the line is dropped");
        return;
    }
    {
        std::lock_guard lock(state_mutex_);
        if (state_.shut_down || !state_.running || state_.running->child != slot)
            return;
        state_.last_error_line = "it " + what;
    }
    if (log_)
        log_->push(LogSource::App,
                   "the engine " + what + "; the line is dropped and the engine restarted");
    log::warn(LOG_TARGET, "the engine " + what + "; the line is dropped and the engine restarted");
    // Killed, the child closes its output: the reader then reaps it and the restart policy
    // decides, with the reason above in the status.
    std::lock_guard child_lock(slot->mutex);
    if (slot->child)
        slot->child->kill();
}

void KataGoProcess::on_input_closed(const std::shared_ptr<ChildSlot>& slot) {
    {
        std::lock_guard lock(state_mutex_);
        if (state_.shut_down || !state_.running || state_.running->child != slot)
            return;
        state_.running->input_closed = true;
    }
    // No status of its own: a dying child closes its input a moment before its exit is seen,
    // and only the exit can say how it ended and whether a restart follows.
    if (log_)
        log_->push(LogSource::App, "the engine closed its standard input");
    log::warn(LOG_TARGET, "the engine closed its standard input");
    runtime::spawn(rt_, "katago input closed",
                   input_closed_task(options_.input_closed_grace, weak_from_this(), slot));
}

void KataGoProcess::end_child_without_input(const std::shared_ptr<ChildSlot>& slot) {
    {
        std::lock_guard lock(state_mutex_);
        if (state_.shut_down || !state_.running || state_.running->child != slot)
            return;  // its exit was handled meanwhile
        // State lock first, then the child's. An empty slot: the reader is reaping it already;
        // an exited child is left to it too, so its exit code is reported and not lost to the
        // kill's own reaping.
        std::lock_guard child_lock(slot->mutex);
        if (!slot->child || slot->child->exited())
            return;
        state_.last_error_line = "it closed its input and did not end";
        // Killed, it closes its output: the reader reaps it and the restart policy decides.
        slot->child->kill();
    }
    if (log_)
        log_->push(LogSource::App, "the engine lived on without its input; it was ended");
    log::warn(LOG_TARGET, "the engine lived on without its input; it was ended");
}

void KataGoProcess::end_stalled() {
    {
        std::lock_guard lock(state_mutex_);
        if (state_.shut_down || !state_.running)
            return;
        // State lock first, then the child's; the reader reaps the killed child and the
        // restart policy decides, as for any death.
        const auto& slot = state_.running->child;
        std::lock_guard child_lock(slot->mutex);
        if (!slot->child || slot->child->exited())
            return;
        state_.last_error_line = std::string(STALLED_REASON);
        slot->child->kill();
    }
    if (log_)
        log_->push(LogSource::App, "the engine stopped answering; it was ended");
    log::warn(LOG_TARGET, "the engine stopped answering; it was ended");
}

Result<void, EngineError> KataGoProcess::ask_alive() {
    return send(command_kind::QueryVersion{std::string(ALIVE_ID)});
}

void KataGoProcess::note_output_closed() {
    if (log_)
        log_->push(LogSource::App, "the engine closed its standard output");
    log::warn(LOG_TARGET, "the engine closed its standard output");
}

void KataGoProcess::note_lived_on_without_output() {
    {
        std::lock_guard lock(state_mutex_);
        if (state_.shut_down)
            return;
        state_.last_error_line = "it closed its output and did not end";
    }
    if (log_)
        log_->push(LogSource::App, "the engine lived on without its output; it was ended");
    log::warn(LOG_TARGET, "the engine lived on without its output; it was ended");
}

bool KataGoProcess::shut_down() const {
    std::lock_guard lock(state_mutex_);
    return state_.shut_down;
}

void KataGoProcess::on_child_exit(const std::string& exit_text) {
    if (log_)
        log_->push(LogSource::App, "exited: " + exit_text);
    bool restart = false;
    std::optional<RunningChild> dying;
    {
        std::lock_guard lock(state_mutex_);
        if (state_.shut_down)
            return;
        auto last = std::move(state_.last_error_line);
        state_.last_error_line.reset();
        std::string message = "engine died (" + exit_text + ")";
        if (last)
            message += ": " + *last;
        state_.status = status::Failed{message};
        output_.send(output::Status{state_.status});
        dying = std::move(state_.running);
        state_.running.reset();
        auto t = now();
        std::erase_if(state_.restarts, [&](auto when) {
            return std::chrono::duration_cast<std::chrono::seconds>(t - when) >= RESTART_WINDOW;
        });
        // A network file KataGo cannot load fails every start alike: the user has to choose
        // another one.
        const bool model_unreadable =
            last && last->find("Error loading or parsing model file") != std::string::npos;
        if (model_unreadable) {
            log::warn(LOG_TARGET, "the engine cannot load its network file; not restarting");
        } else if (state_.restarts.size() < RESTART_BUDGET) {
            restart = true;
            state_.restarts.push_back(t);
            state_.generation += 1;
            state_.status = status::Starting{};
            output_.send(output::Status{state_.status});
        } else {
            log::warn(LOG_TARGET, "engine died " + std::to_string(RESTART_BUDGET + 1) +
                                      " times within " + std::to_string(RESTART_WINDOW.count()) +
                                      " s; not restarting");
        }
    }
    if (dying) {
        for (auto& task : dying->tasks)
            task.abort();
    }
    if (restart)
        runtime::spawn(rt_, "katago restart",
                       restart_task(options_.restart_delay, weak_from_this()));
}

// ---- operations ----

Result<void, EngineError> KataGoProcess::send(EngineCommand command) {
    std::unique_lock lock(state_mutex_);
    if (state_.running && state_.running->input_closed)
        return fail(EngineError(engine_error::Write{"channel closed"}));
    if (auto* f = std::get_if<status::Failed>(&state_.status)) {
        return fail(EngineError(engine_error::NotRunning{f->message}));
    }
    if (!state_.running)
        return fail(EngineError(engine_error::NotRunning{"no process"}));
    // Encoded and queued under the lock, so concurrent senders' lines enter whole and in
    // the order they took it.
    std::string line = protocol::encode_command(command);
    RunningChild& running = *state_.running;
    const std::size_t waiting = running.queued_bytes->load(std::memory_order_relaxed);
    if (waiting + line.size() > options_.max_queued_bytes) {
        const std::string reason =
            "the engine is not reading its input (" + std::to_string(waiting) + " bytes waiting)";
        const bool first = !running.queue_full_logged;
        running.queue_full_logged = true;
        lock.unlock();
        if (first) {
            if (log_)
                log_->push(LogSource::App, reason + "; refusing further commands");
            log::warn(LOG_TARGET, reason + "; refusing further commands");
        }
        return fail(EngineError(engine_error::Write{reason}));
    }
    running.queue_full_logged = false;
    running.queued_bytes->fetch_add(line.size(), std::memory_order_relaxed);
    if (!running.commands.send(std::move(line))) {
        return fail(EngineError(engine_error::Write{"channel closed"}));
    }
    return {};
}

runtime::BroadcastReceiver<EngineOutput> KataGoProcess::subscribe() {
    return output_.subscribe();
}

std::pair<EngineStatus, runtime::BroadcastReceiver<EngineOutput>>
EngineBackend::subscribe_with_status() {
    auto rx = subscribe();
    return {status(), std::move(rx)};
}

std::pair<EngineStatus, runtime::BroadcastReceiver<EngineOutput>>
KataGoProcess::subscribe_with_status() {
    // set_status changes the state under this lock before it broadcasts, so a change made
    // while the lock is held reaches the receiver, and one made before is in the status.
    std::lock_guard lock(state_mutex_);
    return {state_.status, output_.subscribe()};
}

EngineStatus KataGoProcess::status() const {
    std::lock_guard lock(state_mutex_);
    return state_.status;
}

void KataGoProcess::shutdown() {
    std::optional<RunningChild> taken;
    {
        std::lock_guard lock(state_mutex_);
        state_.shut_down = true;
        state_.status = status::Failed{"shut down"};
        taken = std::move(state_.running);
        state_.running.reset();
    }
    if (taken) {
        for (auto& t : taken->tasks)
            t.abort();
        std::unique_ptr<Child> child;
        {
            std::lock_guard lock(taken->child->mutex);
            child = std::move(taken->child->child);
        }
        if (child)
            child->kill();
    }
    output_.send(output::Status{status::Failed{"shut down"}});
}

EngineStats KataGoProcess::stats() const {
    EngineStats s;
    const auto& c = *counters_;
    s.stdout_bytes = c.stdout_bytes;
    s.stdout_lines = c.stdout_lines;
    s.stdin_bytes = c.stdin_bytes;
    s.stdin_lines = c.stdin_lines;
    s.stderr_bytes = c.stderr_bytes;
    s.stderr_lines = c.stderr_lines;
    s.responses = c.responses;
    s.partial_responses = c.partial_responses;
    s.unparsed_lines = c.unparsed_lines;
    s.visits_searched = c.visits_searched;
    s.gap_total_us = c.gap_total_us;
    s.gap_count = c.gap_count;
    auto elapsed = c.micros_since_created();
    auto spawned = c.spawned_at_us.load();
    s.elapsed = std::chrono::microseconds(elapsed);
    s.uptime = std::chrono::microseconds(elapsed > spawned ? elapsed - spawned : 0);
    return s;
}

std::optional<VersionInfo> KataGoProcess::version_info() const {
    std::lock_guard lock(state_mutex_);
    return state_.version;
}

std::optional<std::uint32_t> KataGoProcess::process_id() const {
    std::lock_guard lock(state_mutex_);
    if (!state_.running)
        return std::nullopt;
    std::lock_guard child_lock(state_.running->child->mutex);  // state lock first, then child
    const auto& c = state_.running->child->child;
    if (!c || c->reaped())
        return std::nullopt;
    return c->id();
}

std::uint32_t KataGoProcess::generation() const {
    std::lock_guard lock(state_mutex_);
    return state_.generation;
}

OptionNotes KataGoProcess::option_notes() const {
    std::lock_guard lock(state_mutex_);
    return state_.option_notes;
}

// ---- waiting until ready ----

namespace process {
namespace {

// What a look at the status decides: done (with the result) or go on waiting.
std::optional<Result<void, EngineStatus>> decide(const EngineStatus& s) {
    if (holds<status::Ready>(s))
        return Result<void, EngineStatus>();
    if (holds<status::Failed>(s))
        return Result<void, EngineStatus>(fail(s));
    return std::nullopt;
}

Result<void, EngineStatus> final_look(const EngineBackend& e) {
    auto s = e.status();
    if (holds<status::Ready>(s))
        return {};
    return fail(s);
}

// What one broadcast item means for the wait: finished, or look at the status again.
std::optional<Result<void, EngineStatus>> on_item(
    const EngineBackend& e, const runtime::BroadcastItem<EngineOutput>& item) {
    if (std::holds_alternative<runtime::Closed>(item))
        return final_look(e);
    if (std::holds_alternative<runtime::Lagged>(item))
        return std::nullopt;
    const auto& out = std::get<EngineOutput>(item);
    if (auto* st = std::get_if<output::Status>(&out)) {
        if (holds<status::Ready>(st->status))
            return Result<void, EngineStatus>();
        if (holds<status::Failed>(st->status)) {
            auto now_status = e.status();
            if (holds<status::Failed>(now_status))
                return Result<void, EngineStatus>(fail(now_status));
        }
    }
    return std::nullopt;
}

}  // namespace

asio::awaitable<Result<void, EngineStatus>> wait_ready(
    std::shared_ptr<EngineBackend> shared, std::chrono::steady_clock::duration timeout) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    auto rx = shared->subscribe();
    // While parked the wait sits in the engine's own broadcast; holding the engine then would
    // make a cycle that only the wait's end breaks, and a wait its runtime never finishes
    // would keep the engine for good. So it holds the engine weakly between looks.
    const std::weak_ptr<EngineBackend> weak = shared;
    shared.reset();
    auto ex = co_await asio::this_coro::executor;
    for (;;) {
        auto engine = weak.lock();
        if (!engine)
            co_return fail(EngineStatus(status::Failed{"shut down"}));
        if (auto d = decide(engine->status()))
            co_return std::move(*d);
        auto left = deadline - std::chrono::steady_clock::now();
        if (left <= std::chrono::steady_clock::duration::zero())
            co_return final_look(*engine);
        // The timer cancels the wait for the next item; both complete on this coroutine's
        // executor. The signal is shared so a timer that fires late touches live memory.
        auto cancel = std::make_shared<asio::cancellation_signal>();
        asio::steady_timer timer(ex);
        timer.expires_after(left);
        timer.async_wait([cancel](std::error_code ec) {
            if (!ec)
                cancel->emit(asio::cancellation_type::terminal);
        });
        engine.reset();
        std::optional<runtime::BroadcastItem<EngineOutput>> item;
        try {
            auto token = asio::bind_cancellation_slot(cancel->slot(), asio::use_awaitable);
            item = co_await rx.async_recv(token);
        } catch (const std::system_error&) {
            item.reset();  // the time ran out
        }
        timer.cancel();
        engine = weak.lock();
        if (!engine)
            co_return fail(EngineStatus(status::Failed{"shut down"}));
        if (!item)
            co_return final_look(*engine);
        if (auto d = on_item(*engine, *item))
            co_return std::move(*d);
    }
}

Result<void, EngineStatus> wait_ready_blocking(const std::shared_ptr<EngineBackend>& engine,
                                               std::chrono::steady_clock::duration timeout) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    auto rx = engine->subscribe();
    for (;;) {
        if (auto d = decide(engine->status()))
            return std::move(*d);
        auto left = deadline - std::chrono::steady_clock::now();
        if (left <= std::chrono::steady_clock::duration::zero())
            return final_look(*engine);
        auto item = rx.recv_for(left);
        if (!item)
            return final_look(*engine);
        if (auto d = on_item(*engine, *item))
            return std::move(*d);
    }
}

status::Phase startup_phase(std::string_view line, status::Phase now) {
    auto has = [&](std::string_view m) {
        return line.find(m) != std::string_view::npos;
    };
    if (has("Tuning") || has("autotuning") || has("Beginning GPU tuning"))
        return status::Phase::Tuning;
    // Once tuning, a later model line does not step the phase back.
    if ((has("nnModelFile") || has("Initializing neural net")) && now != status::Phase::Tuning)
        return status::Phase::LoadingModel;
    return now;
}

}  // namespace process
}  // namespace moriv::engine
