#pragma once
// The application's side of the background runtime: the AppEvent channel with its repaint
// request, and the pattern of named tasks that run blocking work and post one event.
//
// Thread contract: an EventSender is copied into every task and used from any thread; the
// receiver belongs to the UI thread. A Runtime is owned by App and dropped first.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "moriv/runtime/channel.h"
#include "moriv/runtime/events.h"
#include "moriv/runtime/runtime.h"

#include "events/app_event.h"
#include "io_error.h"

namespace moriv::app::runtime {

using EventSender = moriv::runtime::EventSender<AppEvent>;
using EventReceiver = moriv::runtime::Receiver<AppEvent>;
using TaskHandle = moriv::runtime::TaskHandle;
using Handle = moriv::runtime::Handle;

// The unbounded channel of AppEvents; every send also calls `repaint` (from any thread).
std::pair<EventSender, EventReceiver> event_channel(std::function<void()> repaint);

// Moves the event into the channel and asks for a repaint; never blocks or fails.
void send_event(const EventSender& tx, AppEvent event);

// The runtime with its "moriv-io" threads, or the system's text when it cannot start.
Result<std::unique_ptr<moriv::runtime::Runtime>, std::string> build();

// A named blocking task: runs `work` on the blocking pool, then posts what `wrap` makes of
// its result. When the work ends abnormally `on_failure` gets the task's name and the fault's
// message instead (described, and logged, where the event is shown). With `previous` the task
// first waits for that task to end (its outcome is of no interest), so writes never overlap.
template <typename R>
TaskHandle spawn_named(const Handle& rt,
                       std::string_view name,
                       std::optional<TaskHandle> previous,
                       EventSender tx,
                       moriv::runtime::UniqueFunction<R()> work,
                       moriv::runtime::UniqueFunction<AppEvent(R)> wrap,
                       moriv::runtime::UniqueFunction<AppEvent(TaskFailure)> on_failure);

// ---- template implementation ----

namespace detail {

// The task's body. A coroutine keeps its parameters in its own frame, so everything it needs
// is passed by value here rather than captured by a lambda (a lambda's captures live in the
// closure, which is gone once the spawner has called it). The runtime is held weakly: a frame
// parked in the runtime's own queue must not keep that runtime alive.
template <typename R>
asio::awaitable<void> named_task_body(
    moriv::runtime::WeakHandle rt,
    std::string task_name,
    EventSender tx,
    moriv::runtime::UniqueFunction<R()> work,
    moriv::runtime::UniqueFunction<AppEvent(R)> wrap,
    moriv::runtime::UniqueFunction<AppEvent(TaskFailure)> on_failure) {
    std::optional<AppEvent> ev;
    try {
        R result = co_await moriv::runtime::run_blocking(rt, std::move(work));
        ev.emplace(wrap(std::move(result)));
    } catch (const std::exception& e) {
        ev.emplace(on_failure(TaskFailure{task_name, e.what()}));
    } catch (...) {
        ev.emplace(on_failure(TaskFailure{task_name, "an unknown fault"}));
    }
    send_event(tx, std::move(*ev));
}

}  // namespace detail

template <typename R>
TaskHandle spawn_named(const Handle& rt,
                       std::string_view name,
                       std::optional<TaskHandle> previous,
                       EventSender tx,
                       moriv::runtime::UniqueFunction<R()> work,
                       moriv::runtime::UniqueFunction<AppEvent(R)> wrap,
                       moriv::runtime::UniqueFunction<AppEvent(TaskFailure)> on_failure) {
    // Weak: the start waits in the previous task's join, parked in the runtime, and must not
    // keep that runtime alive from there.
    auto start = [weak = moriv::runtime::WeakHandle(rt), task_name = std::string(name),
                  tx = std::move(tx), work = std::move(work), wrap = std::move(wrap),
                  on_failure = std::move(on_failure)]() mutable {
        return detail::named_task_body<R>(weak, task_name, tx, std::move(work), std::move(wrap),
                                          std::move(on_failure));
    };
    return moriv::runtime::spawn_after(rt, name, std::move(previous), std::move(start));
}

}  // namespace moriv::app::runtime
