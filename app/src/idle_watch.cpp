#include "idle_watch.h"

#include "moriv/base/log.h"

namespace moriv::app::idle_watch {
namespace {

constexpr std::string_view LOG_TARGET = "moriv_app::idle";

std::atomic<bool> available{false};

}  // namespace

void probe_at_start() {
    available.store(platform::idle::query_works());
    moriv::log::debug(LOG_TARGET, available.load()
                                      ? "the last-input query answers"
                                      : "no last-input query: contributing while away stays off");
}

bool query_available() {
    return available.load();
}

platform::idle::Watcher watch(std::shared_ptr<std::atomic<std::uint32_t>> threshold_s,
                              runtime::EventSender tx) {
    return platform::idle::watch(std::move(threshold_s), [tx = std::move(tx)](bool idle) {
        runtime::send_event(tx, event::IdleChanged{idle});
    });
}

}  // namespace moriv::app::idle_watch
