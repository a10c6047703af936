/*
 * Keeps a queue of report bodies that one thread sends by HTTP, one after another. `post` and
 * `post_envelope` add to the queue and wake that thread; `run` takes a body out, sends it without
 * holding the lock and tells the outcome to its callback, if it has one. `flush` waits for an
 * empty queue with no request under way. The queue, both flags and the counter share one mutex. On
 * destruction the queue gets a bounded time to empty, then what is left is handed back as failed.
 */
#include "crash/transport.h"

#include <cstdlib>
#include <utility>

#include "moriv/base/log.h"

#include "platform/http_client.h"

namespace moriv::app::crash {

namespace {

constexpr std::string_view LOG_TARGET = "moriv_app::crash";

}  // namespace

// The thread starts in the initialiser list and may use the other members at once, so `thread_`
// has to stay the last member declared.
Transport::Transport(Endpoint endpoint, std::chrono::milliseconds limit)
    : endpoint_(std::move(endpoint)), limit_(limit), thread_([this] { run(); }) {}

Transport::~Transport() {
    flush(limit_);
    std::deque<Item> left;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        // Taken in the same locked step as the flag, so `run` cannot start another body; the
        // callbacks then run without the lock.
        left.swap(queue_);
    }
    for (auto& item : left) {
        if (item.done)
            item.done("the program closed before it could be sent");
    }
    wake_.notify_all();
    // A request still under way ends within its own time limit.
    thread_.join();
}

void Transport::post(std::string body) {
    {
        std::lock_guard lock(mutex_);
        if (stopping_)
            return;
        queue_.push_back({std::move(body), false, {}});
    }
    wake_.notify_one();
}

void Transport::post_envelope(std::string envelope, Delivered done) {
    {
        std::lock_guard lock(mutex_);
        if (!stopping_) {
            queue_.push_back({std::move(envelope), true, std::move(done)});
            // A moved-from std::function may still test as set, so it is cleared to show below
            // that the queue took it.
            done = nullptr;
        }
    }
    if (done) {
        done("the report service is closing");
        return;
    }
    wake_.notify_one();
}

bool Transport::flush(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    return idle_.wait_for(lock, limit, [this] { return queue_.empty() && !busy_; });
}

std::size_t Transport::sent() const {
    std::lock_guard lock(mutex_);
    return sent_;
}

bool Transport::on_sending_thread() const {
    return std::this_thread::get_id() == thread_.get_id();
}

void Transport::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_)
            return;
        Item item = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        // `send_one` locks the same mutex to count a success, so it must be free here. `busy_`
        // stays set until the callback has returned, which keeps `flush` waiting for that too.
        lock.unlock();
        auto failure = send_one(item);
        if (item.done)
            item.done(std::move(failure));
        lock.lock();
        busy_ = false;
        if (queue_.empty())
            idle_.notify_all();
    }
}

std::optional<std::string> Transport::send_one(const Item& item) {
    namespace http = platform::http;
    http::Request request;
    request.method = http::Method::Post;
    request.url = endpoint_.url;
    // A project's store address has an envelope address beside it.
    if (constexpr std::string_view STORE = "/store/"; item.envelope && request.url.ends_with(STORE))
        request.url.replace(request.url.size() - STORE.size(), STORE.size(), "/envelope/");
    request.body = item.body;
    request.headers = {item.envelope ? "Content-Type: application/x-sentry-envelope"
                                     : "Content-Type: application/json"};
    if (endpoint_.auth)
        request.headers.push_back("X-Sentry-Auth: " + *endpoint_.auth);
    request.limits.connect = limit_;
    request.limits.total = limit_;
    // The answer's body says nothing the report needs.
    request.on_body = [](std::string_view) {
        return true;
    };
    const http::Response answer = http::perform(request);
    if (answer.end == http::End::Answered && answer.status >= 200 && answer.status < 300) {
        std::lock_guard lock(mutex_);
        ++sent_;
        return std::nullopt;
    }
    std::string why = answer.end == http::End::Answered ? "status " + std::to_string(answer.status)
                                                        : answer.error;
    if (answer.end != http::End::NoClient)
        moriv::log::warn(LOG_TARGET, "crash report not delivered: " + why);
    // An empty error text becomes "no answer", so that a failure carries a reason.
    return why.empty() ? std::string("no answer") : why;
}

}  // namespace moriv::app::crash
