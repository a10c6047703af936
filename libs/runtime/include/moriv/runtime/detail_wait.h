#pragma once
// Internals of the awaitable channel operations: a parked waiter that a producer or a
// cancellation completes, whichever comes first — or that its execution context drops when it
// shuts down while the wait is still parked.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <system_error>
#include <utility>

#include <asio/associated_cancellation_slot.hpp>
#include <asio/associated_executor.hpp>
#include <asio/cancellation_type.hpp>
#include <asio/error.hpp>
#include <asio/execution/context.hpp>
#include <asio/execution_context.hpp>
#include <asio/post.hpp>
#include <asio/query.hpp>
#include <asio/system_executor.hpp>

#include "moriv/runtime/unique_function.h"

namespace moriv::runtime::detail {

// The completion of one parked wait: posts the handler to its own executor, so a producer
// never runs a consumer's code on its own thread.
template <typename R>
using Completion = UniqueFunction<void(std::error_code, R)>;

template <typename R, typename Handler>
Completion<R> make_completion(Handler&& handler) {
    auto ex = asio::get_associated_executor(handler, asio::system_executor());
    return [h = std::forward<Handler>(handler), ex](std::error_code ec, R value) mutable {
        asio::post(ex, [h = std::move(h), ec, v = std::move(value)]() mutable {
            std::move(h)(ec, std::move(v));
        });
    };
}

// One parked wait as its execution context sees it: something it can drop.
class ParkedSlot {
public:
    virtual ~ParkedSlot() = default;
    // Destroys the waiting handler without calling it (a later completion does nothing).
    virtual void drop() = 0;
};

// The waits parked on this library's channels, per execution context. A parked handler holds
// the waiting coroutine, and only the channel holds the handler; when the context shuts down
// (an io_context being destroyed) with waits still parked, each is dropped as asio drops its
// own pending operations, so the coroutines and what they hold are freed while their executor
// still exists, instead of leaking or touching the gone context when the channel dies later.
//
// Thread contract: any thread. Lock order: a slot's lock, then this registry's.
class ParkedWaits final : public asio::execution_context::service {
public:
    static inline asio::execution_context::id id;

    explicit ParkedWaits(asio::execution_context& ctx) : asio::execution_context::service(ctx) {}

    // Registers a wait; its ticket, or 0 once the context has shut down.
    std::uint64_t add(std::weak_ptr<ParkedSlot> slot) {
        std::lock_guard lock(mutex_);
        if (shut_down_)
            return 0;
        const std::uint64_t ticket = ++next_;
        slots_.emplace(ticket, std::move(slot));
        return ticket;
    }

    void remove(std::uint64_t ticket) {
        std::lock_guard lock(mutex_);
        slots_.erase(ticket);
    }

private:
    void shutdown() override {
        std::map<std::uint64_t, std::weak_ptr<ParkedSlot>> parked;
        {
            std::lock_guard lock(mutex_);
            shut_down_ = true;
            parked.swap(slots_);
        }
        for (auto& [ticket, weak] : parked) {
            if (auto slot = weak.lock())
                slot->drop();
        }
    }

    std::mutex mutex_;
    bool shut_down_ = false;
    std::uint64_t next_ = 0;
    std::map<std::uint64_t, std::weak_ptr<ParkedSlot>> slots_;
};

template <typename... Args>
class Parked final : public ParkedSlot {
public:
    using Done = UniqueFunction<void(Args...)>;

    Parked(Done done, asio::execution_context& ctx) : done_(std::move(done)) {
        registry_ = &asio::use_service<ParkedWaits>(ctx);
    }

    // Registered after construction, once a shared owner exists to hand out weakly.
    void enrol(const std::shared_ptr<Parked>& self) {
        ticket_ = registry_->add(self);
        if (ticket_ == 0)
            registry_ = nullptr;
    }

    ~Parked() override { unregister(); }

    void drop() override {
        Done gone;
        {
            std::lock_guard lock(mutex_);
            gone = std::move(done_);
            registry_ = nullptr;  // the registry already forgot this wait
        }
    }

    void complete(Args... args) {
        Done done;
        {
            std::lock_guard lock(mutex_);
            done = std::move(done_);
            if (done)
                unregister_locked();
        }
        if (done)
            done(std::move(args)...);
    }

private:
    void unregister() {
        std::lock_guard lock(mutex_);
        unregister_locked();
    }

    void unregister_locked() {
        if (registry_ != nullptr)
            registry_->remove(ticket_);
        registry_ = nullptr;
    }

    std::mutex mutex_;
    Done done_;
    ParkedWaits* registry_ = nullptr;
    std::uint64_t ticket_ = 0;
};

template <typename Handler>
asio::execution_context& context_of(const Handler& handler) {
    auto ex = asio::get_associated_executor(handler, asio::system_executor());
    return asio::query(ex, asio::execution::context);
}

// The completion of a wait that is parked: as make_completion, and known to the handler's
// execution context, which drops it if it shuts down first.
template <typename R, typename Handler>
Completion<R> park(Handler&& handler) {
    asio::execution_context& ctx = context_of(handler);
    auto slot = std::make_shared<Parked<std::error_code, R>>(
        make_completion<R>(std::forward<Handler>(handler)), ctx);
    slot->enrol(slot);
    return [slot](std::error_code ec, R value) mutable {
        slot->complete(ec, std::move(value));
    };
}

template <typename Owner>
struct CancelFn {
    std::weak_ptr<Owner> owner;
    std::uint64_t id;

    void operator()(asio::cancellation_type type) const {
        if ((type & asio::cancellation_type::terminal) == asio::cancellation_type::none &&
            (type & asio::cancellation_type::partial) == asio::cancellation_type::none) {
            return;
        }
        if (auto o = owner.lock())
            o->cancel_wait(id);
    }
};

// The same for an operation that delivers only its error code.
template <typename Handler>
UniqueFunction<void(std::error_code)> make_completion0(Handler&& handler) {
    auto ex = asio::get_associated_executor(handler, asio::system_executor());
    return [h = std::forward<Handler>(handler), ex](std::error_code ec) mutable {
        asio::post(ex, [h = std::move(h), ec]() mutable { std::move(h)(ec); });
    };
}

// The same for a parked operation that delivers only its error code.
template <typename Handler>
UniqueFunction<void(std::error_code)> park0(Handler&& handler) {
    asio::execution_context& ctx = context_of(handler);
    auto slot = std::make_shared<Parked<std::error_code>>(
        make_completion0(std::forward<Handler>(handler)), ctx);
    slot->enrol(slot);
    return [slot](std::error_code ec) mutable {
        slot->complete(ec);
    };
}

// Installs a cancellation handler that asks `owner` to drop the wait with this id. The id
// makes a late cancellation (after the wait was already completed) harmless.
template <typename Owner, typename Handler>
void on_cancel(Handler& handler, const std::shared_ptr<Owner>& owner, std::uint64_t id) {
    auto slot = asio::get_associated_cancellation_slot(handler);
    if (!slot.is_connected())
        return;
    std::weak_ptr<Owner> weak = owner;
    slot.template emplace<CancelFn<Owner>>(CancelFn<Owner>{std::move(weak), id});
}

}  // namespace moriv::runtime::detail
