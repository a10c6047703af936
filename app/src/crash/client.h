#pragma once
// The crash-report client and the process-wide report state around it.
//
// The client is on only when the build names a crash-report address (the CMake cache setting
// MORIV_CRASH_REPORT_URL; empty by default) and nothing leaves the machine unless the user
// said yes to crash reports (`system_report::set_enabled`). Faults it reports: a failed
// MORIV_ASSERT, std::terminate (an exception nobody caught, a noexcept breach) and SIGABRT (a
// plain assert() that failed, an abort), at most one per process. Each builds one event on the
// failing thread, passes it through `system_report::before_send`, queues it to the sending thread
// and waits at most the flush limit (2 s) before the abort.
//
// Thread contract: `install` and `close` run on the main thread, `install` before any other
// thread exists. The flags and the scope may be set from the main (UI) thread while events
// are captured on any thread: the flags are relaxed atomics, the scope is behind one lock that
// is never held while sending.
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "moriv/engine/gpu.h"

#include "crash/report.h"

namespace moriv::app::system_report {

void set_enabled(bool on);
bool enabled();
void set_beta_channel(bool beta);
bool on_beta_channel();
void init_context(const moriv::engine::gpu::Gpus& gpus, bool avx2);
void set_engine_context(const EngineDescription& engine);
ReportScope scope();

// The user's profile folder as the reports write it "~": $HOME, empty when unset.
std::string profile_folder();

// The pure hook over the process-wide state: consent, scope, channel and $HOME.
std::optional<nlohmann::json> before_send(nlohmann::json event);

}  // namespace moriv::app::system_report

namespace moriv::app::crash {

// The address the build was configured with, or the https (or loopback http) address named by
// MORIV_REPORT_ADDRESS; empty: reporting is off.
std::string_view configured_address();

// "moriv-app@<version>".
std::string release_name();

struct Options {
    std::string address;  // where the reports are POSTed
    std::string release = release_name();
    std::chrono::milliseconds flush_limit{2000};
};

// Starts the client (the sending thread, the assert, terminate and SIGABRT hooks). Does nothing and
// returns false when the address is empty. A second call while active changes nothing.
bool install(Options options);
bool active();
// Sends what is queued (at most the flush limit), then stops the client and its hooks.
void close();

// A fault event: the kind ("assert", "terminate"), the message, the place, the loaded modules.
nlohmann::json fault_event(std::string_view kind,
                           std::string_view message,
                           std::string_view release);

// A plain event at `level` ("error", "warning") with its message, stamped and named like the
// fault events.
nlohmann::json message_event(std::string_view level, std::string_view message);

// Passes the event through the hook and queues it; false when it was dropped or the client is
// off.
bool capture(nlohmann::json event);
bool flush(std::chrono::milliseconds limit);

// Hands a finished envelope to the client's transport (no before-send hook: the caller has
// made the event fit to leave); `done` hears of its delivery. False, and `done` never called,
// when no client is on.
bool send_envelope(std::string envelope, std::function<void(std::optional<std::string>)> done);

// The release the client was started with; none when no client is on.
std::optional<std::string> client_release();

}  // namespace moriv::app::crash
