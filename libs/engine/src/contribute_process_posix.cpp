#include <cerrno>
#include <cstring>
#include <string>

#include <signal.h>
#include <sys/types.h>

#include "moriv/base/log.h"
#include "moriv/engine/contribute_process.h"

namespace moriv::engine::contribute::process {

void signal(const RunHandle& run, bool resume) {
    auto pid = run.child_pid();
    if (!pid || run.child_exited())
        return;
    if (::kill(static_cast<pid_t>(*pid), resume ? SIGCONT : SIGSTOP) != 0) {
        log::warn(
            "moriv_engine::contribute::process",
            "signalling katago contribute (" + std::to_string(*pid) + "): " + std::strerror(errno));
    }
}

}  // namespace moriv::engine::contribute::process
