#include "runtime.h"

#include "i18n/describe.h"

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

std::string task_failure_text(std::string_view name, std::string_view what) {
    return i18n::describe::task_failed(name, what);
}

}  // namespace moriv::app::runtime
