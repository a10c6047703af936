#pragma once
// EngineBackend: the one interface through which the program talks to an analysis engine,
// with its status, the items of its output broadcast, its errors and its counters.
//
// Thread contract: every operation of every implementation is safe to call from any thread;
// the handle is shared between the program, the scheduler and the review. The output
// broadcast's receiver is only named here: a caller of `subscribe` includes
// moriv/runtime/broadcast.h.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "moriv/base/result.h"
#include "moriv/engine/option_notes.h"
#include "moriv/engine/phase.h"
#include "moriv/engine/protocol.h"
#include "moriv/engine/response.h"
#include "moriv/runtime/channel_fwd.h"

namespace moriv::engine {

namespace status {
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

// Why a command could not reach the engine; one struct per kind.
namespace engine_error {
// The engine is not there to take it: the failure message of a failed status, "no process",
// "shut down", or "spawn <program>: <system text>" when the child could not start.
struct NotRunning {
    std::string reason;
    bool operator==(const NotRunning&) const = default;
};

// The engine's input is closed ("channel closed").
struct Write {
    std::string reason;
    bool operator==(const Write&) const = default;
};

// The query could not be built from the node.
struct Query {
    QueryError error;
    bool operator==(const Query&) const = default;
};
}  // namespace engine_error

using EngineError =
    std::variant<engine_error::NotRunning, engine_error::Write, engine_error::Query>;

// "engine is not running: …", "failed to write to engine: …", "failed to build query: …":
// for logs.
std::string display(const EngineError& e);
// "not-running", "write" or "query": what the on-screen descriptions select on.
std::string_view kind_word(const EngineError& e);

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
    // The visits the engine said it searched: each answer's root visits past the last answer of
    // the same query and turn (a query's search starts from nothing).
    std::uint64_t visits_searched = 0;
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
    // A new receiver and the status as it stands when the receiver begins: every later change
    // reaches the receiver, so a watcher that starts late misses none; the first status item
    // the receiver gets may repeat the one returned. Engines whose status can change between
    // the two calls give the pair at one instant.
    virtual std::pair<EngineStatus, runtime::BroadcastReceiver<EngineOutput>>
    subscribe_with_status();
    // Kills the engine at once, for good.
    virtual void shutdown() = 0;
    virtual EngineStats stats() const = 0;
    virtual std::optional<VersionInfo> version_info() const = 0;
    virtual std::optional<std::uint32_t> process_id() const = 0;
    // Counts automatic restarts: a new value means a new process behind the handle.
    virtual std::uint32_t generation() const = 0;

    // What the engine said of its options so far (the keys it does not use); an engine that
    // says nothing of them has none.
    virtual OptionNotes option_notes() const { return {}; }

    // The error `send` gives every query whatever it holds, for an engine that takes none for
    // good; none for an engine that may take one. A caller may then skip building the query:
    // a long line's query costs more than the frame of a step that sends it.
    virtual std::optional<EngineError> refuses_every_query() const { return std::nullopt; }

    Result<void, EngineError> query(Query q) { return send(EngineCommand(std::move(q))); }

    Result<void, EngineError> terminate(std::string_view id, std::string_view terminate_id) {
        return send(command_kind::Terminate{std::string(id), std::string(terminate_id)});
    }

    Result<void, EngineError> terminate_all(std::string_view id) {
        return send(command_kind::TerminateAll{std::string(id)});
    }
};

}  // namespace moriv::engine
