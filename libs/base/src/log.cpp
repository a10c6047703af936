/*
 * Hands log records to one replaceable, process-wide sink, or prints the serious ones to stderr
 * while none is set. A reader-writer lock guards the sink: writers share it, and replacing the
 * sink takes it alone.
 */
#include "moriv/base/log.h"

#include <cstdio>
#include <mutex>
#include <shared_mutex>

namespace moriv::log {
namespace {

struct SinkSlot {
    std::shared_mutex mutex;
    Sink sink;
};

SinkSlot& slot() {
    static SinkSlot s;  // the one process-wide sink, set by the program at start
    return s;
}

}  // namespace

std::string_view level_name(Level level) {
    switch (level) {
        case Level::Trace:
            return "TRACE";
        case Level::Debug:
            return "DEBUG";
        case Level::Info:
            return "INFO";
        case Level::Warn:
            return "WARN";
        case Level::Error:
            return "ERROR";
    }
    return "?";
}

// Returns the previous sink. The exclusive lock waits for running writes, so the old sink is no
// longer being called through this slot on return.
Sink set_sink(Sink sink) {
    auto& s = slot();
    std::unique_lock lock(s.mutex);
    std::swap(s.sink, sink);
    return sink;
}

void write(Level level,
           std::string_view target,
           std::string_view message,
           ::moriv::SourceLocation where) {
    auto& s = slot();
    // Held during the sink call: threads may enter the sink together, and a sink that calls
    // set_sink would deadlock.
    std::shared_lock lock(s.mutex);
    if (s.sink) {
        s.sink(Record{level, target, message, where});
        return;
    }
    if (level >= Level::Warn) {
        // The views need not end in a null, so each is printed with an explicit length.
        std::fprintf(stderr, "%.*s %.*s: %.*s\n", static_cast<int>(level_name(level).size()),
                     level_name(level).data(), static_cast<int>(target.size()), target.data(),
                     static_cast<int>(message.size()), message.data());
    }
}

}  // namespace moriv::log
