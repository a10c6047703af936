#pragma once
// Child commands: what to start (LaunchSpec), its one-line form for the engine log, and the
// reading of a child's output stream as lines.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include <asio/any_io_executor.hpp>
#include <asio/awaitable.hpp>

namespace moriv::engine {

// A child process to start: the program, its arguments (each passed unchanged) and
// environment pairs added to the inherited environment (a later pair of a name wins).
struct LaunchSpec {
    std::string program;
    std::vector<std::string> args;
    std::vector<std::pair<std::string, std::string>> envs;
    bool operator==(const LaunchSpec&) const = default;
};

namespace command {

// The command line for the log: the program, then each argument after a space, in double
// quotes when it holds a space character (inner quotes are left as they are).
std::string display_line(const LaunchSpec& spec);

// The longest line taken from an engine. The largest real answer (25x25 with ownership,
// policy and every candidate) is well under 1 MiB; anything longer is an engine gone wrong,
// and must not grow the program without bound.
inline constexpr std::size_t MAX_LINE_BYTES = 4 << 20;

// A line that passed the limit: it is dropped whole, up to and including its line feed.
struct Overlong {
    std::size_t limit = 0;
    bool operator==(const Overlong&) const = default;
};

// One item read from a stream: a line, or word that a line was dropped.
using LineItem = std::variant<std::string, Overlong>;

// The pure part of line reading: bytes in, lines out, at most `max_line` bytes held for
// the unfinished line (its line end not counted). A line that passes the limit gives one
// Overlong the moment it does, and its remaining bytes are skipped to its line feed.
// Not thread-safe.
class LineSplitter {
public:
    explicit LineSplitter(std::size_t max_line = MAX_LINE_BYTES) : max_line_(max_line) {}

    // Appends the items that `bytes` finish to `out`.
    void feed(std::string_view bytes, std::vector<LineItem>& out);
    // At the end of the stream: the unfinished last line, none when there is none (or it
    // was being dropped).
    std::optional<std::string> finish();

    // Bytes held for the unfinished line.
    std::size_t pending_bytes() const { return pending_.size(); }

private:
    void take_line(std::vector<LineItem>& out);

    std::size_t max_line_;
    std::string pending_;
    bool dropping_ = false;
};

// Reads a child's output pipe as lines. Owned by one task; not thread-safe.
class LineReader {
public:
    // Takes ownership of a readable pipe descriptor and an executor to wait on.
    LineReader(asio::any_io_executor ex, int fd, std::size_t max_line = MAX_LINE_BYTES);
    ~LineReader();
    LineReader(LineReader&&) noexcept;
    LineReader& operator=(LineReader&&) noexcept;

    // Awaitable: the next item, or none at the end of the stream or on a read error. A line
    // comes without its line end (trailing CR and LF removed, invalid UTF-8 replaced by
    // U+FFFD); a last line without a line feed is returned like any other. An Overlong comes
    // as soon as a line passes the limit, before its end has arrived (it may never).
    asio::awaitable<std::optional<LineItem>> next();

    // The same, passing over dropped lines.
    asio::awaitable<std::optional<std::string>> next_line();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The text of one raw line: invalid UTF-8 replaced, trailing CR and LF removed.
std::string finish_line(std::string_view raw);

}  // namespace command
}  // namespace moriv::engine
