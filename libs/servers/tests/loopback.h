#pragma once
// Go servers on this machine for tests: cpp-httplib on 127.0.0.1 at a free port, answering
// each path as its handler says, with every request logged (the test clock's time, method,
// path and query, User-Agent, Cookie and body), and the helpers that run a server client on
// a real runtime with a clock that moves only when the test moves it.
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <httplib.h>

#include "moriv/runtime/runtime.h"
#include "moriv/servers/client.h"
#include "moriv/servers/clock.h"

namespace moriv::servers::testing {

struct Logged {
    std::chrono::milliseconds at;  // on the test clock, from its start
    std::string method;
    std::string target;  // path and query as sent
    std::string user_agent;
    std::string cookie;
    std::string body;
};

class Loopback {
public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    explicit Loopback(std::shared_ptr<ManualClock> clock) : clock_(std::move(clock)) {
        t0_ = clock_->now();
        server_.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response&) {
            const std::lock_guard lock(mutex_);
            log_.push_back(
                {std::chrono::duration_cast<std::chrono::milliseconds>(clock_->now() - t0_),
                 req.method, req.target, req.get_header_value("User-Agent"),
                 req.get_header_value("Cookie"), req.body});
            return httplib::Server::HandlerResponse::Unhandled;
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }

    ~Loopback() {
        server_.stop();
        thread_.join();
    }

    Loopback(const Loopback&) = delete;
    Loopback& operator=(const Loopback&) = delete;

    void get(const std::string& pattern, Handler handler) {
        server_.Get(pattern, std::move(handler));
    }

    // A body is read only after the request is routed: it joins the request's log entry here.
    void post(const std::string& pattern, Handler handler) {
        server_.Post(pattern, [this, handler = std::move(handler)](const httplib::Request& req,
                                                                   httplib::Response& res) {
            {
                const std::lock_guard lock(mutex_);
                for (auto it = log_.rbegin(); it != log_.rend(); ++it) {
                    if (it->method == "POST" && it->target == req.target && it->body.empty()) {
                        it->body = req.body;
                        break;
                    }
                }
            }
            handler(req, res);
        });
    }

    std::string origin() const { return "http://127.0.0.1:" + std::to_string(port_); }

    std::vector<Logged> log() const {
        const std::lock_guard lock(mutex_);
        return log_;
    }

    std::vector<std::string> targets() const {
        std::vector<std::string> out;
        for (const auto& l : log())
            out.push_back(l.target);
        return out;
    }

private:
    std::shared_ptr<ManualClock> clock_;
    Clock::time_point t0_;
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::vector<Logged> log_;
};

// Every origin on the loopback server.
inline Origins loopback_origins(const std::string& origin) {
    return Origins{origin, origin, origin, origin, origin, origin,
                   origin, origin, origin, origin, origin};
}

// A runtime, a manual clock and a client on them with the program's spacing and retry base.
struct World {
    std::unique_ptr<runtime::Runtime> rt = std::move(runtime::Runtime::build(2, 4).value());
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    Loopback server{clock};
    std::shared_ptr<MemorySecrets> secrets = std::make_shared<MemorySecrets>();
    std::shared_ptr<ServerClient> client = client::build(loopback_origins(server.origin()),
                                                         secrets,
                                                         std::chrono::milliseconds(700),
                                                         std::chrono::seconds(1),
                                                         clock,
                                                         rt->handle());

    // Runs `work` on the runtime and waits for it, moving the clock to each next wake-up
    // while it sleeps. The deadline is generous and only catches a hang.
    template <typename T>
    T run(asio::awaitable<T> work, const std::function<bool()>& may_advance = {}) {
        auto out = std::make_shared<std::optional<T>>();
        auto task = runtime::spawn(
            rt->handle(), "test",
            [](asio::awaitable<T> w, std::shared_ptr<std::optional<T>> o) -> asio::awaitable<void> {
                o->emplace(co_await std::move(w));
            }(std::move(work), out));
        drive(task, may_advance);
        if (!out->has_value()) {
            ADD_FAILURE() << "the work did not finish: " << task.failure().value_or("a hang");
            std::abort();
        }
        return std::move(**out);
    }

    // `may_advance` holds the clock back while the test waits for something on the network.
    void drive(const runtime::TaskHandle& task, const std::function<bool()>& may_advance = {}) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!task.is_finished() && std::chrono::steady_clock::now() < deadline) {
            if (clock->sleepers() > 0 && (!may_advance || may_advance()))
                clock->advance(clock->next_wake() - clock->now());
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
};

}  // namespace moriv::servers::testing
