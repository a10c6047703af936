#include "moriv/servers/pacer.h"

#include <system_error>
#include <vector>

#include <asio/this_coro.hpp>
#include <asio/use_awaitable.hpp>

#include "one_shot.h"

namespace moriv::servers {

namespace detail {
struct Waiter {
    Signal signal;

    explicit Waiter(const asio::any_io_executor& ex) : signal(ex, 1) {}
};
}  // namespace detail

namespace {

// The line lock is held by the caller.
void wake_next_locked(HostSlot& slot) {
    if (slot.closed || (slot.has_runtime && slot.runtime.expired())) {
        // The turn goes to no one. A runtime gone is destroying the waiters' frames: their
        // signals are dropped here, while its services still stand, and never sent.
        slot.first.clear();
        slot.second.clear();
        slot.busy = false;
        return;
    }
    for (;;) {
        auto& line = !slot.first.empty() ? slot.first : slot.second;
        if (line.empty()) {
            slot.busy = false;
            return;
        }
        const std::shared_ptr<detail::Waiter> next = std::move(line.front());
        line.pop_front();
        // A closed signal is a waiter that gave up: the turn goes on to the one after it.
        if (next->signal.try_send(asio::error_code(), 0))
            return;
    }
}

}  // namespace

Pacer::Pacer(std::shared_ptr<Clock> clock,
             Clock::duration spacing,
             std::weak_ptr<const void> runtime)
    : clock_(std::move(clock)),
      spacing_(spacing),
      runtime_(std::move(runtime)),
      has_runtime_(!runtime_.expired()) {}

std::shared_ptr<HostSlot> Pacer::host_slot(std::string_view key) {
    const std::lock_guard lock(hosts_mutex_);
    auto it = hosts_.find(key);
    if (it == hosts_.end()) {
        auto slot = std::make_shared<HostSlot>();
        slot->closed = closed_;
        slot->runtime = runtime_;
        slot->has_runtime = has_runtime_;
        it = hosts_.emplace(std::string(key), std::move(slot)).first;
    }
    return it->second;
}

void Pacer::close() {
    std::vector<std::shared_ptr<HostSlot>> slots;
    {
        const std::lock_guard lock(hosts_mutex_);
        closed_ = true;
        for (const auto& [key, slot] : hosts_)
            slots.push_back(slot);
    }
    for (const auto& slot : slots) {
        std::deque<std::shared_ptr<detail::Waiter>> gone;
        {
            const std::lock_guard lock(slot->line);
            slot->closed = true;
            gone = std::move(slot->first);
            gone.insert(gone.end(), slot->second.begin(), slot->second.end());
            slot->first.clear();
            slot->second.clear();
        }
        // Each waiter wakes as abandoned (its receive fails on the closed signal), outside the
        // line lock that its own leaving takes.
        for (const auto& waiter : gone)
            waiter->signal.close();
    }
}

namespace pacer {

Turn& Turn::operator=(Turn&& other) noexcept {
    if (this != &other) {
        release();
        slot_ = std::exchange(other.slot_, nullptr);
    }
    return *this;
}

void Turn::release() {
    if (auto slot = std::exchange(slot_, nullptr))
        wake_next(*slot);
}

void wake_next(HostSlot& slot) {
    const std::lock_guard lock(slot.line);
    wake_next_locked(slot);
}

asio::awaitable<Turn> take_turn(Pacer& pacer, std::string_view key, bool priority) {
    std::shared_ptr<HostSlot> slot = pacer.host_slot(key);
    std::shared_ptr<detail::Waiter> waiter;
    {
        const std::lock_guard lock(slot->line);
        if (slot->closed)
            throw std::system_error(asio::error::operation_aborted);
        if (!slot->busy) {
            slot->busy = true;
        } else {
            waiter = std::make_shared<detail::Waiter>(co_await asio::this_coro::executor);
            (priority ? slot->first : slot->second).push_back(waiter);
        }
    }
    if (waiter) {
        bool abandoned = false;
        try {
            (void)co_await waiter->signal.async_receive(asio::use_awaitable);
        } catch (const std::system_error&) {
            abandoned = true;
        }
        if (abandoned) {
            // Given up while waiting. Under the line lock no turn can be sent meanwhile: either
            // it was sent and not taken (take it and pass it on) or the closed signal makes
            // the sender skip this waiter.
            const std::lock_guard lock(slot->line);
            const bool handed = detail::take_fired(waiter->signal);
            waiter->signal.close();
            if (handed)
                wake_next_locked(*slot);
            throw std::system_error(asio::error::operation_aborted);
        }
    }
    // From here on the turn is held, and the Turn hands it on however this request ends.
    Turn turn(slot);
    // A task given up just as the turn reached it, or a pacer closed meanwhile, passes the
    // turn on without starting.
    bool closed = false;
    {
        const std::lock_guard lock(slot->line);
        closed = slot->closed;
    }
    if (closed ||
        (co_await asio::this_coro::cancellation_state).cancelled() != asio::cancellation_type::none)
        throw std::system_error(asio::error::operation_aborted);
    std::optional<Clock::time_point> last;
    {
        const std::lock_guard lock(slot->start);
        last = slot->last_start;
    }
    if (last)
        co_await pacer.clock().wait_until(*last + pacer.spacing());
    {
        const std::lock_guard lock(slot->start);
        slot->last_start = pacer.clock().now();
    }
    co_return std::move(turn);
}

}  // namespace pacer
}  // namespace moriv::servers
