#pragma once
// One HTTP exchange through the program's one client (moriv/http/client.h), run on the
// runtime's blocking pool and watched from a coroutine in two steps: `head` completes when the
// answer's status and headers are in (what a paced request waits for), `body` when the whole answer
// is read. Every answer's body is limited to MAX_BODY_BYTES, declared or counted; `stop` (or the
// client's quit flag) ends the exchange within a few milliseconds, a silent server or not.
//
// Thread contract: `start` once; `head` and `body` from one coroutine at a time; `stop` from
// any thread. A `Transfer` lives while its job or its watcher holds it.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <asio/any_io_executor.hpp>
#include <asio/awaitable.hpp>

#include "moriv/base/result.h"
#include "moriv/http/client.h"
#include "moriv/runtime/runtime.h"
#include "moriv/servers/error.h"

#include "one_shot.h"

namespace moriv::servers::detail {

// A libcurl handle that several exchanges may use one after another (its cookies stay).
class Easy {
public:
    http::Session& session() { return session_; }

private:
    http::Session session_;
};

struct Request {
    std::string url;
    std::string user_agent;
    std::chrono::milliseconds time_limit{30'000};
    // A form body to POST (application/x-www-form-urlencoded); none for a GET.
    std::optional<std::string> form;
    // Keep cookies in the handle between its exchanges.
    bool cookies = false;
};

struct Head {
    std::uint16_t status = 0;
    std::optional<std::string> location;  // where a redirect points, absolute
    std::optional<std::uint64_t> declared_length;
};

class Transfer : public std::enable_shared_from_this<Transfer> {
public:
    // `quit`: the client's flag that stops all its exchanges at once (at quit); may be null.
    Transfer(std::shared_ptr<Easy> easy,
             Request request,
             const asio::any_io_executor& ex,
             std::shared_ptr<const std::atomic<bool>> quit = nullptr);

    // Posts the exchange to the blocking pool; Network when the runtime is gone.
    Result<void, Error> start(const runtime::WeakHandle& rt);
    asio::awaitable<Result<Head, Error>> head();
    asio::awaitable<Result<std::string, Error>> body();

    void stop() { stop_.store(true); }

private:
    void run();
    void fire_head();
    Error failure() const;

    std::shared_ptr<Easy> easy_;
    Request request_;
    std::atomic<bool> stop_{false};
    std::shared_ptr<const std::atomic<bool>> quit_;
    // Written by the job, read by the watcher after the signal that follows them.
    Head head_;
    bool head_fired_ = false;
    http::Response answer_;
    Signal head_signal_;
    Signal done_signal_;
};

}  // namespace moriv::servers::detail
