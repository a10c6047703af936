#pragma once
// The background runtime: worker threads named "moriv-io" running one io_context for
// coroutines that wait on pipes and timers, a separate pool for blocking work, and task
// handles that can be awaited and aborted.
//
// Thread contract: `Runtime` is built and dropped by its owner on one thread (dropping it
// stops the workers and joins them). A `Handle` is a cheap copy usable from any thread; work
// spawned through a handle after the runtime was dropped is discarded. `TaskHandle` members
// are safe from any thread.
//
// Example:
//   auto rt = runtime::Runtime::build();
//   auto task = runtime::spawn(rt->handle(), "reader", read_lines(pipe));
//   task.abort();
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <type_traits>
#include <variant>
#include <vector>

#include <asio/any_io_executor.hpp>
#include <asio/awaitable.hpp>
#include <asio/bind_cancellation_slot.hpp>
#include <asio/bind_executor.hpp>
#include <asio/cancellation_signal.hpp>
#include <asio/co_spawn.hpp>
#include <asio/io_context.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <asio/strand.hpp>
#include <asio/system_executor.hpp>
#include <asio/use_awaitable.hpp>

#include "moriv/base/result.h"
#include "moriv/runtime/detail_wait.h"
#include "moriv/runtime/unique_function.h"

namespace moriv::runtime {

inline constexpr std::string_view THREAD_NAME = "moriv-io";

namespace detail {

// A fixed set of threads for blocking work (files, waiting for a child, parsing).
class BlockingPool {
public:
    explicit BlockingPool(unsigned threads);
    ~BlockingPool();
    BlockingPool(const BlockingPool&) = delete;
    BlockingPool& operator=(const BlockingPool&) = delete;
    // False when the pool has stopped (the job is dropped).
    bool post(UniqueFunction<void()> job);
    void stop();

private:
    void run();
    std::mutex mutex_;
    std::condition_variable cv_;
    std::vector<UniqueFunction<void()>> jobs_;
    bool stopped_ = false;
    std::vector<std::thread> threads_;
};

struct Core {
    asio::io_context io;
    BlockingPool pool;

    explicit Core(unsigned blocking_threads) : pool(blocking_threads) {}
};

struct TaskState {
    std::string name;
    std::mutex mutex;
    std::condition_variable finished_cv;
    bool finished = false;
    bool aborted = false;
    std::optional<std::string> failure;  // what escaped the task, when it failed
    std::vector<UniqueFunction<void()>> joiners;
    // Touched only on the task's strand (co_spawn's slot and the abort that emits it).
    asio::cancellation_signal signal;
    // The task's strand until it finishes (read and dropped under `mutex`): a strand refers to
    // its runtime, which a finished task's handle may outlive.
    std::optional<asio::strand<asio::io_context::executor_type>> strand;
    // Weak, so a task never keeps the runtime alive; an abort after the runtime is gone does
    // nothing.
    std::weak_ptr<Core> core;

    void finish(std::optional<std::string> failure_text);
};

}  // namespace detail

// A copyable reference to the runtime's scheduling parts.
class Handle {
public:
    Handle() = default;

    explicit Handle(std::shared_ptr<detail::Core> core) : core_(std::move(core)) {}

    asio::io_context::executor_type executor() const { return core_->io.get_executor(); }

    bool valid() const { return core_ != nullptr; }

    const std::shared_ptr<detail::Core>& core() const { return core_; }

private:
    std::shared_ptr<detail::Core> core_;
};

// A handle that does not keep the runtime alive: what coroutine frames hold, since a frame
// parked in the runtime's own queue that owned the runtime would never be freed.
class WeakHandle {
public:
    WeakHandle() = default;

    WeakHandle(const Handle& h) : core_(h.core()) {}  // NOLINT: implicit on purpose

    // The runtime, or an invalid handle when it is gone.
    Handle lock() const {
        auto c = core_.lock();
        return c ? Handle(std::move(c)) : Handle();
    }

    const std::weak_ptr<detail::Core>& core() const { return core_; }

private:
    std::weak_ptr<detail::Core> core_;
};

class Runtime {
public:
    // Starts `workers` threads for the io_context (0: one per core, at least 2) and a
    // blocking pool of `blocking` threads (0: 4). Fails with the system's text when a thread
    // cannot be started.
    static Result<std::unique_ptr<Runtime>, std::string> build(unsigned workers = 0,
                                                               unsigned blocking = 0);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    Handle handle() const { return Handle(core_); }

private:
    explicit Runtime(std::shared_ptr<detail::Core> core) : core_(std::move(core)) {}

    std::shared_ptr<detail::Core> core_;
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> guard_;
    std::vector<std::thread> workers_;
};

// A spawned task. Copies refer to the same task. Dropping a handle does not stop the task.
class TaskHandle {
public:
    TaskHandle() = default;

    explicit TaskHandle(std::shared_ptr<detail::TaskState> s) : state_(std::move(s)) {}

    // Asks the task to stop at its next wait (coroutines) or marks it aborted (blocking work,
    // which runs to its end). Harmless after the task finished.
    void abort() const;
    bool is_finished() const;
    bool was_aborted() const;
    // What escaped the task (an exception's text), when it failed other than by an abort.
    std::optional<std::string> failure() const;
    // Blocks until the task finished or the time is up; true when it finished.
    bool wait_for(std::chrono::steady_clock::duration timeout) const;
    // Awaitable: completes when the task has finished, however it ended.
    asio::awaitable<void> join() const;
    const std::string& name() const;

    explicit operator bool() const { return state_ != nullptr; }

private:
    std::shared_ptr<detail::TaskState> state_;
};

namespace detail {
std::shared_ptr<TaskState> new_task(const Handle& rt, std::string_view name);
void log_task_failure(const TaskState& state, const std::string& what);
std::string describe_exception(const std::exception_ptr& e);
}  // namespace detail

// Starts a coroutine on the runtime's workers under a name (for the log when it fails).
// Everything that escapes the coroutine is caught, logged and kept in the handle.
TaskHandle spawn(const Handle& rt, std::string_view name, asio::awaitable<void> work);

// Runs blocking work on the blocking pool. Exceptions are caught as for `spawn`.
TaskHandle spawn_blocking(const Handle& rt, std::string_view name, UniqueFunction<void()> work);

// Starts `work` (a function returning asio::awaitable<void>) once `previous` has finished,
// however it ended, so that a chain of writes never overlaps. Pass the returned handle as
// `previous` of the next member of the chain.
TaskHandle spawn_after(const Handle& rt,
                       std::string_view name,
                       std::optional<TaskHandle> previous,
                       UniqueFunction<asio::awaitable<void>()> work);

// Awaitable: runs `fn` on the blocking pool and resumes with its result on the caller's
// executor. `fn` must not throw across the pool (its exception becomes the caller's). The wait
// holds the runtime weakly: a runtime gone before the job could start fails the wait with
// "the runtime is gone", and a task parked here never keeps its runtime alive.
template <typename F>
asio::awaitable<std::invoke_result_t<F>> run_blocking(WeakHandle rt, F fn);

// Awaitable: sleeps for `d` on the caller's executor (cancellable).
asio::awaitable<void> sleep_for(std::chrono::steady_clock::duration d);

// ---- template implementation ----

namespace detail {

template <typename F, typename Token>
auto async_run_blocking(std::weak_ptr<Core> weak, F fn, Token&& token) {
    using R0 = std::invoke_result_t<F>;
    using R = std::conditional_t<std::is_void_v<R0>, std::monostate, R0>;
    return asio::async_initiate<Token, void(std::exception_ptr, std::optional<R>)>(
        [weak, work = std::make_shared<F>(std::move(fn))](auto handler) mutable {
            auto core = weak.lock();
            if (!core) {
                auto ex = asio::get_associated_executor(handler, asio::system_executor());
                asio::post(ex, [h = std::move(handler)]() mutable {
                    std::move(h)(std::make_exception_ptr(std::runtime_error("the runtime is gone")),
                                 std::nullopt);
                });
                return;
            }
            auto ex = asio::get_associated_executor(handler, core->io.get_executor());
            auto shared = std::make_shared<decltype(handler)>(std::move(handler));
            auto deliver = [shared, ex](std::exception_ptr e, std::optional<R> value) {
                asio::post(ex, [shared, e, v = std::move(value)]() mutable {
                    std::move (*shared)(e, std::move(v));
                });
            };
            bool posted = core->pool.post([work, deliver]() mutable {
                try {
                    if constexpr (std::is_void_v<R0>) {
                        (*work)();
                        deliver(nullptr, std::optional<R>(std::in_place));
                    } else {
                        deliver(nullptr, std::optional<R>((*work)()));
                    }
                } catch (...) {
                    deliver(std::current_exception(), std::nullopt);
                }
            });
            if (!posted) {
                deliver(std::make_exception_ptr(std::runtime_error("blocking pool stopped")),
                        std::nullopt);
            }
        },
        token);
}

}  // namespace detail

template <typename F>
asio::awaitable<std::invoke_result_t<F>> run_blocking(WeakHandle rt, F fn) {
    if constexpr (std::is_void_v<std::invoke_result_t<F>>) {
        co_await detail::async_run_blocking(rt.core(), std::move(fn), asio::use_awaitable);
    } else {
        auto v = co_await detail::async_run_blocking(rt.core(), std::move(fn), asio::use_awaitable);
        co_return std::move(*v);
    }
}

}  // namespace moriv::runtime
