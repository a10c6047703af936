#pragma once
// One HTTP exchange on libcurl, run on the runtime's blocking pool and watched from a
// coroutine in two steps: `head` completes when the answer's status and headers are in (what
// a paced request waits for), `body` when the whole answer is read. Every answer's body is
// limited to MAX_BODY_BYTES, declared or counted; `stop` ends the exchange at its next piece.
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
#include <curl/curl.h>

#include "moriv/base/result.h"
#include "moriv/runtime/runtime.h"
#include "moriv/servers/error.h"

#include "one_shot.h"

namespace moriv::servers::detail {

// A libcurl handle that several exchanges may use one after another (its cookies stay).
class Easy {
public:
    Easy();
    ~Easy();
    Easy(const Easy&) = delete;
    Easy& operator=(const Easy&) = delete;

    CURL* get() const { return handle_; }

private:
    CURL* handle_;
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
    Transfer(std::shared_ptr<Easy> easy, Request request, const asio::any_io_executor& ex);

    // Posts the exchange to the blocking pool; Network when the runtime is gone.
    Result<void, Error> start(const runtime::WeakHandle& rt);
    asio::awaitable<Result<Head, Error>> head();
    asio::awaitable<Result<std::string, Error>> body();

    void stop() { stop_.store(true); }

private:
    static std::size_t on_header(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t on_body(char* data, std::size_t size, std::size_t count, void* self);
    static int on_progress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t);
    void run();
    void fire_head();
    Error failure() const;

    std::shared_ptr<Easy> easy_;
    Request request_;
    std::atomic<bool> stop_{false};
    // Written by the job, read by the watcher after the signal that follows them.
    Head head_;
    bool head_fired_ = false;
    bool too_large_ = false;
    std::optional<std::string> location_;
    CURLcode code_ = CURLE_OK;
    char error_text_[CURL_ERROR_SIZE] = {};
    std::string body_;
    Signal head_signal_;
    Signal done_signal_;
};

// Proxies from the environment as a desktop program takes them: libcurl reads only the
// lower-case http_proxy for plain HTTP, so the upper-case one counts too; and this machine
// itself is never reached through a proxy, whatever no_proxy says of other hosts.
void apply_proxy_environment(CURL* handle, const std::string& url);

}  // namespace moriv::servers::detail
