#pragma once
// The crash reports' way out: JSON bodies POSTed by libcurl to one endpoint, one at a time, on
// a thread of their own, so that a fault on any thread only queues its report and waits a
// bounded time for it to leave.
//
// Thread contract: post, flush and sent may be called from any thread. The destructor gives
// what is queued the flush limit it was built with, then stops the thread; it must not run on
// the sending thread (nothing here calls back into user code).
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "crash/address.h"

namespace moriv::app::crash {

// What became of one body: none when the service took it (a 2xx answer), else why not. Called
// on the sending thread, or on the destroying thread for a body that was never tried.
using Delivered = std::function<void(std::optional<std::string> failure)>;

class Transport {
public:
    Transport(Endpoint endpoint, std::chrono::milliseconds limit);
    ~Transport();
    Transport(const Transport&) = delete;
    Transport& operator=(const Transport&) = delete;

    void post(std::string body);
    // An envelope (the service's several-item format) to the endpoint's envelope address,
    // with its delivery reported to `done`.
    void post_envelope(std::string envelope, Delivered done);
    // Waits until every body posted so far has been tried, at most `limit`. True when none
    // is left.
    bool flush(std::chrono::milliseconds limit);
    // Bodies the server accepted (a 2xx answer).
    std::size_t sent() const;
    bool on_sending_thread() const;

private:
    struct Item {
        std::string body;
        bool envelope = false;
        Delivered done;
    };

    void run();
    std::optional<std::string> send_one(const Item& item);

    Endpoint endpoint_;
    std::chrono::milliseconds limit_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Item> queue_;
    bool busy_ = false;
    bool stopping_ = false;
    std::size_t sent_ = 0;
    std::thread thread_;
};

}  // namespace moriv::app::crash
