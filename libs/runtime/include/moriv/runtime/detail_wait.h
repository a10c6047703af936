#pragma once
// Internals of the awaitable channel operations: a parked waiter that a producer or a
// cancellation completes, whichever comes first.
#include <cstdint>
#include <memory>
#include <system_error>
#include <utility>

#include <asio/associated_cancellation_slot.hpp>
#include <asio/associated_executor.hpp>
#include <asio/cancellation_type.hpp>
#include <asio/error.hpp>
#include <asio/post.hpp>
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
