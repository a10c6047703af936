#pragma once
// Child commands: what to start (LaunchSpec), its one-line form for the engine log, and the
// reading of a child's output stream as lines.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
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

// Reads a child's output pipe as lines. Owned by one task; not thread-safe.
class LineReader {
public:
    // Takes ownership of a readable pipe descriptor and an executor to wait on.
    LineReader(asio::any_io_executor ex, int fd);
    ~LineReader();
    LineReader(LineReader&&) noexcept;
    LineReader& operator=(LineReader&&) noexcept;

    // Awaitable: the next line without its line end (trailing CR and LF removed, invalid
    // UTF-8 replaced by U+FFFD), or none at the end of the stream or on a read error. A last
    // line without a line feed is returned like any other.
    asio::awaitable<std::optional<std::string>> next_line();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The pure part of line reading: splits `bytes` at line feeds into `lines`, keeping the
// unfinished rest in `pending`. Exposed for tests and the fuzz target.
void split_lines(std::string& pending, std::string_view bytes, std::vector<std::string>& lines);

// The text of one raw line: invalid UTF-8 replaced, trailing CR and LF removed.
std::string finish_line(std::string_view raw);

}  // namespace command
}  // namespace moriv::engine
