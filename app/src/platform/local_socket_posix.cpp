/*
 * Finds a private folder for a channel's socket file, binds or connects there, and moves bytes
 * under a deadline. A server calls socket_path and then Listener::bind; a client calls
 * socket_path, connect, and then send_all or read_line. Binding and removal take the same lock
 * file, and the device and inode noted at bind time tell the listener's own file from a later one
 * at the same path. Failures come back as a SocketError, and descriptors opened here sit in an Fd,
 * so early returns close them.
 */
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/local_socket.h"

namespace moriv::app::platform::local_socket {
namespace {

namespace fs = std::filesystem;

// The default argument reads errno where the call is made, and the returned value is built before
// the caller's local Fd objects close, so their close cannot overwrite the code.
Failure<SocketError> system_error(std::string doing, int code = errno) {
    return fail(SocketError{std::move(doing), code});
}

// A folder only `uid` can enter: a real folder (lstat, so a link in its place is refused),
// owned by `uid`, with no permission bits for group or others.
Result<void, SocketError> private_folder(const fs::path& dir, uid_t uid) {
    struct stat st {};

    if (::lstat(dir.c_str(), &st) != 0)
        return system_error("lstat " + dir.string());
    if (!S_ISDIR(st.st_mode))
        return fail(SocketError{dir.string() + " is not a folder", ENOTDIR});
    if (st.st_uid != uid)
        return fail(SocketError{dir.string() + " belongs to another user", EPERM});
    // Mode 0700 passes; 0750 leaves 0050 under the mask and is refused.
    if ((st.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        return fail(SocketError{dir.string() + " is open to other users", EPERM});
    return {};
}

// The path must leave room for its terminating zero: where sun_path has 108 bytes, 107 is the
// longest that fits. An empty path is refused too, so no caller binds an unnamed address.
bool fill_address(const fs::path& path, sockaddr_un& addr) {
    addr = sockaddr_un{};
    addr.sun_family = AF_UNIX;
    const std::string& s = path.native();
    if (s.empty() || s.size() >= sizeof(addr.sun_path))
        return false;
    std::memcpy(addr.sun_path, s.c_str(), s.size() + 1);
    return true;
}

// Returns what poll does: above zero when ready, 0 when time is up, negative on an error with
// errno set. The time left is worked out afresh on each round, so interrupting signals do not
// extend the deadline. Less than a whole millisecond left counts as expired.
int wait_for(int fd, short events, Clock::time_point deadline) {
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return 0;
        pollfd p{fd, events, 0};
        const int r = ::poll(&p, 1, static_cast<int>(std::min<long long>(left.count(), 60000)));
        if (r < 0 && errno == EINTR)
            continue;
        return r;
    }
}

// Whether something may still listen on the socket file: only a refused connect shows that
// its owner is gone.
bool someone_listens(const fs::path& path) {
    auto c = connect(path);
    // Any other error, such as a denied connect, counts as a possible listener, since a wrong "no"
    // would let bind remove a socket still in use.
    return c.has_value() || c.error().code != ECONNREFUSED;
}

}  // namespace

std::string SocketError::display() const {
    if (code == 0)
        return doing;
    return doing + ": " + std::strerror(code);
}

Fd& Fd::operator=(Fd&& other) noexcept {
    // Without this test a self-move would close the descriptor and then keep its number.
    if (this != &other) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = other.release();
    }
    return *this;
}

Fd::~Fd() {
    if (fd_ >= 0)
        ::close(fd_);
}

int Fd::release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
}

Places places_from_environment() {
    Places p;
    // Only the leading slash is tested here; whether it is a private folder is settled in
    // socket_path.
    if (const char* xdg = std::getenv("XDG_RUNTIME_DIR"); xdg != nullptr && xdg[0] == '/')
        p.runtime_dir = fs::path(xdg);
    std::error_code ec;
    p.temp_dir = fs::temp_directory_path(ec);
    if (ec)
        p.temp_dir = "/tmp";
    p.uid = ::getuid();
    return p;
}

Result<fs::path, SocketError> socket_path(const Places& places, std::string_view name) {
    fs::path dir;
    // A runtime folder that fails the test is passed over without an error, and the temp folder is
    // tried. For uid 1000 and "/tmp" that gives "/tmp/moriv-1000".
    if (places.runtime_dir && private_folder(*places.runtime_dir, places.uid)) {
        dir = *places.runtime_dir;
    } else {
        dir = places.temp_dir / ("moriv-" + std::to_string(places.uid));
        // mkdir never follows a link in the last component, and the check below refuses
        // anything but our own private folder.
        if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST)
            return system_error("mkdir " + dir.string());
        if (auto ok = private_folder(dir, places.uid); !ok)
            return fail(ok.error());
    }
    fs::path path = dir / std::string(name);
    sockaddr_un addr{};
    if (!fill_address(path, addr))
        return fail(SocketError{"socket path too long: " + path.string(), 0});
    return path;
}

Listener::~Listener() {
    close();
}

void Listener::close() {
    // Assigning an empty Fd closes the held descriptor; after take_fd there is none, and only the
    // file is left to handle.
    fd_ = Fd();
    if (!bound_)
        return;
    bound_ = false;
    // Under the lock, so that a copy binding at the same moment never loses its fresh socket
    // to this removal: the file goes only while it is still the one bound here.
    Fd lock(::open((path_.native() + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    if (lock.valid())
        ::flock(lock.get(), LOCK_EX);

    struct stat st {};

    if (::lstat(path_.c_str(), &st) == 0 && st.st_dev == dev_ && st.st_ino == ino_)
        ::unlink(path_.c_str());
}

Result<std::unique_ptr<Listener>, SocketError> Listener::bind(const fs::path& path) {
    sockaddr_un addr{};
    if (!fill_address(path, addr))
        return fail(SocketError{"socket path too long: " + path.string(), 0});
    // The lock file is never removed: a launch still holding the old file and one creating a new
    // file at that path could otherwise both believe they have the lock.
    const std::string lock_path = path.native() + ".lock";
    Fd lock(::open(lock_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (!lock.valid())
        return system_error("open " + lock_path);
    while (::flock(lock.get(), LOCK_EX) != 0) {
        if (errno != EINTR)
            return system_error("flock " + lock_path);
    }

    Fd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!fd.valid())
        return system_error("socket");
    const auto* sa = reinterpret_cast<const sockaddr*>(&addr);
    // A socket file outlives its process, so EADDRINUSE alone does not show that anyone is
    // listening.
    if (::bind(fd.get(), sa, sizeof addr) != 0) {
        if (errno != EADDRINUSE)
            return system_error("bind " + path.string());

        struct stat st {};

        if (::lstat(path.c_str(), &st) != 0 || !S_ISSOCK(st.st_mode))
            return fail(SocketError{"bind " + path.string(), EADDRINUSE});
        if (someone_listens(path))
            return fail(SocketError{"another copy listens at " + path.string(), EADDRINUSE});
        // A socket left behind by a copy that died: ours to replace, as the lock says no
        // other launch is doing the same.
        if (::unlink(path.c_str()) != 0)
            return system_error("unlink " + path.string());
        if (::bind(fd.get(), sa, sizeof addr) != 0)
            return system_error("bind " + path.string());
    }
    std::unique_ptr<Listener> out(new Listener());
    out->path_ = path;

    struct stat st {};

    // Read while the lock is held, so the numbers are those of the file just bound; close compares
    // them before it unlinks.
    if (::lstat(path.c_str(), &st) == 0) {
        out->dev_ = st.st_dev;
        out->ino_ = st.st_ino;
        out->bound_ = true;
    }
    if (::chmod(path.c_str(), 0600) != 0)
        return system_error("chmod " + path.string());
    // Until this call a connect is refused, which another launch would read as a dead copy; the
    // lock, held until this function returns, keeps it from looking in between.
    if (::listen(fd.get(), 16) != 0)
        return system_error("listen " + path.string());
    out->fd_ = std::move(fd);
    return out;
}

Result<Fd, SocketError> connect(const fs::path& path) {
    sockaddr_un addr{};
    if (!fill_address(path, addr))
        return fail(SocketError{"socket path too long: " + path.string(), 0});
    Fd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!fd.valid())
        return system_error("socket");
    if (::connect(fd.get(), reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0)
        return system_error("connect");
    return fd;
}

Result<void, SocketError> set_timeouts(int fd, std::chrono::milliseconds timeout) {
    timeval tv{};
    // 1500 ms becomes 1 s and 500,000 µs.
    tv.tv_sec = static_cast<time_t>(timeout.count() / 1000);
    tv.tv_usec = static_cast<suseconds_t>((timeout.count() % 1000) * 1000);
    if (::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv) != 0)
        return system_error("set the receive time-out");
    if (::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv) != 0)
        return system_error("set the send time-out");
    return {};
}

Result<void, SocketError> send_all(int fd, std::string_view bytes, Clock::time_point deadline) {
    while (!bytes.empty()) {
        const int ready = wait_for(fd, POLLOUT, deadline);
        if (ready < 0)
            return system_error("poll");
        if (ready == 0)
            return fail(SocketError{"write", ETIMEDOUT});
        // Ready means room for some bytes, perhaps not all. MSG_DONTWAIT makes send take what fits
        // instead of blocking past the deadline; the rest goes round again.
        const ssize_t n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN)
                continue;
            return system_error("write");
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return {};
}

Result<std::string, SocketError> read_line(int fd, std::size_t limit, Clock::time_point deadline) {
    std::string out;
    char buf[8192];
    while (out.size() < limit) {
        const int ready = wait_for(fd, POLLIN, deadline);
        if (ready < 0)
            return system_error("poll");
        if (ready == 0)
            return fail(SocketError{"read", ETIMEDOUT});
        // Never asks for more than the limit allows: with a limit of 10,000, a full first read of
        // 8192 leaves 1808. A limit of 0 returns an empty string without reading.
        const std::size_t want = std::min(sizeof buf, limit - out.size());
        const ssize_t n = ::recv(fd, buf, want, MSG_DONTWAIT);
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN)
                continue;
            return system_error("read");
        }
        if (n == 0)
            break;
        const std::string_view got(buf, static_cast<std::size_t>(n));
        const auto nl = got.find('\n');
        if (nl != std::string_view::npos) {
            // Bytes that arrived after the line feed are dropped: "ab\ncd" in one read gives
            // "ab\n", and "cd" cannot be read again. Callers should expect one line per
            // connection.
            out.append(got.substr(0, nl + 1));
            break;
        }
        out.append(got);
    }
    return out;
}

std::optional<uid_t> peer_uid(int fd) {
    ucred cred{};
    socklen_t len = sizeof cred;
    // The kernel supplies these credentials, so the peer cannot choose them by what it sends.
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0 || len != sizeof cred)
        return std::nullopt;
    return cred.uid;
}

}  // namespace moriv::app::platform::local_socket
