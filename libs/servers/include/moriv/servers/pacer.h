#pragma once
// Request pacing: to any one host, one request at a time, their starts at least `spacing`
// apart, urgent requests ahead of the rest, each line first in, first out. Different hosts
// never wait for one another.
//
// A request holds its host's turn from the moment it is handed the turn until its operation
// completes (for HTTP: when the answer's status and headers are in); the body is read after
// the turn has moved on. The spacing is measured between starts, and a failed request counts
// as a start.
//
// Thread contract: a `Pacer` is shared by every task of the server client and is safe from
// any thread. All waiting is asynchronous (Asio), blocks no thread and holds no lock. A task
// cancelled while it waits or while it holds the turn gives the turn on exactly once.
// `close` (at quit, while the runtime still runs) sends every waiter away and from then on no
// turn is handed to anyone: a request frame destroyed with its runtime's io_context then wakes
// no waiter whose channel may already be gone.
//
// Example:
//   auto head = co_await pacer::run(pacer, "example.org", false, [&] { return send(); });
#include <chrono>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <asio/awaitable.hpp>

#include "moriv/servers/clock.h"

namespace moriv::servers {

namespace detail {
struct Waiter;
}

// One host's waiting lines and last start. Its two locks are never held together.
struct HostSlot {
    std::mutex line;  // guards first, second, busy
    std::deque<std::shared_ptr<detail::Waiter>> first;
    std::deque<std::shared_ptr<detail::Waiter>> second;
    bool busy = false;
    // Set by `Pacer::close`: no one waits or is handed the turn any more.
    bool closed = false;
    // The runtime whose io_context runs the waiters, when the pacer was told it: once it is
    // gone (its io_context destroying the frames parked in it) the lines count as closed.
    std::weak_ptr<const void> runtime;
    bool has_runtime = false;

    std::mutex start;  // guards last_start
    std::optional<Clock::time_point> last_start;
};

class Pacer {
public:
    // `runtime`: the owner of the io_context the requests run on (none: the caller's own,
    // which it must not destroy with requests parked in it unless it closed the pacer first).
    Pacer(std::shared_ptr<Clock> clock,
          Clock::duration spacing,
          std::weak_ptr<const void> runtime = {});

    Clock& clock() const { return *clock_; }

    Clock::duration spacing() const { return spacing_; }

    // The slot of a host key, found or created; slots live as long as the pacer.
    std::shared_ptr<HostSlot> host_slot(std::string_view key);

    // Sends every waiting request away (each ends as abandoned) and refuses every later one;
    // a turn still held is dropped without being handed on. Call it before the runtime that
    // runs the requests is dropped.
    void close();

private:
    std::shared_ptr<Clock> clock_;
    Clock::duration spacing_;
    std::mutex hosts_mutex_;
    std::map<std::string, std::shared_ptr<HostSlot>, std::less<>> hosts_;
    bool closed_ = false;  // under hosts_mutex_
    std::weak_ptr<const void> runtime_;
    bool has_runtime_ = false;
};

namespace pacer {

// A held turn of a host; dropping it hands the turn to the next live waiter or frees the host.
class Turn {
public:
    Turn() = default;

    explicit Turn(std::shared_ptr<HostSlot> slot) : slot_(std::move(slot)) {}

    Turn(Turn&& other) noexcept : slot_(std::exchange(other.slot_, nullptr)) {}

    Turn& operator=(Turn&& other) noexcept;
    Turn(const Turn&) = delete;
    Turn& operator=(const Turn&) = delete;

    ~Turn() { release(); }

    void release();

private:
    std::shared_ptr<HostSlot> slot_;
};

// Waits for the host's turn, then out the spacing since the host's last start, and stamps the
// new start.
asio::awaitable<Turn> take_turn(Pacer& pacer, std::string_view key, bool priority);

// Hands the turn to the next live waiter, the first line before the second, or frees the host.
// Takes the slot's line lock.
void wake_next(HostSlot& slot);

// Runs `request` (a callable returning asio::awaitable<T>) under the host's turn and returns
// its result; an exception of the request passes through, with the turn handed on.
template <typename F>
auto run(Pacer& pacer, std::string_view key, bool priority, F request) -> decltype(request()) {
    Turn turn = co_await take_turn(pacer, key, priority);
    co_return co_await request();
}

}  // namespace pacer
}  // namespace moriv::servers
