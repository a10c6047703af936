/*
 * A blocking HTTP exchange runs as a pool job and reports to a waiting coroutine through two
 * signals. start posts run, which fires the head signal from the header callback and the done
 * signal once the answer is stored. head and body each wait on one signal before reading what the
 * job wrote. body also reads the head before it waits, so it must be awaited after head has
 * completed.
 */
#include "transfer.h"

#include <utility>

#include <asio/use_awaitable.hpp>

#include "moriv/servers/client.h"

namespace moriv::servers::detail {

Transfer::Transfer(std::shared_ptr<Easy> easy,
                   Request request,
                   const asio::any_io_executor& ex,
                   std::shared_ptr<const std::atomic<bool>> quit)
    : easy_(std::move(easy)),
      request_(std::move(request)),
      quit_(std::move(quit)),
      head_signal_(ex, 1),
      done_signal_(ex, 1) {}

Result<void, Error> Transfer::start(const runtime::WeakHandle& rt) {
    const runtime::Handle handle = rt.lock();
    if (!handle.valid() || !easy_->session().valid())
        return fail(network("the HTTP client could not be set up"));
    // The job's copy of self keeps this object alive until run returns, and with it the stop flag,
    // quit flag and session that run passes on by address.
    auto self = shared_from_this();
    if (!handle.core()->pool.post([self] { self->run(); }))
        return fail(network("the HTTP client has stopped"));
    return {};
}

void Transfer::run() {
    http::Request exchange;
    exchange.url = request_.url;
    exchange.user_agent = request_.user_agent;
    // One limit for the whole exchange, the connection included (0: none).
    exchange.limits.connect = http::NO_TIME_LIMIT;
    exchange.limits.total =
        request_.time_limit.count() > 0 ? request_.time_limit : http::NO_TIME_LIMIT;
    exchange.limits.body_cap = MAX_BODY_BYTES;
    if (request_.form) {
        exchange.method = http::Method::Post;
        exchange.body = *request_.form;
    }
    exchange.stop = &stop_;
    exchange.quit = quit_.get();
    // The session keeps its cookies on (a handle shared by one KGS listing).
    exchange.session = &easy_->session();
    exchange.cookies = request_.cookies;
    exchange.on_head = [this](const http::Head& in) {
        head_.status = static_cast<std::uint16_t>(in.status);
        for (const auto& [name, value] : in.headers) {
            // libcurl resolves a redirect only once the whole exchange is over; the head is
            // wanted before that.
            if (name == "location") {
                head_.location = http::resolve_reference(request_.url, value);
                break;
            }
        }
        head_.declared_length = in.declared_length;
        fire_head();
        return true;
    };
    answer_ = http::perform(exchange);
    // When no headers arrived the callback never fired, and head() would wait forever without this
    // call. answer_ is already set here, so failure() can tell the reason.
    fire_head();
    (void)done_signal_.try_send(asio::error_code(), 0);
}

void Transfer::fire_head() {
    // run reaches this twice when headers did arrive; the second call must not signal again.
    if (head_fired_)
        return;
    head_fired_ = true;
    (void)head_signal_.try_send(asio::error_code(), 0);
}

Error Transfer::failure() const {
    switch (answer_.end) {
        case http::End::TooLarge:
            return malformed(std::string(TOO_LARGE));
        case http::End::NoClient:
            return network("the HTTP client could not be set up");
        case http::End::Stopped:
            return network("the exchange was stopped");
        default:
            return network(answer_.detail);
    }
}

asio::awaitable<Result<Head, Error>> Transfer::head() {
    (void)co_await head_signal_.async_receive(asio::use_awaitable);
    // Status 0 is the initial value, so no headers were received.
    if (head_.status == 0)
        co_return fail(failure());
    co_return head_;
}

asio::awaitable<Result<std::string, Error>> Transfer::body() {
    // A declared oversize body is given up before waiting; an undeclared one is bounded by
    // body_cap in run.
    if (head_.declared_length && *head_.declared_length > MAX_BODY_BYTES) {
        stop();
        co_return fail(malformed(std::string(TOO_LARGE)));
    }
    (void)co_await done_signal_.async_receive(asio::use_awaitable);
    if (answer_.end != http::End::Answered)
        co_return fail(failure());
    // The text is moved out, so a second call would not get it again.
    co_return std::move(answer_.body);
}

}  // namespace moriv::servers::detail
