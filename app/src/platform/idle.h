#pragma once
// The idle watcher: tells when the user has been away from keyboard and mouse for a threshold
// of seconds, and when the user is back. It polls the window system's time since the last
// input four times a second on a display connection of its own (X11's screen-saver
// extension), so it never shares the window's connection or its thread.
//
// Thread contract: `watch` and the Watcher's destructor run on the owner's thread; the
// callback runs on the watcher's thread "moriv-idle"; the threshold and the stop flag may be
// written from any thread.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace moriv::app::platform::idle {

// The milliseconds since the last input on a display, read through a connection of its own.
class LastInput {
public:
    // Opens the display (none: $DISPLAY); none when it cannot be opened or lacks the
    // screen-saver extension.
    static std::unique_ptr<LastInput> open(const std::optional<std::string>& display = {});
    ~LastInput();
    LastInput(const LastInput&) = delete;
    LastInput& operator=(const LastInput&) = delete;

    // None when the query failed this time.
    std::optional<std::uint64_t> idle_ms();

private:
    LastInput() = default;
    void* display_ = nullptr;
    void* info_ = nullptr;
};

// The start-up probe: whether the last-input query answers here at all (one query on a
// connection of its own, then closed). A watcher is worth starting only when it does.
bool query_works(const std::optional<std::string>& display = {});

// A running watcher. Setting `stop` (or dropping the Watcher, which also joins the thread)
// ends it within one poll.
struct Watcher {
    std::shared_ptr<std::atomic<bool>> stop = std::make_shared<std::atomic<bool>>(false);
    std::jthread thread;

    Watcher() = default;
    Watcher(Watcher&&) = default;
    Watcher& operator=(Watcher&&) = default;

    ~Watcher() {
        if (stop)
            stop->store(true);
    }
};

inline constexpr std::chrono::milliseconds POLL_PERIOD{250};

// Starts the watcher thread. `threshold_s` is read on every poll. It starts in the active
// state; going idle needs `threshold_s` whole seconds without input, coming back needs input
// within the last second. Each flip calls `changed` once (true: idle). When the display
// cannot be opened the thread ends at once and nothing is ever reported.
Watcher watch(std::shared_ptr<std::atomic<std::uint32_t>> threshold_s,
              std::function<void(bool idle)> changed,
              std::optional<std::string> display = {},
              std::chrono::milliseconds period = POLL_PERIOD);

}  // namespace moriv::app::platform::idle
