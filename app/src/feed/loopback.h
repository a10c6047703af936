#pragma once
// TCP on 127.0.0.1 with time limits: the feed's wake-up connection and the screensaver's
// fetch of the feed. Nothing here reaches another host.
//
// Thread contract: pure functions over the descriptors they are given; safe on any thread.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "moriv/base/result.h"

namespace moriv::app::feed {

// A connected socket to 127.0.0.1:`port`, or -1 when nothing answered within `timeout`.
int connect_loopback(std::uint16_t port, std::chrono::milliseconds timeout);

// Sets the socket's read and write time-outs.
void set_timeouts(int fd, std::chrono::milliseconds timeout);

struct ReadLimits {
    std::chrono::milliseconds connect{2000};
    std::chrono::milliseconds idle{2000};   // the longest wait for the next bytes
    std::chrono::milliseconds total{8000};  // the whole exchange, so a trickle ends too
    std::size_t max_bytes = 4 * 1024 * 1024;
};

// Connects, writes `request`, and reads until the other side closes. Fails with an English
// reason when nothing answers, a wait or the whole exchange runs past its limit, or the
// answer grows past `max_bytes`. The socket is closed in every case.
Result<std::string, std::string> exchange(std::uint16_t port,
                                          std::string_view request,
                                          const ReadLimits& limits);

}  // namespace moriv::app::feed
