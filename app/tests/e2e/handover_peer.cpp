// A peer of the hand-over socket for the end-to-end test of another user's process: started by
// the test after it became that user, it connects to the socket given first, sends the line
// given second, ends its half of the stream and reads. Its exit status: 0 when the stream ends
// unanswered, 1 on any answer, 2 when it could not connect, 4 when called with other arguments.
#include <chrono>

#include <sys/socket.h>

#include "platform/local_socket.h"

int main(int argc, char** argv) {
    namespace ls = moriv::app::platform::local_socket;
    using namespace std::chrono_literals;
    if (argc != 3)
        return 4;
    auto conn = ls::connect(argv[1]);
    if (!conn)
        return 2;
    (void)ls::set_timeouts(conn->get(), 5s);
    (void)ls::send_all(conn->get(), argv[2], ls::Clock::now() + 5s);
    ::shutdown(conn->get(), SHUT_WR);
    auto answer = ls::read_line(conn->get(), 64, ls::Clock::now() + 5s);
    return answer && !answer->empty() ? 1 : 0;
}
