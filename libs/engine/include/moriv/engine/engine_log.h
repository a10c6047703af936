#pragma once
// EngineLog: a bounded ring of the engine's recent lines (its standard output and error, and
// our own start and exit notes), numbered so that a reader can poll for what is new.
//
// Thread contract: every member is safe to call from any thread. The ring is reachable only
// under its lock (Guarded); `latest_seq` reads an atomic without it. Readers copy lines out
// and never hold the lock.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "moriv/base/guarded.h"

namespace moriv::engine {

enum class LogSource : std::uint8_t { Stdout = 0, Stderr = 1, App = 2 };

struct LogLine {
    std::uint64_t seq = 0;
    std::string text;  // at most MAX_LINE_BYTES of valid UTF-8
    std::chrono::system_clock::time_point time;
    bool truncated = false;
    LogSource source = LogSource::App;
    bool operator==(const LogLine&) const = default;
};

struct LogBatch {
    std::vector<LogLine> lines;
    std::uint64_t latest = 0;
    bool reset = false;  // the caller's position is stale: `lines` is the whole log
};

class EngineLog {
public:
    static constexpr std::size_t MAX_LINES = 5000;
    static constexpr std::size_t MAX_LINE_BYTES = 4000;

    // A new, empty log.
    static std::shared_ptr<EngineLog> create();

    // Appends one line, cut at the last character boundary at or before 4000 bytes.
    void push(LogSource source, std::string_view text);
    // A copy of every line, oldest first.
    std::vector<LogLine> lines() const;
    // The lines after `after` (the `latest` of the caller's previous call; 0 the first time).
    LogBatch lines_since(std::uint64_t after) const;
    // Removes every line; readers at an older position get `reset` next time.
    void clear();

    // The highest sequence number handed out, without locking.
    std::uint64_t latest_seq() const { return last_seq_.load(std::memory_order_acquire); }

private:
    EngineLog() = default;

    struct Ring {
        std::deque<LogLine> lines;
        std::uint64_t cleared_at = 0;
    };

    Guarded<Ring> ring_;
    std::atomic<std::uint64_t> last_seq_{0};
};

}  // namespace moriv::engine
