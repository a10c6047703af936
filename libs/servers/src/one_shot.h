#pragma once
// A one-shot signal between threads: the sending end may fire it once from any thread; the
// receiving end waits for it asynchronously, and closing it makes a later send fail, so the
// sender learns that the waiter is gone.
#include <system_error>

#include <asio/any_io_executor.hpp>
#include <asio/associated_executor.hpp>
#include <asio/error.hpp>
#include <asio/experimental/concurrent_channel.hpp>

namespace moriv::servers::detail {

using Signal = asio::experimental::concurrent_channel<void(asio::error_code, int)>;

// True when the signal was fired and not yet taken; takes it.
inline bool take_fired(Signal& signal) {
    bool fired = false;
    (void)signal.try_receive([&fired](asio::error_code, int) { fired = true; });
    return fired;
}

}  // namespace moriv::servers::detail
