/*
 * Runs coroutines on io_context workers and blocking jobs on a separate thread pool, and tracks
 * both through a shared TaskState. A spawn function creates the state, hands the work to a strand
 * or to the pool, and returns a handle on that state. When the work ends, is refused or is
 * dropped, finish() records the outcome, wakes threads in wait_for() and calls the completions
 * parked by join(). The state's mutex guards its flags, failure text, joiner list and strand,
 * since handles may be used from other threads.
 */
#include "moriv/runtime/runtime.h"

#include <algorithm>
#include <cstring>
#include <system_error>

#include <asio/detached.hpp>
#include <asio/redirect_error.hpp>
#include <pthread.h>

#include "moriv/base/log.h"

namespace moriv::runtime {
namespace {

constexpr std::string_view LOG_TARGET = "moriv_runtime";

void name_this_thread() {
    // Linux limits thread names to 15 bytes; "moriv-io" fits.
    pthread_setname_np(pthread_self(), std::string(THREAD_NAME).c_str());
}

}  // namespace

// ---- blocking pool ----

namespace detail {

BlockingPool::BlockingPool(unsigned threads) {
    for (unsigned i = 0; i < threads; ++i)
        threads_.emplace_back([this] { run(); });
}

BlockingPool::~BlockingPool() {
    stop();
}

// Returns false once the pool is stopped, and the job is then destroyed without having run, so the
// caller must report that itself.
bool BlockingPool::post(UniqueFunction<void()> job) {
    {
        std::lock_guard lock(mutex_);
        if (stopped_)
            return false;
        jobs_.push_back(std::move(job));
    }
    cv_.notify_one();
    return true;
}

void BlockingPool::stop() {
    {
        std::lock_guard lock(mutex_);
        if (stopped_ && threads_.empty())
            return;
        stopped_ = true;
    }
    cv_.notify_all();
    for (auto& t : threads_) {
        if (t.joinable() && t.get_id() != std::this_thread::get_id())
            t.join();
        else if (t.joinable())
            t.detach();  // a pool thread dropping the last handle
    }
    threads_.clear();
}

void BlockingPool::run() {
    name_this_thread();
    for (;;) {
        UniqueFunction<void()> job;
        {
            std::unique_lock lock(mutex_);
            cv_.wait(lock, [&] { return stopped_ || !jobs_.empty(); });
            // Stopping alone does not end the loop: with three jobs queued at stop(), the threads
            // still take all three and leave only when the queue is empty.
            if (jobs_.empty())
                return;  // stopped and drained
            job = std::move(jobs_.front());
            jobs_.erase(jobs_.begin());
        }
        // Runs without the lock, so other threads can post and take jobs meanwhile. An exception
        // leaving the job would end the process, so spawn_blocking catches inside the job it
        // posts.
        job();
    }
}

// The first end wins: a later call returns early and leaves the recorded failure as it was.
// Joiners and the strand are swapped into locals declared outside the lock's scope, so the
// callbacks run and the strand is released with the mutex free; a joiner may well query this same
// state.
void TaskState::finish(std::optional<std::string> failure_text) {
    std::vector<UniqueFunction<void()>> waiting;
    // A strand refers to its runtime's strand service: a finished task lets go of it, so a
    // handle kept after the runtime is gone holds nothing of it.
    std::optional<asio::strand<asio::io_context::executor_type>> done_strand;
    {
        std::lock_guard lock(mutex);
        if (finished)
            return;
        finished = true;
        failure = std::move(failure_text);
        waiting.swap(joiners);
        done_strand.swap(strand);
    }
    finished_cv.notify_all();
    for (auto& j : waiting)
        j();
}

// With an invalid handle the strand stays empty, which spawn() takes as the sign that there is no
// runtime.
std::shared_ptr<TaskState> new_task(const Handle& rt, std::string_view name) {
    auto st = std::make_shared<TaskState>();
    st->name = std::string(name);
    if (rt.valid()) {
        st->strand.emplace(asio::make_strand(rt.executor()));
        st->core = rt.core();
    }
    return st;
}

void log_task_failure(const TaskState& state, const std::string& what) {
    log::error(LOG_TARGET, "the " + state.name + " task failed: " + what);
}

// Needs a non-null pointer, as rethrowing a null one is undefined.
std::string describe_exception(const std::exception_ptr& e) {
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        return ex.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace detail

// ---- runtime ----

Result<std::unique_ptr<Runtime>, std::string> Runtime::build(unsigned workers, unsigned blocking) {
    // hardware_concurrency() may return 0 when the count is unknown, which gives 2 workers here;
    // an explicit 1 is kept as 1.
    if (workers == 0)
        workers = std::max(2u, std::thread::hardware_concurrency());
    if (blocking == 0)
        blocking = 4;
    try {
        auto core = std::make_shared<detail::Core>(blocking);
        std::unique_ptr<Runtime> rt(new Runtime(core));
        // Without the guard, run() would return as soon as there was nothing to do, and the
        // workers would be gone before the first spawn.
        rt->guard_.emplace(asio::make_work_guard(core->io));
        // If starting a thread throws, rt is destroyed on the way to the catch below, and its
        // destructor stops and joins the workers already started.
        for (unsigned i = 0; i < workers; ++i) {
            rt->workers_.emplace_back([core] {
                name_this_thread();
                for (;;) {
                    try {
                        core->io.run();
                        return;
                    } catch (const std::exception& e) {
                        // A handler that throws must not take the worker down with it.
                        log::error(LOG_TARGET, std::string("runtime worker caught: ") + e.what());
                    }
                }
            });
        }
        return rt;
    } catch (const std::system_error& e) {
        return fail(std::string(e.what()));
    }
}

// Workers are joined before the pool stops, so no handler is running by then, while jobs already
// queued in the pool still finish. Must not run on one of the runtime's own workers, which would
// then join itself.
Runtime::~Runtime() {
    guard_.reset();
    core_->io.stop();
    for (auto& t : workers_)
        t.join();
    core_->pool.stop();
}

// ---- tasks ----

void TaskHandle::abort() const {
    // Only a request: it returns before the task has ended. A blocking job has nothing connected
    // to the signal, so it runs to its end with just the flag set.
    if (!state_)
        return;
    {
        std::lock_guard lock(state_->mutex);
        if (state_->finished)
            return;
        // Set before the signal goes out, so that TaskEnd finds it when the cancelled coroutine
        // ends with an exception.
        state_->aborted = true;
    }
    std::optional<asio::strand<asio::io_context::executor_type>> strand;
    {
        std::lock_guard lock(state_->mutex);
        strand = state_->strand;
    }
    auto core = state_->core.lock();  // keeps the io_context alive while posting
    if (strand && core) {
        // The signal is emitted on the task's strand, so it cannot race with the coroutine, which
        // runs there too. The task may finish while this is queued, hence the second check.
        asio::post(*strand, [st = state_] {
            bool done = false;
            {
                std::lock_guard lock(st->mutex);
                done = st->finished;
            }
            if (!done)
                st->signal.emit(asio::cancellation_type::terminal);
        });
    }
}

bool TaskHandle::is_finished() const {
    if (!state_)
        return true;
    std::lock_guard lock(state_->mutex);
    return state_->finished;
}

// Also true for a task that reached its normal end after abort() had set the flag.
bool TaskHandle::was_aborted() const {
    if (!state_)
        return false;
    std::lock_guard lock(state_->mutex);
    return state_->aborted;
}

std::optional<std::string> TaskHandle::failure() const {
    if (!state_)
        return std::nullopt;
    std::lock_guard lock(state_->mutex);
    return state_->failure;
}

// Blocks the calling thread, so a coroutine should use join() instead. Returns false on timeout; a
// zero timeout just polls.
bool TaskHandle::wait_for(std::chrono::steady_clock::duration timeout) const {
    if (!state_)
        return true;
    std::unique_lock lock(state_->mutex);
    return state_->finished_cv.wait_for(lock, timeout, [&] { return state_->finished; });
}

const std::string& TaskHandle::name() const {
    static const std::string none;  // immutable, shared by empty handles
    return state_ ? state_->name : none;
}

namespace {

template <typename Token>
auto async_join(std::shared_ptr<detail::TaskState> st, Token&& token) {
    return asio::async_initiate<Token, void(std::error_code)>(
        [st](auto handler) {
            {
                // Check and push happen under one lock: either finish() finds this handler in the
                // list, or the handler sees the task finished and completes at once. No wake-up
                // falls between.
                std::lock_guard lock(st->mutex);
                if (!st->finished) {
                    st->joiners.push_back([r = detail::park0(std::move(handler))]() mutable {
                        r(std::error_code{});
                    });
                    return;
                }
            }
            detail::make_completion0(std::move(handler))(std::error_code{});
        },
        token);
}

}  // namespace

// Completes in the same way whether the task succeeded, failed or was aborted; ask failure() for
// the outcome.
asio::awaitable<void> TaskHandle::join() const {
    if (!state_)
        co_return;
    co_await async_join(state_, asio::use_awaitable);
}

namespace {

// The end of a spawned coroutine. Called, it records how the task ended; destroyed uncalled
// (the runtime shut down with the task still waiting, and dropped it), it records the task as
// aborted, so that whoever waits for the task is not left waiting for ever.
class TaskEnd {
public:
    explicit TaskEnd(std::shared_ptr<detail::TaskState> st) : st_(std::move(st)) {}

    // Moving leaves the source's st_ null, so destroying a moved-from TaskEnd reports nothing.
    TaskEnd(TaskEnd&& o) noexcept = default;
    TaskEnd& operator=(TaskEnd&&) = delete;
    TaskEnd(const TaskEnd&) = delete;
    TaskEnd& operator=(const TaskEnd&) = delete;

    ~TaskEnd() {
        if (!st_)
            return;
        {
            std::lock_guard lock(st_->mutex);
            st_->aborted = true;
        }
        st_->finish(std::nullopt);
    }

    void operator()(std::exception_ptr e) {
        // Taking st_ out disarms the destructor, which would otherwise mark a normally ended task
        // as aborted.
        auto st = std::move(st_);
        std::optional<std::string> failure;
        if (e) {
            bool aborted = false;
            {
                std::lock_guard lock(st->mutex);
                aborted = st->aborted;
            }
            auto what = detail::describe_exception(e);
            // After an abort, an exception counts as the cancellation itself, whatever its text,
            // and is neither logged nor kept.
            if (!aborted) {
                detail::log_task_failure(*st, what);
                failure = what;
            }
        }
        st->finish(std::move(failure));
    }

private:
    std::shared_ptr<detail::TaskState> st_;
};

}  // namespace

TaskHandle spawn(const Handle& rt, std::string_view name, asio::awaitable<void> work) {
    auto st = detail::new_task(rt, name);
    if (!st->strand) {
        st->finish(std::string("no runtime"));
        return TaskHandle(st);
    }
    const auto strand = *st->strand;
    // The bound slot is what lets abort() reach the coroutine, and the bound executor makes
    // TaskEnd run on the same strand.
    asio::co_spawn(
        strand, std::move(work),
        asio::bind_cancellation_slot(st->signal.slot(), asio::bind_executor(strand, TaskEnd(st))));
    return TaskHandle(st);
}

TaskHandle spawn_blocking(const Handle& rt, std::string_view name, UniqueFunction<void()> work) {
    auto st = detail::new_task(rt, name);
    if (!rt.valid()) {
        st->finish(std::string("no runtime"));
        return TaskHandle(st);
    }
    bool posted = rt.core()->pool.post([st, work = std::move(work)]() mutable {
        std::optional<std::string> failure;
        try {
            work();
        } catch (...) {
            failure = detail::describe_exception(std::current_exception());
            detail::log_task_failure(*st, *failure);
        }
        st->finish(std::move(failure));
    });
    // The refused job will never call finish(), so it is done here; otherwise waiters would hang.
    if (!posted)
        st->finish(std::string("blocking pool stopped"));
    return TaskHandle(st);
}

TaskHandle spawn_after(const Handle& rt,
                       std::string_view name,
                       std::optional<TaskHandle> previous,
                       UniqueFunction<asio::awaitable<void>()> work) {
    // Captures nothing on purpose: parameters are moved into the coroutine frame, while captures
    // would die with this lambda when spawn_after returns.
    auto chained = [](std::optional<TaskHandle> prev,
                      UniqueFunction<asio::awaitable<void>()> fn) -> asio::awaitable<void> {
        if (prev)
            co_await prev->join();
        // Reached even if the previous task failed: when save 1 throws, save 2 still runs. fn
        // lives in this frame, so its captures outlast the coroutine it returns.
        co_await fn();
    };
    return spawn(rt, name, chained(std::move(previous), std::move(work)));
}

// When the task is aborted, the wait ends early by throwing, which unwinds the awaiting coroutine.
asio::awaitable<void> sleep_for(std::chrono::steady_clock::duration d) {
    asio::steady_timer timer(co_await asio::this_coro::executor);
    timer.expires_after(d);
    co_await timer.async_wait(asio::use_awaitable);
}

}  // namespace moriv::runtime
