#pragma once
// A web server for the engine's tests: cpp-httplib on 127.0.0.1 at a free port. Handlers
// that need an exact answer stream their body through a chunked provider, which the
// library passes through untouched (it rewrites set_content answers to Range requests).
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <httplib.h>

namespace moriv_test {

class LoopbackServer {
public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    LoopbackServer() = default;

    ~LoopbackServer() {
        released_ = true;
        if (thread_.joinable()) {
            server_.stop();
            thread_.join();
        }
    }

    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // Routes are added before start.
    void get(const std::string& path, Handler handler) {
        server_.Get(path, [this, handler = std::move(handler)](const httplib::Request& req,
                                                               httplib::Response& res) {
            {
                std::lock_guard lock(mutex_);
                ranges_.push_back(req.get_header_value("Range"));
            }
            handler(req, res);
        });
    }

    void start() {
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }

    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

    // The Range header of every request so far ("" for none), in arrival order.
    std::vector<std::string> ranges() const {
        std::lock_guard lock(mutex_);
        return ranges_;
    }

    // For handlers that hold their answer back: true once the test lets them go.
    std::atomic<bool>& released() { return released_; }

    // Ends a chunked answer (sink.done()). The library writes the closing chunk from a
    // function-local static that the first server thread to end an answer builds and every
    // later one reads; the library is compiled without ThreadSanitizer, so the sanitizer sees
    // the build and the reads (through memcpy and send) but not the guard that orders them,
    // and reports a race between two server threads that end answers. Ending every answer
    // under one lock of our own gives the sanitizer that order; the closing chunk is five
    // bytes, so no answer waits on another's for long.
    static void end_chunks(httplib::DataSink& sink) {
        static std::mutex ending;
        std::lock_guard lock(ending);
        sink.done();
    }

    // An answer of `status` with `headers`, whose body is `chunks` sent one by one; when
    // `cut` is set the connection is dropped after the last chunk instead of ending cleanly.
    static Handler scripted(int status,
                            const std::vector<std::pair<std::string, std::string>>& headers,
                            const std::vector<std::string>& chunks,
                            bool cut = false) {
        return [=](const httplib::Request&, httplib::Response& res) {
            res.status = status;
            for (const auto& [k, v] : headers)
                res.set_header(k, v);
            res.set_chunked_content_provider("application/octet-stream",
                                             [chunks, cut](size_t, httplib::DataSink& sink) {
                                                 for (const auto& c : chunks)
                                                     if (!sink.write(c.data(), c.size()))
                                                         return false;
                                                 if (cut)
                                                     return false;
                                                 end_chunks(sink);
                                                 return true;
                                             });
        };
    }

    // An answer of 200 whose body never ends: `chunk` bytes again and again until the
    // client goes or the server is released; with `silent`, one chunk and then nothing. The
    // bytes sent are counted in `sent`, which the server's threads may still write after the
    // client has gone: it must outlive the server (declared before it).
    Handler endless(std::size_t chunk, bool silent, std::atomic<std::uint64_t>& sent) {
        return [this, chunk, silent, &sent](const httplib::Request&, httplib::Response& res) {
            res.status = 200;
            res.set_chunked_content_provider(
                "application/octet-stream",
                [this, chunk, silent, &sent](size_t, httplib::DataSink& sink) {
                    const std::string piece(chunk, 'x');
                    for (bool first = true; !released_; first = false) {
                        if (silent && !first) {
                            std::this_thread::sleep_for(std::chrono::milliseconds(10));
                            continue;
                        }
                        if (!sink.write(piece.data(), piece.size()))
                            return false;
                        sent += piece.size();
                    }
                    return false;
                });
        };
    }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::vector<std::string> ranges_;
    std::atomic<bool> released_{false};
};

}  // namespace moriv_test
