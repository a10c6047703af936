#pragma once
// Background work: the runtime, the sending and receiving ends of the AppEvent channel and the
// pending save. Included only where tasks start or results are taken in, so that the runtime's
// headers stay out of everything else.
//
// Thread contract: UI thread only; tasks get clones of the runtime handle and the sender.
// The pending save is released before the runtime, and the runtime (joining its workers) before
// the channel goes.
#include <memory>
#include <optional>

#include "runtime.h"

namespace moriv::app {

struct BackgroundWork {
    // The most recently started save (document or settings); the next save waits for it.
    std::optional<runtime::TaskHandle> pending_save;
    runtime::EventSender events;
    std::optional<runtime::EventReceiver> receiver;
    // Declared last so that it is destroyed first.
    std::unique_ptr<moriv::runtime::Runtime> runtime;

    BackgroundWork() = default;
    BackgroundWork(const BackgroundWork&) = delete;
    BackgroundWork& operator=(const BackgroundWork&) = delete;

    ~BackgroundWork() {
        // A task handle keeps a strand of the runtime's io_context, so it must go before the
        // runtime does; then the runtime stops, joining its workers before the channel goes.
        pending_save.reset();
        runtime.reset();
    }
};

}  // namespace moriv::app
