#pragma once
// EngineBackend: the one interface through which the program talks to an analysis engine,
// with its status, the items of its output broadcast, its errors and its counters.
//
// Thread contract: every operation of every implementation is safe to call from any thread;
// the handle is shared between the program, the scheduler and the review.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "moriv/base/result.h"
#include "moriv/engine/protocol.h"
#include "moriv/engine/response.h"
#include "moriv/runtime/broadcast.h"

namespace moriv::engine {

namespace status {
// How far the start has come; its number is what display() writes ("starting (phase 1)").
enum class Phase : std::uint8_t {
    Launching = 0,     // the process is starting
    LoadingModel = 1,  // loading its model
    Tuning = 2,        // tuning itself to the graphics card
};

struct Starting {
    Phase phase = Phase::Launching;
    bool operator==(const Starting&) const = default;
};

struct Ready {
    bool operator==(const Ready&) const = default;
};

struct Failed {
    std::string message;
    bool operator==(const Failed&) const = default;
};
}  // namespace status

using EngineStatus = std::variant<status::Starting, status::Ready, status::Failed>;

// "starting (phase 1)", "ready", "failed: engine died (exit code: 3)": for logs and tests.
std::string display(const EngineStatus& s);

namespace output {
// A line that is not an answer: unparsed standard output, or any standard-error line.
struct Line {
    std::string text;
    bool operator==(const Line&) const = default;
};

struct Status {
    EngineStatus status;
    bool operator==(const Status&) const = default;
};

// Sent just before an automatic restart starts the new child.
struct Restarting {
    bool operator==(const Restarting&) const = default;
};
}  // namespace output

// One item of the output broadcast; every subscriber gets its own copy.
using EngineOutput = std::variant<Response, output::Line, output::Status, output::Restarting>;

// Why a query could not be built from a node.
struct QueryError {
    enum class Kind : std::uint8_t { NodeNotInGame, BoardTooBig };
    Kind kind = Kind::NodeNotInGame;
    std::uint8_t width = 0;
    std::uint8_t height = 0;
    bool operator==(const QueryError&) const = default;
};

// "node is not in the game", "board 26x19 exceeds what KataGo coordinates can name".
std::string display(const QueryError& e);

struct EngineError {
    enum class Kind : std::uint8_t { NotRunning, Write, Query };
    Kind kind = Kind::NotRunning;
    std::string value;   // NotRunning and Write
    QueryError query{};  // Query
    bool operator==(const EngineError&) const = default;

    static EngineError not_running(std::string v) { return {Kind::NotRunning, std::move(v), {}}; }

    static EngineError write(std::string v) { return {Kind::Write, std::move(v), {}}; }

    static EngineError bad_query(QueryError q) { return {Kind::Query, {}, q}; }
};

namespace process {
// "engine is not running: …", "failed to write to engine: …", "failed to build query: …".
std::string fmt_engine_error(const EngineError& e);
}  // namespace process

struct VersionInfo {
    std::string version;
    std::optional<std::string> git_hash;
    bool operator==(const VersionInfo&) const = default;
};

struct EngineStats {
    std::uint64_t stdout_bytes = 0;
    std::uint64_t stdout_lines = 0;
    std::uint64_t stdin_bytes = 0;
    std::uint64_t stdin_lines = 0;
    std::uint64_t stderr_bytes = 0;
    std::uint64_t stderr_lines = 0;
    std::uint64_t responses = 0;
    std::uint64_t partial_responses = 0;
    std::uint64_t unparsed_lines = 0;
    std::uint64_t gap_total_us = 0;
    std::uint64_t gap_count = 0;
    std::chrono::microseconds elapsed{0};
    std::chrono::microseconds uptime{0};
};

class EngineBackend {
public:
    virtual ~EngineBackend() = default;

    // Queues one command line. Never blocks; success means only that the line is queued.
    virtual Result<void, EngineError> send(EngineCommand command) = 0;
    // A new receiver of the output broadcast: it sees the items sent after this call.
    virtual runtime::BroadcastReceiver<EngineOutput> subscribe() = 0;
    virtual EngineStatus status() const = 0;
    // Kills the engine at once, for good.
    virtual void shutdown() = 0;
    virtual EngineStats stats() const = 0;
    virtual std::optional<VersionInfo> version_info() const = 0;
    virtual std::optional<std::uint32_t> process_id() const = 0;
    // Counts automatic restarts: a new value means a new process behind the handle.
    virtual std::uint32_t generation() const = 0;

    Result<void, EngineError> query(Query q) { return send(EngineCommand(std::move(q))); }

    Result<void, EngineError> terminate(std::string_view id, std::string_view terminate_id) {
        return send(command_kind::Terminate{std::string(id), std::string(terminate_id)});
    }

    Result<void, EngineError> terminate_all(std::string_view id) {
        return send(command_kind::TerminateAll{std::string(id)});
    }
};

}  // namespace moriv::engine
