/*
 * Provides two clocks behind one interface: one waits on an asio timer, the other keeps its own
 * time, moved by advance. A coroutine waiting on the second registers a sleeper under the mutex
 * and then suspends on that sleeper's signal; advance moves the time and signals the sleepers that
 * are due. The woken coroutine takes its own entry off the list, so the list shrinks as waiters
 * resume and not inside advance.
 */
#include "moriv/servers/clock.h"

#include <algorithm>
#include <utility>

#include <asio/steady_timer.hpp>
#include <asio/this_coro.hpp>
#include <asio/use_awaitable.hpp>

#include "one_shot.h"

namespace moriv::servers {
namespace {

class SteadyClock final : public Clock {
public:
    time_point now() const override { return std::chrono::steady_clock::now(); }

    asio::awaitable<void> wait_until(time_point when) override {
        if (when <= now())
            co_return;
        asio::steady_timer timer(co_await asio::this_coro::executor, when);
        co_await timer.async_wait(asio::use_awaitable);
    }
};

}  // namespace

std::shared_ptr<Clock> steady_clock() {
    return std::make_shared<SteadyClock>();
}

struct ManualClock::Sleeper {
    Clock::time_point when;
    detail::Signal signal;

    Sleeper(Clock::time_point w, const asio::any_io_executor& ex) : when(w), signal(ex, 1) {}
};

Clock::time_point ManualClock::now() const {
    const std::lock_guard lock(mutex_);
    return now_;
}

asio::awaitable<void> ManualClock::wait_until(time_point when) {
    auto sleeper = std::make_shared<Sleeper>(when, co_await asio::this_coro::executor);
    {
        const std::lock_guard lock(mutex_);
        // Tested under the same lock as the push, so advance cannot move past `when` between the
        // test and the registration.
        if (when <= now_)
            co_return;
        sleepers_.push_back(sleeper);
    }

    // However the wait ends, the sleeper leaves the list, so an abandoned wait is not counted.
    struct Leave {
        ManualClock* clock;
        Sleeper* sleeper;

        ~Leave() {
            const std::lock_guard lock(clock->mutex_);
            std::erase_if(clock->sleepers_, [this](const auto& s) { return s.get() == sleeper; });
        }
    } leave{this, sleeper.get()};

    (void)co_await sleeper->signal.async_receive(asio::use_awaitable);
}

void ManualClock::advance(duration by) {
    const std::lock_guard lock(mutex_);
    now_ += by;
    for (const auto& s : sleepers_) {
        // A signalled sleeper stays listed until its coroutine resumes, so a second advance may
        // signal it again; the result of the send is ignored.
        if (s->when <= now_)
            (void)s->signal.try_send(asio::error_code(), 0);
    }
}

std::size_t ManualClock::sleepers() const {
    const std::lock_guard lock(mutex_);
    return sleepers_.size();
}

Clock::time_point ManualClock::next_wake() const {
    const std::lock_guard lock(mutex_);
    time_point earliest = time_point::max();
    for (const auto& s : sleepers_)
        earliest = std::min(earliest, s->when);
    // With nobody waiting the answer is the current time, not the time_point::max() the search
    // starts from.
    return sleepers_.empty() ? now_ : earliest;
}

}  // namespace moriv::servers
