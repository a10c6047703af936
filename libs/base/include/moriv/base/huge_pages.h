#pragma once
// Asking the system to back a large block by huge pages: fewer page faults, and less page
// clearing, when a read or a write fills tens of megabytes at once.
#include <cstddef>

namespace moriv::memory {

// Asks that the whole huge pages within the `bytes` at `block` be huge pages. Only a wish:
// where the system has none to give (or no such advice), small pages serve. Any thread.
void advise_huge_pages(char* block, std::size_t bytes) noexcept;

}  // namespace moriv::memory
