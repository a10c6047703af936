/*
 * Binds the general channel and runtime to AppEvent. The repaint callback travels inside the
 * sender, so send_event needs nothing but the sender and the event.
 */
#include "runtime.h"

namespace moriv::app::runtime {

std::pair<EventSender, EventReceiver> event_channel(std::function<void()> repaint) {
    auto [tx, rx] = moriv::runtime::unbounded<AppEvent>();
    return {EventSender(std::move(tx), std::move(repaint)), std::move(rx)};
}

void send_event(const EventSender& tx, AppEvent event) {
    moriv::runtime::send_event(tx, std::move(event));
}

Result<std::unique_ptr<moriv::runtime::Runtime>, std::string> build() {
    return moriv::runtime::Runtime::build();
}

}  // namespace moriv::app::runtime
