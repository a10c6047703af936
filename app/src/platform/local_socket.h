#pragma once
// Local stream sockets (AF_UNIX) for one user's processes: where a named channel lives on
// disk, a listener that takes over a stale socket safely, and blocking client calls bounded by
// a deadline.
//
// A channel is only ever shared with processes of the same user: the socket sits in a folder
// only that user can enter (the session's runtime folder, or a 0700 folder of our own in the
// temp folder, checked with lstat so that a planted link or another user's folder is refused),
// the socket file itself is 0600, and the listening side checks each peer's uid as well.
//
// Thread contract: every function may be called from any thread; a Listener and an Fd are
// owned by one thread at a time.
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <sys/types.h>

#include "moriv/base/result.h"

namespace moriv::app::platform::local_socket {

// A failed socket call: what was being done and the system's error number (0 when the failure
// is not the system's, for example a path too long for a socket address).
struct SocketError {
    std::string doing;
    int code = 0;

    // "connect: Connection refused"
    std::string display() const;
};

// An owned file descriptor, closed on destruction.
class Fd {
public:
    Fd() = default;

    explicit Fd(int fd) : fd_(fd) {}

    Fd(Fd&& other) noexcept : fd_(other.release()) {}

    Fd& operator=(Fd&& other) noexcept;
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd();

    int get() const { return fd_; }

    bool valid() const { return fd_ >= 0; }

    // Gives the descriptor away; this object no longer closes it.
    int release();

private:
    int fd_ = -1;
};

// Where channels may live: the session's runtime folder when there is one, else a folder of
// ours in the temp folder; and the uid the folder must belong to.
struct Places {
    std::optional<std::filesystem::path> runtime_dir;
    std::filesystem::path temp_dir;
    uid_t uid = 0;
};

// $XDG_RUNTIME_DIR (when set, absolute and a folder), the system's temp folder and getuid().
Places places_from_environment();

// The socket file of a channel: "<runtime dir>/<name>", or "<temp>/moriv-<uid>/<name>". The
// temp folder's subfolder is made (0700) when missing and must be a real folder (not a link)
// owned by `places.uid` with no access for others; otherwise, or when the path does not fit a
// socket address, an error. The runtime folder is used only when it passes the same test.
Result<std::filesystem::path, SocketError> socket_path(const Places& places, std::string_view name);

// A bound, listening socket at a path, and what it takes to remove that path again only while
// it is still ours. Closing (the destructor, or `close`) removes the socket file when it is
// the one this listener made, so a copy started after it binds without delay.
class Listener {
public:
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    int fd() const { return fd_.get(); }

    const std::filesystem::path& path() const { return path_; }

    // Gives the listening descriptor away (to an event loop); the socket file stays ours to
    // remove on `close`.
    Fd take_fd() { return std::move(fd_); }

    // Closes the descriptor (when still held) and removes the socket file when it is still
    // the one bound here. Idempotent.
    void close();

    // Binds and listens at `path` (mode 0600). Under an flock on "<path>.lock", a socket file
    // left by a copy that died (connecting is refused) is removed and the bind tried again; a
    // socket with a live listener is an error ("in use"), as is any other file in the way.
    static Result<std::unique_ptr<Listener>, SocketError> bind(const std::filesystem::path& path);

private:
    Listener() = default;
    Fd fd_;
    std::filesystem::path path_;
    dev_t dev_ = 0;
    ino_t ino_ = 0;
    bool bound_ = false;
};

using Clock = std::chrono::steady_clock;

// Connects to the socket at `path` (close-on-exec, blocking).
Result<Fd, SocketError> connect(const std::filesystem::path& path);

// Sets receive and send time-outs on a stream.
Result<void, SocketError> set_timeouts(int fd, std::chrono::milliseconds timeout);

// Writes all of `bytes` before the deadline; never raises SIGPIPE.
Result<void, SocketError> send_all(int fd, std::string_view bytes, Clock::time_point deadline);

// Reads up to and including the first line feed, at most `limit` bytes in all, before the
// deadline. The peer closing early gives what was read so far; the limit reached without a
// line feed gives the bytes read.
Result<std::string, SocketError> read_line(int fd, std::size_t limit, Clock::time_point deadline);

// The uid of the process at the other end of a connected local stream (SO_PEERCRED).
std::optional<uid_t> peer_uid(int fd);

}  // namespace moriv::app::platform::local_socket
