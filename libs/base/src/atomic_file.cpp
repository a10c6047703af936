#include "moriv/base/atomic_file.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <new>
#include <optional>
#include <stdexcept>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include "moriv/base/huge_pages.h"
#include "moriv/base/stale_temps.h"
#include "moriv/base/sync_file.h"
#include "moriv/base/text.h"

namespace moriv::files {
namespace {

namespace fs = std::filesystem;

std::atomic<std::uint64_t> temp_counter{0};

constexpr std::string_view TEMP_END = ".tmp";
// How earlier versions of the program marked their temporary files ("<file>.tmp-<pid>-<n>").
constexpr std::string_view OLD_TEMP_MARK = ".tmp-";
// Enough for any sane chain of links; the kernel's own limit is 40.
constexpr int MAX_LINK_HOPS = 40;

// A file of this size or more is read with the system told ahead that all of it is wanted
// in order, and into a buffer asked to be backed by huge pages. A 10 MB record not in the page
// cache came from the disk in the system's default read-ahead steps, and its buffer, fresh
// pages, took a fault for every 4 KiB of it: the read of the file was more than a third of a
// fresh program's first read of the record. With both, the file reads in about half the time
// (12 to 6.5 ms), in the page cache or not.
constexpr std::uint64_t LARGE_FILE = std::uint64_t{4} << 20;

std::string_view step_name(WriteError::Step step) {
    switch (step) {
        case WriteError::Step::Create:
            return "create";
        case WriteError::Step::Write:
            return "write";
        case WriteError::Step::Sync:
            return "sync";
        case WriteError::Step::Rename:
            return "rename";
        case WriteError::Step::Refused:
            return "replace";
        case WriteError::Step::NoFileName:
            return "name";
    }
    return "?";
}

// Where a write to `target` has to land: the file at the end of its symbolic links (the
// target itself when it is no link or does not exist). ELOOP for a chain that does not end.
Result<fs::path, int> follow_links(const fs::path& target) {
    fs::path p = target;
    for (int hops = 0;; ++hops) {
        struct stat st {};

        if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return p;
        if (hops >= MAX_LINK_HOPS)
            return fail(ELOOP);
        std::error_code ec;
        fs::path next = fs::read_symlink(p, ec);
        if (ec)
            return fail(ec.value());
        p = next.is_absolute() ? next : p.parent_path() / next;
    }
}

bool all_digits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<pid_t> parse_pid(std::string_view text) {
    pid_t pid = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), pid);
    if (!all_digits(text) || ec != std::errc() || end != text.data() + text.size() || pid <= 0)
        return std::nullopt;
    return pid;
}

// Where the temporary-file ending of `name` starts and the process number it carries:
// "<file>.<pid>.<n>.tmp" as temp_path makes them, or "<file>.tmp-<pid>-<n>" as earlier
// versions did. None for any other name, and for an ending with no file name before it.
std::optional<std::pair<std::size_t, pid_t>> temp_ending(std::string_view name) {
    if (const auto mark = name.rfind(OLD_TEMP_MARK); mark != std::string_view::npos && mark > 0) {
        const std::string_view rest = name.substr(mark + OLD_TEMP_MARK.size());
        const auto dash = rest.find('-');
        if (dash != std::string_view::npos && all_digits(rest.substr(dash + 1))) {
            if (auto pid = parse_pid(rest.substr(0, dash)))
                return std::pair{mark, *pid};
        }
    }
    if (!name.ends_with(TEMP_END))
        return std::nullopt;
    const std::string_view numbers = name.substr(0, name.size() - TEMP_END.size());
    const auto counter_dot = numbers.rfind('.');
    if (counter_dot == std::string_view::npos || !all_digits(numbers.substr(counter_dot + 1)))
        return std::nullopt;
    const auto pid_dot = numbers.rfind('.', counter_dot == 0 ? 0 : counter_dot - 1);
    if (pid_dot == std::string_view::npos || pid_dot == 0 || pid_dot >= counter_dot)
        return std::nullopt;
    auto pid = parse_pid(numbers.substr(pid_dot + 1, counter_dot - pid_dot - 1));
    if (!pid)
        return std::nullopt;
    return std::pair{pid_dot, *pid};
}

// The process number in a temporary name of `file`, when `name` is one of `file`'s.
std::optional<pid_t> temp_owner(std::string_view name, std::string_view file) {
    const auto ending = temp_ending(name);
    if (!ending || ending->first != file.size() || !name.starts_with(file))
        return std::nullopt;
    return ending->second;
}

// Removes the entry when it is a regular file whose writer no longer runs. Temporary files
// of live processes (this one's included) are in use and stay; so do those of processes
// that are someone else's.
void remove_if_stale(const fs::path& entry, pid_t owner) {
    if (owner == ::getpid())
        return;
    if (::kill(owner, 0) == 0 || errno != ESRCH)
        return;

    struct stat st {};

    if (::lstat(entry.c_str(), &st) == 0 && S_ISREG(st.st_mode))
        ::unlink(entry.c_str());
}

// Whether the path ends in the name of a file: not a root, not "..", not "." and not a
// trailing separator.
bool has_file_name(const fs::path& path) {
    const fs::path name = path.filename();
    return !name.empty() && name != "." && name != "..";
}

// Removes the temporary files of `target` whose writer no longer runs: a save killed before
// its rename leaves one, and nothing else would ever remove it. Temporary files of live
// processes (this one's included) are in use and stay. Failures are ignored: the save goes on.
void remove_stale_temps(const fs::path& target) {
    const std::string file = target.filename().native();
    fs::path dir = target.parent_path();
    if (dir.empty())
        dir = ".";
    std::error_code ec;
    fs::directory_iterator it(dir, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        if (auto pid = temp_owner(it->path().filename().native(), file))
            remove_if_stale(it->path(), *pid);
    }
}

}  // namespace

void remove_stale_temps_in(const fs::path& folder) {
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        if (auto ending = temp_ending(it->path().filename().native()))
            remove_if_stale(it->path(), ending->second);
    }
}

std::string display(const WriteError& e) {
    if (e.step == WriteError::Step::NoFileName)
        return e.path + " has no file name";
    if (e.step == WriteError::Step::Refused)
        return "cannot replace " + e.path + ": the file is read-only";
    std::string s = "cannot ";
    s += step_name(e.step);
    s += " ";
    s += e.path;
    s += ": ";
    s += std::strerror(e.errno_value);
    return s;
}

std::string reason_text(const ReadError& e) {
    switch (e.reason) {
        case ReadError::Reason::System:
            return std::strerror(e.errno_value);
        case ReadError::Reason::NotAFile:
            return "not a regular file";
        case ReadError::Reason::TooLarge:
            // A limit of whole mebibytes reads as such ("larger than 4 MiB").
            if (e.limit >= (1U << 20) && e.limit % (1U << 20) == 0)
                return "larger than " + std::to_string(e.limit >> 20) + " MiB";
            return "larger than " + std::to_string(e.limit) + " bytes";
        case ReadError::Reason::OutOfMemory:
            return "not enough memory";
    }
    return "?";
}

std::string display(const ReadError& e) {
    return "cannot read " + e.path + ": " + reason_text(e);
}

Result<fs::path, WriteError> temp_path(const fs::path& target) {
    if (!has_file_name(target))
        return fail(WriteError{WriteError::Step::NoFileName, EINVAL, text::path_to_utf8(target)});
    fs::path temp = target;
    temp += "." + std::to_string(::getpid()) + "." +
            std::to_string(temp_counter.fetch_add(1, std::memory_order_relaxed)) +
            std::string(TEMP_END);
    return temp;
}

Result<void, WriteError> write_atomic(const fs::path& target,
                                      std::string_view bytes,
                                      Permissions permissions) {
    // Refused before the links are followed or any folder is listed: nothing is touched.
    if (!has_file_name(target))
        return fail(WriteError{WriteError::Step::NoFileName, EINVAL, text::path_to_utf8(target)});
    auto resolved = follow_links(target);
    if (!resolved)
        return fail(
            WriteError{WriteError::Step::Create, resolved.error(), text::path_to_utf8(target)});
    const fs::path final_path = std::move(*resolved);
    const std::string final_text = text::path_to_utf8(final_path);

    struct stat old {};

    const bool replacing = ::stat(final_path.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    if (replacing && (old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return fail(WriteError{WriteError::Step::Refused, EACCES, final_text});

    // A link may lead to a path that names no file either.
    auto temp_name = temp_path(final_path);
    if (!temp_name)
        return fail(std::move(temp_name.error()));
    const fs::path temp = std::move(*temp_name);
    remove_stale_temps(final_path);
    const std::string temp_text = text::path_to_utf8(temp);

    // Private until its permissions are the old file's, so a 0600 record is never readable
    // by others even for a moment.
    const bool owner_only = permissions == Permissions::OwnerOnly;
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                    replacing || owner_only ? 0600 : 0666);
    if (fd < 0)
        return fail(WriteError{WriteError::Step::Create, errno, temp_text});

    auto give_up = [&](WriteError::Step step) {
        int saved = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        return fail(WriteError{step, saved, temp_text});
    };

    if (owner_only) {
        // Exactly 0600: a stricter umask must not leave a copy its owner cannot replace.
        if (::fchmod(fd, 0600) != 0)
            return give_up(WriteError::Step::Create);
    } else if (replacing) {
        // The owner first: a change of owner may clear mode bits. Only root may give a file
        // away, so for others this fails harmlessly when the owner is someone else.
        if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
            [[maybe_unused]] int ignored = ::fchown(fd, old.st_uid, old.st_gid);
        }
        if (::fchmod(fd, old.st_mode & 07777) != 0)
            return give_up(WriteError::Step::Create);
    }

    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return give_up(WriteError::Step::Write);
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0)
        return give_up(WriteError::Step::Sync);
    if (::close(fd) != 0) {
        int saved = errno;
        ::unlink(temp.c_str());
        return fail(WriteError{WriteError::Step::Write, saved, temp_text});
    }
    if (::rename(temp.c_str(), final_path.c_str()) != 0) {
        int saved = errno;
        ::unlink(temp.c_str());
        return fail(WriteError{WriteError::Step::Rename, saved, final_text});
    }
    // Make the rename itself durable.
    sync_folder(final_path.parent_path());
    return {};
}

bool close_synced(std::FILE* f) {
    bool ok = std::fflush(f) == 0;
    int saved = errno;
    if (ok && ::fsync(::fileno(f)) != 0) {
        ok = false;
        saved = errno;
    }
    if (std::fclose(f) != 0 && ok) {
        ok = false;
        saved = errno;
    }
    errno = saved;
    return ok;
}

void sync_folder(const fs::path& folder) {
    const fs::path dir = folder.empty() ? fs::path(".") : folder;
    const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

Result<std::string, ReadError> read_file(const fs::path& path, std::uint64_t limit) {
    const std::string path_text = text::path_to_utf8(path);
    auto failure = [&](ReadError::Reason reason, int errno_value) {
        return fail(ReadError{errno_value, path_text, reason, limit});
    };
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer for ever.
    // A regular file reads the same with it.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return failure(ReadError::Reason::System, errno);

    struct Closer {
        int fd;

        ~Closer() { ::close(fd); }
    } closer{fd};

    struct stat st {};

    if (::fstat(fd, &st) != 0)
        return failure(ReadError::Reason::System, errno);
    if (!S_ISREG(st.st_mode))
        return failure(ReadError::Reason::NotAFile, 0);
    const auto size = static_cast<std::uint64_t>(st.st_size);
    if (size > limit)
        return failure(ReadError::Reason::TooLarge, EFBIG);

    // One byte past the expected size tells a file that grew since fstat (or one that, like
    // those of /proc, reports no size at all).
    std::string out;
    try {
        const std::uint64_t first = size < limit ? size + 1 : limit;
        if (first >= LARGE_FILE) {
            // Hints only: a file system that takes neither reads the same.
            (void)::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
            (void)::posix_fadvise(fd, 0, 0, POSIX_FADV_WILLNEED);
            // Before the first byte is stored, which faults the pages in.
            out.reserve(static_cast<std::size_t>(first));
            memory::advise_huge_pages(out.data(), out.capacity());
        }
        out.resize(static_cast<std::size_t>(first == 0 ? 1 : first));
        std::size_t filled = 0;
        for (;;) {
            if (filled == out.size()) {
                if (filled >= limit) {
                    // Full at the limit: one more byte means the file is over it.
                    char probe = 0;
                    ssize_t n = ::read(fd, &probe, 1);
                    while (n < 0 && errno == EINTR)
                        n = ::read(fd, &probe, 1);
                    if (n < 0)
                        return failure(ReadError::Reason::System, errno);
                    if (n > 0)
                        return failure(ReadError::Reason::TooLarge, EFBIG);
                    break;
                }
                const std::uint64_t grown =
                    std::min<std::uint64_t>(static_cast<std::uint64_t>(out.size()) * 2, limit);
                out.resize(static_cast<std::size_t>(grown));
            }
            const ssize_t n = ::read(fd, out.data() + filled, out.size() - filled);
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                return failure(ReadError::Reason::System, errno);
            }
            if (n == 0)
                break;
            filled += static_cast<std::size_t>(n);
        }
        if (filled > limit)
            return failure(ReadError::Reason::TooLarge, EFBIG);
        out.resize(filled);
        if (out.capacity() - filled > filled / 4 + 4096)
            out.shrink_to_fit();
    } catch (const std::bad_alloc&) {
        return failure(ReadError::Reason::OutOfMemory, ENOMEM);
    } catch (const std::length_error&) {
        return failure(ReadError::Reason::OutOfMemory, ENOMEM);
    }
    return out;
}

}  // namespace moriv::files
