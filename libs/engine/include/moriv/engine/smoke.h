#pragma once
// Proving that a newly installed engine and model work before the program switches to them:
// KataGo is started exactly as the analysis engine would be, must become ready, answer its
// version and analyse the empty 9x9 board with one visit, all within one time limit.
//
// Thread contract: run blocks its caller for at most the time limit plus the shutdown; call it
// from the blocking pool. The process it starts is its own and is shut down before it returns.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <variant>

#include "moriv/base/result.h"
#include "moriv/engine/backend.h"
#include "moriv/engine/command.h"
#include "moriv/engine/engine_log.h"
#include "moriv/engine/smoke_report.h"
#include "moriv/runtime/runtime.h"

namespace moriv::engine::smoke {

inline constexpr std::string_view VERSION_ID = "smoke-v";
inline constexpr std::string_view QUERY_ID = "smoke-q";

namespace smoke_error {
struct Start {
    std::string message;
    bool operator==(const Start&) const = default;
};

struct Timeout {
    std::chrono::seconds limit{0};
    bool operator==(const Timeout&) const = default;
};

struct Engine {
    std::string message;
    bool operator==(const Engine&) const = default;
};
}  // namespace smoke_error

using SmokeError = std::variant<smoke_error::Start, smoke_error::Timeout, smoke_error::Engine>;

// "engine failed to start: …", "engine did not answer within 300s", "engine error: …".
std::string fmt_smoke_error(const SmokeError& e);

// The whole test over the prepared launch; `log` receives everything the engine says. A
// cancel flag that turns true ends it within a tenth of a second with Engine "canceled".
Result<SmokeReport, SmokeError> run(runtime::Handle rt,
                                    const LaunchSpec& launch,
                                    std::chrono::seconds limit,
                                    std::shared_ptr<EngineLog> log = nullptr,
                                    const std::atomic<bool>* cancel = nullptr);

// An engine operation's failure as SmokeError::Engine with its plain text.
Result<void, SmokeError> engine_result(const Result<void, EngineError>& r);

}  // namespace moriv::engine::smoke
