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

// Starts "moriv-idle"; `threshold_s` (seconds of quiet before idle) is read on every poll.
platform::idle::Watcher watch(std::shared_ptr<std::atomic<std::uint32_t>> threshold_s,
                              runtime::EventSender tx);

}  // namespace moriv::app::idle_watch
