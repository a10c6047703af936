#pragma once
// The two tasks that tell the App how its engine comes up: the output forwarder (status
// changes, restarts and text lines become AppEvents) and the readiness watch (one boot report
// when the engine dies or is not ready in time).
//
// Thread contract: started from the UI thread; the tasks run on the runtime, never touch the
// App and reach it only by posting AppEvents.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <asio/awaitable.hpp>

#include "moriv/engine/backend.h"
#include "moriv/runtime/broadcast.h"

#include "runtime.h"

namespace moriv::app::engine_boot {

// Subscribes to the engine's output, posts the status it has at that instant, and spawns
// forward_output on the receiver.
runtime::TaskHandle watch_output(const runtime::Handle& rt,
                                 const runtime::EventSender& events,
                                 const std::shared_ptr<moriv::engine::EngineBackend>& engine);

// Until the broadcast closes: a line gives EngineLine, a status EngineStatus, a restart
// EngineRestarted; answers are the scheduler's. When the receiver fell behind, the lost items
// are skipped and one EngineStatus with the engine's state now is posted, so the App's
// picture cannot stay on a status it never heard change.
asio::awaitable<void> forward_output(
    moriv::runtime::BroadcastReceiver<moriv::engine::EngineOutput> rx,
    std::weak_ptr<moriv::engine::EngineBackend> engine,
    runtime::EventSender events);

// "engine did not become ready in time (Starting { phase: Tuning })": the state's written
// form in the timeout report.
std::string written_form(const moriv::engine::EngineStatus& status);

// How long the readiness watch gives a start, and the clock that time runs on (none: the
// steady clock; a test's clock moves only when the test says).
struct BootLimit {
    std::chrono::steady_clock::duration timeout;
    std::function<std::chrono::steady_clock::time_point()> clock;
};

// Waits until the engine is ready, has failed for good, or the time ran out; posts one
// BootReport with the generation in the last two cases. A start still tuning when its time
// runs out is logged and given the time again.
runtime::TaskHandle spawn_await_ready(const runtime::Handle& rt,
                                      std::shared_ptr<moriv::engine::EngineBackend> engine,
                                      const runtime::EventSender& events,
                                      std::uint64_t generation,
                                      BootLimit limit);

}  // namespace moriv::app::engine_boot
