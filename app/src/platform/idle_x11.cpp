/*
 * Asks the X server how long the user has been idle and turns the answers into one callback per
 * change of state. A LastInput owns a display connection and the buffer its queries fill; the
 * start-up probe opens one for a single question, while the watcher opens one inside its own
 * thread and keeps it until the loop ends. The owner reaches the running loop through the shared
 * stop flag, the shared threshold and the jthread's stop token.
 */
#include <algorithm>
#include <string>
#include <system_error>

#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>
#include <pthread.h>

#include "moriv/base/log.h"

#include "platform/idle.h"

namespace moriv::app::platform::idle {
namespace {

constexpr std::string_view LOG_TARGET = "moriv_app::idle";

}  // namespace

std::unique_ptr<LastInput> LastInput::open(const std::optional<std::string>& display) {
    Display* d = XOpenDisplay(display ? display->c_str() : nullptr);
    if (d == nullptr)
        return nullptr;
    int event_base = 0;
    int error_base = 0;
    // From here each failure closes the display by hand, as no LastInput owns it yet.
    if (XScreenSaverQueryExtension(d, &event_base, &error_base) == 0) {
        XCloseDisplay(d);
        return nullptr;
    }
    XScreenSaverInfo* info = XScreenSaverAllocInfo();
    if (info == nullptr) {
        XCloseDisplay(d);
        return nullptr;
    }
    // The constructor is private, so make_unique cannot reach it.
    std::unique_ptr<LastInput> out(new LastInput());
    out->display_ = d;
    out->info_ = info;
    return out;
}

LastInput::~LastInput() {
    if (info_ != nullptr)
        XFree(info_);
    if (display_ != nullptr)
        XCloseDisplay(static_cast<Display*>(display_));
}

std::optional<std::uint64_t> LastInput::idle_ms() {
    auto* d = static_cast<Display*>(display_);
    auto* info = static_cast<XScreenSaverInfo*>(info_);
    if (XScreenSaverQueryInfo(d, DefaultRootWindow(d), info) == 0)
        return std::nullopt;
    return info->idle;
}

bool query_works(const std::optional<std::string>& display) {
    const std::unique_ptr<LastInput> input = LastInput::open(display);
    return input != nullptr && input->idle_ms().has_value();
}

Watcher watch(std::shared_ptr<std::atomic<std::uint32_t>> threshold_s,
              std::function<void(bool idle)> changed,
              std::optional<std::string> display,
              std::chrono::milliseconds period) {
    Watcher w;
    // The thread holds its own reference to the flag, which therefore stays valid when the Watcher
    // is moved or destroyed.
    auto stop = w.stop;
    // A thread that cannot be started leaves a watcher that never reports; the caller keeps
    // its stop flag all the same.
    try {
        w.thread = std::jthread([stop, threshold_s = std::move(threshold_s),
                                 changed = std::move(changed), display = std::move(display),
                                 period](std::stop_token token) {
            auto input = LastInput::open(display);
            if (!input) {
                moriv::log::warn(LOG_TARGET,
                                 "starting the idle watcher: the display's last input "
                                 "cannot be queried");
                return;
            }
            bool idle = false;
            while (!stop->load() && !token.stop_requested()) {
                // A failed query changes nothing: the state stands until a later poll answers.
                if (auto ms = input->idle_ms()) {
                    // Whole seconds are compared: with a threshold of 300, 299,999 ms gives 299
                    // and stays active, 300,000 ms flips to idle. The callback runs inside the
                    // loop, so a slow one delays both the next poll and the join.
                    if (idle && *ms < 1000) {
                        idle = false;
                        changed(false);
                    } else if (!idle && *ms / 1000 >= threshold_s->load()) {
                        idle = true;
                        changed(true);
                    }
                }
                // Sleeps in short steps so that a stop is seen soon even with a long period.
                const auto until = std::chrono::steady_clock::now() + period;
                while (std::chrono::steady_clock::now() < until && !stop->load() &&
                       !token.stop_requested())
                    std::this_thread::sleep_for(std::min(period, std::chrono::milliseconds(50)));
            }
        });
    } catch (const std::system_error& e) {
        moriv::log::warn(LOG_TARGET, std::string("starting the idle watcher: ") + e.what());
    }
    return w;
}

}  // namespace moriv::app::platform::idle
