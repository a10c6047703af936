// Aligned pages on Windows: VirtualAlloc hands out regions on its allocation granularity
// (64 KiB), which is the alignment the pools ask for; anything else is refused.
#if defined(_WIN32)
#define NOMINMAX
#define WIN32_LEAN_AND_MEAN
#include <cstdint>

#include <windows.h>

#include "pages.h"

namespace moriv::sgf::detail {

void* map_pages(std::size_t bytes, std::size_t align) noexcept {
    void* pages = VirtualAlloc(nullptr, bytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
    if (pages == nullptr) {
        return nullptr;
    }
    if ((reinterpret_cast<std::uintptr_t>(pages) & (align - 1)) != 0) {
        VirtualFree(pages, 0, MEM_RELEASE);
        return nullptr;
    }
    return pages;
}

void unmap_pages(void* pages, std::size_t) noexcept {
    VirtualFree(pages, 0, MEM_RELEASE);
}

}  // namespace moriv::sgf::detail
#endif
