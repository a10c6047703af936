#pragma once
// The in-memory ring of recent log events (read by the Logs window) and the log filter
// read from the environment.
//
// Thread contract: every member of LogRing is safe to call from any thread; the ring's
// mutex is held only to append, copy or format.
#include <chrono>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "moriv/base/log.h"

namespace moriv::app::logs {

inline constexpr std::size_t RING_CAPACITY = 2000;
// The environment variable the log filter is read from at start.
inline constexpr const char* LEVEL_VARIABLE = "SPDLOG_LEVEL";

struct LogEntry {
    moriv::log::Level level = moriv::log::Level::Info;
    std::string target;
    std::string message;
    std::chrono::system_clock::time_point time;

    bool operator==(const LogEntry&) const = default;
};

class LogRing {
public:
    // Appends, dropping the oldest entries beyond the capacity.
    void push(LogEntry entry);
    void clear();
    // Copies of every entry, oldest first.
    std::vector<LogEntry> lines() const;
    // How many entries the ring holds now.
    std::size_t size() const;
    // Copies of the entries from the `first` oldest on, at most `count` of them (fewer where
    // the ring ends): what a window shows of a long ring, without copying the rest.
    std::vector<LogEntry> lines(std::size_t first, std::size_t count) const;
    // The line form of every entry, oldest first, concatenated.
    std::string snapshot() const;

private:
    mutable std::mutex mutex_;
    std::deque<LogEntry> entries_;
};

using SharedLogRing = std::shared_ptr<LogRing>;

// "HH:MM:SS LEVEL target: message\n", the time of day in UTC and the level right-aligned
// in five columns.
std::string line_form(const LogEntry& entry);

// Builds the entry for one event (time now) and appends it.
void record_event(LogRing& ring,
                  moriv::log::Level level,
                  std::string_view target,
                  std::string_view message);

// The log filter: comma-separated directives, each a level ("debug") or a target with a
// level ("moriv_app::app::frame=debug"). A target directive matches events whose target
// starts with it; the longest matching target wins, then the bare level. Directives that do
// not read are skipped; with none that reads only errors pass.
class LogFilter {
public:
    static LogFilter parse(std::string_view text);
    bool enabled(moriv::log::Level level, std::string_view target) const;
    // The lowest level any directive lets through.
    moriv::log::Level lowest() const;

private:
    struct Directive {
        std::string target;
        moriv::log::Level level;
    };

    std::optional<moriv::log::Level> default_level_;
    std::vector<Directive> directives_;
};

std::optional<moriv::log::Level> parse_level(std::string_view word);

// A "file://" address of a folder: "/" before a path that does not start with one, every "\"
// turned into "/", and every byte other than letters, digits, "-", ".", "_", "~" and "/"
// percent-encoded, so that "#", "%", "?", spaces, quotes and non-ASCII letters reach the
// file manager as the one folder they name.
std::string file_url(std::string_view folder);

}  // namespace moriv::app::logs
