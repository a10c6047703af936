#pragma once
// The monotonic clock that the request pacing and the retry delays wait on, injected so that
// tests move time by hand: `steady_clock()` is the real one, built on Asio timers;
// `ManualClock` stands still until its owner advances it.
//
// Thread contract: both clocks are safe from any thread. A wait is an Asio asynchronous
// operation on the caller's executor that blocks no thread and ends early, by throwing
// asio's operation_aborted, when the caller's task is cancelled.
#include <chrono>
#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

#include <asio/awaitable.hpp>

namespace moriv::servers {

class Clock {
public:
    using time_point = std::chrono::steady_clock::time_point;
    using duration = std::chrono::steady_clock::duration;

    virtual ~Clock() = default;
    virtual time_point now() const = 0;
    // Completes once the clock reads `when` or later; at once for a moment already past.
    virtual asio::awaitable<void> wait_until(time_point when) = 0;
};

// The program's clock: std::chrono::steady_clock and an Asio steady timer.
std::shared_ptr<Clock> steady_clock();

// A clock for tests: it starts at a fixed moment and moves only through `advance`, which
// completes every wait whose moment it reaches.
class ManualClock final : public Clock {
public:
    struct Sleeper;

    time_point now() const override;
    asio::awaitable<void> wait_until(time_point when) override;

    void advance(duration by);
    // How many waits are pending, and the earliest moment one of them waits for (now() when
    // none): what a test polls before it moves time on.
    std::size_t sleepers() const;
    time_point next_wake() const;

private:
    mutable std::mutex mutex_;
    time_point now_{std::chrono::hours(1)};
    std::vector<std::shared_ptr<Sleeper>> sleepers_;
};

}  // namespace moriv::servers
