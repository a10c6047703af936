#include "crash/transport.h"

#include <cstdlib>
#include <utility>

#include <curl/curl.h>

#include "moriv/base/log.h"

#include "platform/http_proxy.h"

namespace moriv::app::crash {

namespace {

constexpr std::string_view LOG_TARGET = "moriv_app::crash";

std::size_t discard(char*, std::size_t size, std::size_t count, void*) {
    return size * count;
}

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
    CURL* curl = curl_easy_init();
    if (curl == nullptr)
        return;
    curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/json");
    if (endpoint_.auth)
        headers = curl_slist_append(headers, ("X-Sentry-Auth: " + *endpoint_.auth).c_str());
    curl_easy_setopt(curl, CURLOPT_URL, endpoint_.url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.data());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, discard);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(limit_.count()));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limit_.count()));
    platform::http_proxy::apply_environment(curl, endpoint_.url);

    const CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    if (code == CURLE_OK && status >= 200 && status < 300) {
        std::lock_guard lock(mutex_);
        ++sent_;
    } else {
        moriv::log::warn(LOG_TARGET, std::string("crash report not delivered: ") +
                                         (code != CURLE_OK ? curl_easy_strerror(code)
                                                           : "status " + std::to_string(status)));
    }
}

}  // namespace moriv::app::crash
