// Background pictures chosen by the user, read through the program's picture reader: it
// never crashes, answers the same twice, and a picture it decodes is within its limits with
// exactly four bytes a pixel.
#include <cstdint>
#include <cstdlib>
#include <string>

#include <sys/mman.h>
#include <unistd.h>

#include "ui/backgrounds.h"

// The reader builds the image library's decoder into itself, so the fuzzer follows its
// coverage too.

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace moriv::app::background;
    // The reader takes a path: the bytes go into a file that lives in memory.
    const int fd = ::memfd_create("picture", MFD_CLOEXEC);
    if (fd < 0)
        return 0;
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, data + done, size - done);
        if (n <= 0) {
            ::close(fd);
            return 0;
        }
        done += static_cast<std::size_t>(n);
    }
    const std::string path = "/proc/self/fd/" + std::to_string(fd);
    constexpr int MAX_SIDE = 4096;
    auto first = read_picture(path, MAX_SIDE);
    auto second = read_picture(path, MAX_SIDE);
    ::close(fd);
    if (first.has_value() != second.has_value())
        std::abort();
    if (!first) {
        (void)display(first.error(), path);
        return 0;
    }
    const Picture& p = *first;
    if (p.width <= 0 || p.height <= 0 || p.width > MAX_SIDE || p.height > MAX_SIDE)
        std::abort();
    const auto pixels = static_cast<std::uint64_t>(p.width) * static_cast<std::uint64_t>(p.height);
    if (pixels > PICTURE_PIXEL_LIMIT || p.rgba.size() != pixels * 4)
        std::abort();
    if (second->width != p.width || second->height != p.height || second->rgba != p.rgba)
        std::abort();
    return 0;
}
