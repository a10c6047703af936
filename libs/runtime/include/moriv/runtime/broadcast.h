#pragma once
// A bounded broadcast channel: every receiver sees every value sent after it subscribed,
// as its own copy. A receiver that falls more than `capacity` values behind loses the
// oldest ones and is told how many it lost (Lagged) before it gets the next value. A value
// that every receiver has read is released at once, so large values do not stay alive in
// the buffer until they are overwritten.
//
// Thread contract: senders (copyable) and `subscribe` may be used from any thread; send
// never blocks (it overwrites the oldest slot). A BroadcastReceiver belongs to one consumer
// at a time. The channel closes for the receivers when the last sender is gone, after they
// have read what is still buffered.
//
// Example:
//   auto tx = runtime::broadcast<Event>(4096);
//   auto rx = tx.subscribe();
//   tx.send(e);
//   auto got = co_await rx.recv();   // BroadcastItem<Event>: value, Lagged{n} or Closed
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <variant>
#include <vector>

#include <asio/async_result.hpp>
#include <asio/awaitable.hpp>
#include <asio/use_awaitable.hpp>

#include "moriv/base/assert.h"
#include "moriv/runtime/channel_fwd.h"
#include "moriv/runtime/detail_wait.h"

namespace moriv::runtime {

// The receiver fell behind and `count` values were dropped for it.
struct Lagged {
    std::uint64_t count = 0;
    bool operator==(const Lagged&) const = default;
};

// Every sender is gone and the receiver has read everything.
struct Closed {
    bool operator==(const Closed&) const = default;
};

template <typename T>
using BroadcastItem = std::variant<T, Lagged, Closed>;

namespace detail {

template <typename T>
struct BroadcastState {
    explicit BroadcastState(std::size_t cap) : capacity(cap), slots(cap) {}

    std::mutex mutex;
    std::condition_variable ready;
    std::size_t capacity;
    std::vector<std::optional<T>> slots;  // value of sequence s at s % capacity
    std::uint64_t tail = 0;               // the sequence number of the next value
    std::size_t senders = 1;
    std::size_t receivers = 0;
    // Every receiver's cursor (the sequence it reads next); values below the lowest are
    // released. `released` is the sequence up to which that has been done.
    std::vector<const std::uint64_t*> cursors;
    std::uint64_t released = 0;
    std::uint64_t wait_id = 0;
    // Parked receivers: wait id -> (the receiver's cursor, its completion).
    std::map<std::uint64_t, std::pair<std::uint64_t*, Completion<BroadcastItem<T>>>> waiters;

    // What a receiver at `next` gets now, or none when it has to wait. Under the mutex.
    std::optional<BroadcastItem<T>> take_locked(std::uint64_t& next) {
        std::uint64_t oldest = tail > capacity ? tail - capacity : 0;
        if (next < oldest) {
            Lagged lag{oldest - next};
            next = oldest;
            return BroadcastItem<T>(lag);
        }
        if (next < tail) {
            const auto& slot = slots[next % capacity];
            MORIV_ASSERT(slot.has_value());
            ++next;
            BroadcastItem<T> item(std::in_place_index<0>, *slot);
            release_read_locked();
            return item;
        }
        if (senders == 0)
            return BroadcastItem<T>(Closed{});
        return std::nullopt;
    }

    // Releases the values every receiver has read. Under the mutex.
    void release_read_locked() {
        std::uint64_t lowest = tail;
        for (const std::uint64_t* c : cursors)
            lowest = std::min(lowest, *c);
        const std::uint64_t oldest = tail > capacity ? tail - capacity : 0;
        // Sequences below `oldest` share their slots with newer values: never touch those.
        for (std::uint64_t s = std::max(released, oldest); s < lowest; ++s)
            slots[s % capacity].reset();
        released = std::max(released, lowest);
    }

    void cancel_wait(std::uint64_t id) {
        Completion<BroadcastItem<T>> done;
        {
            std::lock_guard lock(mutex);
            auto it = waiters.find(id);
            if (it == waiters.end())
                return;
            done = std::move(it->second.second);
            waiters.erase(it);
        }
        done(asio::error::operation_aborted, BroadcastItem<T>(Closed{}));
    }

    // Completes every parked receiver that can go on. Called after a send or a close.
    void wake() {
        std::vector<std::pair<Completion<BroadcastItem<T>>, BroadcastItem<T>>> ready_now;
        {
            std::lock_guard lock(mutex);
            for (auto it = waiters.begin(); it != waiters.end();) {
                auto got = take_locked(*it->second.first);
                if (!got) {
                    ++it;
                    continue;
                }
                ready_now.emplace_back(std::move(it->second.second), std::move(*got));
                it = waiters.erase(it);
            }
        }
        ready.notify_all();
        for (auto& [done, item] : ready_now)
            done({}, std::move(item));
    }
};

}  // namespace detail

template <typename T>
class BroadcastReceiver {
public:
    BroadcastReceiver() = default;

    BroadcastReceiver(BroadcastReceiver&& o) noexcept
        : state_(std::move(o.state_)), next_(std::move(o.next_)) {}

    BroadcastReceiver& operator=(BroadcastReceiver&& o) noexcept {
        if (this != &o) {
            release();
            state_ = std::move(o.state_);
            next_ = std::move(o.next_);
        }
        return *this;
    }

    ~BroadcastReceiver() { release(); }

    // The next item if one is ready; none when the receiver must wait.
    std::optional<BroadcastItem<T>> try_recv() {
        if (!state_)
            return BroadcastItem<T>(Closed{});
        std::lock_guard lock(state_->mutex);
        return state_->take_locked(*next_);
    }

    // Waits up to `timeout`; none on time-out. For threads outside the runtime.
    std::optional<BroadcastItem<T>> recv_for(std::chrono::steady_clock::duration timeout) {
        if (!state_)
            return BroadcastItem<T>(Closed{});
        std::unique_lock lock(state_->mutex);
        std::optional<BroadcastItem<T>> got;
        state_->ready.wait_for(lock, timeout, [&] {
            got = state_->take_locked(*next_);
            return got.has_value();
        });
        return got;
    }

    // Awaitable: the next item (value, Lagged or Closed). Cancellable.
    asio::awaitable<BroadcastItem<T>> recv() { co_return co_await async_recv(asio::use_awaitable); }

    template <typename Token>
    auto async_recv(Token&& token) {
        return asio::async_initiate<Token, void(std::error_code, BroadcastItem<T>)>(
            [state = state_, next = next_.get()](auto handler) {
                std::unique_lock lock(state->mutex);
                if (auto got = state->take_locked(*next)) {
                    lock.unlock();
                    detail::make_completion<BroadcastItem<T>>(std::move(handler))({},
                                                                                  std::move(*got));
                    return;
                }
                auto id = ++state->wait_id;
                detail::on_cancel(handler, state, id);
                state->waiters.emplace(
                    id, std::make_pair(next, detail::park<BroadcastItem<T>>(std::move(handler))));
            },
            token);
    }

private:
    friend class BroadcastSender<T>;

    BroadcastReceiver(std::shared_ptr<detail::BroadcastState<T>> s, std::uint64_t next)
        : state_(std::move(s)), next_(std::make_unique<std::uint64_t>(next)) {}

    void release() {
        if (!state_)
            return;
        std::vector<detail::Completion<BroadcastItem<T>>> dropped;
        {
            std::lock_guard lock(state_->mutex);
            --state_->receivers;
            std::erase(state_->cursors, next_.get());
            state_->release_read_locked();
            for (auto it = state_->waiters.begin(); it != state_->waiters.end();) {
                if (it->second.first == next_.get()) {
                    dropped.push_back(std::move(it->second.second));
                    it = state_->waiters.erase(it);
                } else {
                    ++it;
                }
            }
        }
        state_.reset();
    }

    std::shared_ptr<detail::BroadcastState<T>> state_;
    // On the heap so that a parked wait keeps a stable pointer to it.
    std::unique_ptr<std::uint64_t> next_ = std::make_unique<std::uint64_t>(0);
};

template <typename T>
class BroadcastSender {
public:
    BroadcastSender() = default;

    explicit BroadcastSender(std::size_t capacity)
        : state_(std::make_shared<detail::BroadcastState<T>>(capacity == 0 ? 1 : capacity)) {}

    BroadcastSender(const BroadcastSender& o) : state_(o.state_) { add(); }

    BroadcastSender(BroadcastSender&&) noexcept = default;

    BroadcastSender& operator=(const BroadcastSender& o) {
        if (this != &o) {
            release();
            state_ = o.state_;
            add();
        }
        return *this;
    }

    BroadcastSender& operator=(BroadcastSender&& o) noexcept {
        if (this != &o) {
            release();
            state_ = std::move(o.state_);
        }
        return *this;
    }

    ~BroadcastSender() { release(); }

    // Sends a copy to every receiver; returns how many receivers there were (0: dropped).
    std::size_t send(T value) const {
        if (!state_)
            return 0;
        std::size_t receivers = 0;
        {
            std::lock_guard lock(state_->mutex);
            receivers = state_->receivers;
            if (receivers == 0)
                return 0;
            state_->slots[state_->tail % state_->capacity] = std::move(value);
            ++state_->tail;
        }
        state_->wake();
        return receivers;
    }

    // A new receiver that sees the values sent after this call.
    BroadcastReceiver<T> subscribe() const {
        MORIV_ASSERT(state_ != nullptr);
        std::lock_guard lock(state_->mutex);
        ++state_->receivers;
        BroadcastReceiver<T> rx(state_, state_->tail);
        state_->cursors.push_back(rx.next_.get());
        return rx;
    }

    std::size_t receiver_count() const {
        if (!state_)
            return 0;
        std::lock_guard lock(state_->mutex);
        return state_->receivers;
    }

private:
    void add() {
        if (!state_)
            return;
        std::lock_guard lock(state_->mutex);
        ++state_->senders;
    }

    void release() {
        if (!state_)
            return;
        bool last = false;
        {
            std::lock_guard lock(state_->mutex);
            last = --state_->senders == 0;
        }
        if (last)
            state_->wake();
        state_.reset();
    }

    std::shared_ptr<detail::BroadcastState<T>> state_;
};

// A new broadcast channel with room for `capacity` values per lagging receiver.
template <typename T>
BroadcastSender<T> broadcast(std::size_t capacity) {
    return BroadcastSender<T>(capacity);
}

}  // namespace moriv::runtime
