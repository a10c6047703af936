#include "crash/transport.h"

#include <cstdlib>
#include <utility>

#include "moriv/base/log.h"

#include "platform/http_client.h"

namespace moriv::app::crash {

namespace {

constexpr std::string_view LOG_TARGET = "moriv_app::crash";

}  // namespace

Transport::Transport(Endpoint endpoint, std::chrono::milliseconds limit)
    : endpoint_(std::move(endpoint)), limit_(limit), thread_([this] { run(); }) {}

Transport::~Transport() {
    flush(limit_);
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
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
        queue_.push_back(std::move(body));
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
        std::string body = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        lock.unlock();
        send_one(body);
        lock.lock();
        busy_ = false;
        if (queue_.empty())
            idle_.notify_all();
    }
}

void Transport::send_one(const std::string& body) {
    namespace http = platform::http;
    http::Request request;
    request.method = http::Method::Post;
    request.url = endpoint_.url;
    request.body = body;
    request.headers = {"Content-Type: application/json"};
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
    } else if (answer.end != http::End::NoClient) {
        moriv::log::warn(LOG_TARGET, "crash report not delivered: " +
                                         (answer.end == http::End::Answered
                                              ? "status " + std::to_string(answer.status)
                                              : answer.error));
    }
}

}  // namespace moriv::app::crash
