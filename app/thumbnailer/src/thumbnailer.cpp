// The thumbnailer's steps: arguments, the input file, the picture, the PNG.
#include "thumbnailer.h"

#include <cerrno>
#include <cstring>
#include <limits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "moriv/thumbnail/provider.h"

#include "file_uri.h"
#include "png_encode.h"

namespace moriv::thumbnailer {

namespace provider = thumbnail_shell::provider;
namespace com = thumbnail_shell::com;

namespace {

std::string system_text(int code) {
    return std::strerror(code);
}

// A descriptor closed when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}

    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }

    int get() const { return fd_; }

    // Closes now, reporting the system's answer.
    int close() {
        const int rc = ::close(fd_);
        fd_ = -1;
        return rc;
    }

private:
    int fd_;
};

// An open file read as the provider reads Explorer's stream. A failed read keeps its errno.
class DescriptorSource final : public com::ByteSource {
public:
    explicit DescriptorSource(int fd) : fd_(fd) {}

    com::HRESULT MORIV_COM_CALL QueryInterface(const com::GUID&, void** ppv) override {
        *ppv = nullptr;
        return com::E_NOINTERFACE_;
    }

    com::ULONG MORIV_COM_CALL AddRef() override { return 1; }

    com::ULONG MORIV_COM_CALL Release() override { return 1; }

    com::HRESULT MORIV_COM_CALL Read(void* into, com::ULONG count, com::ULONG* read) override {
        *read = 0;
        while (true) {
            const ssize_t got = ::read(fd_, into, count);
            if (got >= 0) {
                *read = static_cast<com::ULONG>(got);
                return com::S_OK_;
            }
            if (errno != EINTR) {
                error = errno;
                return com::E_FAIL_;
            }
        }
    }

    com::HRESULT MORIV_COM_CALL Write(const void*, com::ULONG, com::ULONG*) override {
        return com::E_NOTIMPL_;
    }

    int error = 0;

private:
    int fd_;
};

std::string describe_file_type(mode_t mode) {
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISFIFO(mode))
        return "a pipe";
    if (S_ISCHR(mode))
        return "a character device";
    if (S_ISBLK(mode))
        return "a block device";
    if (S_ISSOCK(mode))
        return "a socket";
    return "not a regular file";
}

bool write_all(int fd, const unsigned char* data, std::size_t size, int& error) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            error = errno;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

Result<Arguments, std::string> parse_arguments(const std::vector<std::string_view>& args) {
    Arguments out;
    std::size_t i = 0;
    if (i < args.size() && args[i] == "-s") {
        if (i + 1 >= args.size())
            return fail(std::string("-s needs a size in pixels"));
        const std::string_view text = args[i + 1];
        std::uint64_t value = 0;
        if (text.empty() || text.size() > 10)
            return fail("the size is not a whole number of pixels: " + std::string(text));
        for (const char c : text) {
            if (c < '0' || c > '9')
                return fail("the size is not a whole number of pixels: " + std::string(text));
            value = value * 10 + static_cast<std::uint64_t>(c - '0');
        }
        if (value > std::numeric_limits<std::uint32_t>::max())
            return fail("the size is too large: " + std::string(text));
        out.size = static_cast<std::uint32_t>(value);
        i += 2;
    }
    if (args.size() - i != 2)
        return fail(std::string("usage: moriv-thumbnailer [-s SIZE] INPUT OUTPUT"));
    out.input = std::string(args[i]);
    out.output = std::string(args[i + 1]);
    if (out.output.empty())
        return fail(std::string("the output path is empty"));
    return out;
}

Result<provider::Picture, std::string> thumbnail_of_file(const std::string& path,
                                                         std::uint32_t size) {
    // Without O_NONBLOCK a pipe with no writer would hold the open until one came.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0)
        return fail(system_text(errno));

    struct stat st {};

    if (::fstat(fd.get(), &st) != 0)
        return fail(system_text(errno));
    if (!S_ISREG(st.st_mode))
        return fail(describe_file_type(st.st_mode) + ", not a record file");
    if (static_cast<std::uint64_t>(st.st_size) > provider::RECORD_LIMIT)
        return fail(std::string("larger than 16 MiB"));

    DescriptorSource source(fd.get());
    std::vector<std::uint8_t> bytes;
    if (com::failed(provider::read_stream(&source, bytes)))
        return fail(system_text(source.error));
    if (bytes.size() > provider::RECORD_LIMIT)
        return fail(std::string("larger than 16 MiB"));
    const std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::optional<provider::Picture> picture = provider::render(view, size);
    if (!picture)
        return fail(std::string("no Go game record could be read from it"));
    return std::move(*picture);
}

Result<bool, std::string> write_png(const provider::Picture& picture, const std::string& output) {
    const std::vector<unsigned char> png = encode_png(picture);
    if (png.empty())
        return fail(std::string("the PNG could not be made"));

    const std::size_t slash = output.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : output.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? output : output.substr(slash + 1);
    if (base.empty())
        return fail("the output names a folder: " + output);
    std::string temp =
        (slash == std::string::npos ? std::string() : folder) + "." + base + ".XXXXXX";
    Descriptor fd(::mkstemp(temp.data()));
    if (fd.get() < 0)
        return fail(output + ": " + system_text(errno));
    int error = 0;
    if (!write_all(fd.get(), png.data(), png.size(), error) || ::fsync(fd.get()) != 0 ||
        fd.close() != 0) {
        if (error == 0)
            error = errno;
        ::unlink(temp.c_str());
        return fail(output + ": " + system_text(error));
    }
    if (::rename(temp.c_str(), output.c_str()) != 0) {
        error = errno;
        ::unlink(temp.c_str());
        return fail(output + ": " + system_text(error));
    }
    // The rename itself reaches the disk with the folder.
    Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0)
        ::fsync(dir.get());
    return true;
}

int run(const std::vector<std::string_view>& args, std::string& err) {
    auto parsed = parse_arguments(args);
    if (!parsed) {
        err = parsed.error();
        return EXIT_USAGE;
    }
    const Arguments& a = parsed.value();
    auto path = path_of_input(a.input);
    if (!path) {
        err = a.input + ": " + path.error();
        return EXIT_NO_THUMBNAIL;
    }
    auto picture = thumbnail_of_file(path.value(), a.size);
    if (!picture) {
        err = path.value() + ": " + picture.error();
        return EXIT_NO_THUMBNAIL;
    }
    auto written = write_png(picture.value(), a.output);
    if (!written) {
        err = written.error();
        return EXIT_NO_THUMBNAIL;
    }
    return EXIT_WRITTEN;
}

}  // namespace moriv::thumbnailer
