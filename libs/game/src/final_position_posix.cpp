// Reading a record file for a preview on POSIX systems: only regular files, never through a
// link, never more than the preview limit.
#include <cerrno>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "moriv/base/text.h"
#include "moriv/game/final_position.h"

namespace moriv::game::final_position {

namespace {

using FileResult = Result<Preview, FilePreviewError>;

// Built out of line: GCC's uninitialised-use analysis gets lost in the nested variants when
// these are inlined into of_file.
[[gnu::noinline]] FileResult io_failure(int error) {
    return fail(FilePreviewError{
        PreviewError{preview_error::Io{std::error_code(error, std::system_category()).message()}}});
}

[[gnu::noinline]] FileResult not_a_file() {
    return fail(FilePreviewError{PreviewError{preview_error::NotAFile{}}});
}

[[gnu::noinline]] FileResult too_large() {
    return fail(FilePreviewError{TooLarge{}});
}

// Closes the descriptor on every path out.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}

    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    ~FileDescriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }

    int get() const { return fd_; }

private:
    int fd_;
};

}  // namespace

FileResult of_file(const std::filesystem::path& path) {
    // The path itself, not what a link points to: a link is refused.
    struct stat before {};

    if (::lstat(path.c_str(), &before) != 0)
        return io_failure(errno);
    if (!S_ISREG(before.st_mode))
        return not_a_file();

    // O_NOFOLLOW refuses a link swapped in since the check; O_NONBLOCK keeps a pipe swapped in
    // from blocking the open. Neither changes how a regular file reads.
    const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    if (fd.get() < 0) {
        if (errno == ELOOP)
            return not_a_file();
        return io_failure(errno);
    }

    struct stat opened {};

    if (::fstat(fd.get(), &opened) != 0)
        return io_failure(errno);
    if (!S_ISREG(opened.st_mode))
        return not_a_file();
    if (static_cast<std::uint64_t>(opened.st_size) > PREVIEW_LIMIT)
        return too_large();

    // One byte past the limit tells a file that grew since fstat.
    std::string bytes;
    bytes.resize(static_cast<std::size_t>(opened.st_size) + 1);
    std::size_t filled = 0;
    while (true) {
        if (filled == bytes.size()) {
            if (bytes.size() > PREVIEW_LIMIT)
                break;
            bytes.resize(std::min<std::size_t>(bytes.size() * 2, PREVIEW_LIMIT + 1));
        }
        const ssize_t got = ::read(fd.get(), bytes.data() + filled, bytes.size() - filled);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return io_failure(errno);
        }
        if (got == 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    if (filled > PREVIEW_LIMIT)
        return too_large();
    bytes.resize(filled);

    std::optional<std::string> extension;
    if (path.has_extension()) {
        std::string ext = text::path_to_utf8(path.extension());
        if (!ext.empty() && ext.front() == '.')
            ext.erase(0, 1);
        if (!ext.empty() && text::is_valid_utf8(ext))
            extension = std::move(ext);
    }
    auto preview =
        of_bytes(extension ? std::optional<std::string_view>(*extension) : std::nullopt, bytes);
    if (!preview)
        return fail(FilePreviewError{preview.error()});
    return std::move(preview).value();
}

}  // namespace moriv::game::final_position
