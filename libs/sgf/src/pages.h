#pragma once
// Whole pages for the reader's pooled chunks, straight from the operating system.
//
// The pools want blocks aligned to their chunk size. Asked of the heap, such a block comes
// over-sized, and the heap's own header in front of it dirties a page that holds nothing
// of ours: one page per slab, about a third of a byte per node of a long game. Pages mapped
// directly have no header and are trimmed to the aligned part.
//
// Thread contract: both functions may be called from any thread.
#include <cstddef>

namespace moriv::sgf::detail {

// `bytes` bytes (a multiple of `align`) at an address that is a multiple of `align` (a
// power of two, at least the page size), zeroed; nullptr when the system cannot give them
// (the caller then uses the heap).
void* map_pages(std::size_t bytes, std::size_t align) noexcept;

// Gives back pages that map_pages gave, with the same size.
void unmap_pages(void* pages, std::size_t bytes) noexcept;

}  // namespace moriv::sgf::detail
