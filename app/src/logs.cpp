/*
 * Holds recent events in a bounded queue, renders them as text lines, decides by level and target
 * prefix whether an event passes, and percent-encodes folder paths. record_event stamps an event
 * and pushes it into the ring, whose one mutex guards the queue; readers get copies or finished
 * text, so no reference into the queue outlives the lock. A LogFilter is built by parse, and
 * enabled and lowest then read it without changing it.
 */
#include "logs.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "moriv/base/text.h"

namespace moriv::app::logs {

void LogRing::push(LogEntry entry) {
    std::lock_guard lock(mutex_);
    // Room is made before the append, so the queue never holds more than RING_CAPACITY: at 2000
    // entries one is dropped and the new one makes 2000 again.
    while (entries_.size() >= RING_CAPACITY)
        entries_.pop_front();
    entries_.push_back(std::move(entry));
}

void LogRing::clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

std::vector<LogEntry> LogRing::lines() const {
    std::lock_guard lock(mutex_);
    return {entries_.begin(), entries_.end()};
}

std::size_t LogRing::size() const {
    std::lock_guard lock(mutex_);
    return entries_.size();
}

std::vector<LogEntry> LogRing::lines(std::size_t first, std::size_t count) const {
    std::lock_guard lock(mutex_);
    // Also keeps the subtraction below from wrapping round. With 10 entries, first 8 and count 5,
    // n is min(5, 2) = 2.
    if (first >= entries_.size())
        return {};
    const auto from = entries_.begin() + static_cast<std::ptrdiff_t>(first);
    const std::size_t n = std::min(count, entries_.size() - first);
    return {from, from + static_cast<std::ptrdiff_t>(n)};
}

std::string LogRing::snapshot() const {
    // The mutex is not recursive, so the loop walks entries_ itself; calling lines() or size()
    // from here would lock it twice.
    std::lock_guard lock(mutex_);
    std::string out;
    for (const auto& e : entries_)
        out += line_form(e);
    return out;
}

std::string line_form(const LogEntry& entry) {
    using namespace std::chrono;
    auto secs = duration_cast<seconds>(entry.time.time_since_epoch()).count();
    if (secs < 0)
        secs = 0;  // a clock before 1970 counts as midnight
    // Seconds since midnight, for example 90061 % 86400 = 3661, printed as 01:01:01.
    const auto day = static_cast<std::int64_t>(secs % 86400);
    char clock[16];
    std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", static_cast<int>(day / 3600),
                  static_cast<int>(day / 60 % 60), static_cast<int>(day % 60));
    std::string level(moriv::log::level_name(entry.level));
    // Pads on the left; a name longer than five characters stays whole and shifts the rest of the
    // line.
    while (level.size() < 5)
        level.insert(level.begin(), ' ');
    std::string out;
    out.reserve(entry.target.size() + entry.message.size() + 24);
    out += clock;
    out += ' ';
    out += level;
    out += ' ';
    out += entry.target;
    out += ": ";
    out += entry.message;
    out += '\n';
    return out;
}

void record_event(LogRing& ring,
                  moriv::log::Level level,
                  std::string_view target,
                  std::string_view message) {
    // Both views are copied into owned strings, so the caller's buffers may go once this returns.
    // The time is read before the ring's lock is taken, so entries from several threads can stand
    // slightly out of time order.
    ring.push(LogEntry{level, std::string(target), std::string(message),
                       std::chrono::system_clock::now()});
}

std::optional<moriv::log::Level> parse_level(std::string_view word) {
    using moriv::log::Level;
    const std::string w = moriv::text::to_ascii_lower(moriv::text::trim(word));
    if (w == "trace")
        return Level::Trace;
    if (w == "debug")
        return Level::Debug;
    if (w == "info")
        return Level::Info;
    if (w == "warn" || w == "warning")
        return Level::Warn;
    if (w == "error")
        return Level::Error;
    return std::nullopt;
}

LogFilter LogFilter::parse(std::string_view text) {
    LogFilter f;
    std::size_t start = 0;
    // The bound is inclusive because start may equal the size after a trailing comma; that last
    // piece is empty and skipped. The final round sets start to size + 1, which ends the loop.
    while (start <= text.size()) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string_view::npos)
            comma = text.size();
        std::string_view part = moriv::text::trim(text.substr(start, comma - start));
        start = comma + 1;
        if (part.empty())
            continue;
        const std::size_t eq = part.find('=');
        if (eq == std::string_view::npos) {
            // A later bare level replaces an earlier one, so "info,debug" gives Debug; an
            // unreadable word leaves the earlier one standing.
            if (auto lvl = parse_level(part))
                f.default_level_ = *lvl;
            continue;
        }
        std::string_view target = moriv::text::trim(part.substr(0, eq));
        auto lvl = parse_level(part.substr(eq + 1));
        // An empty target would be a prefix of every event and so act as a bare level.
        if (target.empty() || !lvl)
            continue;
        f.directives_.push_back(Directive{std::string(target), *lvl});
    }
    return f;
}

bool LogFilter::enabled(moriv::log::Level level, std::string_view target) const {
    const Directive* best = nullptr;
    for (const auto& d : directives_) {
        // With "moriv=warn,moriv_app=debug", the target "moriv_app::notices" matches both and the
        // 9-character one wins over the 5-character one. On equal length, >= lets the later
        // directive win, so a repeated target takes its last level.
        if (target.substr(0, d.target.size()) == d.target &&
            (best == nullptr || d.target.size() >= best->target.size())) {
            best = &d;
        }
    }
    // The matching directive decides alone, even where it is stricter than the bare level:
    // "debug,moriv=error" drops a warning from "moriv".
    if (best != nullptr)
        return level >= best->level;
    if (default_level_)
        return level >= *default_level_;
    if (directives_.empty())
        return level >= moriv::log::Level::Error;
    return false;  // only the named targets were asked for
}

// A lower bound for enabled: nothing below it can pass, while an event at or above it may still be
// refused for its target.
moriv::log::Level LogFilter::lowest() const {
    moriv::log::Level low = default_level_.value_or(moriv::log::Level::Error);
    for (const auto& d : directives_)
        low = d.level < low ? d.level : low;
    return low;
}

std::string file_url(std::string_view folder) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string out = "file://";
    if (!folder.starts_with('/') && !folder.starts_with('\\'))
        out += '/';
    for (char ch : folder) {
        // char may be signed; without the cast a non-ASCII byte could be negative and index HEX
        // out of range. Byte 0xC3 becomes "%C3".
        const auto c = static_cast<unsigned char>(ch);
        const bool unreserved = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                                (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' ||
                                c == '~' || c == '/';
        if (c == '\\') {
            out += '/';
        } else if (unreserved) {
            out += ch;
        } else {
            out += '%';
            out += HEX[c >> 4];
            out += HEX[c & 0xF];
        }
    }
    return out;
}

}  // namespace moriv::app::logs
