#pragma once
// SIGTERM and SIGINT as a request to quit: the program ends by the road of its Quit (the
// settings saved, the unsaved game's recovery copy kept, exit status 0) instead of being cut
// off where it stands. The handler only records the signal and writes a byte to a pipe; the
// frame loop reads the record, and a thread of the Waker's turns the byte into a wake-up of
// whatever wait the loop is in.
//
// Thread contract: `install` on the main thread before any other thread starts; `received`
// from any thread; a Waker is made and destroyed on one thread, and calls its function from
// a thread of its own.
#include <functional>
#include <thread>

namespace moriv::app::platform::stop_signals {

// Installs the handlers of SIGTERM and SIGINT; a later call does nothing. False when the
// pipe or a handler could not be set up (the signals then end the program as by default).
bool install();

// The first stop signal received since `install` (SIGTERM or SIGINT), 0 while none came.
int received();

// Calls `wake` from a thread of its own whenever a stop signal arrives, and once at the start
// when one came before it was made, until it is destroyed. Without `install` it does nothing.
class Waker {
public:
    explicit Waker(std::function<void()> wake);
    ~Waker();
    Waker(const Waker&) = delete;
    Waker& operator=(const Waker&) = delete;

private:
    std::function<void()> wake_;
    int quit_[2] = {-1, -1};  // written by the destructor to end the thread
    std::thread thread_;
};

}  // namespace moriv::app::platform::stop_signals
