#pragma once
// A stand-in web server on this machine's loopback for the end-to-end tests: the test adds its
// answers to `routes()`, then `start()` binds a free port and serves on a thread of its own until
// the server is destroyed. The target (path and query) of every request is kept, in the order the
// requests came.
//
// The answers usually read members of the object that holds the server: declare the server after
// them, so that it stops serving before they are destroyed.
#include <chrono>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <httplib.h>

namespace moriv_e2e {

class LoopbackServer {
public:
    LoopbackServer() {
        server_.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response&) {
            {
                const std::lock_guard lock(mutex_);
                targets_.push_back(req.target);
            }
            if (seen_)
                seen_(req);
            return httplib::Server::HandlerResponse::Unhandled;
        });
    }

    ~LoopbackServer() {
        if (thread_.joinable()) {
            server_.stop();
            thread_.join();
        }
    }

    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // Where the answers are added; only before `start`.
    httplib::Server& routes() { return server_; }

    // Called with every request before it is routed, on the server's thread (a request's body
    // is not read yet then); only before `start`.
    void on_request(std::function<void(const httplib::Request&)> seen) { seen_ = std::move(seen); }

    // Binds a free port of 127.0.0.1 and returns once the server takes requests; a server that
    // stops later cannot miss the stop then.
    void start() {
        port_ = server_.bind_to_any_port("127.0.0.1");
        if (port_ <= 0)
            throw std::runtime_error("no loopback port to serve on");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }

    // "http://127.0.0.1:<port>", once started.
    std::string origin() const { return "http://127.0.0.1:" + std::to_string(port_); }

    std::vector<std::string> targets() const {
        const std::lock_guard lock(mutex_);
        return targets_;
    }

private:
    httplib::Server server_;
    std::function<void(const httplib::Request&)> seen_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::vector<std::string> targets_;
};

}  // namespace moriv_e2e
