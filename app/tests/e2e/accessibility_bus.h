#pragma once
// The desktop's accessibility bus on a test's own session bus, as a desktop with a screen reader
// on has it: the end-to-end tests of screen readers start the program and their client on it.
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "e2e/support.h"

namespace moriv_e2e {

inline constexpr const char* BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher";

// The accessibility bus on the test's session bus, said to be wanted as a desktop with a screen
// reader on says it.
class AccessibilityBus {
public:
    explicit AccessibilityBus(const std::string& session) : session_(session) {
        // Everything the child needs is made before the fork: between it and the exec the child
        // of this threaded process may call only async-signal-safe functions, which setenv is not.
        ExecStrings env(child_environment({{"DBUS_SESSION_BUS_ADDRESS", session}}));
        ExecStrings argv(std::vector<std::string>{BUS_LAUNCHER, "--launch-immediately"});
        pid_ = fork();
        if (pid_ == 0) {
            execve(BUS_LAUNCHER, argv.get(), env.get());
            _exit(127);
        }
    }

    // Ends the launcher, killed outright if it has not ended a few seconds after it was asked
    // to: a test's end never waits on it for longer.
    ~AccessibilityBus() {
        if (pid_ <= 0)
            return;
        kill(pid_, SIGTERM);
        for (int i = 0; i < 50 && waitpid(pid_, nullptr, WNOHANG) == 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (waitpid(pid_, nullptr, WNOHANG) == 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }

    AccessibilityBus(const AccessibilityBus&) = delete;
    AccessibilityBus& operator=(const AccessibilityBus&) = delete;

    // Sets org.a11y.Status IsEnabled once the launcher answers.
    bool enable() const {
        const std::string call = "DBUS_SESSION_BUS_ADDRESS='" + session_ +
                                 "' dbus-send --session --print-reply --dest=org.a11y.Bus "
                                 "/org/a11y/bus org.freedesktop.DBus.Properties.Set "
                                 "string:org.a11y.Status string:IsEnabled variant:boolean:true "
                                 "2>&1";
        const auto end = std::chrono::steady_clock::now() + 30s;
        while (std::chrono::steady_clock::now() < end) {
            if (sh(call).find("method return") != std::string::npos)
                return true;
            std::this_thread::sleep_for(100ms);
        }
        return false;
    }

private:
    std::string session_;
    pid_t pid_ = -1;
};

}  // namespace moriv_e2e
