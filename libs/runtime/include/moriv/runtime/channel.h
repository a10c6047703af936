#pragma once
// An unbounded multi-producer, single-consumer channel.
//
// Thread contract: a Sender may be copied and used from any thread; send never blocks.
// The Receiver belongs to one consumer at a time (it may move between threads); try_recv,
// recv_for and the awaitable recv must not be called concurrently on the same Receiver.
// When the last Sender is gone, the receiver drains what is queued and then sees the end;
// when the Receiver is gone, send reports false and drops the value.
//
// Example:
//   auto [tx, rx] = runtime::unbounded<int>();
//   tx.send(1);
//   std::optional<int> v = co_await rx.recv();   // inside a coroutine
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include <asio/async_result.hpp>
#include <asio/awaitable.hpp>
#include <asio/use_awaitable.hpp>

#include "moriv/runtime/channel_fwd.h"
#include "moriv/runtime/detail_wait.h"

namespace moriv::runtime {

namespace detail {

template <typename T>
struct ChannelState {
    std::mutex mutex;
    std::condition_variable ready;
    std::deque<T> queue;
    std::size_t senders = 1;
    bool receiver_alive = true;
    std::uint64_t wait_id = 0;
    std::optional<std::pair<std::uint64_t, Completion<std::optional<T>>>> waiter;

    void cancel_wait(std::uint64_t id) {
        Completion<std::optional<T>> done;
        {
            std::lock_guard lock(mutex);
            if (!waiter || waiter->first != id)
                return;
            done = std::move(waiter->second);
            waiter.reset();
        }
        done(asio::error::operation_aborted, std::nullopt);
    }
};

}  // namespace detail

template <typename T>
class Sender {
public:
    Sender() = default;

    Sender(const Sender& o) : state_(o.state_) { add(); }

    Sender(Sender&& o) noexcept = default;

    Sender& operator=(const Sender& o) {
        if (this != &o) {
            release();
            state_ = o.state_;
            add();
        }
        return *this;
    }

    Sender& operator=(Sender&& o) noexcept {
        if (this != &o) {
            release();
            state_ = std::move(o.state_);
        }
        return *this;
    }

    ~Sender() { release(); }

    // Queues the value; false (and the value dropped) when the receiver is gone.
    bool send(T value) const {
        if (!state_)
            return false;
        detail::Completion<std::optional<T>> done;
        {
            std::lock_guard lock(state_->mutex);
            if (!state_->receiver_alive)
                return false;
            if (state_->waiter) {
                done = std::move(state_->waiter->second);
                state_->waiter.reset();
            } else {
                state_->queue.push_back(std::move(value));
            }
        }
        if (done) {
            done({}, std::optional<T>(std::move(value)));
        } else {
            state_->ready.notify_one();
        }
        return true;
    }

    // True when the receiver has been dropped.
    bool is_closed() const {
        if (!state_)
            return true;
        std::lock_guard lock(state_->mutex);
        return !state_->receiver_alive;
    }

    explicit operator bool() const { return state_ != nullptr; }

private:
    template <typename U>
    friend std::pair<Sender<U>, Receiver<U>> unbounded();

    explicit Sender(std::shared_ptr<detail::ChannelState<T>> s) : state_(std::move(s)) {}

    void add() {
        if (!state_)
            return;
        std::lock_guard lock(state_->mutex);
        ++state_->senders;
    }

    void release() {
        if (!state_)
            return;
        detail::Completion<std::optional<T>> done;
        {
            std::lock_guard lock(state_->mutex);
            if (--state_->senders == 0 && state_->waiter && state_->queue.empty()) {
                done = std::move(state_->waiter->second);
                state_->waiter.reset();
            }
        }
        state_->ready.notify_all();
        if (done)
            done({}, std::nullopt);
        state_.reset();
    }

    std::shared_ptr<detail::ChannelState<T>> state_;
};

template <typename T>
class Receiver {
public:
    Receiver() = default;
    Receiver(Receiver&&) noexcept = default;

    Receiver& operator=(Receiver&& o) noexcept {
        if (this != &o) {
            close();
            state_ = std::move(o.state_);
        }
        return *this;
    }

    ~Receiver() { close(); }

    // The next value if one is queued; never waits.
    std::optional<T> try_recv() {
        if (!state_)
            return std::nullopt;
        std::lock_guard lock(state_->mutex);
        return pop_locked();
    }

    // Waits up to `timeout` for a value; none on time-out or when every sender is gone.
    // For threads outside the runtime (tests, the UI thread at shut-down).
    std::optional<T> recv_for(std::chrono::steady_clock::duration timeout) {
        if (!state_)
            return std::nullopt;
        std::unique_lock lock(state_->mutex);
        state_->ready.wait_for(lock, timeout,
                               [&] { return !state_->queue.empty() || state_->senders == 0; });
        return pop_locked();
    }

    // True when every sender is gone and nothing is queued.
    bool is_finished() const {
        if (!state_)
            return true;
        std::lock_guard lock(state_->mutex);
        return state_->senders == 0 && state_->queue.empty();
    }

    // Awaitable: the next value, or none once every sender is gone and the queue is empty.
    // Cancellable (the waiting coroutine's task being aborted ends the wait with an error).
    asio::awaitable<std::optional<T>> recv() { co_return co_await async_recv(asio::use_awaitable); }

    template <typename Token>
    auto async_recv(Token&& token) {
        return asio::async_initiate<Token, void(std::error_code, std::optional<T>)>(
            [state = state_](auto handler) {
                std::unique_lock lock(state->mutex);
                if (!state->queue.empty() || state->senders == 0) {
                    std::optional<T> v;
                    if (!state->queue.empty()) {
                        v = std::move(state->queue.front());
                        state->queue.pop_front();
                    }
                    lock.unlock();
                    detail::make_completion<std::optional<T>>(std::move(handler))({}, std::move(v));
                    return;
                }
                auto id = ++state->wait_id;
                detail::on_cancel(handler, state, id);
                state->waiter.emplace(id, detail::park<std::optional<T>>(std::move(handler)));
            },
            token);
    }

    explicit operator bool() const { return state_ != nullptr; }

private:
    template <typename U>
    friend std::pair<Sender<U>, Receiver<U>> unbounded();

    explicit Receiver(std::shared_ptr<detail::ChannelState<T>> s) : state_(std::move(s)) {}

    std::optional<T> pop_locked() {
        if (state_->queue.empty())
            return std::nullopt;
        std::optional<T> v(std::move(state_->queue.front()));
        state_->queue.pop_front();
        return v;
    }

    void close() {
        if (!state_)
            return;
        std::deque<T> dropped;
        std::optional<std::pair<std::uint64_t, detail::Completion<std::optional<T>>>> waiter;
        {
            std::lock_guard lock(state_->mutex);
            state_->receiver_alive = false;
            dropped.swap(state_->queue);
            waiter.swap(state_->waiter);
        }
        state_.reset();
    }

    std::shared_ptr<detail::ChannelState<T>> state_;
};

// A new channel: one sender (copy it for more) and its receiver.
template <typename T>
std::pair<Sender<T>, Receiver<T>> unbounded() {
    auto state = std::make_shared<detail::ChannelState<T>>();
    return {Sender<T>(state), Receiver<T>(state)};
}

}  // namespace moriv::runtime
