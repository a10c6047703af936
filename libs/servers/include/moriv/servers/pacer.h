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

    std::mutex start;  // guards last_start
    std::optional<Clock::time_point> last_start;
};

class Pacer {
public:
    Pacer(std::shared_ptr<Clock> clock, Clock::duration spacing);

    Clock& clock() const { return *clock_; }

    Clock::duration spacing() const { return spacing_; }

    // The slot of a host key, found or created; slots live as long as the pacer.
    std::shared_ptr<HostSlot> host_slot(std::string_view key);

private:
    std::shared_ptr<Clock> clock_;
    Clock::duration spacing_;
    std::mutex hosts_mutex_;
    std::map<std::string, std::shared_ptr<HostSlot>, std::less<>> hosts_;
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
