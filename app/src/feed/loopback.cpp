/*
 * Opens loopback TCP connections and runs one request and answer over them, with a bound on the
 * waits. The connection is made in non-blocking mode so that poll can limit it, then switched back
 * to blocking, where the socket's own time-outs apply. The exchange then reads under two limits at
 * once, one for each silence and one deadline for the whole.
 */
#include "feed/loopback.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace moriv::app::feed {
namespace {

// Negative durations become 0, because poll takes a negative time-out as waiting for ever.
int millis_of(std::chrono::milliseconds d) {
    return static_cast<int>(std::max<std::chrono::milliseconds::rep>(0, d.count()));
}

// Closes the descriptor when the exchange leaves, whichever way.
struct Closer {
    int fd;

    ~Closer() {
        if (fd >= 0)
            ::close(fd);
    }
};

}  // namespace

int connect_loopback(std::uint16_t port, std::chrono::milliseconds timeout) {
    // Non-blocking, so that connect returns at once with EINPROGRESS and the poll below bounds the
    // wait.
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return -1;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int rc = ::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr);
    if (rc != 0 && errno == EINPROGRESS) {
        pollfd p{fd, POLLOUT, 0};
        rc = ::poll(&p, 1, millis_of(timeout));
        int error = 0;
        socklen_t len = sizeof error;
        // Poll reports that the attempt has finished, not that it succeeded: a refused port wakes
        // it too, and SO_ERROR tells the two apart. A time-out leaves rc at 0, which would pass
        // for success, so it is turned into -1.
        if (rc == 1 && ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &len) == 0 && error == 0)
            rc = 0;
        else
            rc = -1;
    }
    if (rc != 0) {
        ::close(fd);
        return -1;
    }
    // Back to blocking, since on a non-blocking socket the time-outs from set_timeouts have no
    // effect.
    const int flags = ::fcntl(fd, F_GETFL);
    ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

// Splits the duration into seconds and microseconds: 2500 ms becomes 2 and 500000. A zero duration
// means no time-out at all to the socket.
void set_timeouts(int fd, std::chrono::milliseconds timeout) {
    timeval tv{};
    tv.tv_sec = static_cast<time_t>(timeout.count() / 1000);
    tv.tv_usec = static_cast<suseconds_t>((timeout.count() % 1000) * 1000);
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
}

Result<std::string, std::string> exchange(std::uint16_t port,
                                          std::string_view request,
                                          const ReadLimits& limits) {
    using Clock = std::chrono::steady_clock;
    // Taken before connecting, so the time spent there counts towards the total.
    const auto deadline = Clock::now() + limits.total;
    Closer socket{connect_loopback(port, limits.connect)};
    if (socket.fd < 0)
        return fail("nothing answers on 127.0.0.1:" + std::to_string(port));
    set_timeouts(socket.fd, limits.idle);
    while (!request.empty()) {
        const auto n = ::send(socket.fd, request.data(), request.size(), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return fail(std::string("the request could not be sent"));
        request.remove_prefix(static_cast<std::size_t>(n));
    }
    std::string out;
    char buf[16 * 1024];
    for (;;) {
        // Rounded up, so a last fraction of a millisecond still gets a wait and is not taken for
        // an expired deadline.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return fail(std::string("the answer took too long"));
        pollfd p{socket.fd, POLLIN, 0};
        // Waits for the shorter limit: with 500 ms left and an idle limit of 2000 ms, it waits
        // 500.
        const int ready = ::poll(&p, 1, millis_of(std::min(left, limits.idle)));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready < 0)
            return fail(std::string("the answer broke off: ") + std::strerror(errno));
        if (ready == 0) {
            // Either limit may have ended the wait; the clock tells which one to report.
            if (Clock::now() >= deadline)
                return fail(std::string("the answer took too long"));
            return fail(std::string("the answer stalled"));
        }
        const auto n = ::recv(socket.fd, buf, sizeof buf, 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return fail(std::string("the answer broke off: ") + std::strerror(errno));
        // The other side closing marks the end of the answer, which is returned as received,
        // headers included.
        if (n == 0)
            return out;
        // Checked before appending, so the text never grows past the limit; an answer of exactly
        // max_bytes is accepted.
        if (out.size() + static_cast<std::size_t>(n) > limits.max_bytes)
            return fail(std::string("the answer is larger than ") +
                        std::to_string(limits.max_bytes) + " bytes");
        out.append(buf, static_cast<std::size_t>(n));
    }
}

}  // namespace moriv::app::feed
