#pragma once
// The log facade: libraries log through it, the program installs the sink.
// All members are safe to call from any thread; the sink must be too.
#include <functional>
#include <string>
#include <string_view>

#include "moriv/base/source_location.h"

namespace moriv::log {

enum class Level : unsigned char { Trace, Debug, Info, Warn, Error };

std::string_view level_name(Level level);

struct Record {
    Level level;
    std::string_view target;
    std::string_view message;
    ::moriv::SourceLocation where;
};

using Sink = std::function<void(const Record&)>;

// Replaces the sink (none: records go to standard error from Warn up). Returns the old one.
Sink set_sink(Sink sink);

void write(Level level,
           std::string_view target,
           std::string_view message,
           ::moriv::SourceLocation where = ::moriv::SourceLocation::current());

inline void trace(std::string_view target,
                  std::string_view message,
                  ::moriv::SourceLocation where = ::moriv::SourceLocation::current()) {
    write(Level::Trace, target, message, where);
}

inline void debug(std::string_view target,
                  std::string_view message,
                  ::moriv::SourceLocation where = ::moriv::SourceLocation::current()) {
    write(Level::Debug, target, message, where);
}

inline void info(std::string_view target,
                 std::string_view message,
                 ::moriv::SourceLocation where = ::moriv::SourceLocation::current()) {
    write(Level::Info, target, message, where);
}

inline void warn(std::string_view target,
                 std::string_view message,
                 ::moriv::SourceLocation where = ::moriv::SourceLocation::current()) {
    write(Level::Warn, target, message, where);
}

inline void error(std::string_view target,
                  std::string_view message,
                  ::moriv::SourceLocation where = ::moriv::SourceLocation::current()) {
    write(Level::Error, target, message, where);
}

}  // namespace moriv::log
