/*
 * Asks Linux to back the whole 2 MiB pages inside a block with huge pages, and does nothing
 * elsewhere.
 */
#include "moriv/base/huge_pages.h"

#include <cstdint>

#include <sys/mman.h>

namespace moriv::memory {

void advise_huge_pages(char* block, std::size_t bytes) noexcept {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t HUGE_PAGE = std::uintptr_t{2} << 20;
    const auto start = reinterpret_cast<std::uintptr_t>(block);
    // Start rounds up and end down: 5 MiB at 0x300000 advises 0x400000 to 0x800000.
    const std::uintptr_t first = (start + HUGE_PAGE - 1) & ~(HUGE_PAGE - 1);
    const std::uintptr_t end = (start + bytes) & ~(HUGE_PAGE - 1);
    if (end > first) {
        (void)::madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
    }
#else
    (void)block;
    (void)bytes;
#endif
}

}  // namespace moriv::memory
