#include "app/idle_watch.h"

namespace moriv::app::idle_watch {

platform::idle::Watcher watch(std::shared_ptr<std::atomic<std::uint32_t>> threshold_s,
                              runtime::EventSender tx) {
    return platform::idle::watch(std::move(threshold_s), [tx = std::move(tx)](bool idle) {
        runtime::send_event(tx, event::IdleChanged{idle});
    });
}

}  // namespace moriv::app::idle_watch
