#pragma once
// A coaching service for tests: cpp-httplib on 127.0.0.1 at a free port, answering POSTs to
// /coach with whatever the test's handler says, and keeping every request it got.
#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>

namespace moriv_test {

class CoachServer {
public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    struct Seen {
        std::string method;
        std::string path;
        std::string content_type;
        std::string authorization;
        std::string body;
    };

    explicit CoachServer(Handler handler) : handler_(std::move(handler)) {
        const auto serve = [this](const httplib::Request& req, httplib::Response& res) {
            {
                std::lock_guard<std::mutex> lock(mutex_);
                seen_.push_back(Seen{req.method, req.path, req.get_header_value("Content-Type"),
                                     req.get_header_value("Authorization"), req.body});
            }
            handler_(req, res);
        };
        server_.Post("/coach", serve);
        server_.Post("/moved", serve);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }

    ~CoachServer() {
        released_ = true;
        server_.stop();
        thread_.join();
    }

    CoachServer(const CoachServer&) = delete;
    CoachServer& operator=(const CoachServer&) = delete;

    int port() const { return port_; }

    std::string url(const std::string& path = "/coach") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

    std::vector<Seen> seen() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return seen_;
    }

    // For handlers that hold the answer back: true once the server is going down.
    const std::atomic<bool>& released() const { return released_; }

private:
    Handler handler_;
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::vector<Seen> seen_;
    std::atomic<bool> released_{false};
};

}  // namespace moriv_test
