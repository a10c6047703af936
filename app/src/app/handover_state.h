#pragma once
// What App keeps of the single-instance hand-over: the listener for later launches, how to stop
// its accept loop, the request to bring the window forward, and this launch's arguments for a
// relaunch. Light on purpose (no runtime headers): App includes it.
//
// Thread contract: UI thread only.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/local_socket.h"

namespace moriv::app::handover {

struct HandoverState {
    // Made by the hand-over step before the window opened; its socket file is removed when it
    // goes (or on `stop`).
    std::shared_ptr<platform::local_socket::Listener> listener;
    // Ends the accept loop on the runtime; empty while none runs.
    std::function<void()> stop_accepting;
    // A later launch asked for the window: leave the minimised state and take the focus.
    bool raise_window = false;
    // The arguments this copy was started with (without the program path).
    std::vector<std::string> launch_args;
    // What a relaunch starts; none in an App built by tests, which never relaunch.
    std::optional<std::filesystem::path> own_program;
};

}  // namespace moriv::app::handover
