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
#include <mutex>
#include <string>
#include <thread>

#include "crash/address.h"

namespace moriv::app::crash {

class Transport {
public:
    Transport(Endpoint endpoint, std::chrono::milliseconds limit);
    ~Transport();
    Transport(const Transport&) = delete;
    Transport& operator=(const Transport&) = delete;

    void post(std::string body);
    // Waits until every body posted so far has been tried, at most `limit`. True when none
    // is left.
    bool flush(std::chrono::milliseconds limit);
    // Bodies the server accepted (a 2xx answer).
    std::size_t sent() const;
    bool on_sending_thread() const;

private:
    void run();
    void send_one(const std::string& body);

    Endpoint endpoint_;
    std::chrono::milliseconds limit_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::string> queue_;
    bool busy_ = false;
    bool stopping_ = false;
    std::size_t sent_ = 0;
    std::thread thread_;
};

}  // namespace moriv::app::crash
