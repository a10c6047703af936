#pragma once
// The idle watcher as the application uses it: each flip between active and idle reaches the
// UI as an IdleChanged event.
//
// Thread contract: call from the UI thread; the returned watcher is kept by its caller, who
// sets its stop flag when idleness no longer matters.
#include <atomic>
#include <cstdint>
#include <memory>

#include "platform/idle.h"
#include "runtime.h"

namespace moriv::app::idle_watch {

// The start-up probe: asks the window system once whether it tells the time since the last
// input, and keeps the answer for the rest of the run. A watcher for contributing while the
// user is away is started only when it does. The probe blocks on its own display connection
// and may run on any thread; `query_available` is false until it has answered.
void probe_at_start();
bool query_available();

// Starts "moriv-idle"; `threshold_s` (seconds of quiet before idle) is read on every poll.
platform::idle::Watcher watch(std::shared_ptr<std::atomic<std::uint32_t>> threshold_s,
                              runtime::EventSender tx);

}  // namespace moriv::app::idle_watch
