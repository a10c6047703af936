#pragma once
// Waiting in a test for what another thread or the coming frames bring. The wait is bounded by
// a deadline far beyond any machine's slowness, never by a count of tries, which a busy or
// sanitized run uses up before the work lands.
#include <chrono>
#include <thread>

namespace moriv::app::testing {

inline constexpr std::chrono::steady_clock::duration POLL_LIMIT = std::chrono::seconds(30);

// Runs `step` (a frame, draining the events, ...) and looks at `done` again until it holds or
// `limit` has passed; returns whether it held.
template <typename Done, typename Step>
bool poll_until(Done&& done,
                Step&& step,
                std::chrono::steady_clock::duration limit = POLL_LIMIT,
                std::chrono::milliseconds pause = std::chrono::milliseconds(5)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        step();
        std::this_thread::sleep_for(pause);
    }
    return true;
}

template <typename Done>
bool poll_until(Done&& done) {
    return poll_until(done, [] {});
}

}  // namespace moriv::app::testing
