#include "moriv/base/atomic_file.h"

#include <atomic>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "moriv/base/text.h"

namespace moriv::files {
namespace {

std::atomic<std::uint64_t> temp_counter{0};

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
    }
    return "?";
}

}  // namespace

std::string display(const WriteError& e) {
    std::string s = "cannot ";
    s += step_name(e.step);
    s += " ";
    s += e.path;
    s += ": ";
    s += std::strerror(e.errno_value);
    return s;
}

std::string display(const ReadError& e) {
    return "cannot read " + e.path + ": " + std::strerror(e.errno_value);
}

Result<void, WriteError> write_atomic(const std::filesystem::path& target, std::string_view bytes) {
    std::filesystem::path temp = target;
    temp += ".tmp-" + std::to_string(::getpid()) + "-" +
            std::to_string(temp_counter.fetch_add(1, std::memory_order_relaxed));
    const std::string temp_text = text::path_to_utf8(temp);

    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return fail(WriteError{WriteError::Step::Create, errno, temp_text});

    auto give_up = [&](WriteError::Step step) {
        int saved = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        return fail(WriteError{step, saved, temp_text});
    };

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
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        int saved = errno;
        ::unlink(temp.c_str());
        return fail(WriteError{WriteError::Step::Rename, saved, text::path_to_utf8(target)});
    }
    // Make the rename itself durable.
    std::filesystem::path dir = target.parent_path();
    if (dir.empty())
        dir = ".";
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return {};
}

Result<std::string, ReadError> read_file(const std::filesystem::path& path, std::uint64_t limit) {
    const std::string path_text = text::path_to_utf8(path);
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return fail(ReadError{errno, path_text});

    struct stat st {};

    if (::fstat(fd, &st) != 0) {
        int saved = errno;
        ::close(fd);
        return fail(ReadError{saved, path_text});
    }
    if (S_ISDIR(st.st_mode)) {
        ::close(fd);
        return fail(ReadError{EISDIR, path_text});
    }
    std::string out;
    if (S_ISREG(st.st_mode) && static_cast<std::uint64_t>(st.st_size) <= limit) {
        out.reserve(static_cast<std::size_t>(st.st_size));
    }
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            int saved = errno;
            ::close(fd);
            return fail(ReadError{saved, path_text});
        }
        if (n == 0)
            break;
        if (out.size() + static_cast<std::uint64_t>(n) > limit) {
            ::close(fd);
            return fail(ReadError{EFBIG, path_text});
        }
        out.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return out;
}

}  // namespace moriv::files
