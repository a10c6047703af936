/*
 * Carries a stop signal from its handler to a function called on an ordinary thread. The handler
 * records the signal and writes to a pipe that install creates once for the whole process; a
 * Waker's thread polls that pipe beside a private one, which its destructor uses to end it.
 */
#include <atomic>
#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include "platform/stop_signals.h"

namespace moriv::app::platform::stop_signals {
namespace {

// Set once by `install`, before any handler can run; read by the handler and the wakers.
int signal_pipe[2] = {-1, -1};
std::atomic<int> first_signal{0};
std::atomic<bool> installed{false};

static_assert(std::atomic<int>::is_always_lock_free, "the handler needs a lock-free flag");

extern "C" void on_stop_signal(int signo) {
    // The handler can interrupt code that has yet to read errno, and the write may change it.
    const int saved = errno;
    int none = 0;
    // Swaps only while the value is 0, so a SIGINT after a SIGTERM leaves SIGTERM recorded.
    first_signal.compare_exchange_strong(none, signo);
    const char byte = 1;
    // Non-blocking: a full pipe already holds a wake-up.
    [[maybe_unused]] const ssize_t n = ::write(signal_pipe[1], &byte, 1);
    errno = saved;
}

bool make_pipe(int fds[2]) {
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) {
        fds[0] = fds[1] = -1;
        return false;
    }
    return true;
}

}  // namespace

bool install() {
    if (installed.load())
        return true;
    // The pipe comes before the handlers, which write to it as soon as a signal arrives.
    if (!make_pipe(signal_pipe))
        return false;

    struct sigaction action {};

    action.sa_handler = on_stop_signal;
    sigemptyset(&action.sa_mask);
    // Restarted: a read or a wait that the signal interrupts goes on; the pipe wakes the loop.
    action.sa_flags = SA_RESTART;
    const bool ok =
        ::sigaction(SIGTERM, &action, nullptr) == 0 && ::sigaction(SIGINT, &action, nullptr) == 0;
    installed.store(ok);
    return ok;
}

int received() {
    return first_signal.load();
}

Waker::Waker(std::function<void()> wake) : wake_(std::move(wake)) {
    if (!installed.load() || !make_pipe(quit_))
        return;
    thread_ = std::thread([this]() {
        // The byte of that earlier signal may still be in the pipe, so `wake_` can run twice for
        // one signal.
        if (received() != 0)
            wake_();
        for (;;) {
            pollfd fds[2] = {{signal_pipe[0], POLLIN, 0}, {quit_[0], POLLIN, 0}};
            if (::poll(fds, 2, -1) < 0) {
                // SA_RESTART does not resume poll, so a signal handled on this thread ends up
                // here.
                if (errno == EINTR)
                    continue;
                return;
            }
            if ((fds[1].revents & (POLLIN | POLLHUP | POLLERR)) != 0)
                return;
            if ((fds[0].revents & POLLIN) != 0) {
                char bytes[64];
                // Empties the pipe, or poll would return at once again; several waiting bytes make
                // one wake-up.
                while (::read(signal_pipe[0], bytes, sizeof bytes) > 0) {
                }
                wake_();
            }
        }
    });
}

Waker::~Waker() {
    if (thread_.joinable()) {
        const char byte = 1;
        [[maybe_unused]] const ssize_t n = ::write(quit_[1], &byte, 1);
        // Joined before the descriptors close, since the thread still polls them.
        thread_.join();
    }
    for (int& fd : quit_) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
}

}  // namespace moriv::app::platform::stop_signals
