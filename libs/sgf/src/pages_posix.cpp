// Aligned pages on POSIX systems: an over-sized mapping trimmed to its aligned part.
#if !defined(_WIN32)
#include <cstdint>

#include <sys/mman.h>

#include "pages.h"

namespace moriv::sgf::detail {

void* map_pages(std::size_t bytes, std::size_t align) noexcept {
    const std::size_t span = bytes + align;
    void* mapped = mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) {
        return nullptr;
    }
    const auto base = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t first = (base + align - 1) & ~(std::uintptr_t{align} - 1);
    const std::size_t head = first - base;
    const std::size_t tail = span - head - bytes;
    // The system pages are at most `align` bytes, so head and tail are whole pages.
    if (head > 0) {
        munmap(mapped, head);
    }
    if (tail > 0) {
        munmap(reinterpret_cast<void*>(first + bytes), tail);
    }
    return reinterpret_cast<void*>(first);
}

void unmap_pages(void* pages, std::size_t bytes) noexcept {
    munmap(pages, bytes);
}

}  // namespace moriv::sgf::detail
#endif
