#pragma once
// A crash-report endpoint for tests: cpp-httplib on 127.0.0.1 at a free port that keeps every
// envelope posted to it and answers with a chosen status; a waiter for a delivery callback;
// and the game attached to an envelope.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

namespace moriv_test {

// A report endpoint on the loopback that keeps what arrives and answers with `status`.
class ReportEndpoint {
public:
    explicit ReportEndpoint(int status) {
        server_.Post("/api/7/envelope/",
                     [this, status](const httplib::Request& request, httplib::Response& response) {
                         std::lock_guard lock(mutex_);
                         bodies_.push_back(request.body);
                         types_.push_back(request.get_header_value("Content-Type"));
                         response.status = status;
                     });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    ~ReportEndpoint() {
        server_.stop();
        thread_.join();
    }

    std::string address() const {
        return "http://0123456789abcdef@127.0.0.1:" + std::to_string(port_) + "/7";
    }

    std::vector<std::string> bodies() {
        std::lock_guard lock(mutex_);
        return bodies_;
    }

    std::vector<std::string> types() {
        std::lock_guard lock(mutex_);
        return types_;
    }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::vector<std::string> bodies_;
    std::vector<std::string> types_;
};

// The delivery callback's answer, waited for.
class Delivery {
public:
    std::function<void(std::optional<std::string>)> callback() {
        return [this](std::optional<std::string> failure) {
            std::lock_guard lock(mutex_);
            result_ = std::move(failure);
            done_ = true;
            cv_.notify_all();
        };
    }

    std::optional<std::string> wait() {
        std::unique_lock lock(mutex_);
        cv_.wait_for(lock, std::chrono::seconds(60), [&] { return done_; });
        EXPECT_TRUE(done_);
        return result_;
    }

private:
    std::mutex mutex_;
    std::condition_variable cv_;
    bool done_ = false;
    std::optional<std::string> result_;
};

// The attachment item's bytes of an envelope: the fourth line is its header, whose length
// counts the bytes that follow it. None when the envelope has no attachment.
inline std::optional<std::string> envelope_attachment(const std::string& envelope) {
    std::size_t start = 0;
    for (int line = 0; line < 3; ++line) {
        start = envelope.find('\n', start);
        if (start == std::string::npos)
            return std::nullopt;
        ++start;
    }
    const std::size_t end = envelope.find('\n', start);
    if (end == std::string::npos)
        return std::nullopt;
    const auto header = nlohmann::json::parse(envelope.substr(start, end - start), nullptr, false);
    if (!header.is_object() || !header.contains("length"))
        return std::nullopt;
    return envelope.substr(end + 1, header["length"].get<std::size_t>());
}

}  // namespace moriv_test
