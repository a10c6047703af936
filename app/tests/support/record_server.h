#pragma once
// A web server of game records for tests: cpp-httplib on 127.0.0.1 at a free port, answering
// GETs with whatever each path's handler says (a record, a status, a redirect, a huge or slow
// body).
#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <httplib.h>

namespace moriv_test {

class RecordServer {
public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    explicit RecordServer(std::vector<std::pair<std::string, Handler>> routes) {
        for (auto& [path, handler] : routes)
            server_.Get(path, std::move(handler));
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }

    ~RecordServer() {
        released_ = true;
        server_.stop();
        thread_.join();
    }

    RecordServer(const RecordServer&) = delete;
    RecordServer& operator=(const RecordServer&) = delete;

    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

    // For handlers that hold the answer back: true once the server is going down.
    const std::atomic<bool>& released() const { return released_; }

    // A handler that answers `body` as an SGF record.
    static Handler record(std::string body) {
        return [body = std::move(body)](const httplib::Request&, httplib::Response& res) {
            res.set_content(body, "application/x-go-sgf");
        };
    }

    static Handler status(int code) {
        return [code](const httplib::Request&, httplib::Response& res) {
            res.status = code;
        };
    }

    static Handler redirect(std::string to) {
        return [to = std::move(to)](const httplib::Request&, httplib::Response& res) {
            res.set_redirect(to);
        };
    }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::atomic<bool> released_{false};
};

}  // namespace moriv_test
